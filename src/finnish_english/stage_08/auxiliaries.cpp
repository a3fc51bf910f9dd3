// Rule stage 8, rules 42 to 82: auxiliaries and verb forms ("could have",
// "to have ", "was", "has to ", "that not"), genitive and possessive phrases,
// articles and codes after a question word, and fixes of word senses and set
// expressions from the source words.
#include "finnish_english/stage_08/stage_08.h"

namespace kv::stage_8 {

using shared::contains;

namespace {
constexpr const char* Question_Words = " what where when how why that then but if ";
}

Flow Auxiliaries_Genitives_Question_Words(Stage_8& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 42.
    if (WHEN(all(!R.C_has("78"), P > 2, E.Word_Class == 3, LCase(R.T(i)) == E.Headword)) &&
        WHEN(in_list(R.T(i - 2), " voinut voineet "))) {
        DO(R.S(P - 2) = "could have");
        E.Verb_Form_Code = 2;
    }
    // Rule 43.
    if (WHEN(all(R.right("95"), begins_with(R.S(P), "to have ")))) {
        DO(R.S(P) = Replace(R.S(P), "to have ", ""));
        if (WHEN(R.S(P - 2) == "are")) DO(R.S(P - 2) = "have");
        if (WHEN(R.S(P - 2) == "was")) DO(R.S(P - 2) = "had");
    }
    // Rule 44: a modifier without a mark joins the noun after it.
    if (WHEN(all(R.right("05"), E.Word_Class == 1, pending.empty(), R.G(P) == 0)) && WHEN(R.M(P - 2) == "  ")) {
        if (R.join()) R.cut();
    }
    // Rule 45.
    if (WHEN(all(R.S(P) == "be", E.Verb_Form_Code == 1))) {
        DO(R.S(P) = "was");
        return R.finish("95");
    }
    // Rule 46.
    if (WHEN(begins_with(R.S(P), "has to "))) {
        E.Word_Class = 3;
        return R.finish("03");
    }
    // Rule 47: "that" and the negation "not" in slots of their own.
    if (WHEN(R.S(P) == "that not")) {
        bool room = false;
        DO(R.S(P + 1); R.S(P + 2); room = true);
        if (room) {
            R.S(P) = "that";
            R.S(P + 1) = " ";
            R.S(P + 2) = "not";
            P += 2;
            return R.finish("8878");
        }
    }
    // Rule 48: only the first "95" of the sentence.
    if (WHEN(all(R.C_has("95"), R.T(i + 1) != " "))) {
        R.Found_Position = find_code(R.C, "95");
        DO(R.set_C(R.Found_Position, "88"));
    }
    // Rule 49.
    if (R.right("88")) {
        if (WHEN(contains(R.S(P - 2), "'s "))) {
            DO(R.set_C(P - 2, "01"));
            DO(R.set_M(P - 2, "g1"));
        }
        if (WHEN(all(E.Word_Class == 5, R.G(P) > 0))) {
            Finish_Word_Case(E);
            DO(R.set_M(P, "g1"));
            return R.finish("05");
        }
    }
    // Rule 50: the pending word and " the " before a genitive phrase.
    if (all(R.right("01"), E.Word_Class < 3, !pending.empty())) {
        const bool opens = WHEN(all(P == 3, R.G(P - 2) > 0));
        if (opens || WHEN(R.G(P - 2) > 0)) {
            Finish_Word_Case(E);
            Text merged;
            DO(merged = pending + " the " + R.S(P - 2) + R.S(P - 1) + R.S(P));
            if (R.move_to(2, merged)) {
                DO(R.G(P) = 0);
                DO(R.set_C(P, opens ? "01" : "88"));
                if (opens) DO(R.set_M(P, "pr"));
                return R.finish();
            }
        }
    }
    // Rule 51.
    if (WHEN(all(R.right("05"), R.G(P) > 0, E.Word_Class < 3)) && WHEN(R.G(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 52.
    if (WHEN(all(R.right("01"), R.T(i) == "vedoten"))) {
        Text merged;
        DO(merged = "citing " + R.S(P - 2));
        if (R.move_to(2, merged)) return R.finish();
    }
    // Rule 53.
    if (WHEN(all(R.right("01"), R.T(i) == "lis\xE4\xE4", R.S(P) == "add", !E.Previous_Pending_Word.empty()))) {
        DO(R.S(P) = "more");
        E.Word_Class = 5;
    }
    // Rule 54.
    if (WHEN(all(P == 1, LCase(Left(R.S(P), 8)) == "to have "))) {
        DO(R.S(P) = Right(R.S(P), Len(R.S(P)) - 8));
        R.C = "05";
        DO(R.set_M(1, "g1"));
        return R.finish();
    }
    // Rule 55.
    if (WHEN(R.S(P) == "to the home")) {
        DO(R.S(P) = "home");
        E.Word_Class = 8;
    }
    // Rule 56.
    if (WHEN(all(P > 2, begins_with(R.S(P), "his "))) && WHEN(begins_with(R.S(P - 2), "his ")))
        DO(R.S(P) = Replace(R.S(P), "his ", ""));
    // Rule 57.
    if (WHEN(all(E.Previous_Word_Class == 3, begins_with(R.S(P), "to have ")))) {
        DO(R.S(P) = Replace(R.S(P), "to have ", ""));
        E.Word_Class = 5;
        DO(R.G(P) = 1);
    }
    // Rule 58: the second word of a pair joined by "- ja" or "- tai".
    if (all(P > 3, E.Word_Class < 3) && WHEN(all(R.T(i - 3) == "- ", in_list(R.T(i - 2), " ja tai ")))) {
        if (R.join()) R.cut();
    }
    // Rules 59 and 60: after a question word, outside a question.
    if (WHEN(all(P > 2, E.Word_Class < 3, pending.empty(), R.T(E.Source_Count) != "?")) &&
        WHEN(in_list(LCase(R.S(P - 2)), Question_Words))) {
        Finish_Word_Case(E);
        DO(R.S(P) = "the " + R.S(P));
        return R.finish("02");
    }
    if (WHEN(all(P > 2, E.Word_Class == 5, pending.empty(), R.T(E.Source_Count) != "?")) &&
        WHEN(in_list(LCase(R.S(P - 2)), Question_Words))) {
        Finish_Word_Case(E);
        return R.finish("05");
    }
    // Rule 61: a modifier after a question word in a question joins it with
    // "does the " or "do the ", in the question word's slot.
    if (WHEN(all(P > 2, E.Word_Class == 5, pending.empty(), R.T(E.Source_Count) == "?"))) {
        R.Insert_Text = E.Plural_Flag == 0 ? "does the " : "do the ";
        if (WHEN(in_list(LCase(R.S(P - 2)), " what where when how why which "))) {
            Finish_Word_Case(E);
            Text merged;
            DO(merged = R.S(P - 2) + " " + R.Insert_Text + R.S(P));
            if (R.move_to(2, merged)) return R.finish();
        }
    }
    // Rule 62.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0, E.Plural_Flag > 0)) && WHEN(R.G(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 63: "part of".
    if (WHEN(all(P > 2, E.Word_Class < 3, R.G(P) == 0)) &&
        WHEN(any(ends_with(R.S(P - 2), " parts"), ends_with(R.S(P - 2), " part"),
                 in_list(R.S(P - 2), " part parts ")))) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = R.S(P - 2) + " of " + R.S(P));
        if (R.move_to(2, merged)) return R.finish();
    }
    // Rule 64.
    if (WHEN(all(R.S(P) == "fair", Val(R.T(i + 2)) > 0))) DO(R.S(P) = "well over");
    // Rule 65.
    if (WHEN(all(R.S(P) == "for the time being", R.T(i + 1) == " "))) DO(R.set_separator(i + 1, ", "));
    // Rule 66: a Finnish postposition.
    if (all(E.Word_Class != 3, in_list(E.Current_Source_Token, E.Finnish_Postpositions))) E.Word_Class = 81;
    // Rule 67.
    if (WHEN(all(R.right("01"), R.S(P) == "towards")) && WHEN(R.G(P - 2) == 0)) return R.finish("88");
    // Rule 68.
    if (WHEN(all(R.right("88"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(contains(R.S(P - 2), "'s "))) {
        DO(R.set_C(P - 2, "01"));
        DO(R.set_M(P - 2, "g1"));
    }
    // Rule 69.
    if (WHEN(all(R.right("05"), R.S(P) == "in a year", R.T(i) == "vuodessa")) && WHEN(R.M(P - 2) == "Nu"))
        return R.finish("88");
    // Rule 70: a capitalised word after a genitive: "'s ".
    if (WHEN(all(R.right("01"), E.Word_Class < 3, not_lower_first(R.T(i)), !pending.empty())) &&
        WHEN(all(R.G(P - 2) > 0, not_upper_first(R.S(P - 2))))) {
        Text merged;
        DO(merged = R.S(P - 2) + "'s " + R.S(P));
        if (R.move_to(2, merged)) {
            R.cut();
            DO(R.G(P) = 0);
            DO(R.set_M(P, "  "));
        }
    }
    // Rule 71: a pending possessive pronoun before a genitive phrase.
    if (all(R.right("01"), E.Word_Class < 3, !pending.empty(), in_list(pending, " my your our their his her its ")) &&
        WHEN(R.G(P - 2) > 0)) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = pending + " " + R.S(P - 2) + R.S(P - 1) + R.S(P));
        if (R.move_to(2, merged)) {
            DO(R.set_C(P, "88"));
            DO(R.G(P) = 0);
            DO(R.set_M(P, "  "));
            return R.finish();
        }
    }
    // Rule 72.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0, not_lower_first(R.T(i)))) &&
        WHEN(all(R.G(P - 2) > 0, not_upper_first(R.S(P - 2))))) {
        DO(R.S(P - 1) = ", ");
        DO(R.set_C(P - 2, "88"));
    }
    // Rules 73 and 74.
    if (WHEN(all(R.right("01"), R.S(P) == "is")) && WHEN(ends_with(R.S(P - 2), " persons"))) {
        DO(R.S(P - 2) = Replace(R.S(P - 2), " persons", ""));
        E.Previous_Plural_Flag = 0;
    }
    if (all(R.right("01"), E.Word_Class < 3) && WHEN(ends_with(R.S(P - 2), " persons"))) {
        DO(R.S(P - 2) = Replace(R.S(P - 2), " persons", ""));
        E.Previous_Plural_Flag = 0;
    }
    // Rule 75.
    if (all(R.right("03"), E.Word_Class == 3, pending.empty(), !R.C_has("78"), E.Verb_Form_Code == 0) &&
        WHEN(ends_with(R.S(P - 2), " can")))
        return R.finish("03");
    // Rule 76.
    if (WHEN(all(R.right("0105"), R.T(i + 1) == " -"))) DO(R.set_C(P - 2, "88"));
    // Rule 77.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, R.S(P) == "support", R.T(i) == "tukea")) && WHEN(R.G(P - 2) > 0))
        E.Word_Class = 1;
    // Rule 78.
    if (all(P > 2, E.Word_Class < 3, E.Plural_Flag > 0) && WHEN(all(R.S(P - 2) == "way", R.T(i - 2) == "tapaa"))) {
        DO(R.S(P - 2) = "meets");
        DO(R.set_C(P - 2, "03"));
    }
    // Rule 79: "over" a number "vuoteen": the number and "vuoteen" consumed.
    if (WHEN(all(R.S(P) == "over", Val(R.T(i + 2)) > 0, R.T(i + 4) == "vuoteen"))) {
        bool read = false;
        DO(R.S(P) = "for over " + R.T(i + 2) + " years"; read = true);
        if (read) {
            i += 4;
            return R.finish("88");
        }
    }
    // Rule 80.
    if (WHEN(all(R.S(P) == "zero", R.T(i + 2) == "ja"))) E.Word_Class = 5;
    // Rule 81.
    if (WHEN(all(R.S(P) == "outside", R.T(i + 1) == "- ", R.T(i + 2) == "ja"))) {
        DO(R.S(P) = "foreign and");
        i += 2;
    }
    // Rule 82: the first word of a pair joined by "- ja" or "- tai".
    if (WHEN(all(E.Word_Class < 3, pending.empty(), R.G(P) == 0, R.T(i + 1) == "- ", in_list(R.T(i + 2), " ja tai ")))) {
        R.Insert_Text = WHEN(R.T(i + 2) == "ja") ? "and" : "or";
        Finish_Word_Case(E);
        bool read = false;
        DO(R.S(P) = R.S(P) + R.T(i + 1) + R.Insert_Text; read = true);
        if (read) {
            i += 2;
            return R.finish("01");
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
