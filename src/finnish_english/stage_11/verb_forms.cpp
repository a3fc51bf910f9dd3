// Rule stage 11, rules 1 to 24: -ing forms and the Finnish -massa form,
// object pronouns placed after their verb, perfect and passive participles,
// "to have", a pending preposition repeated on two words, held question
// verbs, the agreement of "has " and "have " with a plural noun, and a
// handful of single words.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_11/stage_11.h"

namespace kv::stage_11 {

using shared::contains;

namespace {
// The first two of the last three characters of x.
Text two_of_last_three(std::string_view x) { return Left(Right(x, 3), 2); }
}  // namespace

Flow Stage_11::Verb_Forms_Agreement_Single_Words() {
    // Rule 1: -ing forms, with "is"/"are" before a -massa form.
    if (all(E.Word_Class == 3, E.Ing_Form_Flag > 0)) {
        Make_Ing_Form(E);
        if (all(right("01"), in_list(Right_View(E.Current_Source_Token, 5), " massa m\xE4ss\xE4 ")))
            DO(S(P) = (E.Previous_Plural_Flag == 0 ? "is " : "are ") + S(P));
        return finish("03");
    }
    // Rule 2.
    if (all(right("01"), E.Word_Class == 5, pending.empty(), !E.Previous_Pending_Word.empty())) {
        if (WHEN(S_at(P - 1) != " ")) DO(set_C(P - 2, "88"));
    }
    // Rule 3.
    if (P > 2 && WHEN(ends_with(S_at(P - 2), "people"))) E.Previous_Plural_Flag = 1;
    // Rule 4: an object pronoun after its verb.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), T_at(i) == E.Headword) &&
        WHEN(in_list(S_at(P - 2), " me you us them him her "))) {
        DO(S(P) = S(P) + " " + S(P - 2));
        DO(S(P - 2).clear());
        E.Plural_Flag = 1;
    }
    // Rule 5.
    if (WHEN_ALL(FACT(S_at(P) == "along with"), FACT(!E.Previous_Pending_Word.empty())))
        DO(S(P) = "included");
    // Rule 6: a nominal after a postposition.
    if (all(E.Word_Class < 3, E.Previous_Word_Class == 81)) {
        DO(set_C(P - 2, "88"));
        DO(S(P - 1) = ", ");
        DO(G(P - 2) = 0);
    }
    // Rule 7: a perfect form whose ending matches the next word's.
    if (all(right("01"), !E.Previous_Pending_Word.empty(), !pending.empty(), E.Word_Class == 3,
            E.Verb_Form_Code == 2) &&
        WHEN(two_of_last_three(E.Current_Source_Token) == two_of_last_three(T_at(i + 2)))) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 8.
    if (all(right("0103"), E.Word_Class < 3) && WHEN(M4(P - 4) == "prpp")) {
        if (restructured()) return finish();
    }
    // Rule 9.
    if (WHEN_ALL(FACT(right("01")), begins_with(S_at(P), "to have "), FACT(!E.Previous_Pending_Word.empty()))) {
        DO(set_M(P, "pp"));
        return finish("03");
    }
    // Rule 10: a passive participle after " be".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), T_at(i) == E.Headword) &&
        WHEN(ends_with(S_at(P - 2), " be"))) {
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 11: the same pending preposition on two nominals.
    if (all(right("01"), !E.Previous_Pending_Word.empty(), E.Previous_Pending_Word == pending, E.Word_Class < 3)) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 12.
    if (!E.Held_Question_Verb.empty()) {
        E.Held_Verb = E.Held_Question_Verb;
        E.Held_Question_Verb.clear();
    }
    // Rule 13: "do" with a held verb in a question.
    if (WHEN(all(S_at(P) == "do", !E.Held_Verb.empty(), T_at(E.Source_Count) == "?"))) {
        if (begins_with(E.Held_Verb, "be ")) {
            DO(S(P) = "is");
            E.Held_Verb = stage::replace_whole_words(E.Held_Verb, "be ", "");
        }
        return finish("88");
    }
    // Rule 14.
    if (WHEN_ALL(ends_with(S_at(P), " for"), FACT(T_at(i + 1) != " ")))
        DO(S(P) = stage::replace_whole_words(S(P), " for", ""));
    // Rule 15.
    if (WHEN(all(begins_with(S_at(P), "has "), P == E.Pluralised_Token + 2))) DO(S(P) = stage::replace_whole_words(S(P), "has ", "have "));
    // Rule 16.
    if (all(ends_with(pending, " his"), E.Possessor_Pronoun == "her")) pending = stage::replace_whole_words(pending, " his", " her");
    // Rule 17.
    if (WHEN_ALL(FACT(E.Previous_Word_Class < 3), P != E.Pluralised_Token + 2, begins_with(S_at(P), "have ")))
        DO(S(P) = stage::replace_whole_words(S(P), "have ", "has "));
    // Rules 18 and 19.
    if (WHEN(T_at(i) == "monen")) {
        DO(S(P) = "many");
        E.Word_Class = 5;
        DO(G(P) = 1);
    }
    if (WHEN(T_at(i) == "Varman")) {
        DO(S(P) = "Varma");
        E.Word_Class = 2;
        DO(G(P) = 1);
    }
    // Rule 20.
    if (WHEN_ALL(FACT(P == 1), Lower_Case_Is(T_at(i), "kannattaa"))) {
        DO(S(P) = "worth");
        return finish("88");
    }
    // Rule 21: a number with "prosenttiin".
    if (WHEN_ALL(ends_in_digit(S_at(P)), FACT(T_at(i + 2) == "prosenttiin"))) {
        DO(S(P) = S(P) + " per cent");
        pending = "to";
        E.Word_Class = 2;
        i += 2;
    }
    // Rule 22.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), Same_Lower_Case(S_at(P), T_at(i))) &&
        WHEN(not_lower_first(T_at(i + 2))))
        Join_Name_Phrase(E);
    // Rule 23.
    if (WHEN_ALL(FACT(right("03")), begins_with(S_at(P), "to have "))) {
        DO(S(P) = stage::replace_whole_words(S(P), "to have ", ""));
        E.Word_Class = 5;
        DO(G(P) = 1);
    }
    // Rule 24.
    if (all(right("03"), pending == "to have")) {
        pending.clear();
        Make_English_Verb_Form(E);
        E.Verb_Form_Code = 0;
        E.Word_Class = 5;
        DO(G(P) = 1);
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_11
