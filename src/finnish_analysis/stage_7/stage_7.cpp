// Stage 7 of the Finnish analyser: its own values, its rule list (one block a
// file, run here in order on the stage frame) and the hand-off to stage 8
// with the stage's entry word. Errors ignored.
#include "finnish_analysis/analyser/last_stages.h"

namespace kv {

using namespace analysis;

void Analyse_Finnish_Word_7(Engine& E) {
    static constexpr Stage_Block<Stage7_Call> Blocks[] = {
        Stage7_Genitives_Person_Endings, Stage7_Participles_Elatives, Stage7_Elatives_Names_Genitives,
        Stage7_Person_Endings_Plural_Verbs, Stage7_Possessives_Maan, Stage7_Han_Va_Tiin,
        Stage7_Kin, Stage7_Tomiksi_To_Un, Stage7_Vat_Verbs,
        Stage7_Illatives, Stage7_N_Words, Stage7_Kaan_Koon,
        Stage7_Last_Rules,
    };
    Run_Stage(E, Blocks, Hand_Off::Saved_Word, Analyse_Finnish_Word_8);
}

}  // namespace kv
