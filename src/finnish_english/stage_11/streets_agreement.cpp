// Rule stage 11, rules 259 to 281: a name with "on the street" or "on the
// road", "is" and "are" made to agree with the previous word, the previous
// word counted as singular, a word with "'s" as a name waiting for its head,
// a numeral mark repaired, "her" and "its" for possessive pronouns, "the "
// before the modifier of a partitive noun, a pending "in" as "on" before the
// verb of being, and single words.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_11/stage_11.h"

namespace kv::stage_11 {

using shared::contains;
using word_forms::Replace_Words;

Flow Streets_Agreement_Possessive_Pronouns(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 259: a street or a road after a name.
    if (P > 2) {
        const char* way = nullptr;
        if (WHEN(all(R.S(P) == "on the street", not_lower_first(R.S(P - 2)))))
            way = " street";
        else if (WHEN(all(R.S(P) == "on the road", not_lower_first(R.S(P - 2)))))
            way = " road";
        Text merged;
        if (way) DO(merged = "on " + R.S(P - 2) + way);
        if (way && R.move_to(2, merged)) {
            DO(R.set_M(P, "pr"));
            return R.finish();
        }
    }
    // Rules 260 to 263: "is" and "are" by the previous word's number.
    if (E.Previous_Word_Class < 3) {
        if (E.Previous_Plural_Flag > 0) {
            if (WHEN(begins_with(R.S(P), "is "))) DO(R.S(P) = Replace_Words(R.S(P), "is ", "are "));
            if (pending == "is") pending = "are";
        } else {
            if (WHEN(begins_with(R.S(P), "are "))) DO(R.S(P) = Replace_Words(R.S(P), "are ", "is "));
            if (pending == "are") pending = "is";
        }
    }
    // Rule 264: a word after "L\xE4nnen".
    if (WHEN(all(P > 2, not_lower_first(R.T(i)), !pending.empty(), E.Word_Class < 3)) &&
        WHEN(R.T(i - 2) == "L\xE4nnen")) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = R.S(P - 2) + " " + pending + " " + R.S(P));
        if (R.move_to(2, merged)) {
            DO(R.set_C(P, "01"));
            DO(R.set_M(P, "pr"));
            return R.finish();
        }
    }
    // Rule 265: the previous word counted as singular after a partitive or a
    // capitalised source word.
    if (R.right("01")) {
        if (WHEN(R.T(i - 2) == E.Previous_Headword + "a")) E.Previous_Plural_Flag = 0;
        if (WHEN(R.T(i - 2) == E.Previous_Headword + "\xE4")) E.Previous_Plural_Flag = 0;
        if (WHEN(not_lower_first(R.T(i - 2)))) E.Previous_Plural_Flag = 0;
    }
    // Rule 266: a word in "'s" as a name waiting for its head.
    if (WHEN(ends_with(R.S(P), "'s"))) {
        DO(R.S(P) = Replace(R.S(P), "'s", ""));
        DO(R.G(P) = 1);
        E.Word_Class = 2;
    }
    // Rule 267: a numeral mark written one place out.
    {
        const long k = InStr(E.Word_Marks, "Nuu");
        if (k > 0) DO(Mid_Set(E.Word_Marks, k, 3, " Nu"));
    }
    // Rules 268 and 269.
    if (WHEN(all(R.T(i) == "takaa", ends_with(R.T_in(i + 2), "lle")))) {
        DO(R.S(P) = "guarantees");
        E.Word_Class = 3;
        R.code("03");
        E.Plural_Flag = 1;
        return R.finish();
    }
    if (WHEN(R.T(i) == "ylensi")) {
        DO(R.S(P) = "promote");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 270: "the " before the modifier of a partitive noun.
    if (R.right("05")) {
        for (const char* ending : {"a", "\xE4"}) {
            if (WHEN(all(E.Word_Class == 1, R.T(i) == E.Headword + ending, !contains(R.S(P - 2), " "))))
                DO(R.S(P - 2) = "the " + R.S(P - 2));
        }
    }
    // Rule 271: a pending word that repeats the pronoun.
    if (R.right("9801") && WHEN(pending == R.S(P - 4))) pending.clear();
    // Rules 272 and 273: possessive pronouns.
    if (WHEN(all(R.S(P) == "his", E.Possessor_Pronoun == "her"))) {
        DO(R.S(P) = "her");
        return R.finish("98");
    }
    if (WHEN(R.S(P) == "its")) {
        E.Possessor_Pronoun = "its";
        return R.finish("98");
    }
    // Rule 274.
    if (WHEN(all(R.S(P) == "get", begins_with(R.T_in(i + 4), "j\xE4sen")))) DO(R.S(P) = "apply");
    // Rule 275: a participle with a case preposition as a modifier.
    if (all(E.Word_Class == 3, E.Verb_Form_Code > 1, !pending.empty(), in_list(pending, E.Preposition_Columns))) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 276: a title after a genitive.
    if (WHEN(all(R.G(P) > 0, in_list(R.T_in(i + 2), E.Title_Words)))) {
        E.Word_Class = 2;
        DO(R.G(P) = 1);
        DO(R.T(i + 2) = shared::capitalise(R.T(i + 2)));
    }
    // Rule 277.
    if (WHEN(R.S(P) == "would there come")) {
        DO(R.S(P) = "would");
        E.Held_Verb = "come";
    }
    // Rule 278: a number as a modifier (an empty slot counts).
    if (WHEN(all(ends_in_digit(R.S(P)), E.Word_Class == 5, pending.empty(), R.G(P) == 0))) {
        R.code("05");
        DO(R.set_M(P, "Nu"));
        return R.finish();
    }
    // Rules 279 and 280: an adessive before "on" or "oli".
    if (WHEN(all(E.Word_Class < 3, pending == "in", in_list(Right(R.T(i), 3), " lla ll\xE4 "),
                 in_list(R.T_in(i + 2), " on oli "))))
        pending = "on";
    // Rule 281: "to" after "to be ".
    if (all(P > 2, E.Word_Class < 3, pending == "to") && WHEN(begins_with(R.S(P - 2), "to be "))) {
        Finish_Word_Case(E);
        DO(R.S(P) = "to " + R.S(P));
        DO(R.set_M(P, "pr"));
        return R.finish("01");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_11
