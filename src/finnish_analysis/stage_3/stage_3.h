// The third stage of the Finnish analyser, entered directly by the clause
// restructuring for a capitalised next word that the look-up did not find.
// Declared with the analyser's other stages.
#pragma once

#include "finnish_analysis/analyser/analyse_finnish_word.h"
