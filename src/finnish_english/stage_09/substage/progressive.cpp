// The sub-stage of rule stage 9, rules 20 to 43: progressive "is"/"are" with
// the -ing form, -va participles, "to" after a possessive, agreement after a
// comma, third-person plurals in -vat, "perhaps the X is", and the codes of
// words that a preposition or postposition took.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

using shared::contains;

namespace {

// Rules 25 and 26: the -va and -vaa participle endings.
struct Ending_Row {
    long length;
    const char* endings;
};
constexpr Ending_Row Participle_Endings[] = {{2, " va v\xE4 "}, {3, " vaa v\xE4\xE4 "}};

// The progressive: the -ing form with "is" or "are" before it (rules 31, 32).
void Progressive(Engine& E, long& flag) {
    E.Ing_Form_Flag = 1;
    Make_Ing_Form(E);
    Place_Adverb_Still(E, flag);
}

}  // namespace

Flow Substage_9::Progressive_Forms_Plurals() {
    // Rule 20.
    if (WHEN_ALL(FACT(E.Word_Class == 81), ends_with(S_at(P), "next year"))) E.Word_Class = 8;
    // Rule 21.
    if (all(P == 1, source == "vastaa")) {
        DO(S(P) = "answer");
        E.Word_Class = 3;
    }
    // Rule 22: a noun after a preposition phrase and punctuation.
    if (all(right("01"), E.Word_Class < 3, pending.empty(), !E.Previous_Pending_Word.empty()) &&
        WHEN(all(M(P - 2) == "pr", T_at(i - 1) != " ")))
        DO(set_C(P - 2, "88"));
    // Rule 23: a noun before a postposition (a token past the sentence's end
    // is no postposition).
    if (all(right("01"), i + 2 <= E.Source_Count, E.Word_Class < 3, pending.empty(),
            !E.Previous_Pending_Word.empty()) &&
        WHEN(all(T_at(i + 1) == " ", in_list(T_at(i + 2), E.Finnish_Postpositions))))
        DO(set_C(P - 2, "88"));
    // Rule 24.
    if (all(right("01"), E.Word_Class < 3, pending == "to", E.Previous_Plural_Flag == 0) &&
        WHEN(all(ends_with(T_at(i), "n"), M(P - 2) == "g1"))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = "to " + S(P - 2) + S(P - 1) + S(P));
        if (move_to(2, joined)) {
            DO(set_C(P, "88"));
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rules 25 and 26: a -va participle after a genitive or a pending word.
    for (const Ending_Row& row : Participle_Endings) {
        if (all(right("01"), E.Word_Class == 5, pending.empty()) &&
            WHEN(all(G_at(P) == 0, in_list(Right_View(T_at(i), row.length), row.endings), ends_with(S_at(P), "ing"))) &&
            WHEN(G_at(P - 2) > 0 || !E.Previous_Pending_Word.empty())) {
            DO(set_M(P, "va"));
            return finish("05");
        }
    }
    // Rule 27.
    if (all(right("0192"), E.Word_Class < 3) && WHEN(all(G_at(P) > 0, M(P - 4) == "pr"))) {
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "to be ", ""));
        DO(std::swap(S(P - 4), S(P)));
        E.Word_Class = 88;
    }
    // Rule 28.
    if (all(E.Word_Class == 3, !pending.empty(), in_list(pending, " is are was were has have had ")))
        Place_Adverb_Still(E, E.Rule_Fired_Flag);
    // Rule 29.
    if (WHEN_ALL(FACT(E.Word_Class == 3), in_list(S_at(P), " can must could would should ")))
        E.Plural_Flag = 0;
    // Rule 30.
    if (all(right("01"), E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), E.Verb_Form_Code == 0) &&
        WHEN(all(in_list(Right_View(T_at(i), 2), " aa \xE4\xE4 "), G_at(P - 2) > 0)))
        E.Plural_Flag = 0;
    // Rule 31.
    if (all(right("01"), E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), E.Verb_Form_Code == 0)) {
        pending = E.Previous_Plural_Flag > 0 ? "are" : "is";
        Progressive(E, E.Rule_Fired_Flag);
        code("03");
        DO(S(P) = pending + " " + S(P));
        return finish();
    }
    // Rule 32.
    if (all(right("88"), E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), E.Verb_Form_Code == 0)) {
        const Text auxiliary = E.Previous_Plural_Flag > 0 ? "are " : "is ";
        Progressive(E, E.Rule_Fired_Flag);
        code("03");
        DO(S(P) = auxiliary + S(P));
        return finish();
    }
    // Rule 33.
    if (P > 2 && WHEN(all(E.Word_Class == 3, E.Headword == T_at(i), E.Verb_Form_Code == 0, E.Plural_Flag == 0,
                          contains(S_at(P - 2), "'s")))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 34.
    if (P > 2 && WHEN(all(E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), Trim(S_at(P - 1)) == ","))) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 35.
    if (P > 2 && WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 0, E.Plural_Flag == 0, pending.empty(),
                          S_at(P - 2) == "can be"))) {
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        return finish("03");
    }
    // Rule 36.
    if (all(right("0388"), E.Word_Class < 3) && WHEN(all(M(P - 2) == "g1", not_lower_first(S_at(P - 2))))) {
        DO(set_C(P - 4, "88"));
        DO(set_C(P - 2, "01"));
    }
    // Rules 37 and 38: a third-person plural in -vat.
    if (all(E.Word_Class == 3, E.Verb_Form_Code <= 1, E.Verb_Form_Code >= 0, in_list(Right_View(source, 3), " vat v\xE4t "))) {
        if (E.Verb_Form_Code == 1) Make_English_Verb_Form(E);
        code("03");
        E.Possessor_Pronoun = "their";
        return finish();
    }
    // Rule 39.
    if (all(right("9588"), E.Word_Class < 3, pending.empty()) &&
        WHEN(all(G_at(P) == 0, S_at(P - 2) == "perhaps", Lower_Case_Is(S_at(P - 4), "is")))) {
        bool done = false;
        DO(S(P - 4) = "perhaps the " + S(P) + " is"; S(P - 2) = ""; set_C(P - 4, "88"); done = true);
        if (done && back(2)) return finish();
    }
    // Rule 40.
    if (P > 2 && WHEN(all(E.Word_Class == 3, E.Headword == source, contains(S_at(P - 2), "'s ")))) {
        DO(set_C(P - 2, "01"));
        DO(G(P - 2) = 0);
        DO(set_M(P - 2, "  "));
    }
    // Rule 41.
    if (all(right("88"), E.Word_Class == 3, E.Verb_Form_Code == 0, E.Ing_Form_Flag == 0) && WHEN(E.Headword == T_at(i)))
        return finish("03");
    // Rule 42.
    if (all(right("01"), pending.empty(), !E.Previous_Pending_Word.empty()) && WHEN(all(G_at(P) == 0, T_at(i - 1) != " "))) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 43.
    if (all(right("01"), E.Previous_Word_Class == 3, E.Previous_Verb_Form_Code == 3)) DO(set_C(P - 2, "05"));
    return Flow::Go_On;
}

}  // namespace kv::substage_9
