// One block of a rule stage's list run as Run_Blocks runs each of its
// blocks, for a list written out as calls of its blocks in order: the block
// called directly instead of through a pointer to it.
#pragma once

#include "finnish_english/shared/rule_stage.h"

namespace kv {

// Whether the block finished the word. A fault that escapes the block leaves
// the rest of it out; the word counts as finished when it has its code then.
template <auto Block, class View>
inline bool Block_Ends_Word(View& R) {
    Flow flow = Flow::Go_On;
    if (!Run_Strict([&]() { flow = (R.*Block)(); }))
        flow = Len(R.E.Class_Codes) != R.E.Output_Index - 1 ? Flow::Finished : Flow::Go_On;
    return flow == Flow::Finished;
}

}  // namespace kv
