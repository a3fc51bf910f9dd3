// The analysis of an inflected Finnish word, ending by ending, until a base
// form is found in the dictionary.
#pragma once

#include "driver/engine.h"

namespace kv {

// Analyses the inflected Finnish word in Current_Word (lower case). On
// success the English translation stands in a new slot at Output_Index,
// Found_Flag is above 0 and Word_Class (3 for a verb) and Headword are set;
// Plural_Flag, Verb_Form_Code, Pending_Word and the slot's genitive flag may
// be set. On failure Found_Flag is 0 and no slot is left. Called again for
// the same word at the same slot it returns at once, with nothing changed
// (unless a compound analysis is under way).
void Analyse_Finnish_Word(Engine& E);

}  // namespace kv
