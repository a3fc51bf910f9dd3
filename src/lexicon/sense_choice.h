// The choice of the sense of an English entry of several senses by the
// context of the word.
#pragma once

#include "engine/engine.h"

namespace kv {

void Choose_Sense_By_Context(Engine& E);

}  // namespace kv
