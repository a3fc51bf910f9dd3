// Stage 4: clitics, negation, passives and infinitives.
#include "finnish_analysis/analyser_stages_3_4.h"

namespace kv::analysis {

Flow Stage4_Clitics_Negation_Passives(Engine&, Stage_Run&) { return Flow::Go_On; }

}  // namespace kv::analysis
