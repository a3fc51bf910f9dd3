#pragma once

#include "driver/engine.h"

namespace kv {

// Analyses a word not in the dictionary (derivations, compounds); on success
// appends the translation in a new slot with Found_Flag above 0.
void Analyse_Unknown_Word(Engine& E);

}  // namespace kv
