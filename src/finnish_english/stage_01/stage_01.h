// The blocks of rule stage 1, in the order the stage runs them. Each block
// holds consecutive rules of the one rule list and says whether a rule of it
// finished the word.
#pragma once

#include "engine/engine.h"
#include "runtime/rules.h"

namespace kv {

// The entry (clean-up and class re-mapping) and rules 1 to 42.
Flow Rules_1_Entry_And_First_Rules(Engine& E);
// Rules 43 to 85: perfect forms, noun merges and verbal nouns.
Flow Rules_1_Perfects_And_Verbal_Nouns(Engine& E);
// The third block: genitives, coordination, "when" clauses and names.
Flow Rules_1_Genitives_Coordination_Names(Engine& E);
// The fourth block: participles after genitives, clause patterns, "do"
// questions, quantity nouns, coordination and comparatives.
Flow Rules_1_Clause_Patterns_And_Coordination(Engine& E);
// The fifth block: perfect participles, phrase fixes, -va participle phrases
// and held question verbs.
Flow Rules_1_Participles_And_Held_Verbs(Engine& E);
// The sixth block: negation placed later, quantities, "when"/"while"
// clauses, -minen case forms and the last touches of the word.
Flow Rules_1_Negation_Quantities_Verbal_Nouns(Engine& E);
// The seventh block: genitive merges, dates and modal perfects.
Flow Rules_1_Genitive_Merges_Dates_Perfects(Engine& E);
// The last block: numbers joined by "ja", auxiliaries, clock times, modals,
// "while"/"when" with -ing forms and the last name-phrase join.
Flow Rules_1_Numerals_Auxiliaries_Names(Engine& E);

namespace stage_1 {
inline Text slot_or(const Engine& E, long i) { return E.Output_Slots.Get_Or(i, ""); }
inline Text tok_or(const Engine& E, long i) { return E.Source_Tokens.Get_Or(i, ""); }
inline long flag_or(const Engine& E, long i) { return E.Genitive_Flags.Get_Or(i, 0); }
inline Text mark_or(const Engine& E, long i) { return i >= 1 ? Mid(E.Word_Marks, i, 2) : Text(); }
// x ends in a digit (an empty x passes).
inline bool ends_in_digit(std::string_view x) {
    return x.empty() || InStr("0123456789", x.substr(x.size() - 1)) > 0;
}
// first(x, n).
inline Text first(std::string_view x, long n) { return Left(x, n); }
// The code c appended to Class_Codes.
inline void append(Engine& E, std::string_view c) { E.Class_Codes += c; }
}  // namespace stage_1

}  // namespace kv
