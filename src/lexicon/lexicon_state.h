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
};

}  // namespace kv
