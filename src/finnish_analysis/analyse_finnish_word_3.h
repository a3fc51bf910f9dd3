// The third stage of the Finnish analyser, entered directly by the clause
// restructuring for a capitalised next word that the look-up did not find.
#pragma once

#include "driver/engine.h"

namespace kv {

// Analyses Current_Word (lower case) from the third stage on. On success the
// English form stands in slot Output_Index + 1 (Output_Index raised by 1),
// Found_Flag is above 0, Pending_Word holds the function word that a case
// ending gave (empty when none) and the slot's genitive flag is set for a
// genitive. On failure Found_Flag stays 0.
void Analyse_Finnish_Word_3(Engine& E);

}  // namespace kv
