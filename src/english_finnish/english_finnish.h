#pragma once

#include "driver/engine.h"

namespace kv {

// The English-to-Finnish rules for the word in slot Output_Index; on the last
// word of the sentence also the sentence-level pass.
void English_Finnish_Word_Rules(Engine& E);

}  // namespace kv
