// Rule stage 6 of the Finnish-to-English chain: the slot trimmed and a
// leading article taken out, the sub-stage run for every word, and a word
// that the sub-stage did not finish handed on to stage 7.
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/rule_stage.h"

namespace kv {

void Finnish_English_Rules_6(Engine& E) {
    Rule_Stage R(E);
    DO(R.S(R.P) = Trim(R.S(R.P)));
    // A leading "a ", "an " or "the ": every occurrence of it in the slot
    // goes, as a word only (the "a " that ends "pizza " stays).
    for (const char* article : {"a ", "an ", "the "}) {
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
