// No "the" before a first name ("Puhuin Tomin kanssa": "I spoke with Tom").
#pragma once

#include "engine/engine.h"

namespace kv {

// Takes "the" out before a capitalised first name of the name lists in the
// word slots before `closing`.
void No_Article_Before_Name(Engine& E, long closing);

}  // namespace kv
