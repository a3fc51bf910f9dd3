// Rule stage 13, rules 116 to 134: word senses that the look-up chose wrongly
// (given names that are also common words, "older", "tuuli", "paikkaa"),
// -massa forms as progressives, negated auxiliaries before a perfect, a
// class-9 word led by a preposition, a postposition before the nouns it
// governs, "her" as the possessor, "nobody" for a negated "kukaan", and two
// modifiers joined.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

namespace {
// Given names that, written in lower case, are also Finnish common nouns,
// each with the English common noun (rules 127 and 131).
struct Name_Noun_Pair {
    const char* name;
    const char* noun;
};
constexpr Name_Noun_Pair Name_Noun_Pairs[] = {
    {"Tuuli", "wind"},  {"Lumi", "snow"},   {"Helmi", "pearl"},     {"Ruusu", "rose"},
    {"Toivo", "hope"},  {"Usko", "faith"},  {"Lahja", "gift"},      {"Aamu", "morning"},
    {"Ilta", "evening"}, {"Kaisla", "reed"}, {"Taimi", "seedling"}, {"Satu", "fairy tale"},
};
}  // namespace

Flow Stage_13::Word_Senses_Negated_Perfects() {
    // Rules 116 and 117: "Onni" and "Villa" as names.
    if (all(Left_View(T_at(i), 1) == "O", S_at(P) == "luck")) S(P) = "Onni";
    if (all(Left_View(T_at(i), 1) == "V", S_at(P) == "wool")) S(P) = "Villa";
    // Rule 118: "vanhemmasta" after a numeral.
    if (all(T_at(i) == "vanhemmasta", S_at(P) == "older", P > 2) && M(P - 2) == "Nu") {
        S(P) = "of parents";
        return finish("88");
    }
    // Rule 119.
    if (all(shared::contains(S_at(P), " person "), E.Word_Class < 3)) S(P) = replace_whole_words(S(P), " person ", " ");
    // Rule 120: a -massa form as "is"/"are" and the -ing form.
    if (all(right("01"), E.Word_Class == 3, E.Ing_Form_Flag > 0, listed(Right_View(T_at(i), 5), " massa m\xE4ss\xE4 "))) {
        Make_Ing_Form(E);
        Text copula = E.Previous_Plural_Flag == 0 ? "is " : "are ";
        if (Lower_Case_Is(S_at(P - 2), "women")) copula = "are ";
        S(P) = copula + S(P);
        return finish("88");
    }
    // Rule 121: a negated auxiliary before a perfect.
    if (all(E.Verb_Form_Code == 2, E.Word_Class == 3, P > 4)) {
        if (S_at(P - 4) == "do not") S(P - 4) = "have not";
        if (S_at(P - 4) == "did not") S(P - 4) = "had not";
        if (S_at(P - 4) == "does not") S(P - 4) = "has not";
    }
    // Rule 122: a class-9 word led by a preposition.
    if (all(E.Word_Class == 9, shared::contains(S_at(P), " "), Left_View(S_at(P), 6) != "to be ")) {
        const long b = InStr(S(P), " ");
        if (any(InStr(E.Preposition_Columns, " " + Left_View(S_at(P), b)) > 0, Left_View(S_at(P), 5) == "with ") &&
            fired_by(Modifier_Rules))
            return Flow::Finished;
    }
    // Rule 123.
    if (all(S_at(P) == "can be", pending.empty())) E.Word_Class = 95;
    // Rule 124: a postposition before the two nouns it governs.
    if (all(right("0101"), E.Word_Class == 81) && marks(P - 4, 4) == "pr  ") {
        const char* joiner = capitalised(S(P - 2)) ? " " : " the ";
        lower_into(4, S(P) + joiner + S(P - 2) + " " + S(P - 4));
        strict_cut(2);
        code("88");
        Mid_Set(E.Word_Marks, P, 4, "    ");
        return Flow::Finished;
    }
    // Rule 125: a stale preposition mark.
    if (all(right("01"), E.Word_Class < 3, pending.empty()) && all(M(P - 2) == "pr", S_at(P - 1) != " "))
        set_M(P - 2, "  ");
    // Rule 126.
    if (all(S_at(P) == "tuuli", P == 1)) S(P) = "wind";
    // Rule 127: a listed name used as a common noun.
    for (const Name_Noun_Pair& pair : Name_Noun_Pairs)
        if (all(Left_View(T_at(i), 1) == LCase(Left_View(pair.name, 1)), S_at(P) == LCase(pair.name))) S(P) = pair.noun;
    // Rules 128 and 129.
    if (Right_View(S_at(P), 6) == "mother") E.Possessor_Pronoun = "her";
    if (Right_View(S_at(P), 5) == " wife") E.Possessor_Pronoun = "her";
    // Rule 130.
    if (all(right("01"), E.Word_Class == 3, E.Previous_Plural_Flag > 0, pending == "was")) pending = "were";
    // Rule 131: a listed name written with a capital.
    for (const Name_Noun_Pair& pair : Name_Noun_Pairs)
        if (all(Left_View(T_at(i), 1) == UCase(Left_View(pair.name, 1)), S_at(P) == pair.noun))
            S(P) = UCase(Left(pair.name, 1)) + LCase(Mid(pair.name, 2));
    // Rule 132: a negated verb and "kukaan" as "nobody".
    if (all(right("78"), E.Word_Class == 3, T_at(i + 2) == "kukaan")) {
        S(P - 2) = "nobody";
        i += 2;
        set_C(P - 2, "01");
    }
    // Rule 133: two modifiers joined.
    if (all(right("05"), E.Word_Class == 5, pending.empty(), G_at(P) == 0) && M(P - 2) == "  ") {
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        return Flow::Finished;
    }
    // Rule 134.
    if (all(right("01"), T_at(i) == "paikkaa", S_at(P) == "place") && M(P - 2) == "  ") {
        S(P) = "patch up";
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
