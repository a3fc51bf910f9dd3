// Rule stage 5, rules 246 to 299: female possessive and subject pronouns,
// genitive flags after possessives and numerals, nouns joined to a noun with
// the same preposition, "had been" and "had", "to " or "would " before a
// verb, and the article between a pending preposition and its noun.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_05/stage_05.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_5 {

using shared::contains;

namespace {
constexpr const char* Possessives = " my your our their his her its ";
}

Flow Pronouns_Possessives_Verb_Phrases(Stage_5& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    const Text& previous_pending = E.Previous_Pending_Word;
    const Text& source = E.Current_Source_Token;

    // Rule 246.
    if (WHEN(R.G(P) > 0)) {
        E.Word_Class = 1;
        DO(R.G(P) = 1);
        if (WHEN(in_list(R.S(P), E.Number_Words))) E.Word_Class = 5;
    }
    // Rules 247 and 248.
    if (WHEN(all(begins_with(R.S(P), "his "), E.Possessor_Pronoun == "her"))) DO(R.S(P) = Replace(R.S(P), "his ", "her "));
    if (WHEN(all(contains(R.S(P), " he "), E.Possessor_Pronoun == "her"))) DO(R.S(P) = Replace(R.S(P), " he ", " she "));
    // Rule 249: a noun after a word coded 88.
    if (WHEN(all(E.Word_Class < 3, R.right("88"), pending.empty()))) {
        if (WHEN(R.G(P) > 0)) DO(R.set_M(P, "g1"));
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rule 250.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Headword == source, R.T(i + 1) == " ")) &&
        WHEN(all(R.S(P - 1) != " ", capitalised(R.T_in(i + 2))))) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return R.finish("03");
    }
    // Rule 251.
    if (WHEN(all(P > 2, !previous_pending.empty(), in_list(previous_pending, Possessives)))) DO(R.set_M(P - 2, "  "));
    // Rule 252.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), capitalised(R.T(i)), pending == previous_pending)) &&
        WHEN(not_upper_first(R.T(i - 2))))
        DO(R.set_C(P - 2, "88"));
    // Rule 253.
    if (WHEN(all(R.right("01"), R.S(P) == "that", source == "tuo")) && WHEN(R.M(P - 2) == "  ")) {
        R.S(P) = "bring";
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 254.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(all(R.M(P - 2) == "pr", R.S(P - 1) != " ")))
        DO(R.set_C(P - 2, "88"));
    // Rule 255.
    if (WHEN(all(R.right("05"), E.Word_Class < 3)) && WHEN(all(contains(R.S(P - 2), "year-old"), R.M(P - 2) == "Nu")))
        DO(R.set_M(P - 2, "  "));
    // Rule 256: a noun with a preposition after a capitalised genitive.
    if (WHEN(all(R.right("01"), !pending.empty(), E.Word_Class < 3)) &&
        WHEN(all(capitalised(R.S(P - 2)), R.M(P - 2) == "g1"))) {
        Finish_Word_Case(E);
        if (into_previous(R, [&]() { return pending + " the " + R.S(P - 2) + R.S(P - 1) + R.S(P); })) {
            DO(R.set_M(P, "  "));
            if (P == 1) DO(R.set_M(P, "pr"));
        }
        return R.finish();
    }
    // Rule 257.
    if (WHEN(all(R.right("01950305"), E.Word_Class < 3, pending.empty(), R.G(P) == 0))) {
        if (WHEN(R.M(P - 4) == "pp")) {
            Restructure_Clause(E, E.Rule_Fired_Flag);
            if (E.Rule_Fired_Flag > 0) return R.finish();
        }
        if (WHEN(in_list(R.S(P - 2), " was were "))) DO(R.S(P - 2) = "had been");
    }
    // Rule 258.
    if (WHEN(all(R.right("95"), E.Word_Class == 3, E.Verb_Form_Code == 3, R.G(P) == 0, pending.empty(),
                 !begins_with(R.S(P), "be "))) &&
        WHEN(in_list(R.S(P - 2), " was were ")))
        DO(R.S(P - 2) = "had been");
    // Rule 259.
    if (WHEN(all(E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), R.T(i + 1) != " "))) {
        Make_English_Plural(E);
        return R.finish("03");
    }
    // Rule 260.
    if (WHEN(all(E.Word_Class == 3, pending == "would", E.Verb_Form_Code == 0, no_negation(R)))) {
        DO(R.S(P) = "would " + R.S(P));
        return R.finish("03");
    }
    // Rule 261.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Plural_Flag > 0, pending.empty())) && WHEN(R.T(i - 1) != " ")) {
        Make_English_Plural(E);
        return R.finish("03");
    }
    // Rule 262.
    if (WHEN(all(P > 2, E.Word_Class == 3, pending == "is")) && WHEN(R.M(P - 2) == "pl")) pending = "are";
    // Rule 263: a noun joined to the noun with the same preposition.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), in_list(pending, E.Preposition_Columns)))) {
        const long n = Len(pending) + 1;
        if (WHEN(all(R.M(P - 2) == "pr", Left(R.S(P - 2), n) == pending + " "))) {
            Finish_Word_Case(E);
            R.join();
            return R.finish();
        }
    }
    // Rule 264.
    if (WHEN(all(R.right("010305"), E.Word_Class < 3, pending.empty(), R.G(P) == 0, R.T(i + 1) != " "))) {
        if (WHEN(R.M4(P - 6) == "prpt")) Restructure_Clause(E, E.Rule_Fired_Flag);
        if (E.Rule_Fired_Flag > 0) return R.finish();
    }
    // Rule 265: "had" for "was" and "were" before a perfect.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, R.G(P) == 0, pending.empty(),
                 !begins_with(R.S(P), "be ")))) {
        if (WHEN(ends_with(R.S(P - 2), " was"))) DO(R.S(P - 2) = Replace(R.S(P - 2), " was", " had"));
        if (WHEN(ends_with(R.S(P - 2), " were"))) DO(R.S(P - 2) = Replace(R.S(P - 2), " were", " had"));
    }
    // Rule 266.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, E.Headword == source, E.Previous_Plural_Flag > 0, pending.empty(),
                 E.Verb_Form_Code == 0))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 267.
    if (WHEN(all(R.right("05"), E.Word_Class < 3)) && WHEN(R.M(P - 2) == "pp")) DO(R.set_C(P - 2, "03"));
    // Rule 268.
    if (WHEN(all(R.right("0103"), E.Word_Class < 3, E.Headword == source)) && WHEN(R.M4(P - 4) == "prpt")) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (E.Rule_Fired_Flag > 0) return R.finish();
    }
    // Rule 269.
    if (WHEN(all(R.S(P) == "capital city", R.T(i + 1) == " ", capitalised(R.T_in(i + 2))))) Join_Name_Phrase(E);
    // Rule 270.
    if (WHEN(all(no_negation(R), in_list(R.S(P), " can could would should "), E.Held_Verb.empty()))) return R.finish("03");
    // Rule 271.
    if (WHEN(contains(R.S(P), " person "))) DO(R.S(P) = Replace(R.S(P), " person ", " "));
    // Rules 272 to 274.
    for (const char* possessive : {" his ", " its ", " their "})
        if (WHEN(all(contains(R.S(P), possessive), ends_with(source, "n")))) DO(R.S(P) = Replace(R.S(P), possessive, " the "));
    // Rule 275.
    if (WHEN(all(P == 1, begins_with(R.S(P), "be "), E.Word_Class == 3, E.Verb_Form_Code == 2))) {
        DO(R.S(P) = Replace(R.S(P), "be ", ""));
        E.Word_Class = 5;
    }
    // Rule 276.
    if (WHEN(all(begins_with(R.S(P), "it has "), E.Possessor_Pronoun == "his")))
        DO(R.S(P) = Replace(R.S(P), "it has ", "he has "));
    // Rule 277.
    if (WHEN(all(R.S(P) == "towards", R.T(i) == "kohti"))) return R.finish("88");
    // Rule 278.
    if (WHEN(all(R.S(P) == "other", R.T(i) == "muiden"))) {
        E.Word_Class = 5;
        DO(R.G(P) = 1);
    }
    // Rule 279: "by hand" before punctuation gives way. The first word of a
    // sentence stays, emptied and coded as absorbed.
    if (WHEN(all(R.S(P) == "by hand", R.T(i + 1) != " "))) {
        if (R.back(2)) return R.finish();
        R.S(P) = "";
        return R.finish("88");
    }
    // Rule 280.
    if (WHEN(all(R.S(P) == "cuts", E.Word_Class == 2))) {
        R.S(P) = "cut";
        E.Word_Class = 1;
        E.Plural_Flag = 1;
        E.Dictionary_Class = 1;
    }
    // Rules 281 and 282.
    if (WHEN(R.S(P) == "likewise")) return R.finish("88");
    if (WHEN(R.S(P) == "don't")) R.S(P) = "do not";
    // Rule 283.
    if (WHEN(all(R.S(P) == "even though does not", R.T_in(i + 4) == "ole"))) {
        R.S(P) = "even though";
        DO(R.T(i + 4) = "ei ole");
    }
    // Rule 284.
    if (WHEN(all(R.S(P) == "sound", R.T(i) == "\xE4\xE4ni", R.T(i + 1) == "- "))) R.S(P) = "vote";
    // Rule 285.
    if (WHEN(all(R.S(P) == "second", R.T(i) == "toisen"))) {
        R.code("05");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 286: "vuoden" and a year. An empty next word (the sentence's
    // end) is no number.
    if (WHEN(all(R.S(P) == "year", LCase(R.T(i)) == "vuoden", !R.T_in(i + 2).empty(),
                 ends_in_digit(R.T_in(i + 2))))) {
        if (P > 2 && !previous_pending.empty()) DO(R.set_C(P - 2, "88"));
        DO(R.S(P) = R.S(P) + " " + R.T(i + 2));
        i += 2;
    }
    // Rule 287.
    if (WHEN(all(E.Previous_Word_Class == 5, E.Word_Class == 3, E.Headword == R.T(i), E.Verb_Form_Code == 0,
                 pending.empty())) &&
        WHEN(ends_with(R.T(i - 2), "sti")))
        return R.finish("03");
    // Rule 288.
    if (WHEN(all(R.right("01"), !previous_pending.empty(), in_list(previous_pending, Possessives))))
        DO(R.set_M(P - 2, "  "));
    // Rule 289.
    if (WHEN(all(R.right("03"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) &&
        WHEN(all(R.M(P - 2) == "pp", !contains(R.S(P - 2), " ")))) {
        Finish_Word_Case(E);
        if (merge(R, " ")) DO(R.set_C(P, "01"));
        return R.finish();
    }
    // Rule 290: the article between the pending preposition and the noun.
    if (WHEN(all(R.right("0103"), E.Word_Class < 3, !pending.empty()))) {
        R.Chosen_Word = " the ";
        if (E.First_Mention > 0) {
            R.Chosen_Article.clear();
            DO(Article_For_Slot(E, P, R.Chosen_Article));
            R.Chosen_Word = " " + R.Chosen_Article + " ";
        }
        if (WHEN(capitalised(R.S(P)))) R.Chosen_Word = " ";
        Finish_Word_Case(E);
        DO(R.S(P) = pending + R.Chosen_Word + R.S(P));
        R.code("01");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 291.
    if (WHEN(all(R.right("01"), begins_with(R.S(P), "in order to "), !previous_pending.empty()))) return R.finish("88");
    // Rule 292: "as" after a genitive.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending == "as")) && WHEN(R.M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        R.Chosen_Article.clear();
        DO(Article_For_Slot(E, P - 2, R.Chosen_Article));
        if (into_previous(R, [&]() { return "as " + R.Chosen_Article + " " + R.S(P - 2) + " " + R.S(P); }))
            DO(R.set_C(P, "88"));
        return R.finish();
    }
    // Rule 293.
    if (WHEN(all(R.right("0103"), E.Word_Class < 3)) &&
        WHEN(all(R.M4(P - 4) == "  pp", ends_with(R.T(i - 2), "iin"))))
        DO(R.set_M(P - 2, "  "));
    // Rule 294.
    if (WHEN(all(R.right("0105"), E.Word_Class == 5, R.G(P) > 0)) &&
        WHEN(all(R.M4(P - 4) == "g1  ", ends_with(R.S(P - 2), "ly")))) {
        if (merge(R, " ")) DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 295.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, pending == E.Possessor_Pronoun)) && WHEN(R.G(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (merge(R, " ")) DO(R.set_C(P, "01"));
        return R.finish();
    }
    // Rule 296.
    if (WHEN(all(R.C == "01", E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.G(P - 2) > 0)) {
        Finish_Word_Case(E);
        R.join();
        return R.finish();
    }
    // Rule 297.
    if (WHEN(all(no_negation(R), R.right("88"), E.Word_Class == 3, E.Headword == source, E.Verb_Form_Code == 0))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 298.
    if (WHEN(all(R.right("0301"), begins_with(R.S(P), "to have "))) && WHEN(R.M(P - 2) == "g1")) return R.finish("88");
    // Rule 299.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.M(P - 2) == "Nu")) {
        Finish_Word_Case(E);
        if (merge(R, " ")) {
            DO(R.set_C(P, "01"));
            DO(R.set_M(P, "g1"));
        }
        return R.finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_5
