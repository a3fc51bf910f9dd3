// Rule stage 11, rules 236 to 258: a noun after a genitive or a possessive
// as an English "X of Y" phrase, a numeral with "year" as "-year-olds", two
// numerals with "to years" as "for N M years", past and perfect forms made
// to agree with a plural subject by "were ", a held verb attached to the
// previous noun, the progressive of a -massa form, and single words.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_11/stage_11.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_11 {

using shared::contains;
using word_forms::Replace_Words;

Flow Genitive_Phrases_Years_Plural_Past(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rules 236 and 237: a genitive after a verb loses its flag.
    if ((WHEN(all(R.right("0301"), E.Word_Class < 3, !pending.empty(), not_lower_first(R.T(i)))) &&
         WHEN(all(not_upper_first(R.T(i - 2)), R.G(P - 2) > 0))) ||
        (WHEN(all(R.right("0301"), begins_with(R.S(P), "to have "))) && WHEN(R.G(P - 2) > 0))) {
        DO(R.set_C(P - 2, "88"));
        DO(R.G(P - 2) = 0);
    }
    // Rule 238: a numeral with "-year-olds" ("t\xE4ytt\xE4neiden" consumed).
    if (WHEN(all(R.right("05"), R.S(P) == "year", R.T_in(i + 2) == "t\xE4ytt\xE4neiden")) && WHEN(R.M(P - 2) == "Nu")) {
        Text merged;
        DO(merged = R.S(P - 2) + "-year-olds");
        if (R.move_to(2, merged)) {
            i += 2;
            DO(R.set_C(P - 2, "88"));
            return R.finish();
        }
    }
    // Rules 239 to 241: a noun after a possessive, a placed preposition or a
    // genitive: "the X of Y", "X prep Y", "X of (the) Y".
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0, !E.Previous_Pending_Word.empty()))) {
        if (WHEN(in_list(E.Previous_Pending_Word, " my your our their his her its "))) {
            Finish_Word_Case(E);
            Text merged;
            DO(merged = "the " + R.S(P) + " of " + R.S(P - 2));
            if (R.move_to(2, merged)) {
                DO(R.set_separator(i + 1, ", "));
                return R.finish();
            }
        }
        if (WHEN(all(in_list(E.Previous_Pending_Word, E.Preposition_Columns), R.M(P - 2) == "pr"))) {
            Finish_Word_Case(E);
            Text merged;
            DO(merged = R.S(P) + " " + R.S(P - 2));
            if (R.move_to(2, merged)) {
                DO(R.set_separator(i + 1, ", "));
                return R.finish();
            }
        }
    }
    if (WHEN(all(P > 3, R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0, E.Previous_Pending_Word.empty())) &&
        WHEN(R.M(P - 2) == "g1")) {
        Text connector = WHEN(not_lower_first(R.T(i))) ? " of " : " of the ";
        if (WHEN(not_lower_first(R.T(i - 2)))) connector = " of ";
        Finish_Word_Case(E);
        Text merged;
        DO(merged = R.S(P) + connector + R.S(P - 2));
        if (R.move_to(2, merged)) {
            DO(R.set_separator(i + 1, ", "));
            DO(R.G(P) = 0);
            DO(R.set_M(P, "  "));
            return R.finish();
        }
    }
    // Rule 242.
    if (WHEN(all(R.right("88"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty())) &&
        WHEN(R.S(P - 2) == "does not consider")) {
        DO(R.S(P - 2) = "should not");
        return R.finish("03");
    }
    // Rule 243: "se" before an adjective.
    if (all(R.right("29"), E.Word_Class == 5, pending.empty()) && WHEN(R.T(i - 2) == "se")) {
        DO(R.S(P - 2) = "the");
        DO(R.set_C(P - 2, "88"));
    }
    // Rule 244: a noun, an auxiliary and a verb as the whole sentence so far.
    if (WHEN(all(R.C == "019503", E.Word_Class < 3, R.G(P) == 0, pending.empty()))) {
        if (R.restructured()) return R.finish();
    }
    // Rule 245.
    if (WHEN(all(R.right("01"), R.T(i) == "p\xE4\xE4st\xE4")) && WHEN(R.G(P - 2) == 0)) {
        DO(R.S(P) = "allow");
        E.Word_Class = 3;
    }
    // Rule 246: a noun after "to be ".
    if (all(R.right("01"), E.Word_Class < 3) && WHEN(begins_with(R.S(P - 2), "to be "))) DO(R.set_C(P - 2, "88"));
    // Rule 247: a title word before a name.
    if (WHEN(all(in_list(LCase(R.T(i)), E.Title_Words), R.T(i + 1) == " ", not_lower_first(R.T(i))))) Join_Name_Phrase(E);
    // Rule 248.
    if (WHEN(all(R.right("01"), R.S(P) == "biscuit", R.T(i) == "keksi"))) {
        DO(R.S(P) = "invent");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 249: a postposition after an "of" or "and" phrase.
    if (all(R.right("88"), E.Word_Class == 81, E.Previous_Word_Class < 3)) {
        for (const char* joint : {" of ", " and "}) {
            if (WHEN(contains(R.S(P - 2), joint))) {
                DO(R.set_C(P - 2, "01"));
                DO(R.set_M(P - 2, "g1"));
                DO(R.G(P - 2) = 1);
            }
        }
    }
    // Rule 250: "for N M years".
    if (WHEN(all(R.right("0505"), R.S(P) == "to years")) && WHEN(R.M4(P - 4) == "  Nu")) {
        Text merged;
        DO(merged = "for " + R.S(P - 4) + " " + R.S(P - 2) + " years");
        if (R.move_to(4, merged)) {
            R.cut();
            R.cut();
            return R.finish("88");
        }
    }
    // Rule 251: a word after "hieman" joins it; the joined slot goes on as
    // the current word.
    if (all(R.right("05"), !pending.empty(), any(E.Word_Class < 3, E.Word_Class == 5)) &&
        WHEN(in_list(R.T(i - 2), " hieman "))) {
        if (R.join()) R.cut();
    }
    // Rules 252 and 253: past forms after a plural subject.
    if (all(R.right("01"), E.Previous_Plural_Flag > 0, pending == "was", E.Word_Class == 3, E.Verb_Form_Code == 2)) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        DO(R.S(P) = "were " + R.S(P));
        return R.finish();
    }
    if (WHEN(all(R.right("01"), E.Previous_Plural_Flag > 0, begins_with(R.S(P), "be "), E.Word_Class == 3,
                 E.Verb_Form_Code > 0))) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.S(P) = Replace_Words(R.S(P), "be ", "were "));
        return R.finish();
    }
    // Rules 254 to 256.
    if (E.Word_Class == 7) {
        DO(R.G(P) = 1);
        E.Plural_Flag = 1;
        E.Word_Class = 1;
    }
    if (WHEN(R.S(P) == "uberi")) {
        DO(R.S(P) = "Uber");
        E.Word_Class = 2;
    }
    if (WHEN(R.S(P) == "no")) E.Word_Class = 78;
    // Rule 257: a held verb after a noun.
    if (all(P > 2, E.Previous_Word_Class < 3, !E.Held_Verb.empty())) {
        DO(R.S(P - 2) = R.S(P - 2) + " " + E.Held_Verb);
        E.Held_Verb.clear();
        E.Held_Question_Verb.clear();
        DO(R.set_C(P - 2, "88"));
    }
    // Rule 258: the progressive of a -massa form.
    if (all(!R.right("95"), pending.empty(), E.Word_Class == 3,
            in_list(Right(E.Current_Source_Token, 5), " massa m\xE4ss\xE4 "))) {
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        if (WHEN(all(R.right("01"), contains(R.S(P - 2), " and ")))) E.Previous_Plural_Flag = 1;
        DO(R.S(P) = (E.Previous_Plural_Flag == 0 ? "is " : "are ") + R.S(P));
        return R.finish("88");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_11
