// The olla constructions' last rules: possession after a found adessive word
// ("on", "olisi", "ei ole", "voi olla", "ei ... ollut").
#include "finnish_analysis/case_endings.h"

namespace kv::analysis {

void Olla_Possession_Rules(Engine& E) { (void)E; }

}  // namespace kv::analysis
