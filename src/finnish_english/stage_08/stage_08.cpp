// Rule stage 8 of the Finnish-to-English chain: the slot trimmed, the blocks
// of its rule list in order, and a word that none of them finished handed on
// to stage 9.
#include "finnish_english/stage_08/stage_08.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_8(Engine& E) {
    using namespace stage_8;
    Stage_8 R(E);
    // (Trimmed in place: Trim gives the slot itself unless a blank opens
    // or closes it.)
    DO(stage::trim_in_place(R.S(R.P)));
    if (Run_Blocks(R, {&Stage_8::Head_And_First_Rules,
                       &Stage_8::Auxiliaries_Genitives_Question_Words,
                       &Stage_8::Phrases_Genitives_Infinitives,
                       &Stage_8::Phrase_Joins_Subjects_Agreement,
                       &Stage_8::Number_Phrases_Auxiliaries,
                       &Stage_8::Genitives_Coordination_Numbers,
                       &Stage_8::Modals_Verb_Forms_Word_Senses, &Stage_8::Last_Rules}))
        return;
    Finnish_English_Rules_9(E);
}

}  // namespace kv
