// The rule form of the Finnish analyser's stages, and the stage blocks in the
// order in which they run.
//
// A rule is a test on the ending of Current_Word (and on its context), a
// series of look-ups (cut, ending) each made while Found_Flag is 0, a guard
// on the class of the hit, and the effects of a hit that stands. Rules that
// share that shape are rows of one table run by Run_Rows; rules that act
// otherwise are written out in their block, in their place.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/engine.h"
#include "english_forms/english_forms.h"
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lexicon/lexicon.h"
#include "runtime/rules.h"

namespace kv::analysis {

// How the row's stored list is matched against the last k characters of the
// word (k: the length of its longest entry).
enum class Match : unsigned char {
    End,   // the last k characters are one of the entries
    Part,  // the last k characters occur anywhere in the list
    Tail,  // the last k characters followed by a blank occur in the list
    Word,  // the whole word is one of the entries
    Always,
};

// The guard on the class of a hit.
enum class Guard : unsigned char {
    Any,
    Verb,       // class 3 only, after the whole series
    Verb_Each,  // class 3 only, after each look-up (a withdrawn hit lets the next one run)
    Not_Verb,   // any class but 3
    Below_3,    // class 0, 1 or 2
    Class_5,    // class 5 only
    // Against the row's guard_class:
    Class_Is,        // = n
    Class_Not,       // <> n
    Class_Below,     // < n
    Class_At_Most,   // <= n
    Class_Above,     // > n
    Class_At_Least,  // >= n
};

// A row's blank-delimited list of endings, with what its tests need worked
// out once, when the row is made: the length of its longest entry, and small
// hashed sets of the characters and pairs of characters that the list can
// match, so that most words are turned away without a search of the list. A
// set never turns away a word that the search would find.
struct Ending_List {
    const char* text = "";
    unsigned length = 0;      // of the text
    unsigned longest = 0;     // the longest entry
    uint64_t entry_ends = 0;  // the last two characters of each entry (of one: a blank and it)
    uint64_t pairs = 0;       // every two characters that stand together in the text
    uint64_t letters = 0;     // every character of the text
    // Sets of 256 of three characters: the last three of each entry of three
    // or more, and every three that stand together in the text.
    uint64_t entry_ends_3[4] = {0, 0, 0, 0};
    uint64_t triples[4] = {0, 0, 0, 0};
    // A set of 256 of the entries of one to eight characters, each by the
    // place of its whole text (see Place_Of_Entry).
    uint64_t short_entries[4] = {0, 0, 0, 0};
    static constexpr size_t Longest_Placed = 8;

