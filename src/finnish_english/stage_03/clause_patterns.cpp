// Rule stage 3, tenth block: participle clauses handed to the restructuring,
// joins of the current word into the previous slot (after a genitive, a
// number, "over the", -misen and -nsa forms, "kuin" comparisons, clock times
// with "after"), and the codes and marks of the previous word fixed.
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_03/stage_03.h"

namespace kv {

using namespace stage;
using namespace stage_3;

namespace {
// Serves two tests: rule 312 compares the whole pending word with it, rule 310 only the part after
// the preposition.
constexpr Literal_Words Possessives = " my your our their his her its ";

// A participle clause before the current noun, whose first word's mark
// stands at `from`: "prpp", or "g1pp" with the participle ending in " by".
Flow Participle_Clause(Engine& E, long from, long participle) {
    // A word's two-character mark stands at its slot number and words are two slots apart, so four
    // characters read two neighbouring words: "pr" at `from` and "pp" at `from` + 2, the
    // participle's slot.
    if (WHEN(mark(E, from, 4) == "prpp")) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        // Matching marks are not enough to stop here. Unless the restructuring leaves the rule
        // flag set, the word goes on to the next test and then to the later rules.
        if (flag_set(E)) return Flow::Finished;
    }
    if (WHEN(mark(E, from, 4) == "g1pp" && ends_with(S(E, participle), " by"))) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (flag_set(E)) return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace

// While these rules run, the current word has no code yet, so a code tail describes the words
// before it. A join that steps `p` back must keep codes and slots in step: either it returns and
// the earlier slot's code stands for the whole phrase, or it cuts that code and the phrase goes on
// as the current word.
Flow Stage_3::Rules_3_Clause_Patterns_Code_Fixes() {
    // Rules 288 and 289.
    if (stage::tail_is(E, "0103") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && Participle_Clause(E, p - 4, p - 2) == Flow::Finished))
        return Flow::Finished;
    // An adjective (code "05") stands between participle and noun here, so both positions lie one
    // word further back than in rule 288.
    if (stage::tail_is(E, "010305") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && Participle_Clause(E, p - 6, p - 4) == Flow::Finished))
        return Flow::Finished;
    // Rule 290: the genitive attribute before the current noun.
    if (stage::tail_is(E, "0305") && E.Word_Class < 3 && WHEN(G(E, p) > 0 && mark(E, p - 2) == "g1"))
        E.Genitive_Attribute_Slot = p - 2;
    // Rule 291.
    if (token == "vuoden" && WHEN(T(E, j + 1) == " " && last_digit(T(E, j + 2)))) {
        DO(Sp(E) += " " + T(E, j + 2));
        // The year is now part of this slot. Stepping over it keeps it from being taken as a word
        // of its own, and later tests of `j + 1` look at what follows the year.
        j += 2;
    }
    // Rule 292.
    if (E.Class_Codes == "019503" && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && mark(E, 1, 6) == "pr  pp")) {
        // The codes are compared as a whole, not by their tail, so exactly three words precede the
        // noun. Their marks are read from slots 1, 3 and 5: "pr", blank, "pp".
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (flag_set(E)) return Flow::Finished;
    }
    // Rule 293.
    if (p > 2 && WHEN(Sr(E) == "after" && ends_with(S(E, p - 2), " o' clock"))) {
        // The Finnish word follows the time, the English one precedes it: "5 o' clock" and "after"
        // become "after 5 o' clock".
        DO(E.slot(p - 2) = "after " + S(E, p - 2));
        p -= 2;
        return Flow::Finished;
    }
    // Rule 294: a verb after punctuation.
    if (stage::tail_is(E, "01") && E.Word_Class == 3 && WHEN(T(E, j - 1) != " ")) DO(set_code(E, p - 2, "88"));
    // Rule 295.
    if (p > 2 && stage::tail_is(E, "01") && WHEN(last_digit(token) && mark(E, p - 2) == "g1")) {
        DO(E.slot(p - 2) += " " + Sr(E));
        p -= 2;
        return Flow::Finished;
    }
    // Rule 296.
    if (p > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(G(E, p) > 0 && mark(E, p - 2) == "g1" && ends_with(S(E, p - 2), " and"))) {
        DO(E.slot(p - 2) += " " + Sr(E));
        p -= 2;
        // No return follows, so the noun's phrase is now the current word. With its old code left
        // in place, the next rules would read that code as belonging to the word before the
        // phrase.
        DO(cut_codes(E, 1));
    }
    // Rule 297.
    if (stage::tail_is(E, "01") && E.Word_Class < 3 && E.Plural_Flag > 0 && E.Previous_Plural_Flag == 0 &&
        WHEN(G(E, p) > 0 && mark(E, p - 2) == "g1"))
        DO(set_code(E, p - 2, "88"));
    // Rule 298.
    if (p > 2 && stage::tail_is(E, "01") && Sr(E) == "plenty of" && E.Previous_Plural_Flag > 0) {
        DO(E.slot(p - 2) = "plenty of " + S(E, p - 2));
        p -= 2;
        DO(set_code(E, p, "88"));
        return Flow::Finished;
    }
    // Rule 299: a noun before a hyphen (and "ja").
    if (stage::tail_is(E, "01") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && T(E, j + 1) == "- ")) {
        // Runs before " and" is added, so that it works on the noun alone.
        Finish_Word_Case(E);
        if (WHEN(T(E, j + 2) == "ja")) {
            Sp(E) += " and";
            j += 2;
        }
        return finish(E, "01");
    }
    // Rule 300.
    if (p > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(ends_with(token, "n") && E.Pending_Word == "to" && ends_in_list(T(E, j - 2), 3, " nsa ns\xE4 "))) {
        // "to" is not written here and stays in `Pending_Word`, so later rules that need it empty
        // pass the joined phrase by.
        DO(E.slot(p - 2) += " " + Sr(E));
        p -= 2;
        DO(cut_codes(E, 1));
    }
    // Rule 301: an -ing form of a -misen word first, then the genitive.
    if (p > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(ends_with(token, "misen") && ends_with(Sr(E), "ing") && mark(E, p - 2) == "g1")) {
        // Finnish puts the object's genitive before the -misen noun, English after it: "the book"
        // and "reading" become "reading the book".
        DO(E.slot(p - 2) = Sr(E) + " " + S(E, p - 2));
        p -= 2;
        DO(set_code(E, p, "88"));
        return Flow::Finished;
    }
    // Rule 302.
    if (stage::tail_is(E, "05") && WHEN(begins_with(Sr(E), "year") && mark(E, p - 2) == "Nu"))
        DO(set_mark(E, p - 2, "  "));
    // Rule 303: a comparison with "kuin".
    if (p > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && E.Plural_Flag > 0 &&
        WHEN(T(E, j + 2) == "kuin" && E.Pending_Word.empty() && G(E, p) == 0 && mark(E, p - 2) == "  ")) {
        Finish_Word_Case(E);
        // "kuin" is written as "as" at once and skipped in the source: "many" and "cars" become
        // "many cars as".
        DO(E.slot(p - 2) += " " + Sr(E) + " as");
        p -= 2;
        j += 2;
        return Flow::Finished;
    }
    // Rule 304.
    if (stage::tail_is(E, "88") && E.Word_Class == 3 && token == E.Headword && E.Verb_Form_Code == 0 &&
        WHEN(begins_with(S(E, p - 2), "is not "))) {
        // The blank after "not" means that more text must follow in the slot: "is not always"
        // before "work" becomes "does not always".
        DO(replace_lead(E.slot(p - 2), "is not ", "does not "));
        return finish(E, "03");
    }
    // Rule 305.
    if (stage::tail_is(E, "88") && E.Word_Class == 3 && E.Verb_Form_Code == 0 &&
        WHEN(token == T(E, j) && Val(T(E, j + 2)) > 0 && C.Negation_Slot == 0)) {
        Sp(E) = "to " + Sp(E);
        return finish(E, "03");
    }
    // Rule 306: "the" before a noun after a verb.
    if (stage::tail_is(E, "03") && E.Word_Class < 3 && E.Pending_Word.empty() && WHEN(T(E, j + 1) != " ")) {
        // The mark keeps the genitive visible to the next word, whose joining rules look for "g1"
        // at `p - 2`.
        if (WHEN(G(E, p) > 0)) DO(set_mark(E, p, "g1"));
        Finish_Word_Case(E);
        Sp(E) = "the " + Sp(E);
        return finish(E, "01");
    }
    // Rule 307.
    if (p > 2 && stage::tail_is(E, "0301") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
        WHEN(mark(E, p - 2) == "  " && !has(S(E, p - 2), " ")))
        DO(E.slot(p - 2) = "the " + S(E, p - 2));
    // Rule 308.
    if (p > 2 && stage::tail_is(E, "01") &&
        WHEN(Sr(E) == "over" && token == "yli" && T(E, j + 1) != " " && mark(E, p - 2) == "g1")) {
        DO(E.slot(p - 2) = "over the " + S(E, p - 2));
        p -= 2;
        return Flow::Finished;
    }
    // Rule 309.
    if (p > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && E.Pending_Word == "for" && ends_with(token, "ksi") &&
        begins_with(Sr(E), "to be ")) {
        Finish_Word_Case(E);
        DO(E.slot(p - 2) += " " + Sr(E));
        p -= 2;
        return Flow::Finished;
    }
    // Rule 310: a preposition with a possessive after the same bare preposition.
    if (p > 2 && stage::tail_is(E, "01") && !E.Pending_Word.empty() && !E.Previous_Pending_Word.empty() &&
        has(E.Pending_Word, " ")) {
        // With "in his" pending, `k` is 3, which gives "in" and "his". If the previous word had
        // "in" pending too, its "in old" becomes "in his old" and the preposition is not repeated.
        const long k = stage::blank_at(E.Pending_Word);
        if (WHEN(Left(E.Pending_Word, k - 1) == E.Previous_Pending_Word &&
                 in_list(Mid(E.Pending_Word, k + 1), Possessives))) {
            DO(E.slot(p - 2) =
                   stage::replace_whole_words(S(E, p - 2), E.Previous_Pending_Word + " ", E.Pending_Word + " "));
            Finish_Word_Case(E);
            DO(E.slot(p - 2) += " " + Sr(E));
            p -= 2;
            return Flow::Finished;
        }
    }
    // Rule 311.
    if (stage::tail_is(E, "0301") && E.Word_Class < 3 &&
        WHEN(G(E, p) > 0 && not_lower_first(T(E, j)) && Val(Sr(E)) == 0 && mark(E, p - 2) == "g1" &&
             not_upper_first(S(E, p - 2))))
        DO(set_code(E, p - 2, "88"));
    // Rule 312.
    if (p > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 &&
        WHEN(in_list(E.Pending_Word, Possessives) && ends_in_list(T(E, j - 2), 5, " lista list\xE4 "))) {
        DO(E.slot(p - 2) += " " + Sr(E));
        p -= 2;
        DO(cut_codes(E, 1));
    }
    // Rule 313.
    if (stage::tail_is(E, "05") && E.Word_Class == 1 && E.Plural_Flag == 0 && E.Pending_Word.empty() &&
        WHEN(mark(E, p - 2) == "  " && Val(T(E, j - 2)) > 0)) {
        // Finnish keeps the noun singular after a numeral, English does not: "5 autoa" is "5
        // cars". The "Nu" mark lets later joins recognise the number.
        E.Plural_Flag = 1;
        DO(set_mark(E, p - 2, "Nu"));
    }
    // Rule 314.
    if (stage::tail_is(E, "0103") && Sr(E) == "one") E.Word_Class = 5;
    // Rule 315.
    if (p > 2 && E.Previous_Pending_Word == "as" && !E.Pending_Word.empty() && E.Pending_Word != "as")
        DO(set_code(E, p - 2, "88"));
    // Rules 316 and 317.
    if (WHEN((stage::tail_is(E, "03") || T(E, j + 1) != " ") && E.Word_Class == 3 && Sr(E) == "bloom")) {
        // Finnish "kukkia" is both the verb "to bloom" and a plural form of "flower"; in this
        // position the noun is chosen.
        Sp(E) = "flower";
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 318: the held question verb after the noun.
    if (p > 2 && stage::tail_is(E, "01") && !E.Held_Question_Verb.empty()) {
        DO(E.slot(p - 2) += " " + E.Held_Question_Verb);
        // Both held verbs are cleared so that the verb is placed only once. The current word goes
        // on, but with "88" before it, rules that ask for a preceding "01" no longer apply.
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
        DO(set_code(E, p - 2, "88"));
    }
    // Rule 319.
    if (stage::tail_is(E, "01") && begins_with(Sr(E), "was ") && E.Last_Plural_Noun_Slot == p - 2)
        replace_lead(Sp(E), "was ", "were ");
    // Rule 320.
    if (stage::tail_is(E, "05") && E.Word_Class < 3 && !E.Pending_Word.empty() && WHEN(last_digit(T(E, j - 2)))) {
        // The counterpart of rule 313 for a noun with a pending word. The number gets "g1" instead
        // of "Nu", so the numeral joins do not take it.
        DO(set_mark(E, p - 2, "g1"));
        E.Plural_Flag = 1;
    }
    // Rule 321: two numbers joined by "and".
    if (p > 4 && stage::tail_is(E, "0588") &&
        WHEN(Val(Sr(E)) > 0 && G(E, p) == 0 && E.Pending_Word.empty() && mark(E, p - 4) == "Nu" &&
             S(E, p - 2) == "and")) {
        DO(E.slot(p - 4) += " and " + Sr(E));
        p -= 4;
        // "5", "and", "6" become "5 and 6" in the first slot. Codes ending in "0588" lose the "88"
        // of "and", and the remaining "05" covers the joined number.
        DO(cut_codes(E, 1));
        return Flow::Finished;
    }
    // Also reached after rules that changed marks, codes, flags or slots without finishing the
    // word, so the rules that follow work on the changed state.
    return Flow::Go_On;
}

}  // namespace kv
