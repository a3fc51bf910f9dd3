// Finnish word forms for Finnish output: the table of case forms and stems of
// a Finnish word.
#pragma once

#include "driver/engine.h"

namespace kv {

// Fills Case_Form_Table with the forms of the Finnish word (kind 1 nominal,
// 2 verb) and sets Case_Form_Cut: a form is the word less its last
// Case_Form_Cut characters followed by a row. Every call empties the table
// first.
void Make_Finnish_Case_Forms(Engine& E, long& kind, Text& word);
// Fills Case_Form_Table for the Finnish word in output slot `slot` and
// rewrites the affix to the word's vowel harmony; writes no slot itself.
void Inflect_Nen_Word(Engine& E, long& slot, Text& affix, long& kind);

}  // namespace kv
