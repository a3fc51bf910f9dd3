// The word-list test of the rule stages through a memo and its sieve of first
// characters and lengths gives what the list's own test gives: random words
// (empty ones, words with blanks, words of 63 characters and more among them)
// asked of lists that change between the questions, in one memo, so that a
// sieve or an answer kept from before a change would show. The literal-list
// test of stages 1 and 2 gives in_list's answer (words of the list's set and
// words with blanks, which may span two of its words, among them).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "finnish_english/shared/early_stage_tests.h"
#include "finnish_english/shared/stage_helpers.h"

namespace kv {
namespace {

std::string Random_Word(std::mt19937& random, const std::string& letters) {
    size_t length = random() % 5;
    if (random() % 16 == 0) length = 62 + random() % 3;
    std::string w;
    for (size_t k = 0; k < length; ++k) w += letters[random() % letters.size()];
    return w;
}

TEST(Stages_1_2_Lists, TheSievedMemoIsTheListTestAcrossChangesOfTheList) {
    std::mt19937 random(12);
    const std::string letters = "aAb \xE4\xC4\xF6-";
    Word_List list;
    Finnish_English_State::Word_List_Memo memo;
    for (int round = 0; round < 40000; ++round) {
        if (round % 50 == 0) {
            // A new list: its own words, a word at its very start or end
            // without a blank round it, two blanks side by side now and then.
            std::string text = random() % 3 == 0 ? "" : " ";
            for (int n = random() % 6; n > 0; --n) text += Random_Word(random, letters) + (random() % 7 == 0 ? "  " : " ");
            if (!text.empty() && random() % 3 == 0) text.pop_back();
            list = text;
        }
        const std::string w = Random_Word(random, letters);
        ASSERT_EQ(stage::in_list_memo(memo, w, list), in_list(w, list)) << '[' << w << "] in [" << list.str() << ']';
        // The same word again is answered as the first time.
        ASSERT_EQ(stage::in_list_memo(memo, w, list), in_list(w, list)) << '[' << w << "] in [" << list.str() << ']';
    }
}

TEST(Stages_1_2_Lists, TheEnginesListsThroughTheirMemosAreTheirListTests) {
    Engine E;
    E.Number_Words = " one two three twenty-five ";
    E.Month_And_Day_Names = " january monday ";
    E.Finnish_Postpositions = " alla kanssa luona ";
    for (std::string_view w : {"one", "two", "twenty-five", "twenty five", "", "o", "onetwo", "kanssa", "luona",
                               "alla", "all", "monday", "january", "Monday", "x"}) {
        EXPECT_EQ(stage::number_word(E, w), in_list(w, E.Number_Words)) << w;
        EXPECT_EQ(stage::month_or_day(E, w), in_list(w, E.Month_And_Day_Names)) << w;
        EXPECT_EQ(stage::postposition(E, w), in_list(w, E.Finnish_Postpositions)) << w;
    }
    // A list changed after the memo answered: the answers follow the change.
    EXPECT_FALSE(stage::postposition(E, "takana"));
    E.Finnish_Postpositions = " takana ";
    EXPECT_TRUE(stage::postposition(E, "takana"));
    EXPECT_FALSE(stage::postposition(E, "kanssa"));
}

TEST(Stages_1_2_Lists, TheLiteralListTestIsInList) {
    static constexpr Literal_Words Words = " a ab b\xE4 aA - \xC4 ";
    static constexpr Literal_Words With_Empty = " a  b ";
    std::mt19937 random(14);
    const std::string letters = "aAb \xE4\xC4-";
    for (int round = 0; round < 40000; ++round) {
        const std::string w = Random_Word(random, letters);
        ASSERT_EQ(stage::in_words(w, Words), in_list(w, Words)) << '[' << w << ']';
        ASSERT_EQ(stage::in_words(w, With_Empty), in_list(w, With_Empty)) << '[' << w << ']';
        ASSERT_EQ(stage::in_words(w, " a ab b\xE4 aA - \xC4 "), in_list(w, Words)) << '[' << w << ']';
    }
    for (std::string_view w : {"a ab", "ab b\xE4", "", " ", "a", "b", "aA -", "a  b", "abababa b", "abababab", "abababa ",
                               " abababab", "abababababababab", "abababababababa b"}) {
        EXPECT_EQ(stage::in_words(w, Words), in_list(w, Words)) << '[' << w << ']';
        EXPECT_EQ(stage::in_words(w, With_Empty), in_list(w, With_Empty)) << '[' << w << ']';
    }
}

}  // namespace
}  // namespace kv
