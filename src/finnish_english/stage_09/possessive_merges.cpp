// Rule stage 9, rules 254 to 267: a noun whose pending preposition and
// possessive repeat the previous word's merged into it
// (Merge_Possessive_Preposition), a clause-final verb moved before its noun,
// genitives before a capitalised noun, a numeral joined with its genitive
// noun, a preposition phrase put after a numeral and its noun, and the run
// of word fixes that the stage holds twice (rules 259 to 267, again as rules
// 270 and 272 to 279).
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv {

void Merge_Possessive_Preposition(Engine& E, long& flag) {
    Rule_Stage R(E);
    const Text& pending = E.Pending_Word;
    // The preposition with its blank, and the possessive after it.
    const long p = InStr(pending, " ");
    const Text possessive = Right(pending, Len(pending) - p);
    if (!in_list(possessive, " their his her its ")) return;
    if (WHEN(Left_View(R.S_at(R.P - 2), p) != Left_View(pending, p))) return;
    Finish_Word_Case(E);
    if (R.join()) flag = 1;
}

namespace stage_9 {

Flow Stage_9::Really_Before_Adjective() {
    if (all(right("05"), E.Word_Class == 5, E.Pending_Word.empty()) &&
        (WHEN(Lower_Case_Is(S_at(P - 2), "well")) || WHEN(Lower_Case_Is(S_at(P - 2), "the well")))) {
        Text phrase;
        bool read = false;
        DO(phrase = "really " + S(P); read = true);
        if (read && move_to(2, phrase)) {
            E.Rule_Fired_Flag = 1;
            return finish();
        }
    }
    return Flow::Go_On;
}

Flow Stage_9::Translative_After_Genitive(std::string_view codes) {
    if (WHEN_ALL(right(codes), FACT(E.Word_Class == 9), Left_View(S_at(P), 6) == "to be ",
                 Right_View(T_at(i), 1) == "i") &&
        WHEN(all(M(P - 2) == "g1", capitalised(S_at(P - 2))))) {
        DO(set_C(P - 2, "88"));
        E.Rule_Fired_Flag = 1;
        return finish("88");
    }
    return Flow::Go_On;
}

Flow Stage_9::Word_Fixes() {
    const long pluralised_slot = E.Pluralised_Token + 2;

    // Rule 260 (and 272).
    if (WHEN_ALL(Right_View(S_at(P), 4) == " for", FACT(T_at(i + 1) != " ")))
        DO(S(P) = stage::replace_whole_words(S(P), " for", ""));
    // Rule 261 (and 273).
    if (WHEN(all(Left_View(S_at(P), 4) == "has ", P == pluralised_slot))) DO(S(P) = stage::replace_whole_words(S(P), "has ", "have "));
    // Rule 262 (and 274).
    if (ends_with(pending, " his") && E.Possessor_Pronoun == "her") pending = stage::replace_whole_words(pending, " his", " her");
    // Rule 263 (and 275).
    if (WHEN_ALL(Left_View(S_at(P), 5) == "have ", P != pluralised_slot, FACT(E.Previous_Word_Class < 3)))
        DO(S(P) = stage::replace_whole_words(S(P), "have ", "has "));
    // Rules 264 and 265 (and 276, 277): genitives of "moni" and "Varma".
    if (WHEN(T_at(i) == "monen")) {
        DO(S(P) = "many");
        E.Word_Class = 5;
        DO(G(P) = 1);
    }
    if (WHEN(T_at(i) == "Varman")) {
        DO(S(P) = "Varma");
        E.Word_Class = 2;
        DO(G(P) = 1);
    }
    // Rule 266 (and 278).
    if (WHEN_ALL(Lower_Case_Is(T_at(i), "kannattaa"), FACT(P == 1))) {
        DO(S(P) = "worth");
        return finish("88");
    }
    // Rule 267 (and 279).
    return Translative_After_Genitive("8801");
}

Flow Stage_9::Possessive_Merges_Clause_Verbs() {
    // Rule 254.
    if (all(right("01"), !pending.empty(), !E.Previous_Pending_Word.empty()) && fired_by(Merge_Possessive_Preposition))
        return finish();
    // Rule 255: the verb goes before its noun; the two go on uncoded as the
    // current word.
    if (WHEN_ALL(FACT(right("01")), FACT(P > 3), FACT(T_at(i + 1) != " "), FACT(E.Word_Class == 3),
                 FACT(!E.Previous_Pending_Word.empty()), FACT(E.Verb_Form_Code > 0), FACT(!pending.empty()))) {
        Text phrase;
        bool read = false;
        DO(phrase = S(P) + " " + S(P - 2); read = true);
        if (read && move_to(2, phrase)) cut();
    }
    // Rule 256.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(!pending.empty()), capitalised(T_at(i))) &&
        WHEN(all(M(P - 2) == "g1", stage::not_upper_first(T_at(i - 2)))))
        DO(set_C(P - 2, "88"));
    // Rule 257: the numeral phrase is a genitive noun.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(M(P - 2) == "Nu")) {
        DO(set_M(P - 2, "g1"));
        if (join()) {
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 258: the numeral or modifier and its noun before the preposition
    // phrase, in its slot, coded 88 without marks.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(T_in(i + 2) != " "), FACT(E.Previous_Pending_Word.empty())) &&
        (WHEN(M4(P - 4) == "prNu") || WHEN(M4(P - 4) == "pr  "))) {
        Finish_Word_Case(E);
        Text phrase;
        bool read = false;
        DO(phrase = S(P - 2) + S(P - 1) + S(P) + " " + S(P - 4); read = true);
        if (read && move_to(4, phrase)) {
            shared::cut_codes(E, 2);
            code("88");
            DO(Mid_Set(E.Word_Marks, P, 4, "    "));
            E.Rule_Fired_Flag = 1;
            return finish();
        }
    }
    // Rule 259 (and 270).
    if (Really_Before_Adjective() == Flow::Finished) return Flow::Finished;
    // Rules 260 to 267.
    return Word_Fixes();
}

}  // namespace stage_9
}  // namespace kv
