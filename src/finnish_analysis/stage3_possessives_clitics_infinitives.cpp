// Stage 3: possessive suffixes, clitics, infinitives and participles.
#include "finnish_analysis/analyser_stages_3_4.h"

namespace kv::analysis {

Flow Stage3_Possessives_Clitics_Infinitives(Engine&, Stage_Run&) { return Flow::Go_On; }

}  // namespace kv::analysis
