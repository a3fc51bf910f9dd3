// Stage 7 of the Finnish analyser: its own values, its rule list (one block a
// file, called here in order) and the hand-off to stage 8. Errors ignored.
#include "finnish_analysis/analyser_stages_7_8.h"

namespace kv {

using namespace analysis;

void Analyse_Finnish_Word_7(Engine& E) {
    Stage7_Call S;
    S.W0 = E.Current_Word;
    if (Stage7_Genitives_Person_Endings(E, S) == Flow::Finished) return;
    if (Stage7_Participles_Elatives(E, S) == Flow::Finished) return;
    if (Stage7_Elatives_Names_Genitives(E, S) == Flow::Finished) return;
    if (Stage7_Person_Endings_Plural_Verbs(E, S) == Flow::Finished) return;
    if (Stage7_Possessives_Maan(E, S) == Flow::Finished) return;
    if (Stage7_Han_Va_Tiin(E, S) == Flow::Finished) return;
    if (Stage7_Kin(E, S) == Flow::Finished) return;
    if (Stage7_Tomiksi_To_Un(E, S) == Flow::Finished) return;
    if (Stage7_Vat_Verbs(E, S) == Flow::Finished) return;
    if (Stage7_Illatives(E, S) == Flow::Finished) return;
    if (Stage7_N_Words(E, S) == Flow::Finished) return;
    if (Stage7_Kaan_Koon(E, S) == Flow::Finished) return;
    // The last rules end with the hand-off to stage 8.
    Stage7_Last_Rules(E, S);
}

}  // namespace kv
