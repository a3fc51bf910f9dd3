#pragma once

#include <string>
#include <unordered_set>

namespace kv {

struct Finnish_English_Rules_2_State {
    // The entries of Mentioned_Nouns (each a slot's text in lower case), so
    // that a first mention is decided without reading the whole list; built
    // again whenever the list is not the one it was taken from (a new
    // translation sets the list back to "*").
    std::unordered_set<std::string> Mentioned_Noun_Index;
    long Mentioned_Indexed_Length = -1;
    // The slot p - 2 of a genitive attribute that stage 3 recognised (a
    // word marked "g1" right before a genitive noun), 0 when none; stage 3
    // writes it, a later word's rules compare it with their slot p - 2.
    long Genitive_Attribute_Slot = 0;
};

}  // namespace kv
