#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/text.h"

namespace kv {

struct Post_Edit_Pair;

// The pairs of one post-editing list filed by one three-character piece of
// their find texts (the piece that running text holds least often, as the
// weights of its characters say), a find text of two characters by its one
// two-character piece and one of one character by that character: the pair numbers of each place in the list's order, place after
// place. A piece is filed by a hashed place (some pieces share one: a
// superset again). Built at the list's first use (a list is fixed when the
// program is compiled, so its index never goes stale).
struct Pair_Index {
    static constexpr size_t Piece_Places = 4096;
    static constexpr unsigned Triple_Bits = 13;
    // Piece_Places places of two-character pieces, 256 of single characters,
    // then those of three-character pieces.
    static constexpr size_t Places = Piece_Places + 256 + (size_t{1} << Triple_Bits);
    const Post_Edit_Pair* rows = nullptr;  // the list it is built from
    long count = 0;
    size_t words = 0;  // the 64-bit words of a set of the list's pairs
    // The pairs of place k are pairs[first_of_place[k] .. first_of_place[k + 1]).
    std::vector<uint32_t> first_of_place;
    std::vector<uint32_t> pairs;
    // The places of the other three-character pieces of each pair's find
    // text (all but the place it is filed by): the places of pair n are
    // piece_places[first_piece[n] .. first_piece[n + 1]). A pair filed by a
    // place the sentence has had can occur in it only where the sentence has
    // had all of these as well.
    std::vector<uint32_t> first_piece;
    std::vector<uint16_t> piece_places;
    // The find texts of one and two characters, each once, and their places:
    // the sentence is searched for them rather than taken apart into its
    // pieces of one and two characters.
    struct Short_Find {
        char text[2];
        unsigned char size;
        uint16_t place;
    };
    std::vector<Short_Find> short_finds;
    // A bit for each place at which some pair is filed.
    std::vector<uint64_t> filed;
    // The pairs still to visit of the sentence at hand, and where the texts
    // of a replacement begin (working space).
    std::vector<uint64_t> todo;
    std::vector<size_t> replaced_at;
};

// The places of the pieces a sentence has had while the lists ran over it:
// a bit for each place, every piece of three characters of `of` among them
// (and of the texts it was before, and of the lists' shorter find texts that
// any of them held). A list that runs over the text `of` takes them as they
// are; over another text they are taken anew.
struct Sentence_Pieces {
    bool valid = false;
    Text of;
    uint64_t taken[(Pair_Index::Places + 63) / 64] = {};
};

struct Post_Edit_State {
    // One for each list used.
    std::vector<Pair_Index> Pair_Indexes;
    // The pieces of the sentence that the last list left.
    Sentence_Pieces Post_Edit_Pieces;
};

}  // namespace kv
