// Rule stage 7 of the Finnish-to-English chain: the blocks of its rule list
// in order, and a word that none of them finished handed on to stage 8.
#include "finnish_english/stage_07/stage_07.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_7(Engine& E) {
    using namespace stage_7;
    Stage_7 R(E);
    if (Run_Blocks(R, {&Stage_7::First_Rules, &Stage_7::Auxiliaries_Possession_Coordination,
                       &Stage_7::Held_Verbs_Genitives_Negation,
                       &Stage_7::Agreement_Infinitives_Senses, &Stage_7::Last_Rules}))
        return;
    Finnish_English_Rules_8(E);
}

}  // namespace kv
