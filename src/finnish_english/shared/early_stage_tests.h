// Tests of a text that rule stages 1 and 2 make of nearly every word, with a
// cheap look at the text first where that look alone decides the answer.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "runtime/notation.h"
#include "runtime/text.h"

namespace kv::stage {

// w holds a blank: eight bytes at a time where it has eight or more (the last
// eight read over the bytes before them), byte by byte where it has fewer.
inline bool holds_blank(std::string_view w) {
    const size_t n = w.size();
    const char* const p = w.data();
    if (n < 8) {
        for (size_t k = 0; k < n; ++k)
            if (p[k] == ' ') return true;
        return false;
    }
    constexpr uint64_t Ones = 0x0101010101010101ull;
    constexpr uint64_t Highs = 0x8080808080808080ull;
    constexpr uint64_t Blanks = Ones * static_cast<unsigned char>(' ');
    auto blank_in = [](const char* q) {
        uint64_t x;
        std::memcpy(&x, q, 8);
        x ^= Blanks;
        return ((x - Ones) & ~x & Highs) != 0;
    };
    for (size_t k = 0; k + 8 < n; k += 8)
        if (blank_in(p + k)) return true;
    return blank_in(p + n - 8);
}
// in_list(w, L), the test of the rules of stages 1 and 2. For a literal list
// a word that the list's set turns away is looked at for a blank in place
// (a word with a blank is searched for all the same), without a call of the
// library's search; any other list is in_list's.
inline bool in_words(std::string_view w, const Literal_Words& L) {
    if (w.empty()) return L.Has_Empty_Word();
    if (!L.May_Open_And_Close(w)) return false;
    if (!L.May_Hold(w) && !holds_blank(w)) return false;
    return in_list_text(w, L.text());
}
template <class List>
    requires(!std::is_array_v<std::remove_reference_t<List>>)
inline bool in_words(std::string_view w, const List& L) {
    return in_list(w, L);
}

}  // namespace kv::stage
