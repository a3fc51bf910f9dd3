// The index of each table of analyser rows (of at most 64 rows) by the last
// characters of a word: for each value of what a row's filter asks about (the
// last two characters, the last one after a blank, the last one), the rows
// whose filter lets it through, as bits in the rows' order; and the same by
// the word's last three characters. Built at the
// first run of each table; a table is fixed when the program is compiled, so
// its index never goes stale.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

// A table's index as it is built.
struct Row_Masks {
    uint64_t by_pair[64] = {};
    uint64_t by_alone[64] = {};
    uint64_t by_letter[64] = {};
    uint64_t always = 0;  // rows that every word of two or more characters passes
    // By the place of a word's last three characters among 256 (a word of
    // three or more): the rows whose sets of three characters let it through,
    // with every row whose test on such a word asks no set of three.
    uint64_t by_triple[256] = {};
    uint64_t all = 0;     // every row (a word of less than two characters)
};

// A word's length and last four characters (all of a shorter word), which
// hold what a table's index asks of it: two words with the same key let the
// same rows of every table through.
struct Word_Key {
    size_t size = ~size_t{0};  // (no word: the key of none)
    uint32_t last = 0;
    Word_Key() = default;
    explicit Word_Key(std::string_view w) : size(w.size()) {
        if (size >= 4) {
            std::memcpy(&last, w.data() + size - 4, 4);
            return;
        }
        for (const char c : w) last = last << 8 | static_cast<unsigned char>(c);
    }
    bool operator==(const Word_Key&) const = default;
};

// The indexes of the tables, laid out by value first: for each value of what
// the filters ask about, the masks of every table side by side (a table's
// number from 0 in the order of their first runs), so that the runs of the
// tables for one word read a few neighbouring lines instead of lines of each
// table's own index.
struct Row_Indexes {
    Row_Indexes() = default;
    // (A copy begins empty: each index is built again at the table's first
    // run, as it was here.)
    Row_Indexes(const Row_Indexes&) {}
    Row_Indexes& operator=(const Row_Indexes&) {
        *this = Row_Indexes();
        return *this;
    }
    // (A move leaves the word held with the masks it was held for.)
    Row_Indexes(Row_Indexes&& other) noexcept { *this = std::move(other); }
    Row_Indexes& operator=(Row_Indexes&& other) noexcept {
        if (&other == this) return *this;
        stride = other.stride;
        by_pair = std::move(other.by_pair);
        by_last = std::move(other.by_last);
        by_triple = std::move(other.by_triple);
        all = std::move(other.all);
        tables = other.tables;
        places = std::move(other.places);
        rows_of_ = std::move(other.rows_of_);
        follower_ = std::move(other.follower_);
        last_found_ = other.last_found_;
        held_ = other.held_;
        held_pair_ = other.held_pair_;
        held_last_ = other.held_last_;
        held_triple_ = other.held_triple_;
        other.stride = 0;
        other.tables = 0;
        other.by_pair.clear();
        other.by_last.clear();
        other.by_triple.clear();
        other.all.clear();
        other.places.clear();
        other.rows_of_.clear();
        other.follower_.clear();
        other.last_found_ = ~size_t{0};
        other.held_ = Word_Key();
        return *this;
    }

    // Room for `stride` tables (a power of two) in each of: by_pair (64
    // values), by_last (64 values: the low six bits of the last character,
    // which give both its place alone after a blank and its place as a
    // letter, so a table's rows of Row_Masks::by_alone and by_letter for it
    // stand in one mask, with the rows that every word of two or more
    // characters passes), by_triple (256 values), and all (one).
    size_t stride = 0;
    std::vector<uint64_t> by_pair, by_last, by_triple, all;
    // The place in Row_Masks::by_alone of a last character whose low six
    // bits are v (see Ending_List::Bit: a blank, 32, times 31 is 32 in
    // six bits).
    static constexpr size_t Alone_Place(size_t v) { return (v + 32) & 63; }
    size_t tables = 0;

