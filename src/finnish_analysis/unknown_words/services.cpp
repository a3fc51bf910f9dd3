// A service of the analysis of words not in the dictionary: whether a word
// of Finnish text is an English headword.
#include "finnish_analysis/unknown_words/unknown_word.h"

#include <utility>

#include "lexicon/lexicon.h"

namespace kv {

namespace unknown {

bool Is_English_Headword(Engine& E, const Text& word) {
    if (Len(word) < 3 || InStr(word, " ") > 0) return false;
    // (The key is found through the key index; the bucket is searched for
    // the headword's line as it stands, sixteen places at a time: in Finnish
    // to English nothing else searches the English buckets, so an index of
    // their headwords would be built for a search or two.)
    auto in_dictionary = [&](const Text& w) {
        const long p = E.English_Bucket_Keys.Position_Of(Left(w, 3));
        if (p == 0) return false;
        const long n = (p + 3) / 4;
        if (!E.English_Buckets.Has(n)) return false;
        const Text& bucket = std::as_const(E.English_Buckets)[n];
        Text line;
        line.reserve(w.size() + 2);
        line += '\n';
        line += w;
        line += ';';
        return Find_Text(bucket, line, 0) != std::string_view::npos;
    };
    if (in_dictionary(word)) return true;
    // An English plural.
    return ends_with(word, "s") && in_dictionary(Left(word, Len(word) - 1));
}

bool English_Ending_Part(const Text& first, const Text& rest) {
    const Text r = LCase(rest);
    if (in_list(r, " s es d ed ing ings en ens ened ening er ers est ly ")) return true;
    if (Len(r) < 2 || first.empty()) return false;
    const bool inflected = any(ends_with(r, "ed"), ends_with(r, "ing"), ends_with(r, "er"), ends_with(r, "ers"));
    return all(inflected, Left(r, 1) == LCase(Right(first, 1)), Len(r) <= 6);
}

}  // namespace unknown

}  // namespace kv
