// The first person plural passive at a main clause's start, as English says
// it: "Menn\xE4\xE4n kotiin" is "Let's go home", "Ei menn\xE4" "Let's not go". The
// rules wrote the passive as an infinitive ("to go home") or a negated one
// ("no to go").
#include <string>
#include <vector>

#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// A present passive ("menn\xE4\xE4n", "sy\xF6d\xE4\xE4n", "l\xE4hdet\xE4\xE4n"); after "ei" its
// stem form ("menn\xE4", "sy\xF6d\xE4").
bool Present_Passive(const Text& w, bool negated) {
    if (negated) return ends_in_list(w, 2, " ta t\xE4 da d\xE4 la l\xE4 ra r\xE4 na n\xE4 ") && Len(w) > 3;
    return Len(w) > 5 && ends_in_list(w, 3, " aan \xE4\xE4n ") &&
           ends_in_list(w, 4, " taan t\xE4\xE4n daan d\xE4\xE4n laan l\xE4\xE4n raan r\xE4\xE4n naan n\xE4\xE4n ");
}

// The plain verb of an English past participle ("eaten": "eat", "updated":
// "update"); "" when there is none.
Text Plain_Verb_Of_Participle(Engine& E, const Text& participle) {
    Text base;
    const long at = E.Irregular_Verbs.Participle_At(participle);
    if (at > 0) {
        const long star = InStrRev(Left(E.Irregular_Verbs, at), "*");
        const long hash = star > 0 ? InStr(star, E.Irregular_Verbs, "#") : 0;
        if (hash > star) base = Mid(E.Irregular_Verbs, star + 1, hash - star - 1);
    } else if (ends_with(participle, "ed") && Len(participle) > 4) {
        base = Left(participle, Len(participle) - 2);
        // ("looked", "cooked": no "e" after a long vowel and "k".)
        if (in_list(Right(base, 1), " v c z g s k u ") && !ends_with(base, "ss") && !ends_with(base, "ck") &&
            !ends_with(base, "ook") && !ends_with(base, "eek"))
            base += "e";
        // ("updated": "update", after a consonant and "at"; "created".)
        else if (ends_with(base, "at") && Len(base) > 3 &&
                 (InStr("aeiou", Mid(base, Len(base) - 2, 1)) == 0 || ends_with(base, "creat")))
            base += "e";
    }
    return base;
}

// The present passive tokens of a second clause after "ja" take the opening's
// "let's" ("Sy\xF6d\xE4\xE4n ja l\xE4hdet\xE4\xE4n": "Let's eat and leave"): the slot
// after "and" that the rules made "is left" or "is being left" becomes the
// plain verb.
void Second_Lets_Clause(Engine& E, long closing) {
    for (long j = 3; j + 2 <= E.Source_Count; j += 2) {
        if (!Lower_Case_Is(E.token(j), "ja") || !Present_Passive(LCase(E.token(j + 2)), false)) continue;
        for (long k = 3; k + 2 < closing; k += 2) {
            if (!Lower_Case_Is(Trim(E.slot(k)), "and") || E.slot(k + 1) != " ") continue;
            Text english = Trim(E.slot(k + 2));
            for (const char* auxiliary : {"is being ", "is "}) {
                if (!begins_with(LCase(english), auxiliary)) continue;
                Text participle = Mid(english, Len(auxiliary) + 1);
                const long gap = stage::blank_at(participle);
                const Text tail = gap > 0 ? Mid(participle, gap) : Text();
                if (gap > 0) participle = Left(participle, gap - 1);
                const Text base = Plain_Verb_Of_Participle(E, participle);
                if (!base.empty()) E.slot(k + 2) = base + tail;
                break;
            }
            return;
        }
    }
}

