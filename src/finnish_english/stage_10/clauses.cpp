// Rule stage 10, rules 128 to 143: "it is" before a final "on", the
// possessive predicate ("to be X's ..."), "were" after a numeral, two words
// that share a pending preposition, the participial clauses tried on the
// clause restructuring, and the passive progressive at the second word.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

Flow Stage_10::Pending_Words_Predicates_Clauses() {
    // Rule 128: the word loop ends before the final "on"; the sentence's
    // closing mark moves to the separator that now ends it.
    if (WHEN(all(S_at(P) == "it", T_at(E.Source_Count - 1) == "on"))) {
        DO(S(P) = "it is");
        if (i + 1 < E.Source_Count - 1) DO(T(E.Source_Count - 2) = T(E.Source_Count));
        E.Source_Count -= 2;
    }
    // Rule 129.
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "you learn"))) {
        DO(S(P) = "lessons");
        return finish("01");
    }
    // Rule 130: the possessive predicate.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 9), Left_View(S_at(P), 6) == "to be ") &&
        WHEN(G_at(P - 2) > 0)) {
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", ""));
        Text joined;
        bool read = false;
        DO(joined = "to be " + S(P - 2) + "'s " + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(G(P) = 0);
            DO(set_C(P, "88"));
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 131.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 1),
                 Left_View(S_at(P), 3) == "be ") &&
        WHEN(M(P - 2) == "Nu")) {
        DO(S(P) = stage::replace_whole_words(S(P), "be ", "were "));
        return finish("88");
    }
    // Rule 132.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3), FACT(pending == "to"),
                 Right_View(E.Current_Source_Token, 1) == "n") &&
        WHEN(G_at(P - 2) > 0))
        DO(set_C(P - 4, "88"));
    // Rule 133: the joined slot keeps the previous word's code.
    if (WHEN(all(right("01"), E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty(),
                 Left_View(E.Previous_Pending_Word, Len(pending)) == pending))) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 134.
    if (WHEN_ALL(FACT(!right("03")), FACT(E.Word_Class < 3), FACT(!pending.empty()), pending == E.Previous_Pending_Word,
                 not_upper_first(T_at(i)))) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 135.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(Left_View(S_at(P - 2), 3) == "is ", Right_View(S_at(P - 2), 3) == "ing"))) {
        Finish_Word_Case(E);
        DO(S(P) = "the " + S(P));
        DO(set_M(P, "g1"));
        return finish("01");
    }
    // Rule 136.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), E.Headword == E.Current_Source_Token) &&
        WHEN(stage::in_list_lower(S_at(P - 2), " that but if ")))
        DO(S(P) = "the " + S(P));
    // Rule 137: the article goes even when the join does not follow.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()))) {
        DO(Strip_Article(E, P - 2));
        if (WHEN_ALL(FACT(M(P - 2) == "g1"), capitalised(S_at(P - 2)))) {
            Finish_Word_Case(E);
            Text joined;
            bool read = false;
            DO(joined = pending + " " + S(P - 2) + "'s " + S(P); read = true);
            if (read && move_to(2, joined)) {
                DO(set_M(P, "  "));
                DO(set_C(P, "88"));
                return finish();
            }
        }
    }
    // Rule 138.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 capitalised(E.Current_Source_Token)) &&
        WHEN(all(M(P - 2) == "pr", not_upper_first(S_at(P - 2)))))
        DO(set_C(P - 2, "88"));
    // Rule 139: the middle word becomes a verb; its code stays so when the
    // restructuring does not act.
    if (WHEN_ALL(FACT(right("018801")), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(Mid(E.Word_Marks, P - 6, 6) == "g1ppg1")) {
        DO(set_C(P - 6, "01"); set_C(P - 4, "03"); set_C(P - 2, "01"));
        if (restructured()) return finish();
    }
    // Rule 140.
    if (WHEN_ALL(FACT(right("018801")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(Mid(E.Word_Marks, P - 6, 6) == "prppg1"))
        DO(set_C(P - 6, "01"); set_C(P - 4, "03"); set_C(P - 2, "01"));
    // Rule 141: four rows tried on the clause restructuring.
    if (all(right("0103"), E.Word_Class < 3, pending.empty())) {
        if (WHEN_ALL(FACT(M4(P - 4) == "g1pp"), Right_View(S_at(P - 2), 3) == " by") && restructured())
            return finish();
        if (WHEN_ALL(FACT(M4(P - 4) == "prpp"), FACT(G_at(P) > 0)) && restructured())
            return finish();
        if (WHEN_ALL(FACT(M4(P - 4) == "g1pp"), FACT(G_at(P) == 0)) && restructured())
            return finish();
        if (WHEN_ALL(FACT(M4(P - 4) == "prpp"), FACT(G_at(P) == 0)) && restructured())
            return finish();
    }
    // Rule 142: the word is done here, before stage 11.
    if (all(C == "01", pending == "is being")) {
        if (E.Verb_Form_Code == 2) Make_English_Verb_Form(E);
        DO(S(P) = "is being " + S(P));
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 143: the joined slot keeps the previous word's code.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0),
                 FACT(E.Plural_Flag > 0)) && WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
