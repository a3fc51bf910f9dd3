// A sentence in the making for the tests of the stages that read one word at
// a time: the tokens of a sentence, the words before the current one in
// their slots as written.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "lexicon/lexicon.h"

namespace kv::test {

// The words of a sentence with a blank after each but the last, which has
// `end` after it.
inline std::vector<std::string> Words(const std::string& words, const std::string& end = ".") {
    std::vector<std::string> tokens;
    size_t start = 0;
    while (start <= words.size()) {
        size_t blank = words.find(' ', start);
        if (blank == std::string::npos) blank = words.size();
        tokens.push_back(words.substr(start, blank - start));
        tokens.push_back(" ");
        start = blank + 1;
    }
    tokens.back() = end;
    return tokens;
}

// A new sentence of these tokens (words at odd indices) in the engine, with
// word `n` (from 1) current; the words before it in their slots as written.
// (The sentence state is reset by the caller, before.)
inline void Place_Sentence(Engine& E, const std::vector<std::string>& tokens, int n) {
    E.Sentence_Index += 1;
    for (size_t i = 0; i < tokens.size(); ++i) E.token(static_cast<long>(i) + 1) = tokens[i];
    E.Source_Count = static_cast<long>(tokens.size());
    E.Source_Index = 2 * n - 1;
    E.Output_Index = 2 * (n - 1);
    for (long k = 1; k <= E.Output_Index; ++k) E.slot(k) = E.token(k);
}

// The direction of translation set by its marker, with the target word list
// of `folder` open.
inline void Open_Direction(Engine& E, const std::filesystem::path& folder, const char* marker,
                           const char* word_list) {
    E.Target_Word_List.Close();
    E.Direction_Marker = marker;
    Set_Direction_Word_Lists(E);
    ASSERT_TRUE(E.Target_Word_List.Open_Read(folder / word_list));
}

}  // namespace kv::test
