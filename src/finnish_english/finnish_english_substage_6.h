// The sub-stage of rule stage 6: its blocks, in the order the sub-stage runs
// them. A block that finishes returns to stage 6 only; stage 6 ends the
// word's chain when the codes then reach the current slot.
#pragma once

#include "finnish_english/rule_stage.h"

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

// The current word merged into the slot before it (O(i-2) + O(i-1) + O(i),
// i back by 2, one code dropped), so that the merged slot is again the
// current word without a code. False, with nothing done, when it faults.
inline bool merge_back(Rule_Stage& R) {
    if (!R.join()) return false;
    R.cut();
    return true;
}

// Every `from` in x that stands as a word, or as words, at a word's start
// replaced by `with` ("he " in "he saw the man", not the "he " of "the ").
inline Text replace_words(std::string_view x, std::string_view from, std::string_view with) {
    return Mid(Replace(" " + Text(x), " " + Text(from), " " + Text(with)), 2);
}

using namespace stage;

}  // namespace kv::substage_6
