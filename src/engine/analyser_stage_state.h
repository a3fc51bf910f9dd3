// State shared by the middle stages of the Finnish analyser.
#pragma once

#include "runtime/text.h"

namespace kv {

struct Analyser_Stage_State {
    // The word as one rule of stage 3 saw it, for one rule of stage 4 to put
    // back.
    Text Analyser_Saved_Word;
};

}  // namespace kv
