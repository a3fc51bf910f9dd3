// The tests of stages 1 to 4 made in place give what the texts they stand
// for give: the trim and the word replacement that write only where they
// change something, the trimmed view against Trim, the lower case of a stem
// and an ending against LCase, and the first or last characters compared
// with begins_with and ends_with against Left and Right of the literal's
// length. Random texts of letters of both cases (the Windows-1252 letters
// among them), blanks and signs, short and empty ones included.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "finnish_english/shared/stage_helpers.h"

namespace kv {
namespace {

std::string Random_Text(std::mt19937& random, size_t longest) {
    static const std::string letters = "aAiInN hHsS \xC4\xE4\xD6\xF6\xCC\xEC\xD1\xF1-.";
    std::string w;
    const size_t length = random() % (longest + 1);
    for (size_t k = 0; k < length; ++k) w += letters[random() % letters.size()];
    return w;
}

TEST(Stages_1_4_Texts, TrimAndReplaceInPlaceGiveWhatTheTextsGive) {
    std::mt19937 random(14);
    const char* const finds[] = {" his ", " hIs ", "a", " ", "hi", "in", "\xE4\xF6"};
    for (int round = 0; round < 20000; ++round) {
        const std::string x = Random_Text(random, 9);
        Text trimmed_copy = x;
        stage::trim_in_place(trimmed_copy);
        ASSERT_EQ(trimmed_copy, Trim(x)) << '[' << x << ']';
        ASSERT_EQ(Text(Trim_View(x)), Trim(x)) << '[' << x << ']';
        for (const char* find : finds) {
            Text replaced = x;
            stage::replace_whole_words_in(replaced, find, " the ");
            ASSERT_EQ(replaced, stage::replace_whole_words(x, find, " the ")) << '[' << x << "] " << find;
        }
    }
}

TEST(Stages_1_4_Texts, AStemAndEndingInLowerCaseIsTheComparisonOfLCase) {
    std::mt19937 random(15);
    for (int round = 0; round < 40000; ++round) {
        const std::string stem = Random_Text(random, 4);
        // Half the words are the stem, in some case, with an ending after it.
        std::string w = random() % 2 == 0 ? Random_Text(random, 6) : stem + Random_Text(random, 2);
        if (round % 4 == 0)
            for (char& c : w) c = static_cast<char>(Upper_Byte(static_cast<unsigned char>(c)));
        for (const char* ending : {"in", "", "n"})
            ASSERT_EQ(stage::lower_is_stem_and(w, stem, ending), LCase(w) == LCase(stem) + ending)
                << '[' << w << "] [" << stem << "] " << ending;
    }
}

TEST(Stages_1_4_Texts, FirstAndLastCharactersInPlaceAreLeftAndRightOfTheLiteralsLength) {
    std::mt19937 random(16);
    for (int round = 0; round < 20000; ++round) {
        const std::string x = Random_Text(random, 8);
        for (std::string_view literal : {"a", "in", "his ", " hi", "\xE4\xF6n", "to be "}) {
            const long n = static_cast<long>(literal.size());
            ASSERT_EQ(begins_with(x, literal), Left(x, n) == literal) << '[' << x << "] " << literal;
            ASSERT_EQ(ends_with(x, literal), Right(x, n) == literal) << '[' << x << "] " << literal;
        }
    }
}

}  // namespace
}  // namespace kv
