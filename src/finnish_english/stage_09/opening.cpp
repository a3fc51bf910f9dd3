// Rule stage 9, rules 1 to 13: a capitalised name after a comma, genitive
// codes after a lower-case or "by" genitive, the first word of the sentence,
// and a handful of fixed phrases and verb forms.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

using shared::contains;

Flow Stage_9::Opening_Rules() {
    // Rule 1.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 capitalised(T_at(i))) && WHEN(S_at(P - 1) == ", ")) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 2.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3), E.Headword == T_at(i), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty())) &&
        WHEN(contains(S_at(P - 2), " ")))
        return finish("03");
    // Rule 3.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), capitalised(T_at(i))) &&
        WHEN(all(M(P - 2) == "g1", not_upper_first(S_at(P - 2)))))
        DO(set_C(P - 2, "88"));
    // Rule 4.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(M(P - 2) == "  ", contains(S_at(P - 2), " by "))))
        DO(set_C(P - 2, "88"));
    // Rule 5.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class != 3)) && WHEN(S_at(P - 2) == "must not"))
        DO(S(P - 2) = "does not get");
    // Rule 6: the comma after "in addition" stays off a sentence's last mark.
    if (WHEN(S_at(P) == "in addition")) {
        code("88");
        DO(set_separator(i + 1, ","));
        return finish();
    }
    // Rule 7.
    if (i + 4 <= E.Source_Count && WHEN(all(Lower_Case_Is(S_at(P), "a bit"), T_at(i + 4) == "j\xE4lkeen"))) {
        DO(S(P) = "little after");
        E.Word_Class = 5;
        DO(T(i + 4) = "");
    }
    // Rule 8.
    if (i + 2 <= E.Source_Count && WHEN(all(S_at(P) == "together", T_at(i) == "yhdess\xE4", Right_View(T_at(i + 2), 1) == "n"))) {
        DO(S(P) = "in one");
        E.Word_Class = 9;
    }
    // Rule 9.
    if (WHEN_ALL(FACT(E.Word_Class == 3), in_list(S_at(P), " do does "), FACT(!E.Held_Question_Verb.empty())))
        return finish("88");
    // Rule 10.
    if (WHEN_ALL(FACT(S_at(P) == "impact on"), FACT(T_at(i) == "vaikutukset"))) {
        DO(S(P) = "impact");
        E.Plural_Flag = 1;
        E.Word_Class = 1;
    }
    // Rule 11: the first word's code is the whole of the codes.
    if (all(P == 1, E.Word_Class < 3, pending.empty())) {
        if (WHEN(G_at(1) > 0)) DO(set_M(1, "g1"));
        Finish_Word_Case(E);
        C = "01";
        return finish();
    }
    // Rule 12.
    if (all(E.Word_Class == 3, pending == "would be", E.Verb_Form_Code == 2)) {
        Make_English_Verb_Form(E);
        DO(S(P) = pending + " " + S(P));
        return finish("03");
    }
    // Rule 13.
    if (i + 2 <= E.Source_Count && WHEN(all(Val(T_at(i + 2)) > 0, S_at(P) == "during the year"))) {
        DO(S(P) = S(P) + " " + T(i + 2));
        i += 2;
        return finish("88");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
