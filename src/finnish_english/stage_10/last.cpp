// Rule stage 10, rules 298 to 314: the clause patterns tried last on the
// clause restructuring, "to be" phrases merged back, held verbs, perfect
// participles, "is" in a slot of its own, and a few fixed rewrites.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

Flow Stage_10::Clause_Patterns_Fixed_Rewrites() {
    // Rule 298.
    if (all(E.Previous_Pending_Word.empty(), C == "010301", E.Word_Class > 2)) {
        if (restructured()) return finish();
    }
    // Rule 299: a comma after the clause that the restructuring built.
    if (WHEN_ALL(FACT(C == "0103"), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(all(M4(P - 4) == "g1pp", ends_with(S_at(P - 2), " by")))) {
        if (restructured()) {
            if (WHEN(T_at(i + 1) == " ")) {
                DO(set_separator(i + 1, ", "));
                DO(S(P) = "the " + S(P));
            }
            return finish();
        }
    }
    // Rule 300.
    if (WHEN_ALL(FACT(C == "0103"), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(M4(P - 4) == "    ", begins_with(S_at(P - 2), "is "), ends_with(S_at(P - 2), "ing"))))
        DO(set_C(P - 2, "88"));
    // Rule 301.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(T_at(i + 1) != " "),
                 FACT(G_at(P) == 0))) {
        if (restructured()) return finish();
    }
    // Rule 302: the merged slot keeps its code.
    if (WHEN_ALL(FACT(P > 2), begins_with(S_at(P), "to be "), FACT(E.Previous_Pending_Word == "to be"))) {
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", ""));
        DO(Strip_Article(E, P));
        if (join()) return finish();
    }
    // Rule 303.
    if (all(P > 2, !E.Held_Verb.empty(), E.Word_Class > 2)) {
        DO(S(P - 2) = S(P - 2) + " " + E.Held_Verb);
        E.Held_Verb.clear();
    }
    // Rule 304.
    if (all(right("95"), E.Word_Class == 3, E.Verb_Form_Code == 2)) {
        if (WHEN(S_at(P - 2) == "is")) DO(S(P - 2) = "has");
        if (WHEN(S_at(P - 2) == "are")) DO(S(P - 2) = "have");
    }
    // Rule 305.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3),
                 FACT(!pending.empty())) && WHEN(all(G_at(P - 2) > 0, capitalised(T_at(i - 2)))))
        DO(set_C(P - 4, "88"));
    // Rule 306.
    if (WHEN_ALL(FACT(right("0195")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2),
                 begins_with(S_at(P), "have "))) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 307.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(E.Held_Verb.empty()), !C_has("78"))) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 308: "vuoteen" is consumed.
    if (WHEN_ALL(!S_at(P).empty(), ends_in_digit(S_at(P)), FACT(T_in(i + 2) == "vuoteen"))) {
        DO(S(P) = "for " + S(P) + " years");
        i += 2;
        return finish("88");
    }
    // Rule 309: "is" in a slot of its own, coded "95".
    if (WHEN(ends_with(S_at(P), " is"))) {
        DO(S(P) = stage::replace_whole_words(S(P), " is", ""));
        P += 1;
        DO(S(P) = " ");
        P += 1;
        DO(S(P) = "is");
        return finish("8895");
    }
    // Rule 310.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "to received"))) {
        DO(S(P) = "received");
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 311.
    if (WHEN_ALL(FACT(S_at(P) == "ahead"), FACT(E.Word_Class == 81)))
        DO(S(P) = "in front of");
    // Rule 312: nothing after the last word counts as a capital.
    if (WHEN_ALL(FACT(S_at(P) == "separate"), capitalised(T_in(i + 2)))) DO(S(P) = "sack");
    // Rule 313: "muotoinen" is consumed.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(T_in(i + 2) == "muotoinen"))) {
        DO(S(P) = S(P) + "-shaped");
        E.Word_Class = 5;
        i += 2;
    }
    // Rule 314.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(!E.Previous_Pending_Word.empty())) &&
        WHEN(S_at(P - 1) != " "))
        DO(set_C(P - 2, "88"));
    return Flow::Go_On;
}

}  // namespace kv::stage_10
