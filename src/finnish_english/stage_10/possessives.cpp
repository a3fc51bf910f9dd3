// Rule stage 10, rules 39 to 61: a possessor joined to its noun with "'s", a
// pending preposition before a capitalised genitive, the first word of the
// sentence, "he", "she" and "they" and the remembered possessor, participles
// with "by", "and" and "or", "would", "did" questions, and a numeral phrase
// moved before a prepositional phrase at the start.
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

Flow Possessives_Pronouns_First_Word(Stage_10& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 39: the joined slot is the genitive now.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0, !E.Previous_Pending_Word.empty(),
                 E.Previous_Pending_Word == E.Possessor_Pronoun)) &&
        WHEN(in_list(Right(R.T(i - 2), 3), " nsa ns\xE4 "))) {
        Text joined;
        bool read = false;
        DO(joined = R.S(P - 2) + "'s " + R.S(P); read = true);
        if (read) {
            DO(R.G(P) = 0);
            if (R.move_to(2, joined)) {
                DO(R.set_M(P, "  "));
                DO(R.G(P) = 1);
                return R.finish();
            }
        }
    }
    // Rule 40.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), ends_with(E.Current_Word_As_Written, "n"))) &&
        WHEN(all(R.M(P - 2) == "g1", capitalised(R.S(P - 2))))) {
        Text joined;
        bool read = false;
        DO(joined = pending + " the " + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read && R.move_to(2, joined)) {
            DO(R.set_M(P, "pr"));
            DO(R.G(P) = 0);
            return R.finish();
        }
    }
    // Rule 41: a next word in small letters (nothing following counts as a capital).
    if (all(P == 1, E.Word_Class < 3, pending.empty()) && WHEN(!capitalised(R.T_in(i + 2)))) {
        if (WHEN(R.G(P) > 0)) DO(R.set_M(P, "g1"));
        Finish_Word_Case(E);
        R.C = "01";
        return R.finish();
    }
    // Rule 42.
    if (WHEN(all(R.right("0103"), E.Word_Class < 3, pending == "to",
                 in_list(Right(E.Current_Word_As_Written, 3), " aan \xE4\xE4n een iin oon uun lle "))) &&
        WHEN(all(R.M4(P - 4) == "g1pp", ends_with(R.S(P - 2), " by")))) {
        DO(R.S(P) = "to the " + R.S(P));
        pending.clear();
    }
    // Rule 43.
    if (WHEN(all(R.S(P) == "want", E.Current_Word_As_Written == "haluaa"))) E.Plural_Flag = 1;
    // Rule 44.
    if (WHEN(R.S(P) == "a studio")) DO(R.S(P) = "A-studio");
    // Rule 45: two rows on a male possessor.
    if (WHEN(in_list(R.S(P), " man boy uncle father gradfather grandad brother "))) E.Possessor_Pronoun = "his";
    if (all(E.Possessor_Pronoun == "their", ends_with(pending, "his"))) E.Possessor_Pronoun = "his";
    // Rule 46.
    if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 0, ends_with(R.S(P), " by")))) {
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 47.
    if (!E.Held_Verb.empty()) E.Held_Question_Verb.clear();
    // Rule 48.
    if (WHEN(in_list(R.S(P), " and or "))) return R.finish("88");
    // Rule 49.
    if (WHEN(all(E.Word_Class == 9, R.S(P) == "from the second"))) {
        E.Word_Class = 5;
        R.code("05");
        DO(R.set_M(P, "pr"));
        pending = "from";
        return R.finish();
    }
    // Rule 50.
    if (WHEN(all(R.S(P) == "hopes for", ends_with(R.T(i), "oo")))) {
        E.Word_Class = 3;
        E.Plural_Flag = 1;
        DO(R.S(P) = "hope for");
    }
    // Rule 51: three rows; the Finnish plural "he" is always "they".
    if (all(pending == "he", E.Possessor_Pronoun == "her")) pending = "she";
    if (WHEN(all(R.S(P) == "he", E.Possessor_Pronoun == "her"))) DO(R.S(P) = "she");
    if (LCase(E.Current_Word_As_Written) == "he") DO(R.S(P) = "they");
    // Rule 52.
    if (WHEN(all(P == 1, E.Word_Class == 1, pending.empty(), R.G(P) == 0,
                 LCase(E.Current_Word_As_Written) == E.Headword)))
        return R.finish("01");
    // Rule 53.
    if (WHEN(all(ends_with(R.S(P), " for"), R.T(i + 1) != " "))) DO(R.S(P) = Replace(R.S(P), " for", ""));
    // Rule 54.
    if (WHEN(all(E.Word_Class == 9, begins_with(R.S(P), "by "), ends_with(R.S(P), "ing")))) E.Word_Class = 8;
    // Rule 55: "did" stands alone; the rest of the slot is held.
    if (WHEN(all(P == 1, begins_with(R.S(P), "did ")))) {
        DO(E.Held_Verb = Mid(R.S(P), 5));
        DO(R.S(P) = "did");
        R.C = "88";
        return R.finish();
    }
    // Rule 56.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Plural_Flag == 0, pending.empty(), E.Verb_Form_Code == 0)) &&
        WHEN(ends_with(R.S(P - 2), " be") || ends_with(R.S(P - 2), " have")))
        E.Verb_Form_Code = 2;
    // Rule 57: the numeral phrase and the current word go before slot 1.
    if (WHEN(all(R.C == "0105", E.Word_Class < 3)) && WHEN(Left(E.Word_Marks, 4) == "prNu")) {
        E.Plural_Flag = 1;
        Finish_Word_Case(E);
        DO(R.S(1) = R.S(P - 2) + R.S(P - 1) + R.S(P) + " " + R.S(1));
        P = 1;
        R.C = "88";
        DO(shared::blank_marks(E, 1, 4));
        return R.finish();
    }
    // Rule 58.
    if (WHEN(all(R.right("05"), E.Word_Class > 5)) && WHEN(begins_with(R.S(P - 2), "the ")))
        DO(R.S(P - 2) = Replace(R.S(P - 2), "the ", ""));
    // Rule 59.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 0, pending == "would")) {
        DO(R.S(P) = "would " + R.S(P));
        return R.finish("03");
    }
    // Rule 60.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), !E.Previous_Pending_Word.empty(), R.G(P) == 0)) &&
        WHEN(R.S(P - 1) != " "))
        DO(R.set_C(P - 2, "88"));
    // Rule 61: a proper name as the first word.
    if (all(P == 1, E.Word_Class == 2, pending.empty())) {
        if (WHEN(R.G(P) > 0)) DO(R.set_M(1, "g1"));
        R.C = "01";
        return R.finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
