// Rule stage 10, rules 39 to 61: a possessor joined to its noun with "'s", a
// pending preposition before a capitalised genitive, the first word of the
// sentence, "he", "she" and "they" and the remembered possessor, participles
// with "by", "and" and "or", "would", "did" questions, and a numeral phrase
// moved before a prepositional phrase at the start.
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

Flow Stage_10::Possessives_Pronouns_First_Word() {
    // Rule 39: the joined slot is the genitive now.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), FACT(!E.Previous_Pending_Word.empty()),
                 E.Previous_Pending_Word == E.Possessor_Pronoun) &&
        WHEN(in_list(Right_View(T_at(i - 2), 3), " nsa ns\xE4 "))) {
        Text joined;
        bool read = false;
        DO(joined = S(P - 2) + "'s " + S(P); read = true);
        if (read) {
            DO(G(P) = 0);
            if (move_to(2, joined)) {
                DO(set_M(P, "  "));
                DO(G(P) = 1);
                return finish();
            }
        }
    }
    // Rule 40.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 ends_with(E.Current_Word_As_Written, "n")) &&
        WHEN(all(M(P - 2) == "g1", capitalised(S_at(P - 2))))) {
        Text joined;
        bool read = false;
        DO(joined = pending + " the " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(set_M(P, "pr"));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 41: a next word in small letters (nothing following counts as a capital).
    if (all(P == 1, E.Word_Class < 3, pending.empty()) && WHEN(!capitalised(T_in(i + 2)))) {
        if (WHEN(G_at(P) > 0)) DO(set_M(P, "g1"));
        Finish_Word_Case(E);
        C = "01";
        return finish();
    }
    // Rule 42.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(pending == "to"),
                 in_list(Right_View(E.Current_Word_As_Written, 3), " aan \xE4\xE4n een iin oon uun lle ")) &&
        WHEN(all(M4(P - 4) == "g1pp", ends_with(S_at(P - 2), " by")))) {
        DO(S(P) = "to the " + S(P));
        pending.clear();
    }
    // Rule 43.
    if (WHEN_ALL(FACT(S_at(P) == "want"), FACT(E.Current_Word_As_Written == "haluaa")))
        E.Plural_Flag = 1;
    // Rule 44.
    if (WHEN(S_at(P) == "a studio")) DO(S(P) = "A-studio");
    // Rule 45: two rows on a male possessor.
    if (WHEN(in_list(S_at(P), " man boy uncle father gradfather grandad brother "))) E.Possessor_Pronoun = "his";
    if (all(E.Possessor_Pronoun == "their", ends_with(pending, "his"))) E.Possessor_Pronoun = "his";
    // Rule 46.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), ends_with(S_at(P), " by"))) {
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 47.
    if (!E.Held_Verb.empty()) E.Held_Question_Verb.clear();
    // Rule 48.
    if (WHEN(in_list(S_at(P), " and or "))) return finish("88");
    // Rule 49.
    if (WHEN_ALL(FACT(E.Word_Class == 9), FACT(S_at(P) == "from the second"))) {
        E.Word_Class = 5;
        code("05");
        DO(set_M(P, "pr"));
        pending = "from";
        return finish();
    }
    // Rule 50.
    if (WHEN_ALL(FACT(S_at(P) == "hopes for"), ends_with(T_at(i), "oo"))) {
        E.Word_Class = 3;
        E.Plural_Flag = 1;
        DO(S(P) = "hope for");
    }
    // Rule 51: three rows; the Finnish plural "he" is always "they".
    if (all(pending == "he", E.Possessor_Pronoun == "her")) pending = "she";
    if (WHEN_ALL(FACT(S_at(P) == "he"), FACT(E.Possessor_Pronoun == "her")))
        DO(S(P) = "she");
    if (Lower_Case_Is(E.Current_Word_As_Written, "he")) DO(S(P) = "they");
    // Rule 52.
    if (WHEN(
            all(P == 1, E.Word_Class == 1, pending.empty(), G_at(P) == 0, Lower_Case_Is(E.Current_Word_As_Written, E.Headword))))
        return finish("01");
    // Rule 53.
    if (WHEN_ALL(ends_with(S_at(P), " for"), FACT(T_at(i + 1) != " ")))
        DO(S(P) = stage::replace_whole_words(S(P), " for", ""));
    // Rule 54.
    if (WHEN_ALL(FACT(E.Word_Class == 9), begins_with(S_at(P), "by "), ends_with(S_at(P), "ing")))
        E.Word_Class = 8;
    // Rule 55: "did" stands alone; the rest of the slot is held.
    if (WHEN_ALL(FACT(P == 1), begins_with(S_at(P), "did "))) {
        DO(E.Held_Verb = Mid(S(P), 5));
        DO(S(P) = "did");
        C = "88";
        return finish();
    }
    // Rule 56.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Plural_Flag == 0), FACT(pending.empty()),
                 FACT(E.Verb_Form_Code == 0)) &&
        WHEN(ends_with(S_at(P - 2), " be") || ends_with(S_at(P - 2), " have")))
        E.Verb_Form_Code = 2;
    // Rule 57: the numeral phrase and the current word go before slot 1.
    if (WHEN_ALL(FACT(C == "0105"), FACT(E.Word_Class < 3)) &&
        WHEN(Left_View(E.Word_Marks, 4) == "prNu")) {
        E.Plural_Flag = 1;
        Finish_Word_Case(E);
        DO(S(1) = S(P - 2) + S(P - 1) + S(P) + " " + S(1));
        P = 1;
        C = "88";
        DO(shared::blank_marks(E, 1, 4));
        return finish();
    }
    // Rule 58.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class > 5)) &&
        WHEN(begins_with(S_at(P - 2), "the ")))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "the ", ""));
    // Rule 59.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 0, pending == "would")) {
        DO(S(P) = "would " + S(P));
        return finish("03");
    }
    // Rule 60.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(!E.Previous_Pending_Word.empty()), FACT(G_at(P) == 0)) &&
        WHEN(S_at(P - 1) != " "))
        DO(set_C(P - 2, "88"));
    // Rule 61: a proper name as the first word.
    if (all(P == 1, E.Word_Class == 2, pending.empty())) {
        if (WHEN(G_at(P) > 0)) DO(set_M(1, "g1"));
        C = "01";
        return finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
