// Stage 6 of the Finnish analyser: its rule list (five blocks, run here in
// order) and the hand-off to stage 7 of the word as stage 6 received it.
#include "finnish_analysis/stage_6/stage_6.h"

namespace kv {

using namespace analysis;

void Analyse_Finnish_Word_6(Engine& E) {
    static constexpr Stage_Block<Stage_Run> Blocks[] = {
        Stage6_Participles_Possessives,
        Stage6_Passives_Comparison,
        Stage6_Adjectives_Persons,
        Stage6_Plural_Cases_Clitics,
        Stage6_Genitives_Verb_Forms,
    };
    Run_Stage(E, Blocks, Hand_Off::Saved_Word, Analyse_Finnish_Word_7);
}

void analysis::Pending_By_Possessor(Engine& E, const char* their, const char* his, const char* its) {
    const Text& p = E.Possessor_Pronoun;
    if (p == "their") E.Pending_Word = their;
    else if (p == "his") E.Pending_Word = his;
    else if (p == "its") E.Pending_Word = its;
}

}  // namespace kv