    static constexpr uint64_t Bit(unsigned char c) { return uint64_t{1} << (c & 63); }
    static constexpr uint64_t Bit(unsigned char before, unsigned char c) {
        return uint64_t{1} << ((before * 31u + c) & 63);
    }
    static constexpr unsigned Place_3(unsigned char a, unsigned char b, unsigned char c) {
        return (a * 961u + b * 31u + c) & 255u;
    }
    // Place k (below 256) of a set of 256. For a list written as a literal
    // (Constant) the set is read without indexing it, so that it stays the
    // four constants it is: an indexed read makes the compiler build the
    // whole list on the stack at every test.
    template <bool Constant = false>
    static constexpr bool Holds_Place(const uint64_t (&set)[4], unsigned k) {
        if constexpr (Constant) {
            const unsigned w = k >> 6;
            const uint64_t bits = w == 0 ? set[0] : w == 1 ? set[1] : w == 2 ? set[2] : set[3];
            return (bits >> (k & 63) & 1) != 0;
        } else {
            return (set[k >> 6] >> (k & 63) & 1) != 0;
        }
    }
    template <bool Constant = false>
    static constexpr bool Has_3(const uint64_t (&set)[4], std::string_view t) {
        return Holds_Place<Constant>(set, Place_3(static_cast<unsigned char>(t[t.size() - 3]),
                                                  static_cast<unsigned char>(t[t.size() - 2]),
                                                  static_cast<unsigned char>(t.back())));
    }
    // The place among 256 of a text of one to eight characters: equal texts
    // share it.
    static constexpr unsigned Place_Of_Entry(const char* s, size_t n) {
        uint64_t v = 0;
        for (size_t j = 0; j < n; ++j) v = v << 8 | static_cast<unsigned char>(s[j]);
        return static_cast<unsigned>((v * 0x9E3779B97F4A7C15ull) >> 56);
    }
    // (Implicit: the rows are written with their lists as literals.)
    constexpr Ending_List(const char* s) : text(s) {
        while (s[length] != '\0') ++length;
        unsigned run = 0;
        for (unsigned j = 0; j < length; ++j) {
            const auto c = static_cast<unsigned char>(s[j]);
            const auto before = static_cast<unsigned char>(j > 0 ? s[j - 1] : ' ');
            letters |= Bit(c);
            if (j > 0) pairs |= Bit(before, c);
            const unsigned place = j > 1 ? Place_3(static_cast<unsigned char>(s[j - 2]), before, c) : 0;
            if (j > 1) triples[place >> 6] |= uint64_t{1} << (place & 63);
            if (c == ' ') {
                run = 0;
                continue;
            }
            if (++run > longest) longest = run;
            if (j + 1 == length || s[j + 1] == ' ') {
                entry_ends |= Bit(before, c);
                if (run >= 3) entry_ends_3[place >> 6] |= uint64_t{1} << (place & 63);
                if (run <= Longest_Placed) {
                    const unsigned whole = Place_Of_Entry(s + j + 1 - run, run);
                    short_entries[whole >> 6] |= uint64_t{1} << (whole & 63);
                }
            }
        }
    }
    constexpr operator const char*() const { return text; }
    // Whether `t` (not empty) may be one of the entries. (Constant: the list
    // is written as a literal; the same answers, see Holds_Place.)
    template <bool Constant = false>
    bool May_Be_Entry(std::string_view t) const {
        const auto before = static_cast<unsigned char>(t.size() > 1 ? t[t.size() - 2] : ' ');
        if (t.size() >= 3 && !Has_3<Constant>(entry_ends_3, t)) return false;
        return (entry_ends & Bit(before, static_cast<unsigned char>(t.back()))) != 0;
    }
    // Whether the characters that a test of the whole word or of its end
    // compares with the entries (match Word or End, k_asked of them) may be
    // one of them, by the place of their whole text: false only where the
    // test fails. (More than eight characters, or none, always may.)
    template <bool Constant = false>
    bool May_Be_Whole_Entry(std::string_view w, Match match, long k_asked) const {
        size_t n = w.size();
        if (match == Match::End) {
            const size_t k = k_asked > 0 ? static_cast<size_t>(k_asked) : longest;
            if (k < n) n = k;
        } else if (match != Match::Word) {
            return true;
        }
        if (n == 0 || n > Longest_Placed) return true;
        return Holds_Place<Constant>(short_entries, Place_Of_Entry(w.data() + (w.size() - n), n));
    }
    // Whether `t` (not empty) may occur in the text.
    template <bool Constant = false>
    bool May_Occur(std::string_view t) const {
        const auto c = static_cast<unsigned char>(t.back());
        if (t.size() == 1) return (letters & Bit(c)) != 0;
        if (t.size() >= 3 && !Has_3<Constant>(triples, t)) return false;
        return (pairs & Bit(static_cast<unsigned char>(t[t.size() - 2]), c)) != 0;
    }
};

// A list written as a literal in a rule's test, its sets worked out when the
// program is compiled (a list that is not a literal takes Ending_Holds).
struct Literal_List {
    Ending_List list;
    consteval Literal_List(const char* s) : list(s) {}
};

// The search of Ending_Holds on the list `text` (of `length` characters, its
// longest entry `longest`) without the sets' tests: what Ending_Holds gives
// for a word that the sets let through.
bool Ending_Search(const Text& word, const char* text, size_t length, size_t longest, Match match, long k);
// Ending_Holds on a list written as a literal: the sets' tests made in place
// on the list's constants, and for a word that they let through the search,
// given the list's text alone (so that no copy of the list is made for the
// call).
[[gnu::always_inline]] inline bool Literal_Ending_Holds(const Text& word, const Literal_List& literal, Match match,
                                                        long k = 0) {
    const Ending_List& list = literal.list;
    const std::string_view w(word);
    switch (match) {
        case Match::Always: return true;
        case Match::Word:
            if (!w.empty() && !(list.May_Be_Entry<true>(w) && list.May_Be_Whole_Entry<true>(w, match, k)))
                return false;
            break;
        case Match::End: {
            const size_t n = k > 0 ? static_cast<size_t>(k) : list.longest;
            const std::string_view tail = w.size() > n ? w.substr(w.size() - n) : w;
            if (!tail.empty() && !(list.May_Be_Entry<true>(tail) && list.May_Be_Whole_Entry<true>(w, match, k)))
                return false;
            break;
        }
        case Match::Part:
        case Match::Tail: {
            const size_t n = k > 0 ? static_cast<size_t>(k) : list.longest;
            const std::string_view tail = w.size() > n ? w.substr(w.size() - n) : w;
            if (!tail.empty() && !list.May_Occur<true>(tail)) return false;
            break;
        }
        default: break;
    }
    return Ending_Search(word, list.text, list.length, list.longest, match, k);
}

// Which of a word's last characters a row's sets are asked about, and the
// set asked, worked out when the row is made (see Word_End).
struct Row_Filter {
    enum Asks : unsigned char { Pair, Alone, Letter, Nothing };
    uint64_t set = ~uint64_t{0};
    Asks asks = Nothing;  // Nothing: the row is always tested
};
constexpr Row_Filter Filter_Of(const Ending_List& list, Match match, long k_asked) {
    const unsigned k = k_asked > 0 ? static_cast<unsigned>(k_asked) : list.longest;
    switch (match) {
        case Match::Word: return {list.entry_ends, Row_Filter::Pair};
        case Match::End:
            if (k == 0) return {};
            return {list.entry_ends, k == 1 ? Row_Filter::Alone : Row_Filter::Pair};
        case Match::Part:
        case Match::Tail:
            if (k == 0) return {};
            return k == 1 ? Row_Filter{list.letters, Row_Filter::Letter} : Row_Filter{list.pairs, Row_Filter::Pair};
        default: return {};
    }
}

struct Stage_Run;

struct Pair {
    long cut = -1;  // -1 ends the series
    const char* ending = "";
};

// Pending_Word taken from Possessor_Pronoun when the row runs (compared by
// its text).
inline constexpr const char* Possessor = "\x01";

struct Row {
    int n;  // the rule's number in its list
    Ending_List list;
    Match match = Match::End;
    // The number of final characters tested (0: the length of the longest
    // entry).
    long k = 0;
    // A further test on the context (errors ignored: a fault makes it hold).
    bool (*when)(Engine&) = nullptr;
    // The same, with the stage's run (its saved word and values).
    bool (*when_run)(Engine&, Stage_Run&) = nullptr;
    std::array<Pair, 9> look = {};
    // Then, while nothing is found, inflected verb look-ups (row, cut, ending).
    long verb_row = 0;
    std::array<Pair, 3> verb_look = {};
    Guard guard = Guard::Any;
    long guard_class = 0;
    // Effects of a hit that stands, in this order.
    const char* pending = nullptr;
    long plural = 0;
    long verb_form = 0;
    bool genitive = false;
    long word_class = 0;
    const char* prefix = nullptr;
    const char* suffix = nullptr;
    // Further effects; the row ends unless it returns Flow::Go_On (after
    // withdrawing its hit).
    Flow (*then)(Engine&) = nullptr;
    // The same, with the stage's run; after `then`.
    Flow (*then_run)(Engine&, Stage_Run&) = nullptr;
    // A hit that fails the guard: these effects instead of the undo (the row
    // ends unless they return Flow::Go_On).
    Flow (*other)(Engine&) = nullptr;
    // Worked out from the list, the way of matching and k.
    Row_Filter filter = Filter_Of(list, match, k);
};

// The test of a row's ending on the last k characters (0: the length of
// the longest entry).
bool Ending_Holds(const Text& word, const char* list, Match match, long k = 0);
// The same on a row's list, turning most words away without a search.
bool Ending_Holds_Searched(const Text& word, const Ending_List& list, Match match, long k);
[[gnu::always_inline]] inline bool Ending_Holds(const Text& word, const Ending_List& list, Match match, long k = 0) {
    // The commonest test (the last characters one of the entries) turns a
    // word away here when the list's sets hold none of its last characters.
    if (match == Match::End) {
        const size_t n = k > 0 ? static_cast<size_t>(k) : list.longest;
        const std::string_view w(word);
        const std::string_view tail = w.size() > n ? w.substr(w.size() - n) : w;
        if (!tail.empty() && !list.May_Be_Entry(tail)) return false;
    }
    return Ending_Holds_Searched(word, list, match, k);
}
// The same test by the search of the list alone, for a row that its table's
// index and its set of whole entries have let through: what Ending_Holds
// gives, as the sets never turn away a word that the search finds.
bool Ending_Holds_Let_Through(const Text& word, const Ending_List& list, Match match, long k);
// A row's tests before its look-ups, in their order: that it has the run it
// needs, its ending, its further tests (errors ignored: a fault makes a test
// hold). `let_through` as for Run_Row. (Written in place where the rows run:
// most rows that a table lets through end here, without a call.)
[[gnu::always_inline]] inline bool Row_Tests_Hold(Engine& E, const Row& r, Stage_Run* run, bool let_through) {
    if ((r.when_run || r.then_run) && run == nullptr) return false;
    // The ending first: it costs no look-up. (Every word meets a row that
    // asks no ending.)
    if (r.match != Match::Always &&
        !(let_through ? Ending_Holds_Let_Through(E.Current_Word, r.list, r.match, r.k)
                      : Ending_Holds(E.Current_Word, r.list, r.match, r.k)))
        return false;
    if (r.when && !When([&] { return r.when(E); })) return false;
    if (r.when_run && !When([&] { return r.when_run(E, *run); })) return false;
    return true;
}
// A row whose tests have held: its look-ups, guard and effects.
Flow Run_Tested_Row(Engine& E, const Row& r, Stage_Run* run);
// One row: its tests, look-ups, guard and effects. A row that needs the
// stage's run (when_run, then_run) is passed over without one. `let_through`:
// the row's sets have let the word through already (its ending is tested by
// the search alone).
[[gnu::always_inline]] inline Flow Run_Row(Engine& E, const Row& row, Stage_Run* run = nullptr, bool let_through = false) {
    return Row_Tests_Hold(E, row, run, let_through) ? Run_Tested_Row(E, row, run) : Flow::Go_On;
}
// The last characters of a word as the sets of the rows' lists see them,
// worked out once for a run of rows: a row whose sets hold none of them is
// passed over without its test (its test would fail, and a row whose ending
// test fails does nothing).
struct Word_End {
    size_t size = 0;
    uint64_t pair = 0;    // the last two characters (of a word of one: a blank and it)
    uint64_t alone = 0;   // the last character after a blank
    uint64_t letter = 0;  // the last character
    // What a row's filter asks about, by Row_Filter::Asks (a word of less
    // than two characters is never turned away by a filter).
    uint64_t asked[4] = {~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}};
    unsigned triple = 0;  // the place of the last three characters (a word of three or more)
    unsigned last = 0;    // the low six bits of the last character (see Row_Indexes::by_last)
    explicit Word_End(std::string_view w) : size(w.size()) {
        if (w.empty()) return;
        last = static_cast<unsigned char>(w.back()) & 63u;
        if (w.size() >= 3)
            triple = Ending_List::Place_3(static_cast<unsigned char>(w[w.size() - 3]),
                                          static_cast<unsigned char>(w[w.size() - 2]), static_cast<unsigned char>(w.back()));
        const auto c = static_cast<unsigned char>(w.back());
        alone = Ending_List::Bit(' ', c);
        pair = w.size() > 1 ? Ending_List::Bit(static_cast<unsigned char>(w[w.size() - 2]), c) : alone;
        letter = Ending_List::Bit(c);
        if (w.size() > 1) {
            asked[Row_Filter::Pair] = pair;
            asked[Row_Filter::Alone] = alone;
            asked[Row_Filter::Letter] = letter;
        }
    }
    // The same through a row's filter.
    bool May_Hold(Row_Filter f) const { return size < 2 || (f.set & asked[f.asks]) != 0; }
    // False only where Ending_Holds(word, list, match, k_asked) is false.
    bool May_Hold(const Ending_List& list, Match match, long k_asked) const {
        if (size == 0) return true;
        const size_t k = k_asked > 0 ? static_cast<size_t>(k_asked) : list.longest;
        // (The characters tested: the last k, or the whole word.)
        const bool one = k == 1 || size == 1;
        switch (match) {
            case Match::Word: return (list.entry_ends & pair) != 0;
            case Match::End:
                if (k == 0) return true;
                return (list.entry_ends & (one ? alone : pair)) != 0;
            case Match::Part:
            case Match::Tail:
                if (k == 0) return true;
                return one ? (list.letters & letter) != 0 : (list.pairs & pair) != 0;
            default: return true;
        }
    }
    bool May_Hold(const Row& r) const { return May_Hold(r.filter); }
    // The rows of a table (of at most 64) whose filters let the word through,
    // as bits in the rows' order: what May_Hold gives row by row.
    // (Of those, a word of three characters or more lets through only the
    // rows whose sets of three characters hold its last three, where the
    // row's test asks them.)
    uint64_t Rows_Let_Through(Row_Table table) const {
        const Row_Indexes& x = *table.indexes;
        const size_t t = table.number;
        if (size < 2) return x.all[t];
        const size_t stride = x.stride;
        const uint64_t by_two = x.by_pair[static_cast<size_t>(std::countr_zero(pair)) * stride + t] |
                                x.by_last[last * stride + t];
        return size >= 3 ? by_two & x.by_triple[triple * stride + t] : by_two;
    }
};

