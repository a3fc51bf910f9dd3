// A word list of a rule tested in lower case, passed over by the word's first
// letter: every word of the list, and so every run of its words, begins with
// one of `firsts`, and the list holds no empty word (no two blanks side by
// side), so a word whose first letter in lower case is none of them is not
// in it. The word is read before anything is passed over, so that a read that
// faults still faults where the plain test did.
#pragma once

#include <string_view>

#include "finnish_english/shared/stage_helpers.h"

namespace kv::stage {

inline bool in_list_lower_by_first(std::string_view w, std::string_view firsts, const Literal_Words& L) {
    if (w.empty()) return in_list_lower(w, L);
    const char first = static_cast<char>(Lower_Byte(static_cast<unsigned char>(w[0])));
    return firsts.find(first) != std::string_view::npos && in_list_lower(w, L);
}

}  // namespace kv::stage
