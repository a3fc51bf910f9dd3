// Rule stage 11, rules 105 to 149: a noun joined to the noun, genitive or
// modifier before it, pending prepositions placed before pronouns and nouns,
// "to " before a verb in its dictionary form, numerals and number words
// marked "Nu", the first word of a sentence coded, a clause-final past verb
// moved in front of its "to" phrase, a clause-final "yh\xE4" as " still", and
// a handful of single words and phrases.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_11/stage_11.h"

namespace kv::stage_11 {

using shared::contains;

namespace {
constexpr const char* Still_Word = "yh\xE4";
}  // namespace

Flow Stage_11::Noun_Phrases_Infinitives_Numerals() {
    // Rule 105.
    if (WHEN_ALL(FACT(P == 1), FACT(S_at(P) == "loads"))) DO(S(P) = "load");
    // Rule 106: "on" as "is".
    if (WHEN_ALL(FACT(S_at(P) == "on"), FACT(T_at(i) == "on"))) {
        DO(S(P) = "is");
        E.Word_Class = 95;
    }
    // Rule 107: a decade such as "1990s".
    if (WHEN(all(ends_with(S_at(P), "s"), InStr("0123456789", shared::first_char(S_at(P))) > 0))) {
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 108: a plural verb after a capitalised noun.
    if (all(P > 4, right("01"), E.Word_Class == 3, E.Plural_Flag > 0, pending.empty()) &&
        WHEN(not_lower_first(S_at(P - 2)))) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 109: a genitive, a modifier and a noun as one " of the " phrase.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M4(P - 4) == "g1  ")) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P - 2) + S(P - 1) + S(P) + " of the " + S(P - 4));
        if (move_to(4, merged)) {
            cut();
            cut();
            code("88");
            DO(set_M(P, "  "));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 110: two modifiers under the same "from " preposition.
    if (all(right("05"), E.Word_Class == 5, !pending.empty(), !E.Previous_Pending_Word.empty()) &&
        WHEN(all(Left_View(S_at(P - 2), 5) == "from ", Left_View(pending, 5) == "from "))) {
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "from ", ""));
        DO(Strip_Article(E, P - 2));
        Text merged;
        DO(merged = pending + " " + S(P - 2) + S(P - 1) + S(P));
        if (move_to(2, merged)) return finish();
    }
    // Rule 111: a verb in its dictionary form after a verb takes "to ".
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class == 3), E.Headword == T_at(i), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty())) &&
        WHEN(S_at(P - 1) == " ")) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 112: ... and after a possessive.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), E.Headword == T_at(i),
                 FACT(!E.Previous_Pending_Word.empty())) &&
        WHEN(in_list(E.Previous_Pending_Word, " my your our their his her its "))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 113: a modifier before punctuation.
    if (WHEN_ALL(FACT(E.Word_Class == 5), FACT(T_at(i + 1) != " "), FACT(pending.empty())))
        return finish("05");
    // Rule 114.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        if (restructured()) return finish();
    }
    // Rule 115: " for" dropped before a verb with a pending "to".
    if (all(P > 2, E.Word_Class == 3, pending == "to") && WHEN(Right_View(S_at(P - 2), 4) == " for"))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " for", ""));
    // Rule 116: a noun after an unmarked noun shares its slot and code.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M(P - 2) == "  ")) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 117: a postposition after a genitive.
    if (all(right("01"), E.Word_Class == 81) && WHEN(M(P - 2) == "g1")) {
        const Text joiner = WHEN(not_lower_first(S_at(P - 2))) ? " " : " the ";
        Text merged;
        DO(merged = S(P) + joiner + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_C(P, "88"));
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 118: "is" after a numeral.
    if (WHEN_ALL(FACT(right("05")), FACT(S_at(P) == "is")) && WHEN(M(P - 2) == "Nu"))
        DO(S(P) = "are");
    // Rule 119: " of" dropped before a word that is neither nominal nor modifier.
    if (all(P > 2, E.Word_Class > 2, E.Word_Class != 5) && WHEN(Right_View(S_at(P - 2), 3) == " of"))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " of", ""));
    // Rule 120: a genitive modifier and a genitive noun in one slot.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(G_at(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(P, "01"));
            DO(G(P + 2) = 0);
            return finish();
        }
    }
    // Rule 121: "will not be" after the negation verb.
    if (WHEN_ALL(FACT(right("78")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending == "is"),
                 !contains(S_at(P), " "))) {
        DO(S(P - 2) = "will not be");
        DO(set_C(P - 2, "88"));
        Make_English_Verb_Form(E);
        return finish("03");
    }
    // Rule 122: object pronouns before "to have".
    if (WHEN_ALL(FACT(P > 2), Left_View(S_at(P), 8) == "to have ")) {
        if (WHEN(S_at(P - 2) == "their")) DO(S(P - 2) = "them");
        if (WHEN(S_at(P - 2) == "his")) DO(S(P - 2) = "him");
        if (WHEN(S_at(P - 2) == "its")) DO(S(P - 2) = "it");
    }
    // Rule 123: a verb after "which".
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) && WHEN(Lower_Case_Is(S_at(P - 2), "which")))
        return finish("03");
    // Rules 124 and 125: a numeral, by its value or as a number word.
    if (WHEN(all(E.Word_Class == 5, pending.empty(), G_at(P) == 0, any(Val(S_at(P)) > 0, in_list(S_at(P), E.Number_Words))))) {
        code("05");
        DO(set_M(P, "Nu"));
        return finish();
    }
    // Rule 126: a pending preposition before a pronoun and its word.
    if (all(right("98"), !pending.empty(), in_list(pending, E.Preposition_Columns))) {
        const char* code = E.Word_Class < 3 ? "88" : "01";
        Text merged;
        DO(merged = pending + " " + S(P - 2) + S(P - 1) + S(P));
        if (move_to(2, merged)) {
            DO(set_C(P, code));
            DO(set_M(P, "pr"));
            return finish();
        }
    }
    // Rule 127.
    if (WHEN_ALL(FACT(T_at(i) == "Heit\xE4"), FACT(P == 1))) {
        DO(S(P) = "throw");
        E.Word_Class = 3;
    }
    // Rule 128: "keksi" before a word in -n.
    if (WHEN_ALL(FACT(S_at(P) == "biscuit"), FACT(T_at(i) == "keksi"), Right_View(T_in(i + 2), 1) == "n")) {
        DO(S(P) = "invent");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 129: a plural verb.
    if (all(E.Word_Class == 3, E.Plural_Flag > 0, pending.empty())) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 130: a singular genitive noun after a verb takes "the ".
    if (WHEN_ALL(FACT(right("03")), FACT(G_at(P) > 0), FACT(E.Plural_Flag == 0), FACT(E.Word_Class == 1),
                 FACT(pending.empty()))) {
        DO(S(P) = "the " + S(P));
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 131.
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "has not been")) &&
        WHEN(S_at(P - 2) == "is not"))
        DO(S(P - 2).clear());
    // Rule 132.
    if (all(P > 2, E.Word_Class < 3, pending == "from") && WHEN(S_at(P - 2) == "changed")) DO(S(P - 2) = "moved");
    // Rule 133: a past participle as the first word.
    if (WHEN_ALL(FACT(P == 1), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0))) {
        Make_English_Verb_Form(E);
        return finish("05");
    }
    // Rule 134: a verb in its dictionary form after another takes "to ".
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class == 3), E.Headword == T_at(i), FACT(pending.empty()),
                 FACT(E.Verb_Form_Code == 0)) &&
        WHEN(E.Previous_Headword == T_at(i - 2))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 135: a singular genitive noun after an auxiliary and a verb.
    if (WHEN_ALL(FACT(right("9503")), FACT(G_at(P) > 0), FACT(E.Plural_Flag == 0), FACT(E.Word_Class == 1),
                 FACT(pending.empty()))) {
        Text article;
        DO(Article_For_Word(E, S(P), article));
        if (WHEN(!Trim(article).empty())) DO(S(P) = article + " " + S(P));
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 136: a clause-final past verb moved in front of its "to" phrase.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 1), FACT(pending.empty()),
                 FACT(T_at(i + 1) != " ")) &&
        WHEN(any(E.Previous_Pending_Word == "to", Left_View(S_at(P - 2), 3) == "to "))) {
        Make_English_Verb_Form(E);
        Text merged;
        DO(merged = S(P) + " " + S(P - 2));
        if (move_to(2, merged)) return finish();
    }
    // Rule 137: a placed preposition before punctuation.
    if (WHEN_ALL(FACT(right("01")), FACT(G_at(P) == 0), FACT(E.Word_Class < 3), FACT(pending.empty())) &&
        WHEN(all(M(P - 2) == "pr", S_at(P - 1) != " ")))
        DO(set_C(P - 2, "88"));
    // Rule 138: a modifier after "to be ".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 5), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(Left_View(S_at(P - 2), 6) == "to be "))
        return finish("05");
    // Rule 139: "Onni" as a name.
    if (WHEN_ALL(FACT(S_at(P) == "luck"), FACT(T_at(i) == "Onni"))) {
        DO(S(P) = "Onni");
        Join_Name_Phrase(E);
    }
    // Rules 140 to 142: the first word of the sentence.
    if (WHEN_ALL(FACT(P == 1), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        Finish_Word_Case(E);
        C = "01";
        return finish();
    }
    if (WHEN_ALL(FACT(P == 1), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) > 0))) {
        Finish_Word_Case(E);
        C = "01";
        DO(set_M(1, "g1"));
        return finish();
    }
    if (WHEN_ALL(FACT(P == 1), FACT(E.Word_Class == 5), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        Finish_Word_Case(E);
        C = "05";
        return finish();
    }
    // Rule 143: a possessor and a genitive modifier joined with "'s "; the
    // joined slot goes on as the current word.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0))) {
        const char* suffix = E.Previous_Plural_Flag > 0 ? "' " : "'s ";
        if (WHEN(G_at(P - 2) > 0)) {
            DO(G(P) = 0);
            Text merged;
            DO(merged = S(P - 2) + suffix + S(P));
            if (move_to(2, merged)) cut();
        }
    }
    // Rule 144: a pending preposition on a noun after a verb.
    if (all(right("03"), E.Word_Class < 3, !pending.empty())) {
        const Text joiner = WHEN(not_lower_first(T_at(i))) ? " " : " the ";
        Finish_Word_Case(E);
        DO(S(P) = pending + joiner + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 145: a "for ... -ing" phrase after a genitive.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 9), Left_View(S_at(P), 4) == "for ",
                 Right_View(S_at(P), 3) == "ing") &&
        WHEN(G_at(P - 2) > 0)) {
        DO(G(P) = 0);
        Text merged;
        DO(merged = S(P) + " the " + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 146.
    if (all(right("98"), pending == E.Possessor_Pronoun)) DO(pending = S(P - 2));
    // Rule 147: modal phrases before a verb as auxiliaries.
    if (all(P > 2, E.Word_Class == 3)) {
        for (const char* modal : {"could have", "could be", "can be"}) {
            if (WHEN(S_at(P - 2) == modal)) {
                DO(set_C(P - 2, "95"));
                E.Verb_Form_Code = 2;
            }
        }
    }
    // Rules 148 and 149: a clause-final "yh\xE4" two words ahead as " still".
    if (WHEN(all(E.Word_Class == 3, !pending.empty(), T_in(i + 4) == Still_Word, T_in(i + 5) != " "))) {
        pending += " still";
        DO(T(i + 4).clear());
    }
    if (WHEN(all(right("01"), E.Word_Class == 3, pending.empty(), T_in(i + 4) == Still_Word, T_in(i + 5) != " "))) {
        DO(T(i + 4).clear());
        DO(S(P - 2) = S(P - 2) + " still");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_11
