// What the fixtures of the Finnish analysis share: the dictionaries a test
// wrote into its folder loaded, Finnish to English.
#pragma once

#include "lexicon/lexicon_fixture.h"
#include "support/sentence.h"

namespace kv::test {

struct Finnish_Source_Test : Lexicon_Test {
    // The dictionaries of the folder loaded (no settings file here), the
    // direction Finnish to English.
    void Load_Written_Dictionaries() {
        Load_Dictionaries(E);
        E.Tables_Loaded = 1;  // no settings file here
        Direction("KAVREL_SE", "English.wds");
    }
    // The direction of `marker`, with the target word list `word_list` of the folder open.
    void Direction(const char* marker, const char* word_list) { Open_Direction(E, folder, marker, word_list); }
};

}  // namespace kv::test
