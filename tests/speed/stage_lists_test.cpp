// The rule stages' test of a lower case in a word list, made in place, gives
// what the list test of LCase gives: texts drawn from letters of both cases
// (the Windows-1252 letters among them) and of lengths around the longest
// lowered in place, against a literal list and a word list.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "finnish_english/shared/stage_helpers.h"

namespace kv {
namespace {

TEST(Stage_Lists, ALowerCaseTestedInPlaceIsTheListTestOfLCase) {
    std::mt19937 random(11);
    const std::string letters = "aAbB \xC4\xE4\xD6\xF6\x8A\x9A\x9F\xFF\xD7-";
    Word_List words;
    words = " a ab \xE4 \xE4\xF6 a b \x9A\xFF \xD7 ";
    for (int round = 0; round < 20000; ++round) {
        std::string w;
        const size_t length = random() % 4 == 0 ? 44 + random() % 8 : random() % 5;
        for (size_t k = 0; k < length; ++k) w += letters[random() % letters.size()];
        const Text lower = LCase(w);
        ASSERT_EQ(stage::in_list_lower(w, " a ab \xE4 \xE4\xF6 a b \x9A\xFF \xD7 "),
                  in_list(lower, " a ab \xE4 \xE4\xF6 a b \x9A\xFF \xD7 "))
            << w;
        ASSERT_EQ(stage::in_list_lower(w, words), in_list(lower, words)) << w;
        ASSERT_EQ(stage::in_list_lower(w, Text(" " + lower + " ")), true) << w;
    }
}

}  // namespace
}  // namespace kv
