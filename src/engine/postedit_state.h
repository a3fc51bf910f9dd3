#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv {

struct Post_Edit_Pair;

// The pairs of one post-editing list filed by one two-character piece of
// their find texts (the piece that running text holds least often, as the
// weights of its characters say), a find text of one character by that
// character: the pair numbers of each place in the list's order, place after
// place. A piece is filed by a hashed place (some pieces share one: a
// superset again). Built at the list's first use (a list is fixed when the
// program is compiled, so its index never goes stale).
struct Pair_Index {
    static constexpr size_t Piece_Places = 4096;
    const Post_Edit_Pair* rows = nullptr;  // the list it is built from
    long count = 0;
    size_t words = 0;  // the 64-bit words of a set of the list's pairs
    // Piece_Places places of pieces, then 256 of single characters: the
    // pairs of place k are pairs[first_of_place[k] .. first_of_place[k + 1]).
    std::vector<uint32_t> first_of_place;
    std::vector<uint32_t> pairs;
    // The places of the other pieces of each pair's find text (all but the
    // place it is filed by): the places of pair n are
    // piece_places[first_piece[n] .. first_piece[n + 1]). A pair filed by a
    // place the sentence has had can occur in it only where the sentence has
    // had all of these as well.
    std::vector<uint32_t> first_piece;
    std::vector<uint16_t> piece_places;
    // The pairs still to visit of the sentence at hand (working space).
    std::vector<uint64_t> todo;
};

struct Post_Edit_State {
    // One for each list used.
    std::vector<Pair_Index> Pair_Indexes;
};

}  // namespace kv
