#pragma once

#include "engine/engine.h"

namespace kv {

// The look-up stage for the word at Source_Index: special words and names,
// the main look-up (the longest phrase, the word alone, the Finnish analysis)
// and then a fixed cascade of strategies, until one puts the word's
// translation into a new slot. On success the slot stands at Output_Index,
// Found_Flag is above 0, Word_Class is set and Source_Index stands on the
// last source word consumed; a word that nothing finds leaves Found_Flag 0.
// Before any look-up the first digit-dash mark "û" of the word and of its
// token is a dash again.
void Look_Up_Current_Word(Engine& E);

}  // namespace kv