    // The tables by their addresses (the address of a table's first row),
    // open-addressed from the place of the address mixed, in a power-of-two
    // number of places kept at most a quarter full.
    struct Place {
        const void* rows = nullptr;  // nullptr: a free place
        uint32_t number = 0;
    };
    std::vector<Place> places;
    static size_t First_Place(const void* rows, size_t mask) {
        const auto a = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(rows));
        return static_cast<size_t>((a >> 3) * 0x9E3779B97F4A7C15ull >> 40) & mask;
    }
    // The number of a table's index, -1 where it has none yet. (The tables
    // run in much the same order word after word: the table that followed
    // the one found last, the last time it was found, is tried first.)
    long Find(const void* rows) const {
        if (last_found_ < tables) {
            const uint32_t next = follower_[last_found_];
            if (next < tables && rows_of_[next] == rows) {
                last_found_ = next;
                return next;
            }
        }
        const long number = Probe(rows);
        if (number >= 0) {
            if (last_found_ < tables) follower_[last_found_] = static_cast<uint32_t>(number);
            last_found_ = static_cast<size_t>(number);
        }
        return number;
    }
    // The same by the places alone.
    long Probe(const void* rows) const {
        if (places.empty()) return -1;
        const size_t mask = places.size() - 1;
        for (size_t p = First_Place(rows, mask);; p = (p + 1) & mask) {
            if (places[p].rows == rows) return places[p].number;
            if (places[p].rows == nullptr) return -1;
        }
    }
    // The places of a word's last characters in by_pair, by_last and
    // by_triple (as a run of a table works them out), kept for the word of
    // `key` so that the tables that a word meets one after another read
    // their masks there without working them out again.
    const Word_Key& Held_Word() const { return held_; }
    void Hold_Word(const Word_Key& key, size_t pair, size_t last, size_t triple) {
        held_ = key;
        held_pair_ = pair * stride;
        held_last_ = last * stride;
        held_triple_ = triple * stride;
    }
    // The rows of table t that the word held lets through (what
    // Word_Places::Rows_Let_Through gives for it).
    uint64_t Held_Let_Through(size_t t) const {
        if (held_.size < 2) return all[t];
        const uint64_t by_two = by_pair[held_pair_ + t] | by_last[held_last_ + t];
        return held_.size >= 3 ? by_two & by_triple[held_triple_ + t] : by_two;
    }

    // Keeps `m` as the index of a table that has none; its number.
    long Add(const void* rows, const Row_Masks& m) {
        if ((tables + 1) * 4 > places.size()) {
            std::vector<Place> old = std::move(places);
            places.assign(old.empty() ? 1024 : old.size() * 2, Place{});
            for (const Place& each : old)
                if (each.rows != nullptr) Put(each);
        }
        if (tables == stride) Widen();
        const size_t t = tables++;
        for (size_t v = 0; v < 64; ++v) {
            by_pair[v * stride + t] = m.by_pair[v];
            by_last[v * stride + t] = m.by_alone[Alone_Place(v)] | m.by_letter[v] | m.always;
        }
        for (size_t v = 0; v < 256; ++v) by_triple[v * stride + t] = m.by_triple[v];
        all[t] = m.all;
        Put({rows, static_cast<uint32_t>(t)});
        rows_of_.push_back(rows);
        follower_.push_back(No_Table);
        return static_cast<long>(t);
    }

private:
    // Each table's rows and the table found after it when it was last found
    // (No_Table: none yet), and the table found last (none where it is not
    // below `tables`).
    static constexpr uint32_t No_Table = ~uint32_t{0};
    std::vector<const void*> rows_of_;
    mutable std::vector<uint32_t> follower_;
    mutable size_t last_found_ = ~size_t{0};

    // The word held and the starts of its places' masks (of this stride).
    Word_Key held_;
    size_t held_pair_ = 0, held_last_ = 0, held_triple_ = 0;

    void Put(const Place& each) {
        const size_t mask = places.size() - 1;
        size_t p = First_Place(each.rows, mask);
        while (places[p].rows != nullptr) p = (p + 1) & mask;
        places[p] = each;
    }
    // Room for twice as many tables, the masks kept.
    void Widen() {
        const size_t wider = stride == 0 ? 256 : stride * 2;
        const auto widen = [&](std::vector<uint64_t>& by, size_t values) {
            std::vector<uint64_t> w(values * wider, 0);
            for (size_t v = 0; v < values; ++v)
                for (size_t t = 0; t < tables; ++t) w[v * wider + t] = by[v * stride + t];
            by = std::move(w);
        };
        widen(by_pair, 64);
        widen(by_last, 64);
        widen(by_triple, 256);
        widen(all, 1);
        stride = wider;
        // (The places held were of the old stride.)
        held_ = Word_Key();
    }
};

// The index of one table, as Masks_Of finds it.
struct Row_Table {
    const Row_Indexes* indexes = nullptr;
    size_t number = 0;
};

}  // namespace kv
