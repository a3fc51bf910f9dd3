#pragma once

#include "engine/engine.h"

namespace kv {

// Analyses a word not in the dictionary (short words and names, origin and
// residence endings, fixed derivational words, case endings, compounds of
// two or more parts). On success the translation stands in a new slot with
// Found_Flag above 0; a word that nothing translates is placed as written and
// listed among the words not found. Some early exits leave Found_Flag 0.
void Analyse_Unknown_Word(Engine& E);

// Looks up the nominative of a genitive or compound-stem first part in
// Current_Word ("hevosen", "kirjojen", "ihmis", "takin"); a hit adds a slot
// as Look_Up_Word does. Current_Word is as it came in afterwards.
void Find_Genitive_Stem(Engine& E);

}  // namespace kv
