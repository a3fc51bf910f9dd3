// The vocabulary of the token rewrites and the blocks of the rewrite list.
//
// The newest token is Source_Tokens(Source_Count) (odd while the rules run),
// the previous word is at Source_Count - 2, the word before it at
// Source_Count - 4; the separator before the newest token is at
// Source_Count - 1 and the separator slot after it at Source_Count + 1.
//
// A rule tests the newest token of its moment: after a drop or an insert the
// rules that follow test the token that is newest then. A block returns
// Flow::Finished when the pass ends early for the newest word (a skip, or a
// drop of the sentence's first word); the rest of the list does not run.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "runtime/rules.h"
#include "segmentation/text_in_place.h"

namespace kv {

inline Text& newest(Engine& E) { return E.token(E.Source_Count); }
inline Text& previous_word(Engine& E) { return E.token(E.Source_Count - 2); }
inline Text& word_before_previous(Engine& E) { return E.token(E.Source_Count - 4); }
inline Text& separator_before(Engine& E) { return E.token(E.Source_Count - 1); }
inline Text& separator_after(Engine& E) { return E.token(E.Source_Count + 1); }
// The newest token compared in lower case. The lower-cased text is kept with
// the token it was made from and made again only when the newest token is
// another text (the rules ask for it many times over for one token).
inline const Text& Kept_Newest_Lower(Engine& E) {
    const Text& t = E.token(E.Source_Count);
    Newest_Lower_Case& kept = E.Newest_Lower;
    if (t != kept.of) {
        kept.lower = LCase(t);
        kept.of = t;
    }
    return kept.lower;
}
// What newest_lower gives: the kept lower case where a text is needed, and a
// comparison with a literal that looks at the newest token's length first.
// LCase keeps the length of a text and maps each byte on its own, so a
// literal of another length is turned away at once and one of the same
// length is compared with the token by Lower_Case_Is (the kept text is
// neither checked nor made).
class Newest_Lower_Token {
public:
    explicit Newest_Lower_Token(Engine& e) : E_(e) {}
    operator const Text&() const { return Kept_Newest_Lower(E_); }
    operator std::string_view() const { return Kept_Newest_Lower(E_); }
    // (The literal's length is its array's, known where the rule is compiled.)
    template <size_t N>
    friend bool operator==(const Newest_Lower_Token& a, const char (&b)[N]) {
        return Lower_Case_Is(a.E_.token(a.E_.Source_Count), std::string_view(b, N - 1));
    }

private:
    Engine& E_;
};
inline Newest_Lower_Token newest_lower(Engine& E) { return Newest_Lower_Token(E); }

// A letter and its other case folded to one value (see Newest_Word_Gate),
// and the folded value of every byte times 31 and times 7, read from tables
// (a token that opens or ends with a letter above 127 takes no branch of its
// own).
constexpr unsigned Gate_Fold(unsigned char c) { return c < 0x80 ? (c | 0x20u) : 0x80u; }
struct Gate_Folded {
    unsigned first[256];
    unsigned last[256];
};
constexpr Gate_Folded Make_Gate_Folded() {
    Gate_Folded f{};
    for (unsigned c = 0; c < 256; ++c) {
        f.first[c] = Gate_Fold(static_cast<unsigned char>(c)) * 31u;
        f.last[c] = Gate_Fold(static_cast<unsigned char>(c)) * 7u;
    }
    return f;
}
inline constexpr Gate_Folded Gate_Folded_Bytes = Make_Gate_Folded();

// The words that a run of rules asks of the newest token. Each rule of such a
// run acts only where the newest token, or its lower case, is one of the
// words (a list of words that a rule tests the token in counts as its
// words), and its test reads nothing else that can fault (a fault makes a
// test hold); where the token is none of them no rule of the run acts, so
// none changes the token, and the run is passed over. The test is made by the
// token's length and its first and last characters, each with its case
// folded (a set of bits worked out when the program is compiled): it may let
// through a token that is none of the words, never the other way round.
//
// A run may also hold rules that act on a token that opens or ends with
// one of some characters, or holds one anywhere (Opening, Closing, Holding:
// the characters as written, in their case); its gate then lets such tokens
// through as well.
class Newest_Word_Gate {
public:
    // A run that also tests the token in a list of words (a token with blanks
    // may stand for several of them) or with a text that holds a blank lets
    // every token with a blank through.
    enum Blanks : bool { No_Blank_Words = false, Blank_Tokens_Too = true };

