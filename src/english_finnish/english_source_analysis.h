// The analysis of English source words that the look-up stage calls.
#pragma once

#include "driver/engine.h"

namespace kv {

// Special nouns, possessives, verbs with fixed Finnish glosses, question
// words, pronouns, auxiliaries and gerunds. The flag ends 0 when nothing was
// done, 1 when the translation stands in a new slot and the word is still to
// be finished by the look-up stage, 2 when the word is finished.
void Analyse_English_Word(Engine& E, long& flag);
// An English word form reduced to its dictionary form (endings and prefixes
// stripped), or a preposition copied with class 90; reports through
// Found_Flag and leaves Rule_Fired_Flag alone.
void Analyse_English_Form(Engine& E);
// English hyphenated and prefixed compounds; reports through Found_Flag.
void Translate_English_Compound(Engine& E);
// English questions, "and"/"or" coordination, personal pronouns and
// possessive determiners into Finnish: the flag becomes 1 (placed) or 2
// (finished) when it acts, and is left as it was otherwise.
void Translate_English_Question(Engine& E, long& flag);

}  // namespace kv