// "viel\xE4" under the negation is "yet", last in the clause ("Ei menn\xE4
// viel\xE4 kotiin": Let's not go home yet): its "still" goes, from its own
// slot or from the verb's (`taken`: gone already), and "yet" closes the
// last word slot.
void Yet_Of_Not_Still(Engine& E, long closing, bool taken) {
    bool still = false;
    for (long j = 3; j <= E.Source_Count; j += 2) still = still || Lower_Case_Is(E.token(j), "viel\xE4");
    if (!still) return;
    long last = 0;
    bool dropped = taken;
    for (long k = 1; k < closing; k += 2) {
        Text& slot = E.slot(k);
        if (!dropped && slot.find("still") != Text::npos) {
            std::vector<Text> words = Split(Trim(slot), " ");
            for (size_t i = 0; i < words.size() && !dropped; ++i) {
                if (!Lower_Case_Is(words[i], "still")) continue;
                words.erase(words.begin() + static_cast<long>(i));
                // (With an article the stages put before it: "the still".)
                if (i > 0 && in_list(LCase(words[i - 1]), " the a ")) words.erase(words.begin() + static_cast<long>(i - 1));
                dropped = true;
            }
            if (dropped) {
                slot = Join(words, " ");
                if (slot.empty() && k > 1 && E.slot(k - 1) == " ") E.slot(k - 1).clear();
            }
        }
        if (!Trim(slot).empty()) last = k;
    }
    if (!dropped) return;
    if (last > 0) E.slot(last) += " yet";
}

// The whole object of "let's", a singular countable noun in the nominative
// that closes the statement, alone or after its modifier: "a" or "an", "the"
// for a thing of the room or the world ("Pidet\xE4\xE4n pieni tauko": "Let's
// take a short break", "Avataan ikkuna": "Let's open the window"). None for
// a partitive, a plural, a mass noun or a determiner.
void Lets_Object_Article(Engine& E, long closing) {
    const long last = closing - 1;
    if (last < 1 || E.code_at(last) != "01" || !begins_with(LCase(E.slot(1)), "let's ")) return;
    if (LCase(E.slot(1)).find(" not ") != Text::npos) return;
    // The object in a slot of its own after "let's" and its verb, or in the
    // one slot with them ("let's open window").
    Text lead;
    Text phrase = Trim(E.slot(last));
    if (last == 1) {
        const std::vector<Text> all = Split(phrase, " ");
        if (all.size() < 3 || all.size() > 4) return;
        lead = all[0] + " " + all[1] + " ";
        phrase = Join(std::vector<Text>(all.begin() + 2, all.end()), " ");
    } else if (last != 3 || E.slot(2) != " ") {
        return;
    }
    const std::vector<Text> words = Split(phrase, " ");
    if (words.empty() || words.size() > 2) return;
    for (size_t w = 0; w < words.size(); ++w)
        if (!Phrase_Word_In_Lower_Case(words[w], w + 1 < words.size())) return;
    static constexpr Literal_Words Determiners =
        " a an the this that these those my your his her its our their some any no every each one much many more few "
        "little several all enough both such another other whole own ";
    if (in_list(words[0], Determiners) || stage::number_word(E, phrase) || (last > 1 && E.mark_at(last) == "pr") ||
        shared::contains(E.Preposition_Columns, " " + words[0] + " ") ||
        in_list(words[0], " on in at to from for with by of about into onto over under after before "))
        return;
    const Text& noun = words.back();
    if (!Countable_Singular_Noun(noun)) return;
    // The Finnish: each word in the nominative singular, the noun last.
    const long n = E.Source_Count;
    if (n < 4 || E.token(n - 2) != " ") return;
    for (size_t w = 0; w < words.size(); ++w) {
        const long at = n - 1 - 2 * static_cast<long>(words.size() - 1 - w);
        const Text f = LCase(E.token(at));
        if (at < 3 || capitalised(E.token(at)) || f == LCase(words[w]) || ends_with(f, "t") || ends_with(f, "n") ||
            ends_in_list(f, 2, " aa \xE4\xE4 ta t\xE4 oa \xF6\xE4 ua y\xE4 ea e\xE4 ") ||
            ends_in_list(f, 3, " oja \xF6j\xE4 ija ij\xE4 eja ej\xE4 "))
            return;
    }
    static constexpr Literal_Words Known = " door window light radio television tv sun moon world ";
    const Text article = in_list(noun, Known) && words.size() == 1 ? Text("the") : Indefinite_Article(phrase);
    E.slot(last) = (last == 1 ? Left(Trim(E.slot(1)), Len(lead)) : Text()) + article + " " + phrase;
}

}  // namespace

