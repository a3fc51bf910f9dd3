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

}  // namespace

bool Lets_Passive(Engine& E, long closing) {
    if (E.Source_Count < 2 || closing < 2) return false;
    // An opening that the stages made "let's" already: its second clause.
    if (begins_with(LCase(E.slot(1)), "let's ")) {
        Second_Lets_Clause(E, closing);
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
    return true;
}

}  // namespace kv
