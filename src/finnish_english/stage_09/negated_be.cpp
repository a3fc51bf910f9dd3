// Rule stage 9, rules 82 to 96: infinitives after a partitive or a neutral
// word, "be" after a negation verb, previous words re-coded by their codes,
// plural verbs, a lower-case genitive joined to a name, "create" and "open
// fire", two clause patterns handed to the clause restructuring, and a
// "when" clause around a past verb.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Stage_9::Infinitives_Negated_Be_Clauses() {
    // Rule 82.
    if (all(P > 2, E.Word_Class == 3, E.Headword == E.Current_Source_Token, E.Held_Verb.empty(), pending.empty(),
            E.Verb_Form_Code == 0, E.Plural_Flag == 0) &&
        (WHEN(T_at(i - 2) == E.Previous_Headword + "ta") || WHEN(T_at(i - 2) == E.Previous_Headword + "t\xE4"))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 83.
    if (all(P > 2, E.Word_Class == 5, Right_View(E.Headword, 3) == "mpi") &&
        WHEN(all(S_at(P - 2) == "former", E.Previous_Headword == "entist\xE4")))
        DO(S(P - 2) = "even");
    // Rule 84: the negation verb's slot is emptied and made neutral.
    if (WHEN_ALL(FACT(right("7801")), FACT(E.Word_Class == 3), Left_View(S_at(P), 3) == "be ",
                 FACT(E.Verb_Form_Code == 0), FACT(E.Ing_Form_Flag == 0), FACT(pending.empty()))) {
        DO(S(P) = stage::replace_whole_words(S(P), "be ", "is not "));
        DO(S(P - 4) = "");
        DO(set_C(P - 4, "88"));
        return finish("03");
    }
    // Rule 85.
    if (right("98") && Right_View(pending, 6) == " their") pending = stage::replace_whole_words(pending, " their", "");
    // Rule 86.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(G_at(P - 2) == 0, S_at(P - 1) != " ")))
        DO(set_C(P - 2, "88"));
    // Rule 87.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3), E.Headword == T_at(i), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty()), FACT(E.Plural_Flag == 0))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 88.
    if (all(right("01"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, E.Ing_Form_Flag == 0)) {
        if (E.Current_Source_Token == E.Headword + "a") E.Plural_Flag = 1;
        if (E.Current_Source_Token == E.Headword + "\xE4") E.Plural_Flag = 1;
    }
    // Rule 89.
    if (all(right("88"), E.Word_Class == 81, E.Previous_Pending_Word == E.Possessor_Pronoun)) DO(set_C(P - 2, "01"));
    // Rule 90.
    if (all(right("0103"), E.Word_Class < 3, pending.empty()) && WHEN(S_at(P - 1) != " ")) DO(set_C(P - 2, "88"));
    // Rule 91: the joined slot keeps the code of the word that was there.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0),
                 stage::not_upper_first(E.Current_Source_Token)) &&
        WHEN(capitalised(S_at(P - 2)))) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 92.
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "place"),
                 FACT(E.Current_Source_Token == "luo")) && WHEN(G_at(P - 2) == 0)) {
        DO(S(P) = "create");
        E.Word_Class = 3;
    }
    // Rule 93: "tulen" is consumed; the word between goes into its place.
    if (WHEN_ALL(FACT(S_at(P) == "open"), FACT(T_in(i + 4) == "tulen"))) {
        DO(S(P) = "open fire");
        DO(T(i + 4) = T(i + 2));
        i += 2;
    }
    // Rule 94.
    if (WHEN_ALL(FACT(right("019503")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(T_at(i + 1) != " ")) &&
        WHEN(M(P - 2) == "pp") && restructured())
        return finish();
    // Rule 95.
    if (C == "010301" && E.Previous_Pending_Word.empty() && restructured()) return finish();
    // Rule 96: the pending "when" stays for the next word to see.
    if (all(right("01"), E.Word_Class == 3, E.Verb_Form_Code == 3, pending == "when") && WHEN(G_at(P - 2) > 0)) {
        DO(S(P - 2) = "when " + S(P - 2));
        Make_English_Verb_Form(E);
        return finish("03");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
