// Notation helpers shared by every rule stage: list membership, the ending
// tests, capitals, aligned column look-ups and class-code search.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/counted_text.h"
#include "runtime/text.h"

namespace kv {

// The words of a delimited list as a set, for a membership test that does not
// search the list. The set belongs to the list it was last asked about: each
// test first compares that list with the copy the set was built from, and
// builds the set anew when they differ (or adds the words of what was
// appended), so the answer is always the plain search's. Copies start empty.
class Word_Set {
public:
    Word_Set() = default;
    Word_Set(const Word_Set&) {}
    Word_Set& operator=(const Word_Set&) {
        Forget();
        return *this;
    }

    // Whether frame + w + frame occurs in L; with `closed`, in L + frame.
    bool Contains(std::string_view L, std::string_view w, char frame, bool closed = false);
    // The same for a list that the caller knows to be the one the set was
    // built from, if it was built (its text is not compared).
    bool Contains_Unchanged(std::string_view L, std::string_view w, char frame);
    // The set built anew at the next test.
    void Forget();

private:
    // Adds the words framed on both sides that end at or after `from`.
    void Add_Words(size_t from);
    // Adds the word of source_ at `offset`, unless it is there already.
    void Insert(size_t offset, size_t length);
    // Whether the word is one of the set's.
    bool Holds(std::string_view w) const;
    // The same, with w's hash made (the set has slots and w is shorter than
    // its source).
    bool Holds_Hashed(std::string_view w, uint32_t h) const;
    // The slots emptied and made enough for `words` words at most half full.
    void Reset_Slots(size_t words);

    // The words are places in source_, in an open-addressed table of a
    // power-of-two size, at most half full, probed slot after slot from the
    // one the low bits of the hash name. A slot keeps the word's hash and
    // length beside its place, so that a miss seldom reads a word's bytes.
    struct Slot {
        uint32_t hash;
        uint32_t length_and_one;  // 0: the slot is empty
        uint32_t offset;
    };
    Text source_;
    std::vector<Slot> slots_;
    size_t count_ = 0;
    char frame_ = 0;
    bool closed_ = false;
    bool built_ = false;
};

// A blank-delimited word list held by the engine: a text whose changes are
// counted, whose in_list test is a look-up in a set of its words (see
// Word_Set), built anew at the first test after a change.
class Word_List : public Counted_Text {
public:
    Word_List() = default;
    explicit Word_List(const char* s) : Counted_Text(s) {}
    using Counted_Text::operator=;
    Word_List(const Word_List& other) : Counted_Text(other) {}
    Word_List& operator=(const Word_List& other) {
        Counted_Text::operator=(other);
        return *this;
    }

