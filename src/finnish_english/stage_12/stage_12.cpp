// Rule stage 12 of the Finnish-to-English chain: the blocks of its rule list
// in order, and a word that none of them finished handed on to stage 13.
#include "finnish_english/stage_12/stage_12.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_12(Engine& E) {
    Stage_12 R(E);
    if (Run_Blocks(R, {&Stage_12::Possessives_Postpositions_Agreement, &Stage_12::Verb_Forms_Negations_Possessives,
                       &Stage_12::Joins_Agreement_Questions, &Stage_12::Merges_Moves_Perfects,
                       &Stage_12::Possession_Articles_Held_Verbs, &Stage_12::Genitives_Numbers_Negations,
                       &Stage_12::Determiners_Degrees_Modals, &Stage_12::Possessives_Questions_Auxiliaries}))
        return;
    Finnish_English_Rules_13(E);
}

}  // namespace kv
