// Verbs that a thing as the subject, with no object, does to itself: the
// Finnish intransitive ("The door closed" Ovi sulkeutui, "The door opens"
// Ovi aukeaa, "The window broke" Ikkuna rikkoutui). Shared by the look-up stage (the past) and the sentence pass
// (the present).
#pragma once

#include "runtime/text.h"

namespace kv {

// `english`, when given, is the beginning of the English verb the pair is
// for alone ("keitt\xE4\xE4" is "cook" as well as "boil").
struct Intransitive_Pair {
    const char* transitive;
    const char* intransitive;
    const char* english = nullptr;
};

inline constexpr Intransitive_Pair Intransitive_Verb_Pairs[] = {
    {"sulkea", "sulkeutua"}, {"avata", "aueta"},       {"rikkoa", "rikkoutua"},
    {"muuttaa", "muuttua"},  {"t\xE4ytt\xE4\xE4", "t\xE4ytty\xE4"}, {"keitt\xE4\xE4", "kiehua", "boil"},
};

// The pair applies to the English word (lower case).
inline bool Intransitive_Pair_For(const Intransitive_Pair& pair, const Text& english) {
    return pair.english == nullptr || Left(english, Len(pair.english)) == pair.english;
}

}  // namespace kv
