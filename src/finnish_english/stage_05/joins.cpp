// Rule stage 5, rules 39 to 78: the current word joined into the slots
// before it (modifiers, numerals, coordinated nouns, genitives), verb-phrase
// fixes around auxiliaries, the pending preposition placed, " has"/" had"
// after an adessive, and -minen verbal nouns.
#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/stage_05/stage_05.h"

namespace kv::stage_5 {

using shared::contains;

Flow Joins_Verb_Phrases_Pending_Words(Stage_5& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    const Text& previous_pending = E.Previous_Pending_Word;
    const Text& source = E.Current_Source_Token;

    // Rule 39: a noun after a modifier or numeral.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, pending.empty(), R.G(P) == 0))) {
        if (WHEN(R.M(P - 2) == "Nu")) E.Plural_Flag = 1;
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        if (merge(R, " ")) {
            DO(R.set_C(P, "01"));
            DO(R.set_M(P, "  "));
        }
        return R.finish();
    }
    // Rule 40: a noun after a verb and a noun with its preposition.
    if (WHEN(all(R.right("010301"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(Mid(E.Word_Marks, P - 6, 6) == "pr    ")) {
        Finish_Word_Case(E);
        if (R.join()) R.cut();
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (E.Rule_Fired_Flag > 0) return R.finish();
    }
    // Rule 41: coordinated nouns.
    if (WHEN(all(R.right("0188"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(all(in_list(R.S(P - 2), " and or "), R.M4(P - 4) == "    "))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = R.S(P - 4) + " " + R.S(P - 2) + " " + R.S(P));
        if (R.move_to(4, joined)) R.cut();
        return R.finish();
    }
    // Rule 42.
    if (P > 2) {
        if (WHEN(all(E.Word_Class == 3, LCase(R.T(i - 2)) == "jotka", pending == "was"))) pending = "were";
        if (WHEN(all(E.Word_Class == 3, ends_with(R.S(P - 2), " do")))) DO(R.S(P - 2) = Replace(R.S(P - 2), " do", ""));
        if (WHEN(all(begins_with(R.S(P - 2), "is "), R.S(P) == "still"))) {
            Text still;
            DO(still = Replace(R.S(P - 2), "is ", "is still "));
            R.move_to(2, still);
            return R.finish();
        }
    }
    // Rule 43.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code > 1) && WHEN(ends_with(R.S(P - 4), " be")))
        DO(R.S(P - 4) = Replace(R.S(P - 4), " be", " have"));
    // Rule 44.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0) && WHEN(ends_with(R.S(P - 2), " be"))) E.Verb_Form_Code = 2;
    // Rule 45: the clause rebuilt before punctuation.
    if (WHEN(all(E.Word_Class < 3, pending.empty(), R.G(P) == 0, R.T(i + 1) != " ")) &&
        WHEN(R.right("0103") || R.right("010305"))) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (E.Rule_Fired_Flag > 0) return R.finish();
    }
    // Rule 46.
    if (all(i > 3, E.Previous_Plural_Flag > 0) && WHEN(capitalised(R.T(i - 2)))) E.Previous_Plural_Flag = 0;
    // Rule 47.
    if (all(R.right("03"), source == "ilmaista")) {
        R.S(P) = "free";
        E.Word_Class = 5;
    }
    // Rule 48.
    if (WHEN(all(R.right("01"), begins_with(R.S(P), "is "), E.Previous_Plural_Flag > 0)))
        DO(R.S(P) = Replace(R.S(P), "is ", "are "));
    // Rule 49: a passive perfect after an object pronoun.
    if (WHEN(all(R.right("29"), E.Word_Class == 3, E.Verb_Form_Code == 2, R.G(P) == 0, pending.empty()))) {
        Text auxiliary = "is";
        if (WHEN(in_list(R.T(i - 2), " sinua minua meit\xE4 heit\xE4 "))) auxiliary = "are";
        Make_English_Verb_Form(E);
        DO(R.S(P) = auxiliary + " " + R.S(P));
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 50.
    if (WHEN(all(R.right("03"), E.Previous_Verb_Form_Code > 0, begins_with(R.S(P), "to have ")))) return R.finish("88");
    // Rule 51: a participle in -ttu/-tty before a noun with a preposition.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, !pending.empty())) && WHEN(in_list(Right(R.T(i - 2), 3), " ttu tty "))) {
        DO(R.set_C(P - 2, "03"));
        DO(R.set_M(P - 2, "pp"));
    }
    // Rule 52: a numeral after a genitive joins it and is the current word
    // still.
    if (all(R.right("01"), E.Word_Class == 5, !pending.empty()) && WHEN(R.M(P - 2) == "g1")) {
        if (merge(R, " ")) R.cut();
    }
    // Rule 53.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(ends_with(R.S(P - 2), " and"))) DO(R.set_M(P - 2, "g1"));
    // Rule 54: "to" before a verb after an -ing form.
    if (WHEN(all(R.right("03"), E.Word_Class == 3, E.Headword == source)) && WHEN(ends_with(R.S(P - 2), "ing"))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 55: a noun before "- ja" takes the "and".
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.T(i + 1) == "- ", R.T_in(i + 2) == "ja"))) {
        DO(R.S(P) = R.S(P) + " and");
        i += 2;
        return R.finish("01");
    }
    // Rule 56: a number after a genitive.
    if (WHEN(all(R.right("01"), E.Word_Class == 5, Val(R.S(P)) > 0, pending.empty(), R.G(P) == 0)) &&
        WHEN(R.M(P - 2) == "g1")) {
        merge(R, " ");
        return R.finish();
    }
    // Rule 57.
    if (WHEN(all(P > 2, E.Word_Class == 5, R.G(P) > 0)) && WHEN(R.S(P - 2) == "already")) {
        R.code("05");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 58: "to be" twice.
    if (WHEN(all(P > 2, E.Word_Class == 9, begins_with(R.S(P), "to be "))) && WHEN(begins_with(R.S(P - 2), "to be "))) {
        Degree_Rules(E);
        merge(R, " ");
        return R.finish();
    }
    // Rule 59: a word with its preposition in its slot.
    {
        long K = 0;
        DO(K = InStr(R.S(P), " "));
        if (WHEN(all(E.Word_Class == 9, K > 0, !begins_with(R.S(P), "to be "), !begins_with(R.S(P), "to have ")))) {
            if (WHEN(all(contains(E.Preposition_Columns, " " + Left(R.S(P), K)), R.right("88"))) &&
                WHEN(!in_list(R.S(P - 2), " and or "))) {
                R.code("01");
                DO(R.set_M(P, "pr"));
                DO(pending = Left(R.S(P), K - 1));
                return R.finish();
            }
            Place_Pending_Preposition(E, E.Rule_Fired_Flag);
            if (WHEN(all(E.Rule_Fired_Flag == 0, !pending.empty(), pending == previous_pending))) {
                Finish_Word_Case(E);
                R.join();
                return R.finish();
            }
            if (E.Rule_Fired_Flag > 0) return R.finish();
        }
    }
    // Rule 60: " has" or " had" after an adessive, before "on" or "oli".
    if (WHEN(all(R.T(i + 1) == " ", E.Word_Class < 3, !pending.empty(), in_list(pending, " at on with in "),
                 in_list(Right(source, 3), Lla)))) {
        for (const char* verb : {"on", "oli"}) {
            if (WHEN(R.T_in(i + 2) == verb)) {
                Finish_Word_Case(E);
                DO(R.S(P) = R.S(P) + (Text(verb) == "on" ? " has" : " had"));
                return R.finish("88");
            }
        }
    }
    // Rule 61: a -minen noun after a genitive takes its preposition.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), ends_with(E.Headword, "minen"),
                 ends_with(R.S(P), "ing"))) &&
        WHEN(R.M(P - 2) == "g1")) {
        DO(R.S(P) = pending + " " + R.S(P));
        pending.clear();
        E.Word_Class = 81;
    }
    // Rule 62: a past perfect passive; the negation verb found at a code
    // position only.
    if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 2, in_list(pending, " was were "), !R.C_has("78")))) {
        pending = E.Previous_Plural_Flag == 0 ? "was" : "were";
        Make_English_Verb_Form(E);
        DO(R.S(P) = pending + " " + R.S(P));
        DO(R.set_M(P, "pp"));
        return R.finish("03");
    }
    // Rule 63: an inessive in -sessa after a genitive.
    if (WHEN(all(R.right("01"), pending == "in", in_list(Right(R.T(i), 5), " sessa sess\xE4 "))) &&
        WHEN(R.M(P - 2) == "g1")) {
        if (into_previous(R, [&]() { return pending + " the " + R.S(P - 2) + " " + R.S(P); })) DO(R.set_M(P, "  "));
        return R.finish();
    }
    // Rule 64: a -minen word after a noun with a preposition.
    if (WHEN(all(R.right("01"), !previous_pending.empty(), ends_with(R.T(i), "minen")))) {
        if (into_previous(R, [&]() { return R.S(P) + " " + R.S(P - 2); })) DO(R.set_M(P, "  "));
        return R.finish();
    }
    // Rule 65: the same preposition as the word before.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, !pending.empty(), pending == previous_pending))) {
        Finish_Word_Case(E);
        if (merge(R, " ")) DO(R.set_C(P, "01"));
        return R.finish();
    }
    // Rule 66: a numeral with a preposition of its own.
    if (WHEN(all(R.right("05"), E.Word_Class == 5, !pending.empty(), !previous_pending.empty(),
                 pending != previous_pending))) {
        Finish_Word_Case(E);
        into_previous(R, [&]() { return R.S(P - 2) + " " + pending + " " + R.S(P); });
        return R.finish();
    }
    // Rules 67 and 68: a genitive after a verb.
    if (WHEN(all(R.right("03"), E.Word_Class == 5, R.G(P) > 0))) {
        R.code("05");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    if (WHEN(all(R.right("03"), E.Word_Class < 3, R.G(P) > 0))) {
        Finish_Word_Case(E);
        R.code("01");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 69: a word after a Finnish quantifier joins it and is the current
    // word still.
    if (WHEN(all(E.Word_Class < 3, i > 2, P > 2, !contains(R.S(P), " "))) &&
        WHEN(all(E.Dictionary_Class != 4,
                 in_list(LCase(R.T(i - 2)), " kaikki kauan liian oma niin n\xE4in ensi eri viime koko melko oma ")))) {
        const long genitive = R.G(P);
        if (R.join()) {
            R.cut();
            DO(R.G(P) = genitive);
        }
    }
    // Rule 70.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), pending == previous_pending)) &&
        WHEN(all(not_upper_first(R.T(i - 2)), capitalised(R.T(i)))))
        DO(R.set_C(P - 2, "88"));
    // Rule 71: a pending preposition after a negation verb.
    if (WHEN(all(R.right("78"), E.Word_Class < 3, !pending.empty()))) {
        const Text joiner = WHEN(!not_upper_first(R.T(i))) ? Text(" ") : Text(" the ");
        Finish_Word_Case(E);
        DO(R.S(P) = pending + joiner + R.S(P));
        R.code("01");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 72: a pending preposition and the article after a word coded 88.
    if (WHEN(all(R.right("88"), E.Word_Class < 3, !pending.empty()))) {
        Text article = "the";
        if (E.First_Mention == 1) DO(Article_For_Slot(E, P, article));
        if (WHEN(ends_with(R.S(P - 2), "test"))) DO(R.S(P - 1) = ", ");
        if (WHEN(capitalised(R.S(P)))) article.clear();
        Finish_Word_Case(E);
        DO(R.S(P) = pending + " " + article + " " + R.S(P));
        R.code("01");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 73.
    if (WHEN(all(R.right("03"), pending == "to")) && WHEN(begins_with(R.S(P - 2), "to "))) DO(R.set_C(P - 2, "88"));
    // Rule 74: a word after "eri", "viime" or "koko" joins it and is the
    // current word still.
    if (WHEN(all(R.right("05"), E.Word_Class < 3)) && WHEN(in_list(LCase(R.T(i - 2)), " eri viime koko "))) {
        const long genitive = R.G(P);
        if (R.join()) {
            R.cut();
            if (genitive > 0) DO(R.G(P) = 1);
        }
    }
    // Rule 75.
    if (WHEN(all(R.right("0301"), E.Word_Class == 5, !pending.empty()))) {
        if (WHEN(all(begins_with(R.S(P - 4), "was "), R.M(P - 2) == "g1"))) DO(R.set_C(P - 2, "01"));
        if (WHEN(all(begins_with(R.S(P - 4), "were "), R.M(P - 2) == "g1"))) DO(R.set_C(P - 2, "01"));
    }
    // Rule 76: the word before was found uninflected. A token before the
    // sentence's first is no word.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, !pending.empty()))) {
        if (WHEN(E.Previous_Headword == R.T(i - 2))) DO(R.set_C(P - 2, "88"));
        if (i - 4 >= 1 && WHEN(E.Previous_Headword == R.T(i - 4))) DO(R.set_C(P - 2, "88"));
    }
    // Rule 77.
    if (all(P > 2, pending == "from") && WHEN(R.T(i - 2) == "vaikuttaa")) pending.clear();
    // Rule 78: a -minen verbal noun.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, ends_with(E.Headword, "minen"), ends_with(R.S(P), "ing")))) {
        Verbal_Noun_Phrase(E, E.Rule_Fired_Flag);
        if (E.Rule_Fired_Flag > 0) return R.finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_5
