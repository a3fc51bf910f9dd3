// Rule stage 13, rules 147 to 164: single words and their class and number
// ("people", "children", "other", "of them", "full", "maksan", "take" with
// "yhteen", "arrested", subject pronouns), the plural after a numeral,
// "per cent" joined to its number, the first word of a sentence, and a
// comparative in -mmin after "the other".
#include "english_forms/english_forms.h"
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

Flow Stage_13::Word_Fixes_Quantities_First_Word() {
    // Rules 147 to 151: single words.
    if (S_at(P) == "people") {
        E.Word_Class = 2;
        E.Plural_Flag = 1;
    }
    if (S_at(P) == "children") {
        S(P) = "child";
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    if (all(S_at(P) == "other", G_at(P) > 0)) {
        E.Word_Class = 5;
        G(P) = 1;
    }
    if (S_at(P) == "great horned owl") {
        S(P) = "Huuhkaja";
        E.Word_Class = 2;
    }
    if (all(S_at(P) == "of them", E.Previous_Word_Class == 3)) S(P) = "from them";
    // Rule 152: a base-form verb after a base-form noun.
    if (all(E.Previous_Word_Class == 1, E.Word_Class == 3, P > 2, T_at(i) == E.Headword) &&
        T_at(i - 2) == E.Previous_Headword)
        E.Plural_Flag = 1;
    // Rule 153: "full" before a plural noun.
    if (all(pending.empty(), E.Plural_Flag > 0, E.Word_Class < 3, P > 2) && S_at(P - 2) == "full")
        S(P - 2) = "full of";
    // Rule 154: "maksan" read as "liver".
    if (any(all(E.Word_Class == 5, P > 2), all(E.Word_Class < 3, P > 2)) &&
        all(Lower_Case_Is(T_at(i - 2), "maksan"), Lower_Case_Is(S_at(P - 2), "liver"))) {
        S(P - 2) = "i pay";
        set_C(P - 2, "03");
    }
    // Rule 155: a noun after a numeral.
    if (all(right("05"), E.Word_Class == 1, pending.empty()) && M(P - 2) == "Nu") E.Plural_Flag = 1;
    // Rule 156: "from" after a percentage genitive.
    if (all(right("8801"), pending == "from") && marks(P - 4, 4) == "pcg1") pending = "of";
    // Rule 157: "per cent" joined to its number.
    if (all(right("05"), S_at(P) == "per cent") && Val(S_at(P - 2)) > 0) {
        lower_into(2, S(P - 2) + " per cent");
        set_C(P, "88");
        set_M(P, "pc");
        return Flow::Finished;
    }
    // Rule 158: a modifier genitive after a neutral word and a noun.
    if (all(right("8801"), E.Word_Class == 5, G_at(P) > 0) && G_at(P - 2) > 0) {
        set_M(P - 2, "  ");
        set_C(P - 2, "88");
    }
    // Rule 159: the first word of a sentence.
    if (all(P == 1, E.Word_Class < 3, pending.empty(), Left_View(T_at(i + 2), 1) == LCase(Left_View(T_at(i + 2), 1)))) {
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        if (G_at(P) > 0) set_M(P, "g1");
        Mid_Set(S(P), 1, 1, UCase(Left(S(P), 1)));
        C = "01";
        return Flow::Finished;
    }
    // Rule 160: a comparative in -mmin after "the other".
    if (all(E.Word_Class == 5, right("01"), Right_View(T_at(i), 4) == "mmin", T_at(i + 1) != " ") &&
        Left_View(S_at(P - 2), 10) == "the other ") {
        lower_into(2, S(P) + " than " + S(P - 2));
        return Flow::Finished;
    }
    // Rule 161: "take" with "yhteen".
    if (all(S_at(P) == "take", T_at(i + 4) == "yhteen")) {
        S(P) = "clash";
        T(i + 4) = "";
    }
    // Rule 162: a genitive noun with "to" after a verb and a noun.
    if (all(E.Previous_Plural_Flag > 0, E.Word_Class < 3, right("0301"), Right_View(T_at(i), 1) == "n", pending == "to"))
        set_C(P - 4, "88");
    // Rule 163.
    if (S_at(P) == "arrested") {
        S(P) = "arrest";
        E.Word_Class = 3;
        E.Verb_Form_Code = 2;
    }
    // Rule 164: a subject pronoun.
    if (all(G_at(P) == 0, listed(S_at(P), " i you we they he she it "), pending.empty())) E.Word_Class = 29;
    return Flow::Go_On;
}

}  // namespace kv::stage_13