// What a table's index asks of a word's last characters: their places as
// Word_End works them out (the place of the last two, the low six bits of the
// last, the place of the last three), and no more; worked out at each run of
// a table. Rows_Let_Through gives what Word_End's gives.
struct Word_Places {
    size_t size = 0;
    unsigned pair = 0;    // of a word of two or more: the bit of Ending_List::Bit(before, last)
    unsigned last = 0;    // of a word of two or more
    unsigned triple = 0;  // of a word of three or more
    explicit Word_Places(std::string_view w) : size(w.size()) {
        if (size < 2) return;
        const auto before = static_cast<unsigned char>(w[size - 2]);
        const auto c = static_cast<unsigned char>(w[size - 1]);
        pair = (before * 31u + c) & 63u;
        last = c & 63u;
        if (size >= 3) triple = Ending_List::Place_3(static_cast<unsigned char>(w[size - 3]), before, c);
    }
    uint64_t Rows_Let_Through(Row_Table table) const {
        const Row_Indexes& x = *table.indexes;
        const size_t t = table.number;
        if (size < 2) return x.all[t];
        const size_t stride = x.stride;
        const uint64_t by_two = x.by_pair[pair * stride + t] | x.by_last[last * stride + t];
        return size >= 3 ? by_two & x.by_triple[triple * stride + t] : by_two;
    }
};

