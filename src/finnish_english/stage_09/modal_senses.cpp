// Rule stage 9, rules 334 to 344: "when there isn't", "it" before "että"
// dropped, a leading "not" split off into a slot of its own that carries
// the negation code, "would be" as a perfect and negated, a possessive
// pending word taken from the pronoun before, and the senses of "play",
// "station", "ice", "must not" and "show".
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Stage_9::Negation_Modals_Senses() {
    // Rule 334: the closing "ei ole" is taken with "when".
    if (WHEN(all(S_at(P) == "when", T_at(E.Source_Count - 1) == "ei ole"))) {
        DO(S(P) = "when there isn't");
        DO(T(E.Source_Count - 1) = "");
    }
    // Rule 335: "it" before "että" leaves the output.
    if (WHEN_ALL(FACT(S_at(P) == "it"), FACT(T_in(i + 2) == "ett\xE4")) && back(2))
        return finish();
    // Rule 336.
    if (WHEN_ALL(FACT(S_at(P) == "play"), FACT(E.Current_Source_Token == "pelk\xE4\xE4"))) {
        DO(S(P) = "fear");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 337: the slot keeps the verb, coded 78, for a negation rule to
    // empty; the verb goes on uncoded two slots on.
    if (WHEN(Left_View(S_at(P), 4) == "not ")) {
        DO(S(P) = stage::replace_whole_words(S(P), "not ", ""));
        bool moved = false;
        DO(S(P + 2) = S(P); S(P + 1) = " "; moved = true);
        if (moved) {
            code("78");
            P += 2;
        }
    }
    // Rule 338.
    if (E.Word_Class == 3 && pending == "would be") E.Verb_Form_Code = 2;
    // Rule 339.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "station"),
                 FACT(T_at(i) == "asema")) && WHEN(stage::not_upper_first(T_at(i - 2))))
        DO(S(P) = "position");
    // Rule 340.
    if (right("98") && pending == E.Possessor_Pronoun) DO(pending = S(P - 2));
    // Rules 341 and 342.
    if (all(P > 2, E.Word_Class == 5) && WHEN(S_at(P - 2) == "ice")) DO(S(P - 2) = "remain");
    if (all(P > 2, E.Word_Class == 5, pending.empty()) && WHEN(S_at(P - 2) == "must not")) DO(S(P - 2) = "does not get");
    // Rule 343.
    if (WHEN_ALL(FACT(P > 4), FACT(E.Word_Class == 3), FACT(S_at(P) == "show")) &&
        WHEN(stage::in_list_lower(S_at(P - 4), " what where when why how ")))
        DO(S(P) = "look");
    // Rule 344: the negation verb (its code at a code position) is emptied.
    if (C_has("78") && pending == "would be") {
        const long n = find_code(C, "78");
        pending = "would not be";
        DO(set_C(n, "88"));
        DO(S(n) = "");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
