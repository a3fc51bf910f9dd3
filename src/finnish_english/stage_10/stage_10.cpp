// Rule stage 10 of the Finnish-to-English chain: the blocks of its rule list
// in order, with no prologue, and a word that none of them finished handed
// on to stage 11.
#include "finnish_english/stage_10/stage_10.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_10(Engine& E) {
    Stage_10 R(E);
    using namespace stage_10;
    if (Run_Blocks(R, {&Stage_10::Coordination_Questions_Final_Verb,
                       &Stage_10::Passives_Perfects_Numerals,
                       &Stage_10::Possessives_Pronouns_First_Word,
                       &Stage_10::Possessors_Agreement_Translatives,
                       &Stage_10::Perfects_Numerals_Possessor,
                       &Stage_10::Held_Verbs_Names_Hyphens,
                       &Stage_10::Pending_Words_Predicates_Clauses,
                       &Stage_10::Genitives_Numerals_Pronouns,
                       &Stage_10::Articles_Perfects_Purposes,
                       &Stage_10::Names_Held_Verbs_Questions,
                       &Stage_10::Pending_Modifier_Merges,
                       &Stage_10::Genitive_Marks_Participles,
                       &Stage_10::Pending_Prepositions_Perfects,
                       &Stage_10::Pronouns_Progressives_Possessives,
                       &Stage_10::Auxiliaries_Held_Verbs_Amounts,
                       &Stage_10::Clause_Patterns_Fixed_Rewrites}))
        return;
    Finnish_English_Rules_11(E);
}

}  // namespace kv
