// The sub-stage of rule stage 6: its blocks, in the order the sub-stage runs
// them. A block that finishes returns to stage 6 only; stage 6 ends the
// word's chain when the codes then reach the current slot.
#pragma once

#include "finnish_english/shared/rule_stage.h"

namespace kv::substage_6 {

// The sub-stage's view: its notation (Rule_Stage) with the names its rules
// use (i, j, O(k), S(k), pending, possessor), and its blocks.
struct Substage_6 : stage::Slot_Token_Names<Rule_Stage> {
    using Slot_Token_Names<Rule_Stage>::Slot_Token_Names;

    // The reads of the tests under this view's names: O_at(k) a slot,
    // S_at(k) a token (Rule_Stage's S_at and T_at).
    [[gnu::always_inline]] const Text& O_at(long k) const { return Rule_Stage::S_at(k); }
    [[gnu::always_inline]] const Text& S_at(long k) const { return T_at(k); }

    // Rules 1 to 53: experiencer pronouns, past and perfect verb forms,
    // articles, possessors and the first merges.
    Flow Experiencers_Verb_Forms();
    // Rules 1 to 58 of the second block: agreement, possessors, perfect
    // auxiliaries and word senses.
    Flow Agreement_Possessors();
    // Rules 1 to 70 of the last block: word senses, names that are also common
    // words, pronoun gender and merges.
    Flow Senses_Names_Pronouns();
};

using namespace stage;

}  // namespace kv::substage_6
