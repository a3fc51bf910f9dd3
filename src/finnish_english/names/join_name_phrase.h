// Proper names, titles and professions joined with the following source
// words into one output slot (professor Virtanen, White House, his wife
// Maria), genitives and possessors marked, adessive possession rendered as
// "has". Every Finnish-to-English rule stage calls it.
#pragma once

#include "engine/engine.h"

namespace kv {

// Works on the current slot (Output_Slots(Output_Index)) and the source
// words after Source_Index. Words joined into the slot are consumed (2 added
// to Source_Index for each); Output_Index is left on the slot that holds the
// current word's text. Never appends a class code; sets Rule_Fired_Flag to 1
// on three of its outcomes and never clears it.
void Join_Name_Phrase(Engine& E);

}  // namespace kv
