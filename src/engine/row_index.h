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
#include <unordered_map>

namespace kv {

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

struct Row_Indexes {
    Row_Indexes() = default;
    // (A copy finds its tables in its own map.)
    Row_Indexes(const Row_Indexes& other) : tables(other.tables) {}
    Row_Indexes& operator=(const Row_Indexes& other) {
        tables = other.tables;
        recent = {};
        return *this;
    }
    // By the address of the table's first row.
    std::unordered_map<const void*, Row_Masks> tables;
    // The tables found last, by bits of their addresses mixed (a table found
    // here is the one of `tables`, whose elements never move); with room for
    // many times the tables of the analyser, few of them share a place.
    struct Recent {
        const void* rows = nullptr;
        const Row_Masks* masks = nullptr;
    };
    static constexpr unsigned Recent_Bits = 11;
    std::array<Recent, size_t{1} << Recent_Bits> recent{};
    static size_t Place(const void* rows) {
        const auto a = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(rows));
        return static_cast<size_t>((a >> 3) * 0x9E3779B97F4A7C15ull >> (64 - Recent_Bits));
    }
};

}  // namespace kv
