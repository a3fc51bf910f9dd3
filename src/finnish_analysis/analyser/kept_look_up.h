// The look-up of a Finnish word through the misses kept across words.
#pragma once

#include "engine/engine.h"

namespace kv::analysis {

// Look_Up_Word (cut, ending) of Current_Word, made unless the same look-up
// missed before while the Finnish dictionary and the user database were as
// they are (Finnish to English only); a kept miss leaves what the look-up
// leaves when it misses. Faults are ignored; true when found.
bool Look_Up_Keeping_Misses(Engine& E, long cut, const Text& ending);

// Whether `candidate` is a key of the user database or of its dictionary
// bucket (which it selects); a candidate found to be none is known as such
// across words on the terms of the kept misses, without the searches.
// `known`, when given, is set where the answer false is known on those
// terms (it is left alone otherwise).
bool Is_Key_Held(Engine& E, const Text& candidate, bool* known = nullptr);

// The dictionary (as the kept misses count it) against which the misses of
// the word `w` may be kept across words, or 0 where they may not be kept.
uint64_t Kept_Misses_Dictionary(Engine& E, const Text& w);

}  // namespace kv::analysis
