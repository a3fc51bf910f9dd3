// Rule stage 7 of the Finnish-to-English chain: the blocks of its rule list
// in order, and a word that none of them finished handed on to stage 8.
#include "finnish_english/stage_07/stage_07.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_7(Engine& E) {
    Rule_Stage R(E);
    using namespace stage_7;
    if (Run_Blocks(R, {First_Rules, Auxiliaries_Possession_Coordination, Held_Verbs_Genitives_Negation,
                       Agreement_Infinitives_Senses, Last_Rules})) return;
    Finnish_English_Rules_8(E);
}

}  // namespace kv
