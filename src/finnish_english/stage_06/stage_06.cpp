// Rule stage 6 of the Finnish-to-English chain: the slot trimmed and a
// leading article taken out, the sub-stage run for every word, and a word
// that the sub-stage did not finish handed on to stage 7.
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/rule_stage.h"

namespace kv {

void Finnish_English_Rules_6(Engine& E) {
    Rule_Stage R(E);
    // (Trimmed in place: Trim gives the slot itself unless a blank opens
    // or closes it.)
    DO(stage::trim_in_place(R.S(R.P)));
    // A leading "a ", "an " or "the ": every occurrence of it in the slot
    // goes, as a word only (the "a " that ends "pizza " stays).
    for (const std::string_view article : {std::string_view("a "), std::string_view("an "), std::string_view("the ")}) {
        if (WHEN(begins_with(R.S_at(R.P), article))) {
            DO(R.S(R.P) = stage::replace_at_word_starts(R.S(R.P), article, ""));
            break;
        }
    }
    Finnish_English_Substage_6(E);
    // The sub-stage finished the word: its codes reach the current slot.
    if (Len(R.C) == R.P + 1) return;
    Finnish_English_Rules_7(E);
}

}  // namespace kv
