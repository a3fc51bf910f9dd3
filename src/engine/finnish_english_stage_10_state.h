// The state that rule stage 10 keeps from one word to a later word. Nothing
// resets it: at the first words of a sentence it may still hold what a word
// of an earlier sentence left.
#pragma once

#include "runtime/text.h"

namespace kv {

struct Stage_10_State {
    // The current slot as the stage last saw it, for the next word's name
    // test (empty until first set).
    Text Saved_Output_Word;
    // The last three characters of an earlier word's source token, or "xxx".
    Text Saved_Source_Ending;
};

}  // namespace kv
