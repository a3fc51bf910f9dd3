// Rule stage 13, rules 18 to 31: a verb after an -ing verb, modifiers and
// nouns joined by "and" or "or", "in terms of", genitive chains, a clause's
// last word moved before a placed preposition, number words after digits,
// and words written after a split-off hyphen.
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

Flow Stage_13::Coordination_Genitive_Number_Merges() {
    // Rule 18: a verb after an -ing verb takes "to".
    if (all(E.Word_Class == 3, E.Previous_Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0) &&
        ends_with(S_at(P - 2), "ing"))
        return verb_after_to();
    // Rule 19: modifier "and"/"or" modifier, one modifier phrase.
    if (all(right("0188"), E.Word_Class == 5, pending.empty(), G_at(P) == 0) &&
        all(listed(S_at(P - 2), " and or "), marks(P - 4, 4) == "    ")) {
        lower_into(4, S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P));
        strict_cut(2);
        return finish("05");
    }
    // Rule 20: "in terms of" before the previous word.
    if (all(right("01"), S_at(P) == "in terms of")) {
        lower_into(2, "in terms of " + S(P - 2));
        set_C(P, "88");
        return Flow::Finished;
    }
    // Rule 21: no preposition mark after "as".
    if (all(right("01"), E.Previous_Pending_Word == "as") && M(P - 2) == "pr") set_M(P - 2, "  ");
    // Rule 22: a trailing " by" after a modifier.
    if (all(Right_View(S_at(P), 3) == " by", right("05"))) S(P) = replace_whole_words(S(P), " by", "");
    // Rule 23: the next word written after a split-off hyphen.
    if (Left_View(T_at(i + 2), 1) == "-") {
        T(i + 2) = Replace(T(i + 2), "-", "");
        set_separator(i + 1, " -");
    }
    // Rule 24: genitive "and"/"or" genitive noun, one phrase.
    if (all(right("0188"), E.Word_Class < 3, G_at(P) > 0) &&
        all(listed(S_at(P - 2), " and or "), marks(P - 4, 4) == "g1  ")) {
        Finish_Word_Case(E);
        lower_into(4, S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P));
        strict_cut(1);
        return Flow::Finished;
    }
    // Rule 25: a capitalised genitive after a verb.
    if (all(right("03"), E.Word_Class < 3, G_at(P) > 0, capitalised(T_at(i)))) {
        Finish_Word_Case(E);
        code("01");
        set_C(P - 2, "88");
        set_M(P, "g1");
        return Flow::Finished;
    }
    // Rule 26: the word that ends a clause moved before a placed preposition.
    if (all(right("01"), E.Word_Class < 3, pending.empty(), G_at(P) == 0, T_at(i + 1) != " ") &&
        M(P - 2) == "pr") {
        Finish_Word_Case(E);
        Mid_Set(S(P - 2), 1, 1, LCase(Left(S(P - 2), 1)));
        lower_into(2, S(P) + " " + S(P - 2));
        set_M(P, "  ");
        return Flow::Finished;
    }
    // Rule 27: a genitive noun after a genitive and a modifier.
    if (all(right("0105"), E.Word_Class < 3, G_at(P) > 0) && M(P - 2) == "g1") {
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        set_C(P, "01");
        return Flow::Finished;
    }
    // Rule 28: a phrase after a genitive before a capitalised word.
    if (all(right("01"), E.Word_Class < 3, G_at(P) == 0, pending.empty(), shared::contains(S_at(P), " "),
            capitalised(T_at(i + 2))) &&
        M(P - 2) == "g1")
        Join_Name_Phrase(E);
    // Rule 29: a number word joined to the digits before it.
    if (all(listed(S_at(P), E.Number_Words), right("05")) && Val(T_at(i - 2)) > 0) {
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        strict_cut(1);
    }
    // Rule 30: no mark after "as".
    if (all(right("01"), E.Word_Class < 3, pending.empty(), G_at(P) == 0, E.Previous_Pending_Word == "as"))
        set_M(P - 2, "  ");
    // Rule 31: the word after a split-off hyphen joins the word before it.
    if (all(right("01"), E.Word_Class < 3) && T_at(i - 1) == " -") {
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        G(P) = G(P + 2);
        strict_cut(1);
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
