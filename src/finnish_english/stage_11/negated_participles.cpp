// Rule stage 11, rules 282 to 308: possessive pronouns coded "98" and a
// doubled possessive dropped, "does not" before a participle as "is not",
// "be" after a singular subject, numeral marks and classes, "well over" with
// its number, "to" before a -maan verb, an object "it" moved behind its
// verb, the current word merged into the previous slot, and single words.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_11/stage_11.h"

namespace kv::stage_11 {

using shared::contains;
using word_forms::Replace_Words;

Flow Stage_11::Possessives_Negated_Participles_Merges() {
    // Rules 282 and 283: a possessive pronoun, with a held verb or without.
    if (WHEN(stage::in_list_lower(S_at(P), English_Possessives))) {
        if (all(!E.Held_Verb.empty(), E.Held_Verb != "not")) {
            if (WHEN_ALL(FACT(P > 2), in_list(S_at(P), " his her its "), Lower_Case_Is(S_at(P - 2), "do")))
                DO(S(P - 2) = "does");
        } else {
            E.Word_Class = 98;
        }
        return finish("98");
    }
    // Rule 284: a possessive doubled after a possessive pronoun.
    if (WHEN(all(contains(S_at(P), " "), right("98"), in_list(shared::first_word(S_at(P)), English_Possessives))))
        DO(S(P) = Mid(S(P), InStr(S(P), " ") + 1));
    // Rule 285.
    if (WHEN_ALL(FACT(P > 3), FACT(right("0301")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 not_lower_first(T_at(i))) &&
        WHEN(all(G_at(P - 2) > 0, not_lower_first(T_at(i - 2)))))
        DO(set_C(P - 2, "88"));
    // Rule 286: a noun moved before the word that carries its preposition.
    if (all(right("0101"), E.Word_Class < 3, !pending.empty()) && WHEN(M4(P - 4) == "pr  ")) {
        DO(S(P - 4) = S(P - 2) + " " + S(P - 4));
        DO(S(P - 2).clear());
        DO(set_C(P - 4, "88"));
        DO(set_C(P - 2, "88"));
        DO(S(P - 4) = LCase(Left(S(P - 4), 1)) + Mid(S(P - 4), 2));
    }
    // Rule 287: "be" after a singular subject.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), begins_with(S_at(P), "be "), FACT(pending.empty()),
                 FACT(E.Verb_Form_Code == 0), FACT(E.Previous_Plural_Flag == 0))) {
        DO(S(P) = Replace_Words(S(P), "be ", "is "));
        return finish("03");
    }
    // Rule 288.
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "taking place"), FACT(E.Previous_Pending_Word == "in"))) {
        DO(S(P) = "event");
        pending = "in";
    }
    // Rule 289: a base-form verb after "longer" or "soon".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), T_at(i) == E.Headword)) {
        if (WHEN(ends_with(S_at(P - 2), " longer"))) return finish("03");
        if (WHEN(S_at(P - 2) == "soon")) return finish("03");
    }
    // Rule 290: a noun with the same pending preposition as the word before.
    if (all(right("01"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word)) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 291: "it is" before a clause-final participle.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(T_at(i + 1) != " "), FACT(E.Verb_Form_Code == 3),
                 FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(S_at(P - 2) == "it is")) {
        Make_English_Verb_Form(E);
        DO(S(P - 2) = "it has been");
        return finish("03");
    }
    // Rule 292.
    if (WHEN_ALL(FACT(S_at(P) == "loads"), FACT(P == 1))) {
        DO(S(P) = "load");
        E.Word_Class = 3;
    }
    // Rule 293: "well over" with its number.
    if (WHEN_ALL(FACT(S_at(P) == "well over"), Val(T_in(i + 2)) > 0)) {
        DO(S(P) = S(P) + " " + T(i + 2));
        i += 2;
        DO(set_M(P, "Nu"));
        return finish("05");
    }
    // Rule 294: a -maan form with "to".
    if (all(E.Word_Class == 3, pending == "to", in_list(Right_View(E.Current_Source_Token, 4), " maan m\xE4\xE4n "))) {
        DO(S(P) = "to " + S(P));
        code("03");
        pending.clear();
        return finish();
    }
    // Rules 295 to 297: "does not" before a participle as "is not".
    if (all(P > 2, E.Word_Class == 3)) {
        DO(S(P - 2) = Trim(S(P - 2)));
        bool negated = false;
        if (WHEN_ALL(ends_with(S_at(P - 2), "does not"), FACT(pending == "is"), FACT(E.Verb_Form_Code > 1))) {
            pending.clear();
            DO(S(P - 2) = Replace_Words(S(P - 2), "does ", "is "));
            negated = true;
        } else if (E.Verb_Form_Code > 1 &&
                   WHEN(all(ends_with(S_at(P - 2), "does not"), E.Verb_Form_Code == 2, pending.empty()))) {
            DO(S(P - 2) = Replace_Words(S(P - 2), "does ", "is "));
            negated = true;
        } else if (P > 4 && WHEN(all(ends_with(S_at(P - 4), "does not"), pending == "is", E.Verb_Form_Code > 1))) {
            pending.clear();
            DO(S(P - 4) = Replace_Words(S(P - 4), "does ", "is "));
            negated = true;
        }
        if (negated) {
            Make_English_Verb_Form(E);
            code("03");
            DO(set_M(P, "pp"));
            return finish();
        }
    }
    // Rule 298: a numeral mark one place off.
    if (right("05") && WHEN(M(P - 2) == " N")) DO(set_M(P - 2, "Nu"));
    // Rule 299.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 2), in_list(S_at(P), E.Number_Words)))
        E.Word_Class = 5;
    // Rule 300.
    if (WHEN_ALL(FACT(right("05")), FACT(S_at(P) == "place"), FACT(T_at(i) == "luo")) && WHEN(M(P - 2) == "Nu")) {
        DO(S(P) = "create");
        E.Word_Class = 3;
    }
    // Rule 301: "vastaa" after a singular noun.
    if (right("01") && WHEN(all(T_at(i) == "vastaa", E.Previous_Plural_Flag == 0, E.Previous_Pending_Word.empty()))) {
        DO(S(P) = "answers");
        E.Word_Class = 3;
        code("03");
        E.Plural_Flag = 1;
        return finish();
    }
    // Rule 302: a genitive modifier after a noun.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0))) {
        Finish_Word_Case(E);
        return finish("05");
    }
    // Rule 303.
    if (WHEN_ALL(FACT(S_at(P) == "made"), FACT(T_at(i) == "tehdyt"))) {
        DO(S(P) = "carried out");
        E.Word_Class = 3;
        E.Verb_Form_Code = 2;
        code("03");
        DO(set_M(P, "pp"));
        E.Plural_Flag = 0;
        return finish();
    }
    // Rule 304: a degree adverb before a word with a pending preposition.
    if (all(P > 2, !pending.empty()) && WHEN(stage::in_list_lower(S_at(P - 2), " extremely completely "))) {
        DO(G(P - 2) = 1);
        DO(set_M(P - 2, "g1"));
    }
    // Rule 305: "lis\xE4\xE4" as "increases".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 5), FACT(S_at(P) == "more")) &&
        WHEN(all(E.Previous_Word_Class < 3, Lower_Case_Is(T_at(i - 2), E.Previous_Headword), T_at(i) == "lis\xE4\xE4"))) {
        DO(S(P) = "increases");
        E.Word_Class = 3;
        return finish("03");
    }
    // Rule 306: an object "sit\xE4" behind its verb; the merged slot goes on as
    // the current word.
    if (all(P > 2, E.Word_Class == 3) && WHEN(all(S_at(P - 2) == "it", T_at(i - 2) == "sit\xE4"))) {
        Text merged;
        DO(merged = S(P) + " it");
        if (move_to(2, merged)) cut();
    }
    // Rule 307: "olevat" before a plural noun.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(E.Plural_Flag > 0), FACT(G_at(P) == 0),
                 FACT(pending.empty())) &&
        WHEN(all(S_at(P - 2) == "be", T_at(i - 2) == "olevat"))) {
        DO(S(P - 2).clear());
        DO(set_C(P - 2, "88"));
    }
    // Rule 308: a genitive after a number word.
    if (WHEN_ALL(FACT(G_at(P) > 0), FACT(right("05"))) && WHEN(in_list(S_at(P - 2), E.Number_Words))) {
        if (join()) {
            DO(G(P) = 1);
            DO(set_M(P, "g1"));
            return finish();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_11
