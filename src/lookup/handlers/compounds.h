// The working values and helpers of the hyphenated-compound handler, shared
// by its two files: the numbered and abbreviated compounds, and the general
// compounds that follow them in the same rule list.
#pragma once

#include "lookup/lookup_rules.h"

namespace kv::lookup::compounds {

// The working values of one call.
struct Compound {
    // The word as it came (replaced once by the "-välin" rule): the rules go
    // back to it after a failed attempt.
    Text Saved_Word;
};

// Looks Current_Word up, then hands it to the Finnish analysis when the
// dictionary does not hold it; true when either found it.
bool Look_Or_Analyse(Engine& E);
// The newest slot joined into the slot before it with `joint` between.
void Join_With(Engine& E, std::string_view joint);
// The slot of a first part given up.
inline void Give_Up(Engine& E) {
    if (E.Output_Index > 0) E.Output_Index -= 1;
}
// A preposition that begins the newest slot of several words moves into
// Pending_Word (the slot keeps the rest); true when it moved. Only the
// prepositions of `list` count (Preposition_Columns when empty).
bool Split_Leading_Preposition(Engine& E, std::string_view list = "");
// The text before the first hyphen, and after it.
Text First_Part(const Text& w);
Text Second_Part(const Text& w);

// Rules 12 to 18 of the handler: the general compounds.
void General_Compounds(Engine& E, Compound& C);

}  // namespace kv::lookup::compounds
