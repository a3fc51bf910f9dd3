// Rule stage 10, rules 240 to 258: a pending preposition placed before its
// noun, the source ending kept for the next word, a held verb after a noun,
// a modifier and noun moved before a prepositional phrase, genitives with
// "'s", perfect and pluperfect auxiliaries, and the "to have" slots.
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

Flow Stage_10::Pending_Prepositions_Perfects() {
    // Rule 240: two halves; at the first word the second one holds.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(!pending.empty()), capitalised(T_in(i + 2)), FACT(T_at(i + 1) == " "),
                 not_upper_first(T_at(i))) &&
        WHEN(G_at(P - 2) == 0)) {
        const Text joiner = WHEN(contains(S_at(P), " ")) ? " " : " the ";
        Finish_Word_Case(E);
        DO(S(P) = pending + joiner + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 241.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(all(M4(P - 4) == "g1pp", ends_with(S_at(P - 2), " by")))) {
        if (restructured()) return finish();
    }
    // Rule 242.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3),
                 FACT(!pending.empty())) && WHEN(contains(S_at(P - 2), "'s")))
        DO(set_C(P - 2, "88"));
    // Rules 243 and 244: the source ending kept for a later word.
    if (all(E.Word_Class < 3, !pending.empty())) DO(E.Saved_Source_Ending = Right(T(i), 3));
    if (E.Word_Class > 2) E.Saved_Source_Ending = "xxx";
    // Rule 245.
    if (all(E.Word_Class < 3, !pending.empty(), !E.Held_Verb.empty())) {
        Finish_Word_Case(E);
        DO(S(P) = S(P) + " " + E.Held_Verb);
        E.Held_Verb.clear();
    }
    // Rule 246: the modifier and noun go before the phrase; one code for
    // the three words.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(M4(P - 4) == "pr  ")) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = S(P - 2) + S(P - 1) + S(P) + " " + S(P - 4); read = true);
        if (read && move_to(4, joined)) {
            DO(shared::blank_marks(E, P, 4));
            DO(set_C(P, "88"));
            cut();
            if (WHEN(T_at(i + 1) == " ")) DO(set_separator(i + 1, ", "));
            return finish();
        }
    }
    // Rule 247.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 in_list(pending, E.Preposition_Columns)) &&
        WHEN(all(M(P - 2) == "g1", capitalised(S_at(P - 2))))) {
        Text joined;
        bool read = false;
        DO(joined = pending + " " + S(P - 2) + "'s " + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(G(P) = 0);
            DO(set_C(P, "01"));
            DO(set_M(P, "pr"));
            return finish();
        }
    }
    // Rule 248: three replacements, each when the slot ends in it.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2)) {
        static const char* const Perfect_Rows[][2] = {{" is", " has"}, {" are", " have"}, {" am", " have"}};
        for (const auto& row : Perfect_Rows)
            if (WHEN(ends_with(S_at(P - 2), row[0]))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), row[0], row[1]));
    }
    // Rule 249.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3),
                 FACT(E.Verb_Form_Code == 3)) && WHEN(in_list(S_at(P - 2), " was were ")))
        DO(S(P - 2) = "had");
    // Rule 250.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Previous_Plural_Flag > 0), FACT(S_at(P) == "was")))
        DO(S(P) = "were");
    // Rule 251.
    if (right("02")) DO(set_C(P - 2, "01"));
    // Rule 252.
    if (WHEN_ALL(FACT(C == "0103"), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()))) {
        if (restructured()) return finish();
    }
    // Rule 253.
    if (WHEN_ALL(FACT(right("010301")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()),
                 FACT(E.Previous_Pending_Word.empty()))) {
        if (restructured()) return finish();
    }
    // Rule 254.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3), FACT(!pending.empty())) && WHEN(M(P - 2) == "  "))
        DO(set_C(P - 2, "88"));
    // Rule 255.
    if (WHEN_ALL(FACT(right("01")), begins_with(S_at(P), "to have ")) &&
        WHEN(Same_Lower_Case(E.Previous_Headword, T_at(i - 2)))) {
        DO(S(P) = stage::replace_whole_words(S(P), "to have been", ""));
        code("01");
        DO(G(P) = 1);
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 256.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(pending.empty()), FACT(E.Verb_Form_Code == 0)) &&
        WHEN(ends_with(S_at(P - 2), " have")))
        E.Verb_Form_Code = 2;
    // Rule 257.
    if (WHEN_ALL(FACT(P == 3), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()))) {
        if (WHEN(S_at(P - 2) == "do")) DO(S(P - 2) = E.Plural_Flag == 0 ? "Does the" : "Do the");
    }
    // Rule 258.
    if (WHEN(begins_with(S_at(P), "to have "))) return finish("88");
    return Flow::Go_On;
}

}  // namespace kv::stage_10
