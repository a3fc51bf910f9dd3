#pragma once

#include "driver/engine.h"

namespace kv {

// The Finnish-to-English rule chain for the word in slot Output_Index; the
// word leaves it finished (its class code appended, or merged).
void Finnish_English_Rules_1(Engine& E);

}  // namespace kv
