// Stage 3 of the Finnish analyser: its rule list (blocks of consecutive
// rules, run here in order) and the hand-off of the saved word to stage 4.
#include "finnish_analysis/stage_3/stage_3.h"

namespace kv {

using namespace analysis;

void Analyse_Finnish_Word_3(Engine& E) {
    static constexpr Stage_Block<Stage_Run> Blocks[] = {
        Stage3_Possessives_Clitics_Infinitives,
        Stage3_Plurals_Partitives_Genitives,
        Stage3_Past_Conditional_Kin,
        Stage3_Questions_Plural_Verbs_Passives,
        Stage3_Participles_Possessive_Cases,
        Stage3_Purpose_Participles_Personal_Possessives,
        Stage3_Elatives_Plurals_Inessives,
        Stage3_Participles_Passives_Negation,
    };
    Run_Stage(E, Blocks, Hand_Off::Saved_Word, Analyse_Finnish_Word_4);
}

}  // namespace kv
