// Verbs that a thing as the subject, with no object, does to itself: the
// Finnish intransitive ("The door closed" Ovi sulkeutui, "The door opens"
// Ovi aukeaa, "The window broke" Ikkuna rikkoutui). Shared by the look-up stage (the past) and the sentence pass
// (the present).
#pragma once

namespace kv {

struct Intransitive_Pair {
    const char* transitive;
    const char* intransitive;
};

inline constexpr Intransitive_Pair Intransitive_Verb_Pairs[] = {
    {"sulkea", "sulkeutua"}, {"avata", "aueta"},       {"rikkoa", "rikkoutua"},
    {"muuttaa", "muuttua"},  {"t\xE4ytt\xE4\xE4", "t\xE4ytty\xE4"},
};

}  // namespace kv
