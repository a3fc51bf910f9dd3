// Rule stage 13, rules 147 to 164: single words and their class and number
// ("people", "children", "other", "of them", "full", "maksan", "take" with
// "yhteen", "arrested", subject pronouns), the plural after a numeral,
// "per cent" joined to its number, the first word of a sentence, and a
// comparative in -mmin after "the other".
#include "english_forms/english_forms.h"
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

Flow Word_Fixes_Quantities_First_Word(Stage_13& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rules 147 to 151: single words.
    if (R.S(P) == "people") {
        E.Word_Class = 2;
        E.Plural_Flag = 1;
    }
    if (R.S(P) == "children") {
        R.S(P) = "child";
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    if (all(R.S(P) == "other", R.G(P) > 0)) {
        E.Word_Class = 5;
        R.G(P) = 1;
    }
    if (R.S(P) == "great horned owl") {
        R.S(P) = "Huuhkaja";
        E.Word_Class = 2;
    }
    if (all(R.S(P) == "of them", E.Previous_Word_Class == 3)) R.S(P) = "from them";
    // Rule 152: a base-form verb after a base-form noun.
    if (all(E.Previous_Word_Class == 1, E.Word_Class == 3, P > 2, R.T(i) == E.Headword) &&
        R.T(i - 2) == E.Previous_Headword)
        E.Plural_Flag = 1;
    // Rule 153: "full" before a plural noun.
    if (all(pending.empty(), E.Plural_Flag > 0, E.Word_Class < 3, P > 2) && R.S(P - 2) == "full")
        R.S(P - 2) = "full of";
    // Rule 154: "maksan" read as "liver".
    if (any(all(E.Word_Class == 5, P > 2), all(E.Word_Class < 3, P > 2)) &&
        all(LCase(R.T(i - 2)) == "maksan", LCase(R.S(P - 2)) == "liver")) {
        R.S(P - 2) = "i pay";
        R.set_C(P - 2, "03");
    }
    // Rule 155: a noun after a numeral.
    if (all(R.right("05"), E.Word_Class == 1, pending.empty()) && R.M(P - 2) == "Nu") E.Plural_Flag = 1;
    // Rule 156: "from" after a percentage genitive.
    if (all(R.right("8801"), pending == "from") && marks(R, P - 4, 4) == "pcg1") pending = "of";
    // Rule 157: "per cent" joined to its number.
    if (all(R.right("05"), R.S(P) == "per cent") && Val(R.S(P - 2)) > 0) {
        merge_back(R, 2, R.S(P - 2) + " per cent");
        R.set_C(P, "88");
        R.set_M(P, "pc");
        return Flow::Finished;
    }
    // Rule 158: a modifier genitive after a neutral word and a noun.
    if (all(R.right("8801"), E.Word_Class == 5, R.G(P) > 0) && R.G(P - 2) > 0) {
        R.set_M(P - 2, "  ");
        R.set_C(P - 2, "88");
    }
    // Rule 159: the first word of a sentence.
    if (all(P == 1, E.Word_Class < 3, pending.empty(), Left(R.T(i + 2), 1) == LCase(Left(R.T(i + 2), 1)))) {
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        if (R.G(P) > 0) R.set_M(P, "g1");
        Mid_Set(R.S(P), 1, 1, UCase(Left(R.S(P), 1)));
        R.C = "01";
        return Flow::Finished;
    }
    // Rule 160: a comparative in -mmin after "the other".
    if (all(E.Word_Class == 5, R.right("01"), Right(R.T(i), 4) == "mmin", R.T(i + 1) != " ") &&
        Left(R.S(P - 2), 10) == "the other ") {
        merge_back(R, 2, R.S(P) + " than " + R.S(P - 2));
        return Flow::Finished;
    }
    // Rule 161: "take" with "yhteen".
    if (all(R.S(P) == "take", R.T(i + 4) == "yhteen")) {
        R.S(P) = "clash";
        R.T(i + 4) = "";
    }
    // Rule 162: a genitive noun with "to" after a verb and a noun.
    if (all(E.Previous_Plural_Flag > 0, E.Word_Class < 3, R.right("0301"), Right(R.T(i), 1) == "n", pending == "to"))
        R.set_C(P - 4, "88");
    // Rule 163.
    if (R.S(P) == "arrested") {
        R.S(P) = "arrest";
        E.Word_Class = 3;
        E.Verb_Form_Code = 2;
    }
    // Rule 164: a subject pronoun.
    if (all(R.G(P) == 0, listed(R.S(P), " i you we they he she it "), pending.empty())) E.Word_Class = 29;
    return Flow::Go_On;
}

}  // namespace kv::stage_13