    bool Has_Word(std::string_view w) const {
        if (!words_built_ || words_built_at_ != Changes()) {
            words_.Forget();
            words_built_ = true;
            words_built_at_ = Changes();
        }
        return words_.Contains_Unchanged(str(), w, ' ');
    }
    // The same on the list in lower case: in_list(w, LCase(list)), the
    // lower-cased list made once after each change.
    bool Has_Lower_Case_Word(std::string_view w) const {
        if (!lower_built_ || lower_built_at_ != Changes()) {
            lower_ = LCase(str());
            lower_words_.Forget();
            lower_built_ = true;
            lower_built_at_ = Changes();
        }
        return lower_words_.Contains_Unchanged(lower_, w, ' ');
    }

private:
    mutable Word_Set words_;
    mutable bool words_built_ = false;
    mutable uint64_t words_built_at_ = 0;
    mutable Text lower_;
    mutable Word_Set lower_words_;
    mutable bool lower_built_ = false;
    mutable uint64_t lower_built_at_ = 0;
};

// A blank-delimited word list written as a literal in a rule's test. Besides
// its text it keeps a set, worked out when the program is compiled, of the
// length, first and last character of each of its words, so that most words
// that are not in the list are turned away without a search of it.
class Literal_Words {
public:
    template <size_t N>
    consteval Literal_Words(const char (&s)[N]) : text_(s) {
        // As far as the text's first NUL, as a plain text of it reads.
        while (length_ < N && s[length_] != '\0') ++length_;
        for (size_t j = 0; j + 1 < length_; ++j)
            if (s[j] == ' ' && s[j + 1] == ' ') has_empty_word_ = true;
        size_t start = 0;
        for (size_t j = 0; j <= length_; ++j) {
            if (j < length_ && s[j] != ' ') continue;
            if (j > start) {
                const unsigned k = Place(j - start, static_cast<unsigned char>(s[start]),
                                         static_cast<unsigned char>(s[j - 1]));
                words_[k >> 6] |= uint64_t{1} << (k & 63);
                Mark(firsts_, static_cast<unsigned char>(s[start]));
                Mark(lasts_, static_cast<unsigned char>(s[j - 1]));
            }
            start = j + 1;
        }
        // A framed w that opens or closes with a blank stands where two
        // blanks stand side by side.
        if (has_empty_word_) {
            Mark(firsts_, ' ');
            Mark(lasts_, ' ');
        }
    }
    std::string_view text() const { return {text_, length_}; }
    // Whether two blanks stand side by side (" " + "" + " " occurs).
    bool Has_Empty_Word() const { return has_empty_word_; }
    // Whether w (not empty, without a blank) may be one of the words.
    bool May_Hold(std::string_view w) const {
        const unsigned k = Place(w.size(), static_cast<unsigned char>(w[0]), static_cast<unsigned char>(w.back()));
        return (words_[k >> 6] >> (k & 63) & 1) != 0;
    }

    // Whether w (not empty, with or without a blank) may stand framed in
    // the text: its first character opens one of the words and its last
    // closes one (a framed w with a blank runs over two words or more).
    bool May_Open_And_Close(std::string_view w) const {
        return Marked(firsts_, static_cast<unsigned char>(w[0])) &&
               Marked(lasts_, static_cast<unsigned char>(w.back()));
    }

private:
    static constexpr void Mark(uint64_t (&set)[4], unsigned char c) { set[c >> 6] |= uint64_t{1} << (c & 63); }
    static constexpr bool Marked(const uint64_t (&set)[4], unsigned char c) { return (set[c >> 6] >> (c & 63) & 1) != 0; }
    static constexpr unsigned Place(size_t n, unsigned char first, unsigned char last) {
        return static_cast<unsigned>((n * 193u + first * 31u + last) & 255u);
    }
    const char* text_;
    size_t length_ = 0;
    uint64_t words_[4] = {0, 0, 0, 0};
    uint64_t firsts_[4] = {0, 0, 0, 0};
    uint64_t lasts_[4] = {0, 0, 0, 0};
    bool has_empty_word_ = false;
};

// Whether a blank stands in w: a word of sixteen characters or fewer read as
// one or two numbers (the first and last eight, four or single characters,
// zeros above them), each tested for a blank byte at once, without a call.
[[gnu::always_inline]] inline bool Word_Has_Blank(std::string_view w) {
    const size_t n = w.size();
    if (n == 0) return false;
    if (n > 16) return w.find(' ') != std::string_view::npos;
    const char* const p = w.data();
    uint64_t a = 0, b = 0;
    if (n >= 8) {
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + n - 8, 8);
    } else if (n >= 4) {
        uint32_t x, y;
        std::memcpy(&x, p, 4);
        std::memcpy(&y, p + n - 4, 4);
        a = x;
        b = y;
    } else {
        a = static_cast<unsigned char>(p[0]) | uint64_t{static_cast<unsigned char>(p[n / 2])} << 8;
        b = static_cast<unsigned char>(p[n - 1]);
    }
    constexpr uint64_t Ones = 0x0101010101010101ull;
    constexpr uint64_t Blanks = Ones * ' ';
    const uint64_t x = a ^ Blanks, y = b ^ Blanks;
    return (((x - Ones) & ~x) | ((y - Ones) & ~y)) & 0x8080808080808080ull;
}

