// Rule stage 13, rules 165 to 184: ordinary words finished by their class (a
// function word at the end of the sentence, a slot led by a subject pronoun,
// a modifier, a noun after a noun or a modifier merged into it, a plural
// verb), a noun merged into a capitalised genitive, "kuin" as "than",
// "would not", a possessive join, and a few word fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

Flow Final_Function_Words_Noun_Merges_By_Class(Stage_13& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    const bool last_word = i + 2 >= E.Source_Count;

    // Rule 165.
    long Blank_Position = InStr(R.S(P), " ");
    // Rule 166: a noun merged into a capitalised genitive before it.
    if (all(E.Word_Class < 3, R.right("01"), !pending.empty()) && all(capitalised(R.S(P - 2)), R.M(P - 2) == "g1")) {
        merge_back(R, 2, R.S(P - 2) + R.S(P - 1) + R.S(P));
        cut(R, 1);
        R.G(P) = 0;
        R.set_M(P, "  ");
    }
    // Rules 167 and 168: a function word at the end of the sentence.
    if (all(Blank_Position > 0, last_word, E.Word_Class == 9, R.right("01")) &&
        all(listed(Left(R.S(P), Blank_Position), E.Preposition_Columns), R.G(P - 2) > 0)) {
        Blank_Position = 0;
        if (R.fired_by(Modifier_Rules)) return Flow::Finished;
    }
    if (all(Blank_Position > 0, last_word, E.Word_Class == 9) &&
        Left(R.S(P), Blank_Position - 1) != E.Previous_Pending_Word)
        return R.finish("09");
    // Rule 169.
    if (all(!E.Held_Verb.empty(), !E.Held_Question_Verb.empty())) E.Held_Question_Verb.clear();
    // Rule 170: a slot led by a subject pronoun.
    const long b = InStr(R.S(P), " ");
    if (b > 0 && listed(Left(R.S(P), b), " i you we they he she it ")) return R.finish("88");
    // Rule 171: a stale genitive mark after a neutral word.
    if (R.right("88") && R.M(P - 2) == "g1") R.set_M(P - 2, "  ");
    // Rule 172: "kuin" after a comparative.
    if (all(R.right("05"), R.T(i) == "kuin", R.S(P) == "as") && Right(R.T(i - 2), 3) == "mpi") R.S(P) = "than";
    // Rule 173: a modifier.
    if (all(E.Word_Class == 5, E.Held_Verb.empty(), pending.empty(), R.G(P) == 0)) return R.finish("05");
    // Rule 174: a noun after a noun merged into it.
    if (all(E.Word_Class < 3, R.right("01"), R.G(P) == 0, pending.empty()) && R.G(P - 2) == 0) {
        if (any(Val(R.S(P - 2)) > 0, listed(LCase(R.S(P - 2)), E.Number_Words))) E.Plural_Flag = 1;
        Finish_Word_Case(E);
        merge_back(R, 2, R.S(P - 2) + R.S(P - 1) + R.S(P));
        cut(R, 1);
        R.code("01");
        R.set_M(P, "  ");
        return Flow::Finished;
    }
    // Rule 175: a noun after a modifier merged into it.
    if (all(E.Word_Class < 3, R.right("05"), R.G(P) == 0, pending.empty())) {
        if (any(listed(LCase(R.S(P - 2)), E.Number_Words), Val(R.S(P - 2)) > 0)) E.Plural_Flag = 1;
        if (Left(R.S(P - 2), 4) == "the ") R.S(P - 2) = replace_words(R.S(P - 2), "the ", "");
        Finish_Word_Case(E);
        merge_back(R, 2, R.S(P - 2) + R.S(P - 1) + R.S(P));
        R.set_C(P, "01");
        R.set_M(P, "  ");
        return Flow::Finished;
    }
    // Rule 176: a plural verb.
    if (all(E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), E.Held_Verb.empty())) {
        Make_English_Plural(E);
        return R.finish("03");
    }
    // Rule 177: "would" after a negation verb and a noun.
    if (all(E.Word_Class == 3, R.right("7801"), pending == "would")) {
        if (R.S(P - 4) == "not") R.S(P - 4) = "";
        R.S(P - 4) = replace_words(R.S(P - 4), " not", "");
        pending = "would not";
        R.set_C(P - 4, "88");
    }
    // Rule 178: a verb before a capitalised genitive noun.
    if (all(E.Word_Class < 3, R.right("0103"), R.G(P) > 0, capitalised(R.T(i))) && R.M(P - 4) == "  ")
        R.set_C(P - 2, "88");
    // Rule 179: a possessive join after a questioned genitive.
    if (all(E.Word_Class == 5, R.right("8801"), R.G(P) == 0, !E.Held_Verb.empty()) && marks(R, P - 4, 4) == "??g1") {
        const char* ending = E.Previous_Plural_Flag == 0 ? "'s " : "' ";
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        merge_back(R, 2, R.S(P - 2) + ending + R.S(P));
        R.set_C(P, "05");
        R.set_M(P, "  ");
        R.G(P) = 0;
        return Flow::Finished;
    }
    // Rules 180 to 183: word fixes.
    if (all(R.S(P) == "break", R.T(i) == "katkoi")) {
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    if (all(i > 2, Left(R.T(i), 1) == "K", R.S(P) == "plane")) R.S(P) = "Kone";
    if (Right(R.S(P), 8) == " of them") R.set_separator(i + 1, ", ");
    if (Right(R.S(P), 7) == " sister") E.Possessor_Pronoun = "her";
    // Rule 184: "muuta" after a negation verb and a noun.
    if (all(R.right("7801"), R.T(i) == "muuta")) {
        if (!shared::contains(R.S(P - 2), " ")) R.S(P - 2) = "the " + R.S(P - 2);
        R.S(P) = "change";
        E.Word_Class = 3;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
