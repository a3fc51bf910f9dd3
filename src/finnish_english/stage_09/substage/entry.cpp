// The sub-stage of rule stage 9, rules 1 to 19: "to" before a base-form verb,
// the -tta and -mista participles as modifiers, a preposition phrase at the
// head of the sentence, a noun joined to a genitive before it, capitals, the
// possessive pronoun inside a slot, and "be" after a numeral.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

using shared::contains;

namespace {

// Rules 7 and 8: a participle ending that makes the verb a modifier.
struct Participle_Row {
    long verb_form;
    long ending_length;
    const char* endings;
};
constexpr Participle_Row Participle_Rows[] = {
    {2, 3, " tta tt\xE4 "},
    {3, 5, " mista mist\xE4 "},
};

// Rules 14 and 15: the possessive pronoun inside the slot.
struct Pronoun_Row {
    const char* possessor;
    const char* with;
};
constexpr Pronoun_Row Pronoun_Rows[] = {
    {"her", " her "},
    {"their", " their "},
};

}  // namespace

Flow Substage_9::Infinitives_Participles_Genitives() {
    // Rule 1.
    if (WHEN_ALL(FACT(E.Word_Class == 8), ends_with(S_at(P), " by"), FACT(!E.Previous_Pending_Word.empty()))) {
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 2.
    if (WHEN_ALL(FACT(S_at(P) == "under"), FACT(source == "alle"))) E.Word_Class = 5;
    // Rule 3.
    if (all(E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, in_list(Right_View(source, 2), " ee ii oo uu yy \xF6\xF6 ")))
        E.Plural_Flag = 1;
    // Rule 4.
    if (all(E.Word_Class == 3, pending == "to", E.Verb_Form_Code == 0, E.Plural_Flag == 0)) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 5.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Plural_Flag == 0), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()),
                 E.Headword == T_at(i), FACT(E.Previous_Word_Class == 3), FACT(E.Previous_Plural_Flag > 0))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 6.
    if (WHEN_ALL(FACT(E.Word_Class == 3), E.Headword == T_at(i), FACT(E.Possessor_Pronoun == "their")))
        E.Possessor_Pronoun = "his";
    // Rules 7 and 8.
    for (const Participle_Row& row : Participle_Rows) {
        if (all(E.Word_Class == 3, E.Verb_Form_Code == row.verb_form,
                in_list(Right_View(source, row.ending_length), row.endings))) {
            Make_English_Verb_Form(E);
            E.Word_Class = 5;
            E.Verb_Form_Code = 0;
            return finish("05");
        }
    }
    // Rule 9.
    if (all(C == "01", E.Word_Class < 3, !pending.empty(), in_list(pending, E.Preposition_Columns)) &&
        WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        // The one word before is slot 1; the current word is slot 3.
        DO(S(1) = pending + " " + S(1) + " " + S(P));
        P = 1;
        DO(G(1) = 0);
        DO(set_M(1, "pr"));
        return finish();
    }
    // Rule 10.
    if (right("01") && WHEN(all(S_at(P) == "being used", M(P - 2) == "g1"))) {
        DO(S(P) = "use");
        pending = "in";
        E.Word_Class = 2;
    }
    // Rule 11.
    if (all(right("0301"), E.Word_Class < 3, pending.empty()) && WHEN(all(G_at(P) == 0, M(P - 2) == "g1"))) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P) + " of the " + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 12.
    if (right("01") && WHEN(all(Right_View(T_at(i), 6) == "miseen", ends_with(S_at(P), "ing"), M(P - 2) == "g1"))) {
        Text merged;
        DO(merged = "for " + S(P) + " the " + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 13.
    if (P > 2 && WHEN(not_lower_first(T_at(i)))) DO(S(P) = shared::capitalise(S(P)));
    // Rules 14 and 15.
    for (const Pronoun_Row& row : Pronoun_Rows) {
        if (WHEN(all(E.Possessor_Pronoun == row.possessor, contains(S_at(P), " his "))))
            DO(S(P) = stage::replace_whole_words(S(P), " his ", row.with));
    }
    // Rule 16.
    if (WHEN(ends_with(S_at(P), "point-of-view"))) DO(S(P) = stage::replace_whole_words(S(P), "point-of-view", "population"));
    // Rule 17.
    if (P > 2 && WHEN(all(E.Word_Class == 3, E.Headword == T_at(i), S_at(P - 2) == "has been"))) E.Verb_Form_Code = 2;
    // Rule 18.
    if (P > 2 && WHEN(all(begins_with(S_at(P), "to be "), S_at(P - 2) == "well"))) {
        DO(S(P - 2) = "");
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", "to be really "));
    }
    // Rule 19: "be" after a numeral or quantity.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 3), begins_with(S_at(P), "be "), FACT(pending.empty()))) {
        Text with;
        if (WHEN(M(P - 2) == "Nu")) {
            if (E.Verb_Form_Code == 0) with = "are ";
            if (E.Verb_Form_Code == 1) with = "were ";
        }
        if (!with.empty()) {
            DO(S(P) = stage::replace_whole_words(S(P), "be ", with));
            return finish("03");
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::substage_9
