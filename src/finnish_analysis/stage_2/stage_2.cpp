// Stage 2 of the Finnish analyser: its rule list (three blocks, called here
// in order) and the hand-off to stage 3.
#include "finnish_analysis/stage_2/stage_2.h"

namespace kv {

using namespace analysis;

void Analyse_Finnish_Word_2(Engine& E) {
    const Text saved_word = E.Current_Word;
    if (Stage2_Plural_Verbs_Agents(E) == Flow::Finished) return;
    if (Stage2_Abessives_Questions_Passives(E) == Flow::Finished) return;
    if (Stage2_Participles_Comparison(E, saved_word) == Flow::Finished) return;
    // The hand-off: the word as stage 2 received it.
    E.Current_Word = saved_word;
    Analyse_Finnish_Word_3(E);
}

}  // namespace kv
