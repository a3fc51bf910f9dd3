// Stage 4 of the Finnish analyser: its rule list (blocks of consecutive
// rules, run here in order) and the hand-off of the word, as its last rules
// left it, to stage 5.
#include "finnish_analysis/stage_4/stage_4.h"

namespace kv {

using namespace analysis;

void Analyse_Finnish_Word_4(Engine& E) {
    static constexpr Stage_Block<Stage_Run> Blocks[] = {
        Stage4_Clitics_Negation_Passives,
        Stage4_Possessives_Conditionals_Plural_Verbs,
        Stage4_Pasts_Clitics_Plurals,
        Stage4_Conditionals_Superlatives_Possessives,
        Stage4_Possessives_Participles_Checks,
        Stage4_Questions_Perfects_Partitives,
        Stage4_Pasts_Conditionals_Plural_Genitives,
        Stage4_Elatives_Illatives_Personal_Vat,
    };
    Run_Stage(E, Blocks, Hand_Off::As_Left, Analyse_Finnish_Word_5);
}

}  // namespace kv
