// Rule stage 2 of the Finnish-to-English chain: its ordered rules finish the
// word, or go on; a word that none of them finished goes on to stage 3.
#include "finnish_english/finnish_english.h"
#include "finnish_english/stage_02/stage_02.h"

namespace kv {

// One block of the rule list. The rules guard what they address; should a
// statement fault all the same, the rest of its block is left out, and the
// list goes on with the next block unless the word already has its code.
static bool Finished_By(Stage_2& V, Flow (Stage_2::*block)()) {
    Flow flow = Flow::Go_On;
    if (!Run_Strict([&]() { flow = (V.*block)(); })) return stage_2::word_done(V.E);
    return flow == Flow::Finished;
}

void Finnish_English_Rules_2(Engine& E) {
    Stage_2 V(E);
    if (Finished_By(V, &Stage_2::Rules_2_Prepositions_Possession_Genitives)) return;
    if (Finished_By(V, &Stage_2::Rules_2_Infinitives_Phrase_Joins)) return;
    if (Finished_By(V, &Stage_2::Rules_2_Coordination_Genitives_Infinitives)) return;
    if (Finished_By(V, &Stage_2::Rules_2_Modals_First_Mentions_Articles)) return;
    if (Finished_By(V, &Stage_2::Rules_2_Word_Fixes_Negation)) return;
    if (Finished_By(V, &Stage_2::Rules_2_Pronouns_Verbs_Possessives)) return;
    if (Finished_By(V, &Stage_2::Rules_2_Auxiliaries_Progressives)) return;
    if (Finished_By(V, &Stage_2::Rules_2_Genitive_Joins_Repairs)) return;
    if (Finished_By(V, &Stage_2::Rules_2_Word_Pronoun_Tense_Repairs)) return;
    if (Finished_By(V, &Stage_2::Rules_2_Negation_Prepositions)) return;
    Finnish_English_Rules_3(E);
}

}  // namespace kv
