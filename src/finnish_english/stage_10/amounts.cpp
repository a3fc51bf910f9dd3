// Rule stage 10, rules 278 to 297: pluperfect and "has been" auxiliaries, a
// noun as the first word, held verbs appended to a noun or after "do", a
// capitalised genitive with a pending word, genitives released before a
// capitalised or plural word, verbs after punctuation, and amounts.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

Flow Auxiliaries_Held_Verbs_Amounts(Stage_10& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 278.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2)) && WHEN(R.S(P - 2) == "was")) DO(R.S(P - 2) = "had");
    // Rule 279: the first auxiliary of the sentence (a "95" at a code position).
    {
        const long q = find_code(R.C, "95");
        if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code > 1, q > 0, R.G(P) == 0, pending.empty()))) {
            if (WHEN(R.S(q) == "is")) DO(R.S(q) = "has");
            if (E.Verb_Form_Code == 3) {
                Make_English_Verb_Form(E);
                DO(R.S(P) = "been " + R.S(P));
                R.code("03");
                DO(R.set_M(P, "pp"));
                return R.finish();
            }
        }
    }
    // Rule 280.
    if (WHEN(all(P > 2, E.Word_Class == 5, pending.empty(), R.G(P) == 0)) && WHEN(R.S(P - 2) == "former"))
        DO(R.S(P - 2) = "even");
    // Rule 281: a noun as the first word.
    if (WHEN(all(P == 1, E.Word_Class < 3, R.G(P) == 0, pending.empty()))) {
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        R.C = "01";
        return R.finish();
    }
    // Rule 282.
    if (WHEN(all(R.S(P) == "near", R.T(i) == "l\xE4hell\xE4", !E.Previous_Pending_Word.empty(),
                 E.Previous_Word_Class < 3)))
        return R.finish("88");
    // Rule 283.
    if (WHEN(all(P > 2, E.Word_Class == 5, !E.Held_Verb.empty(), pending.empty(), R.G(P) == 0))) {
        if (WHEN(in_list(LCase(R.S(P - 2)), " do does did "))) DO(R.S(P) = "the " + R.S(P));
        return R.finish("05");
    }
    // Rule 284.
    if (all(E.Word_Class < 3, !E.Held_Verb.empty(), pending.empty())) {
        Finish_Word_Case(E);
        DO(R.S(P) = R.S(P) + " " + E.Held_Verb);
        E.Held_Verb.clear();
        return R.finish("88");
    }
    // Rule 285: the merged slot keeps its code.
    if (WHEN(all(P > 3, R.right("01"), E.Word_Class < 3, !pending.empty())) &&
        WHEN(all(!contains("123456789", Left(R.S(P - 2), 1)) || R.S(P - 2).empty(), capitalised(R.S(P - 2))))) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = pending + " " + R.S(P - 2) + "'s " + R.S(P); read = true);
        if (read && R.move_to(2, joined)) {
            DO(R.set_M(P, "  "));
            DO(R.G(P) = 0);
            return R.finish();
        }
    }
    // Rule 286.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending == "on", E.Previous_Pending_Word == "with"))) {
        if (WHEN(R.S(P - 1) != " ")) E.Previous_Pending_Word = "in";
    }
    // Rule 287.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), capitalised(R.T(i)))) &&
        WHEN(all(R.M(P - 2) == "g1", not_upper_first(R.T(i - 2))))) {
        DO(R.set_C(P - 2, "88"));
        DO(R.set_M(P - 2, "  "));
        DO(R.G(P - 2) = 0);
    }
    // Rule 288.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), E.Plural_Flag > 0, E.Previous_Plural_Flag == 0)) &&
        WHEN(R.G(P - 2) > 0)) {
        DO(R.set_C(P - 2, "88"));
        DO(R.set_M(P - 2, "  "));
        DO(R.G(P - 2) = 0);
        if (WHEN(!contains(R.S(P - 2), " "))) DO(R.S(P - 2) = "the " + R.S(P - 2));
    }
    // Rule 289.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) == 0, pending.empty(), !E.Previous_Pending_Word.empty())) &&
        WHEN(R.S(P - 1) != " "))
        DO(R.set_C(P - 2, "88"));
    // Rule 290.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) &&
        WHEN(all(R.G(P - 2) > 0, R.S(P - 1) != " ")))
        DO(R.set_C(P - 2, "88"));
    // Rule 291.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty())) && WHEN(R.S(P - 1) != " "))
        E.Plural_Flag = 1;
    // Rule 292.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.M(P - 2) == "Nu")) DO(R.set_M(P - 2, "g1"));
    // Rule 293.
    if (WHEN(all(R.right("01"), R.S(P) == "i represent")) && WHEN(R.M(P - 2) == "g1")) {
        DO(R.S(P) = "front");
        DO(R.G(P) = 1);
        E.Word_Class = 1;
    }
    // Rule 294.
    if (WHEN(all(R.right("01"), begins_with(R.S(P), "by "), ends_with(R.S(P), "ing")))) E.Word_Class = 81;
    // Rule 295.
    if (WHEN(R.S(P) == "amount")) {
        E.Word_Class = 1;
        return R.finish("01");
    }
    // Rule 296: the number is consumed.
    if (WHEN(all(R.S(P) == "even", !R.T_in(i + 2).empty(), ends_in_digit(R.T_in(i + 2))))) {
        DO(R.S(P) = R.S(P) + " " + R.T(i + 2));
        R.code("01");
        DO(R.set_M(P, "g1"));
        i += 2;
        return R.finish();
    }
    // Rule 297.
    if (WHEN(all(E.Word_Class == 5, contains(R.S(P), "year")))) E.Word_Class = 1;
    return Flow::Go_On;
}

}  // namespace kv::stage_10