// The rows of a table that the word lets through, as
// Word_Places(word).Rows_Let_Through(table) gives them, through the places
// the table indexes keep for the word last asked about (worked out again only
// for a word of another length or other last characters).
// The key of a word as Row_Indexes holds it: its length and last four
// characters; a word of one to three characters by its first, middle and
// last character, read without a loop (with its length, that is all of it).
// Only keys made here are compared with one another.
[[gnu::always_inline]] inline Word_Key Key_Of_Word(std::string_view w) {
    if (w.size() >= 4 || w.empty()) return Word_Key(w);
    Word_Key key;
    key.size = w.size();
    const auto at = [&](size_t j) { return static_cast<uint32_t>(static_cast<unsigned char>(w[j])); };
    key.last = at(0) << 16 | at(w.size() / 2) << 8 | at(w.size() - 1);
    return key;
}
[[gnu::always_inline]] inline uint64_t Rows_Let_Through(Engine& E, std::string_view w, Row_Table table) {
    Row_Indexes& x = E.Analyser_Row_Indexes;
    const Word_Key key = Key_Of_Word(w);
    if (!(key == x.Held_Word())) {
        const Word_Places places(w);
        x.Hold_Word(key, places.pair, places.last, places.triple);
    }
    return x.Held_Let_Through(table.number);
}

