// Rule stage 9, rules 66 to 81: names and capitalised genitives, split
// numbers, year and month phrases, the possessor of person nouns, simple-past
// verbs, and a partitive object after a past participle.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Names_Numbers_Past_Verbs(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 66.
    if (WHEN(all(R.right("0105"), E.Word_Class < 3, capitalised(R.T(i)), pending.empty(), R.G(P) == 0)) &&
        i + 2 <= E.Source_Count && WHEN(all(R.T(i + 1) == " ", capitalised(R.T(i + 2)))))
        return R.finish("01");
    // Rule 67.
    if (WHEN(all(R.right("03"), E.Word_Class < 3, E.Headword == R.T(i))) &&
        WHEN(all(R.S(P - 2) == "come", R.T(i - 2) == "tulla")))
        DO(R.S(P - 2) = "to become");
    // Rule 68: the previous word's code stands for the joined slot.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0, capitalised(R.T(i)))) &&
        WHEN(all(R.G(P - 2) > 0, capitalised(R.S(P))))) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 69.
    if (WHEN(all(P > 2, E.Word_Class < 3, R.G(P) > 0)) && WHEN(begins_with(LCase(R.S(P - 2)), "to have "))) {
        Finish_Word_Case(E);
        Text phrase;
        DO(phrase = Mid(R.S(P - 2), 9) + " " + R.S(P));
        if (R.move_to(2, phrase)) {
            DO(R.set_C(P, "01"));
            DO(R.set_M(P, "g1"));
            DO(R.G(P) = 1);
            return R.finish();
        }
    }
    // Rule 70: the group of zeros is taken with the number.
    if (i + 2 <= E.Source_Count && WHEN(all(Val(R.S(P)) > 0, ends_with(R.T(i + 2), "00")))) {
        DO(R.S(P) = R.S(P) + R.T(i + 2));
        i += 2;
    }
    // Rule 71.
    if (i + 4 <= E.Source_Count && WHEN(all(R.S(P) == "that not", R.T(i + 4) == "ole"))) {
        DO(R.S(P) = "that");
        DO(R.T(i + 4) = "ei ole");
    }
    // Rule 72.
    if (R.right("02")) DO(Mid_Set(R.C, P - 1, 1, "1"));
    // Rules 73 and 74 (their lists as they stand).
    if (WHEN(in_list(LCase(R.S(P)),
                     " mummi sister duchess baroness woman girl woman princess queen daughter grandmother husband ")))
        E.Possessor_Pronoun = "her";
    if (WHEN(in_list(R.S(P), " man male boy uncle gradfather dranddad son "))) E.Possessor_Pronoun = "his";
    // Rule 75.
    if (i + 2 <= E.Source_Count && WHEN(R.T(i + 2) == "saakka") && WHEN(begins_with(R.S(P), "from the ")))
        DO(R.S(P) = Replace(R.S(P), "from the ", "up to the "));
    // Rule 76.
    if (WHEN(all(begins_with(R.S(P), "to have "), R.T(i + 1) == " ")) &&
        WHEN(in_list(R.T(i + 2), E.Finnish_Postpositions))) {
        DO(R.S(P) = Replace(R.S(P), "to have ", ""));
        E.Word_Class = 1;
        DO(R.G(P) = 1);
    }
    // Rule 77: the year and "alkaen" are taken with the phrase.
    if (i + 4 <= E.Source_Count && WHEN(all(R.S(P) == "from year", Val(R.T(i + 2)) > 0, R.T(i + 4) == "alkaen"))) {
        DO(R.S(P) = "since the year " + R.T(i + 2));
        i += 4;
        E.Word_Class = 8;
    }
    // Rule 78.
    if (WHEN(all(R.S(P) == "may", Left(E.Current_Source_Token, 5) == "touko"))) DO(R.S(P) = "May");
    // Rule 79.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 1, pending.empty(), E.Held_Verb.empty())) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pt"));
        return R.finish();
    }
    // Rule 80: the joined slot keeps the previous word's code.
    if (WHEN(all(R.right("03"), R.S(P) == "however", E.Previous_Verb_Form_Code == 2))) {
        Text phrase;
        DO(phrase = "however, " + R.S(P - 2));
        if (R.move_to(2, phrase)) return R.finish();
    }
    // Rule 81: the partitive object ends the chain; it takes the noun's
    // code, so that the codes stay in step with the slots.
    if (P > 4) {
        for (const char* ending : {"ta", "t\xE4"}) {
            if (WHEN(all(R.right("0103"), R.M4(P - 4) == "  pp", E.Headword + ending == R.T(i))))
                return R.finish("01");
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
