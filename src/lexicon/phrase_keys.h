// The test of a phrase key that makes a key missed last longer.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/engine.h"
#include "runtime/byte_search.h"

namespace kv {

// Phrase_May_Be_Found(E, key) for a key whose first `missed` characters
// (three or more) are the key that Phrase_May_Be_Found missed last, with
// nothing run since: the longer key is missed too, with what the miss
// leaves, unless its added words hold a ";" or a line end (which the look-up
// itself is left to take).
bool Longer_Phrase_May_Be_Found(Engine& E, const Text& key, size_t missed, bool english_source = false);

// Whether Longer_Phrase_May_Be_Found(E, key, missed) takes the key as missed
// without a look: then what it leaves is what Leave_Phrase_Miss(E, key)
// leaves after one E.Yield(), which a scan of longer and longer keys may put
// off until it stops or looks (the key of the last miss).
// (The same source and target, the same user database, the same bucket
// selected by the same first characters: the headwords that begin with the
// longer key begin with the one missed.)
inline bool Longer_Phrase_Missed(const Text& key, size_t missed) {
    return missed >= 3 && missed <= key.size() && First_Of_Bytes(key, missed, ';', '\r', '\n') == key.size();
}
void Leave_Phrase_Miss(Engine& E, std::string_view key);

}  // namespace kv