// (A last character's place alone after a blank is the place that
// Row_Indexes::by_last gives it.)
static_assert([] {
    for (unsigned c = 0; c < 256; ++c)
        if (Ending_List::Bit(' ', static_cast<unsigned char>(c)) != uint64_t{1} << Row_Indexes::Alone_Place(c & 63u))
            return false;
    return true;
}());

// Row k's filter added to an index being built.
void Add_To_Masks(Row_Masks& m, size_t k, Row_Filter f);
// Row k's sets of three characters added to it, for its ending test on
// `list` (match, the number of characters tested).
void Add_Triples_To_Masks(Row_Masks& m, size_t k, const Ending_List& list, Match match, long k_asked);
// The number of characters a row's ending test asks (0: the longest entry).
template <class R>
long Asked_Length(const R& r) {
    if constexpr (requires { r.k; }) return r.k;
    else return 0;
}
// The index of a table of rows with filters (at most 64), built at its
// first run.
template <class R>
Row_Table Build_Masks_Of(Engine& E, const R* rows, size_t n);
template <class R>
[[gnu::always_inline]] inline Row_Table Masks_Of(Engine& E, const R* rows, size_t n) {
    const long number = E.Analyser_Row_Indexes.Find(rows);
    if (number >= 0) return {&E.Analyser_Row_Indexes, static_cast<size_t>(number)};
    return Build_Masks_Of(E, rows, n);
}
// The same where the table has no index yet: it is built.
template <class R>
Row_Table Build_Masks_Of(Engine& E, const R* rows, size_t n) {
    Row_Masks m;
    for (size_t k = 0; k < n && k < 64; ++k) {
        Add_To_Masks(m, k, rows[k].filter);
        Add_Triples_To_Masks(m, k, rows[k].list, rows[k].match, Asked_Length(rows[k]));
    }
    return {&E.Analyser_Row_Indexes, static_cast<size_t>(E.Analyser_Row_Indexes.Add(rows, m))};
}

