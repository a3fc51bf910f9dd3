// Rule stage 5, rules 1 to 38: a pending preposition placed before a noun,
// merges after "and" and after numbers, "is"/"are" and "to" before verbs,
// genitive joins, name phrases and the first clause restructuring.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_05/stage_05.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_5 {

using shared::contains;

Flow First_Rules(Stage_5& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    const Text& previous_pending = E.Previous_Pending_Word;
    const Text& source = E.Current_Source_Token;
    // "is " or "are " for the subject's number ("are " when the test faults).
    auto is_or_are = [&]() { return WHEN(E.Previous_Plural_Flag > 0) ? Text("are ") : Text("is "); };

    // Rule 1: a pending preposition after a genitive followed by punctuation.
    if (WHEN(all(P > 2, E.Word_Class < 3, !pending.empty())) && WHEN(all(R.M(P - 2) == "g1", R.S(P - 1) != " "))) {
        DO(R.S(P) = pending + " " + R.S(P));
        R.code("01");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 2: a pending preposition after a verb.
    if (WHEN(all(R.right("03"), E.Word_Class < 3, !pending.empty()))) {
        Finish_Word_Case(E);
        DO(R.S(P) = pending + " " + R.S(P));
        R.code("01");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 3: "is"/"are" and the -ing form after a noun with a preposition.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, E.Verb_Form_Code == 0, E.Headword == R.T(i),
                 !previous_pending.empty()))) {
        R.Chosen_Word = is_or_are();
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        DO(R.S(P) = R.Chosen_Word + R.S(P));
        return R.finish("03");
    }
    // Rule 4: "to" before a verb after a noun in -uus/-yys.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, E.Headword == R.T(i), E.Plural_Flag == 0)) &&
        WHEN(in_list(Right(R.T(i - 2), 3), " uus yys "))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 5: a noun after "and" joins its slot.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(ends_with(R.S(P - 2), " and"))) {
        Finish_Word_Case(E);
        merge(R, " ");
        return R.finish();
    }
    // Rule 6: a number after a number word.
    if (WHEN(all(R.right("05"), ends_in_digit(R.S(P)), R.G(P) == 0, pending.empty()))) {
        merge(R, " ");
        return R.finish();
    }
    // Rule 7.
    if (WHEN(all(R.right("01"), R.S(P) == "point-of-view")) && WHEN(capitalised(R.T(i - 2))))
        R.S(P) = "population";
    // Rule 8: a noun after an adjective, before punctuation.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, pending.empty(), R.G(P) == 0, R.T(i + 1) != " ")) &&
        WHEN(R.M(P - 2) != "va")) {
        Finish_Word_Case(E);
        if (merge(R, " ")) DO(R.set_C(P, "01"));
        return R.finish();
    }
    // Rule 9.
    if (WHEN(all(R.right("01"), R.S(P) == "function", R.T(i) == "toimi", E.Previous_Plural_Flag == 0,
                 previous_pending.empty()))) {
        R.S(P) = "acted";
        E.Word_Class = 8;
    }
    // Rule 10: a noun and a closing "on": "there is" the noun.
    if (WHEN(all(R.right("01"), R.S(P) == "is", R.T(i + 1) != " "))) {
        Text joined;
        DO(joined = "there is " + R.S(P - 2));
        R.move_to(2, joined);
        return R.finish();
    }
    // Rule 11: a noun and a number before a postposition. An empty next
    // word (the sentence's end) is no postposition.
    if (WHEN(all(R.right("0105"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(all(R.M4(P - 4) == "    ", !R.T_in(i + 2).empty() && in_list(R.T_in(i + 2), E.Finnish_Postpositions))))
        DO(R.set_C(P - 4, "88"));
    // Rule 12: "will be" after an adverb in -sti.
    if (WHEN(all(R.right("05"), E.Word_Class == 3, E.Verb_Form_Code == 2, pending == "is")) &&
        WHEN(ends_with(R.T(i - 2), "sti"))) {
        DO(R.set_C(P - 2, "88"));
        pending = "will be";
    }
    // Rule 13: "be" agrees with the subject.
    if (WHEN(all(R.right("01"), !R.C_has("78"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(),
                 begins_with(R.S(P), "be ")))) {
        R.Chosen_Word = is_or_are();
        DO(R.S(P) = Replace(R.S(P), "be ", R.Chosen_Word));
        return R.finish("03");
    }
    // Rule 14: the second word after a first-word genitive.
    if (WHEN(all(R.C == "01", E.Word_Class < 3, !pending.empty())) && WHEN(R.M(1) == "g1")) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = pending + " the " + R.S(P - 2) + " " + R.S(P));
        R.move_to(2, joined);
        DO(R.set_M(1, "pr"));
        return R.finish();
    }
    // Rule 15: "with" for a second adessive.
    if (WHEN(all(P > 2, previous_pending == "with", in_list(Right(source, 3), Lla))) &&
        WHEN(all(begins_with(R.S(P), "in "), in_list(Right(R.T(i - 2), 3), Lla))))
        DO(R.S(P) = Replace(R.S(P), "in ", "with "));
    // Rule 16: a number after "almost", "over" or a number mark joins it.
    {
        double Work_Number = 0;
        if (WHEN(Val(R.S(P)) > 0 || in_list(R.S(P), E.Number_Words))) Work_Number = 1;
        if (WHEN(all(Work_Number > 0, P > 2, R.G(P) == 0, pending.empty())) &&
            WHEN(R.M(P - 2) == "Nu" || in_list(LCase(R.S(P - 2)), " almost over under almost nearly "))) {
            if (R.join()) {
                DO(R.set_C(P, "05"));
                DO(R.set_M(P, "Nu"));
            }
            return R.finish();
        }
    }
    // Rule 17: the current word first, before the verb and the noun with
    // its preposition.
    if (WHEN(all(R.right("0105"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) && WHEN(R.M4(P - 4) == "prva")) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = R.S(P) + " " + R.S(P - 2) + " " + R.S(P - 4));
        if (R.move_to(4, joined)) {
            shared::cut_codes(E, 2);
            R.code("88");
            DO(R.set_M(P, "    "));
        }
        E.Rule_Fired_Flag = 1;
        return R.finish();
    }
    // Rule 18: "to be" twice.
    if (WHEN(all(P > 2, begins_with(R.S(P), "to be "))) && WHEN(begins_with(R.S(P - 2), "to be "))) {
        DO(R.S(P) = Replace(R.S(P), "to be the ", ""));
        DO(R.S(P) = Replace(R.S(P), "to be ", ""));
        merge(R, " ");
        return R.finish();
    }
    // Rule 19.
    if (WHEN(all(P > 2, E.Word_Class < 3, !R.right("03"))) &&
        WHEN(all(begins_with(R.S(P - 2), "is "), ends_with(R.S(P - 2), "ing"))))
        DO(R.set_C(P - 2, "03"));
    // Rule 20.
    if (WHEN(all(R.right("01"), R.S(P) == "station", begins_with(source, "asema"))) &&
        WHEN(all(not_upper_first(R.S(P - 2)), R.M(P - 2) == "g1")))
        R.S(P) = "position";
    // Rule 21.
    if (P == 1 && E.Word_Class == 8) return R.finish("88");
    // Rule 22: the current word first, then the verb, "the" and the noun.
    if (WHEN(all(R.right("0105"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) && WHEN(R.M4(P - 4) == "  va")) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = R.S(P) + " " + R.S(P - 2) + " the " + R.S(P - 4));
        if (R.move_to(4, joined)) {
            DO(R.set_M(P, "    "));
            shared::cut_codes(E, 2);
            R.code("88");
        }
        return R.finish();
    }
    // Rule 23.
    if (WHEN(all(R.right("01"), E.Previous_Plural_Flag > 0, begins_with(R.S(P), "was "))))
        DO(R.S(P) = Replace(R.S(P), "was ", "were "));
    // Rule 24: "the" after a question word.
    if (WHEN(all(P > 2, E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(in_list(LCase(R.S(P - 2)), " what where when why how "))) {
        Finish_Word_Case(E);
        DO(R.S(P) = "the " + R.S(P));
        return R.finish("01");
    }
    // Rule 25: a capitalised word: the name phrase, and "has"/"had" after a
    // name in the adessive.
    if (WHEN(all(E.Word_Class < 3, capitalised(R.T(i)), R.T(i + 1) == " "))) {
        if (WHEN(capitalised(R.T_in(i + 2)))) Join_Name_Phrase(E);
        if (WHEN(all(in_list(pending, " in on with "), in_list(Right(R.T(i), 3), Lla)))) {
            R.Chosen_Word.clear();
            if (WHEN(R.T_in(i + 2) == "on")) R.Chosen_Word = "has";
            if (WHEN(R.T_in(i + 2) == "oli")) R.Chosen_Word = "had";
            if (!R.Chosen_Word.empty()) {
                DO(R.S(P) = R.S(P) + " " + R.Chosen_Word);
                i += 2;
                E.Word_Class = 8;
            }
        }
    }
    // Rule 26: "to" before a verb after "way".
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Headword == R.T(i), E.Verb_Form_Code == 0, pending.empty())) &&
        WHEN(ends_with(R.S(P - 2), "way") || ends_with(R.S(P - 2), "ways"))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 27.
    if (WHEN(all(R.C == "01", P > 2, capitalised(R.T(i)), R.G(P) > 0)) && WHEN(E.Class_At_Rule_Start == 1))
        DO(R.set_C(P - 2, "88"));
    // Rule 28.
    if (WHEN(all(R.right("03"), R.G(P) > 0, R.T(i + 1) != " "))) DO(R.S(P) = "the " + R.S(P));
    // Rule 29: a genitive after a genitive phrase.
    if (WHEN(all(R.right("01"), R.G(P) > 0)) && WHEN(all(R.M(P - 2) == "g1", contains(R.S(P - 2), " ")))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = R.S(P - 2) + " " + R.S(P - 1) + R.S(P));
        R.move_to(2, joined);
        return R.finish();
    }
    // Rule 30: after "X- and" the current word joins the "and" slot and is
    // the current word still.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, i > 4)) &&
        WHEN(all(ends_with(R.S(P - 2), " and"), R.T(i - 3) == "- "))) {
        if (merge(R, " ")) {
            R.cut();
            DO(R.G(P) = R.G(P + 2));
        }
    }
    // Rule 31: a past participle after a noun with a preposition.
    if (WHEN(all(R.right("01"), !previous_pending.empty(), E.Word_Class == 3, E.Verb_Form_Code == 3, pending.empty(),
                 R.G(P) == 0))) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 32: a noun after a possessive and a genitive.
    if (WHEN(all(R.right("05"), pending == E.Possessor_Pronoun, E.Word_Class < 3)) && WHEN(R.M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = "the " + R.S(P - 2) + " " + R.S(P));
        if (R.move_to(2, joined)) DO(R.set_C(P, "88"));
        return R.finish();
    }
    // Rule 33: "alkaen" after "from": "since".
    if (WHEN(all(R.right("01"), source == "alkaen", previous_pending == "from"))) {
        Text since;
        DO(since = Replace(R.S(P - 2), "from ", "since "));
        if (R.move_to(2, since)) DO(R.set_C(P, "88"));
        return R.finish();
    }
    // Rule 34: a number and "alkaen": "starting at" the number.
    if (WHEN(all(P > 2, R.S(P) == "while starting", R.T(i) == "alkaen")) && WHEN(Val(R.S(P - 2)) > 0)) {
        R.S(P) = "starting at";
        Text joined;
        DO(joined = "starting at " + R.S(P - 2));
        R.move_to(2, joined);
        return R.finish();
    }
    // Rule 35.
    if (WHEN(all(R.right("01"), begins_with(R.S(P), "to have "), !previous_pending.empty()))) {
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 36: a noun after a number joins it and is the current word still.
    if (WHEN(all(R.right("010305"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) && WHEN(R.M(P - 2) == "Nu")) {
        Finish_Word_Case(E);
        if (merge(R, " ")) {
            R.cut();
            DO(R.set_M(P, "  "));
            E.Word_Class = 1;
            DO(R.G(P) = 0);
        }
    }
    // Rule 37.
    if (WHEN(all(R.right("010301"), E.Word_Class == 81)) && WHEN(R.M(P - 2) == "g1")) {
        Text joined;
        DO(joined = R.S(P) + " the " + R.S(P - 2));
        if (R.move_to(2, joined)) {
            DO(R.set_C(P, "88"));
            DO(R.set_M(P, "  "));
            DO(R.G(P) = 0);
        }
        return R.finish();
    }
    // Rule 38: the clause rebuilt in English order. A flag that a name
    // phrase of this word's chain set finishes the word here too.
    if (WHEN(all(R.right("0103"), E.Word_Class < 3, pending.empty(), R.G(P) == 0))) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (E.Rule_Fired_Flag > 0) return R.finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_5
