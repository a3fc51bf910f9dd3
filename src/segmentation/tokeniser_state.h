// Positions the token rewrites remember within one sentence (indices into
// Source_Tokens, 0 meaning none), and the tokeniser's working values. All
// positions are 0 at the start of every sentence.
#pragma once

#include <vector>

#include "runtime/text.h"

namespace kv {

struct Tokeniser_State {
    // Read by later stages as well.
    long Negation_Token = 0;         // last "eikä"
    long Both_And_Token = 0;         // last "sekä"
    long Must_Verb_Token = 0;        // last "pitää"
    long Caught_Particle_Token = 0;  // last "kiinni"

    // Working values of one call of Tokenise_Sentence.
    std::vector<Text> Sentence_Words;
    long First_Word_Index = 0;
    long Word_Index = 0;
    Text Pending_Separator = " ";
    Text Closing_Marks = ".,;?!)}]'\"";
    // Set by the rule that skips the newest token: the rest of the pass is left out.
    bool Token_Skipped = false;
};

}  // namespace kv
