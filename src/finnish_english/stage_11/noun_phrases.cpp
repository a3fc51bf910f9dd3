// Rule stage 11, rules 105 to 149: a noun joined to the noun, genitive or
// modifier before it, pending prepositions placed before pronouns and nouns,
// "to " before a verb in its dictionary form, numerals and number words
// marked "Nu", the first word of a sentence coded, a clause-final past verb
// moved in front of its "to" phrase, a clause-final "yh\xE4" as " still", and
// a handful of single words and phrases.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_11/stage_11.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_11 {

using shared::contains;

namespace {
constexpr const char* Still_Word = "yh\xE4";
}  // namespace

Flow Noun_Phrases_Infinitives_Numerals(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 105.
    if (WHEN(all(P == 1, R.S(P) == "loads"))) DO(R.S(P) = "load");
    // Rule 106: "on" as "is".
    if (WHEN(all(R.S(P) == "on", R.T(i) == "on"))) {
        DO(R.S(P) = "is");
        E.Word_Class = 95;
    }
    // Rule 107: a decade such as "1990s".
    if (WHEN(all(ends_with(R.S(P), "s"), InStr("0123456789", shared::first_char(R.S(P))) > 0))) {
        R.code("01");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 108: a plural verb after a capitalised noun.
    if (all(P > 4, R.right("01"), E.Word_Class == 3, E.Plural_Flag > 0, pending.empty()) &&
        WHEN(not_lower_first(R.S(P - 2)))) {
        Make_English_Plural(E);
        return R.finish("03");
    }
    // Rule 109: a genitive, a modifier and a noun as one " of the " phrase.
    if (WHEN(all(R.right("0105"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) && WHEN(R.M4(P - 4) == "g1  ")) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = R.S(P - 2) + R.S(P - 1) + R.S(P) + " of the " + R.S(P - 4));
        if (R.move_to(4, merged)) {
            R.cut();
            R.cut();
            R.code("88");
            DO(R.set_M(P, "  "));
            DO(R.G(P) = 0);
            return R.finish();
        }
    }
    // Rule 110: two modifiers under the same "from " preposition.
    if (all(R.right("05"), E.Word_Class == 5, !pending.empty(), !E.Previous_Pending_Word.empty()) &&
        WHEN(all(Left(R.S(P - 2), 5) == "from ", Left(pending, 5) == "from "))) {
        DO(R.S(P - 2) = Replace(R.S(P - 2), "from ", ""));
        DO(Strip_Article(E, P - 2));
        Text merged;
        DO(merged = pending + " " + R.S(P - 2) + R.S(P - 1) + R.S(P));
        if (R.move_to(2, merged)) return R.finish();
    }
    // Rule 111: a verb in its dictionary form after a verb takes "to ".
    if (WHEN(all(R.right("03"), E.Word_Class == 3, E.Headword == R.T(i), E.Verb_Form_Code == 0, pending.empty())) &&
        WHEN(R.S(P - 1) == " ")) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 112: ... and after a possessive.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, E.Headword == R.T(i), !E.Previous_Pending_Word.empty())) &&
        WHEN(in_list(E.Previous_Pending_Word, " my your our their his her its "))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 113: a modifier before punctuation.
    if (WHEN(all(E.Word_Class == 5, R.T(i + 1) != " ", pending.empty()))) return R.finish("05");
    // Rule 114.
    if (WHEN(all(R.right("0103"), E.Word_Class < 3, pending.empty(), R.G(P) == 0))) {
        if (R.restructured()) return R.finish();
    }
    // Rule 115: " for" dropped before a verb with a pending "to".
    if (all(P > 2, E.Word_Class == 3, pending == "to") && WHEN(Right(R.S(P - 2), 4) == " for"))
        DO(R.S(P - 2) = Replace(R.S(P - 2), " for", ""));
    // Rule 116: a noun after an unmarked noun shares its slot and code.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) && WHEN(R.M(P - 2) == "  ")) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 117: a postposition after a genitive.
    if (all(R.right("01"), E.Word_Class == 81) && WHEN(R.M(P - 2) == "g1")) {
        const Text joiner = WHEN(not_lower_first(R.S(P - 2))) ? " " : " the ";
        Text merged;
        DO(merged = R.S(P) + joiner + R.S(P - 2));
        if (R.move_to(2, merged)) {
            DO(R.set_C(P, "88"));
            DO(R.set_M(P, "  "));
            return R.finish();
        }
    }
    // Rule 118: "is" after a numeral.
    if (WHEN(all(R.right("05"), R.S(P) == "is")) && WHEN(R.M(P - 2) == "Nu")) DO(R.S(P) = "are");
    // Rule 119: " of" dropped before a word that is neither nominal nor modifier.
    if (all(P > 2, E.Word_Class > 2, E.Word_Class != 5) && WHEN(Right(R.S(P - 2), 3) == " of"))
        DO(R.S(P - 2) = Replace(R.S(P - 2), " of", ""));
    // Rule 120: a genitive modifier and a genitive noun in one slot.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.G(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_C(P, "01"));
            DO(R.G(P + 2) = 0);
            return R.finish();
        }
    }
    // Rule 121: "will not be" after the negation verb.
    if (WHEN(all(R.right("78"), E.Word_Class == 3, E.Verb_Form_Code == 2, pending == "is", !contains(R.S(P), " ")))) {
        DO(R.S(P - 2) = "will not be");
        DO(R.set_C(P - 2, "88"));
        Make_English_Verb_Form(E);
        return R.finish("03");
    }
    // Rule 122: object pronouns before "to have".
    if (WHEN(all(P > 2, Left(R.S(P), 8) == "to have "))) {
        if (WHEN(R.S(P - 2) == "their")) DO(R.S(P - 2) = "them");
        if (WHEN(R.S(P - 2) == "his")) DO(R.S(P - 2) = "him");
        if (WHEN(R.S(P - 2) == "its")) DO(R.S(P - 2) = "it");
    }
    // Rule 123: a verb after "which".
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) && WHEN(LCase(R.S(P - 2)) == "which"))
        return R.finish("03");
    // Rules 124 and 125: a numeral, by its value or as a number word.
    if (WHEN(all(E.Word_Class == 5, pending.empty(), R.G(P) == 0,
                 any(Val(R.S(P)) > 0, in_list(R.S(P), E.Number_Words))))) {
        R.code("05");
        DO(R.set_M(P, "Nu"));
        return R.finish();
    }
    // Rule 126: a pending preposition before a pronoun and its word.
    if (all(R.right("98"), !pending.empty(), in_list(pending, E.Preposition_Columns))) {
        const char* code = E.Word_Class < 3 ? "88" : "01";
        Text merged;
        DO(merged = pending + " " + R.S(P - 2) + R.S(P - 1) + R.S(P));
        if (R.move_to(2, merged)) {
            DO(R.set_C(P, code));
            DO(R.set_M(P, "pr"));
            return R.finish();
        }
    }
    // Rule 127.
    if (WHEN(all(R.T(i) == "Heit\xE4", P == 1))) {
        DO(R.S(P) = "throw");
        E.Word_Class = 3;
    }
    // Rule 128: "keksi" before a word in -n.
    if (WHEN(all(R.S(P) == "biscuit", R.T(i) == "keksi", Right(R.T_in(i + 2), 1) == "n"))) {
        DO(R.S(P) = "invent");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 129: a plural verb.
    if (all(E.Word_Class == 3, E.Plural_Flag > 0, pending.empty())) {
        Make_English_Plural(E);
        return R.finish("03");
    }
    // Rule 130: a singular genitive noun after a verb takes "the ".
    if (WHEN(all(R.right("03"), R.G(P) > 0, E.Plural_Flag == 0, E.Word_Class == 1, pending.empty()))) {
        DO(R.S(P) = "the " + R.S(P));
        R.code("01");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 131.
    if (WHEN(all(P > 2, R.S(P) == "has not been")) && WHEN(R.S(P - 2) == "is not")) DO(R.S(P - 2).clear());
    // Rule 132.
    if (all(P > 2, E.Word_Class < 3, pending == "from") && WHEN(R.S(P - 2) == "changed")) DO(R.S(P - 2) = "moved");
    // Rule 133: a past participle as the first word.
    if (WHEN(all(P == 1, E.Word_Class == 3, E.Verb_Form_Code == 3, pending.empty(), R.G(P) == 0))) {
        Make_English_Verb_Form(E);
        return R.finish("05");
    }
    // Rule 134: a verb in its dictionary form after another takes "to ".
    if (WHEN(all(R.right("03"), E.Word_Class == 3, E.Headword == R.T(i), pending.empty(), E.Verb_Form_Code == 0)) &&
        WHEN(E.Previous_Headword == R.T(i - 2))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 135: a singular genitive noun after an auxiliary and a verb.
    if (WHEN(all(R.right("9503"), R.G(P) > 0, E.Plural_Flag == 0, E.Word_Class == 1, pending.empty()))) {
        Text article;
        DO(Article_For_Word(E, R.S(P), article));
        if (WHEN(!Trim(article).empty())) DO(R.S(P) = article + " " + R.S(P));
        R.code("01");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 136: a clause-final past verb moved in front of its "to" phrase.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 1, pending.empty(), R.T(i + 1) != " ")) &&
        WHEN(any(E.Previous_Pending_Word == "to", Left(R.S(P - 2), 3) == "to "))) {
        Make_English_Verb_Form(E);
        Text merged;
        DO(merged = R.S(P) + " " + R.S(P - 2));
        if (R.move_to(2, merged)) return R.finish();
    }
    // Rule 137: a placed preposition before punctuation.
    if (WHEN(all(R.right("01"), R.G(P) == 0, E.Word_Class < 3, pending.empty())) &&
        WHEN(all(R.M(P - 2) == "pr", R.S(P - 1) != " ")))
        DO(R.set_C(P - 2, "88"));
    // Rule 138: a modifier after "to be ".
    if (WHEN(all(P > 2, E.Word_Class == 5, pending.empty(), R.G(P) == 0)) && WHEN(Left(R.S(P - 2), 6) == "to be "))
        return R.finish("05");
    // Rule 139: "Onni" as a name.
    if (WHEN(all(R.S(P) == "luck", R.T(i) == "Onni"))) {
        DO(R.S(P) = "Onni");
        Join_Name_Phrase(E);
    }
    // Rules 140 to 142: the first word of the sentence.
    if (WHEN(all(P == 1, E.Word_Class < 3, pending.empty(), R.G(P) == 0))) {
        Finish_Word_Case(E);
        R.C = "01";
        return R.finish();
    }
    if (WHEN(all(P == 1, E.Word_Class < 3, pending.empty(), R.G(P) > 0))) {
        Finish_Word_Case(E);
        R.C = "01";
        DO(R.set_M(1, "g1"));
        return R.finish();
    }
    if (WHEN(all(P == 1, E.Word_Class == 5, pending.empty(), R.G(P) == 0))) {
        Finish_Word_Case(E);
        R.C = "05";
        return R.finish();
    }
    // Rule 143: a possessor and a genitive modifier joined with "'s "; the
    // joined slot goes on as the current word.
    if (WHEN(all(R.right("01"), E.Word_Class == 5, R.G(P) > 0))) {
        const char* suffix = E.Previous_Plural_Flag > 0 ? "' " : "'s ";
        if (WHEN(R.G(P - 2) > 0)) {
            DO(R.G(P) = 0);
            Text merged;
            DO(merged = R.S(P - 2) + suffix + R.S(P));
            if (R.move_to(2, merged)) R.cut();
        }
    }
    // Rule 144: a pending preposition on a noun after a verb.
    if (all(R.right("03"), E.Word_Class < 3, !pending.empty())) {
        const Text joiner = WHEN(not_lower_first(R.T(i))) ? " " : " the ";
        Finish_Word_Case(E);
        DO(R.S(P) = pending + joiner + R.S(P));
        R.code("01");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 145: a "for ... -ing" phrase after a genitive.
    if (WHEN(all(R.right("01"), E.Word_Class == 9, Left(R.S(P), 4) == "for ", Right(R.S(P), 3) == "ing")) &&
        WHEN(R.G(P - 2) > 0)) {
        DO(R.G(P) = 0);
        Text merged;
        DO(merged = R.S(P) + " the " + R.S(P - 2));
        if (R.move_to(2, merged)) {
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rule 146.
    if (all(R.right("98"), pending == E.Possessor_Pronoun)) DO(pending = R.S(P - 2));
    // Rule 147: modal phrases before a verb as auxiliaries.
    if (all(P > 2, E.Word_Class == 3)) {
        for (const char* modal : {"could have", "could be", "can be"}) {
            if (WHEN(R.S(P - 2) == modal)) {
                DO(R.set_C(P - 2, "95"));
                E.Verb_Form_Code = 2;
            }
        }
    }
    // Rules 148 and 149: a clause-final "yh\xE4" two words ahead as " still".
    if (WHEN(all(E.Word_Class == 3, !pending.empty(), R.T_in(i + 4) == Still_Word, R.T_in(i + 5) != " "))) {
        pending += " still";
        DO(R.T(i + 4).clear());
    }
    if (WHEN(all(R.right("01"), E.Word_Class == 3, pending.empty(), R.T_in(i + 4) == Still_Word,
                 R.T_in(i + 5) != " "))) {
        DO(R.T(i + 4).clear());
        DO(R.S(P - 2) = R.S(P - 2) + " still");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_11
