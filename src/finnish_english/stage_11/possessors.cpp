// Rule stage 11, rules 78 to 104: the possessor pronoun chosen from the
// current word, capitalised nouns and name phrases, codes of the previous
// word in genitive, postposition and comma contexts, infinitives after a
// modifier or "be", pending prepositions placed, simple past and -vat verbs,
// and a handful of words and phrases.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_11/stage_11.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_11 {

using shared::contains;

namespace {
// The second-to-last character of x (empty for a shorter x).
Text second_to_last(std::string_view x) { return x.size() >= 2 ? Text(x.substr(x.size() - 2, 1)) : Text(); }
}  // namespace

Flow Possessors_Names_Pending_Prepositions(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 78.
    if (WHEN(all(E.Word_Class < 3, E.Possessor_Pronoun == "their", R.T(i) == E.Headword))) E.Possessor_Pronoun = "his";
    // Rule 79: a nominal written with a capital, perhaps a name.
    if (WHEN(all(E.Word_Class < 3, R.T(i + 1) == " ", not_lower_first(R.T(i))))) {
        DO(R.S(P) = shared::capitalise(R.S(P)));
        if (WHEN(not_lower_first(R.T(i + 2)))) Join_Name_Phrase(E);
    }
    // Rule 80.
    if (all(R.right("010301"), E.Word_Class < 3, !pending.empty()) && WHEN(R.G(P - 2) > 0)) {
        DO(R.set_C(P - 2, "88"));
        DO(R.G(P - 2) = 0);
        DO(R.set_M(P - 2, "  "));
    }
    // Rules 81 and 82: first names.
    if (WHEN(in_list(R.S(P), E.Finnish_Male_Names))) E.Possessor_Pronoun = "his";
    if (WHEN(in_list(R.S(P), E.Finnish_Female_Names))) E.Possessor_Pronoun = "her";
    // Rule 83.
    if (WHEN(all(R.right("95"), E.Word_Class == 5, R.G(P) == 0, pending.empty()))) return R.finish("05");
    // Rule 84.
    if (all(R.right("05"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(),
            E.Headword == E.Current_Source_Token) &&
        WHEN(R.S(P - 1) == " ")) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 85.
    if (all(R.right("05"), E.Word_Class < 3) && WHEN(all(R.S(P - 2) == "very", R.T(i - 2) == "kovin")))
        DO(R.S(P - 2) = "hardest");
    // Rule 86.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(all(R.G(P - 2) > 0, R.T(i + 1) == " ", in_list(R.T(i + 2), E.Finnish_Postpositions))))
        DO(R.set_C(P - 2, "88"));
    // Rule 87.
    if (WHEN(all(R.right("01"), R.S(P) == "more")) && WHEN(begins_with(R.S(P - 2), "other "))) {
        Text merged;
        DO(merged = "more than " + R.S(P - 2));
        if (R.move_to(2, merged)) return R.finish();
    }
    // Rule 88: a second nominal under the same pending preposition.
    if (all(R.right("01"), !E.Previous_Pending_Word.empty(), E.Word_Class < 3, pending == E.Previous_Pending_Word) &&
        WHEN(second_to_last(R.T(i - 2)) != second_to_last(R.T(i)))) {
        Finish_Word_Case(E);
        DO(R.S(P) = pending + " the " + R.S(P));
        R.code("01");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 89.
    if (all(R.right("05"), E.Word_Class < 3, pending == "as") && WHEN(ends_with(R.T(i), "p\xE4iv\xE4n\xE4"))) {
        pending = "on";
        DO(R.S(P - 2) = Replace(R.S(P - 2), "as ", "on "));
    }
    // Rule 90: a pending preposition before a capitalised nominal.
    if (all(P > 2, E.Previous_Word_Class < 3, E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty()) &&
        WHEN(all(not_lower_first(R.T(i)), not_upper_first(R.T(i - 2))))) {
        Finish_Word_Case(E);
        R.code("01");
        DO(R.set_M(P, "pr"));
        DO(R.S(P) = pending + " " + R.S(P));
        return R.finish();
    }
    // Rule 91.
    if (WHEN(all(R.right("01"), E.Word_Class < 2, R.G(P) == 0, pending.empty())) &&
        WHEN(in_list(Right(R.S(P - 2), 3), " nsa ns\xE4 "))) {
        DO(R.G(P - 2) = 1);
        DO(R.set_M(P - 2, "g1"));
    }
    // Rule 92: a simple past verb.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 1, pending.empty(), E.Held_Verb.empty())) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pt"));
        return R.finish();
    }
    // Rules 93 and 94.
    if (all(R.right("01"), E.Word_Class == 3)) {
        if (WHEN(LCase(R.S(P - 2)) == "right")) DO(R.S(P - 2) = "court");
        if (WHEN(R.S(P - 1) == ", ")) DO(R.set_C(P - 2, "88"));
    }
    // Rule 95: an infinitive after a form of "be".
    if (WHEN(all(R.right("95"), E.Word_Class == 3, R.T(i) == E.Headword, E.Verb_Form_Code == 0)) &&
        WHEN(in_list(LCase(R.S(P - 2)), " is are am was were "))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 96: a third person plural verb.
    if (WHEN(all(E.Word_Class == 3, in_list(Right(R.T(i), 3), " vat v\xE4t "), E.Held_Verb.empty())))
        return R.finish("03");
    // Rule 97: a possessive that already stands in the output.
    if (all(E.Word_Class < 3, contains(pending, " "), R.right("98"))) DO(pending = Replace(pending, " " + R.S(P - 2), ""));
    // Rule 98.
    if (WHEN(R.T(i) == "j\xE4ttiv\xE4t")) {
        E.Possessor_Pronoun = "their";
        E.Word_Class = 3;
    }
    // Rule 99: "still" before "to be ".
    if (WHEN(all(P > 2, begins_with(R.S(P), "to be "))) && WHEN(R.S(P - 2) == "still")) {
        DO(R.S(P) = Replace(R.S(P), "to be ", "to be even more "));
        DO(R.S(P - 2).clear());
        DO(R.S(P) = Replace(R.S(P), " more more ", " more "));
    }
    // Rule 100: a rising percentage ("nousussa" consumed).
    if (WHEN(all(P > 2, R.S(P) == "per cent", R.T(i + 2) == "nousussa")) &&
        WHEN(InStr("0123456789", shared::first_char(R.S(P - 2))) > 0)) {
        Text merged;
        DO(merged = "up " + R.S(P - 2) + " percent");
        if (R.move_to(2, merged)) {
            i += 2;
            return R.finish();
        }
    }
    // Rules 101 to 104: single words.
    if (WHEN(R.T(i) == "kokoaa")) {
        DO(R.S(P) = "assemble");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    if (WHEN(all(R.S(P) == "carry", R.S(E.Source_Count) == "pois"))) {
        DO(R.S(P) = "carry away");
        DO(R.S(E.Source_Count).clear());
    }
    if (WHEN(all(R.S(P) == "in addition to", P == 1))) DO(R.S(P) = "in addition");
    if (WHEN(all(E.Word_Class == 3, R.S(P) == "wait", Val(R.T(i + 2)) > 0))) DO(R.S(P) = "expect");
    return Flow::Go_On;
}

}  // namespace kv::stage_11
