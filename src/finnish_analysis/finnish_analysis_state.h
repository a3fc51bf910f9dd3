#pragma once

#include "runtime/text.h"

namespace kv {

struct Finnish_Analysis_State {
    // Source_Index of the last word that Analyse_Unknown_Word ran for.
    long Compound_Analysed_Token = 0;
    // The word as it came into stage 1 of the analyser on its last entry; the
    // analyser's last stage puts it back before its fallback.
    Text Analysis_Start_Word;
};

}  // namespace kv
