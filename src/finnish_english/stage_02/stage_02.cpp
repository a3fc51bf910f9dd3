// Rule stage 2 of the Finnish-to-English chain: its ordered rules finish the
// word, or go on; a word that none of them finished goes on to stage 3.
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/rule_stage.h"
#include "finnish_english/stage_02/stage_02.h"

namespace kv {

void Finnish_English_Rules_2(Engine& E) {
    Stage_2 V(E);
    if (Run_Blocks(V, {&Stage_2::Rules_2_Prepositions_Possession_Genitives,
                       &Stage_2::Rules_2_Infinitives_Phrase_Joins,
                       &Stage_2::Rules_2_Coordination_Genitives_Infinitives,
                       &Stage_2::Rules_2_Modals_First_Mentions_Articles,
                       &Stage_2::Rules_2_Word_Fixes_Negation,
                       &Stage_2::Rules_2_Pronouns_Verbs_Possessives,
                       &Stage_2::Rules_2_Auxiliaries_Progressives,
                       &Stage_2::Rules_2_Genitive_Joins_Repairs,
                       &Stage_2::Rules_2_Word_Pronoun_Tense_Repairs,
                       &Stage_2::Rules_2_Negation_Prepositions}))
        return;
    Finnish_English_Rules_3(E);
}

}  // namespace kv
