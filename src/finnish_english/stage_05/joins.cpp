// Rule stage 5, rules 39 to 78: the current word joined into the slots
// before it (modifiers, numerals, coordinated nouns, genitives), verb-phrase
// fixes around auxiliaries, the pending preposition placed, " has"/" had"
// after an adessive, and -minen verbal nouns.
#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_05/stage_05.h"

namespace kv::stage_5 {

using shared::contains;

Flow Stage_5::Joins_Verb_Phrases_Pending_Words() {
    // Rule 39: a noun after a modifier or numeral.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        if (WHEN(M(P - 2) == "Nu")) E.Plural_Flag = 1;
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        if (merge(*this, " ")) {
            DO(code_in_range(*this, P, "01"));
            DO(mark_in_range(*this, P, "  "));
        }
        return finish();
    }
    // Rule 40: a noun after a verb and a noun with its preposition.
    if (WHEN_ALL(FACT(right("010301")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(Mid(E.Word_Marks, P - 6, 6) == "pr    ")) {
        Finish_Word_Case(E);
        if (join()) cut();
        if (restructured()) return finish();
    }
    // Rule 41: coordinated nouns.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(in_list(S_at(P - 2), " and or "), M4(P - 4) == "    "))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P - 4) + " " + S(P - 2) + " " + S(P));
        if (move_to(4, joined)) cut();
        return finish();
    }
    // Rule 42.
    if (P > 2) {
        if (WHEN_ALL(FACT(E.Word_Class == 3), Lower_Case_Is(T_at(i - 2), "jotka"), FACT(pending == "was")))
            pending = "were";
        if (WHEN_ALL(FACT(E.Word_Class == 3), ends_with(S_at(P - 2), " do")))
            DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " do", ""));
        if (WHEN_ALL(begins_with(S_at(P - 2), "is "), FACT(S_at(P) == "still"))) {
            Text still;
            DO(still = stage::replace_whole_words(S(P - 2), "is ", "is still "));
            move_to(2, still);
            return finish();
        }
    }
    // Rule 43.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code > 1) && WHEN(ends_with(S_at(P - 4), " be")))
        DO(S(P - 4) = stage::replace_whole_words(S(P - 4), " be", " have"));
    // Rule 44.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0) && WHEN(ends_with(S_at(P - 2), " be"))) E.Verb_Form_Code = 2;
    // Rule 45: the clause rebuilt before punctuation.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0), FACT(T_at(i + 1) != " ")) &&
        WHEN(right("0103") || right("010305"))) {
        if (restructured()) return finish();
    }
    // Rule 46.
    if (all(i > 3, E.Previous_Plural_Flag > 0) && WHEN(capitalised(T_at(i - 2)))) E.Previous_Plural_Flag = 0;
    // Rule 47.
    if (all(right("03"), source == "ilmaista")) {
        S(P) = "free";
        E.Word_Class = 5;
    }
    // Rule 48.
    if (WHEN_ALL(FACT(right("01")), begins_with(S_at(P), "is "), FACT(E.Previous_Plural_Flag > 0)))
        DO(S(P) = stage::replace_whole_words(S(P), "is ", "are "));
    // Rule 49: a passive perfect after an object pronoun.
    if (WHEN_ALL(FACT(right("29")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(G_at(P) == 0),
                 FACT(pending.empty()))) {
        Text auxiliary = "is";
        if (WHEN(in_list(T_at(i - 2), " sinua minua meit\xE4 heit\xE4 "))) auxiliary = "are";
        Make_English_Verb_Form(E);
        DO(S(P) = auxiliary + " " + S(P));
        code("03");
        DO(mark_in_range(*this, P, "pp"));
        return finish();
    }
    // Rule 50.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Previous_Verb_Form_Code > 0), begins_with(S_at(P), "to have ")))
        return finish("88");
    // Rule 51: a participle in -ttu/-tty before a noun with a preposition.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3),
                 FACT(!pending.empty())) && WHEN(in_list(Right_View(T_at(i - 2), 3), " ttu tty "))) {
        DO(code_in_range(*this, P - 2, "03"));
        DO(mark_in_range(*this, P - 2, "pp"));
    }
    // Rule 52: a numeral after a genitive joins it and is the current word
    // still.
    if (all(right("01"), E.Word_Class == 5, !pending.empty()) && WHEN(M(P - 2) == "g1")) {
        if (merge(*this, " ")) cut();
    }
    // Rule 53.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(ends_with(S_at(P - 2), " and")))
        DO(mark_in_range(*this, P - 2, "g1"));
    // Rule 54: "to" before a verb after an -ing form.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class == 3), E.Headword == source) &&
        WHEN(ends_with(S_at(P - 2), "ing"))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 55: a noun before "- ja" takes the "and".
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(T_at(i + 1) == "- "), FACT(T_in(i + 2) == "ja"))) {
        DO(S(P) = S(P) + " and");
        i += 2;
        return finish("01");
    }
    // Rule 56: a number after a genitive.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), Val(S_at(P)) > 0, FACT(pending.empty()),
                 FACT(G_at(P) == 0)) &&
        WHEN(M(P - 2) == "g1")) {
        merge(*this, " ");
        return finish();
    }
    // Rule 57.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 5), FACT(G_at(P) > 0)) &&
        WHEN(S_at(P - 2) == "already")) {
        code("05");
        DO(mark_in_range(*this, P, "g1"));
        return finish();
    }
    // Rule 58: "to be" twice.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 9), begins_with(S_at(P), "to be ")) &&
        WHEN(begins_with(S_at(P - 2), "to be "))) {
        Degree_Rules(E);
        merge(*this, " ");
        return finish();
    }
    // Rule 59: a word with its preposition in its slot.
    {
        long K = 0;
        DO(K = InStr(S(P), " "));
        if (WHEN_ALL(FACT(E.Word_Class == 9), FACT(K > 0), !begins_with(S_at(P), "to be "),
                     !begins_with(S_at(P), "to have "))) {
            if (WHEN(all(contains(E.Preposition_Columns, " " + Left_View(S_at(P), K)), right("88"))) &&
                WHEN(!in_list(S_at(P - 2), " and or "))) {
                code("01");
                DO(mark_in_range(*this, P, "pr"));
                DO(pending = Left(S(P), K - 1));
                return finish();
            }
            const bool placed = fired_by(Place_Pending_Preposition);
            if (WHEN_ALL(FACT(!placed), FACT(!pending.empty()), pending == previous_pending)) {
                Finish_Word_Case(E);
                join();
                return finish();
            }
            if (placed) return finish();
        }
    }
    // Rule 60: " has" or " had" after an adessive, before "on" or "oli".
    if (WHEN_ALL(FACT(T_at(i + 1) == " "), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 in_list(pending, " at on with in "), in_list(Right_View(source, 3), Lla))) {
        for (const char* verb : {"on", "oli"}) {
            if (WHEN(T_in(i + 2) == verb)) {
                Finish_Word_Case(E);
                DO(S(P) = S(P) + (Text(verb) == "on" ? " has" : " had"));
                return finish("88");
            }
        }
    }
    // Rule 61: a -minen noun after a genitive takes its preposition.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()), ends_with(E.Headword, "minen"),
                 ends_with(S_at(P), "ing")) &&
        WHEN(M(P - 2) == "g1")) {
        DO(S(P) = pending + " " + S(P));
        pending.clear();
        E.Word_Class = 81;
    }
    // Rule 62: a past perfect passive; the negation verb found at a code
    // position only.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), in_list(pending, " was were "), !C_has("78"))) {
        pending = E.Previous_Plural_Flag == 0 ? "was" : "were";
        Make_English_Verb_Form(E);
        DO(S(P) = pending + " " + S(P));
        DO(mark_in_range(*this, P, "pp"));
        return finish("03");
    }
    // Rule 63: an inessive in -sessa after a genitive.
    if (WHEN_ALL(FACT(right("01")), FACT(pending == "in"), in_list(Right_View(T_at(i), 5), " sessa sess\xE4 ")) &&
        WHEN(M(P - 2) == "g1")) {
        if (into_previous(*this, [&]() { return pending + " the " + S_at(P - 2) + " " + S_at(P); })) DO(mark_in_range(*this, P, "  "));
        return finish();
    }
    // Rule 64: a -minen word after a noun with a preposition.
    if (WHEN_ALL(FACT(right("01")), FACT(!previous_pending.empty()), ends_with(T_at(i), "minen"))) {
        if (into_previous(*this, [&]() { return S_at(P) + " " + S_at(P - 2); })) DO(mark_in_range(*this, P, "  "));
        return finish();
    }
    // Rule 65: the same preposition as the word before.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(!pending.empty()), pending == previous_pending)) {
        Finish_Word_Case(E);
        if (merge(*this, " ")) DO(code_in_range(*this, P, "01"));
        return finish();
    }
    // Rule 66: a numeral with a preposition of its own.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), FACT(!pending.empty()), FACT(!previous_pending.empty()),
                 pending != previous_pending)) {
        Finish_Word_Case(E);
        into_previous(*this, [&]() { return S(P - 2) + " " + pending + " " + S(P); });
        return finish();
    }
    // Rules 67 and 68: a genitive after a verb.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0))) {
        code("05");
        DO(mark_in_range(*this, P, "g1"));
        return finish();
    }
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0))) {
        Finish_Word_Case(E);
        code("01");
        DO(mark_in_range(*this, P, "g1"));
        return finish();
    }
    // Rule 69: a word after a Finnish quantifier joins it and is the current
    // word still.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(i > 2), FACT(P > 2), !contains(S_at(P), " ")) &&
        WHEN(all(E.Dictionary_Class != 4,
                 stage::in_list_lower(T_at(i - 2), " kaikki kauan liian oma niin n\xE4in ensi eri viime koko melko oma ")))) {
        const long genitive = G(P);
        if (join()) {
            cut();
            DO(G(P) = genitive);
        }
    }
    // Rule 70.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()), pending == previous_pending) &&
        WHEN(all(not_upper_first(T_at(i - 2)), capitalised(T_at(i)))))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 71: a pending preposition after a negation verb.
    if (WHEN_ALL(FACT(right("78")), FACT(E.Word_Class < 3), FACT(!pending.empty()))) {
        const Text joiner = WHEN(!not_upper_first(T_at(i))) ? Text(" ") : Text(" the ");
        Finish_Word_Case(E);
        DO(S(P) = pending + joiner + S(P));
        code("01");
        DO(mark_in_range(*this, P, "pr"));
        return finish();
    }
    // Rule 72: a pending preposition and the article after a word coded 88.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class < 3), FACT(!pending.empty()))) {
        Text article = "the";
        if (E.First_Mention == 1) DO(Article_For_Slot(E, P, article));
        if (WHEN(ends_with(S_at(P - 2), "test"))) DO(S(P - 1) = ", ");
        if (WHEN(capitalised(S_at(P)))) article.clear();
        Finish_Word_Case(E);
        DO(S(P) = pending + " " + article + " " + S(P));
        code("01");
        DO(mark_in_range(*this, P, "pr"));
        return finish();
    }
    // Rule 73.
    if (WHEN_ALL(FACT(right("03")), FACT(pending == "to")) &&
        WHEN(begins_with(S_at(P - 2), "to ")))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 74: a word after "eri", "viime" or "koko" joins it and is the
    // current word still.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3)) &&
        WHEN(stage::in_list_lower(T_at(i - 2), " eri viime koko "))) {
        const long genitive = G(P);
        if (join()) {
            cut();
            if (genitive > 0) DO(G(P) = 1);
        }
    }
    // Rule 75.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class == 5), FACT(!pending.empty()))) {
        if (WHEN_ALL(begins_with(S_at(P - 4), "was "), FACT(M(P - 2) == "g1")))
            DO(code_in_range(*this, P - 2, "01"));
        if (WHEN_ALL(begins_with(S_at(P - 4), "were "), FACT(M(P - 2) == "g1")))
            DO(code_in_range(*this, P - 2, "01"));
    }
    // Rule 76: the word before was found uninflected. A token before the
    // sentence's first is no word.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(!pending.empty()))) {
        if (WHEN(E.Previous_Headword == T_at(i - 2))) DO(code_in_range(*this, P - 2, "88"));
        if (i - 4 >= 1 && WHEN(E.Previous_Headword == T_at(i - 4))) DO(code_in_range(*this, P - 2, "88"));
    }
    // Rule 77.
    if (all(P > 2, pending == "from") && WHEN(T_at(i - 2) == "vaikuttaa")) pending.clear();
    // Rule 78: a -minen verbal noun.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), ends_with(E.Headword, "minen"),
                 ends_with(S_at(P), "ing"))) {
        if (fired_by(Verbal_Noun_Phrase)) return finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_5
