// The sub-stage of rule stage 9, rules 20 to 43: progressive "is"/"are" with
// the -ing form, -va participles, "to" after a possessive, agreement after a
// comma, third-person plurals in -vat, "perhaps the X is", and the codes of
// words that a preposition or postposition took.
#include "english_forms/english_forms.h"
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

Flow Progressive_Forms_Plurals(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    const long& i = R.i;
    Text& pending = E.Pending_Word;
    const Text& source = E.Current_Source_Token;

    // Rule 20.
    if (WHEN(all(E.Word_Class == 81, ends_with(R.S(P), "next year")))) E.Word_Class = 8;
    // Rule 21.
    if (all(P == 1, source == "vastaa")) {
        DO(R.S(P) = "answer");
        E.Word_Class = 3;
    }
    // Rule 22: a noun after a preposition phrase and punctuation.
    if (all(R.right("01"), E.Word_Class < 3, pending.empty(), !E.Previous_Pending_Word.empty()) &&
        WHEN(all(R.M(P - 2) == "pr", R.T(i - 1) != " ")))
        DO(R.set_C(P - 2, "88"));
    // Rule 23: a noun before a postposition (a token past the sentence's end
    // is no postposition).
    if (all(R.right("01"), i + 2 <= E.Source_Count, E.Word_Class < 3, pending.empty(),
            !E.Previous_Pending_Word.empty()) &&
        WHEN(all(R.T(i + 1) == " ", in_list(R.T(i + 2), E.Finnish_Postpositions))))
        DO(R.set_C(P - 2, "88"));
    // Rule 24.
    if (all(R.right("01"), E.Word_Class < 3, pending == "to", E.Previous_Plural_Flag == 0) &&
        WHEN(all(ends_with(R.T(i), "n"), R.M(P - 2) == "g1"))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = "to " + R.S(P - 2) + R.S(P - 1) + R.S(P));
        if (R.move_to(2, joined)) {
            DO(R.set_C(P, "88"));
            DO(R.set_M(P, "  "));
            return R.finish();
        }
    }
    // Rules 25 and 26: a -va participle after a genitive or a pending word.
    for (const Ending_Row& row : Participle_Endings) {
        if (all(R.right("01"), E.Word_Class == 5, pending.empty()) &&
            WHEN(all(R.G(P) == 0, in_list(Right(R.T(i), row.length), row.endings), ends_with(R.S(P), "ing"))) &&
            WHEN(R.G(P - 2) > 0 || !E.Previous_Pending_Word.empty())) {
            DO(R.set_M(P, "va"));
            return R.finish("05");
        }
    }
    // Rule 27.
    if (all(R.right("0192"), E.Word_Class < 3) && WHEN(all(R.G(P) > 0, R.M(P - 4) == "pr"))) {
        DO(R.S(P - 2) = Replace(R.S(P - 2), "to be ", ""));
        DO(std::swap(R.S(P - 4), R.S(P)));
        E.Word_Class = 88;
    }
    // Rule 28.
    if (all(E.Word_Class == 3, !pending.empty(), in_list(pending, " is are was were has have had ")))
        Place_Adverb_Still(E, E.Rule_Fired_Flag);
    // Rule 29.
    if (WHEN(all(E.Word_Class == 3, in_list(R.S(P), " can must could would should ")))) E.Plural_Flag = 0;
    // Rule 30.
    if (all(R.right("01"), E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), E.Verb_Form_Code == 0) &&
        WHEN(all(in_list(Right(R.T(i), 2), " aa \xE4\xE4 "), R.G(P - 2) > 0)))
        E.Plural_Flag = 0;
    // Rule 31.
    if (all(R.right("01"), E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), E.Verb_Form_Code == 0)) {
        pending = E.Previous_Plural_Flag > 0 ? "are" : "is";
        Progressive(E, E.Rule_Fired_Flag);
        R.code("03");
        DO(R.S(P) = pending + " " + R.S(P));
        return R.finish();
    }
    // Rule 32.
    if (all(R.right("88"), E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), E.Verb_Form_Code == 0)) {
        const Text auxiliary = E.Previous_Plural_Flag > 0 ? "are " : "is ";
        Progressive(E, E.Rule_Fired_Flag);
        R.code("03");
        DO(R.S(P) = auxiliary + R.S(P));
        return R.finish();
    }
    // Rule 33.
    if (P > 2 && WHEN(all(E.Word_Class == 3, E.Headword == R.T(i), E.Verb_Form_Code == 0, E.Plural_Flag == 0,
                          contains(R.S(P - 2), "'s")))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 34.
    if (P > 2 && WHEN(all(E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), Trim(R.S(P - 1)) == ","))) {
        Make_English_Plural(E);
        return R.finish("03");
    }
    // Rule 35.
    if (P > 2 && WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 0, E.Plural_Flag == 0, pending.empty(),
                          R.S(P - 2) == "can be"))) {
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        return R.finish("03");
    }
    // Rule 36.
    if (all(R.right("0388"), E.Word_Class < 3) && WHEN(all(R.M(P - 2) == "g1", not_lower_first(R.S(P - 2))))) {
        DO(R.set_C(P - 4, "88"));
        DO(R.set_C(P - 2, "01"));
    }
    // Rules 37 and 38: a third-person plural in -vat.
    if (all(E.Word_Class == 3, E.Verb_Form_Code <= 1, E.Verb_Form_Code >= 0, in_list(Right(source, 3), " vat v\xE4t "))) {
        if (E.Verb_Form_Code == 1) Make_English_Verb_Form(E);
        R.code("03");
        E.Possessor_Pronoun = "their";
        return R.finish();
    }
    // Rule 39.
    if (all(R.right("9588"), E.Word_Class < 3, pending.empty()) &&
        WHEN(all(R.G(P) == 0, R.S(P - 2) == "perhaps", LCase(R.S(P - 4)) == "is"))) {
        bool done = false;
        DO(R.S(P - 4) = "perhaps the " + R.S(P) + " is"; R.S(P - 2) = ""; R.set_C(P - 4, "88"); done = true);
        if (done && R.back(2)) return R.finish();
    }
    // Rule 40.
    if (P > 2 && WHEN(all(E.Word_Class == 3, E.Headword == source, contains(R.S(P - 2), "'s ")))) {
        DO(R.set_C(P - 2, "01"));
        DO(R.G(P - 2) = 0);
        DO(R.set_M(P - 2, "  "));
    }
    // Rule 41.
    if (all(R.right("88"), E.Word_Class == 3, E.Verb_Form_Code == 0, E.Ing_Form_Flag == 0) &&
        WHEN(E.Headword == R.T(i)))
        return R.finish("03");
    // Rule 42.
    if (all(R.right("01"), pending.empty(), !E.Previous_Pending_Word.empty()) &&
        WHEN(all(R.G(P) == 0, R.T(i - 1) != " "))) {
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rule 43.
    if (all(R.right("01"), E.Previous_Word_Class == 3, E.Previous_Verb_Form_Code == 3)) DO(R.set_C(P - 2, "05"));
    return Flow::Go_On;
}

}  // namespace kv::substage_9
