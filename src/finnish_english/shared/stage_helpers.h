// The small helpers that the rule stages of the Finnish-to-English chain
// share, each written once. Where two stages meant different things by one
// word ("merge back", "replace words", "fired"), each meaning has a name of
// its own that says how it acts.
#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "engine/engine.h"
#include "english_forms/english_forms.h"
#include "runtime/rules.h"
#include "runtime/runtime.h"

namespace kv::stage {

// --- Reads that give "" (or 0) outside their array or string ---------------

// The slot, token and mark reads are views of the engine's own texts, valid
// until that slot, token or the marks change: a rule that keeps one while
// it writes makes a text of it.
inline std::string_view slot_or(const Engine& E, long k) {
    return E.Output_Slots.Has(k) ? std::string_view(E.Output_Slots.Items()[static_cast<size_t>(k)]) : std::string_view();
}
inline std::string_view tok_or(const Engine& E, long k) {
    return E.Source_Tokens.Has(k) ? std::string_view(E.Source_Tokens.Items()[static_cast<size_t>(k)]) : std::string_view();
}
inline long flag_or(const Engine& E, long k) { return E.Genitive_Flags.Get_Or(k, 0); }
// Mid(Word_Marks, k, 2) for k >= 1, "" before.
inline std::string_view mark_or(const Engine& E, long k) {
    const std::string_view marks(E.Word_Marks);
    return k >= 1 && static_cast<size_t>(k) <= marks.size() ? marks.substr(static_cast<size_t>(k - 1), 2) : std::string_view();
}

// The English possessive determiners, as a list for in_list.
inline constexpr Literal_Words English_Possessives = " my your our their his her its ";

// --- The codes -------------------------------------------------------------

// E.code_tail(c): the last characters of Class_Codes are c, inlined at each
// rule, where the length of the code is known.
[[gnu::always_inline]] inline bool tail_is(const Engine& E, std::string_view c) { return E.code_tail(c); }

// --- Tests of a text -------------------------------------------------------

// x ends in a digit; an empty x passes ("0123456789" contains Right(x, 1)).
inline bool ends_in_digit(std::string_view x) { return x.empty() || (x.back() >= '0' && x.back() <= '9'); }
// The first character of x is not a lower-case letter (equals its upper
// case): a capital, a digit, a sign or "".
inline bool not_lower_first(std::string_view x) { return capitalised(x); }
// The first character of x is not an upper-case letter (equals its lower
// case): a lower-case letter, a digit, a sign or "".
inline bool not_upper_first(std::string_view x) {
    return x.empty() || Lower_Byte(static_cast<unsigned char>(x[0])) == static_cast<unsigned char>(x[0]);
}
// w in the list L: " w " occurs in L; for a w that already ends in a blank,
// " w" (one blank put before it only).
inline bool listed(std::string_view w, std::string_view L) {
    return ends_with(w, " ") ? InStr(L, " " + Text(w)) > 0 : in_list(w, L);
}
// The same for one of the engine's word lists (a look-up in its set of words).
inline bool listed(std::string_view w, const Word_List& L) {
    return ends_with(w, " ") ? InStr(L, " " + Text(w)) > 0 : in_list(w, L);
}

// The lower case of a short w written into `lower` (the letters A to Z by
// their ASCII offset, the rest by Lower_Byte): the text LCase(w) gives,
// without a new text. False, with nothing written, for a longer w.
template <size_t N>
inline bool lower_in_place(std::string_view w, char (&lower)[N]) {
    if (w.size() > N) return false;
    for (size_t k = 0; k < w.size(); ++k) {
        const auto c = static_cast<unsigned char>(w[k]);
        lower[k] = static_cast<char>(static_cast<unsigned>(c - 'A') < 26u ? c + 32 : c < 0x80 ? c : Lower_Byte(c));
    }
    return true;
}
// in_list(LCase(w), L), a short w lowered in place.
inline bool in_list_lower(std::string_view w, const Literal_Words& L) {
    char lower[48];
    return lower_in_place(w, lower) ? in_list(std::string_view(lower, w.size()), L) : in_list(LCase(w), L);
}
template <class List>
    requires(!std::is_array_v<std::remove_reference_t<List>>)
inline bool in_list_lower(std::string_view w, const List& L) {
    char lower[48];
    return lower_in_place(w, lower) ? in_list(std::string_view(lower, w.size()), L) : in_list(LCase(w), L);
}

// in_list(w, L) for a word list L of the engine, through the memo m of L:
// the answer kept for the last word asked while L has not changed since.
// The sieve of m (the first characters and lengths of L's words) made
// again for L as it stands.
inline void sift_words(Finnish_English_State::Word_List_Memo& m, const Word_List& L) {
    for (uint64_t& bits : m.firsts) bits = 0;
    m.lengths = 0;
    const std::string_view text(L);
    size_t start = 0;
    for (size_t j = 0; j <= text.size(); ++j) {
        if (j < text.size() && text[j] != ' ') continue;
        if (j > start) {
            const auto first = static_cast<unsigned char>(text[start]);
            m.firsts[first >> 6] |= uint64_t{1} << (first & 63);
            m.lengths |= uint64_t{1} << std::min<size_t>(j - start, 63);
        }
        start = j + 1;
    }
    m.sifted = true;
    m.sifted_at = L.Changes();
}
// A w that is not empty and holds no blank is one of L's words only when
// some word of L has its first character and its length (" w " occurs in L
// exactly when w is one of the words between L's blanks).
inline bool may_be_listed(Finnish_English_State::Word_List_Memo& m, std::string_view w, const Word_List& L) {
    if (!m.sifted || m.sifted_at != L.Changes()) sift_words(m, L);
    const auto first = static_cast<unsigned char>(w[0]);
    if ((m.firsts[first >> 6] >> (first & 63) & 1) == 0 || (m.lengths >> std::min<size_t>(w.size(), 63) & 1) == 0)
        return w.find(' ') != std::string_view::npos;
    return true;
}
inline bool in_list_memo(Finnish_English_State::Word_List_Memo& m, std::string_view w, const Word_List& L) {
    if (!w.empty() && !may_be_listed(m, w, L)) return false;
    if (m.filled && m.changes == L.Changes() && m.length == w.size() &&
        (w.empty() || std::memcmp(m.word, w.data(), w.size()) == 0))
        return m.holds;
    m.holds = L.Has_Word(w);
    m.filled = w.size() <= sizeof m.word;
    if (m.filled) {
        if (!w.empty()) std::memcpy(m.word, w.data(), w.size());
        m.length = static_cast<unsigned char>(w.size());
        m.changes = L.Changes();
    }
    return m.holds;
}
// in_list(w, E.Number_Words) and in_list(w, E.Month_And_Day_Names).
inline bool number_word(const Engine& E, std::string_view w) { return in_list_memo(E.Number_Word_Memo, w, E.Number_Words); }
inline bool month_or_day(const Engine& E, std::string_view w) {
    return in_list_memo(E.Month_And_Day_Memo, w, E.Month_And_Day_Names);
}
// in_list(w, E.Finnish_Postpositions).
inline bool postposition(const Engine& E, std::string_view w) {
    return in_list_memo(E.Postposition_Memo, w, E.Finnish_Postpositions);
}

// Slot k holds a numeral: a number in figures or one written out ("two",
// "one").
inline bool numeral_slot(const Engine& E, long k) {
    const Text w = LCase(slot_or(E, k));
    // A compound numeral ("twenty-five", "two hundred") counts as well.
    return !w.empty() && ((w[0] >= '0' && w[0] <= '9') || w == "one" || listed(w, E.Number_Words) ||
                          Is_Number_Word_Slot(E, w));
}

// Slot k counts what follows: a numeral, "many" or "how much" ("Paljonko
// liput maksavat?": the tickets).
inline bool counting_slot(const Engine& E, long k) {
    return numeral_slot(E, k) || in_list(LCase(slot_or(E, k)), " many how much how many ");
}

// --- Texts made from a text ------------------------------------------------

// x with its first character in lower case.
inline Text lowered_first(std::string_view x) {
    Text t(x);
    if (!t.empty()) t[0] = static_cast<char>(Lower_Byte(static_cast<unsigned char>(t[0])));
    return t;
}
// Every `from` in x that stands at a word's start (the start of x or a blank
// before it) replaced by `with`; its end may fall inside a word ("he " in
// "he saw the man", not the "he " of "the ").
inline Text replace_at_word_starts(std::string_view x, std::string_view from, std::string_view with) {
    return Mid(Replace(" " + Text(x), " " + Text(from), " " + Text(with)), 2);
}
// Every `find` in s that stands as whole words (a blank or the start of s
// before it, a blank or the end after it) replaced by `with`, left to right:
// "his " in "this house" is not the possessive.
inline Text replace_whole_words(std::string_view s, std::string_view find, std::string_view with) {
    return word_forms::Replace_Words(s, find, with);
}

// LCase(w) == LCase(stem) + ending, for an ending in lower case, compared
// byte by byte without the three texts.
inline bool lower_is_stem_and(std::string_view w, std::string_view stem, std::string_view ending) {
    if (w.size() != stem.size() + ending.size()) return false;
    for (size_t k = 0; k < ending.size(); ++k)
        if (Lower_Byte(static_cast<unsigned char>(w[stem.size() + k])) != static_cast<unsigned char>(ending[k])) return false;
    return Same_Lower_Case_Of_Same_Length(w.substr(0, stem.size()), stem);
}
// x := Trim(x), written only where a blank opens or closes x (elsewhere
// Trim gives x itself).
inline void trim_in_place(Text& x) {
    if (!x.empty() && (x.front() == ' ' || x.back() == ' ')) x = Trim(x);
}
// x := replace_whole_words(x, find, with), worked out only where `find`
// occurs in x at all (elsewhere the replacement gives x itself).
inline void replace_whole_words_in(Text& x, std::string_view find, std::string_view with) {
    if (!find.empty() && x.find(find) != Text::npos) x = replace_whole_words(x, find, with);
}

// InStr(x, " "): the place of the first blank in x (from 1), 0 for none.
inline long blank_at(std::string_view x) {
    const size_t b = x.find(' ');
    return b == std::string_view::npos ? 0 : static_cast<long>(b) + 1;
}

// The first word of x (all of it when it has no blank).
inline Text head_word(const Text& x) {
    const long blank = blank_at(x);
    return blank > 0 ? Left(x, blank - 1) : x;
}

// The words of x after its first ("" when it has one).
inline Text after_head(const Text& x) {
    const long blank = blank_at(x);
    return blank > 0 ? Trim(Mid(x, blank + 1)) : Text();
}

// The Finnish word (the last of a phrase) ends in the possessive suffix of
// the third person, "-nsa"/"-ns\xE4" or a long vowel and "n" ("mielt\xE4\xE4n",
// "k\xE4tens\xE4"): a "his" of its English is the owner's, not "the".
inline bool third_person_suffix(std::string_view w) {
    const size_t n = w.size();
    if (n < 5) return false;
    const std::string_view end = w.substr(n - 3);
    if (end == "nsa" || end == "ns\xE4") return true;
    return w[n - 1] == 'n' && w[n - 2] == w[n - 3] && std::string_view("aeiouy\xE4\xF6").find(w[n - 2]) != std::string_view::npos;
}

// The current word as written, or the phrase the look-up found with it
// (its `Headword`), ends in the suffix of the third person.
inline bool owner_suffix(const Engine& E, std::string_view written) {
    return third_person_suffix(LCase(Text(written))) || third_person_suffix(E.Headword);
}

// Slot i (when it is there) ends in a singular form of "be" or a form of
// "have": a person form of "olla" as "i am", the possessor's "minulla on" as
// "i have", "meill\xE4 oli" as "we had".
inline bool Ends_In_Be_Or_Have(const Engine& E, long i) {
    if (i < 1 || !E.Output_Slots.Has(i)) return false;
    const Text x = E.Output_Slots.Get_Or(i, "");
    const size_t b = x.rfind(' ');
    const std::string_view last = b == Text::npos ? std::string_view(x) : std::string_view(x).substr(b + 1);
    return last == "have" || last == "has" || last == "had" || last == "am" || last == "is" || last == "was";
}

// --- The current word's code -----------------------------------------------

// The code c appended to Class_Codes.
inline void append(Engine& E, std::string_view c) { E.Class_Codes += c; }
// The word finished with code c (and mark m at its slot).
inline Flow finish(Engine& E, std::string_view c) {
    E.Class_Codes += c;
    return Flow::Finished;
}
inline Flow finish(Engine& E, std::string_view c, std::string_view m) {
    E.Class_Codes += c;
    DO(E.set_mark_at(E.Output_Index, m));
    return Flow::Finished;
}
// The current word has its code (appended, or a called procedure finished
// it).
inline bool coded(const Engine& E) { return Len(E.Class_Codes) == E.Output_Index + 1; }
// The fired flag is set (by a procedure called for the word), whether or not
// the word has its code.
inline bool flag_set(const Engine& E) { return E.Rule_Fired_Flag > 0; }
// The fired flag is set and the word has its code: a flag left set earlier
// for the word, with the word still uncoded, does not count.
inline bool fired_and_coded(const Engine& E) { return flag_set(E) && coded(E); }

// --- A word merged into the slot before it (stages 1 and 4) ---------------

// The current slot written into slot O - 2 as `merged` and O moved back by 2,
// no code appended: the merged slot is the current word again.
inline void merge_into_previous(Engine& E, const Text& merged) {
    E.slot(E.Output_Index - 2) = merged;
    E.Output_Index -= 2;
}

// --- Texts cut -------------------------------------------------------------

// The closing `tail` of x taken off; false (x unchanged) when x does not end
// with it.
inline bool cut_tail(Text& x, std::string_view tail) {
    if (!ends_with(x, tail)) return false;
    x = Left(x, Len(x) - static_cast<long>(tail.size()));
    return true;
}

// --- The blocks of a stage's view ------------------------------------------

// The view a block belongs to (a block is a member Flow View::block()).
template <class Block>
struct View_Of;
template <class View>
struct View_Of<Flow (View::*)()> {
    using type = View;
};
// The names of the stages whose rules call the output index i, the source
// index j, a slot O(k) and a token S(k) (the sub-stage of stage 6, stage 7),
// on top of their notation: here i and S stand for these, in place of the
// notation's source index i and slot S(k).
template <class Notation>
struct Slot_Token_Names : Notation {
    using Notation::Notation;

    long& i = this->E.Output_Index;
    long& j = this->E.Source_Index;
    Text& O(long k) { return this->E.slot(k); }
    Text& S(long k) { return this->E.token(k); }
    Text& pending = this->E.Pending_Word;
    Text& possessor = this->E.Possessor_Pronoun;
};

}  // namespace kv::stage
