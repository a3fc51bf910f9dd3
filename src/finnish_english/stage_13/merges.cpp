// Rule stage 13, rules 18 to 31: a verb after an -ing verb, modifiers and
// nouns joined by "and" or "or", "in terms of", genitive chains, a clause's
// last word moved before a placed preposition, number words after digits,
// and words written after a split-off hyphen.
#include "finnish_english/stage_13/stage_13.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_13 {

Flow Coordination_Genitive_Number_Merges(Stage_13& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 18: a verb after an -ing verb takes "to".
    if (all(E.Word_Class == 3, E.Previous_Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0) &&
        ends_with(R.S(P - 2), "ing"))
        return verb_after_to(R);
    // Rule 19: modifier "and"/"or" modifier, one modifier phrase.
    if (all(R.right("0188"), E.Word_Class == 5, pending.empty(), R.G(P) == 0) &&
        all(listed(R.S(P - 2), " and or "), marks(R, P - 4, 4) == "    ")) {
        merge_back(R, 4, R.S(P - 4) + " " + R.S(P - 2) + R.S(P - 1) + R.S(P));
        cut(R, 2);
        return R.finish("05");
    }
    // Rule 20: "in terms of" before the previous word.
    if (all(R.right("01"), R.S(P) == "in terms of")) {
        merge_back(R, 2, "in terms of " + R.S(P - 2));
        R.set_C(P, "88");
        return Flow::Finished;
    }
    // Rule 21: no preposition mark after "as".
    if (all(R.right("01"), E.Previous_Pending_Word == "as") && R.M(P - 2) == "pr") R.set_M(P - 2, "  ");
    // Rule 22: a trailing " by" after a modifier.
    if (all(Right(R.S(P), 3) == " by", R.right("05"))) R.S(P) = replace_words(R.S(P), " by", "");
    // Rule 23: the next word written after a split-off hyphen.
    if (Left(R.T(i + 2), 1) == "-") {
        R.T(i + 2) = Replace(R.T(i + 2), "-", "");
        R.set_separator(i + 1, " -");
    }
    // Rule 24: genitive "and"/"or" genitive noun, one phrase.
    if (all(R.right("0188"), E.Word_Class < 3, R.G(P) > 0) &&
        all(listed(R.S(P - 2), " and or "), marks(R, P - 4, 4) == "g1  ")) {
        Finish_Word_Case(E);
        merge_back(R, 4, R.S(P - 4) + " " + R.S(P - 2) + R.S(P - 1) + R.S(P));
        cut(R, 1);
        return Flow::Finished;
    }
    // Rule 25: a capitalised genitive after a verb.
    if (all(R.right("03"), E.Word_Class < 3, R.G(P) > 0, capitalised(R.T(i)))) {
        Finish_Word_Case(E);
        R.code("01");
        R.set_C(P - 2, "88");
        R.set_M(P, "g1");
        return Flow::Finished;
    }
    // Rule 26: the word that ends a clause moved before a placed preposition.
    if (all(R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0, R.T(i + 1) != " ") &&
        R.M(P - 2) == "pr") {
        Finish_Word_Case(E);
        Mid_Set(R.S(P - 2), 1, 1, LCase(Left(R.S(P - 2), 1)));
        merge_back(R, 2, R.S(P) + " " + R.S(P - 2));
        R.set_M(P, "  ");
        return Flow::Finished;
    }
    // Rule 27: a genitive noun after a genitive and a modifier.
    if (all(R.right("0105"), E.Word_Class < 3, R.G(P) > 0) && R.M(P - 2) == "g1") {
        merge_back(R, 2, R.S(P - 2) + R.S(P - 1) + R.S(P));
        R.set_C(P, "01");
        return Flow::Finished;
    }
    // Rule 28: a phrase after a genitive before a capitalised word.
    if (all(R.right("01"), E.Word_Class < 3, R.G(P) == 0, pending.empty(), shared::contains(R.S(P), " "),
            capitalised(R.T(i + 2))) &&
        R.M(P - 2) == "g1")
        Join_Name_Phrase(E);
    // Rule 29: a number word joined to the digits before it.
    if (all(listed(R.S(P), E.Number_Words), R.right("05")) && Val(R.T(i - 2)) > 0) {
        merge_back(R, 2, R.S(P - 2) + R.S(P - 1) + R.S(P));
        cut(R, 1);
    }
    // Rule 30: no mark after "as".
    if (all(R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0, E.Previous_Pending_Word == "as"))
        R.set_M(P - 2, "  ");
    // Rule 31: the word after a split-off hyphen joins the word before it.
    if (all(R.right("01"), E.Word_Class < 3) && R.T(i - 1) == " -") {
        merge_back(R, 2, R.S(P - 2) + R.S(P - 1) + R.S(P));
        R.G(P) = R.G(P + 2);
        cut(R, 1);
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
