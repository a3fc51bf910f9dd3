// Rule stage 10, rules 128 to 143: "it is" before a final "on", the
// possessive predicate ("to be X's ..."), "were" after a numeral, two words
// that share a pending preposition, the participial clauses tried on the
// clause restructuring, and the passive progressive at the second word.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

Flow Pending_Words_Predicates_Clauses(Stage_10& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 128: the word loop ends before the final "on"; the sentence's
    // closing mark moves to the separator that now ends it.
    if (WHEN(all(R.S(P) == "it", R.T(E.Source_Count - 1) == "on"))) {
        DO(R.S(P) = "it is");
        if (i + 1 < E.Source_Count - 1) DO(R.T(E.Source_Count - 2) = R.T(E.Source_Count));
        E.Source_Count -= 2;
    }
    // Rule 129.
    if (WHEN(all(P > 2, R.S(P) == "you learn"))) {
        DO(R.S(P) = "lessons");
        return R.finish("01");
    }
    // Rule 130: the possessive predicate.
    if (WHEN(all(P > 2, E.Word_Class == 9, Left(R.S(P), 6) == "to be ")) && WHEN(R.G(P - 2) > 0)) {
        DO(R.S(P) = Replace(R.S(P), "to be ", ""));
        Text joined;
        bool read = false;
        DO(joined = "to be " + R.S(P - 2) + "'s " + R.S(P); read = true);
        if (read && R.move_to(2, joined)) {
            DO(R.G(P) = 0);
            DO(R.set_C(P, "88"));
            DO(R.set_M(P, "  "));
            return R.finish();
        }
    }
    // Rule 131.
    if (WHEN(all(R.right("05"), E.Word_Class == 3, E.Verb_Form_Code == 1, Left(R.S(P), 3) == "be ")) &&
        WHEN(R.M(P - 2) == "Nu")) {
        DO(R.S(P) = Replace(R.S(P), "be ", "were "));
        return R.finish("88");
    }
    // Rule 132.
    if (WHEN(all(R.right("0301"), E.Word_Class < 3, pending == "to", Right(E.Current_Source_Token, 1) == "n")) &&
        WHEN(R.G(P - 2) > 0))
        DO(R.set_C(P - 4, "88"));
    // Rule 133: the joined slot keeps the previous word's code.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty(),
                 Left(E.Previous_Pending_Word, Len(pending)) == pending))) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 134.
    if (WHEN(all(!R.right("03"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word,
                 not_upper_first(R.T(i))))) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_C(P, "01"));
            return R.finish();
        }
    }
    // Rule 135.
    if (WHEN(all(R.right("03"), E.Word_Class < 3, R.G(P) > 0)) &&
        WHEN(all(Left(R.S(P - 2), 3) == "is ", Right(R.S(P - 2), 3) == "ing"))) {
        Finish_Word_Case(E);
        DO(R.S(P) = "the " + R.S(P));
        DO(R.set_M(P, "g1"));
        return R.finish("01");
    }
    // Rule 136.
    if (WHEN(all(P > 2, E.Word_Class < 3, E.Headword == E.Current_Source_Token)) &&
        WHEN(in_list(LCase(R.S(P - 2)), " that but if ")))
        DO(R.S(P) = "the " + R.S(P));
    // Rule 137: the article goes even when the join does not follow.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty()))) {
        DO(Strip_Article(E, P - 2));
        if (WHEN(all(R.M(P - 2) == "g1", capitalised(R.S(P - 2))))) {
            Finish_Word_Case(E);
            Text joined;
            bool read = false;
            DO(joined = pending + " " + R.S(P - 2) + "'s " + R.S(P); read = true);
            if (read && R.move_to(2, joined)) {
                DO(R.set_M(P, "  "));
                DO(R.set_C(P, "88"));
                return R.finish();
            }
        }
    }
    // Rule 138.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), capitalised(E.Current_Source_Token))) &&
        WHEN(all(R.M(P - 2) == "pr", not_upper_first(R.S(P - 2)))))
        DO(R.set_C(P - 2, "88"));
    // Rule 139: the middle word becomes a verb; its code stays so when the
    // restructuring does not act.
    if (WHEN(all(R.right("018801"), E.Word_Class < 3, !pending.empty())) &&
        WHEN(Mid(E.Word_Marks, P - 6, 6) == "g1ppg1")) {
        DO(R.set_C(P - 6, "01"); R.set_C(P - 4, "03"); R.set_C(P - 2, "01"));
        if (R.restructured()) return R.finish();
    }
    // Rule 140.
    if (WHEN(all(R.right("018801"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(Mid(E.Word_Marks, P - 6, 6) == "prppg1"))
        DO(R.set_C(P - 6, "01"); R.set_C(P - 4, "03"); R.set_C(P - 2, "01"));
    // Rule 141: four rows tried on the clause restructuring.
    if (all(R.right("0103"), E.Word_Class < 3, pending.empty())) {
        if (WHEN(all(R.M4(P - 4) == "g1pp", Right(R.S(P - 2), 3) == " by")) && R.restructured()) return R.finish();
        if (WHEN(all(R.M4(P - 4) == "prpp", R.G(P) > 0)) && R.restructured()) return R.finish();
        if (WHEN(all(R.M4(P - 4) == "g1pp", R.G(P) == 0)) && R.restructured()) return R.finish();
        if (WHEN(all(R.M4(P - 4) == "prpp", R.G(P) == 0)) && R.restructured()) return R.finish();
    }
    // Rule 142: the word is done here, before stage 11.
    if (all(R.C == "01", pending == "is being")) {
        if (E.Verb_Form_Code == 2) Make_English_Verb_Form(E);
        DO(R.S(P) = "is being " + R.S(P));
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 143: the joined slot keeps the previous word's code.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0, E.Plural_Flag > 0)) && WHEN(R.M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
