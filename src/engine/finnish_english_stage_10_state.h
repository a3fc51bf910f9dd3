// The state that rule stage 10 keeps from one word to a later word of the
// same sentence: the per-word reset leaves it, the sentence start sets it
// back to what a fresh translation starts with.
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
