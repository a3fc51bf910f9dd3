// The index of each table of analyser rows (of at most 64 rows) by the last
// characters of a word: for each value of what a row's filter asks about (the
// last two characters, the last one after a blank, the last one), the rows
// whose filter lets it through, as bits in the rows' order. Built at the
// first run of each table; a table is fixed when the program is compiled, so
// its index never goes stale.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace kv {

struct Row_Masks {
    uint64_t by_pair[64] = {};
    uint64_t by_alone[64] = {};
    uint64_t by_letter[64] = {};
    uint64_t always = 0;  // rows that every word of two or more characters passes
    uint64_t all = 0;     // every row (a word of less than two characters)
};

struct Row_Indexes {
    // By the address of the table's first row.
    std::unordered_map<const void*, Row_Masks> tables;
};

}  // namespace kv