bool Lets_Passive(Engine& E, long closing) {
    if (E.Source_Count < 2 || closing < 2) return false;
    // An opening that the stages made "let's" already: its second clause.
    if (begins_with(LCase(E.slot(1)), "let's ")) {
        Second_Lets_Clause(E, closing);
        Lets_Object_Article(E, closing);
        return false;
    }
    const Text first = LCase(E.token(1));
    const bool negated = first == "ei";
    const Text verb_token = negated ? (E.Source_Count >= 4 ? LCase(E.token(3)) : Text()) : first;
    if (!Present_Passive(verb_token, negated)) return false;
    // (A passive of saying or believing reports what people say: no "let's".)
    if (!negated && Reporting_Passive_Opening(E)) return false;
    // The English of the opening: "to go" or "no to go" in slot 1, or "no"
    // in slot 1 and "to go" in slot 3.
    Text english = Trim(E.slot(1));
    long verb_slot = 1;
    if (negated) {
        if (LCase(english) == "no" && closing > 3) {
            verb_slot = 3;
            english = Trim(E.slot(3));
        } else if (begins_with(LCase(english), "no ")) {
            english = Mid(english, 4);
        } else {
            return false;
        }
    }
    // "is drunk" of "Juodaan kahvia", "is being spoken": the participle's
    // plain verb; not before a comma or "ett\xE4" ("Sanotaan, ett\xE4": it is
    // said that).
    if (!negated && E.Source_Count >= 3 && (E.token(2) != " " || Lower_Case_Is(E.token(3), "ett\xE4"))) return false;
    for (const char* auxiliary : {"is being ", "is "}) {
        if (negated || !begins_with(LCase(english), auxiliary)) continue;
        Text participle = Mid(english, Len(auxiliary) + 1);
        // The words the rules joined after it ("is eaten now") follow the
        // plain verb, in a short sentence of one clause (a longer one says
        // what is done: "Lis\xE4t\xE4\xE4n tyhji\xE4 tiloja, jotka ...").
        Text tail;
        const long gap = stage::blank_at(participle);
        if (gap > 0) {
            if (E.Source_Count > 9) return false;
            for (long k = 2; k <= E.Source_Count; k += 2)
                if (!is_blank(E.token(k)) && !in_list(Trim(E.token(k)), " . ! ")) return false;
            tail = Mid(participle, gap);
            participle = Left(participle, gap - 1);
        }
        if (participle.empty()) return false;
        const Text base = Plain_Verb_Of_Participle(E, participle);
        if (base.empty()) return false;
        english = "to " + base + tail;
        break;
    }
    // ("viel\xE4" before the verb: "still to go".)
    const bool still_taken = negated && begins_with(LCase(english), "still to ");
    if (still_taken) english = Mid(english, 7);
    if (!begins_with(LCase(english), "to ")) return false;
    const Text verb = Mid(english, 4);
    if (verb.empty() || begins_with(verb, "be ")) return false;
    // A verb, not an illative in -aan ("ikkunaan": "to the window").
    const long blank = stage::blank_at(verb);
    const Text head = LCase(blank > 0 ? Left(verb, blank - 1) : verb);
    if (in_list(head, " the a an my your his her its our their this that these those ") || capitalised(verb))
        return false;
    E.slot(1) = Text(negated ? "let's not " : "let's ") + verb;
    if (verb_slot == 3) {
        E.slot(2) = "";
        E.slot(3) = "";
    }
    if (negated) Yet_Of_Not_Still(E, closing, still_taken);
    Second_Lets_Clause(E, closing);
    Lets_Object_Article(E, closing);
    return true;
}

}  // namespace kv
