// The blocks of rules of the analyser's stages 3 and 4, in the order in
// which their stages run them.
#pragma once

#include "finnish_analysis/analyser_stage_frame.h"

namespace kv::analysis {

// Stage 3.
Flow Stage3_Possessives_Clitics_Infinitives(Engine& E, Stage_Run& S);

// Stage 4.
Flow Stage4_Clitics_Negation_Passives(Engine& E, Stage_Run& S);

}  // namespace kv::analysis
