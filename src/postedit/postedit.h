#pragma once

#include "driver/engine.h"

namespace kv {

// Corrects Target_Sentence in place with the find-and-replace pairs of the
// target language.
void Post_Edit_Sentence(Engine& E);

}  // namespace kv
