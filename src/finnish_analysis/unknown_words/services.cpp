// A service of the analysis of words not in the dictionary: whether a word
// of Finnish text is an English headword.
#include "finnish_analysis/unknown_words/unknown_word.h"
#include "lexicon/lexicon.h"

namespace kv {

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
