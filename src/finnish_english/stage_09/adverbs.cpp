// Rule stage 9, rules 41 to 49: -ly adverbs from Finnish -sti words, the
// possessor of third-person plural verbs, a slot that begins with its
// preposition, a hyphenated coordination and particles; and Move_Ly_Adverb,
// which puts an adverb next to its verb.
#include "finnish_english/stage_09/stage_09.h"

namespace kv {

using shared::contains;

namespace {
// The adverb test of rule 46 and of Move_Ly_Adverb.
bool Ly_Adverb_After_Verb(Engine& E) {
    return WHEN(all(E.code_tail("03"), E.Word_Class == 5, ends_with(E.token(E.Source_Index), "sti"),
                    ends_with(E.slot(E.Output_Index), "ly")));
}
}  // namespace

void Move_Ly_Adverb(Engine& E, long& flag) {
    if (!Ly_Adverb_After_Verb(E)) return;
    Stage_9 R(E);
    long& P = R.P;
    long b = 0;
    DO(b = InStr(R.S(P - 2), " "));
    Text moved;
    if (b > 0) {
        bool auxiliary = false;
        if (WHEN(in_list(Left_View(R.S_at(P - 2), b - 1), " is are am are was were has be been should "))) auxiliary = true;
        if (!auxiliary) return;
        DO(moved = Left(R.S(P - 2), b) + R.S(P) + " " + Mid(R.S(P - 2), b + 1));
    } else {
        // A fault in this comparison ends the procedure.
        bool own_form = true;
        if (!Run_Strict([&]() { own_form = E.Previous_Headword == R.T_at(R.i - 2); })) return;
        if (own_form) return;
        DO(moved = R.S(P) + " " + R.S(P - 2));
    }
    if (!moved.empty() && R.move_to(2, moved)) flag = 1;
}

namespace stage_9 {

Flow Stage_9::Adverbs_Plural_Verbs_Prepositions() {
    // Rule 41.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), ends_with(T_at(i), "sti"), ends_with(S_at(P), "ly")))
        return finish("05");
    // Rules 42 and 43: the adverb, the preposition and the noun or modifier.
    if (WHEN_ALL(FACT(right("05")), E.Word_Class < 3 || E.Word_Class == 5, FACT(!pending.empty())) &&
        WHEN(all(ends_with(T_at(i - 2), "sti"), ends_with(S_at(P - 2), "ly")))) {
        Finish_Word_Case(E);
        Text phrase;
        DO(phrase = pending + " the " + S(P - 2) + S(P - 1) + S(P));
        if (move_to(2, phrase)) {
            DO(set_C(P, "01"));
            DO(set_M(P, "pr"));
            return finish();
        }
    }
    // Rules 44 and 45.
    const bool plural_verb = WHEN(all(in_list(Right_View(E.Current_Source_Token, 3), " vat v\xE4t "), E.Word_Class == 3));
    if (plural_verb) E.Possessor_Pronoun = "their";
    if (plural_verb && all(pending.empty(), E.Verb_Form_Code == 0)) return finish("03");
    // Rule 46.
    if (Ly_Adverb_After_Verb(E)) {
        if (fired_by(Move_Ly_Adverb)) return finish();
    }
    // Rule 47.
    long b = 0;
    DO(b = InStr(S(P), " "));
    if (WHEN_ALL(FACT(E.Word_Class == 9), FACT(b > 0), !begins_with(S_at(P), "to be "),
                 !begins_with(S_at(P), "to have ")) &&
        WHEN(stage::in_list_lower(Left_View(S_at(P), b - 1), E.Preposition_Columns))) {
        if (P == 1) {
            C = "01";
            DO(set_M(P, "pr"));
            DO(pending = LCase(Left(S(P), b - 1)));
            return finish();
        }
        Degree_Rules(E);
    }
    // Rule 48: the word goes on in the previous slot, with its code.
    if (WHEN_ALL(FACT(right("01")), FACT(i > 4)) &&
        WHEN(all(in_list(T_at(i - 2), " ja tai "), T_at(i - 3) == "- "))) {
        if (join()) cut();
    }
    // Rule 49.
    if (E.Word_Class == 8) return finish("88");
    return Flow::Go_On;
}

}  // namespace stage_9
}  // namespace kv
