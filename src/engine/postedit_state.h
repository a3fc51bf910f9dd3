#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv {

struct Post_Edit_Pair;

// The pairs of one post-editing list by the first two characters of their
// find texts (by the one character of a find text of one), as sets of bits
// in the list's order; built at the list's first use (a list is fixed when
// the program is compiled, so its index never goes stale).
struct Pair_Index {
    const Post_Edit_Pair* rows = nullptr;  // the list it is built from
    long count = 0;
    size_t words = 0;  // the 64-bit words of one set
    // By two characters (65536 places) and by one (256): 1 + the number of
    // the set of the pairs whose find text begins so, 0 for none.
    std::vector<uint16_t> set_of_pair;
    std::vector<uint16_t> set_of_character;
    std::vector<uint64_t> sets;  // one after another
    size_t set_count = 0;
};

struct Post_Edit_State {
    // One for each list used.
    std::vector<Pair_Index> Pair_Indexes;
};

}  // namespace kv
