// The sub-stage of rule stage 6: its blocks, in the order the sub-stage runs
// them. A block that finishes returns to stage 6 only; stage 6 ends the
// word's chain when the codes then reach the current slot.
#pragma once

#include "finnish_english/shared/rule_stage.h"

namespace kv::substage_6 {

// Rules 1 to 53: experiencer pronouns, past and perfect verb forms,
// articles, possessors and the first merges.
Flow Experiencers_Verb_Forms(Rule_Stage& R);
// Rules 1 to 58 of the second block: agreement, possessors, perfect
// auxiliaries and word senses.
Flow Agreement_Possessors(Rule_Stage& R);
// Rules 1 to 70 of the last block: word senses, names that are also common
// words, pronoun gender and merges.
Flow Senses_Names_Pronouns(Rule_Stage& R);

using namespace stage;

}  // namespace kv::substage_6
