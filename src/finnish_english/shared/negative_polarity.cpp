// One negation with the negative-polarity words of a finished statement:
// "ei koskaan" and "ei en\xE4\xE4" before the verb are "never" and "no longer" with
// the verb in its person and tense ("H\xE4n ei koskaan valehtele": "He never
// lies"); "kukaan ei" and "ei kumpikaan" are "nobody" and "neither" with a
// positive verb ("Kukaan ei tied\xE4": "Nobody knows"); "miss\xE4\xE4n",
// "mist\xE4\xE4n" and "mihink\xE4\xE4n" in a negative clause are "anywhere".
#include <string>
#include <vector>

#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"
#include "segmentation/text_in_place.h"

namespace kv {

namespace {

constexpr Literal_Words Plural_Subjects = " i you we they ";
constexpr Literal_Words Negations = " do not does not did not ";
constexpr Literal_Words Nowhere_Words = " miss\xE4\xE4n mist\xE4\xE4n mihink\xE4\xE4n ";
constexpr Literal_Words Negation_Verbs = " ei en et emme ette eiv\xE4t ";
constexpr Literal_Words Nobody_Words = " kukaan kumpikaan mik\xE4\xE4n ";


// The blanks of `x` made single.
Text Single_Blanks(const Text& x) {
    Text out;
    for (char c : Trim(x))
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

// A Finnish past participle after the negation ("tullut", "sanoneet").
bool Past_Participle(const Text& w) {
    for (const char* ending : {"nut", "nyt", "lut", "lyt", "rut", "ryt", "sut", "syt", "tut", "tyt", "neet", "leet",
                               "reet", "seet", "teet"})
        if (Len(w) > Len(ending) + 1 && ends_with(w, ending)) return true;
    return false;
}

Text Past_Of(Engine& E, const Text& base) {
    if (base == "be") return "was";
    const long at = E.Irregular_Verbs.Base_At(base);
    if (at > 0) {
        const long hash = at + Len(base) + 1;
        const long comma = InStr(hash + 1, E.Irregular_Verbs, ",");
        const long end = InStr(hash + 1, E.Irregular_Verbs, "%");
        if (comma > hash && (end == 0 || comma < end)) return Mid(E.Irregular_Verbs, hash + 1, comma - hash - 1);
    }
    if (ends_with(base, "e")) return base + "d";
    const long n = Len(base);
    // One short syllable closed by one consonant doubles it ("stop":
    // "stopped", "plan": "planned").
    const auto vowel = [](const Text& c) { return in_list(c, " a e i o u "); };
    if (n >= 3 && n <= 4 && !vowel(Right(base, 1)) && !in_list(Right(base, 1), " w x y ") &&
        vowel(Mid(base, n - 1, 1)) && !vowel(Mid(base, n - 2, 1)) && (n == 3 || !vowel(Left(base, 1))))
        return base + Right(base, 1) + "ed";
    if (n > 1 && ends_with(base, "y") && !in_list(Mid(base, n - 1, 1), " a e i o u ")) return Left(base, n - 1) + "ied";
    return base + "ed";
}


// The verb phrase `phrase` ("to live here", "come") with its verb in the
// person of `subject` and the tense.
Text Conjugated(Engine& E, const Text& phrase, const Text& subject, bool past, bool past_of_participle = false) {
    Text verb = phrase;
    if (begins_with(verb, "to ")) verb = Mid(verb, 4);
    const Text head = stage::head_word(verb);
    const Text rest = stage::after_head(verb);
    if (head.empty() || in_list(head, " is are was were am can could will would must should ")) return "";
    // A place or a time after the adverb ("in Finland") is no verb.
    if (in_list(LCase(head), " in on at to from into with without of for by about here there ")) return "";
    // A participle ("gone") belongs to a perfect: left alone; after "ei"
    // with no perfect it is the past ("ei koskaan k\xE4ynyt": "never went").
    const long participle = E.Irregular_Verbs.Participle_At(head);
    if (participle > 0 && E.Irregular_Verbs.Base_At(head) == 0 && E.Irregular_Verbs.Past_At(head) == 0) {
        const long hash = past_of_participle ? InStrRev(Left(E.Irregular_Verbs, participle), "#") : 0;
        if (hash == 0 || hash >= participle) return "";
        const Text form = Mid(E.Irregular_Verbs, hash + 1, participle - hash - 1);
        return rest.empty() ? form : form + " " + rest;
    }
    // A verb that has its tense already ("came", "answered").
    if (E.Irregular_Verbs.Past_At(head) > 0 || (ends_with(head, "ed") && E.Irregular_Verbs.Base_At(head) == 0))
        return verb;
    Text form = head;
    const Text who = LCase(stage::head_word(subject));
    if (past) {
        form = Past_Of(E, head);
        if (head == "be" && in_list(who, " you we they ")) form = "were";
    } else if (!in_list(who, Plural_Subjects) &&
               !(Len(subject) > 1 && ends_with(LCase(subject), "s") && !capitalised(subject) && who != "this")) {
        form = English_Third_Person_Of(head);
    }
    return rest.empty() ? form : form + " " + rest;
}

// The negation of a perfect before "never" ("i have not", "has not been")
// without its "not", "been" after "never": one negation.
bool Perfect_Never(Engine& E, const std::vector<long>& w) {
    for (size_t i = 1; i < w.size(); ++i) {
        const Text adverb = LCase(Trim(E.slot(w[i])));
        if (adverb != "never" && !begins_with(adverb, "never ")) continue;
        const Text before = Trim(E.slot(w[i - 1]));
        const Text l = LCase(before);
        for (const char* have : {"have not", "has not", "had not"}) {
            const bool been = ends_with(l, Text(have) + " been");
            if (!ends_with(l, have) && !been) continue;
            if (Len(l) > Len(have) + (been ? 5 : 0) && Mid(l, Len(l) - Len(have) - (been ? 5 : 0), 1) != " ") continue;
            E.slot(w[i - 1]) = Left(before, Len(before) - (been ? 9 : 4));
            if (been) E.slot(w[i]) = "never been" + Mid(Trim(E.slot(w[i])), 6);
            return true;
        }
        return false;
    }
    return false;
}

// "ei" + verb + "koskaan", "ikin\xE4" or "milloinkaan" ("H\xE4n ei sy\xF6 koskaan
// kalaa": "does not eat" and "a never fish"): "never" and the verb in its
// person and tense before what follows the adverb ("He never eats fish"),
// the negation "do not" gone from the verb or the subject. A modal keeps its
// place: "could never" and the plain verb ("En voisi ikin\xE4 unohtaa sinua":
// "I could never forget you").
bool Never_After_Verb(Engine& E, const std::vector<long>& w) {
    for (size_t i = 1; i < w.size(); ++i) {
        Text here = Single_Blanks(E.slot(w[i]));
        for (const char* article : {"a ", "an ", "the "})
            if (begins_with(LCase(here), article)) here = Mid(here, Len(Text(article)) + 1);
        if (LCase(stage::head_word(here)) != "never") continue;
        const Text rest = stage::after_head(here);
        Text verb = Single_Blanks(E.slot(w[i - 1]));
        bool did = false, negation = false;
        for (const char* not_ : {"do not ", "does not ", "did not "})
            if (begins_with(LCase(verb), not_)) {
                did = Left(Text(not_), 3) == "did";
                verb = Mid(verb, Len(Text(not_)) + 1);
                negation = true;
            }
        // A negated modal ("cannot", "i could not"): the modal alone.
        Text person;
        {
            const Text l = " " + LCase(verb);
            const long blank = InStrRev(Left(l, Len(l) - (ends_with(l, " not") ? 4 : 0)), " ");
            const Text modal = Mid(l, blank + 1);
            if (modal == "cannot" || (ends_with(modal, " not") && in_list(Left(modal, Len(modal) - 4), " could can would should will must might "))) {
                person = Trim(Left(verb, blank - 1));
                verb = modal == "cannot" ? Text("can") : Left(modal, Len(modal) - 4);
                negation = true;
            }
        }
        // The negation of the subject's slot or a slot of its own ("i do
        // not", "did not").
        long owner = -1;
        Text owner_left;
        for (size_t k = 0; !negation && k + 1 < i; ++k) {
            const Text before = Single_Blanks(E.slot(w[k]));
            for (const char* not_ : {"do not", "does not", "did not"})
                if (LCase(before) == not_ || ends_with(LCase(before), Text(" ") + not_)) {
                    did = Left(Text(not_), 3) == "did";
                    owner = static_cast<long>(k);
                    owner_left = Trim(Left(before, Len(before) - Len(Text(not_))));
                    negation = true;
                }
        }
        // (An object pronoun between the verb and the adverb is no verb.)
        if (!negation || verb.empty() || (owner >= 0 && E.code_at(w[i - 1]) != "03")) return false;
        Text subject = Single_Blanks(E.slot(w[0]));
        if (owner == 0) subject = owner_left;
        for (const char* not_ : {" do not", " does not", " did not"})
            if (ends_with(LCase(subject), not_)) subject = Trim(Left(subject, Len(subject) - Len(Text(not_))));
        Text form;
        const Text head = LCase(stage::head_word(verb));
        if (in_list(head, " could can would should will must might ") && stage::after_head(verb).empty()) {
            // The plain verb after the modal ("forgets": "forget").
            if (i + 1 >= w.size()) return false;
            const Text next = Single_Blanks(E.slot(w[i + 1]));
            const Text next_head = stage::head_word(next);
            if (E.code_at(w[i + 1]) == "03" && Len(next_head) > 3 && ends_with(next_head, "s") && !ends_with(next_head, "ss")) {
                Text plain = Left(next_head, Len(next_head) - 1);
                if (ends_with(plain, "ie")) plain = Left(plain, Len(plain) - 2) + "y";
                else if (ends_in_list(plain, 2, " sh ch ") || ends_with(plain, "xe")) plain = Left(plain, Len(plain) - 1);
                E.slot(w[i + 1]) = stage::after_head(next).empty() ? plain : plain + " " + stage::after_head(next);
            }
            form = Trim(person + " " + verb + " never");
        } else {
            const Text conjugated = Conjugated(E, verb, subject, did);
            if (conjugated.empty()) return false;
            form = "never " + conjugated;
        }
        if (owner >= 0) E.slot(w[owner]) = owner_left;
        if (owner == 0 || owner < 0) E.slot(w[0]) = subject;
        E.slot(w[i - 1]) = form;
        E.slot(w[i]) = rest;
        // The adverb alone: its slot and the blank before it go.
        if (rest.empty()) E.slot(w[i] - 1) = "";
        // A slot of the negation alone: it and the blank after it go.
        if (owner > 0 && owner_left.empty()) E.slot(w[owner] + 1) = "";
        return true;
    }
    return false;
}

constexpr Literal_Words Ever_Words = " koskaan milloinkaan ikin\xE4 koskaanko ";
// The negation verbs; the question forms ("etk\xF6 ole koskaan") are left to
// the question order, which makes them "Haven't you ever".
constexpr Literal_Words Clause_Negations =
    " ei en et emme ette eiv\xE4t \xE4l\xE4 \xE4lk\xE4\xE4 ettei etten ettet ettemme ettette elleiv\xE4t ellei ellen ellet "
    "eik\xE4 enk\xE4 etk\xE4 emmek\xE4 ettek\xE4 eiv\xE4tk\xE4 eik\xF6 etk\xF6 enk\xF6 emmek\xF6 ettek\xF6 eiv\xE4tk\xF6 ";

}  // namespace

Text English_Third_Person_Of(const Text& base) {
    if (base == "have") return "has";
    if (base == "be") return "is";
    const long n = Len(base);
    if (n > 1 && ends_with(base, "y") && !in_list(Mid(base, n - 1, 1), " a e i o u ")) return Left(base, n - 1) + "ies";
    for (const char* ending : {"s", "sh", "ch", "x", "z", "o"})
        if (ends_with(base, ending)) return base + "es";
    return base + "s";
}

Text English_Past_Of(Engine& E, const Text& base) { return Past_Of(E, base); }

void Ever_Without_Negation(Engine& E, long closing) {
    // Each "koskaan" of the sentence, and whether a negation verb stands in
    // its clause (between the commas around it; a token may hold "en ole").
    bool positive = false;
    for (long j = 1; j <= E.Source_Count; j += 2) {
        // (Each opens with "k", "m" or "i": told before the token is lowered.)
        const std::string_view opening = E.token(j);
        if (opening.empty()) continue;
        const char letter = opening[0];
        if (letter != 'k' && letter != 'K' && letter != 'm' && letter != 'M' && letter != 'i' && letter != 'I') continue;
        if (!stage::in_list_lower(E.token(j), Ever_Words)) continue;
        long first = j, last = j;
        while (first > 2 && !shared::contains(E.token(first - 1), ",")) first -= 2;
        while (last + 2 <= E.Source_Count && !shared::contains(E.token(last + 1), ",")) last += 2;
        // (A word the stages took into another's slot leaves its token empty:
        // it may have been the negation, "ei ole".)
        for (long t = first; t <= last; t += 2)
            if (in_list(stage::head_word(LCase(E.token(t))), Clause_Negations) || Trim(E.token(t)).empty()) return;
        positive = true;
    }
    if (!positive) return;
    for (long k = 1; k < closing; k += 2) {
        const Text padded = " " + E.slot(k) + " ";
        if (!shared::contains(padded, " never ") && !shared::contains(padded, " Never ")) continue;
        // ("a never" of an article put before the adverb: "ever".)
        Text out = Replace(Replace(Replace(padded, " a never ", " ever "), " never ", " ever "), " Never ", " Ever ");
        E.slot(k) = Mid(out, 2, Len(out) - 2);
    }
}

bool Negative_Polarity(Engine& E, long closing) {
    // The Finnish words: a negation verb, the polarity words, a participle.
    bool negated = false, nowhere = false, nobody = false, past = false, yet = false;
    // (A sentence with no negation verb, most of them, is told first, without
    // the lower-case texts: a token is the verb, or a text whose first word is.)
    bool negation_verb = false;
    for (long j = 1; j <= E.Source_Count && !negation_verb; j += 2) {
        const std::string_view t = E.token(j);
        // (Every negation verb opens with "e": any other token, unread.)
        if (t.empty() || (t[0] != 'e' && t[0] != 'E')) continue;
        const size_t blank = t.find(' ');
        negation_verb = Lower_In_List(t, Negation_Verbs) ||
                        (blank != std::string_view::npos && Lower_In_List(t.substr(0, blank), Negation_Verbs));
    }
    if (!negation_verb) return false;
    for (long j = 1; j <= E.Source_Count; j += 2) {
        const Text t = LCase(E.token(j));
        if (in_list(t, Negation_Verbs) || in_list(stage::head_word(t), Negation_Verbs)) negated = true;
        if (in_list(t, Nowhere_Words)) nowhere = true;
        if (in_list(t, Nobody_Words)) nobody = true;
        if (t == "viel\xE4") yet = true;
        if (negated && Past_Participle(t)) past = true;
    }
    if (!negated) return false;
    std::vector<long> w;
    for (long k = 1; k < closing; ++k) {
        if (k % 2 == 0) {
            if (!Trim(E.slot(k)).empty()) return false;
            continue;
        }
        if (!Trim(E.slot(k)).empty()) w.push_back(k);
    }
    if (w.size() < 2) return false;
    bool changed = false;
    // "to where from" of "mist\xE4\xE4n": "anywhere".
    if (nowhere)
        for (long k : w)
            if (in_star_list(LCase(Single_Blanks(E.slot(k))), "*to where*to where from*where from*to where to*")) {
                E.slot(k) = "anywhere";
                changed = true;
            }
    // "am not" + "anymore hungry" of "en ole en\xE4\xE4": "am no longer hungry".
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        const Text be = Trim(E.slot(w[i]));
        const Text next = Trim(E.slot(w[i + 1]));
        if ((!begins_with(LCase(next), "anymore ") && LCase(next) != "anymore") || !ends_with(LCase(be), " not")) continue;
        bool be_form = false;
        for (const char* form : {"am not", "is not", "are not", "was not", "were not"})
            if (ends_with(LCase(be), form)) be_form = true;
        if (!be_form) continue;
        E.slot(w[i]) = Left(be, Len(be) - 4) + " no longer";
        E.slot(w[i + 1]) = Mid(next, 9);
        // "anymore" alone: its slot and the blank before it go.
        if (E.slot(w[i + 1]).empty()) E.slot(w[i + 1] - 1) = "";
        changed = true;
    }
    // "ei" + "viel\xE4" is "not yet": "have not still seen", "am not still
    // ready" of "En ole viel\xE4 n\xE4hnyt", "En ole viel\xE4 valmis" are
    // "have not yet seen", "am not yet ready".
    if (yet)
        for (size_t i = 1; i < w.size(); ++i) {
            const Text here = Trim(E.slot(w[i]));
            if (LCase(here) != "still" && !begins_with(LCase(here), "still ")) continue;
            const Text before = LCase(Trim(E.slot(w[i - 1])));
            if (!ends_with(before, " not") && before != "not" && !ends_with(before, "cannot") && !ends_with(before, "n't"))
                continue;
            E.slot(w[i]) = "yet" + Mid(here, 6);
            changed = true;
        }
    // The perfect: "have not never seen", "has not been never ill": "have
    // never seen", "has never been ill" ("En ole koskaan n\xE4hnyt").
    if (Perfect_Never(E, w)) changed = true;
    // "ei" + verb + "koskaan": "never" before the verb, one negation.
    if (Never_After_Verb(E, w)) changed = true;
    // "never" or "no longer" and the verb after it.
    for (size_t i = 1; i + 1 < w.size(); ++i) {
        const Text adverb = LCase(Trim(E.slot(w[i])));
        if (adverb != "never" && adverb != "no longer") continue;
        // "i do not never": the subject without the negation.
        {
            Text first = Trim(E.slot(w[0]));
            for (const char* negation : {" do not", " does not", " did not"})
                if (ends_with(LCase(first), negation)) first = Trim(Left(first, Len(first) - Len(negation)));
            E.slot(w[0]) = first;
        }
        const Text subject = Trim(E.slot(w[0]));
        // "i do not" between the subject and "never": the subject alone.
        for (size_t k = 1; k < i; ++k) {
            Text before = LCase(Trim(E.slot(w[k])));
            for (const char* negation : {"do not", "does not", "did not", "don't", "doesn't", "didn't"})
                if (ends_with(before, negation)) before = Trim(Left(before, Len(before) - Len(negation)));
            if (before == LCase(stage::head_word(subject)) || before.empty()) E.slot(w[k]) = "";
        }
        // "never does not lie": the negation is the adverb's.
        Text verb = Trim(E.slot(w[i + 1]));
        for (const char* negation : {"do not ", "does not ", "did not "})
            if (begins_with(LCase(verb), negation)) verb = Trim(Mid(verb, Len(negation) + 1));
        bool perfect = false;
        for (long k : w)
            for (const Text& word : Split(LCase(Single_Blanks(E.slot(k))), " "))
                if (in_list(word, " have has had ")) perfect = true;
        const Text form = Conjugated(E, verb, subject, past, past && !perfect);
        if (form.empty()) break;
        E.slot(w[i + 1]) = form;
        changed = true;
        break;
    }
    // "Kukaan ei tied\xE4", "Ei kumpikaan tullut", "Mik\xE4\xE4n ei ole helppoa":
    // "Nobody knows", "Neither came", "Nothing is easy".
    if (nobody) {
        Text first = LCase(Trim(E.slot(w[0])));
        size_t verb_at = 1;
        if (first == "no" && LCase(Trim(E.slot(w[1]))) == "either") {
            first = "neither";
            E.slot(w[1]) = "";
            verb_at = 2;
        }
        Text word = first == "anyone" ? "nobody" : first == "either" ? "neither" : first == "anything" ? "nothing" : first;
        // "kukaan meist\xE4": "none of us"; "kumpikaan heist\xE4": "neither of
        // them".
        Text group;
        if ((word == "nobody" || word == "neither") && verb_at + 1 < w.size()) {
            const Text of = Trim(E.slot(w[verb_at]));
            const Text lead = LCase(stage::head_word(of));
            if (in_list(lead, " from about of ") && !stage::after_head(of).empty()) {
                group = stage::after_head(of);
                for (const char* pair : {"we|us", "they|them", "he|him", "she|her", "i|me"}) {
                    const Text p(pair);
                    const long bar = InStr(p, "|");
                    if (LCase(group) == Left(p, bar - 1)) group = Mid(p, bar + 1);
                }
                // "kukaan matkustajista": "none of the passengers".
                const Text group_head = LCase(stage::head_word(group));
                if (!capitalised(group) && !in_list(group_head, " us them him her me you ") &&
                    !in_list(group_head, " the this that these those my your his her its our their "))
                    group = "the " + group;
                if (word == "nobody") word = "none";
                verb_at += 1;
            }
        }
        // "is not", "could not" of the negation: the positive verb.
        if (in_list(word, " nobody neither none nothing ") && verb_at < w.size()) {
            const Text verb = LCase(Trim(E.slot(w[verb_at])));
            for (const char* pair : {"is not|is", "are not|is", "was not|was", "were not|was", "could not|could",
                                     "cannot|can", "would not|would", "has not|has", "have not|has", "had not|had",
                                     "not|", "no|"}) {
                const Text p(pair);
                const long bar = InStr(p, "|");
                const Text negative = Left(p, bar - 1);
                if (verb != negative && !begins_with(verb, negative + " ")) continue;
                E.slot(w[0]) = word;
                if (!group.empty()) E.slot(w[verb_at - 1]) = "of " + group;
                Text positive = Mid(p, bar + 1);
                // "none of us are", "none of them were".
                if (word == "none" && in_list(positive, " is was ")) positive = positive == "is" ? "are" : "were";
                E.slot(w[verb_at]) = Trim(positive + Mid(Trim(E.slot(w[verb_at])), Len(negative) + 1));
                return true;
            }
        }
        if (in_list(word, " nobody neither none nothing ") && verb_at < w.size()) {
            if (!group.empty()) E.slot(w[verb_at - 1]) = "of " + group;
            Text verb = Trim(E.slot(w[verb_at]));
            if (begins_with(verb, "people ")) verb = Mid(verb, 8);
            bool was_past = past;
            for (const char* negation : {"do not ", "does not ", "did not "})
                if (begins_with(verb, negation)) {
                    was_past = was_past || Left(negation, 3) == "did";
                    // "does not  understand": the blanks after the negation go.
                    verb = Trim(Mid(verb, Len(negation) + 1));
                }
            if (verb_at + 1 < w.size() && in_list(LCase(verb), Negations)) {
                was_past = was_past || verb == "did not";
                E.slot(w[verb_at]) = "";
                verb_at += 1;
                verb = Trim(E.slot(w[verb_at]));
            }
            const Text form = Conjugated(E, verb, "it", was_past);
            if (!form.empty()) {
                E.slot(w[0]) = word;
                E.slot(w[verb_at]) = form;
                changed = true;
            }
        }
    }
    return changed;
}

// "viel\xE4" in a negated clause of one clause is "yet", last in the clause:
// "still" that the look-up gave it anywhere after the negation goes ("En ole
// lukenut sit\xE4 viel\xE4": I have not read it yet, "En tied\xE4 viel\xE4
// mit\xE4\xE4n": I do not know anything yet, "\xC4l\xE4 l\xE4hde viel\xE4": Don't go
// yet), right after "not" it is "yet" in place ("have not yet answered"), and a
// clause that lost the word has "yet" added last ("Tomi ei ole viel\xE4
// palannut": Tom has not returned yet). "viel\xE4" before a comparative or a
// number ("viel\xE4 v\xE4hemm\xE4n" still less, "viel\xE4 kerran" once more)
// keeps its own English.
void Yet_Under_Negation(Engine& E, long closing) {
    static constexpr Literal_Words Negating = " ei en et emme ette eiv\xE4t \xE4l\xE4 \xE4lk\xE4\xE4 \xE4lk\xE4mme ";
    static constexpr Literal_Words Clause_Joiners =
        " ja ett\xE4 kun jos mutta koska tai vai joka jotka jonka jota johon jossa kunnes vaikka sek\xE4 eli enk\xE4 "
        "eik\xE4 ennen kuin ";
    static constexpr Literal_Words Not_Yet_After =
        " kerran yksi yhden yht\xE4 enemm\xE4n v\xE4hemm\xE4n paremmin paljon kerta kaksi muutama ";
    static constexpr Literal_Words Comparatives = " less more better worse further once again another ";
    // (Most sentences have no "viel\xE4": looked for in place first.)
    long still_at = 0;
    for (long j = 1; j <= E.Source_Count && still_at == 0; j += 2)
        if (Lower_Case_Is(Trim_View(E.token(j)), "viel\xE4")) still_at = j;
    if (still_at == 0) return;
    long negation = 0;
    for (long j = 1; j <= E.Source_Count; ++j) {
        const std::string_view t = Trim_View(E.token(j));
        if (j % 2 == 0) {
            if (j < E.Source_Count && t.find_first_of(",;:") != std::string_view::npos) return;
            continue;
        }
        if (Lower_In_List(t, Clause_Joiners)) return;
        // (The look-up may have joined the negation and its verb: "ei ole".)
        if (Lower_In_List(t.substr(0, t.find(' ')), Negating)) {
            if (negation > 0) return;
            negation = j;
        }
    }
    if (negation == 0 || negation > still_at) return;
    const Text after = LCase(Trim(E.token(still_at + 2)));
    if (in_list(after, Not_Yet_After) || ends_in_list(after, 3, " mpi mpa mp\xE4 min ")) return;
    // The English words of the clause, each with its slot.
    struct Place {
        long slot;
        Text word;
    };
    std::vector<Place> words;
    for (long k = 1; k < closing; k += 2)
        for (const Text& w : shared::Words_Of(E.slot(k))) words.push_back({k, w});
    long neg = -1;
    for (long i = 0; i < static_cast<long>(words.size()) && neg < 0; ++i) {
        const Text w = LCase(words[i].word);
        if (w == "not" || w == "cannot" || ends_with(w, "n't")) neg = i;
    }
    if (neg < 0) return;
    long still = -1;
    for (long i = 0; i < static_cast<long>(words.size()); ++i) {
        const Text w = LCase(words[i].word);
        if (in_list(w, " more another again even ") || (w == "still" && i < neg)) return;
        if (w == "yet" && i != neg + 1) return;
        if ((w == "still" || w == "yet") && still < 0) still = i;
    }
    const long count = static_cast<long>(words.size());
    // "not yet" after "be" or "have" ("am not yet ready", "have not yet met").
    const bool auxiliary = neg > 0 && in_list(LCase(words[neg - 1].word), " am is are was were have has had ");
    if (still > 0 && still + 1 < count && in_list(LCase(words[still + 1].word), Comparatives)) return;
    // The slot's words again, with word `i` of the clause made `to` (or left out).
    auto rewrite = [&](long i, const Text& to) {
        Text out;
        for (long m = 0; m < count; ++m) {
            if (words[m].slot != words[i].slot) continue;
            const Text w = m == i ? to : words[m].word;
            if (!w.empty()) out += (out.empty() ? "" : " ") + w;
        }
        E.slot(words[i].slot) = out;
        if (out.empty() && words[i].slot + 1 < closing && E.slot(words[i].slot + 1) == " ")
            E.slot(words[i].slot + 1).clear();
    };
    if (still == neg + 1 && auxiliary) {
        rewrite(still, "yet");
        return;
    }
    if (still > 0) {
        // (A comma the chain wrote before it goes with it: "to me, still".)
        Place& before = words[still - 1];
        if (ends_with(before.word, ",")) {
            before.word = Left(before.word, Len(before.word) - 1);
            if (before.slot != words[still].slot) rewrite(still - 1, before.word);
        } else if (before.slot != words[still].slot && shared::contains(E.slot(words[still].slot - 1), ",")) {
            E.slot(words[still].slot - 1) = " ";
        }
        // (The word last already: nothing moves.)
        if (still + 1 == count && LCase(words[still].word) == "yet") return;
        rewrite(still, "");
    }
    long last = closing - 1;
    while (last > 0 && Trim(E.slot(last)).empty()) --last;
    if (last < 1) return;
    E.slot(last) = Trim(E.slot(last)) + " yet";
}

}  // namespace kv
