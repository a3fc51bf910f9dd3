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

Flow Stage_11::Streets_Agreement_Possessive_Pronouns() {
    // Rule 259: a street or a road after a name.
    if (P > 2) {
        const char* way = nullptr;
        if (WHEN_ALL(FACT(S_at(P) == "on the street"), not_lower_first(S_at(P - 2))))
            way = " street";
        else if (WHEN_ALL(FACT(S_at(P) == "on the road"), not_lower_first(S_at(P - 2))))
            way = " road";
        Text merged;
        if (way) DO(merged = "on " + S(P - 2) + way);
        if (way && move_to(2, merged)) {
            DO(set_M(P, "pr"));
            return finish();
        }
    }
    // Rules 260 to 263: "is" and "are" by the previous word's number.
    if (E.Previous_Word_Class < 3) {
        if (E.Previous_Plural_Flag > 0) {
            if (WHEN(begins_with(S_at(P), "is "))) DO(S(P) = Replace_Words(S(P), "is ", "are "));
            if (pending == "is") pending = "are";
        } else {
            if (WHEN(begins_with(S_at(P), "are "))) DO(S(P) = Replace_Words(S(P), "are ", "is "));
            if (pending == "are") pending = "is";
        }
    }
    // Rule 264: a word after "L\xE4nnen".
    if (WHEN_ALL(FACT(P > 2), not_lower_first(T_at(i)), FACT(!pending.empty()),
                 FACT(E.Word_Class < 3)) && WHEN(T_at(i - 2) == "L\xE4nnen")) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P - 2) + " " + pending + " " + S(P));
        if (move_to(2, merged)) {
            DO(set_C(P, "01"));
            DO(set_M(P, "pr"));
            return finish();
        }
    }
    // Rule 265: the previous word counted as singular after a partitive or a
    // capitalised source word.
    if (right("01")) {
        if (WHEN(T_at(i - 2) == E.Previous_Headword + "a")) E.Previous_Plural_Flag = 0;
        if (WHEN(T_at(i - 2) == E.Previous_Headword + "\xE4")) E.Previous_Plural_Flag = 0;
        if (WHEN(not_lower_first(T_at(i - 2)))) E.Previous_Plural_Flag = 0;
    }
    // Rule 266: a word in "'s" as a name waiting for its head.
    if (WHEN(ends_with(S_at(P), "'s"))) {
        DO(S(P) = Replace(S(P), "'s", ""));
        DO(G(P) = 1);
        E.Word_Class = 2;
    }
    // Rule 267: a numeral mark written one place out.
    {
        const long k = InStr(E.Word_Marks, "Nuu");
        if (k > 0) DO(Mid_Set(E.Word_Marks, k, 3, " Nu"));
    }
    // Rules 268 and 269.
    if (WHEN_ALL(FACT(T_at(i) == "takaa"), ends_with(T_in(i + 2), "lle"))) {
        DO(S(P) = "guarantees");
        E.Word_Class = 3;
        code("03");
        E.Plural_Flag = 1;
        return finish();
    }
    if (WHEN(T_at(i) == "ylensi")) {
        DO(S(P) = "promote");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 270: "the " before the modifier of a partitive noun.
    if (right("05")) {
        for (const char* ending : {"a", "\xE4"}) {
            if (WHEN_ALL(FACT(E.Word_Class == 1), T_at(i) == E.Headword + ending, !contains(S_at(P - 2), " ")))
                DO(S(P - 2) = "the " + S(P - 2));
        }
    }
    // Rule 271: a pending word that repeats the pronoun.
    if (right("9801") && WHEN(pending == S_at(P - 4))) pending.clear();
    // Rules 272 and 273: possessive pronouns.
    if (WHEN_ALL(FACT(S_at(P) == "his"), FACT(E.Possessor_Pronoun == "her"))) {
        DO(S(P) = "her");
        return finish("98");
    }
    if (WHEN(S_at(P) == "its")) {
        E.Possessor_Pronoun = "its";
        return finish("98");
    }
    // Rule 274.
    if (WHEN_ALL(FACT(S_at(P) == "get"), begins_with(T_in(i + 4), "j\xE4sen"))) DO(S(P) = "apply");
    // Rule 275: a participle with a case preposition as a modifier.
    if (all(E.Word_Class == 3, E.Verb_Form_Code > 1, !pending.empty(), in_list(pending, E.Preposition_Columns))) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 276: a title after a genitive.
    if (WHEN_ALL(FACT(G_at(P) > 0), in_list(T_in(i + 2), E.Title_Words))) {
        E.Word_Class = 2;
        DO(G(P) = 1);
        DO(T(i + 2) = shared::capitalise(T(i + 2)));
    }
    // Rule 277.
    if (WHEN(S_at(P) == "would there come")) {
        DO(S(P) = "would");
        E.Held_Verb = "come";
    }
    // Rule 278: a number as a modifier (an empty slot counts).
    if (WHEN_ALL(ends_in_digit(S_at(P)), FACT(E.Word_Class == 5), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        code("05");
        DO(set_M(P, "Nu"));
        return finish();
    }
    // Rules 279 and 280: an adessive before "on" or "oli".
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending == "in"), in_list(Right_View(T_at(i), 3), " lla ll\xE4 "),
                 in_list(T_in(i + 2), " on oli ")))
        pending = "on";
    // Rule 281: "to" after "to be ".
    if (all(P > 2, E.Word_Class < 3, pending == "to") && WHEN(begins_with(S_at(P - 2), "to be "))) {
        Finish_Word_Case(E);
        DO(S(P) = "to " + S(P));
        DO(set_M(P, "pr"));
        return finish("01");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_11
