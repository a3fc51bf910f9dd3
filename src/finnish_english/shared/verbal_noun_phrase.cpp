// Finnish verbal nouns in -minen: the English -ing word first, then " of the "
// and the genitive before it, or the -ing word with its pending preposition
// in front; "for" stands for "to" and "from" in the illative and elative.
//
// Runs with errors ignored; `flag` is only ever set to 1.
#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/rule_stage.h"

namespace kv {

void Verbal_Noun_Phrase(Engine& E, long& flag) {
    Rule_Stage R(E);
    long& P = R.P;
    Text& pending = E.Pending_Word;
    const Text& source = E.Current_Source_Token;

    // Rule 1.
    if (WHEN(all(ends_with(source, "miseen"), pending == "to", ends_with(R.S(P), "ing")))) pending = "for";
    // Rule 2.
    if (WHEN(all(pending == "from", ends_with(source, "misesta") || ends_with(source, "misest\xE4")))) pending = "for";
    // The joins below need a word before this one.
    if (P < 3) return;
    // Rule 3: "reading of the book".
    if (WHEN(all(R.M(P - 2) == "g1", pending.empty()))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = R.S(P) + " of the " + R.S(P - 2));
        if (R.move_to(2, joined)) {
            DO(R.G(P) = 0);
            DO(R.set_C(P, "88"));
        }
        flag = 1;
        return;
    }
    // Rule 4.
    if (WHEN(all(R.right("0301"), ends_with(source, "misen")))) {
        Text joined;
        DO(joined = R.S(P) + " " + R.S(P - 2));
        if (R.move_to(2, joined)) DO(R.set_C(P, "88"));
        flag = 1;
        return;
    }
    // Rule 5: with the pending preposition in front.
    if (WHEN(all(R.M(P - 2) == "g1", !pending.empty()))) {
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        Text article = " the ";
        if (WHEN(capitalised(R.S(P - 2)))) article = " ";
        Text joined;
        const bool first_word = P == 3;
        // Further on, the article text stands between blanks of its own (the
        // post-editing of the sentence closes up the blanks).
        DO(joined = first_word ? pending + " " + R.S(P) + " of the " + R.S(P - 2)
                               : pending + " " + R.S(P) + " " + article + " " + R.S(P - 2));
        if (R.move_to(2, joined)) {
            DO(R.G(P) = 0);
            DO(R.set_C(P, "01"));
            DO(R.set_M(P, first_word ? "pr" : "  "));
        }
        flag = 1;
    }
}

}  // namespace kv
