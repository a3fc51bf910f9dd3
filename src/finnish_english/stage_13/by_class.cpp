// Rule stage 13, rules 165 to 184: ordinary words finished by their class (a
// function word at the end of the sentence, a slot led by a subject pronoun,
// a modifier, a noun after a noun or a modifier merged into it, a plural
// verb), a noun merged into a capitalised genitive, "kuin" as "than",
// "would not", a possessive join, and a few word fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

Flow Stage_13::Final_Function_Words_Noun_Merges_By_Class() {
    const bool last_word = i + 2 >= E.Source_Count;

    // Rule 165.
    long Blank_Position = InStr(S(P), " ");
    // Rule 166: a noun merged into a capitalised genitive before it.
    if (all(E.Word_Class < 3, right("01"), !pending.empty()) && all(capitalised(S_at(P - 2)), M(P - 2) == "g1")) {
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        strict_cut(1);
        G(P) = 0;
        set_M(P, "  ");
    }
    // Rules 167 and 168: a function word at the end of the sentence.
    if (all(Blank_Position > 0, last_word, E.Word_Class == 9, right("01")) &&
        all(listed(Left_View(S_at(P), Blank_Position), E.Preposition_Columns), G_at(P - 2) > 0)) {
        Blank_Position = 0;
        if (fired_by(Modifier_Rules)) return Flow::Finished;
    }
    if (all(Blank_Position > 0, last_word, E.Word_Class == 9) &&
        Left_View(S_at(P), Blank_Position - 1) != E.Previous_Pending_Word)
        return finish("09");
    // Rule 169.
    if (all(!E.Held_Verb.empty(), !E.Held_Question_Verb.empty())) E.Held_Question_Verb.clear();
    // Rule 170: a slot led by a subject pronoun.
    const long b = InStr(S(P), " ");
    if (b > 0 && listed(Left_View(S_at(P), b), " i you we they he she it ")) return finish("88");
    // Rule 171: a stale genitive mark after a neutral word.
    if (right("88") && M(P - 2) == "g1") set_M(P - 2, "  ");
    // Rule 172: "kuin" after a comparative.
    if (all(right("05"), T_at(i) == "kuin", S_at(P) == "as") && Right_View(T_at(i - 2), 3) == "mpi") S(P) = "than";
    // Rule 173: a modifier.
    if (all(E.Word_Class == 5, E.Held_Verb.empty(), pending.empty(), G_at(P) == 0)) return finish("05");
    // Rule 174: a noun after a noun merged into it.
    if (all(E.Word_Class < 3, right("01"), G_at(P) == 0, pending.empty()) && G_at(P - 2) == 0) {
        if (any(Val(S_at(P - 2)) > 0, listed(LCase(S_at(P - 2)), E.Number_Words))) E.Plural_Flag = 1;
        Finish_Word_Case(E);
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        strict_cut(1);
        code("01");
        set_M(P, "  ");
        return Flow::Finished;
    }
    // Rule 175: a noun after a modifier merged into it.
    if (all(E.Word_Class < 3, right("05"), G_at(P) == 0, pending.empty())) {
        if (any(listed(LCase(S_at(P - 2)), E.Number_Words), Val(S_at(P - 2)) > 0)) E.Plural_Flag = 1;
        if (Left_View(S_at(P - 2), 4) == "the ") S(P - 2) = replace_whole_words(S(P - 2), "the ", "");
        Finish_Word_Case(E);
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        set_C(P, "01");
        set_M(P, "  ");
        return Flow::Finished;
    }
    // Rule 176: a plural verb.
    if (all(E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), E.Held_Verb.empty())) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 177: "would" after a negation verb and a noun.
    if (all(E.Word_Class == 3, right("7801"), pending == "would")) {
        if (S_at(P - 4) == "not") S(P - 4) = "";
        S(P - 4) = replace_whole_words(S(P - 4), " not", "");
        pending = "would not";
        set_C(P - 4, "88");
    }
    // Rule 178: a verb before a capitalised genitive noun.
    if (all(E.Word_Class < 3, right("0103"), G_at(P) > 0, capitalised(T_at(i))) && M(P - 4) == "  ")
        set_C(P - 2, "88");
    // Rule 179: a possessive join after a questioned genitive.
    if (all(E.Word_Class == 5, right("8801"), G_at(P) == 0, !E.Held_Verb.empty()) && marks(P - 4, 4) == "??g1") {
        const char* ending = E.Previous_Plural_Flag == 0 ? "'s " : "' ";
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        lower_into(2, S(P - 2) + ending + S(P));
        set_C(P, "05");
        set_M(P, "  ");
        G(P) = 0;
        return Flow::Finished;
    }
    // Rules 180 to 183: word fixes.
    if (all(S_at(P) == "break", T_at(i) == "katkoi")) {
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    if (all(i > 2, Left_View(T_at(i), 1) == "K", S_at(P) == "plane")) S(P) = "Kone";
    if (Right_View(S_at(P), 8) == " of them") set_separator(i + 1, ", ");
    if (Right_View(S_at(P), 7) == " sister") E.Possessor_Pronoun = "her";
    // Rule 184: "muuta" after a negation verb and a noun.
    if (all(right("7801"), T_at(i) == "muuta")) {
        if (!shared::contains(S_at(P - 2), " ")) S(P - 2) = "the " + S(P - 2);
        S(P) = "change";
        E.Word_Class = 3;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
