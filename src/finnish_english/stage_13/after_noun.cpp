// Rule stage 13, rules 47 to 66: a base-form verb after a noun ("is"/"are"
// and the -ing form), perfects after "are", "to" before a verb, quantity and
// numeral words, passive agents with "by", marks and codes that no longer
// apply, and genitive or prepositional phrases folded behind their noun.
#include "english_forms/english_forms.h"
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "finnish_english/stage_13/stage_13.h"
#include "lexicon/lexicon.h"

namespace kv::stage_13 {

namespace {
// Rules 64 and 65: the modifier and noun before the phrase two words back,
// joined to it by `joiner`; one slot coded "88", its marks blank, and a
// blank after the word made a comma.
Flow fold_phrase(Stage_13& R, const char* joiner) {
    Engine& E = R.E;
    long& P = R.P;
    Finish_Word_Case(E);
    R.lower_into(4, R.S(P - 2) + R.S(P - 1) + R.S(P) + joiner + R.S(P - 4));
    R.strict_cut(2);
    R.code("88");
    Mid_Set(E.Word_Marks, P, 4, "    ");
    if (R.T_at(R.i + 1) == " ") R.set_separator(R.i + 1, ", ");
    return Flow::Finished;
}
}  // namespace

Flow Stage_13::After_Noun_Rules() {
    // Rule 47: a base-form verb after a noun that follows punctuation.
    if (all(right("01"), Lower_Case_Is(T_at(i), E.Headword), P > 3, E.Word_Class == 3) &&
        all(M(P - 2) == "  ", S_at(P - 3) != " ")) {
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        const char* auxiliary = E.Previous_Plural_Flag > 0 ? "are" : "is";
        S(P) = auxiliary + (" " + S(P));
        return finish("03");
    }
    // Rule 48: a noun followed by punctuation is neutral.
    if (all(right("01"), E.Word_Class < 3, pending.empty(), G_at(P) == 0) && S_at(P - 1) != " ")
        set_C(P - 2, "88");
    // Rule 49: "are" and a perfect as "have".
    if (all(right("95"), E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty(), G_at(P) == 0) &&
        S_at(P - 2) == "are") {
        S(P - 2) = "have";
        Make_English_Verb_Form(E);
        return participle();
    }
    // Rule 50: "to" before a verb after an auxiliary and a noun.
    if (all(right("9501"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(), G_at(P) == 0))
        return verb_after_to();
    // Rule 51: "couple" takes "of".
    if (all(right("05"), E.Word_Class < 3, G_at(P) == 0, pending.empty()) && Lower_Case_Is(S_at(P - 2), "couple")) {
        S(P - 2) = "couple of";
        E.Plural_Flag = 1;
    }
    // Rules 52 and 53: the previous mark cleared when the previous word's
    // pending word is no preposition.
    if (all(right("01"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(),
            !E.Previous_Pending_Word.empty()) &&
        InStr(E.Preposition_Columns, " " + E.Previous_Pending_Word + " ") == 0)
        set_M(P - 2, "  ");
    if (all(right("01"), E.Word_Class < 3, E.Verb_Form_Code == 0, pending.empty(),
            !E.Previous_Pending_Word.empty()) &&
        InStr(E.Preposition_Columns, " " + E.Previous_Pending_Word + " ") == 0)
        set_M(P - 2, "  ");
    // Rule 54: a -minen noun after a genitive as a possessive.
    if (all(right("01"), E.Word_Class < 3, Right_View(T_at(i), 5) == "misen") && M(P - 2) == "g1") {
        const char* ending = E.Previous_Plural_Flag == 0 ? "'s" : "'";
        lower_into(2, S(P - 2) + ending + " " + S(P));
        return Flow::Finished;
    }
    // Rule 55: a word joined to the next word by a hyphen separator.
    if (all(E.Word_Class < 3, Lower_Case_Is(T_at(i), E.Headword), T_at(i + 1) == " -")) {
        const long O = P;
        const long source = i;
        E.Current_Word = LCase(T(source + 2));
        long cut_length = 0;
        Text ending;
        Look_Up_Word(E, cut_length, ending);
        if (E.Found_Flag == 0) Analyse_Finnish_Word(E);
        if (E.Found_Flag > 0) {
            Finish_Word_Case(E);
            S(O) = S(O) + " " + S(O + 1);
            P = O;
            i = source + 2;
            G(O) = G(O + 1);
        }
    }
    // Rule 56: a plural -laiset word is a noun.
    if (all(E.Word_Class == 5, E.Plural_Flag > 0, listed(Right_View(T_at(i), 6), " laiset l\xE4iset "))) {
        E.Word_Class = 1;
        E.Dictionary_Class = 1;
    }
    // Rule 57: "is still" and "are still" before a past participle.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 3)) {
        if (S_at(P - 4) == "is still") S(P - 4) = "has still";
        if (S_at(P - 4) == "are still") S(P - 4) = "have still";
    }
    // Rule 58: possessive agreement.
    if (any(shared::contains(S_at(P), " his "), shared::contains(S_at(P), " her "), shared::contains(S_at(P), " its ")))
        Fix_Possessive(E);
    // Rule 59: a number word after a number.
    if (all(right("05"), G_at(P) == 0, pending.empty(), listed(S_at(P), E.Number_Words)) &&
        all(Val(T_at(i - 2)) > 0, M(P - 2) == "  ")) {
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        set_M(P, "Nu");
        return Flow::Finished;
    }
    // Rules 60 and 61: a passive agent after a genitive.
    if (all(right("01"), E.Word_Class == 3, E.Verb_Form_Code == 2, Right_View(S_at(P), 3) == " by") && G_at(P - 2) > 0) {
        S(P) = replace_whole_words(S(P), " by", "");
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    if (all(right("01"), E.Word_Class == 3, Right_View(S_at(P), 3) == " by") && G_at(P - 2) > 0) return participle();
    // Rule 62: a noun after a numeral is plural.
    if (all(right("05"), E.Word_Class < 3, G_at(P) == 0, pending.empty()) && M(P - 2) == "Nu") E.Plural_Flag = 1;
    // Rules 63 to 65: a noun after a modifier.
    if (all(right("0105"), E.Word_Class < 3, G_at(P) == 0, pending.empty()) && S_at(P - 1) != " ")
        set_C(P - 2, "88");
    if (all(right("0105"), E.Word_Class < 3, G_at(P) == 0, pending.empty()) &&
        all(marks(P - 4, 4) == "g1  ", S_at(P - 3) == " ", S_at(P - 1) == " "))
        return fold_phrase(*this, " of the ");
    if (all(right("0105"), E.Word_Class < 3, G_at(P) == 0, pending.empty()) &&
        any(all(marks(P - 4, 4) == "pr  ", S_at(P - 1) == " "), all(marks(P - 4, 4) == "prNu", S_at(P - 1) == " ")))
        return fold_phrase(*this, " ");
    // Rule 66: a genitive noun after an unmarked noun.
    if (all(right("01"), E.Word_Class == 1, G_at(P) > 0) && M(P - 2) == "  ") {
        Finish_Word_Case(E);
        code("01");
        set_M(P, "g1");
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
