// Rule stage 8, rules 42 to 82: auxiliaries and verb forms ("could have",
// "to have ", "was", "has to ", "that not"), genitive and possessive phrases,
// articles and codes after a question word, and fixes of word senses and set
// expressions from the source words.
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_08/stage_08.h"

namespace kv::stage_8 {

using shared::contains;

namespace {
constexpr Literal_Words Question_Words = " what where when how why that then but if ";
}

Flow Stage_8::Auxiliaries_Genitives_Question_Words() {
    // Rule 42.
    if (WHEN_ALL(!C_has("78"), FACT(P > 2), FACT(E.Word_Class == 3), Lower_Case_Is(T_at(i), E.Headword)) &&
        WHEN(in_list(T_at(i - 2), " voinut voineet "))) {
        DO(S(P - 2) = "could have");
        E.Verb_Form_Code = 2;
    }
    // Rule 43.
    if (WHEN_ALL(FACT(right("95")), begins_with(S_at(P), "to have "))) {
        DO(S(P) = stage::replace_whole_words(S(P), "to have ", ""));
        if (WHEN(S_at(P - 2) == "are")) DO(S(P - 2) = "have");
        if (WHEN(S_at(P - 2) == "was")) DO(S(P - 2) = "had");
    }
    // Rule 44: a modifier without a mark joins the noun after it.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 1), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M(P - 2) == "  ")) {
        if (join()) cut();
    }
    // Rule 45.
    if (WHEN_ALL(FACT(S_at(P) == "be"), FACT(E.Verb_Form_Code == 1))) {
        DO(S(P) = "was");
        return finish("95");
    }
    // Rule 46.
    if (WHEN(begins_with(S_at(P), "has to "))) {
        E.Word_Class = 3;
        return finish("03");
    }
    // Rule 47: "that" and the negation "not" in slots of their own.
    if (WHEN(S_at(P) == "that not")) {
        bool room = false;
        DO(S(P + 1); S(P + 2); room = true);
        if (room) {
            S(P) = "that";
            S(P + 1) = " ";
            S(P + 2) = "not";
            P += 2;
            return finish("8878");
        }
    }
    // Rule 48: only the first "95" of the sentence.
    if (WHEN_ALL(C_has("95"), FACT(T_at(i + 1) != " "))) {
        Found_Position = find_code(C, "95");
        DO(set_C(Found_Position, "88"));
    }
    // Rule 49.
    if (right("88")) {
        if (WHEN(contains(S_at(P - 2), "'s "))) {
            DO(set_C(P - 2, "01"));
            DO(set_M(P - 2, "g1"));
        }
        if (WHEN_ALL(FACT(E.Word_Class == 5), FACT(G_at(P) > 0))) {
            Finish_Word_Case(E);
            DO(set_M(P, "g1"));
            return finish("05");
        }
    }
    // Rule 50: the pending word and " the " before a genitive phrase; not
    // for the receiver of a verb's object (so also rule 71).
    const bool object_of_verb = Receiver_After_Object(E);
    if (all(right("01"), E.Word_Class < 3, !pending.empty(), !object_of_verb)) {
        const bool opens = WHEN(all(P == 3, G_at(P - 2) > 0));
        if (opens || WHEN(G_at(P - 2) > 0)) {
            Finish_Word_Case(E);
            Text merged;
            DO(merged = pending + " the " + S(P - 2) + S(P - 1) + S(P));
            if (move_to(2, merged)) {
                DO(G(P) = 0);
                DO(set_C(P, opens ? "01" : "88"));
                if (opens) DO(set_M(P, "pr"));
                return finish();
            }
        }
    }
    // Rule 51.
    if (WHEN_ALL(FACT(right("05")), FACT(G_at(P) > 0), FACT(E.Word_Class < 3)) &&
        WHEN(G_at(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 52.
    if (WHEN_ALL(FACT(right("01")), FACT(T_at(i) == "vedoten"))) {
        Text merged;
        DO(merged = "citing " + S(P - 2));
        if (move_to(2, merged)) return finish();
    }
    // Rule 53.
    if (WHEN_ALL(FACT(right("01")), FACT(T_at(i) == "lis\xE4\xE4"), FACT(S_at(P) == "add"),
                 FACT(!E.Previous_Pending_Word.empty()))) {
        DO(S(P) = "more");
        E.Word_Class = 5;
    }
    // Rule 54.
    if (WHEN_ALL(FACT(P == 1), Lower_Case_Is(Left_View(S_at(P), 8), "to have "))) {
        DO(S(P) = Right(S(P), Len(S(P)) - 8));
        C = "05";
        DO(set_M(1, "g1"));
        return finish();
    }
    // Rule 55.
    if (WHEN(S_at(P) == "to the home")) {
        DO(S(P) = "home");
        E.Word_Class = 8;
    }
    // Rule 56.
    if (WHEN_ALL(FACT(P > 2), begins_with(S_at(P), "his ")) && WHEN(begins_with(S_at(P - 2), "his ")))
        DO(S(P) = stage::replace_whole_words(S(P), "his ", ""));
    // Rule 57.
    if (WHEN_ALL(FACT(E.Previous_Word_Class == 3), begins_with(S_at(P), "to have "))) {
        DO(S(P) = stage::replace_whole_words(S(P), "to have ", ""));
        E.Word_Class = 5;
        DO(G(P) = 1);
    }
    // Rule 58: the second word of a pair joined by "- ja" or "- tai".
    if (all(P > 3, E.Word_Class < 3) && WHEN(all(T_at(i - 3) == "- ", in_list(T_at(i - 2), " ja tai ")))) {
        if (join()) cut();
    }
    // Rules 59 and 60: after a question word, outside a question.
    if (WHEN(all(P > 2, E.Word_Class < 3, pending.empty(), T_at(E.Source_Count) != "?")) &&
        WHEN(stage::in_list_lower(S_at(P - 2), Question_Words))) {
        Finish_Word_Case(E);
        DO(S(P) = "the " + S(P));
        return finish("02");
    }
    if (WHEN(all(P > 2, E.Word_Class == 5, pending.empty(), T_at(E.Source_Count) != "?")) &&
        WHEN(stage::in_list_lower(S_at(P - 2), Question_Words))) {
        Finish_Word_Case(E);
        return finish("05");
    }
    // Rule 61: a modifier after a question word in a question joins it with
    // "does the " or "do the ", in the question word's slot.
    if (WHEN(all(P > 2, E.Word_Class == 5, pending.empty(), T_at(E.Source_Count) == "?"))) {
        Insert_Text = E.Plural_Flag == 0 ? "does the " : "do the ";
        if (WHEN(stage::in_list_lower(S_at(P - 2), " what where when how why which "))) {
            Finish_Word_Case(E);
            Text merged;
            DO(merged = S(P - 2) + " " + Insert_Text + S(P));
            if (move_to(2, merged)) return finish();
        }
    }
    // Rule 62.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0),
                 FACT(E.Plural_Flag > 0)) && WHEN(G_at(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 63: "part of".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(G_at(P) == 0)) &&
        WHEN(any(ends_with(S_at(P - 2), " parts"), ends_with(S_at(P - 2), " part"), in_list(S_at(P - 2), " part parts ")))) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P - 2) + " of " + S(P));
        if (move_to(2, merged)) return finish();
    }
    // Rule 64.
    if (WHEN_ALL(FACT(S_at(P) == "fair"), Val(T_at(i + 2)) > 0)) DO(S(P) = "well over");
    // Rule 65.
    if (WHEN_ALL(FACT(S_at(P) == "for the time being"), FACT(T_at(i + 1) == " ")))
        DO(set_separator(i + 1, ", "));
    // Rule 66: a Finnish postposition.
    if (all(E.Word_Class != 3, in_list(E.Current_Source_Token, E.Finnish_Postpositions))) E.Word_Class = 81;
    // Rule 67.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "towards")) && WHEN(G_at(P - 2) == 0))
        return finish("88");
    // Rule 68.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(contains(S_at(P - 2), "'s "))) {
        DO(set_C(P - 2, "01"));
        DO(set_M(P - 2, "g1"));
    }
    // Rule 69.
    if (WHEN_ALL(FACT(right("05")), FACT(S_at(P) == "in a year"),
                 FACT(T_at(i) == "vuodessa")) && WHEN(M(P - 2) == "Nu"))
        return finish("88");
    // Rule 70: a capitalised word after a genitive: "'s ".
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), not_lower_first(T_at(i)), FACT(!pending.empty())) &&
        WHEN(all(G_at(P - 2) > 0, not_upper_first(S_at(P - 2))))) {
        Text merged;
        DO(merged = S(P - 2) + "'s " + S(P));
        if (move_to(2, merged)) {
            cut();
            DO(G(P) = 0);
            DO(set_M(P, "  "));
        }
    }
    // Rule 71: a pending possessive pronoun before a genitive phrase.
    if (all(right("01"), E.Word_Class < 3, !pending.empty(), in_list(pending, " my your our their his her its "),
            !object_of_verb) &&
        WHEN(G_at(P - 2) > 0)) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = pending + " " + S(P - 2) + S(P - 1) + S(P));
        if (move_to(2, merged)) {
            DO(set_C(P, "88"));
            DO(G(P) = 0);
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 72.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), not_lower_first(T_at(i))) &&
        WHEN(all(G_at(P - 2) > 0, not_upper_first(S_at(P - 2))))) {
        DO(S(P - 1) = ", ");
        DO(set_C(P - 2, "88"));
    }
    // Rules 73 and 74.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "is")) &&
        WHEN(ends_with(S_at(P - 2), " persons"))) {
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " persons", ""));
        E.Previous_Plural_Flag = 0;
    }
    if (all(right("01"), E.Word_Class < 3) && WHEN(ends_with(S_at(P - 2), " persons"))) {
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " persons", ""));
        E.Previous_Plural_Flag = 0;
    }
    // Rule 75.
    if (all(right("03"), E.Word_Class == 3, pending.empty(), !C_has("78"), E.Verb_Form_Code == 0) &&
        WHEN(ends_with(S_at(P - 2), " can")))
        return finish("03");
    // Rule 76.
    if (WHEN_ALL(FACT(right("0105")), FACT(T_at(i + 1) == " -"))) DO(set_C(P - 2, "88"));
    // Rule 77.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(S_at(P) == "support"),
                 FACT(T_at(i) == "tukea")) && WHEN(G_at(P - 2) > 0))
        E.Word_Class = 1;
    // Rule 78.
    if (all(P > 2, E.Word_Class < 3, E.Plural_Flag > 0) && WHEN(all(S_at(P - 2) == "way", T_at(i - 2) == "tapaa"))) {
        DO(S(P - 2) = "meets");
        DO(set_C(P - 2, "03"));
    }
    // Rule 79: "over" a number "vuoteen": the number and "vuoteen" consumed.
    if (WHEN_ALL(FACT(S_at(P) == "over"), Val(T_at(i + 2)) > 0, FACT(T_at(i + 4) == "vuoteen"))) {
        bool read = false;
        DO(S(P) = "for over " + T(i + 2) + " years"; read = true);
        if (read) {
            i += 4;
            return finish("88");
        }
    }
    // Rule 80.
    if (WHEN_ALL(FACT(S_at(P) == "zero"), FACT(T_at(i + 2) == "ja"))) E.Word_Class = 5;
    // Rule 81.
    if (WHEN_ALL(FACT(S_at(P) == "outside"), FACT(T_at(i + 1) == "- "), FACT(T_at(i + 2) == "ja"))) {
        DO(S(P) = "foreign and");
        i += 2;
    }
    // Rule 82: the first word of a pair joined by "- ja" or "- tai".
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0), FACT(T_at(i + 1) == "- "),
                 in_list(T_at(i + 2), " ja tai "))) {
        Insert_Text = WHEN(T_at(i + 2) == "ja") ? "and" : "or";
        Finish_Word_Case(E);
        bool read = false;
        DO(S(P) = S(P) + T(i + 1) + Insert_Text; read = true);
        if (read) {
            i += 2;
            return finish("01");
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
