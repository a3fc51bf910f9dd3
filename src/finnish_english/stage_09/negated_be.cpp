// Rule stage 9, rules 82 to 96: infinitives after a partitive or a neutral
// word, "be" after a negation verb, previous words re-coded by their codes,
// plural verbs, a lower-case genitive joined to a name, "create" and "open
// fire", two clause patterns handed to the clause restructuring, and a
// "when" clause around a past verb.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Infinitives_Negated_Be_Clauses(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 82.
    if (all(P > 2, E.Word_Class == 3, E.Headword == E.Current_Source_Token, E.Held_Verb.empty(), pending.empty(),
            E.Verb_Form_Code == 0, E.Plural_Flag == 0) &&
        (WHEN(R.T(i - 2) == E.Previous_Headword + "ta") || WHEN(R.T(i - 2) == E.Previous_Headword + "t\xE4"))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 83.
    if (all(P > 2, E.Word_Class == 5, Right(E.Headword, 3) == "mpi") &&
        WHEN(all(R.S(P - 2) == "former", E.Previous_Headword == "entist\xE4")))
        DO(R.S(P - 2) = "even");
    // Rule 84: the negation verb's slot is emptied and made neutral.
    if (WHEN(all(R.right("7801"), E.Word_Class == 3, Left(R.S(P), 3) == "be ", E.Verb_Form_Code == 0,
                 E.Ing_Form_Flag == 0, pending.empty()))) {
        DO(R.S(P) = Replace(R.S(P), "be ", "is not "));
        DO(R.S(P - 4) = "");
        DO(R.set_C(P - 4, "88"));
        return R.finish("03");
    }
    // Rule 85.
    if (R.right("98") && Right(pending, 6) == " their") pending = Replace(pending, " their", "");
    // Rule 86.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(all(R.G(P - 2) == 0, R.S(P - 1) != " ")))
        DO(R.set_C(P - 2, "88"));
    // Rule 87.
    if (WHEN(all(R.right("88"), E.Word_Class == 3, E.Headword == R.T(i), E.Verb_Form_Code == 0, pending.empty(),
                 E.Plural_Flag == 0))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 88.
    if (all(R.right("01"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, E.Ing_Form_Flag == 0)) {
        if (E.Current_Source_Token == E.Headword + "a") E.Plural_Flag = 1;
        if (E.Current_Source_Token == E.Headword + "\xE4") E.Plural_Flag = 1;
    }
    // Rule 89.
    if (all(R.right("88"), E.Word_Class == 81, E.Previous_Pending_Word == E.Possessor_Pronoun))
        DO(R.set_C(P - 2, "01"));
    // Rule 90.
    if (all(R.right("0103"), E.Word_Class < 3, pending.empty()) && WHEN(R.S(P - 1) != " "))
        DO(R.set_C(P - 2, "88"));
    // Rule 91: the joined slot keeps the code of the word that was there.
    if (WHEN(all(R.right("0301"), E.Word_Class < 3, R.G(P) > 0, stage::not_upper_first(E.Current_Source_Token))) &&
        WHEN(capitalised(R.S(P - 2)))) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 92.
    if (WHEN(all(P > 2, R.S(P) == "place", E.Current_Source_Token == "luo")) && WHEN(R.G(P - 2) == 0)) {
        DO(R.S(P) = "create");
        E.Word_Class = 3;
    }
    // Rule 93: "tulen" is consumed; the word between goes into its place.
    if (WHEN(all(R.S(P) == "open", R.T_in(i + 4) == "tulen"))) {
        DO(R.S(P) = "open fire");
        DO(R.T(i + 4) = R.T(i + 2));
        i += 2;
    }
    // Rule 94.
    if (WHEN(all(R.right("019503"), E.Word_Class < 3, pending.empty(), R.G(P) == 0, R.T(i + 1) != " ")) &&
        WHEN(R.M(P - 2) == "pp") && R.restructured())
        return R.finish();
    // Rule 95.
    if (R.C == "010301" && E.Previous_Pending_Word.empty() && R.restructured()) return R.finish();
    // Rule 96: the pending "when" stays for the next word to see.
    if (all(R.right("01"), E.Word_Class == 3, E.Verb_Form_Code == 3, pending == "when") && WHEN(R.G(P - 2) > 0)) {
        DO(R.S(P - 2) = "when " + R.S(P - 2));
        Make_English_Verb_Form(E);
        return R.finish("03");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
