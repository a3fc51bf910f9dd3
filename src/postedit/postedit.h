#pragma once

#include "engine/engine.h"

namespace kv {

// Finishes Target_Sentence in place: blanks, punctuation, capitals, then the
// find-and-replace pairs of the target language, then the common tail.
void Post_Edit_Sentence(Engine& E);

// The Finnish correction list over Target_Sentence.
void Post_Edit_Finnish(Engine& E);

// The English correction list over Target_Sentence: the first run, then the
// second, which lifts the masks that the first run and the rule stages set.
void Post_Edit_English(Engine& E);

// "turns"/"turned" become "translates"/"translated" in a sentence about a
// text. Strict: its first fault ends it.
void Fix_Translate_Verb(Engine& E);

}  // namespace kv
