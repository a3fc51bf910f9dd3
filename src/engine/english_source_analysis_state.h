// State of the English source-word analysis.
#pragma once

#include "runtime/text.h"

namespace kv {

struct English_Source_Analysis_State {
    // The class of the previous word as the English-to-Finnish per-word rule
    // stage recorded it at its entry; the word analysis reads it at the next
    // word (5: the previous word was an adjective).
    long English_Previous_Class = 0;
    // The program-wide scratch string: the affix "mainen" is handed to the
    // inflection of -nen words in it, and emptied afterwards.
    Text Scratch_Text;
};

}  // namespace kv
