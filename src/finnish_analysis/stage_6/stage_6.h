// The blocks of the rule list of the analyser's sixth stage, in the order in
// which it runs them.
#pragma once

#include "finnish_analysis/analyser/stage_5_6_tests.h"

namespace kv::analysis {

// Stage 6: its five blocks, in order.
Flow Stage6_Participles_Possessives(Engine& E, Stage_Run& S);     // rules 1 to 93
Flow Stage6_Passives_Comparison(Engine& E, Stage_Run& S);         // rules 1 to 49
Flow Stage6_Adjectives_Persons(Engine& E, Stage_Run& S);          // rules 1 to 49
Flow Stage6_Plural_Cases_Clitics(Engine& E, Stage_Run& S);        // rules 1 to 85
Flow Stage6_Genitives_Verb_Forms(Engine& E, Stage_Run& S);        // rules 1 to 82

}  // namespace kv::analysis
