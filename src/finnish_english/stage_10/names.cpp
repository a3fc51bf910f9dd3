// Rule stage 10, rules 184 to 205: capitalised names and genitives joined
// into one slot, the held verb after a pronoun, "in order to", number words
// among the modifiers, "do" and "does" in yes/no questions, the possessor for
// a man or a woman, single-word fixes, name phrases looked up ahead, and
// question inversion after a noun.
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

Flow Stage_10::Names_Held_Verbs_Questions() {
    // Rule 184: the joined slot keeps the earlier word's code.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), capitalised(T_at(i)), FACT(G_at(P) == 1)) &&
        WHEN(Same_Lower_Case(T_at(i - 2), E.Saved_Output_Word))) {
        Finish_Word_Case(E);
        if (join()) {
            DO(G(P) = 1);
            DO(set_M(P, "g1"));
            return finish();
        }
    }
    // Rule 185: the slot is kept for the next word.
    DO(E.Saved_Output_Word = S(P));
    // Rule 186.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), capitalised(T_at(i)), FACT(G_at(P) == 1)) &&
        WHEN(all(capitalised(T_at(i - 2)), G_at(P - 2) > 0))) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 187.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), capitalised(T_at(i)), FACT(!pending.empty())) &&
        WHEN(all(capitalised(T_at(i - 2)), G_at(P - 2) > 0))) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = pending + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(set_M(P, "pr"));
            return finish();
        }
    }
    // Rule 188: the held verb after a pronoun.
    if (all(P > 2, E.Word_Class > 5, !E.Held_Verb.empty())) {
        if (WHEN_ALL(FACT(S_at(P - 2) == "do"), in_list(S_at(P), " he she it "))) DO(S(P - 2) = "does");
        DO(S(P) = S(P) + " " + E.Held_Verb);
        E.Held_Verb.clear();
        return finish("88");
    }
    // Rule 189: an empty article leaves one blank before the noun.
    if (WHEN_ALL(FACT(E.Dictionary_Class == 1), FACT(E.Previous_Word_Class == 3), FACT(P > 2), FACT(E.Word_Class < 3),
                 FACT(E.Plural_Flag == 0), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(all(begins_with(S_at(P - 2), "is "), Right_View(S_at(P - 2), 3) == "ing", not_upper_first(T_at(i))))) {
        Text article;
        DO(Article_For_Slot(E, P, article));
        DO(S(P) = article + " " + S(P));
        return finish("01");
    }
    // Rule 190: the pending word keeps its value.
    if (pending == "in order to") {
        DO(S(P) = "in order to " + S(P));
        return finish("88");
    }
    // Rule 191.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        if (WHEN(stage::in_list_lower(S_at(P), E.Number_Words))) DO(set_M(P, "Nu"));
        return finish("05");
    }
    // Rule 192: "do" or "does" before a pronoun in a yes/no question.
    if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 0, !pending.empty(), T_at(E.Source_Count) == "?"))) {
        const bool question_word = WHEN(stage::in_list_lower(S_at(1), question_words));
        if (!question_word && stage::in_list_lower(pending, " i you we they ")) pending = "do " + pending;
        if (!question_word && stage::in_list_lower(pending, " he she it ")) pending = "does " + pending;
        if (shared::contains(pending, " ")) {
            DO(S(P) = pending + " " + S(P));
            return finish("03");
        }
    }
    // Rule 193: four rows on the possessor for a man or a woman.
    {
        static const char* const Possessor_Rows[][2] = {
            {"male ", "his"}, {"man ", "his"}, {"female ", "her"}, {"woman ", "her"}};
        for (const auto& row : Possessor_Rows)
            if (WHEN(begins_with(S_at(P), row[0]))) E.Possessor_Pronoun = row[1];
    }
    // Rule 194.
    if (WHEN_ALL(FACT(S_at(P) == "which"), FACT(T_at(i) == "Jonne"))) {
        DO(S(P) = "Jonne");
        E.Word_Class = 2;
    }
    // Rule 195.
    if (WHEN_ALL(FACT(S_at(P) == "own"), FACT(T_at(i) == "omien"))) {
        E.Word_Class = 5;
        DO(set_M(P, "g1"));
        return finish("05");
    }
    // Rule 196.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "flow"))) E.Word_Class = 3;
    // Rule 197.
    if (WHEN_ALL(FACT(!pending.empty()), S_at(P) == LCase(T_at(i)))) pending.clear();
    // Rule 198.
    if (WHEN(all(P == 1, S_at(P) == "would", T_at(E.Source_Count) == "?"))) E.Held_Verb = "be";
    // Rule 199.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 5), Right_View(T_at(i), 3) == "mpi") &&
        WHEN(S_at(P - 2) == "it"))
        DO(S(P - 2) = "the");
    // Rule 200.
    if (WHEN_ALL(FACT(right("95")), begins_with(S_at(P), "to have "))) {
        DO(S(P) = stage::replace_whole_words(S(P), "to have ", ""));
        E.Word_Class = 5;
    }
    // Rule 201: nothing after the last word counts as a capital.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(!E.Held_Verb.empty()), Same_Lower_Case(S_at(P), T_at(i)),
                 capitalised(T_in(i + 2))))
        Join_Name_Phrase(E);
    // Rule 202: the joined slot keeps the noun's code.
    if (WHEN(all(right("01"), E.Word_Class == 95, T_at(E.Source_Count) == "?"))) {
        Text joined;
        bool read = false;
        DO(joined = S(P) + " " + S(P - 2); read = true);
        if (read && move_to(2, joined)) return finish();
    }
    // Rule 203.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(G_at(P - 2) > 0, Right_View(T_at(i - 2), 3) == "sen"))) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 204.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "eli")) && WHEN(G_at(P - 2) > 0)) {
        DO(S(P) = "in other words");
        E.Word_Class = 8;
    }
    // Rule 205: the same pending word after another case ending.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 FACT(E.Saved_Source_Ending != "xxx"), pending == E.Previous_Pending_Word,
                 Left_View(E.Saved_Source_Ending, 2) != Left_View(Right_View(T_at(i), 3), 2))) {
        DO(set_C(P - 2, "88"));
        E.Previous_Pending_Word = "xxx";
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
