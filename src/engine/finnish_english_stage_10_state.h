// The state that rule stage 10 keeps from one word to a later word of the
// same sentence.
#pragma once

#include "runtime/text.h"

namespace kv {

struct Stage_10_State {
    // The current slot as the stage last saw it, for the next word's name
    // test.
    Text Saved_Output_Word;
    // The last three characters of an earlier word's source token, or "xxx".
    Text Saved_Source_Ending;
};

}  // namespace kv
