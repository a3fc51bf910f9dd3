// The comma before an indirect question: English writes none after a verb
// of knowing, asking or telling ("En tied\xE4, miss\xE4 h\xE4n asuu": "I do not
// know where he lives").
#pragma once

#include "engine/engine.h"

namespace kv {

// Empties the comma between such a verb and a question word in the slots
// before `closing`.
void Indirect_Question_Comma(Engine& E, long closing);

}  // namespace kv
