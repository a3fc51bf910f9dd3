// Services that the analysis of words not in the dictionary asks of other
// stages, in their smallest form where the stage is still to be written.
#include "finnish_analysis/unknown_word.h"
#include "lexicon/lexicon.h"

namespace kv {

// The inflected-noun look-up in its smallest form: the word with the cut and
// the ending, as Look_Up_Word finds it. The analyser's own definition takes
// the place of this one when it is linked in.
[[gnu::weak]] void Look_Up_Finnish_Stem(Engine& E, long& /*row*/, long& cut, Text& ending) {
    long c = cut;
    Text e = ending;
    DO(Look_Up_Word(E, c, e));
}

namespace unknown {

bool Is_English_Headword(const Engine& E, const Text& word) {
    if (Len(word) < 3 || InStr(word, " ") > 0) return false;
    auto in_dictionary = [&](const Text& w) {
        const long p = InStr(E.English_Bucket_Keys, "*" + Left(w, 3));
        if (p == 0) return false;
        const long n = (p + 3) / 4;
        if (!E.English_Buckets.Has(n)) return false;
        const Text& bucket = E.English_Buckets[n];
        return bucket.find("\n" + w + ";") != Text::npos;
    };
    if (in_dictionary(word)) return true;
    // An English plural.
    return ends_with(word, "s") && in_dictionary(Left(word, Len(word) - 1));
}

}  // namespace unknown

}  // namespace kv
