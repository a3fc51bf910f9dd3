// The literal word lists of the tests of rule stages 2 and 3 ("in the list
// L": frame + w + frame occurs in L), with a set that turns away most words
// that are not in the list before any search, whatever the word holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "finnish_english/shared/stage_helpers.h"
#include "runtime/notation.h"
#include "runtime/text.h"

namespace kv::stage {

// A list written as a literal, its words between frames (blanks, or stars).
// Besides its text it keeps a set, worked out when the program is compiled,
// of the length, first and last character of every run of the text that
// stands between two of its frames, and whether two frames stand side by
// side. frame + w + frame occurs in the text
// only where w is one of those runs, so a w that is not empty and whose
// length and end characters are those of no run is not in the list; this
// holds for a w with frames in it as well ("you we" of " i you we "), so
// that no word needs to be looked at for a frame first.
template <char Frame>
class Framed_Words {
public:
    template <size_t N>
    consteval Framed_Words(const char (&s)[N]) : text_(s) {
        // As far as the text's first NUL, as a plain text of it reads.
        while (length_ < N && s[length_] != '\0') ++length_;
        for (size_t a = 0; a < length_; ++a) {
            if (s[a] != Frame) continue;
            if (a + 1 < length_ && s[a + 1] == Frame) has_empty_run_ = true;
            for (size_t b = a + 2; b < length_; ++b)
                if (s[b] == Frame) {
                    const unsigned k = Place(b - a - 1, static_cast<unsigned char>(s[a + 1]),
                                             static_cast<unsigned char>(s[b - 1]));
                    runs_[k >> 6] |= uint64_t{1} << (k & 63);
                }
        }
    }
    std::string_view text() const { return {text_, length_}; }
    // Some run of the text has n characters (n above 0), begins with
    // `first` and ends with `last`, or the set cannot tell it from one that
    // has.
    bool May_Hold(size_t n, unsigned char first, unsigned char last) const {
        const unsigned k = Place(n, first, last);
        return (runs_[k >> 6] >> (k & 63) & 1) != 0;
    }
    // frame + w + frame occurs in the text.
    bool Holds(std::string_view w) const {
        if (w.empty()) return has_empty_run_;
        if (!May_Hold(w.size(), static_cast<unsigned char>(w[0]), static_cast<unsigned char>(w.back()))) return false;
        if constexpr (Frame == '*') return in_star_list(w, text());
        else return in_list_text(w, text());
    }

private:
    static constexpr unsigned Place(size_t n, unsigned char first, unsigned char last) {
        return static_cast<unsigned>((n * 193u + first * 31u + last) & 511u);
    }
    const char* text_;
    size_t length_ = 0;
    uint64_t runs_[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // Two frames stand side by side (the empty w is in the list).
    bool has_empty_run_ = false;
};

// t occurs in s (s.find(t) != npos), by the runtime's search: a search of
// one character by memchr, the others without the library's call for each
// place where t's first character stands.
inline bool has_text(std::string_view s, std::string_view t) { return Find_Text(s, t, 0) != std::string_view::npos; }

// " w " occurs in the blank-delimited literal L: in_list(w, L).
inline bool among(std::string_view w, const Framed_Words<' '>& L) { return L.Holds(w); }
// in_list(LCase(w), L): the set asked with the lower case of w's first and
// last characters, which are those of LCase(w), and w lowered only where it
// passes.
inline bool among_lower(std::string_view w, const Framed_Words<' '>& L) {
    const auto low = [](char x) {
        const auto c = static_cast<unsigned char>(x);
        return static_cast<unsigned char>(static_cast<unsigned>(c - 'A') < 26u ? c + 32 : c < 0x80 ? c : Lower_Byte(c));
    };
    if (w.empty()) return L.Holds(w);
    if (!L.May_Hold(w.size(), low(w[0]), low(w.back()))) return false;
    char lower[48];
    return lower_in_place(w, lower) ? in_list_text(std::string_view(lower, w.size()), L.text())
                                    : in_list_text(LCase(w), L.text());
}
// "*w*" occurs in the star-delimited literal L: in_star_list(w, L).
inline bool among_stars(std::string_view w, const Framed_Words<'*'>& L) { return L.Holds(w); }

}  // namespace kv::stage
