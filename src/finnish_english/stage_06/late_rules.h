// Tests shared by rule stages 6 to 8 of the Finnish-to-English chain: a text
// compared with a stem and an ending without joining them, a lower-cased
// look-up in a word list through the list's memo, and the sieve that passes
// a run of rules over by the current slot's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "finnish_english/shared/stage_helpers.h"
#include "runtime/notation.h"

namespace kv::stage {

// w == stem + ending, without the joined text.
inline bool is_stem_and(std::string_view w, std::string_view stem, std::string_view ending) {
    return w.size() == stem.size() + ending.size() && Same_Bytes(w.data() + stem.size(), ending.data(), ending.size()) &&
           Same_Bytes(w.data(), stem.data(), stem.size());
}

// in_list(LCase(w), L) for a word list L of the engine, through the memo m
// of L (in_list_memo): the lower case of a short w made in place.
inline bool in_list_lower_memo(Finnish_English_State::Word_List_Memo& m, std::string_view w, const Word_List& L) {
    char lower[48];
    return lower_in_place(w, lower) ? in_list_memo(m, std::string_view(lower, w.size()), L) : in_list_memo(m, LCase(w), L);
}

// The texts that the rules of a run test the current slot for: a text
// that is none of them, by its length and its first and last bytes, is
// turned away by one test of a bit. `lower` texts stand for every text
// whose lower case (LCase) they are, so that a rule testing
// Lower_Case_Is(slot, "too") is covered by "Too" and "TOO" as well.
class Word_Sieve {
  public:
    consteval Word_Sieve(std::initializer_list<std::string_view> exact, std::initializer_list<std::string_view> lower = {}) {
        for (const std::string_view w : exact) put(w.size(), byte(w.front()), byte(w.back()));
        for (const std::string_view w : lower)
            for (const unsigned first : {byte(w.front()), upper_of(byte(w.front()))})
                for (const unsigned last : {byte(w.back()), upper_of(byte(w.back()))}) put(w.size(), first, last);
    }
    // Whether w may be one of the texts (never false for one of them).
    bool May_Hold(std::string_view w) const {
        if (w.empty()) return false;
        const unsigned k = place(w.size(), byte(w.front()), byte(w.back()));
        return (bits_[k >> 6] >> (k & 63) & 1) != 0;
    }

  private:
    static constexpr unsigned byte(char c) { return static_cast<unsigned char>(c); }
    static constexpr unsigned place(std::size_t n, unsigned first, unsigned last) {
        return static_cast<unsigned>((n * 193u + first * 31u + last) & 255u);
    }
    // The byte whose lower case is c besides c itself (c where there is
    // none): the letters that LCase lowers, A to Z, 0xC0 to 0xDE but 0xD7,
    // and the four of 0x8A, 0x8C, 0x8E and 0x9F.
    static constexpr unsigned upper_of(unsigned c) {
        if (c >= 'a' && c <= 'z') return c - 32;
        if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
        switch (c) {
            case 0x9A: return 0x8A;
            case 0x9C: return 0x8C;
            case 0x9E: return 0x8E;
            case 0xFF: return 0x9F;
            default: return c;
        }
    }
    constexpr void put(std::size_t n, unsigned first, unsigned last) {
        const unsigned k = place(n, first, last);
        bits_[k >> 6] |= uint64_t{1} << (k & 63);
    }
    uint64_t bits_[4] = {0, 0, 0, 0};
};

}  // namespace kv::stage
