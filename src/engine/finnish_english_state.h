#pragma once

#include <cstdint>
#include <string>

#include "runtime/notation.h"

namespace kv {

struct Finnish_English_State {
    long Skip_Unknown_Analysis = 0;
    // Dictionary_Class as it stood when rule stage 1 began the word.
    long Class_At_Rule_Start = 0;
    // Position of a number word, read when the plural of a following noun is decided.
    long Numeral_Token = 0;

    // Above 0 when the noun in the current slot is mentioned for the first
    // time in the translation (kept by the rule stages).
    long First_Mention = 0;
    // The output slot of the last number word placed, 0 when none.
    long Number_Word_Slot = 0;
    // The slot of a noun that a number word before it counts (the degree
    // rules make it plural); reset at every sentence.
    long Counted_Noun_Index = 0;
    // The slot of a "which" that stands for a person ("joka" after a noun
    // of a person); written "who" when the sentence is joined, after the
    // rules that read the "which" before a verb have run. 0 when none; reset
    // at every sentence.
    long Person_Relative_Slot = 0;

    // The phrases of Postposition_Phrases, "*phrase*" found through a set of
    // them, built again whenever the list is not the one it was built from.
    Word_Set Postposition_Phrase_Set;

    // The last word that the rule stages looked up in a word list of the
    // engine, and whether the list holds it: the rules of a word ask again
    // and again of the same slot. Taken for an answer only while the list
    // shows the count of changes it had then (every change of a list counts).
    // A word longer than the memo holds is not kept.
    //
    // Beside it, the first characters and the lengths of the list's words,
    // taken again whenever the list shows another count of changes: a word
    // without a blank whose first character or length no word of the list
    // has is none of its words, and is turned away without the look-up.
    struct Word_List_Memo {
        bool filled = false;
        bool holds = false;
        unsigned char length = 0;
        char word[29] = {};
        uint64_t changes = 0;
        bool sifted = false;
        uint64_t sifted_at = 0;
        // Bit c of firsts[c / 64]: a word of the list begins with the byte c.
        uint64_t firsts[4] = {0, 0, 0, 0};
        // Bit n (n below 63): a word of the list has n characters; bit 63:
        // one has 63 or more.
        uint64_t lengths = 0;
    };
    mutable Word_List_Memo Number_Word_Memo;
    mutable Word_List_Memo Month_And_Day_Memo;
    mutable Word_List_Memo Postposition_Memo;
};

}  // namespace kv
