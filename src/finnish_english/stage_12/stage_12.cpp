// Rule stage 12 of the Finnish-to-English chain: the blocks of its rule list
// in order, and a word that none of them finished handed on to stage 13.
#include "finnish_english/stage_12/stage_12.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_12(Engine& E) {
    Rule_Stage R(E);
    using namespace stage_12;
    if (Run_Blocks(R, {Possessives_Postpositions_Agreement, Verb_Forms_Negations_Possessives, Joins_Agreement_Questions,
                       Merges_Moves_Perfects, Possession_Articles_Held_Verbs, Genitives_Numbers_Negations,
                       Determiners_Degrees_Modals, Possessives_Questions_Auxiliaries}))
        return;
    Finnish_English_Rules_13(E);
}

}  // namespace kv