    template <size_t N>
    consteval Newest_Word_Gate(const char (&words)[N], Blanks blanks = No_Blank_Words)
        : blank_tokens_(blanks == Blank_Tokens_Too) {
        size_t start = 0;
        for (size_t j = 0; j < N; ++j) {
            if (words[j] != ' ' && words[j] != '\0') continue;
            if (j > start) {
                const unsigned k = Key(j - start, static_cast<unsigned char>(words[start]),
                                       static_cast<unsigned char>(words[j - 1]));
                bits_[k >> 6] |= uint64_t{1} << (k & 63);
            }
            start = j + 1;
        }
    }
    // The same gate, letting through the tokens that open with one of the
    // characters (those of a text that ends at its first NUL).
    consteval Newest_Word_Gate Opening(const char* characters) const {
        Newest_Word_Gate g = *this;
        for (const char* c = characters; *c != '\0'; ++c) Mark(g.opening_, *c);
        g.ends_ = true;
        return g;
    }
    // ... that end with one of the characters.
    consteval Newest_Word_Gate Closing(const char* characters) const {
        Newest_Word_Gate g = *this;
        for (const char* c = characters; *c != '\0'; ++c) Mark(g.closing_, *c);
        g.ends_ = true;
        return g;
    }
    // ... that hold one of the characters anywhere.
    consteval Newest_Word_Gate Holding(const char* characters) const {
        Newest_Word_Gate g = *this;
        for (const char* c = characters; *c != '\0'; ++c) Mark(g.holding_, *c);
        g.holds_ = true;
        return g;
    }
    // False where no rule of the run can act on the newest token (a token in
    // the array of tokens, not empty); true otherwise. (Inlined in every
    // block: g++ had left it a call in the block with the most runs.) With
    // Passing_Over false every run is let through: the rewrites as written,
    // which the tests compare with the rewrites that pass runs over.
    template <bool Passing_Over = true>
    [[gnu::always_inline]] bool May_Act(Engine& E) const {
        if constexpr (!Passing_Over) return true;
        if (!E.Source_Tokens.Has(E.Source_Count)) return true;
        // (Read as constant: the token at Source_Count is one the rewrites
        // have written, so the read reaches no element they had not.)
        const Arr<Text>& tokens = E.Source_Tokens;
        return May_Be_One(tokens[E.Source_Count]);
    }
    // False where the text t is none of the words (nor, with
    // Blank_Tokens_Too, a text with a blank, nor one with the characters
    // given); true for an empty text.
    [[gnu::always_inline]] bool May_Be_One(std::string_view t) const {
        if (t.empty()) return true;
        const auto first = static_cast<unsigned char>(t.front());
        const auto last = static_cast<unsigned char>(t.back());
        const unsigned k = Key(t.size(), first, last);
        if ((bits_[k >> 6] >> (k & 63) & 1) != 0) return true;
        if (ends_ && ((opening_[first >> 6] >> (first & 63) | closing_[last >> 6] >> (last & 63)) & 1) != 0)
            return true;
        if (blank_tokens_ && t.find(' ') != std::string_view::npos) return true;
        if (holds_) {
            for (const char c : t)
                if (Marked(holding_, c)) return true;
        }
        return false;
    }
    // A letter and its other case fold to one value: the lower case of a
    // byte below 128 differs from it only in the bit of 32, and that of a
    // byte from 128 is again a byte from 128 (all of which fold to one).
    static constexpr unsigned Fold(unsigned char c) { return Gate_Fold(c); }

private:
    static constexpr unsigned Key(size_t n, unsigned char first, unsigned char last) {
        return static_cast<unsigned>((n * 97u + Gate_Folded_Bytes.first[first] + Gate_Folded_Bytes.last[last]) & 1023u);
    }
    static constexpr void Mark(uint64_t (&set)[4], char c) {
        const auto b = static_cast<unsigned char>(c);
        set[b >> 6] |= uint64_t{1} << (b & 63);
    }
    static constexpr bool Marked(const uint64_t (&set)[4], char c) {
        const auto b = static_cast<unsigned char>(c);
        return (set[b >> 6] >> (b & 63) & 1) != 0;
    }
    uint64_t bits_[16] = {};
    uint64_t opening_[4] = {};
    uint64_t closing_[4] = {};
    uint64_t holding_[4] = {};
    bool blank_tokens_ = false;
    bool ends_ = false;
    bool holds_ = false;
};

// The text without its leading and trailing blanks, as Trim gives it, in the
// place of the text itself (no copy).
inline std::string_view Without_Outer_Blanks(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

// Drop the newest token: the previous word becomes the newest token, and a
// remembered position of the dropped word is forgotten (it would otherwise
// name whatever word is stored there next). Dropping the first word of the
// sentence leaves no word to go on with: the pass ends for it (Source_Count
// 0, nothing written) and the result is Flow::Finished.
[[nodiscard]] Flow drop_newest(Engine& E);
// Skip the newest token: it and the rest of the pass are left out.
[[nodiscard]] Flow skip_newest(Engine& E);
// Insert X (a separator) and Y (the new newest token).
void insert_tokens(Engine& E, std::string_view x, std::string_view y);
// Append W to the token at P (with a blank between).
void append_to(Engine& E, long p, std::string_view w);
// Join W onto P: append it, then drop the newest token.
[[nodiscard]] Flow join_onto(Engine& E, long p, std::string_view w);
inline bool ended(Flow f) { return f == Flow::Finished; }

// The aligned verb and particle columns: the places (character positions of
// the blank before it) at which w, with a blank on each side, stands in the
// column, in order. The columns are padded with blanks, so an empty token
// would "stand" in them everywhere: it is no verb and no particle, and has
// no place.
enum class Column { Verbs, Particles };
std::vector<long> Column_Places(const Engine& E, Column column, std::string_view w);
// Whether w has a place in the column (what !Column_Places(...).empty()
// gives, without the list of places).
bool Stands_In_Column(const Engine& E, Column column, std::string_view w);
inline bool in_columns(const Engine& E, Column column, std::string_view w) { return Stands_In_Column(E, column, w); }

// A closing mark that a rule takes away with a word it drops stays in the
// text: it becomes the separator after the word now newest, as the
// punctuation split makes it.
void keep_closing_mark(Engine& E, char mark);

// Every remembered position greater than `last` becomes 0.
void Forget_Positions_Beyond(Engine& E, long last);
// The highest and the lowest of the remembered positions (0 when none is set).
long Highest_Remembered_Position(const Engine& E);
long Lowest_Remembered_Position(const Engine& E);
// All remembered positions become 0 (at the start of every sentence), and
// the column lists of the verb-and-particle rules are built.
void Reset_Remembered_Tokens(Engine& E);

// The blocks of the rewrite list, in the order they run. With Passing_Over
// false a block tests every rule (see Newest_Word_Gate::May_Act).
template <bool Passing_Over> Flow Negation_Joins(Engine& E);
template <bool Passing_Over> Flow Preposition_And_Number_Joins(Engine& E);
template <bool Passing_Over> Flow Auxiliary_Quote_And_Hyphen_Joins(Engine& E);
template <bool Passing_Over> Flow Particle_Bracket_And_Clause_Rules(Engine& E);
template <bool Passing_Over> Flow Character_Fixes(Engine& E);
template <bool Passing_Over> Flow Verb_And_Particle_Joins(Engine& E);
template <bool Passing_Over> Flow Negation_And_Auxiliary_Joins(Engine& E);
template <bool Passing_Over> Flow Contraction_Splits(Engine& E);
template <bool Passing_Over> Flow Clitic_Splits_And_Finnish_Joins(Engine& E);
template <bool Passing_Over> Flow Reorders_And_Punctuation_Split(Engine& E);
template <bool Passing_Over> Flow End_Of_Token_Step(Engine& E);

}  // namespace kv
