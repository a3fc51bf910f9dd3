// Rule stage 8 of the Finnish-to-English chain: the slot trimmed, the blocks
// of its rule list in order, and a word that none of them finished handed on
// to stage 9.
#include "finnish_english/stage_08/stage_08.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_8(Engine& E) {
    Stage_8 R(E);
    DO(R.S(R.P) = Trim(R.S(R.P)));
    using namespace stage_8;
    if (Run_Blocks(R, {Head_And_First_Rules, Auxiliaries_Genitives_Question_Words, Phrases_Genitives_Infinitives,
                       Phrase_Joins_Subjects_Agreement, Number_Phrases_Auxiliaries, Genitives_Coordination_Numbers,
                       Modals_Verb_Forms_Word_Senses, Last_Rules}))
        return;
    Finnish_English_Rules_9(E);
}

}  // namespace kv
