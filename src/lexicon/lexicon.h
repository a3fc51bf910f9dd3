// The lexicon's procedures.
#pragma once

#include "driver/engine.h"

namespace kv {

// Looks Current_Word up with `cut` final characters cut and `ending` added.
// On success appends a new output slot with the translation and sets
// Found_Flag above 0, Word_Class and Headword.
void Look_Up_Word(Engine& E, long& cut, Text& ending);
// Rebuilds the word lists of the source language of Direction_Marker (and
// loads the linguistic tables the first time).
void Set_Direction_Word_Lists(Engine& E);

}  // namespace kv