// The rows of a table that its index has let through (`todo`, in the rows'
// order), as Run_Filtered runs them.
template <class R, size_t N, class Run_One>
[[gnu::noinline]] Flow Run_Let_Through(Engine& E, const R (&rows)[N], Row_Table masks, uint64_t todo,
                                       Run_One run_one) {
    // (As in Run_Rows_Let_Through, the index is asked again only for a word
    // of another key.)
    Word_Key asked = Key_Of_Word(E.Current_Word);
    while (todo != 0) {
        const int k = std::countr_zero(todo);
        // (A row whose ending test fails does nothing: its run is not
        // made, and the word stays as it was.)
        if (!rows[k].list.May_Be_Whole_Entry(E.Current_Word, rows[k].match, Asked_Length(rows[k]))) {
            todo &= todo - 1;
            continue;
        }
        if (run_one(rows[k], true) == Flow::Finished) return Flow::Finished;
        // (A row that goes on may have changed the word.)
        todo &= todo - 1;
        const Word_Key now = Key_Of_Word(E.Current_Word);
        if (now == asked) continue;
        asked = now;
        todo = k == 63 ? 0 : Rows_Let_Through(E, E.Current_Word, masks) & (~uint64_t{0} << (k + 1));
    }
    return Flow::Go_On;
}
// The rows of a table without an index, each that its filter lets through.
template <class R, size_t N, class Run_One>
[[gnu::noinline]] Flow Run_Each_Filtered(Engine& E, const R (&rows)[N], Run_One run_one) {
    Word_End end(E.Current_Word);
    for (const R& r : rows) {
        if (!end.May_Hold(r.filter) || !r.list.May_Be_Whole_Entry(E.Current_Word, r.match, Asked_Length(r))) continue;
        if (run_one(r, false) == Flow::Finished) return Flow::Finished;
        // (A row that goes on may have changed the word.)
        end = Word_End(E.Current_Word);
    }
    return Flow::Go_On;
}

