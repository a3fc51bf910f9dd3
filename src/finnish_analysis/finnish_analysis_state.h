#pragma once

namespace kv {

struct Finnish_Analysis_State {
    // Source_Index of the last word that Analyse_Unknown_Word ran for.
    long Compound_Analysed_Token = 0;
};

}  // namespace kv
