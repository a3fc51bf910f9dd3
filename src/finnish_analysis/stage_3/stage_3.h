// The third stage of the Finnish analyser (entered directly by the clause
// restructuring for a capitalised next word that the look-up did not find,
// declared with the analyser's other stages), and the blocks of its rules in
// the order in which it runs them. Each block numbers its rules from 1.
#pragma once

#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "finnish_analysis/analyser/stage_frame.h"

namespace kv::analysis {

// A noun with a third person's suffix after a local case ("talossaan",
// "is\xE4lleen"), found with `preposition` pending: where a "h\xE4n" or "he"
// before it in its clause is the owner, the owner's "his" or "their" goes
// before the noun in its slot ("in his house"), since the later rules take
// the possessive off the pending word ("in his" is "in").
void Owner_Before_Noun(Engine& E, const Text& preposition);

Flow Stage3_Possessives_Clitics_Infinitives(Engine& E, Stage_Run& S);           // 45 rules
Flow Stage3_Plurals_Partitives_Genitives(Engine& E, Stage_Run& S);              // 52 rules
Flow Stage3_Past_Conditional_Kin(Engine& E, Stage_Run& S);                      // 46 rules
Flow Stage3_Questions_Plural_Verbs_Passives(Engine& E, Stage_Run& S);           // 46 rules
Flow Stage3_Participles_Possessive_Cases(Engine& E, Stage_Run& S);              // 44 rules
Flow Stage3_Purpose_Participles_Personal_Possessives(Engine& E, Stage_Run& S);  // 38 rules
Flow Stage3_Elatives_Plurals_Inessives(Engine& E, Stage_Run& S);                // 46 rules
Flow Stage3_Participles_Passives_Negation(Engine& E, Stage_Run& S);             // 42 rules

}  // namespace kv::analysis
