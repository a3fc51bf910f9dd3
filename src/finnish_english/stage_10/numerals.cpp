// Rule stage 10, rules 83 to 104: a perfect verb before a prepositional
// phrase, nouns after numerals and number words, the remembered possessor
// ("her", "their"), names in small letters and postpositions after a noun,
// a partitive noun after a genitive, and "have" or "has" before a perfect.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

namespace {
// The last-but-one character of x; empty for a word of one character (where
// stage 9's Second_Last faults).
Text Second_Last_Or_Empty(const Text& x) { return Len(x) < 2 ? Text() : Mid(x, Len(x) - 1, 1); }
}  // namespace

Flow Stage_10::Perfects_Numerals_Possessor() {
    // Rule 83: the verb goes before the prepositional phrase.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()),
                 FACT(T_at(i + 1) != " "), FACT(!E.Previous_Pending_Word.empty())) &&
        WHEN(M(P - 2) == "pr")) {
        Make_English_Verb_Form(E);
        Text joined;
        bool read = false;
        DO(joined = S(P) + " " + S(P - 2); read = true);
        if (read && move_to(2, joined)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 84.
    if (WHEN_ALL(FACT(right("0101")), FACT(!pending.empty())) &&
        WHEN(S_at(P - 4) == "to the life")) {
        DO(S(P - 4) = "to live");
        DO(set_C(P - 4, "03"));
        DO(set_M(P - 4, "  "));
    }
    // Rule 85.
    if (WHEN_ALL(FACT(right("0301")), FACT(G_at(P) > 0), FACT(E.Plural_Flag == 0), FACT(E.Previous_Plural_Flag == 0))) {
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 86: two nouns with one pending preposition and different case endings.
    if (WHEN_ALL(FACT(right("01")), FACT(!E.Previous_Pending_Word.empty()), FACT(E.Word_Class < 3),
                 FACT(!pending.empty()), pending == E.Previous_Pending_Word) &&
        WHEN(Second_Last_Or_Empty(T_at(i - 2)) != Second_Last_Or_Empty(E.Current_Source_Token)))
        DO(set_C(P - 2, "88"));
    // Rule 87: the pending preposition stays.
    if (WHEN_ALL(Val(S_at(P)) > 0, FACT(!pending.empty()), in_list(pending, E.Preposition_Columns))) {
        DO(S(P) = pending + " " + S(P));
        code("05");
        DO(set_M(P, "Nu"));
        return finish();
    }
    // Rule 88.
    if (all(E.Word_Class < 3, E.Number_Word_Slot == P - 2)) {
        E.Plural_Flag = 1;
        E.Number_Word_Slot = 0;
        E.Dictionary_Class = E.Word_Class;
    }
    // Rule 89.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3)) &&
        WHEN(all(S_at(P - 2) == "way", T_at(i - 2) == "tapaa"))) {
        DO(S(P - 2) = "is meeting");
        DO(set_C(P - 2, "03"));
    }
    // Rule 90.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class == 2), FACT(G_at(P) == 0), FACT(pending.empty()),
                 not_upper_first(T_at(i))) &&
        WHEN(M(P - 2) != "pp"))
        return finish("01");
    // Rule 91: a come-to construction.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(pending == "to")) &&
        WHEN(stage::in_list_lower(S_at(P - 2), " come comes coming "))) {
        DO(S(P - 2) = "will");
        pending.clear();
    }
    // Rule 92.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(E.Previous_Pending_Word.empty()), FACT(G_at(P) == 0),
                 FACT(pending.empty()), E.Headword != E.Current_Source_Token,
                 in_list(T_in(i + 2), E.Finnish_Postpositions))) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 93.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0))) {
        code("05");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 94.
    if (WHEN(Right_View(S_at(P), 5) == "queen")) E.Possessor_Pronoun = "her";
    // Rule 95.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3),
                 FACT(E.Verb_Form_Code == 0)) && WHEN(Right_View(S_at(P - 2), 3) == " be"))
        E.Verb_Form_Code = 2;
    // Rule 96.
    if (WHEN_ALL(Left_View(S_at(P), 4) == "its ", FACT(E.Possessor_Pronoun == "their")))
        DO(S(P) = stage::replace_whole_words(S(P), "its ", "their "));
    // Rule 97.
    if (all(E.Word_Class == 3, in_list(Right_View(E.Current_Source_Token, 3), " vat v\xE4t "))) E.Possessor_Pronoun = "their";
    // Rule 98.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3)) &&
        WHEN(Val(E.Previous_Headword) > 0 || Val(T_at(i - 2)) > 0))
        E.Plural_Flag = 1;
    // Rule 99.
    if (WHEN_ALL(FACT(S_at(P) == "woman"), FACT(T_at(i) == "naista"))) {
        E.Word_Class = 1;
        E.Plural_Flag = 1;
        E.Possessor_Pronoun = "their";
    }
    // Rule 100: the plural noun joins its numeral.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(E.Plural_Flag > 0), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) &&
        WHEN(M(P - 2) == "Nu")) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_M(P, "  "));
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 101.
    if (WHEN_ALL(FACT(right("01")), Left_View(S_at(P), 6) == "to be ", Right_View(S_at(P), 3) == "ing",
                 FACT(E.Held_Verb.empty())))
        return finish("88");
    // Rule 102: numeral, genitive and noun in one slot, coded "01".
    if (WHEN_ALL(FACT(right("0501")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(M4(P - 4) == "Nug1")) {
        E.Plural_Flag = 1;
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(4, joined)) {
            C = Left(C, Len(C) - 4) + "01";
            DO(shared::blank_marks(E, P, 4));
            return finish();
        }
    }
    // Rule 103: a partitive noun after a singular genitive; the joined slot
    // keeps the genitive's code.
    {
        bool partitive = false;
        if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), E.Headword + "a" == E.Current_Source_Token))
            partitive = true;
        if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), E.Headword + "\xE4" == E.Current_Source_Token))
            partitive = true;
        if (partitive && WHEN(all(M(P - 2) == "g1", E.Previous_Plural_Flag == 0))) {
            Text article;
            DO(Article_For_Slot(E, P - 2, article));
            Text joined;
            bool read = false;
            DO(joined = article + " " + S(P - 2) + S(P - 1) + S(P); read = true);
            if (read && move_to(2, joined)) {
                DO(set_M(P, "  "));
                DO(G(P) = 0);
                return finish();
            }
        }
    }
    // Rule 104: three replacements in order on the slot before a perfect.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2)) {
        static const char* const Perfect_Auxiliaries[][2] = {{" am ", " have "}, {" is ", " has "}, {" are ", " have "}};
        for (const auto& row : Perfect_Auxiliaries)
            if (WHEN(shared::contains(S_at(P - 2), row[0]))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), row[0], row[1]));
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
