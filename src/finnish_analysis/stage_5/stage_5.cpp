// Stage 5 of the Finnish analyser: its rule list (four blocks, run here in
// order) and the hand-off of the word, as its last rules left it, to stage 6.
#include "finnish_analysis/stage_5/stage_5.h"

namespace kv {

using namespace analysis;

void Analyse_Finnish_Word_5(Engine& E) {
    static constexpr Stage_Block<Stage5_Run> Blocks[] = {
        Stage5_Possessives_Passives,
        Stage5_Participles_Elatives,
        Stage5_Genitive_Stems_Clitics,
        Stage5_Last_Rules,
    };
    Run_Stage(E, Blocks, Hand_Off::As_Left, Analyse_Finnish_Word_6);
}

}  // namespace kv
