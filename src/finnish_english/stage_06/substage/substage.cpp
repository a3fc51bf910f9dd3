// The sub-stage of rule stage 6: the blocks of its rule list in order. A
// rule that finishes returns to stage 6, which goes on with the word unless
// the codes then reach the current slot.
#include "finnish_english/stage_06/substage/substage.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Substage_6(Engine& E) {
    using namespace substage_6;
    Substage_6 R(E);
    Run_Blocks(R, {&Substage_6::Experiencers_Verb_Forms, &Substage_6::Agreement_Possessors,
                   &Substage_6::Senses_Names_Pronouns});
}

}  // namespace kv
