// A demonstrative in a local case before a noun in the same case.
#pragma once

#include "lookup/lookup_rules.h"

namespace kv::lookup {

// Rule 14c. "t\xE4ss\xE4", "tuossa", "siin\xE4", "tuolta" and "silt\xE4" before a
// word in the same case are the determiner of that word, with the case's
// preposition: "t\xE4ss\xE4 talossa" in this house, "tuossa autossa" in that
// car, not the adverbs "here" and "there" or "in it" that they are alone.
// Ends with the phrase in a new slot; Go_On otherwise.
Next Demonstrative_Before_Its_Noun(Engine& E);

}  // namespace kv::lookup
