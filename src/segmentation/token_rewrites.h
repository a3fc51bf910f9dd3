// The vocabulary of the token rewrites and the blocks of the rewrite list.
//
// The newest token is Source_Tokens(Source_Count) (odd while the rules run),
// the previous word is at Source_Count - 2, the word before it at
// Source_Count - 4; the separator before the newest token is at
// Source_Count - 1 and the separator slot after it at Source_Count + 1.
#pragma once

#include "driver/engine.h"
#include "runtime/rules.h"

namespace kv {

inline Text& newest(Engine& E) { return E.token(E.Source_Count); }
inline Text& previous_word(Engine& E) { return E.token(E.Source_Count - 2); }

// Drop the newest token: the previous word becomes the newest token.
void drop_newest(Engine& E);
// Skip the newest token: it and the rest of the pass are left out.
Flow skip_newest(Engine& E);
// Insert X (a separator) and Y (the new newest token).
void insert_tokens(Engine& E, std::string_view x, std::string_view y);
// Append W to the token at P (with a blank between).
void append_to(Engine& E, long p, std::string_view w);
// Join W onto P: append it, then drop the newest token.
void join_onto(Engine& E, long p, std::string_view w);

// All remembered positions become 0 (at the start of every sentence), and
// the column lists of the verb-and-particle rules are built.
void Reset_Remembered_Tokens(Engine& E);

// The blocks of the rewrite list, in the order they run.
Flow Negation_Joins(Engine& E);
Flow Preposition_And_Number_Joins(Engine& E);
Flow Auxiliary_Quote_And_Hyphen_Joins(Engine& E);
Flow Particle_Bracket_And_Clause_Rules(Engine& E);
Flow Character_Fixes(Engine& E);
Flow Verb_And_Particle_Joins(Engine& E);
Flow Negation_And_Auxiliary_Joins(Engine& E);
Flow Contraction_Splits(Engine& E);
Flow Clitic_Splits_And_Finnish_Joins(Engine& E);
Flow Reorders_And_Punctuation_Split(Engine& E);
Flow End_Of_Token_Step(Engine& E);

}  // namespace kv
