// Rule stage 9, rules 1 to 13: a capitalised name after a comma, genitive
// codes after a lower-case or "by" genitive, the first word of the sentence,
// and a handful of fixed phrases and verb forms.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

using shared::contains;

Flow Opening_Rules(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 1.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), capitalised(R.T(i)))) && WHEN(R.S(P - 1) == ", ")) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 2.
    if (WHEN(all(R.right("88"), E.Word_Class == 3, E.Headword == R.T(i), E.Verb_Form_Code == 0, pending.empty())) &&
        WHEN(contains(R.S(P - 2), " ")))
        return R.finish("03");
    // Rule 3.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0, capitalised(R.T(i)))) &&
        WHEN(all(R.M(P - 2) == "g1", not_upper_first(R.S(P - 2)))))
        DO(R.set_C(P - 2, "88"));
    // Rule 4.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0)) &&
        WHEN(all(R.M(P - 2) == "  ", contains(R.S(P - 2), " by "))))
        DO(R.set_C(P - 2, "88"));
    // Rule 5.
    if (WHEN(all(P > 2, E.Word_Class != 3)) && WHEN(R.S(P - 2) == "must not")) DO(R.S(P - 2) = "does not get");
    // Rule 6: the comma after "in addition" stays off a sentence's last mark.
    if (WHEN(R.S(P) == "in addition")) {
        R.code("88");
        DO(R.set_separator(i + 1, ","));
        return R.finish();
    }
    // Rule 7.
    if (i + 4 <= E.Source_Count && WHEN(all(LCase(R.S(P)) == "a bit", R.T(i + 4) == "j\xE4lkeen"))) {
        DO(R.S(P) = "little after");
        E.Word_Class = 5;
        DO(R.T(i + 4) = "");
    }
    // Rule 8.
    if (i + 2 <= E.Source_Count &&
        WHEN(all(R.S(P) == "together", R.T(i) == "yhdess\xE4", Right(R.T(i + 2), 1) == "n"))) {
        DO(R.S(P) = "in one");
        E.Word_Class = 9;
    }
    // Rule 9.
    if (WHEN(all(E.Word_Class == 3, in_list(R.S(P), " do does "), !E.Held_Question_Verb.empty())))
        return R.finish("88");
    // Rule 10.
    if (WHEN(all(R.S(P) == "impact on", R.T(i) == "vaikutukset"))) {
        DO(R.S(P) = "impact");
        E.Plural_Flag = 1;
        E.Word_Class = 1;
    }
    // Rule 11: the first word's code is the whole of the codes.
    if (all(P == 1, E.Word_Class < 3, pending.empty())) {
        if (WHEN(R.G(1) > 0)) DO(R.set_M(1, "g1"));
        Finish_Word_Case(E);
        R.C = "01";
        return R.finish();
    }
    // Rule 12.
    if (all(E.Word_Class == 3, pending == "would be", E.Verb_Form_Code == 2)) {
        Make_English_Verb_Form(E);
        DO(R.S(P) = pending + " " + R.S(P));
        return R.finish("03");
    }
    // Rule 13.
    if (i + 2 <= E.Source_Count && WHEN(all(Val(R.T(i + 2)) > 0, R.S(P) == "during the year"))) {
        DO(R.S(P) = R.S(P) + " " + R.T(i + 2));
        i += 2;
        return R.finish("88");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
