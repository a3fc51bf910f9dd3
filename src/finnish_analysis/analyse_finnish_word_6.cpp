// Stage 6 of the Finnish analyser: its rule list (five blocks, called here
// in order) and the hand-off to stage 7 with the word as stage 6 received it.
#include "finnish_analysis/analyse_finnish_word_5_6.h"

namespace kv {

using namespace analysis;

void Analyse_Finnish_Word_6(Engine& E) {
    Stage6_Call S;
    S.Entry_Word = E.Current_Word;
    if (Stage6_Participles_Possessives(E, S) == Flow::Finished) return;
    if (Stage6_Passives_Comparison(E, S) == Flow::Finished) return;
    if (Stage6_Adjectives_Persons(E, S) == Flow::Finished) return;
    if (Stage6_Plural_Cases_Clitics(E, S) == Flow::Finished) return;
    if (Stage6_Genitives_Verb_Forms(E, S) == Flow::Finished) return;
    E.Current_Word = S.Entry_Word;
    Analyse_Finnish_Word_7(E);
}

void analysis::Pending_By_Possessor(Engine& E, const char* their, const char* his, const char* its) {
    const Text& p = E.Possessor_Pronoun;
    if (p == "their") E.Pending_Word = their;
    else if (p == "his") E.Pending_Word = his;
    else if (p == "its") E.Pending_Word = its;
}

}  // namespace kv
