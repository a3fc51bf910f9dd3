// The English future of a Finnish present: a statement's present verb in a
// clause that names a time to come, or in the speaker's promise, takes "will".
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"
#include "segmentation/text_in_place.h"

namespace kv {

namespace {

// The English words of a time to come, as the look-up gives them.
constexpr Literal_Words Time_To_Come = " tomorrow later soon ";
// The subjects that take the plain verb, and those that take its -s form.
constexpr Literal_Words Plain_Subjects = " i you we they ";
constexpr Literal_Words Third_Subjects = " he she it ";
// Words that are no plain main verb of the present.
constexpr Literal_Words Not_Plain_Verbs =
    " am is are was were be been have has had do does did can could will would shall should must may might "
    "not never also always ";
// The words that open a clause whose verb keeps the present ("when you come
// tomorrow").
constexpr Literal_Words Clause_Openers = " when if until unless before after once while as ";

// The plain verb of an -s form ("goes" go, "tries" try, "watches" watch,
// "knows" know); "" for a word that is none.
Text Plain_Of_S_Form(const Text& w) {
    if (Len(w) < 3 || !ends_with(w, "s") || ends_with(w, "ss") || ends_with(w, "us")) return Text();
    if (w == "has") return "have";
    if (w == "does" || w == "goes") return Left(w, Len(w) - 2);
    if (ends_with(w, "ies") && Len(w) > 4) return Left(w, Len(w) - 3) + "y";
    for (const char* end : {"ches", "shes", "sses", "xes", "zes"})
        if (ends_with(w, end)) return Left(w, Len(w) - 2);
    return Left(w, Len(w) - 1);
}

// The verbs whose present the speaker says of a deed to come, a promise or a
// refusal: "Tulen" I will come, "En maksa" I will not pay, "Kerron sinulle"
// I will tell you.
constexpr Literal_Words Promise_Verbs = " come pay tell give help call bring ";
// Of "we", the deeds that one does for the hearer ("Autamme": we'll help);
// "Tuomme kukkia" may be a habit.
constexpr Literal_Words Our_Promise_Verbs = " come tell help call ";
// Words that make the present a habit or a fact ("I come home every day",
// "I come from Finland"): the present stays.
constexpr Literal_Words Habit_Words =
    " every always usually often sometimes never ever daily from each again ";

// The clause is the speaker's promise or refusal: "i" or "we" and one of
// the verbs above, or "i do not" and one of them, with no word of habit
// ("Autamme sinua": "We will help you").
bool Says_A_Promise(const std::vector<Text>& words) {
    if (words.size() < 2 || (words[0] != "i" && words[0] != "we")) return false;
    const bool negated = words.size() > 3 && words[1] == "do" && words[2] == "not";
    if (!in_list(words[negated ? 3 : 1], words[0] == "we" ? Our_Promise_Verbs : Promise_Verbs)) return false;
    for (const Text& w : words)
        if (in_list(w, Habit_Words)) return false;
    return true;
}

// A Finnish word of the sentence in a case of "from" (the elative or the
// ablative): "Tulen Suomesta" says where one comes from, a fact.
bool Source_Says_From(Engine& E) {
    for (long k = 1; k <= E.Source_Count; ++k)
        if (ends_in_list(LCase(E.token(k)), 3, " sta st\xE4 lta lt\xE4 ")) return true;
    return false;
}

// Prepositions before which "tomorrow" is a noun ("about tomorrow").
constexpr Literal_Words Before_Time_Noun = " about for of until till from since on to than as by ";

// A word of the clause names a time to come: "tomorrow", "later", "soon"
// after no preposition ("as soon as", "care about tomorrow"), "next" before a
// word that is not "to".
bool Names_Time_To_Come(const std::vector<Text>& words) {
    for (size_t i = 0; i < words.size(); ++i) {
        if (in_list(words[i], Time_To_Come) && !(i > 0 && in_list(words[i - 1], Before_Time_Noun))) return true;
        if (words[i] == "next" && i + 1 < words.size() && words[i + 1] != "to" && words[i + 1] != "door") return true;
    }
    return false;
}

// The slot before k across a plain blank, lower case and trimmed; "" when
// something else stands between.
Text Word_Before(Engine& E, long k) {
    if (k < 3 || E.slot(k - 1) != " ") return Text();
    return LCase(Trim(E.slot(k - 2)));
}

// The verb slot k (before the closing slot) in the future; true when it
// changed.
bool Make_Future(Engine& E, long k, long closing) {
    Text& slot = E.slot(k);
    const std::vector<Text> words = shared::Words_Of(LCase(slot));
    if (words.empty()) return false;
    const Text before = Word_Before(E, k);
    // "i do not" | "come": the negation in the slot before.
    if (!in_list(words[0], Not_Plain_Verbs) && (ends_with(before, "do not") || ends_with(before, "does not"))) {
        Text& b = E.slot(k - 2);
        const Text t = Trim(b);
        const long cut = ends_with(LCase(t), "does not") ? 8 : 6;
        b = Left(t, Len(t) - cut) + "will not";
        return true;
    }
    size_t at = 0;
    Text subject = before;
    if (in_list(words[0], Plain_Subjects) || in_list(words[0], Third_Subjects)) {
        subject = words[0];
        at = 1;
    }
    if (at >= words.size()) return false;
    const Text& verb = words[at];
    // Where the verb stands in the slot, with its capital kept before it.
    const long from = InStr(LCase(slot), verb);
    if (from == 0) return false;
    const Text head = Left(slot, from - 1);
    const Text rest = Mid(slot, from + Len(verb));
    // "do not"/"does not" and the verb: "will not".
    if ((verb == "do" || verb == "does") && at + 1 < words.size() && words[at + 1] == "not" &&
        (at + 2 == words.size() || !in_list(words[at + 2], Not_Plain_Verbs))) {
        const long negation = InStr(from, LCase(slot), "not");
        slot = head + "will" + Mid(slot, negation - 1);
        return true;
    }
    // "am", "is", "are" of a state: "will be" ("I am at home tomorrow": I
    // will be at home); "it is raining" of the weather: "it will rain". Not
    // before another -ing form ("is leaving" stays).
    if (in_list(verb, " am is are ")) {
        const std::vector<Text> after_words = shared::Words_Of(LCase(rest));
        const Text next = !after_words.empty() ? after_words[0]
                          : k + 2 < closing && E.slot(k + 1) == " " ? LCase(Trim(E.slot(k + 2)))
                                                                           : Text();
        const std::vector<Text> next_words = shared::Words_Of(next);
        const Text first_next = next_words.empty() ? Text() : next_words[0];
        if (subject == "it" && in_list(first_next, " raining snowing ")) {
            const long at_next = InStr(from + Len(verb), LCase(slot), first_next);
            if (at_next == 0) {
                Text& n = E.slot(k + 2);
                n = Mid(n, 1, InStr(LCase(n), first_next) - 1) + Left(first_next, Len(first_next) - 3) +
                    Mid(n, InStr(LCase(n), first_next) + Len(first_next));
            } else {
                slot = Left(slot, at_next - 1) + Left(first_next, Len(first_next) - 3) +
                       Mid(slot, at_next + Len(first_next));
            }
            slot = head + "will" + Mid(slot, from + Len(verb));
            return true;
        }
        if (ends_with(first_next, "ing")) return false;
        if (first_next == "not" && !after_words.empty()) {
            // "i am not at home": "i will not be at home".
            const long negation = InStr(from + Len(verb), LCase(slot), "not");
            slot = head + "will not be" + Mid(slot, negation + 3);
            return true;
        }
        if (first_next == "not") return false;
        slot = head + "will be" + rest;
        return true;
    }
    if (in_list(verb, Not_Plain_Verbs)) return false;
    // The plain verb after I, you, we, they; not a past ("went").
    if (in_list(subject, Plain_Subjects)) {
        if (ends_with(verb, "ed") || (E.Irregular_Verbs.Past_At(verb) > 0 && E.Irregular_Verbs.Base_At(verb) == 0))
            return false;
        slot = head + "will " + Mid(slot, from);
        return true;
    }
    // The -s form after he, she, it or a noun.
    const Text plain = Plain_Of_S_Form(verb);
    if (plain.empty() || subject.empty() || in_list(subject, Plain_Subjects)) return false;
    slot = head + "will " + plain + rest;
    return true;
}

// Verbs of a state or a sense that English keeps in the simple present
// with "now" ("I know now", "I live in Helsinki now").
constexpr Literal_Words Not_Progressive_Verbs =
    " know live like love hate want need think believe see hear understand remember forget own belong seem mean "
    "prefer feel wish hope agree suppose recognize recognise realize realise doubt contain cost weigh deserve "
    "matter exist owe intend plan ";

// The -ing form of a plain verb ("eat" eating, "write" writing, "run"
// running, "lie" lying).
Text Ing_Form_Of(const Text& verb) {
    const long n = Len(verb);
    if (verb == "be" || verb == "see" || verb == "flee" || verb == "agree") return verb + "ing";
    if (ends_with(verb, "ie")) return Left(verb, n - 2) + "ying";
    if (n > 2 && ends_with(verb, "e") && !ends_with(verb, "ee") && !ends_with(verb, "ye") && !ends_with(verb, "oe"))
        return Left(verb, n - 1) + "ing";
    // One short syllable closed by one consonant doubles it ("sit",
    // "swim", "stop").
    const auto vowel = [](const Text& c) { return in_list(c, " a e i o u "); };
    if (n >= 3 && n <= 4 && !vowel(Right(verb, 1)) && !in_list(Right(verb, 1), " w x y ") &&
        vowel(Mid(verb, n - 1, 1)) && !vowel(Mid(verb, n - 2, 1)) && (n == 3 || !vowel(Left(verb, 1))))
        return verb + Right(verb, 1) + "ing";
    return verb + "ing";
}

// The auxiliary of the progressive for a pronoun subject ("i" am, "we"
// are, "she" is); "" for another word.
Text Progressive_Auxiliary(const Text& subject) {
    if (subject == "i") return "am";
    if (in_list(subject, " you we they ")) return "are";
    if (in_list(subject, Third_Subjects)) return "is";
    return Text();
}

// The verb of slot k, after its pronoun subject in the slot or the one
// before, in the progressive; true when it changed ("i eat" I am eating,
// "i do not" | "eat" I am not eating).
bool Make_Progressive(Engine& E, long k, bool currently) {
    Text& slot = E.slot(k);
    const std::vector<Text> words = shared::Words_Of(LCase(slot));
    if (words.empty()) return false;
    const Text before = Word_Before(E, k);
    const std::vector<Text> before_words = shared::Words_Of(before);
    size_t at = 0;
    Text subject = before_words.size() == 1 ? before_words[0] : Text();
    bool negated = false;
    if (Progressive_Auxiliary(words[0]) != "") {
        subject = words[0];
        at = 1;
    } else if (before_words.size() == 3 && before_words[1] == "do" && before_words[2] == "not") {
        subject = before_words[0];
        negated = true;
    }
    const Text auxiliary = Progressive_Auxiliary(subject);
    if (auxiliary.empty()) return false;
    if (!negated && at + 2 < words.size() && words[at] == "do" && words[at + 1] == "not") {
        negated = true;
        at += 2;
    }
    if (at >= words.size()) return false;
    Text verb = words[at];
    if (in_list(subject, Third_Subjects)) {
        verb = negated ? verb : Plain_Of_S_Form(verb);
        if (verb.empty()) return false;
    }
    if (in_list(verb, Not_Plain_Verbs) || in_list(verb, Not_Progressive_Verbs) || in_list(verb, " cannot ought ") ||
        ends_with(verb, "n't") || ends_with(verb, "ed") || ends_with(verb, "ing") ||
        ends_with(verb, "ly") || (E.Irregular_Verbs.Past_At(verb) > 0 && E.Irregular_Verbs.Base_At(verb) == 0))
        return false;
    // Where the verb stands in the slot, with its capital kept before it.
    const long from = InStr(LCase(slot), " " + words[at]) + 1;
    const long start = at == 0 && begins_with(LCase(slot), words[at]) ? 1 : from;
    if (start <= 1 && at > 0) return false;
    const Text rest = Mid(slot, start + Len(words[at]));
    const Text ing = (currently ? "currently " : "") + Ing_Form_Of(verb);
    if (negated && before_words.size() == 3) {
        // "I do not" | "eat": "I am not" | "eating".
        Text& b = E.slot(k - 2);
        const Text t = Trim(b);
        b = Left(t, Len(t) - 6) + auxiliary + " not";
        slot = ing + rest;
        return true;
    }
    Text head = Left(slot, start - 1);
    if (negated) {
        // "i do not eat": the negation goes with the auxiliary.
        const long negation = InStr(LCase(head), "do not");
        if (negation == 0) return false;
        head = Left(head, negation - 1) + auxiliary + " not ";
        slot = head + ing + rest;
        return true;
    }
    slot = (at == 0 ? head + auxiliary + " " : head + auxiliary + " ") + ing + rest;
    return true;
}

}  // namespace

// A statement in the present that says its action is going on: "nyt" now or
// "parhaillaan" currently, a pronoun subject and a verb of an action, is the
// English progressive ("Sy\xF6n nyt": "I am eating now", "Emme pelaa nyt":
// "We are not playing now", "Kirjoitan parhaillaan": "I am currently
// writing"). A verb of a state ("Asun nyt Helsingiss\xE4"), a
// word of habit or a whole object ("Teen sen nyt") keeps the simple present.
void Progressive_Of_Now(Engine& E, long closing) {
    if (Trim_View(E.slot(closing)) != ".") return;
    // (Most sentences have neither word: looked for first by the first
    // letter of each token.)
    bool now = false;
    for (long j = 1; j <= E.Source_Count && !now; j += 2) {
        const std::string_view t = E.token(j);
        if (t.empty() || (t[0] != 'n' && t[0] != 'N' && t[0] != 'p' && t[0] != 'P')) continue;
        now = Lower_Case_Is(t, "nyt") || Lower_Case_Is(t, "parhaillaan");
    }
    if (!now) return;
    // A whole object in the accusative makes the deed one to be done, not
    // one going on ("Teen sen nyt": "I do it now").
    for (long j = 3; j <= E.Source_Count; j += 2) {
        const Text t = LCase(E.token(j));
        if (in_list(t, " sen t\xE4m\xE4n tuon h\xE4net minut sinut meid\xE4t teid\xE4t heid\xE4t ne nuo n\xE4m\xE4 ") ||
            (Len(t) > 3 && ends_with(t, "n") && !Lower_Case_Is(t, "parhaillaan")))
            return;
    }
    std::vector<Text> clause;
    for (long k = 1; k < closing; ++k) {
        if (shared::contains(E.slot(k), ",") || shared::contains(E.slot(k), ";")) return;
        const std::vector<Text> words = shared::Words_Of(LCase(E.slot(k)));
        clause.insert(clause.end(), words.begin(), words.end());
    }
    bool time = false;
    for (const Text& w : clause) {
        if (in_list(w, Habit_Words) || in_list(w, Time_To_Come)) return;
        if (w == "now" || w == "currently") time = true;
    }
    if (!time) return;
    for (long k = 1; k < closing; k += 2) {
        const bool verb = E.code_at(k) == "03";
        if (!verb) {
            const std::vector<Text> words = shared::Words_Of(LCase(E.slot(k)));
            if (words.size() < 2 || Progressive_Auxiliary(words[0]).empty()) continue;
        }
        // "currently" of "parhaillaan" in a slot of its own after the verb
        // goes before the -ing form ("I am currently writing").
        long currently = 0;
        for (long m = k + 2; m < closing && currently == 0; m += 2)
            if (Lower_Case_Is(Trim_View(E.slot(m)), "currently") && E.slot(m - 1) == " ") currently = m;
        if (Make_Progressive(E, k, currently > 0)) {
            if (currently > 0) {
                E.slot(currently) = "";
                E.slot(currently - 1) = "";
            }
            break;
        }
        if (verb) break;
    }
}

void Future_Of_Time_Word(Engine& E, long closing) {
    if (Trim_View(E.slot(closing)) != ".") return;
    // (Most sentences name no time to come: looked for in place first, in
    // one pass over each slot's letters: "tomorrow", "later", "soon" or
    // "next", with a small or a capital first letter.)
    const auto names_time = [](std::string_view s) {
        for (size_t i = 0; i < s.size(); ++i) {
            const std::string_view r = s.substr(i + 1);
            switch (s[i]) {
                case 't': case 'T': if (begins_with(r, "omorrow")) return true; break;
                case 'l': case 'L': if (begins_with(r, "ater")) return true; break;
                case 's': case 'S': if (begins_with(r, "oon")) return true; break;
                case 'n': case 'N': if (begins_with(r, "ext")) return true; break;
                default: break;
            }
        }
        return false;
    };
    bool any_time = false;
    for (long k = 1; k < closing && !any_time; ++k) any_time = names_time(E.slot(k));
    // (or the sentence opens with the speaker: "i", "i do not", still in
    // lower case here.)
    const bool speaker = closing > 1 && (begins_with(LCase(Left(E.slot(1), 2)), "i ") || Lower_Case_Is(E.slot(1), "i") ||
                                         begins_with(LCase(Left(E.slot(1), 3)), "we ") || Lower_Case_Is(E.slot(1), "we"));
    if (!any_time && !speaker) return;
    // The clauses, each from a slot after a comma or semicolon. A clause that
    // "when" or "if" opens keeps its present, and hands its time to the
    // clause after it ("When you come tomorrow, I will help you").
    long start = 1;
    bool time_before = false;
    while (start < closing) {
        long end = start;
        while (end < closing && !shared::contains(E.slot(end), ",") && !shared::contains(E.slot(end), ";")) ++end;
        bool time = time_before;
        bool opened = false;
        std::vector<Text> clause;
        for (long k = start; k < end; ++k) {
            const std::vector<Text> words = shared::Words_Of(LCase(E.slot(k)));
            if (k == start && !words.empty() && in_list(words[0], Clause_Openers)) opened = true;
            clause.insert(clause.end(), words.begin(), words.end());
        }
        if (Names_Time_To_Come(clause) || (start == 1 && speaker && Says_A_Promise(clause) && !Source_Says_From(E)))
            time = true;
        time_before = opened && time;
        if (time && !opened) {
            // The verb: the first slot coded a verb, or one that opens with
            // its subject ("i call").
            for (long k = start; k < end; ++k) {
                const bool verb = E.code_at(k) == "03";
                if (!verb) {
                    const std::vector<Text> words = shared::Words_Of(LCase(E.slot(k)));
                    // (or "is", "is not" in a slot of its own after its
                    // subject; a place before it is none: "in the village"
                    // | "is" becomes "there is".)
                    const std::vector<Text> subject_words = shared::Words_Of(Word_Before(E, k));
                    const bool be_alone = k > 2 && !words.empty() && words.size() <= 2 &&
                                          in_list(words[0], " am is are ") &&
                                          (words.size() == 1 || words[1] == "not") && !subject_words.empty() &&
                                          !in_list(subject_words[0], Before_Time_Noun) &&
                                          !in_list(subject_words[0], " in at into onto under over behind ") &&
                                          // (nor "my" of a necessive: "Minun on": "I have to".)
                                          !in_list(subject_words.back(), " my your his her our their ");
                    if (!be_alone &&
                        (words.size() < 2 || !(in_list(words[0], Plain_Subjects) || in_list(words[0], Third_Subjects))))
                        continue;
                }
                if (Make_Future(E, k, closing) || verb) break;
            }
        }
        start = end + 1;
    }
}

}  // namespace kv
