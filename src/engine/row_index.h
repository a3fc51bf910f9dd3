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
#include <deque>
#include <vector>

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
    // (A copy begins empty: each index is built again at the table's first
    // run, as it was here.)
    Row_Indexes(const Row_Indexes&) {}
    Row_Indexes& operator=(const Row_Indexes&) {
        places = {};
        masks.clear();
        return *this;
    }
    // The tables by their addresses (the address of a table's first row),
    // open-addressed from the place of the address mixed, in a power-of-two
    // number of places kept at most a quarter full; each index stays where it
    // was made.
    struct Place {
        const void* rows = nullptr;  // nullptr: a free place
        const Row_Masks* masks = nullptr;
    };
    std::vector<Place> places;
    std::deque<Row_Masks> masks;
    // The first place to try for a table, of a number of places that is a
    // power of two (mask: that number less one).
    static size_t First_Place(const void* rows, size_t mask) {
        const auto a = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(rows));
        return static_cast<size_t>((a >> 3) * 0x9E3779B97F4A7C15ull >> 40) & mask;
    }
    // The index of a table, nullptr where it has none yet.
    const Row_Masks* Find(const void* rows) const {
        if (places.empty()) return nullptr;
        const size_t mask = places.size() - 1;
        for (size_t p = First_Place(rows, mask);; p = (p + 1) & mask) {
            if (places[p].rows == rows) return places[p].masks;
            if (places[p].rows == nullptr) return nullptr;
        }
    }
    // Keeps `m` as the index of a table that has none.
    const Row_Masks& Add(const void* rows, const Row_Masks& m) {
        if ((masks.size() + 1) * 4 > places.size()) {
            std::vector<Place> old = std::move(places);
            places.assign(old.empty() ? 1024 : old.size() * 2, Place{});
            for (const Place& each : old)
                if (each.rows != nullptr) Put(each);
        }
        masks.push_back(m);
        Put({rows, &masks.back()});
        return masks.back();
    }

private:
    void Put(const Place& each) {
        const size_t mask = places.size() - 1;
        size_t p = First_Place(each.rows, mask);
        while (places[p].rows != nullptr) p = (p + 1) & mask;
        places[p] = each;
    }
};

}  // namespace kv
