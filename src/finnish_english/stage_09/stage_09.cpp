// Rule stage 9 of the Finnish-to-English chain: the blocks of its rule list
// before the sub-stage, the sub-stage, the blocks after it, and a word that
// none of them finished handed on to stage 10.
#include "finnish_english/stage_09/stage_09.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_9(Engine& E) {
    Stage_9 R(E);
    using namespace stage_9;
    if (Run_Blocks(R, {Opening_Rules, Modals_Infinitives_Joins, Genitive_Phrases_Perfects_Numbers,
                       Adverbs_Plural_Verbs_Prepositions, Pending_Prepositions_Genitives,
                       Names_Numbers_Past_Verbs, Infinitives_Negated_Be_Clauses, Pending_Phrases_When_Senses,
                       Genitive_Merges_Names_By_Participles, Fronted_Numbers_Negated_Perfects,
                       Forms_Of_Be_Question_Verbs, Participles_Agents_Past_Verbs, Hyphenated_Pairs_Possessives,
                       Passive_Past_Agreement, Negation_Perfects_Held_Verbs, Before_Sub_Stage}))
        return;
    // Rule 235: the sub-stage. It leaves the stage when it acted, and also
    // when it finished the word without saying so (the word has its code,
    // or went into an earlier slot).
    const long step = Len(R.C) - R.P;
    if (Acted(E, Finnish_English_Substage_9) || Len(R.C) - R.P != step) return;
    if (Run_Blocks(R, {After_Sub_Stage, Conjunctions_Perfects_Quantities, Possessive_Merges_Clause_Verbs,
                       Negation_Degree_Words_Senses, Genitives_Number_Words_Be, Particles_Participles_Coordination,
                       Senses_Perfects_Agreement, Negation_Modals_Senses, Closing_Rules}))
        return;
    Finnish_English_Rules_10(E);
}

}  // namespace kv
