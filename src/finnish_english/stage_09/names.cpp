// Rule stage 9, rules 66 to 81: names and capitalised genitives, split
// numbers, year and month phrases, the possessor of person nouns, simple-past
// verbs, and a partitive object after a past participle.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Stage_9::Names_Numbers_Past_Verbs() {
    // Rule 66.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), capitalised(T_at(i)), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) &&
        i + 2 <= E.Source_Count && WHEN(all(T_at(i + 1) == " ", capitalised(T_at(i + 2)))))
        return finish("01");
    // Rule 67.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), E.Headword == T_at(i)) &&
        WHEN(all(S_at(P - 2) == "come", T_at(i - 2) == "tulla")))
        DO(S(P - 2) = "to become");
    // Rule 68: the previous word's code stands for the joined slot.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), capitalised(T_at(i))) &&
        WHEN(all(G_at(P - 2) > 0, capitalised(S_at(P))))) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 69.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(begins_with(LCase(S_at(P - 2)), "to have "))) {
        Finish_Word_Case(E);
        Text phrase;
        DO(phrase = Mid(S(P - 2), 9) + " " + S(P));
        if (move_to(2, phrase)) {
            DO(set_C(P, "01"));
            DO(set_M(P, "g1"));
            DO(G(P) = 1);
            return finish();
        }
    }
    // Rule 70: the group of zeros is taken with the number.
    if (i + 2 <= E.Source_Count && WHEN(all(Val(S_at(P)) > 0, ends_with(T_at(i + 2), "00")))) {
        DO(S(P) = S(P) + T(i + 2));
        i += 2;
    }
    // Rule 71.
    if (i + 4 <= E.Source_Count && WHEN(all(S_at(P) == "that not", T_at(i + 4) == "ole"))) {
        DO(S(P) = "that");
        DO(T(i + 4) = "ei ole");
    }
    // Rule 72.
    if (right("02")) DO(Mid_Set(C, P - 1, 1, "1"));
    // Rules 73 and 74 (their lists as they stand, but for "husband", which
    // names a man: it stands in the second list).
    if (WHEN(stage::in_list_lower(S_at(P), " mummi sister duchess baroness woman girl woman princess queen daughter grandmother ")))
        E.Possessor_Pronoun = "her";
    if (WHEN(in_list(S_at(P), " man male boy uncle gradfather dranddad son husband "))) E.Possessor_Pronoun = "his";
    // Rule 75.
    if (i + 2 <= E.Source_Count && WHEN(T_at(i + 2) == "saakka") && WHEN(begins_with(S_at(P), "from the ")))
        DO(S(P) = stage::replace_whole_words(S(P), "from the ", "up to the "));
    // Rule 76.
    if (WHEN_ALL(begins_with(S_at(P), "to have "), FACT(T_at(i + 1) == " ")) &&
        WHEN(in_list(T_at(i + 2), E.Finnish_Postpositions))) {
        DO(S(P) = stage::replace_whole_words(S(P), "to have ", ""));
        E.Word_Class = 1;
        DO(G(P) = 1);
    }
    // Rule 77: the year and "alkaen" are taken with the phrase.
    if (i + 4 <= E.Source_Count && WHEN(all(S_at(P) == "from year", Val(T_at(i + 2)) > 0, T_at(i + 4) == "alkaen"))) {
        DO(S(P) = "since the year " + T(i + 2));
        i += 4;
        E.Word_Class = 8;
    }
    // Rule 78.
    if (WHEN_ALL(FACT(S_at(P) == "may"), Left_View(E.Current_Source_Token, 5) == "touko")) DO(S(P) = "May");
    // Rule 79.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 1, pending.empty(), E.Held_Verb.empty())) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pt"));
        return finish();
    }
    // Rule 80: the joined slot keeps the previous word's code.
    if (WHEN_ALL(FACT(right("03")), FACT(S_at(P) == "however"), FACT(E.Previous_Verb_Form_Code == 2))) {
        Text phrase;
        DO(phrase = "however, " + S(P - 2));
        if (move_to(2, phrase)) return finish();
    }
    // Rule 81: the partitive object ends the chain; it takes the noun's
    // code, so that the codes stay in step with the slots.
    if (P > 4) {
        for (const char* ending : {"ta", "t\xE4"}) {
            if (WHEN_ALL(FACT(right("0103")), FACT(M4(P - 4) == "  pp"), E.Headword + ending == T_at(i)))
                return finish("01");
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
