// Rule stage 10 of the Finnish-to-English chain: the blocks of its rule list
// in order, with no prologue, and a word that none of them finished handed
// on to stage 11.
#include "finnish_english/stage_10/stage_10.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_10(Engine& E) {
    Stage_10 R(E);
    using namespace stage_10;
    if (Run_Blocks(R, {as_block<&Stage_10::Coordination_Questions_Final_Verb>,
                       as_block<&Stage_10::Passives_Perfects_Numerals>,
                       as_block<&Stage_10::Possessives_Pronouns_First_Word>,
                       as_block<&Stage_10::Possessors_Agreement_Translatives>,
                       as_block<&Stage_10::Perfects_Numerals_Possessor>,
                       as_block<&Stage_10::Held_Verbs_Names_Hyphens>,
                       as_block<&Stage_10::Pending_Words_Predicates_Clauses>,
                       as_block<&Stage_10::Genitives_Numerals_Pronouns>,
                       as_block<&Stage_10::Articles_Perfects_Purposes>,
                       as_block<&Stage_10::Names_Held_Verbs_Questions>,
                       as_block<&Stage_10::Pending_Modifier_Merges>,
                       as_block<&Stage_10::Genitive_Marks_Participles>,
                       as_block<&Stage_10::Pending_Prepositions_Perfects>,
                       as_block<&Stage_10::Pronouns_Progressives_Possessives>,
                       as_block<&Stage_10::Auxiliaries_Held_Verbs_Amounts>,
                       as_block<&Stage_10::Clause_Patterns_Fixed_Rewrites>}))
        return;
    Finnish_English_Rules_11(E);
}

}  // namespace kv
