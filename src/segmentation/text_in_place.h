// Tests of a token or a word made in place, without the texts that the
// plain text functions would make: each gives what its plain form (named
// beside it) gives, and faults nowhere (its operands are read by the caller);
// and the set of a sentence's characters that turns away, before a search,
// texts it cannot hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/notation.h"
#include "runtime/text.h"

namespace kv {

// InStr(marks, Left(w, 1)) > 0 for a list of marks, without the copy (an
// empty w counts as opening with one).
inline bool Opens_With_One_Of(std::string_view w, std::string_view marks) {
    return w.empty() ? !marks.empty() : marks.find(w.front()) != std::string_view::npos;
}
// all(!w.empty(), InStr(marks, Right(w, 1)) > 0), without the copy.
inline bool Ends_With_One_Of(std::string_view w, std::string_view marks) {
    return !w.empty() && marks.find(w.back()) != std::string_view::npos;
}

// InStr(w, c) for the text of the one character c: the place of its first
// c, 0 where it has none (a token's few bytes read in a loop, not searched
// by a call).
inline long Place_Of_Byte(std::string_view w, char c) {
    if (w.size() > 32) {
        const size_t p = w.find(c);
        return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
    }
    for (size_t k = 0; k < w.size(); ++k)
        if (w[k] == c) return static_cast<long>(k) + 1;
    return 0;
}

// InStr(w, t) > 0 for a t that is not empty: whether w holds t (the few
// bytes of a word compared in a loop, a longer text searched by Find_Text).
inline bool Holds_Text(std::string_view w, std::string_view t) {
    if (w.size() > 32) return Find_Text(w, t, 0) != std::string_view::npos;
    if (w.size() < t.size()) return false;
    for (size_t k = 0; k + t.size() <= w.size(); ++k) {
        if (w[k] != t[0]) continue;
        size_t j = 1;
        while (j < t.size() && w[k + j] == t[j]) ++j;
        if (j == t.size()) return true;
    }
    return false;
}

// A word of up to 48 characters lowered into a buffer of its own (the
// letters A to Z by their ASCII offset, the rest by Lower_Byte, as LCase
// maps them); false for a longer one.
inline bool Lower_Into(std::string_view w, char (&lower)[48]) {
    if (w.size() > sizeof lower) return false;
    for (size_t k = 0; k < w.size(); ++k) {
        const auto c = static_cast<unsigned char>(w[k]);
        lower[k] = static_cast<char>(static_cast<unsigned>(c - 'A') < 26u ? c + 32 : c < 0x80 ? c : Lower_Byte(c));
    }
    return true;
}
// in_list(LCase(w), L), the word lowered in its own buffer (a longer one by
// LCase).
inline bool Lower_In_List(std::string_view w, const Literal_Words& L) {
    char lower[48];
    return Lower_Into(w, lower) ? in_list(std::string_view(lower, w.size()), L) : in_list(LCase(w), L);
}
// The same for a list that is a plain text.
inline bool Lower_In_Text_List(std::string_view w, std::string_view L) {
    char lower[48];
    return Lower_Into(w, lower) ? in_list(std::string_view(lower, w.size()), L) : in_list(LCase(w), L);
}

// Whether a word of the text, a piece of it between blanks, is in the literal
// list L: in_list(w, L) for some w of Split(s, " "), each piece read where it
// stands instead of made as a text of its own.
inline bool Has_Word_In_List(std::string_view s, const Literal_Words& L) {
    for (size_t start = 0;;) {
        const size_t blank = s.find(' ', start);
        if (in_list(s.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start), L))
            return true;
        if (blank == std::string_view::npos) return false;
        start = blank + 1;
    }
}

// The characters and the pairs of neighbouring characters that a sentence
// holds (a pair by a place among 4096 that some pairs share): a find text
// one of whose characters or pairs is not among them cannot occur in it.
class Sentence_Pairs {
public:
    explicit Sentence_Pairs(std::string_view s) { Add(s); }
    // The whole text anew (after a change of it: what it held before may
    // stay marked, which turns nothing away that it holds).
    void Add(std::string_view s) {
        for (size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            bytes_[c >> 6] |= uint64_t{1} << (c & 63);
            if (i + 1 < s.size()) {
                const unsigned k = Key(c, static_cast<unsigned char>(s[i + 1]));
                pairs_[k >> 6] |= uint64_t{1} << (k & 63);
            }
        }
    }
    bool May_Hold(std::string_view t) const {
        if (t.size() == 1) {
            const auto c = static_cast<unsigned char>(t[0]);
            return (bytes_[c >> 6] >> (c & 63) & 1) != 0;
        }
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            const unsigned k = Key(static_cast<unsigned char>(t[i]), static_cast<unsigned char>(t[i + 1]));
            if ((pairs_[k >> 6] >> (k & 63) & 1) == 0) return false;
        }
        return true;
    }

private:
    static unsigned Key(unsigned char a, unsigned char b) { return (unsigned{a} << 4) ^ b; }
    uint64_t bytes_[4] = {};
    uint64_t pairs_[64] = {};
};

}  // namespace kv
