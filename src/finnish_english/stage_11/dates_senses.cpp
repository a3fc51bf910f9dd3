// Rule stage 11, rules 194 to 235: verb agreement and "to" infinitives, a
// "when" clause built from a pending "when", a day of a month as "on the N
// of" the month, words joined to a numeral before them, articles before
// genitive modifiers and after "but" and "if", a nominal with its preposition
// joined into a possessive phrase, "his", "her" and "its" brought into line
// with the possessor, "be" after the negation verb, the "'s" of a
// capitalised genitive, word senses, and the name phrase after a title.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_11/stage_11.h"

namespace kv::stage_11 {

using shared::contains;
using word_forms::Replace_Words;

Flow Stage_11::Dates_Possessives_Word_Senses() {
    // Rule 194: a verb after "which".
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, T_at(i) == E.Headword,
                 InStr("aa\xE4\xE4", Right_View(T_at(i), 2)) > 0)) &&
        WHEN(Lower_Case_Is(S_at(P - 2), "which")))
        E.Plural_Flag = 1;
    // Rules 195 and 196.
    if (WHEN_ALL(FACT(E.Word_Class == 9), begins_with(S_at(P), "by "), ends_with(S_at(P), "ing")))
        return finish("03");
    if (all(E.Word_Class == 9, !pending.empty())) E.Word_Class = 2;
    // Rule 197: a leading preposition in small letters.
    {
        long k = 0;
        DO(k = InStr(S(P), " "));
        if (k > 0 && WHEN(stage::in_list_lower(Left_View(S_at(P), k - 1), E.Preposition_Columns)))
            DO(S(P) = LCase(Left(S(P), 1)) + Mid(S(P), 2));
    }
    // Rule 198.
    if (all(i > 2, E.Possessor_Pronoun == "its", E.Word_Class == 3, E.Plural_Flag > 0, pending.empty()) &&
        WHEN(not_lower_first(T_at(i - 2))))
        E.Possessor_Pronoun = "his";
    // Rule 199: a "when" clause.
    if (all(right("01"), E.Word_Class == 3, E.Verb_Form_Code > 0, pending == "when")) {
        E.Verb_Form_Code = 1;
        Make_English_Verb_Form(E);
        const Text joiner = WHEN(not_lower_first(S_at(P - 2))) ? " " : " the ";
        Text merged;
        DO(merged = "when" + joiner + S(P - 2) + S(P - 1) + S(P));
        if (move_to(2, merged)) {
            DO(set_C(P, "03"));
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 200: a verb in its base form after the negation verb.
    if (all(right("78"), E.Word_Class == 3, E.Headword == E.Current_Source_Token)) return finish("03");
    // Rule 201.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(all(ends_with(S_at(P - 2), "ing"), E.Previous_Pending_Word == "by")))
        DO(set_C(P - 2, "88"));
    // Rule 202: "to" before a base-form verb after an absorbed word.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3), T_at(i) == E.Headword, FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty()), FACT(E.Plural_Flag == 0))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 203: a day of a month.
    if (WHEN_ALL(Val(T_in(i + 2)) > 0, FACT(T_in(i + 4) == "p\xE4iv\xE4n\xE4")) &&
        WHEN(E.Month_And_Day_Names.Has_Lower_Case_Word(LCase(S_at(P))))) {
        DO(S(P) = "on the " + T(i + 2) + " of " + S(P));
        i += 4;
        E.Word_Class = 8;
    }
    // Rule 204: "only" before a verb.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(), E.Ing_Form_Flag == 0,
            E.Held_Verb.empty()) &&
        WHEN(S_at(P - 2) == "only"))
        DO(S(P - 2) = "just");
    // Rule 205: a nominal with its preposition joined into a possessive phrase.
    if (all(P > 2, E.Word_Class < 3, !pending.empty(), !right("88"))) {
        DO({
            const long k = InStr(S(P - 2), " ");
            if (k > 0) E.Previous_Pending_Word = Left(S(P - 2), k - 1);
        });
        if (all(!E.Previous_Pending_Word.empty(), in_list(E.Previous_Pending_Word, " my your our their his her its "))) {
            Finish_Word_Case(E);
            Text merged;
            DO(merged = pending + " " + S(P - 2) + S(P - 1) + S(P));
            if (move_to(2, merged)) return finish();
        }
    }
    // Rule 206: an adjective joined to a numeral.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M(P - 2) == "Nu")) {
        if (join()) return finish();
    }
    // Rule 207: the article of a genitive modifier before a genitive noun.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) > 0)) &&
        WHEN(all(!contains(S_at(P - 2), " "), G_at(P - 2) > 0))) {
        Text article;
        DO(Article_For_Word(E, S(P - 2), article));
        DO(S(P - 2) = article + " " + S(P - 2));
    }
    // Rule 208: a verb after a noun.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(E.Verb_Form_Code < 2), FACT(E.Ing_Form_Flag == 0), FACT(E.Plural_Flag == 0))) {
        if (E.Verb_Form_Code > 0) {
            Make_English_Verb_Form(E);
            DO(set_M(P, "pt"));
        }
        return finish("03");
    }
    // Rule 209: "in the" for a -misessa word after a genitive.
    if (all(right("01"), E.Word_Class < 3, pending == "in") && WHEN(in_list(Right_View(T_at(i), 7), " misessa misess\xE4 ")) &&
        WHEN(M(P - 2) == "g1")) {
        Text merged;
        DO(merged = "in the " + S(P - 2) + S(P - 1) + S(P));
        if (move_to(2, merged)) {
            DO(set_M(P, "pr"));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 210: a noun after a numeral.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M(P - 2) == "Nu")) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        if (join()) {
            DO(set_M(P, "  "));
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rules 211 to 213: "his" and "her" by the possessor.
    if (WHEN_ALL(FACT(E.Possessor_Pronoun == "her"), contains(S_at(P), " his ")))
        DO(S(P) = stage::replace_whole_words(S(P), " his ", " her "));
    if (all(ends_with(pending, " her"), E.Possessor_Pronoun == "his")) pending = Replace_Words(pending, " her", " his");
    if (all(ends_with(pending, " his"), E.Possessor_Pronoun == "her")) pending = Replace_Words(pending, " his", " her");
    // Rule 214: an "in" phrase after an "on" phrase.
    if (WHEN_ALL(FACT(E.Word_Class == 9), FACT(P > 2), begins_with(S_at(P), "in ")) &&
        WHEN(all(begins_with(S_at(P - 2), "on "), in_list(Right_View(T_at(i - 2), 2), " na n\xE4 ")))) {
        DO(set_M(P, "pr"));
        return finish("01");
    }
    // Rule 215: an article after "but" or "if".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(E.Plural_Flag == 0), not_upper_first(T_at(i))) &&
        WHEN(in_list(S_at(P - 2), " but if "))) {
        Text article;
        DO(Article_For_Word(E, S(P), article));
        DO(S(P) = article + " " + S(P));
        return finish("01");
    }
    // Rule 216: the past-form mark dropped before a genitive.
    if (all(P > 4, E.Word_Class < 3, !pending.empty()) && WHEN(M4(P - 4) == "ptg1")) DO(set_M(P - 4, "  "));
    // Rule 217: "to" before a verb after a past form.
    if (all(P > 2, E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, E.Held_Verb.empty()) &&
        WHEN(M(P - 2) == "pt")) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 218: a pending " its" follows the possessor.
    if (all(ends_with(pending, " its"), E.Possessor_Pronoun != "its"))
        pending = Replace_Words(pending, " its", " " + E.Possessor_Pronoun);
    // Rule 219: "be" after the negation verb.
    {
        const long k = find_code(C, "78");
        if (WHEN_ALL(begins_with(S_at(P), "be "), FACT(E.Word_Class == 3), FACT(k > 0))) {
            DO(set_C(k, "88"));
            DO(S(k).clear());
            const char* negation = E.Previous_Plural_Flag == 0 ? "is not " : "are not ";
            DO(S(P) = Replace_Words(S(P), "be ", negation));
            return finish("88");
        }
    }
    // Rules 220 to 225: word senses.
    if (WHEN(S_at(P) == "parents")) {
        DO(S(P) = "parent");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    if (WHEN_ALL(FACT(S_at(P) == "depends on"), begins_with(T_in(i + 4), "lip"))) {
        DO(S(P) = "hang");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    if (WHEN_ALL(FACT(S_at(P) == "destroyed"), FACT(T_at(i) == "tuhosi"))) {
        DO(S(P) = "destroy");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    if (WHEN(contains(S_at(P), " resident "))) DO(S(P) = stage::replace_whole_words(S(P), " resident ", " "));
    if (WHEN_ALL(FACT(S_at(P) == "may"), Left_View(T_at(i), 1) == "t")) DO(S(P) = "May");
    if (WHEN_ALL(FACT(right("03")), FACT(S_at(P) == "years"))) DO(S(P) = "for years");
    // Rule 226: a capitalised noun with a preposition after the possessor.
    if (WHEN_ALL(FACT(right("01")), E.Previous_Pending_Word == E.Possessor_Pronoun, not_lower_first(T_at(i)),
                 FACT(!pending.empty()))) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " " + S(P));
        return finish("01");
    }
    // Rule 227: a pending "for" after "to be " from a -ksi word.
    if (all(P > 2, pending == "for") && WHEN(all(begins_with(S_at(P - 2), "to be "), ends_with(T_at(i - 2), "ksi")))) {
        pending = "to be";
        DO(set_C(P - 2, "01"));
    }
    // Rule 228: verb agreement.
    if (all(E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), E.Held_Verb.empty())) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 229: a verb whose source word ends in a doubled vowel.
    if (all(P > 2, E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0) &&
        WHEN(in_list(Right_View(E.Current_Source_Token, 2), " aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy "))) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 230: a nominal after a question word (or after an empty slot).
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(stage::in_list_lower(S_at(P - 2), " what where when why how  "))) {
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        const Text prefix = WHEN(not_lower_first(T_at(i))) ? " " : " the ";
        DO(S(P) = prefix + S(P));
        return finish("01");
    }
    // Rule 231: "'s" after a capitalised genitive (the flag of the separator
    // slot before the current word).
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(G_at(P - 1) > 0, not_lower_first(T_at(i - 2))))) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P - 2) + "'s " + S(P));
        if (move_to(2, merged)) {
            DO(G(P) = 0);
            DO(set_C(P, "88"));
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 232.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(ends_with(S_at(P - 2), " persons")))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " persons", ""));
    // Rule 233: a title before a capitalised word.
    if (WHEN_ALL(stage::in_list_lower(T_at(i), E.Title_Words), not_lower_first(T_in(i + 2)), FACT(T_at(i + 1) == " ")))
        Join_Name_Phrase(E);
    // Rule 234: a modifier before punctuation.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(S_at(P - 1) != " "))
        DO(set_C(P - 2, "88"));
    // Rule 235.
    if (all(right("01"), E.Word_Class < 3, !pending.empty()) && WHEN(G_at(P - 2) > 0)) DO(set_M(P - 2, "g1"));
    return Flow::Go_On;
}

}  // namespace kv::stage_11
