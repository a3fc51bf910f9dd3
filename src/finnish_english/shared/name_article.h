// No "the" before a first name ("Puhuin Tomin kanssa": "I spoke with Tom").
#pragma once

#include "engine/engine.h"

namespace kv {

// Takes "the" out before a capitalised first name of the name lists in the
// word slots before `closing`.
void No_Article_Before_Name(Engine& E, long closing);

// A demonstrative before its noun is a determiner: "se", "ne" and their
// cases before a noun of the same case are "the" ("Se kissa s\xF6i":
// "The cat ate", "Ostin ne keng\xE4t": "I bought the shoes", the noun in the
// plural), never "it", "they" or "their"; "tuo", "nuo" keep "that", "those"
// with no second article ("Tuo mies": "That man").
void Demonstrative_Before_Noun(Engine& E, long closing);

}  // namespace kv
