// Rule stage 9, rules 254 to 267: a noun whose pending preposition and
// possessive repeat the previous word's merged into it
// (Merge_Possessive_Preposition), a clause-final verb moved before its noun,
// genitives before a capitalised noun, a numeral joined with its genitive
// noun, a preposition phrase put after a numeral and its noun, and the run
// of word fixes that the stage holds twice (rules 259 to 267, again as rules
// 270 and 272 to 279).
#include "finnish_english/stage_09/stage_09.h"

namespace kv {

void Merge_Possessive_Preposition(Engine& E, long& flag) {
    Rule_Stage R(E);
    const Text& pending = E.Pending_Word;
    // The preposition with its blank, and the possessive after it.
    const long p = InStr(pending, " ");
    const Text possessive = Right(pending, Len(pending) - p);
    if (!in_list(possessive, " their his her its ")) return;
    if (WHEN(Left(R.S(R.P - 2), p) != Left(pending, p))) return;
    Finish_Word_Case(E);
    if (R.join()) flag = 1;
}

namespace stage_9 {

Flow Really_Before_Adjective(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    if (all(R.right("05"), E.Word_Class == 5, E.Pending_Word.empty()) &&
        (WHEN(LCase(R.S(P - 2)) == "well") || WHEN(LCase(R.S(P - 2)) == "the well"))) {
        Text phrase;
        bool read = false;
        DO(phrase = "really " + R.S(P); read = true);
        if (read && R.move_to(2, phrase)) {
            E.Rule_Fired_Flag = 1;
            return R.finish();
        }
    }
    return Flow::Go_On;
}

Flow Translative_After_Genitive(Stage_9& R, std::string_view codes) {
    Engine& E = R.E;
    long& P = R.P;
    if (WHEN(all(R.right(codes), E.Word_Class == 9, Left(R.S(P), 6) == "to be ", Right(R.T(R.i), 1) == "i")) &&
        WHEN(all(R.M(P - 2) == "g1", capitalised(R.S(P - 2))))) {
        DO(R.set_C(P - 2, "88"));
        E.Rule_Fired_Flag = 1;
        return R.finish("88");
    }
    return Flow::Go_On;
}

Flow Word_Fixes(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    const long pluralised_slot = E.Pluralised_Token + 2;

    // Rule 260 (and 272).
    if (WHEN(all(Right(R.S(P), 4) == " for", R.T(i + 1) != " "))) DO(R.S(P) = Replace(R.S(P), " for", ""));
    // Rule 261 (and 273).
    if (WHEN(all(Left(R.S(P), 4) == "has ", P == pluralised_slot))) DO(R.S(P) = Replace(R.S(P), "has ", "have "));
    // Rule 262 (and 274).
    if (ends_with(pending, " his") && E.Possessor_Pronoun == "her") pending = Replace(pending, " his", " her");
    // Rule 263 (and 275).
    if (WHEN(all(Left(R.S(P), 5) == "have ", P != pluralised_slot, E.Previous_Word_Class < 3)))
        DO(R.S(P) = Replace(R.S(P), "have ", "has "));
    // Rules 264 and 265 (and 276, 277): genitives of "moni" and "Varma".
    if (WHEN(R.T(i) == "monen")) {
        DO(R.S(P) = "many");
        E.Word_Class = 5;
        DO(R.G(P) = 1);
    }
    if (WHEN(R.T(i) == "Varman")) {
        DO(R.S(P) = "Varma");
        E.Word_Class = 2;
        DO(R.G(P) = 1);
    }
    // Rule 266 (and 278).
    if (WHEN(all(LCase(R.T(i)) == "kannattaa", P == 1))) {
        DO(R.S(P) = "worth");
        return R.finish("88");
    }
    // Rule 267 (and 279).
    return Translative_After_Genitive(R, "8801");
}

Flow Possessive_Merges_Clause_Verbs(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 254.
    if (all(R.right("01"), !pending.empty(), !E.Previous_Pending_Word.empty()) &&
        Acted(E, Merge_Possessive_Preposition))
        return R.finish();
    // Rule 255: the verb goes before its noun; the two go on uncoded as the
    // current word.
    if (WHEN(all(R.right("01"), P > 3, R.T(i + 1) != " ", E.Word_Class == 3, !E.Previous_Pending_Word.empty(),
                 E.Verb_Form_Code > 0, !pending.empty()))) {
        Text phrase;
        bool read = false;
        DO(phrase = R.S(P) + " " + R.S(P - 2); read = true);
        if (read && R.move_to(2, phrase)) R.cut();
    }
    // Rule 256.
    if (WHEN(all(P > 2, E.Word_Class < 3, !pending.empty(), capitalised(R.T(i)))) &&
        WHEN(all(R.M(P - 2) == "g1", stage::not_upper_first(R.T(i - 2)))))
        DO(R.set_C(P - 2, "88"));
    // Rule 257: the numeral phrase is a genitive noun.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.M(P - 2) == "Nu")) {
        DO(R.set_M(P - 2, "g1"));
        if (R.join()) {
            DO(R.set_C(P, "01"));
            return R.finish();
        }
    }
    // Rule 258: the numeral or modifier and its noun before the preposition
    // phrase, in its slot, coded 88 without marks.
    if (WHEN(all(R.right("0105"), E.Word_Class < 3, pending.empty(), R.G(P) == 0, R.T_in(i + 2) != " ",
                 E.Previous_Pending_Word.empty())) &&
        (WHEN(R.M4(P - 4) == "prNu") || WHEN(R.M4(P - 4) == "pr  "))) {
        Finish_Word_Case(E);
        Text phrase;
        bool read = false;
        DO(phrase = R.S(P - 2) + R.S(P - 1) + R.S(P) + " " + R.S(P - 4); read = true);
        if (read && R.move_to(4, phrase)) {
            shared::cut_codes(E, 2);
            R.code("88");
            DO(Mid_Set(E.Word_Marks, P, 4, "    "));
            E.Rule_Fired_Flag = 1;
            return R.finish();
        }
    }
    // Rule 259 (and 270).
    if (Really_Before_Adjective(R) == Flow::Finished) return Flow::Finished;
    // Rules 260 to 267.
    return Word_Fixes(R);
}

}  // namespace stage_9
}  // namespace kv
