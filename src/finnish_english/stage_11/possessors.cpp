// Rule stage 11, rules 78 to 104: the possessor pronoun chosen from the
// current word, capitalised nouns and name phrases, codes of the previous
// word in genitive, postposition and comma contexts, infinitives after a
// modifier or "be", pending prepositions placed, simple past and -vat verbs,
// and a handful of words and phrases.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_11/stage_11.h"

namespace kv::stage_11 {

using shared::contains;

namespace {
// The second-to-last character of x (empty for a shorter x).
Text second_to_last(std::string_view x) { return x.size() >= 2 ? Text(x.substr(x.size() - 2, 1)) : Text(); }
}  // namespace

Flow Stage_11::Possessors_Names_Pending_Prepositions() {
    // Rule 78.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(E.Possessor_Pronoun == "their"), T_at(i) == E.Headword))
        E.Possessor_Pronoun = "his";
    // Rule 79: a nominal written with a capital, perhaps a name.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(T_at(i + 1) == " "), not_lower_first(T_at(i)))) {
        DO(S(P) = shared::capitalise(S(P)));
        if (WHEN(not_lower_first(T_at(i + 2)))) Join_Name_Phrase(E);
    }
    // Rule 80.
    if (all(right("010301"), E.Word_Class < 3, !pending.empty()) && WHEN(G_at(P - 2) > 0)) {
        DO(set_C(P - 2, "88"));
        DO(G(P - 2) = 0);
        DO(set_M(P - 2, "  "));
    }
    // Rules 81 and 82: first names.
    if (WHEN(in_list(S_at(P), E.Finnish_Male_Names))) E.Possessor_Pronoun = "his";
    if (WHEN(in_list(S_at(P), E.Finnish_Female_Names))) E.Possessor_Pronoun = "her";
    // Rule 83.
    if (WHEN_ALL(FACT(right("95")), FACT(E.Word_Class == 5), FACT(G_at(P) == 0), FACT(pending.empty())))
        return finish("05");
    // Rule 84.
    if (all(right("05"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(),
            E.Headword == E.Current_Source_Token) &&
        WHEN(S_at(P - 1) == " ")) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 85.
    if (all(right("05"), E.Word_Class < 3) && WHEN(all(S_at(P - 2) == "very", T_at(i - 2) == "kovin")))
        DO(S(P - 2) = "hardest");
    // Rule 86.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(G_at(P - 2) > 0, T_at(i + 1) == " ", in_list(T_at(i + 2), E.Finnish_Postpositions))))
        DO(set_C(P - 2, "88"));
    // Rule 87.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "more")) &&
        WHEN(begins_with(S_at(P - 2), "other "))) {
        Text merged;
        DO(merged = "more than " + S(P - 2));
        if (move_to(2, merged)) return finish();
    }
    // Rule 88: a second nominal under the same pending preposition.
    if (all(right("01"), !E.Previous_Pending_Word.empty(), E.Word_Class < 3, pending == E.Previous_Pending_Word) &&
        WHEN(second_to_last(T_at(i - 2)) != second_to_last(T_at(i)))) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " the " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 89.
    if (all(right("05"), E.Word_Class < 3, pending == "as") && WHEN(ends_with(T_at(i), "p\xE4iv\xE4n\xE4"))) {
        pending = "on";
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "as ", "on "));
    }
    // Rule 90: a pending preposition before a capitalised nominal.
    if (all(P > 2, E.Previous_Word_Class < 3, E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty()) &&
        WHEN(all(not_lower_first(T_at(i)), not_upper_first(T_at(i - 2))))) {
        Finish_Word_Case(E);
        code("01");
        DO(set_M(P, "pr"));
        DO(S(P) = pending + " " + S(P));
        return finish();
    }
    // Rule 91.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 2), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(in_list(Right_View(S_at(P - 2), 3), " nsa ns\xE4 "))) {
        DO(G(P - 2) = 1);
        DO(set_M(P - 2, "g1"));
    }
    // Rule 92: a simple past verb.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 1, pending.empty(), E.Held_Verb.empty())) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pt"));
        return finish();
    }
    // Rules 93 and 94.
    if (all(right("01"), E.Word_Class == 3)) {
        if (WHEN(Lower_Case_Is(S_at(P - 2), "right"))) DO(S(P - 2) = "court");
        if (WHEN(S_at(P - 1) == ", ")) DO(set_C(P - 2, "88"));
    }
    // Rule 95: an infinitive after a form of "be".
    if (WHEN_ALL(FACT(right("95")), FACT(E.Word_Class == 3), T_at(i) == E.Headword, FACT(E.Verb_Form_Code == 0)) &&
        WHEN(stage::in_list_lower(S_at(P - 2), " is are am was were "))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 96: a third person plural verb.
    if (WHEN_ALL(FACT(E.Word_Class == 3), in_list(Right_View(T_at(i), 3), " vat v\xE4t "), FACT(E.Held_Verb.empty())))
        return finish("03");
    // Rule 97: a possessive that already stands in the output.
    if (all(E.Word_Class < 3, contains(pending, " "), right("98"))) DO(pending = stage::replace_whole_words(pending, " " + S(P - 2), ""));
    // Rule 98.
    if (WHEN(T_at(i) == "j\xE4ttiv\xE4t")) {
        E.Possessor_Pronoun = "their";
        E.Word_Class = 3;
    }
    // Rule 99: "still" before "to be ".
    if (WHEN_ALL(FACT(P > 2), begins_with(S_at(P), "to be ")) && WHEN(S_at(P - 2) == "still")) {
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", "to be even more "));
        DO(S(P - 2).clear());
        DO(S(P) = stage::replace_whole_words(S(P), " more more ", " more "));
    }
    // Rule 100: a rising percentage ("nousussa" consumed).
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "per cent"), FACT(T_at(i + 2) == "nousussa")) &&
        WHEN(InStr("0123456789", shared::first_char(S_at(P - 2))) > 0)) {
        Text merged;
        DO(merged = "up " + S(P - 2) + " percent");
        if (move_to(2, merged)) {
            i += 2;
            return finish();
        }
    }
    // Rules 101 to 104: single words.
    if (WHEN(T_at(i) == "kokoaa")) {
        DO(S(P) = "assemble");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    if (WHEN(all(S_at(P) == "carry", S_at(E.Source_Count) == "pois"))) {
        DO(S(P) = "carry away");
        DO(S(E.Source_Count).clear());
    }
    if (WHEN_ALL(FACT(S_at(P) == "in addition to"), FACT(P == 1)))
        DO(S(P) = "in addition");
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(S_at(P) == "wait"), Val(T_at(i + 2)) > 0))
        DO(S(P) = "expect");
    return Flow::Go_On;
}

}  // namespace kv::stage_11
