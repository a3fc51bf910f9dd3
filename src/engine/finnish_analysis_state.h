#pragma once

#include <array>
#include <cstdint>
#include "engine/kept_text_table.h"
#include "engine/row_index.h"
#include "engine/stem_rule_index.h"
#include "runtime/text.h"

namespace kv {

struct Finnish_Analysis_State {
    // Source_Index of the last word that Analyse_Unknown_Word ran for.
    long Compound_Analysed_Token = 0;
    // The word as it came into stage 1 of the analyser on its last entry; the
    // analyser's last stage puts it back before its fallback.
    Text Analysis_Start_Word;
    // The look-ups (word, cut, ending) of Finnish to English that found no
    // dictionary line, kept across words: such a miss depends only on the
    // word, the cut, the ending, the direction, the Finnish dictionary and
    // the user database (kept only while that is empty), never on the
    // sentence. Each keeps what the miss leaves (the key of the look-up,
    // when one was made). Dropped when the Finnish dictionary is loaded
    // again (the count of its key index's changes moves on) and when it
    // grows too large; Kept_Look_Misses_On turns it off for a test.
    // (The key stands in the table's own buffer.)
    struct Kept_Look_Miss {
        bool key_made = false;
        Kept_Text_Span key;
    };
    Kept_Text_Table<Kept_Look_Miss> Kept_Look_Misses;
    // The look-ups (word, cut, ending) that found nothing since the outermost
    // analysis began and that may not be kept across words, each with what
    // it left as above: a repeated look-up misses again, so it is not made.
    // Only a miss that met no fault and read no dictionary line is kept (it
    // leaves nothing but Found_Flag and its key), and none for a Finnish
    // target. Kept only while an analysis runs (Analysis_Depth above 0);
    // never changes a result or the state that the look-up leaves
    // (Analysis_Miss_Memo_On turns it off for a test).
    Kept_Text_Table<Kept_Look_Miss> Analysis_Misses;
    long Analysis_Depth = 0;
    bool Analysis_Miss_Memo_On = true;
    // The candidate base forms of the stem rules that are no key of the
    // Finnish dictionary, kept across words on the same terms.
    Kept_Text_Table<char> Candidates_Not_Held;
    uint64_t Kept_Look_Misses_Dictionary = 0;
    bool Kept_Look_Misses_On = true;
    // The rules of each row of Verb_Stem_Rules and Noun_Stem_Rules (1 to 10)
    // by their endings, each checked against its row when asked.
    std::array<Stem_Rule_Index, 11> Verb_Stem_Index;
    std::array<Stem_Rule_Index, 11> Noun_Stem_Index;
    // The tables of analyser rows by the last characters of a word.
    Row_Indexes Analyser_Row_Indexes;
};

}  // namespace kv
