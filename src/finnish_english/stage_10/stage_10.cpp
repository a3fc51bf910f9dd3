// Rule stage 10 of the Finnish-to-English chain: the blocks of its rule list
// in order, with no prologue, and a word that none of them finished handed
// on to stage 11.
#include "finnish_english/stage_10/stage_10.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_10(Engine& E) {
    Stage_10 R(E);
    using namespace stage_10;
    if (Run_Blocks(R, {Coordination_Questions_Final_Verb, Passives_Perfects_Numerals, Possessives_Pronouns_First_Word,
                       Possessors_Agreement_Translatives, Perfects_Numerals_Possessor, Held_Verbs_Names_Hyphens,
                       Pending_Words_Predicates_Clauses, Genitives_Numerals_Pronouns, Articles_Perfects_Purposes,
                       Names_Held_Verbs_Questions, Pending_Modifier_Merges, Genitive_Marks_Participles,
                       Pending_Prepositions_Perfects, Pronouns_Progressives_Possessives, Auxiliaries_Held_Verbs_Amounts,
                       Clause_Patterns_Fixed_Rewrites}))
        return;
    Finnish_English_Rules_11(E);
}

}  // namespace kv
