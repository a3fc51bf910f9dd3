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

Flow Word_Senses_Negated_Perfects(Stage_13& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rules 116 and 117: "Onni" and "Villa" as names.
    if (all(Left(R.T(i), 1) == "O", R.S(P) == "luck")) R.S(P) = "Onni";
    if (all(Left(R.T(i), 1) == "V", R.S(P) == "wool")) R.S(P) = "Villa";
    // Rule 118: "vanhemmasta" after a numeral.
    if (all(R.T(i) == "vanhemmasta", R.S(P) == "older", P > 2) && R.M(P - 2) == "Nu") {
        R.S(P) = "of parents";
        return R.finish("88");
    }
    // Rule 119.
    if (all(shared::contains(R.S(P), " person "), E.Word_Class < 3)) R.S(P) = replace_words(R.S(P), " person ", " ");
    // Rule 120: a -massa form as "is"/"are" and the -ing form.
    if (all(R.right("01"), E.Word_Class == 3, E.Ing_Form_Flag > 0, listed(Right(R.T(i), 5), " massa m\xE4ss\xE4 "))) {
        Make_Ing_Form(E);
        Text copula = E.Previous_Plural_Flag == 0 ? "is " : "are ";
        if (LCase(R.S(P - 2)) == "women") copula = "are ";
        R.S(P) = copula + R.S(P);
        return R.finish("88");
    }
    // Rule 121: a negated auxiliary before a perfect.
    if (all(E.Verb_Form_Code == 2, E.Word_Class == 3, P > 4)) {
        if (R.S(P - 4) == "do not") R.S(P - 4) = "have not";
        if (R.S(P - 4) == "did not") R.S(P - 4) = "had not";
        if (R.S(P - 4) == "does not") R.S(P - 4) = "has not";
    }
    // Rule 122: a class-9 word led by a preposition.
    if (all(E.Word_Class == 9, shared::contains(R.S(P), " "), Left(R.S(P), 6) != "to be ")) {
        const long b = InStr(R.S(P), " ");
        if (any(InStr(E.Preposition_Columns, " " + Left(R.S(P), b)) > 0, Left(R.S(P), 5) == "with ") &&
            R.fired_by(Modifier_Rules))
            return Flow::Finished;
    }
    // Rule 123.
    if (all(R.S(P) == "can be", pending.empty())) E.Word_Class = 95;
    // Rule 124: a postposition before the two nouns it governs.
    if (all(R.right("0101"), E.Word_Class == 81) && marks(R, P - 4, 4) == "pr  ") {
        const char* joiner = capitalised(R.S(P - 2)) ? " " : " the ";
        merge_back(R, 4, R.S(P) + joiner + R.S(P - 2) + " " + R.S(P - 4));
        cut(R, 2);
        R.code("88");
        Mid_Set(E.Word_Marks, P, 4, "    ");
        return Flow::Finished;
    }
    // Rule 125: a stale preposition mark.
    if (all(R.right("01"), E.Word_Class < 3, pending.empty()) && all(R.M(P - 2) == "pr", R.S(P - 1) != " "))
        R.set_M(P - 2, "  ");
    // Rule 126.
    if (all(R.S(P) == "tuuli", P == 1)) R.S(P) = "wind";
    // Rule 127: a listed name used as a common noun.
    for (const Name_Noun_Pair& pair : Name_Noun_Pairs)
        if (all(Left(R.T(i), 1) == LCase(Left(pair.name, 1)), R.S(P) == LCase(pair.name))) R.S(P) = pair.noun;
    // Rules 128 and 129.
    if (Right(R.S(P), 6) == "mother") E.Possessor_Pronoun = "her";
    if (Right(R.S(P), 5) == " wife") E.Possessor_Pronoun = "her";
    // Rule 130.
    if (all(R.right("01"), E.Word_Class == 3, E.Previous_Plural_Flag > 0, pending == "was")) pending = "were";
    // Rule 131: a listed name written with a capital.
    for (const Name_Noun_Pair& pair : Name_Noun_Pairs)
        if (all(Left(R.T(i), 1) == UCase(Left(pair.name, 1)), R.S(P) == pair.noun))
            R.S(P) = UCase(Left(pair.name, 1)) + LCase(Mid(pair.name, 2));
    // Rule 132: a negated verb and "kukaan" as "nobody".
    if (all(R.right("78"), E.Word_Class == 3, R.T(i + 2) == "kukaan")) {
        R.S(P - 2) = "nobody";
        i += 2;
        R.set_C(P - 2, "01");
    }
    // Rule 133: two modifiers joined.
    if (all(R.right("05"), E.Word_Class == 5, pending.empty(), R.G(P) == 0) && R.M(P - 2) == "  ") {
        merge_back(R, 2, R.S(P - 2) + R.S(P - 1) + R.S(P));
        return Flow::Finished;
    }
    // Rule 134.
    if (all(R.right("01"), R.T(i) == "paikkaa", R.S(P) == "place") && R.M(P - 2) == "  ") {
        R.S(P) = "patch up";
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
