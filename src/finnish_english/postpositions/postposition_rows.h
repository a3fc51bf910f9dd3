// The postposition rules over every row, or only over the rows whose tests of
// the slot, the token and the source token can hold for those texts' first
// characters and lengths (the two give the same results).
#pragma once

#include "engine/engine.h"

namespace kv {

void Translate_Postposition_Rows(Engine& E, bool through_index);

}  // namespace kv
