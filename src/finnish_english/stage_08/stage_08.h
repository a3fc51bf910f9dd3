// Rule stage 8 of the Finnish-to-English chain: its blocks, in the order the
// stage runs them. Each block holds consecutive rules of the one rule list
// and says whether a rule of it finished the word.
#pragma once

#include "finnish_english/shared/rule_stage.h"

namespace kv::stage_8 {

// The stage's view: its notation (Rule_Stage) with the name its rules share,
// and its blocks.
struct Stage_8 : Rule_Stage {
    using Rule_Stage::Rule_Stage;

    Text& pending = E.Pending_Word;

    // Rules 1 to 41: the head (default codes by class) and the first rules.
    Flow Head_And_First_Rules();
    // Rules 42 to 82: auxiliaries, genitive phrases and question words.
    Flow Auxiliaries_Genitives_Question_Words();
    // Rules 83 to 130: phrases, genitives, infinitives and possessives.
    Flow Phrases_Genitives_Infinitives();
    // Rules 131 to 171: phrase joins, subjects and agreement.
    Flow Phrase_Joins_Subjects_Agreement();
    // Rules 172 to 223: number phrases, auxiliaries, adverbs and genitive nouns.
    Flow Number_Phrases_Auxiliaries();
    // Rules 224 to 257: genitives, coordination, adverbs and numbers.
    Flow Genitives_Coordination_Numbers();
    // Rules 258 to 303: modal verbs, verb forms, joins and word senses.
    Flow Modals_Verb_Forms_Word_Senses();
    // Rules 304 to 343: perfect and negated auxiliaries, pronoun and word-sense fixes.
    Flow Last_Rules();
};

using namespace stage;

}  // namespace kv::stage_8
