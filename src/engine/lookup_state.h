#pragma once

#include "runtime/text.h"

namespace kv {

struct Lookup_State {
    // The token as written when the look-up stage started on it.
    Text Source_Word_At_Entry;
    // The first character of the token equals its upper-case form (set by the
    // capital-letter rules of the stage, 0 at every re-read).
    long Word_Is_Capitalised = 0;
    // As Word_Is_Capitalised, for a word that is not the first of its sentence.
    long Capitalised_Mid_Sentence = 0;
    // The token as written, taken just before the capital-letter test.
    Text Untouched_Source_Word;
    // 1 once the word "paavi" has occurred: from then on "messun" is the
    // church service. Never cleared while the program runs.
    long Pope_Mentioned = 0;

    // The number-compound handler's memo: the sentence and the word it last
    // ran for (with Compound_Analysed_Token, the source token: it returns at
    // once when called again for all three). Number_Compound_Word is the
    // Last_Compound_Word of the rules.
    long Number_Compound_Sentence = -2;
    Text Number_Compound_Word;
};

}  // namespace kv