// " w " occurs in the blank-delimited list L (which begins and ends with a blank).
bool in_list_text(std::string_view w, std::string_view L);
template <class L>
    requires(!std::is_array_v<std::remove_reference_t<L>> && std::is_convertible_v<const L&, std::string_view>)
inline bool in_list(std::string_view w, const L& list) {
    return in_list_text(w, std::string_view(list));
}
inline bool in_list(std::string_view w, const Word_List& L) { return L.Has_Word(w); }
// A literal list: a word that its set turns away is not in it; the search
// decides the rest (a word with a blank is always searched for; the empty
// word is in it where two blanks stand side by side).
inline bool in_list(std::string_view w, const Literal_Words& L) {
    if (w.empty()) return L.Has_Empty_Word();
    if (!L.May_Open_And_Close(w)) return false;
    if (!L.May_Hold(w) && !Word_Has_Blank(w)) return false;
    return in_list_text(w, L.text());
}
// "*w*" occurs in the star-delimited list L.
bool in_star_list(std::string_view w, std::string_view L);

// The first character equals its upper-case form (true for digits, signs and "").
bool capitalised(std::string_view t);
// The string is empty or only blanks.
inline bool is_blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// Whether the n bytes at a and b are the same. A length known when the
// program is compiled (a literal's) is compared by memcmp, which the compiler
// turns into a load or two; a short run of another length (a code or an
// ending passed on by a caller) byte by byte, from the last, without a call.
[[gnu::always_inline]] inline bool Same_Bytes(const char* a, const char* b, size_t n) {
    // (memcmp may not be given the no bytes of an empty view.)
    if (__builtin_constant_p(n) || n > 8) return n == 0 || std::memcmp(a, b, n) == 0;
    for (size_t k = n; k-- > 0;)
        if (a[k] != b[k]) return false;
    return true;
}
// The lengths first, then the bytes; inlined at every test.
[[gnu::always_inline]] inline bool begins_with(std::string_view w, std::string_view b) {
    return w.size() >= b.size() && Same_Bytes(w.data(), b.data(), b.size());
}
[[gnu::always_inline]] inline bool ends_with(std::string_view w, std::string_view e) {
    return w.size() >= e.size() && Same_Bytes(w.data() + (w.size() - e.size()), e.data(), e.size());
}
// The last k characters of w stand in the blank-delimited list L (k <= Len(w)).
bool ends_in_list(std::string_view w, long k, std::string_view L);
bool ends_in_list(std::string_view w, long k, const Word_List& L);

// Class code of a class number: two digits, "0" in front of one digit.
Text two_digit(long n);

// Position (odd) of the first two-character code c in codes that stands at a
// code position (1, 3, 5 ...), from position `from` on; 0 when none.
// The search from the first position of a code of two characters in fewer
// than sixteen (a short sentence's codes, the commonest search) is inlined
// where it is made; the rest is Find_Code_Searched's.
long Find_Code_Searched(std::string_view codes, std::string_view c, long from);
inline long find_code(std::string_view codes, std::string_view c, long from = 1) {
    if (from == 1 && c.size() == 2 && codes.size() < 16) {
        uint16_t code;
        std::memcpy(&code, c.data(), 2);
        for (size_t i = 0; i + 2 <= codes.size(); i += 2) {
            uint16_t x;
            std::memcpy(&x, codes.data() + i, 2);
            if (x == code) return static_cast<long>(i) + 1;
        }
        return 0;
    }
    return Find_Code_Searched(codes, c, from);
}

// Aligned columns: when key (with a blank on each side) stands in key_columns
// at position p of its leading blank, the value is the text of value_columns
// from p + 1 up to the next blank. Returns false when the key is not there.
bool column_value(std::string_view key, std::string_view key_columns, std::string_view value_columns,
                  Text& value);

}  // namespace kv
