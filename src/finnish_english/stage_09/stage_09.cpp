// Rule stage 9 of the Finnish-to-English chain: the blocks of its rule list
// before the sub-stage, the sub-stage, the blocks after it, and a word that
// none of them finished handed on to stage 10.
#include "finnish_english/stage_09/stage_09.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_9(Engine& E) {
    Stage_9 R(E);
    using namespace stage_9;
    if (Run_Blocks(R, {&Stage_9::Opening_Rules,
                       &Stage_9::Modals_Infinitives_Joins,
                       &Stage_9::Genitive_Phrases_Perfects_Numbers,
                       &Stage_9::Adverbs_Plural_Verbs_Prepositions,
                       &Stage_9::Pending_Prepositions_Genitives,
                       &Stage_9::Names_Numbers_Past_Verbs,
                       &Stage_9::Infinitives_Negated_Be_Clauses,
                       &Stage_9::Pending_Phrases_When_Senses,
                       &Stage_9::Genitive_Merges_Names_By_Participles,
                       &Stage_9::Fronted_Numbers_Negated_Perfects,
                       &Stage_9::Forms_Of_Be_Question_Verbs,
                       &Stage_9::Participles_Agents_Past_Verbs,
                       &Stage_9::Hyphenated_Pairs_Possessives,
                       &Stage_9::Passive_Past_Agreement,
                       &Stage_9::Negation_Perfects_Held_Verbs,
                       &Stage_9::Before_Sub_Stage}))
        return;
    // Rule 235: the sub-stage. It leaves the stage when it acted; a word it
    // finished without saying so goes on with the next rule.
    if (R.fired_by(Finnish_English_Substage_9)) return;
    if (Run_Blocks(R, {&Stage_9::After_Sub_Stage,
                       &Stage_9::Conjunctions_Perfects_Quantities,
                       &Stage_9::Possessive_Merges_Clause_Verbs,
                       &Stage_9::Negation_Degree_Words_Senses,
                       &Stage_9::Genitives_Number_Words_Be,
                       &Stage_9::Particles_Participles_Coordination,
                       &Stage_9::Senses_Perfects_Agreement,
                       &Stage_9::Negation_Modals_Senses,
                       &Stage_9::Closing_Rules}))
        return;
    Finnish_English_Rules_10(E);
}

}  // namespace kv
