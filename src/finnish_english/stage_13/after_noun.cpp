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
    merge_back(R, 4, R.S(P - 2) + R.S(P - 1) + R.S(P) + joiner + R.S(P - 4));
    cut(R, 2);
    R.code("88");
    Mid_Set(E.Word_Marks, P, 4, "    ");
    if (R.T(R.i + 1) == " ") R.set_separator(R.i + 1, ", ");
    return Flow::Finished;
}
}  // namespace

Flow After_Noun_Rules(Stage_13& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 47: a base-form verb after a noun that follows punctuation.
    if (all(R.right("01"), LCase(R.T(i)) == E.Headword, P > 3, E.Word_Class == 3) &&
        all(R.M(P - 2) == "  ", R.S(P - 3) != " ")) {
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        const char* auxiliary = E.Previous_Plural_Flag > 0 ? "are" : "is";
        R.S(P) = auxiliary + (" " + R.S(P));
        return R.finish("03");
    }
    // Rule 48: a noun followed by punctuation is neutral.
    if (all(R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0) && R.S(P - 1) != " ")
        R.set_C(P - 2, "88");
    // Rule 49: "are" and a perfect as "have".
    if (all(R.right("95"), E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty(), R.G(P) == 0) &&
        R.S(P - 2) == "are") {
        R.S(P - 2) = "have";
        Make_English_Verb_Form(E);
        return participle(R);
    }
    // Rule 50: "to" before a verb after an auxiliary and a noun.
    if (all(R.right("9501"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(), R.G(P) == 0))
        return verb_after_to(R);
    // Rule 51: "couple" takes "of".
    if (all(R.right("05"), E.Word_Class < 3, R.G(P) == 0, pending.empty()) && LCase(R.S(P - 2)) == "couple") {
        R.S(P - 2) = "couple of";
        E.Plural_Flag = 1;
    }
    // Rules 52 and 53: the previous mark cleared when the previous word's
    // pending word is no preposition.
    if (all(R.right("01"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(),
            !E.Previous_Pending_Word.empty()) &&
        InStr(E.Preposition_Columns, " " + E.Previous_Pending_Word + " ") == 0)
        R.set_M(P - 2, "  ");
    if (all(R.right("01"), E.Word_Class < 3, E.Verb_Form_Code == 0, pending.empty(),
            !E.Previous_Pending_Word.empty()) &&
        InStr(E.Preposition_Columns, " " + E.Previous_Pending_Word + " ") == 0)
        R.set_M(P - 2, "  ");
    // Rule 54: a -minen noun after a genitive as a possessive.
    if (all(R.right("01"), E.Word_Class < 3, Right(R.T(i), 5) == "misen") && R.M(P - 2) == "g1") {
        const char* ending = E.Previous_Plural_Flag == 0 ? "'s" : "'";
        merge_back(R, 2, R.S(P - 2) + ending + " " + R.S(P));
        return Flow::Finished;
    }
    // Rule 55: a word joined to the next word by a hyphen separator.
    if (all(E.Word_Class < 3, LCase(R.T(i)) == E.Headword, R.T(i + 1) == " -")) {
        const long O = P;
        const long S = i;
        E.Current_Word = LCase(R.T(S + 2));
        long cut_length = 0;
        Text ending;
        Look_Up_Word(E, cut_length, ending);
        if (E.Found_Flag == 0) Analyse_Finnish_Word(E);
        if (E.Found_Flag > 0) {
            Finish_Word_Case(E);
            R.S(O) = R.S(O) + " " + R.S(O + 1);
            P = O;
            i = S + 2;
            R.G(O) = R.G(O + 1);
        }
    }
    // Rule 56: a plural -laiset word is a noun.
    if (all(E.Word_Class == 5, E.Plural_Flag > 0, listed(Right(R.T(i), 6), " laiset l\xE4iset "))) {
        E.Word_Class = 1;
        E.Dictionary_Class = 1;
    }
    // Rule 57: "is still" and "are still" before a past participle.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 3)) {
        if (R.S(P - 4) == "is still") R.S(P - 4) = "has still";
        if (R.S(P - 4) == "are still") R.S(P - 4) = "have still";
    }
    // Rule 58: possessive agreement.
    if (any(shared::contains(R.S(P), " his "), shared::contains(R.S(P), " her "), shared::contains(R.S(P), " its ")))
        Fix_Possessive(E);
    // Rule 59: a number word after a number.
    if (all(R.right("05"), R.G(P) == 0, pending.empty(), listed(R.S(P), E.Number_Words)) &&
        all(Val(R.T(i - 2)) > 0, R.M(P - 2) == "  ")) {
        merge_back(R, 2, R.S(P - 2) + R.S(P - 1) + R.S(P));
        R.set_M(P, "Nu");
        return Flow::Finished;
    }
    // Rules 60 and 61: a passive agent after a genitive.
    if (all(R.right("01"), E.Word_Class == 3, E.Verb_Form_Code == 2, Right(R.S(P), 3) == " by") && R.G(P - 2) > 0) {
        R.S(P) = replace_words(R.S(P), " by", "");
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    if (all(R.right("01"), E.Word_Class == 3, Right(R.S(P), 3) == " by") && R.G(P - 2) > 0) return participle(R);
    // Rule 62: a noun after a numeral is plural.
    if (all(R.right("05"), E.Word_Class < 3, R.G(P) == 0, pending.empty()) && R.M(P - 2) == "Nu") E.Plural_Flag = 1;
    // Rules 63 to 65: a noun after a modifier.
    if (all(R.right("0105"), E.Word_Class < 3, R.G(P) == 0, pending.empty()) && R.S(P - 1) != " ")
        R.set_C(P - 2, "88");
    if (all(R.right("0105"), E.Word_Class < 3, R.G(P) == 0, pending.empty()) &&
        all(marks(R, P - 4, 4) == "g1  ", R.S(P - 3) == " ", R.S(P - 1) == " "))
        return fold_phrase(R, " of the ");
    if (all(R.right("0105"), E.Word_Class < 3, R.G(P) == 0, pending.empty()) &&
        any(all(marks(R, P - 4, 4) == "pr  ", R.S(P - 1) == " "), all(marks(R, P - 4, 4) == "prNu", R.S(P - 1) == " ")))
        return fold_phrase(R, " ");
    // Rule 66: a genitive noun after an unmarked noun.
    if (all(R.right("01"), E.Word_Class == 1, R.G(P) > 0) && R.M(P - 2) == "  ") {
        Finish_Word_Case(E);
        R.code("01");
        R.set_M(P, "g1");
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
