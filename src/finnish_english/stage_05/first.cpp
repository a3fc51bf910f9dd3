// Rule stage 5, rules 1 to 38: a pending preposition placed before a noun,
// merges after "and" and after numbers, "is"/"are" and "to" before verbs,
// genitive joins, name phrases and the first clause restructuring.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_05/stage_05.h"

namespace kv::stage_5 {

using shared::contains;

Flow Stage_5::First_Rules() {
    // Rule 1: a pending preposition after a genitive followed by punctuation.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(all(M(P - 2) == "g1", S_at(P - 1) != " "))) {
        DO(S(P) = pending + " " + S(P));
        code("01");
        DO(mark_in_range(*this, P, "pr"));
        return finish();
    }
    // Rule 2: a pending preposition after a verb.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(!pending.empty()))) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " " + S(P));
        code("01");
        DO(mark_in_range(*this, P, "pr"));
        return finish();
    }
    // Rule 3: "is"/"are" and the -ing form after a noun with a preposition.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), E.Headword == T_at(i),
                 FACT(!previous_pending.empty()))) {
        Chosen_Word = is_or_are();
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        DO(S(P) = Chosen_Word + S(P));
        return finish("03");
    }
    // Rule 4: "to" before a verb after a noun in -uus/-yys.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), E.Headword == T_at(i), FACT(E.Plural_Flag == 0)) &&
        WHEN(in_list(Right_View(T_at(i - 2), 3), " uus yys "))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 5: a noun after "and" joins its slot.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(ends_with(S_at(P - 2), " and"))) {
        Finish_Word_Case(E);
        merge(*this, " ");
        return finish();
    }
    // Rule 6: a number after a number word.
    if (WHEN_ALL(FACT(right("05")), ends_in_digit(S_at(P)), FACT(G_at(P) == 0), FACT(pending.empty()))) {
        merge(*this, " ");
        return finish();
    }
    // Rule 7.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "point-of-view")) &&
        WHEN(capitalised(T_at(i - 2))))
        S(P) = "population";
    // Rule 8: a noun after an adjective, before punctuation.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(T_at(i + 1) != " ")) &&
        WHEN(M(P - 2) != "va")) {
        Finish_Word_Case(E);
        if (merge(*this, " ")) DO(code_in_range(*this, P, "01"));
        return finish();
    }
    // Rule 9.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "function"), FACT(T_at(i) == "toimi"),
                 FACT(E.Previous_Plural_Flag == 0), FACT(previous_pending.empty()))) {
        S(P) = "acted";
        E.Word_Class = 8;
    }
    // Rule 10: a noun and a closing "on": "there is" the noun.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "is"), FACT(T_at(i + 1) != " "))) {
        Text joined;
        DO(joined = "there is " + S(P - 2));
        move_to(2, joined);
        return finish();
    }
    // Rule 11: a noun and a number before a postposition. An empty next
    // word (the sentence's end) is no postposition.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(M4(P - 4) == "    ", !T_in(i + 2).empty() && stage::postposition(E, T_in(i + 2)))))
        DO(code_in_range(*this, P - 4, "88"));
    // Rule 12: "will be" after an adverb in -sti.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending == "is")) &&
        WHEN(ends_with(T_at(i - 2), "sti"))) {
        DO(code_in_range(*this, P - 2, "88"));
        pending = "will be";
    }
    // Rule 13: "be" agrees with the subject.
    if (WHEN_ALL(FACT(right("01")), !C_has("78"), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty()), begins_with(S_at(P), "be "))) {
        Chosen_Word = is_or_are();
        DO(S(P) = stage::replace_whole_words(S(P), "be ", Chosen_Word));
        return finish("03");
    }
    // Rule 14: the second word after a first-word genitive.
    if (WHEN_ALL(FACT(C == "01"), FACT(E.Word_Class < 3), FACT(!pending.empty())) && WHEN(M(1) == "g1")) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = pending + " the " + S(P - 2) + " " + S(P));
        move_to(2, joined);
        DO(mark_in_range(*this, 1, "pr"));
        return finish();
    }
    // Rule 15: "with" for a second adessive.
    if (WHEN_ALL(FACT(P > 2), FACT(previous_pending == "with"), in_list(Right_View(source, 3), Lla)) &&
        WHEN(all(begins_with(S_at(P), "in "), in_list(Right_View(T_at(i - 2), 3), Lla))))
        DO(S(P) = stage::replace_whole_words(S(P), "in ", "with "));
    // Rule 16: a number after "almost", "over" or a number mark joins it.
    {
        double Work_Number = 0;
        if (WHEN(Val(S_at(P)) > 0 || stage::number_word(E, S_at(P)))) Work_Number = 1;
        if (WHEN_ALL(FACT(Work_Number > 0), FACT(P > 2), FACT(G_at(P) == 0), FACT(pending.empty())) &&
            WHEN(M(P - 2) == "Nu" || stage::in_list_lower(S_at(P - 2), " almost over under almost nearly "))) {
            if (join()) {
                DO(code_in_range(*this, P, "05"));
                DO(mark_in_range(*this, P, "Nu"));
            }
            return finish();
        }
    }
    // Rule 17: the current word first, before the verb and the noun with
    // its preposition.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(M4(P - 4) == "prva")) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P) + " " + S(P - 2) + " " + S(P - 4));
        if (move_to(4, joined)) {
            shared::cut_codes(E, 2);
            code("88");
            DO(mark_in_range(*this, P, "    "));
        }
        E.Rule_Fired_Flag = 1;
        return finish();
    }
    // Rule 18: "to be" twice.
    if (WHEN_ALL(FACT(P > 2), begins_with(S_at(P), "to be ")) && WHEN(begins_with(S_at(P - 2), "to be "))) {
        DO(S(P) = stage::replace_whole_words(S(P), "to be the ", ""));
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", ""));
        merge(*this, " ");
        return finish();
    }
    // Rule 19.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(!right("03"))) &&
        WHEN(all(begins_with(S_at(P - 2), "is "), ends_with(S_at(P - 2), "ing"))))
        DO(code_in_range(*this, P - 2, "03"));
    // Rule 20.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "station"), begins_with(source, "asema")) &&
        WHEN(all(not_upper_first(S_at(P - 2)), M(P - 2) == "g1")))
        S(P) = "position";
    // Rule 21.
    if (P == 1 && E.Word_Class == 8) return finish("88");
    // Rule 22: the current word first, then the verb, "the" and the noun.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M4(P - 4) == "  va")) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P) + " " + S(P - 2) + " the " + S(P - 4));
        if (move_to(4, joined)) {
            DO(mark_in_range(*this, P, "    "));
            shared::cut_codes(E, 2);
            code("88");
        }
        return finish();
    }
    // Rule 23.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Previous_Plural_Flag > 0), begins_with(S_at(P), "was ")))
        DO(S(P) = stage::replace_whole_words(S(P), "was ", "were "));
    // Rule 24: "the" after a question word.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(stage::in_list_lower(S_at(P - 2), " what where when why how "))) {
        Finish_Word_Case(E);
        DO(S(P) = "the " + S(P));
        return finish("01");
    }
    // Rule 25: a capitalised word: the name phrase, and "has"/"had" after a
    // name in the adessive.
    if (WHEN_ALL(FACT(E.Word_Class < 3), capitalised(T_at(i)), FACT(T_at(i + 1) == " "))) {
        if (WHEN(capitalised(T_in(i + 2)))) Join_Name_Phrase(E);
        if (WHEN(all(in_list(pending, " in on with "), in_list(Right_View(T_at(i), 3), Lla)))) {
            Chosen_Word.clear();
            if (WHEN(T_in(i + 2) == "on")) Chosen_Word = "has";
            if (WHEN(T_in(i + 2) == "oli")) Chosen_Word = "had";
            if (!Chosen_Word.empty()) {
                DO(S(P) = S(P) + " " + Chosen_Word);
                i += 2;
                E.Word_Class = 8;
            }
        }
    }
    // Rule 26: "to" before a verb after "way".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), E.Headword == T_at(i), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty())) &&
        WHEN(ends_with(S_at(P - 2), "way") || ends_with(S_at(P - 2), "ways"))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 27.
    if (WHEN_ALL(FACT(C == "01"), FACT(P > 2), capitalised(T_at(i)), FACT(G_at(P) > 0)) &&
        WHEN(E.Class_At_Rule_Start == 1))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 28.
    if (WHEN_ALL(FACT(right("03")), FACT(G_at(P) > 0), FACT(T_at(i + 1) != " ")))
        DO(S(P) = "the " + S(P));
    // Rule 29: a genitive after a genitive phrase.
    if (WHEN_ALL(FACT(right("01")), FACT(G_at(P) > 0)) &&
        WHEN(all(M(P - 2) == "g1", contains(S_at(P - 2), " ")))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P - 2) + " " + S(P - 1) + S(P));
        move_to(2, joined);
        return finish();
    }
    // Rule 30: after "X- and" the current word joins the "and" slot and is
    // the current word still.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(i > 4)) &&
        WHEN(all(ends_with(S_at(P - 2), " and"), T_at(i - 3) == "- "))) {
        if (merge(*this, " ")) {
            cut();
            DO(G(P) = G(P + 2));
        }
    }
    // Rule 31: a past participle after a noun with a preposition.
    if (WHEN_ALL(FACT(right("01")), FACT(!previous_pending.empty()), FACT(E.Word_Class == 3),
                 FACT(E.Verb_Form_Code == 3), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        Make_English_Verb_Form(E);
        code("03");
        DO(mark_in_range(*this, P, "pp"));
        return finish();
    }
    // Rule 32: a noun after a possessive and a genitive.
    if (WHEN_ALL(FACT(right("05")), pending == E.Possessor_Pronoun, FACT(E.Word_Class < 3)) && WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = "the " + S(P - 2) + " " + S(P));
        if (move_to(2, joined)) DO(code_in_range(*this, P, "88"));
        return finish();
    }
    // Rule 33: "alkaen" after "from": "since".
    if (WHEN_ALL(FACT(right("01")), FACT(source == "alkaen"), FACT(previous_pending == "from"))) {
        Text since;
        DO(since = stage::replace_whole_words(S(P - 2), "from ", "since "));
        if (move_to(2, since)) DO(code_in_range(*this, P, "88"));
        return finish();
    }
    // Rule 34: a number and "alkaen": "starting at" the number.
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "while starting"),
                 FACT(T_at(i) == "alkaen")) && WHEN(Val(S_at(P - 2)) > 0)) {
        S(P) = "starting at";
        Text joined;
        DO(joined = "starting at " + S(P - 2));
        move_to(2, joined);
        return finish();
    }
    // Rule 35.
    if (WHEN_ALL(FACT(right("01")), begins_with(S_at(P), "to have "), FACT(!previous_pending.empty()))) {
        code("03");
        DO(mark_in_range(*this, P, "pp"));
        return finish();
    }
    // Rule 36: a noun after a number joins it and is the current word still.
    if (WHEN_ALL(FACT(right("010305")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M(P - 2) == "Nu")) {
        Finish_Word_Case(E);
        if (merge(*this, " ")) {
            cut();
            DO(mark_in_range(*this, P, "  "));
            E.Word_Class = 1;
            DO(G(P) = 0);
        }
    }
    // Rule 37.
    if (WHEN_ALL(FACT(right("010301")), FACT(E.Word_Class == 81)) &&
        WHEN(M(P - 2) == "g1")) {
        Text joined;
        DO(joined = S(P) + " the " + S(P - 2));
        if (move_to(2, joined)) {
            DO(code_in_range(*this, P, "88"));
            DO(mark_in_range(*this, P, "  "));
            DO(G(P) = 0);
        }
        return finish();
    }
    // Rule 38: the clause rebuilt in English order. A flag that a name
    // phrase of this word's chain set finishes the word here too.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        if (restructured()) return finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_5
