// The fifth stage of the Finnish analyser: the working values of one run and
// the blocks of its rule list, in the order in which it runs them.
#pragma once

#include "finnish_analysis/analyser/stage_5_6_tests.h"

namespace kv::analysis {

// One run of stage 5. Its saved word (Entry_Word in the rules' own terms) is
// Current_Word as the stage received it; rules restore Current_Word from it,
// and a few store a shortened word into it for the rest of the stage.
struct Stage5_Run : Stage_Run {
    Text Chosen_Phrase;      // a function-word phrase built in steps
    long Chosen_Number = 0;  // a cut or a flag set in steps
};

// Stage 5: its four blocks, in order.
// Rule 89 of the last block: the second infinitive with the suffix of a
// first or second person ("menness\xE4ni" when I am going); `phrase` and
// `number` receive the person's words and the letters cut. Stage 1 reads it
// first, before its rules take the word less its suffix ("ollessani").
Flow Essa_Person_Form(Engine& E, Text& phrase, long& number);

Flow Stage5_Possessives_Passives(Engine& E, Stage5_Run& S);        // rules 1 to 81
Flow Stage5_Participles_Elatives(Engine& E, Stage5_Run& S);        // rules 1 to 90
Flow Stage5_Genitive_Stems_Clitics(Engine& E, Stage5_Run& S);      // rules 1 to 89
Flow Stage5_Last_Rules(Engine& E, Stage5_Run& S);                  // rules 1 to 78

}  // namespace kv::analysis
