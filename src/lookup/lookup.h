#pragma once

#include "driver/engine.h"

namespace kv {

// The look-up stage for the word at Source_Index: on success the translation
// stands in a new slot at Output_Index and Found_Flag is above 0.
void Look_Up_Current_Word(Engine& E);

}  // namespace kv
