// The lexicon: dictionaries in buckets, the settings file's texts and tables,
// and the word lists of each run.
#pragma once

#include "runtime/arrays.h"
#include "runtime/text.h"

namespace kv {

struct Lexicon_State {
    // The dictionaries as buckets of lines, one bucket per three-character key.
    Arr<Text> Finnish_Buckets{30000};
    Arr<Text> English_Buckets{30000};
    Text Finnish_Bucket_Keys;
    Text English_Bucket_Keys;
    // The bucket of the last selected key: a line feed, the bucket's lines each
    // preceded by CR LF, and a CR; "xxx" when the key is not in the index.
    Text Current_Dictionary_Bucket;
    Text Look_Up_Key;

    // The hit of the last look-up: the whole dictionary line and its sense list.
    Text Found_Dictionary_Line;
    Text Found_Sense_List;

    // Sense requests and wishes of the current word.
    long Want_Verb_Sense = 0;
    long Want_Noun_Sense = 0;

    // Interface texts of the chosen interface language, by number.
    Arr<Text> Interface_Messages{1500};

    // Linguistic tables of the settings file.
    Text Irregular_Verbs;
    Arr<Text> Noun_Paradigms{3000};
    Arr<Text> Finnish_Verb_Paradigms{2};
    Arr<Text> Noun_Stem_Rules{10};
    Arr<Text> Verb_Stem_Rules{10};
    long Tables_Loaded = 0;

    // Word lists of the run (blank-delimited unless noted).
    Text Punctuation_Marks;
    Text Case_Ending_Columns;
    Text Preposition_Columns;
    Text Number_Words;
    Text Month_And_Day_Names;
    Text Auxiliary_Verbs;
    Text Degree_Words;
    Text Finnish_Postpositions = " ";
    Text Title_Words;
    Text Quantity_Adverbs;
    Text English_Quantifiers;
    Text English_Special_Words;
};

// State of the sense choice by context and its rule groups.
struct Sense_Choice_State {
    // Remembered words: never reset, they carry over from one translation to the next.
    Text Sense_Examined_Word;
    Text Sense_Choice_Word;
    Text Sense_Second_Group_Word;
};

}  // namespace kv
