// Rule stage 13, rules 225 to 246: "to " before a verb, a hyphenated first
// part and a second word joined by "and", "will not be", a pending "would"
// moved into "do"/"does", a few translations replaced, slots led by "his "
// or "her " finished as genitives, genitive and plural flags, the possessor
// "their", and the first word of a plural verb phrase made to agree.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

namespace {
// Rules 235 and 236: a slot led by a possessive is a genitive.
Flow genitive(Stage_13& R) {
    R.code("01");
    R.G(R.P) = 1;
    R.set_M(R.P, "g1");
    return Flow::Finished;
}
}  // namespace

Flow Stage_13::Infinitives_Negated_Futures_Agreement() {
    // Rule 225: "to " before a verb after a word coded "88".
    if (all(right("88"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, shared::contains(S_at(P), " ")))
        return verb_after_to();
    // Rule 226: a hyphenated first part, "and" and a second word.
    if (all(right("0188"), E.Word_Class < 3, !pending.empty(), E.Hyphen_Separator_Token == i - 3) &&
        all(marks(P - 4, 4) == "    ", S_at(P - 2) == "and")) {
        lower_into(4, S(P - 4) + " and " + S(P));
        strict_cut(2);
    }
    // Rule 227.
    if (all(right("8801"), E.Word_Class < 3, G_at(P) > 0, E.Plural_Flag > 0) &&
        all(E.Previous_Plural_Flag == 0, marks(P - 4, 4) == "ptg1"))
        set_C(P - 2, "88");
    // Rule 228: "will not be".
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, listed(Right_View(T_at(i), 2), " ta t\xE4 ")) &&
        listed(S_at(P - 2), " no not don't doesn't ")) {
        S(P - 2) = "will not be";
        set_C(P - 2, "88");
        Make_English_Verb_Form(E);
        return finish("03");
    }
    // Rule 229: a pending "would" moved into "do" or "does".
    if (all(P > 2, pending == "would")) {
        if (shared::contains(S_at(P - 2), " do ")) {
            S(P - 2) = replace_whole_words(S(P - 2), " do ", " would ");
            pending.clear();
        }
        if (shared::contains(S_at(P - 2), " does ")) {
            S(P - 2) = replace_whole_words(S(P - 2), " does ", " would ");
            pending.clear();
        }
    }
    // Rule 230: "demolishing" after restrictions.
    if (all(P > 2, S_at(P) == "demolishing")) {
        if (Right_View(S_at(P - 2), 10) == "estriction") S(P) = "easing";
        if (Right_View(S_at(P - 2), 11) == "estrictions") S(P) = "easing";
    }
    // Rule 231: the first word coded "88" before a capitalised word.
    if (all(C == "01", E.Word_Class < 3, E.Previous_Pending_Word.empty(), !pending.empty(), capitalised(T_at(i))) &&
        all(G_at(P - 2) == 0, !Lower_Case_Is(T_at(i - 2), E.Previous_Headword)))
        C = "88";
    // Rule 232.
    if (all(right("01950301"), E.Previous_Plural_Flag == 0, E.Plural_Flag == 0, G_at(P) > 0) && G_at(P - 2) > 0) {
        G(P - 2) = 0;
        set_C(P - 2, "88");
    }
    // Rule 233: "to " before a base-form verb after a plural noun.
    if (all(right("01"), E.Previous_Plural_Flag > 0, E.Word_Class == 3, E.Headword == T_at(i))) return verb_after_to();
    // Rule 234: "tapaa" after a numeral.
    if (all(P > 2, S_at(P) == "meet", T_at(i) == "tapaa") && M(P - 2) == "Nu") {
        S(P) = "ways";
        E.Word_Class = 2;
        E.Plural_Flag = 1;
    }
    // Rules 235 and 236.
    if (Left_View(S_at(P), 4) == "his ") return genitive(*this);
    if (Left_View(S_at(P), 4) == "her ") return genitive(*this);
    // Rule 237: a capitalised genitive joined to a "his"/"her" slot.
    if (all(right("01"), E.Word_Class < 3, G_at(P) > 0, capitalised(E.Current_Source_Token)) &&
        any(Left_View(S_at(P - 2), 4) == "her ", Left_View(S_at(P - 2), 4) == "his ")) {
        Mid_Set(S(P), 1, 1, UCase(Left(S(P), 1)));
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        return Flow::Finished;
    }
    // Rule 238: a genitive word is a noun.
    if (G_at(P) > 0) {
        G(P) = 1;
        E.Word_Class = 1;
    }
    // Rules 239 to 241.
    if (Lower_Case_Is(Right_View(S_at(P), 6), "people")) E.Possessor_Pronoun = "their";
    if (S_at(P) == "came") {
        S(P) = "come";
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    if (S_at(P) == "comes") return finish("03");
    // Rule 242: a genitive flag when the headword is the slot and "n".
    if (all(E.Word_Class < 3, pending.empty(), G_at(P) == 0, shared::contains(S_at(P), " ")) &&
        LCase(S_at(P)) + "n" == E.Headword)
        G(P) = 1;
    // Rule 243: a verb in -aa after a singular noun.
    if (all(right("01"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(),
            InStr("aa\xE4\xE4", Right_View(E.Current_Source_Token, 2)) > 0, E.Previous_Plural_Flag == 0))
        E.Plural_Flag = 1;
    // Rule 244: "from the beginning" after a hyphen.
    if (all(P > 2, S_at(P) == "from the beginning") && T_at(i - 1) == " -") {
        S(P) = "vessel";
        E.Word_Class = 1;
    }
    // Rule 245.
    if (all(right("0105"), E.Word_Class < 3, E.Plural_Flag > 0) && listed(Right_View(T_at(i - 2), 3), " vat v\xE4t "))
        Mid_Set(E.Word_Marks, P - 4, 4, "    ");
    // Rule 246: the first word of a plural verb phrase made to agree.
    if (all(E.Word_Class == 3, E.Plural_Flag > 0, shared::contains(S_at(P), " "), pending.empty())) {
        const long b = InStr(S(P), " ");
        const Text rest = Mid(S(P), b + 1);
        S(P) = Left(S(P), b - 1);
        Make_English_Plural(E);
        S(P) = S(P) + " " + rest;
        return finish("03");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