// The rows of a table with filters in their order, each that its filter lets
// through run by run_one; Finished at the first row that ends. A table of
// two rows or more visits only the rows that its index lets through;
// run_one's second argument tells that the row's sets of characters (its
// index, with its set of whole entries) have let the word through. (Written
// in place where the table runs: most words meet no row of a table, which
// then costs its index's few reads and no call.)
template <class R, size_t N, class Run_One>
[[gnu::always_inline]] inline Flow Run_Filtered(Engine& E, const R (&rows)[N], Run_One run_one) {
    if constexpr (N >= 2 && N <= 64) {
        const Row_Table masks = Masks_Of(E, rows, N);
        const uint64_t todo = Rows_Let_Through(E, E.Current_Word, masks);
        if (todo == 0) return Flow::Go_On;
        return Run_Let_Through(E, rows, masks, todo, run_one);
    } else {
        return Run_Each_Filtered(E, rows, run_one);
    }
}

// The rows of a table of rows that its index has let through (`todo`, in
// the rows' order), as Run_Let_Through runs them with Run_Row: one function
// for every table. A row that fails a test that changes nothing (its set of
// whole entries, the run it needs, its ending) leaves the word as it was, so
// the rows after it stay as the index let them through; after any other row
// they are asked of the index again.
Flow Run_Rows_Let_Through(Engine& E, const Row* rows, Row_Table masks, uint64_t todo, Stage_Run* run);

// Rows in their order; Finished at the first row that ends.
template <size_t N>
[[gnu::always_inline]] inline Flow Run_Rows(Engine& E, const Row (&rows)[N], Stage_Run* run = nullptr) {
    if constexpr (N >= 2 && N <= 64) {
        const Row_Table masks = Masks_Of(E, rows, N);
        const uint64_t todo = Rows_Let_Through(E, E.Current_Word, masks);
        if (todo == 0) return Flow::Go_On;
        return Run_Rows_Let_Through(E, rows, masks, todo, run);
    } else {
        return Run_Filtered(E, rows, [&](const Row& r, bool let_through) { return Run_Row(E, r, run, let_through); });
    }
}

#define KV_RUN(...) \
    do { \
        if ((__VA_ARGS__) == ::kv::Flow::Finished) return ::kv::Flow::Finished; \
    } while (0)

