// Rule stage 7 of the Finnish-to-English chain: its blocks, in the order the
// stage runs them. Each block holds consecutive rules of the one rule list
// and says whether a rule of it finished the word.
#pragma once

#include "finnish_english/shared/rule_stage.h"

namespace kv {

// "is" or "are" at the start of the previous slot made to agree with the
// current word (Plural_Flag), the current word put in front of it, the
// merged slot coded "88" after ", ", and the flag set to 1. A previous slot
// that begins with neither leaves everything, the flag too, as it was.
void Merge_Is_Are(Engine& E, long& flag);

}  // namespace kv

namespace kv::stage_7 {

// The stage's view: its notation (Rule_Stage) with the names its rules use
// (i, j, O(k), S(k), pending, possessor), and its blocks.
struct Stage_7 : stage::Slot_Token_Names<Rule_Stage> {
    using Slot_Token_Names<Rule_Stage>::Slot_Token_Names;

    // The reads of the tests under this view's names: O_at(k) a slot,
    // S_at(k) a token (Rule_Stage's S_at and T_at).
    [[gnu::always_inline]] const Text& O_at(long k) const { return Rule_Stage::S_at(k); }
    [[gnu::always_inline]] const Text& S_at(long k) const { return T_at(k); }

    // Rules 1 to 59: agreement and tense, negation and modals, translative and
    // genitive phrases, and the first merges.
    Flow First_Rules();
    // Rules 1 to 57 of the second block: auxiliaries, possession with "on",
    // coordination and phrase merges.
    Flow Auxiliaries_Possession_Coordination();
    // Rules 1 to 65 of the third block: held question verbs, genitive phrases,
    // numerals, the placing of the negation and the agreement of "is" and "are".
    Flow Held_Verbs_Genitives_Negation();
    // Rules 1 to 65 of the fourth block: agreement, coordination, infinitives and
    // word-sense fixes.
    Flow Agreement_Infinitives_Senses();
    // Rules 1 to 79 of the last block: pronouns, auxiliaries, infinitives,
    // genitive and quantity merges.
    Flow Last_Rules();
};

// The modal verbs of the stage's rules.
constexpr Literal_Words Modals = " can could would should must cannot ";

using namespace stage;

}  // namespace kv::stage_7
