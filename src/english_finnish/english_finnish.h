#pragma once

#include "engine/engine.h"

namespace kv {

// The English-to-Finnish rules for the word in slot Output_Index; on the last
// word of the sentence also the sentence-level pass.
void English_Finnish_Word_Rules(Engine& E);
// The pass over the whole sentence after its last word: Finnish cases,
// possessive suffixes, questions and the "have" constructions.
void English_Finnish_Sentence_Rules(Engine& E);

}  // namespace kv
