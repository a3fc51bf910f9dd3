// Tests of a text that the rules of stages 4 and 5 make for nearly every
// word, with the answer that needs no further reading given in place.
#pragma once

#include <string_view>

#include "runtime/runtime.h"

namespace kv::stage {

// LCase(w) == x + ending, compared byte by byte: x as it stands (not
// lowered), the ending in lower case.
inline bool lower_is_text_and(std::string_view w, std::string_view x, std::string_view ending) {
    return w.size() == x.size() + ending.size() && Lower_Case_Of_Same_Length(w.substr(0, x.size()), x) &&
           Lower_Case_Of_Same_Length(w.substr(x.size()), ending);
}

}  // namespace kv::stage