// Whether the word found meets a row's guard (n: the row's guard_class).
bool Guard_Holds(const Engine& E, Guard g);
bool Guard_Holds(const Engine& E, Guard g, long n);
// The look-up (cut, ending): true when found.
bool Look(Engine& E, long cut, const char* ending);
// While one lives, repeated look-ups that missed are not made again (the
// outermost one empties the memory of misses).
struct Analysis_Scope {
    explicit Analysis_Scope(Engine& e);
    ~Analysis_Scope();
    Analysis_Scope(const Analysis_Scope&) = delete;
    Analysis_Scope& operator=(const Analysis_Scope&) = delete;
    Engine& E;
};
// Look-ups in order while nothing is found.
bool Look_Series(Engine& E, std::initializer_list<Pair> pairs);
// A hit given back: Found_Flag 0, Output_Index one lower; the slot's text,
// Word_Class and Headword keep what the look-up left.
void Withdraw(Engine& E);
// The form looked up in the current word's place, the word staying the
// current word: true when it is found as a word of the class; a hit of
// another class is given back.
bool Look_As_Class(Engine& E, const Text& form, long word_class);
// A conditional third person plural in -isivat whose verb is in the
// dictionary ("tulisivat": "tulla", "sanoisivat": "sanoa", "voisivat":
// "voida"). The past rules in -sivat that look up the word less "sivat" plus
// "ta" leave it alone: that gives the stem of another verb ("tulita",
// "sanoita", "voita"), while the past of a verb in -ita ("hävisivät") still
// has no conditional reading. The probes leave the word's state as it was.
bool Conditional_Plural(Engine& E);
// A word in -ni or -si that is a noun with its possessive suffix where a
// verb rule reads a past ("nimesi" your name, not nimet\xE4 "named";
// "kirjasi" your book, not kirjata): a noun of the dictionary whose genitive
// is the word with "n" for the suffix, in a place a noun holds: after the
// genitive pronoun of the suffix (minun, sinun), next to a form of olla
// ("Kirjasi on ...", "Mik\xE4 on nimesi?"), after a verb ("Otin kirjasi."). "H\xE4n nimesi koiran" stays a
// past. The probe leaves the word's state as it was; `headword`, when given,
// receives the noun.
// With `any_place` the place is not asked for "-si" either.
bool Possessive_Noun_Before_Past(Engine& E, Text* headword = nullptr, bool any_place = false);
// A noun whose stem changes before the suffix (nimi nime-ni, k\xE4si
// k\xE4te-si), where the place shows it is no past (or anywhere, with
// `any_place`): the noun in a new slot, the suffix's possessive pending.
bool Possessive_Noun_Reading(Engine& E, bool any_place = false);
// Whether `stem` (a word less its possessive suffix) is the genitive stem of
// a dictionary noun, or its strong grade ("vete-", "k\xE4te-"); `headword`,
// when given, receives the noun. A probe: the word's state is left as it was.
bool Noun_Before_Suffix(Engine& E, const Text& stem, Text* headword = nullptr);
// The noun `noun` looked up for Current_Word (its common start kept, the rest
// cut and the noun's end put on): true with a new slot when it is found as a
// noun or an adjective.
bool Noun_Look_Up(Engine& E, const Text& noun);
// A hit made without a look-up: a new slot holding `text`, of class n.
void Made(Engine& E, const Text& text, long n);
// The slot of the hit.
Text& slot(Engine& E);
// The English verb of the slot in the form of `code`; Verb_Form_Code is 0
// afterwards.
void Verb_Form(Engine& E, long code);
// The -ing form of the verb in the slot (Ing_Form_Flag 1 around the call).
void Ing_Form(Engine& E);
// The source word k places from the current token, "" outside the sentence
// (read in place: valid until the tokens are written).
const Text& word_at(const Engine& E, long k);
// The previous source word (two places back), in lower case.
inline Text previous_word(const Engine& E) { return LCase(word_at(E, -2)); }
inline const Text& next_word(const Engine& E) { return word_at(E, 2); }
// The code of the previous coded word (the last two characters of Class_Codes,
// read in place: valid until the codes are written).
inline std::string_view last_code(const Engine& E) { return Right_View(E.Class_Codes, 2); }
// The output slot k places below Output_Index, "" outside the array (read in
// place: valid until the slots are written).
const Text& slot_before(const Engine& E, long k);
// The mark of the slot k places below Output_Index, "" outside Word_Marks.
inline Text mark_before(const Engine& E, long k) {
    const long q = E.Output_Index - k;
    if (q < 1 || q + 1 > Len(E.Word_Marks)) return Text();
    return Mid(E.Word_Marks, q, 2);
}
// The genitive flag of the slot k places below Output_Index (0 outside).
inline long flag_before(const Engine& E, long k) { return E.Genitive_Flags.Get_Or(E.Output_Index - k, 0); }
// The word's last k characters are one of the entries of `list`.
// (Written in place, so that the list's sets are read as the constants they
// are instead of a copy of the list made for each call.)
[[gnu::always_inline]] inline bool ends_one_of(const Text& w, const Literal_List& list) {
    return Literal_Ending_Holds(w, list, Match::End);
}
// Class_Codes holds the code c at a code position.
inline bool has_code(const Engine& E, const char* c) { return find_code(E.Class_Codes, c) > 0; }
// The word opens the sentence or a clause (a comma, a colon or a quote
// before it), follows "ja", "tai" or "sek\xE4", or has a negation verb before
// it in the sentence: a place for an imperative or a connegative.
inline bool Imperative_May_Stand(Engine& E) {
    if (E.Output_Index <= 1 || has_code(E, "78")) return true;
    return word_at(E, -1) != " " || in_list(previous_word(E), " ja tai sek\xE4 ");
}
// The last character of the word is c.
inline bool last_is(const Text& w, const char* c) { return Right_View(w, 1) == c; }

// The question handler's ending table and fallback, after its verb-ending
// rules have failed.
void Ko_Question_Endings(Engine& E, const Text& starting_word);

}  // namespace kv::analysis
