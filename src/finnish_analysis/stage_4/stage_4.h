// The blocks of rules of the analyser's fourth stage, in the order in which
// it runs them. Each block numbers its rules from 1.
#pragma once

#include "finnish_analysis/analyser/stage_frame.h"

namespace kv::analysis {

Flow Stage4_Clitics_Negation_Passives(Engine& E, Stage_Run& S);               // 36 rules
Flow Stage4_Possessives_Conditionals_Plural_Verbs(Engine& E, Stage_Run& S);   // 47 rules
Flow Stage4_Pasts_Clitics_Plurals(Engine& E, Stage_Run& S);                   // 48 rules
Flow Stage4_Conditionals_Superlatives_Possessives(Engine& E, Stage_Run& S);   // 42 rules
Flow Stage4_Possessives_Participles_Checks(Engine& E, Stage_Run& S);          // 53 rules
Flow Stage4_Questions_Perfects_Partitives(Engine& E, Stage_Run& S);           // 46 rules
Flow Stage4_Pasts_Conditionals_Plural_Genitives(Engine& E, Stage_Run& S);     // 43 rules
Flow Stage4_Elatives_Illatives_Personal_Vat(Engine& E, Stage_Run& S);         // 48 rules

}  // namespace kv::analysis
