// Rule stage 11, rules 236 to 258: a noun after a genitive or a possessive
// as an English "X of Y" phrase, a numeral with "year" as "-year-olds", two
// numerals with "to years" as "for N M years", past and perfect forms made
// to agree with a plural subject by "were ", a held verb attached to the
// previous noun, the progressive of a -massa form, and single words.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/stage_11/stage_11.h"

namespace kv::stage_11 {

using shared::contains;
using word_forms::Replace_Words;

Flow Stage_11::Genitive_Phrases_Years_Plural_Past() {
    // Rules 236 and 237: a genitive after a verb loses its flag.
    if ((WHEN(all(right("0301"), E.Word_Class < 3, !pending.empty(), not_lower_first(T_at(i)))) &&
         WHEN(all(not_upper_first(T_at(i - 2)), G_at(P - 2) > 0))) ||
        (WHEN(all(right("0301"), begins_with(S_at(P), "to have "))) && WHEN(G_at(P - 2) > 0))) {
        DO(set_C(P - 2, "88"));
        DO(G(P - 2) = 0);
    }
    // Rule 238: a numeral with "-year-olds" ("t\xE4ytt\xE4neiden" consumed).
    if (WHEN_ALL(FACT(right("05")), FACT(S_at(P) == "year"),
                 FACT(T_in(i + 2) == "t\xE4ytt\xE4neiden")) && WHEN(M(P - 2) == "Nu")) {
        Text merged;
        DO(merged = S(P - 2) + "-year-olds");
        if (move_to(2, merged)) {
            i += 2;
            DO(set_C(P - 2, "88"));
            return finish();
        }
    }
    // Rules 239 to 241: a noun after a possessive, a placed preposition or a
    // genitive: "the X of Y", "X prep Y", "X of (the) Y".
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(!E.Previous_Pending_Word.empty()))) {
        if (WHEN(in_list(E.Previous_Pending_Word, " my your our their his her its "))) {
            Finish_Word_Case(E);
            Text merged;
            DO(merged = "the " + S(P) + " of " + S(P - 2));
            if (move_to(2, merged)) {
                DO(set_separator(i + 1, ", "));
                return finish();
            }
        }
        if (WHEN_ALL(in_list(E.Previous_Pending_Word, E.Preposition_Columns), FACT(M(P - 2) == "pr"))) {
            Finish_Word_Case(E);
            Text merged;
            DO(merged = S(P) + " " + S(P - 2));
            if (move_to(2, merged)) {
                DO(set_separator(i + 1, ", "));
                return finish();
            }
        }
    }
    if (WHEN_ALL(FACT(P > 3), FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(E.Previous_Pending_Word.empty())) &&
        WHEN(M(P - 2) == "g1")) {
        Text connector = WHEN(not_lower_first(T_at(i))) ? " of " : " of the ";
        if (WHEN(not_lower_first(T_at(i - 2)))) connector = " of ";
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P) + connector + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_separator(i + 1, ", "));
            DO(G(P) = 0);
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 242.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(pending.empty())) &&
        WHEN(S_at(P - 2) == "does not consider")) {
        DO(S(P - 2) = "should not");
        return finish("03");
    }
    // Rule 243: "se" before an adjective.
    if (all(right("29"), E.Word_Class == 5, pending.empty()) && WHEN(T_at(i - 2) == "se")) {
        DO(S(P - 2) = "the");
        DO(set_C(P - 2, "88"));
    }
    // Rule 244: a noun, an auxiliary and a verb as the whole sentence so far.
    if (WHEN_ALL(FACT(C == "019503"), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()))) {
        if (restructured()) return finish();
    }
    // Rule 245.
    if (WHEN_ALL(FACT(right("01")), FACT(T_at(i) == "p\xE4\xE4st\xE4")) &&
        WHEN(G_at(P - 2) == 0)) {
        DO(S(P) = "allow");
        E.Word_Class = 3;
    }
    // Rule 246: a noun after "to be ".
    if (all(right("01"), E.Word_Class < 3) && WHEN(begins_with(S_at(P - 2), "to be "))) DO(set_C(P - 2, "88"));
    // Rule 247: a title word before a name.
    if (WHEN_ALL(stage::in_list_lower(T_at(i), E.Title_Words), FACT(T_at(i + 1) == " "), not_lower_first(T_at(i))))
        Join_Name_Phrase(E);
    // Rule 248.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "biscuit"), FACT(T_at(i) == "keksi"))) {
        DO(S(P) = "invent");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 249: a postposition after an "of" or "and" phrase.
    if (all(right("88"), E.Word_Class == 81, E.Previous_Word_Class < 3)) {
        for (const char* joint : {" of ", " and "}) {
            if (WHEN(contains(S_at(P - 2), joint))) {
                DO(set_C(P - 2, "01"));
                DO(set_M(P - 2, "g1"));
                DO(G(P - 2) = 1);
            }
        }
    }
    // Rule 250: "for N M years".
    if (WHEN_ALL(FACT(right("0505")), FACT(S_at(P) == "to years")) &&
        WHEN(M4(P - 4) == "  Nu")) {
        Text merged;
        DO(merged = "for " + S(P - 4) + " " + S(P - 2) + " years");
        if (move_to(4, merged)) {
            cut();
            cut();
            return finish("88");
        }
    }
    // Rule 251: a word after "hieman" joins it; the joined slot goes on as
    // the current word.
    if (all(right("05"), !pending.empty(), any(E.Word_Class < 3, E.Word_Class == 5)) &&
        WHEN(in_list(T_at(i - 2), " hieman "))) {
        if (join()) cut();
    }
    // Rules 252 and 253: past forms after a plural subject.
    if (all(right("01"), E.Previous_Plural_Flag > 0, pending == "was", E.Word_Class == 3, E.Verb_Form_Code == 2)) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        DO(S(P) = "were " + S(P));
        return finish();
    }
    if (WHEN_ALL(FACT(right("01")), FACT(E.Previous_Plural_Flag > 0), begins_with(S_at(P), "be "),
                 FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code > 0))) {
        Make_English_Verb_Form(E);
        code("03");
        DO(S(P) = Replace_Words(S(P), "be ", "were "));
        return finish();
    }
    // Rules 254 to 256.
    if (E.Word_Class == 7) {
        DO(G(P) = 1);
        E.Plural_Flag = 1;
        E.Word_Class = 1;
    }
    if (WHEN(S_at(P) == "uberi")) {
        DO(S(P) = "Uber");
        E.Word_Class = 2;
    }
    if (WHEN(S_at(P) == "no")) E.Word_Class = 78;
    // Rule 257: a held verb after a noun.
    if (all(P > 2, E.Previous_Word_Class < 3, !E.Held_Verb.empty())) {
        DO(S(P - 2) = S(P - 2) + " " + E.Held_Verb);
        E.Held_Verb.clear();
        E.Held_Question_Verb.clear();
        DO(set_C(P - 2, "88"));
    }
    // Rule 258: the progressive of a -massa form.
    if (all(!right("95"), pending.empty(), E.Word_Class == 3,
            in_list(Right_View(E.Current_Source_Token, 5), " massa m\xE4ss\xE4 "))) {
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        if (WHEN_ALL(FACT(right("01")), contains(S_at(P - 2), " and "))) E.Previous_Plural_Flag = 1;
        DO(S(P) = (E.Previous_Plural_Flag == 0 ? "is " : "are ") + S(P));
        return finish("88");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_11
