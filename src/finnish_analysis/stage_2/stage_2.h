// The blocks of the rule list of the analyser's second stage, in the order in
// which it runs them.
#pragma once

#include "finnish_analysis/analyser/analyser_rules.h"

namespace kv::analysis {

// Stage 2, rules 1 to 17, 18 to 46 and 47 to 81 (the restores around 71 in
// the last block).
Flow Stage2_Plural_Verbs_Agents(Engine& E);
Flow Stage2_Abessives_Questions_Passives(Engine& E);
Flow Stage2_Participles_Comparison(Engine& E, const Text& saved_word);

}  // namespace kv::analysis
