// Rule stage 2 of the Finnish-to-English chain: its ordered rules finish the
// word, or go on; a word that none of them finished goes on to stage 3.
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/rule_stage.h"
#include "finnish_english/stage_02/run_block.h"
#include "finnish_english/stage_02/stage_02.h"

namespace kv {

void Finnish_English_Rules_2(Engine& E) {
    Stage_2 V(E);
    // The blocks in order, each called directly, as Run_Blocks runs them.
    if (Block_Ends_Word<&Stage_2::Rules_2_Prepositions_Possession_Genitives>(V) ||
        Block_Ends_Word<&Stage_2::Rules_2_Infinitives_Phrase_Joins>(V) ||
        Block_Ends_Word<&Stage_2::Rules_2_Coordination_Genitives_Infinitives>(V) ||
        Block_Ends_Word<&Stage_2::Rules_2_Modals_First_Mentions_Articles>(V) ||
        Block_Ends_Word<&Stage_2::Rules_2_Word_Fixes_Negation>(V) ||
        Block_Ends_Word<&Stage_2::Rules_2_Pronouns_Verbs_Possessives>(V) ||
        Block_Ends_Word<&Stage_2::Rules_2_Auxiliaries_Progressives>(V) ||
        Block_Ends_Word<&Stage_2::Rules_2_Genitive_Joins_Repairs>(V) ||
        Block_Ends_Word<&Stage_2::Rules_2_Word_Pronoun_Tense_Repairs>(V) ||
        Block_Ends_Word<&Stage_2::Rules_2_Negation_Prepositions>(V))
        return;
    Finnish_English_Rules_3(E);
}

}  // namespace kv
