// Tests of a text that the rules of stages 4 and 5 make for nearly every
// word, with the answer that needs no further reading given in place.
#pragma once

#include <string_view>

#include "runtime/runtime.h"

namespace kv::stage {

// Val(x). A number opens with a digit, a sign or a point, after the blanks,
// tabs and line feeds that Val passes over: a text that opens with anything
// else is worth 0, and Val is not called for it.
[[gnu::always_inline]] inline double value_of(std::string_view x) {
    if (x.empty()) return 0;
    const auto c = static_cast<unsigned char>(x[0]);
    if (static_cast<unsigned>(c - '0') > 9u && c != ' ' && c != '+' && c != '-' && c != '.' && c != '\t' && c != '\n')
        return 0;
    return Val(x);
}

// LCase(w) == x + ending, compared byte by byte: x as it stands (not
// lowered), the ending in lower case.
inline bool lower_is_text_and(std::string_view w, std::string_view x, std::string_view ending) {
    return w.size() == x.size() + ending.size() && Lower_Case_Of_Same_Length(w.substr(0, x.size()), x) &&
           Lower_Case_Of_Same_Length(w.substr(x.size()), ending);
}

}  // namespace kv::stage
