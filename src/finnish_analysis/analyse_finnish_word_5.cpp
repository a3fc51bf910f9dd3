// Stage 5 of the Finnish analyser: its rule list (four blocks, called here
// in order) and the hand-off to stage 6.
#include "finnish_analysis/analyse_finnish_word_5_6.h"

namespace kv {

using namespace analysis;

void Analyse_Finnish_Word_5(Engine& E) {
    Stage5_Call S;
    S.Entry_Word = E.Current_Word;
    if (Stage5_Possessives_Passives(E, S) == Flow::Finished) return;
    if (Stage5_Participles_Elatives(E, S) == Flow::Finished) return;
    if (Stage5_Genitive_Stems_Clitics(E, S) == Flow::Finished) return;
    if (Stage5_Last_Rules(E, S) == Flow::Finished) return;
    // The hand-off: the word as the last rules left it.
    Analyse_Finnish_Word_6(E);
}

}  // namespace kv
