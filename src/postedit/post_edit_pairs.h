// The find-and-replace pairs of post-editing and the one loop that applies
// them.
//
// A replacement of a find text F by R scans the sentence from its first
// character; each occurrence of F (exact, case-sensitive, blanks included) is
// replaced by R and the scan goes on directly behind the occurrence, so R is
// never scanned again and two occurrences that share characters are not both
// replaced. A pair narrowed to a word start, a word end or a whole word skips
// the occurrences that a letter or digit touches on that side; one narrowed
// to Not_First skips an occurrence at the very start of the sentence, and one
// with an `after` list acts only where the text before the occurrence ends in
// one of the list's texts ("*s*t*": behind an "s" or a "t").
#pragma once

#include <vector>

#include "engine/postedit_state.h"
#include "runtime/text.h"

namespace kv {

namespace Match {
enum : unsigned char { Anywhere = 0, Word_Start = 1, Word_End = 2, Whole_Word = 3, Not_First = 4 };
}

struct Post_Edit_Pair {
    const char* find;
    const char* with;
    unsigned char match;  // Match flags
    const char* after = nullptr;
};

struct Pair_List {
    const Post_Edit_Pair* rows;
    long count;
};

// The tables (post_edit_pairs.cpp, written by tools/postedit/make_pair_tables.py).
extern const Post_Edit_Pair English_Pairs_First_Run[];
extern const long English_Pairs_First_Run_Count;
extern const Post_Edit_Pair English_Pairs_Second_Run[];
extern const long English_Pairs_Second_Run_Count;
extern const Post_Edit_Pair Finnish_Pairs[];
extern const long Finnish_Pairs_Count;

inline Pair_List English_First_Run() { return {English_Pairs_First_Run, English_Pairs_First_Run_Count}; }
inline Pair_List English_Second_Run() { return {English_Pairs_Second_Run, English_Pairs_Second_Run_Count}; }
inline Pair_List Finnish_List() { return {Finnish_Pairs, Finnish_Pairs_Count}; }

// One replacement of the sentence by a pair; true when it changed anything.
bool Apply_Pair(Text& sentence, const Post_Edit_Pair& pair);

// Every pair of the list in order, each over the whole sentence as the earlier
// ones left it. Pairs whose find text cannot occur (one of its two-letter
// pieces is nowhere in the sentence) are passed over without a search.
void Apply_Pairs(Text& sentence, Pair_List list);

// The same, the pairs whose find text has a piece of three characters (of a
// shorter find text: the text itself) nowhere in the sentence as it was and
// became passed over through the list's index, kept in `indexes` (built at the list's first
// use). Gives exactly what Apply_Pairs gives.
void Apply_Pairs(Text& sentence, Pair_List list, std::vector<Pair_Index>& indexes);
// The same, with the places of the sentence's pieces kept in `pieces` from
// one list to the next that runs over the sentence (they are taken again
// only for a text other than the one the last list left).
void Apply_Pairs(Text& sentence, Pair_List list, std::vector<Pair_Index>& indexes, Sentence_Pieces& pieces);

// The same without the pass-over: every pair searches the sentence. Gives
// exactly what Apply_Pairs gives (the tests compare them).
void Apply_Pairs_Plain(Text& sentence, Pair_List list);

}  // namespace kv
