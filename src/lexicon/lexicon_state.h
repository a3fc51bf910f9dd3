// The lexicon: dictionaries in buckets, the settings file's texts and tables,
// and the word lists of each run.
#pragma once

#include "runtime/arrays.h"
#include "runtime/text.h"

namespace kv {

struct Lexicon_State {
    // Interface texts of the chosen interface language, by number.
    Arr<Text> Interface_Messages{1500};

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
