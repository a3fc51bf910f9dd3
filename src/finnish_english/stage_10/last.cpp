// Rule stage 10, rules 298 to 314: the clause patterns tried last on the
// clause restructuring, "to be" phrases merged back, held verbs, perfect
// participles, "is" in a slot of its own, and a few fixed rewrites.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

Flow Clause_Patterns_Fixed_Rewrites(Stage_10& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 298.
    if (all(E.Previous_Pending_Word.empty(), R.C == "010301", E.Word_Class > 2)) {
        if (R.restructured()) return R.finish();
    }
    // Rule 299: a comma after the clause that the restructuring built.
    if (WHEN(all(R.C == "0103", E.Word_Class < 3, R.G(P) == 0, pending.empty())) &&
        WHEN(all(R.M4(P - 4) == "g1pp", ends_with(R.S(P - 2), " by")))) {
        if (R.restructured()) {
            if (WHEN(R.T(i + 1) == " ")) {
                DO(R.set_separator(i + 1, ", "));
                DO(R.S(P) = "the " + R.S(P));
            }
            return R.finish();
        }
    }
    // Rule 300.
    if (WHEN(all(R.C == "0103", E.Word_Class < 3, R.G(P) > 0)) &&
        WHEN(all(R.M4(P - 4) == "    ", begins_with(R.S(P - 2), "is "), ends_with(R.S(P - 2), "ing"))))
        DO(R.set_C(P - 2, "88"));
    // Rule 301.
    if (WHEN(all(R.right("0103"), E.Word_Class < 3, pending.empty(), R.T(i + 1) != " ", R.G(P) == 0))) {
        if (R.restructured()) return R.finish();
    }
    // Rule 302: the merged slot keeps its code.
    if (WHEN(all(P > 2, begins_with(R.S(P), "to be "), E.Previous_Pending_Word == "to be"))) {
        DO(R.S(P) = Replace(R.S(P), "to be ", ""));
        DO(Strip_Article(E, P));
        if (R.join()) return R.finish();
    }
    // Rule 303.
    if (all(P > 2, !E.Held_Verb.empty(), E.Word_Class > 2)) {
        DO(R.S(P - 2) = R.S(P - 2) + " " + E.Held_Verb);
        E.Held_Verb.clear();
    }
    // Rule 304.
    if (all(R.right("95"), E.Word_Class == 3, E.Verb_Form_Code == 2)) {
        if (WHEN(R.S(P - 2) == "is")) DO(R.S(P - 2) = "has");
        if (WHEN(R.S(P - 2) == "are")) DO(R.S(P - 2) = "have");
    }
    // Rule 305.
    if (WHEN(all(R.right("0301"), E.Word_Class < 3, !pending.empty())) &&
        WHEN(all(R.G(P - 2) > 0, capitalised(R.T(i - 2)))))
        DO(R.set_C(P - 4, "88"));
    // Rule 306.
    if (WHEN(all(R.right("0195"), E.Word_Class == 3, E.Verb_Form_Code == 2, begins_with(R.S(P), "have ")))) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 307.
    if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty(), R.G(P) == 0, E.Held_Verb.empty(),
                 !R.C_has("78")))) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 308: "vuoteen" is consumed.
    if (WHEN(all(!R.S(P).empty(), ends_in_digit(R.S(P)), R.T_in(i + 2) == "vuoteen"))) {
        DO(R.S(P) = "for " + R.S(P) + " years");
        i += 2;
        return R.finish("88");
    }
    // Rule 309: "is" in a slot of its own, coded "95".
    if (WHEN(ends_with(R.S(P), " is"))) {
        DO(R.S(P) = Replace(R.S(P), " is", ""));
        P += 1;
        DO(R.S(P) = " ");
        P += 1;
        DO(R.S(P) = "is");
        return R.finish("8895");
    }
    // Rule 310.
    if (WHEN(all(R.right("01"), R.S(P) == "to received"))) {
        DO(R.S(P) = "received");
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 311.
    if (WHEN(all(R.S(P) == "ahead", E.Word_Class == 81))) DO(R.S(P) = "in front of");
    // Rule 312: nothing after the last word counts as a capital.
    if (WHEN(all(R.S(P) == "separate", capitalised(R.T_in(i + 2))))) DO(R.S(P) = "sack");
    // Rule 313: "muotoinen" is consumed.
    if (WHEN(all(E.Word_Class < 3, R.T_in(i + 2) == "muotoinen"))) {
        DO(R.S(P) = R.S(P) + "-shaped");
        E.Word_Class = 5;
        i += 2;
    }
    // Rule 314.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), !E.Previous_Pending_Word.empty())) &&
        WHEN(R.S(P - 1) != " "))
        DO(R.set_C(P - 2, "88"));
    return Flow::Go_On;
}

}  // namespace kv::stage_10
