// The terms of the sense rules and their second and third rule groups, shared
// by the files of the sense choice only.
//
// While the rules run, the current word's own output slot does not exist yet:
// it will be Output_Index + 1, so Output_Index is the separator slot after
// the previous word (0 at the start of a sentence). Every accessor faults
// outside its array or string, so a rule test that reads past the sentence
// holds, as the error convention says.
#pragma once

#include "engine/engine.h"
#include "runtime/rules.h"

namespace kv {

namespace sense_terms {

// Source token k places from the current one.
inline Text& tok(Engine& E, long k) { return E.token(E.Source_Index + k); }
inline Text& previous_word(Engine& E) { return tok(E, -2); }
inline Text& word_two_back(Engine& E) { return tok(E, -4); }
inline Text& next_word(Engine& E) { return tok(E, 2); }
inline Text& word_after_next(Engine& E) { return tok(E, 4); }
inline Text& separator_before(Engine& E) { return tok(E, -1); }
inline Text& separator_after(Engine& E) { return tok(E, 1); }
inline Text& current_token(Engine& E) { return tok(E, 0); }

// The previous word's output slot and the one before it.
inline Text& previous_slot(Engine& E) { return E.slot(E.Output_Index - 1); }
inline Text& slot_two_back(Engine& E) { return E.slot(E.Output_Index - 3); }
inline Text previous_mark(Engine& E) { return E.mark_at(E.Output_Index - 1); }
inline long& previous_genitive_flag(Engine& E) { return E.flag(E.Output_Index - 1); }

// The last code(s) of Class_Codes are c ("01" the last code, "9503" the last two).
inline bool last_codes(const Engine& E, std::string_view c) { return E.code_tail(c); }
// The previous word's code in Class_Codes becomes c.
inline void recode_previous_word(Engine& E, std::string_view c) { E.set_code_at(E.Output_Index - 1, c); }

inline bool contains(std::string_view s, std::string_view t) { return InStr(s, t) > 0; }

inline void noun_request(Engine& E) { E.Noun_Sense_Request = 1; }
inline void verb_request(Engine& E) { E.Verb_Sense_Request = 1; }
inline void noun_wish(Engine& E) { E.Want_Noun_Sense = 1; }

}  // namespace sense_terms

// The second and third rule groups of the sense choice: Flow::Finished ends
// the choice, Flow::Go_On lets it go on after the group.
Flow Sense_Rules_Group_2(Engine& E);
Flow Sense_Rules_Group_3(Engine& E);

}  // namespace kv
