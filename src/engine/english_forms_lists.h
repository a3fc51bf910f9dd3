// The word lists of the English word forms, compiled in from
// data/english_forms by the build (english_forms/word_lists.cmake). The
// engine copies them into English_Forms_State, where the rules read them.
#pragma once

namespace kv::english_forms_lists {

// " w1 w2 ... ": a blank before and after every word.
extern const char doubling_verbs[];
extern const char single_l_verbs[];
extern const char ing_keeps_e[];
extern const char plurals_in_oes[];
extern const char plurals_ch_as_k[];
// "*singular#plural*singular#plural*".
extern const char irregular_plurals[];

}  // namespace kv::english_forms_lists
