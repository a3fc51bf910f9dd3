// The blocks of rules of the analyser's stages 3 and 4, in the order in
// which their stages run them. Each block numbers its rules from 1.
#pragma once

#include "finnish_analysis/analyser/stage_frame.h"

namespace kv::analysis {

// Stage 3.
Flow Stage3_Possessives_Clitics_Infinitives(Engine& E, Stage_Run& S);           // 45 rules
Flow Stage3_Plurals_Partitives_Genitives(Engine& E, Stage_Run& S);              // 52 rules
Flow Stage3_Past_Conditional_Kin(Engine& E, Stage_Run& S);                      // 46 rules
Flow Stage3_Questions_Plural_Verbs_Passives(Engine& E, Stage_Run& S);           // 46 rules
Flow Stage3_Participles_Possessive_Cases(Engine& E, Stage_Run& S);              // 44 rules
Flow Stage3_Purpose_Participles_Personal_Possessives(Engine& E, Stage_Run& S);  // 38 rules
Flow Stage3_Elatives_Plurals_Inessives(Engine& E, Stage_Run& S);                // 46 rules
Flow Stage3_Participles_Passives_Negation(Engine& E, Stage_Run& S);             // 42 rules

// Stage 4.
Flow Stage4_Clitics_Negation_Passives(Engine& E, Stage_Run& S);               // 36 rules
Flow Stage4_Possessives_Conditionals_Plural_Verbs(Engine& E, Stage_Run& S);   // 47 rules
Flow Stage4_Pasts_Clitics_Plurals(Engine& E, Stage_Run& S);                   // 48 rules
Flow Stage4_Conditionals_Superlatives_Possessives(Engine& E, Stage_Run& S);   // 42 rules
Flow Stage4_Possessives_Participles_Checks(Engine& E, Stage_Run& S);          // 53 rules
Flow Stage4_Questions_Perfects_Partitives(Engine& E, Stage_Run& S);           // 46 rules
Flow Stage4_Pasts_Conditionals_Plural_Genitives(Engine& E, Stage_Run& S);     // 43 rules
Flow Stage4_Elatives_Illatives_Personal_Vat(Engine& E, Stage_Run& S);         // 48 rules

}  // namespace kv::analysis
