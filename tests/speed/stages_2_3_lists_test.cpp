// The literal lists of rule stages 2 and 3 with their sets of runs give the
// plain search's answer: random words (empty ones, words with blanks or stars
// that span two or more of a list's words or run past its ends, words of a
// list with other cases) asked of lists with blanks or stars as frames, two
// frames side by side and a frame missing at an end among them; the lower-case
// test against the search of LCase(w), and the text search against find.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "finnish_english/stage_02/framed_words.h"

namespace kv {
namespace {

std::string Random_Word(std::mt19937& random, const std::string& letters) {
    size_t length = random() % 7;
    if (random() % 16 == 0) length = 40 + random() % 20;
    std::string w;
    for (size_t k = 0; k < length; ++k) w += letters[random() % letters.size()];
    return w;
}

bool Plain(std::string_view w, std::string_view L, char frame) {
    return L.find(std::string(1, frame) + std::string(w) + frame) != std::string_view::npos;
}

TEST(Stages_2_3_Lists, TheSetsOfRunsTurnAwayOnlyWordsThatAreNotInTheList) {
    static constexpr stage::Framed_Words<' '> Blanks = " a ab b\xE4 aA - \xC4 ";
    static constexpr stage::Framed_Words<' '> Side_By_Side = " a  b ";
    static constexpr stage::Framed_Words<' '> Open_End = " a ab";
    static constexpr stage::Framed_Words<'*'> Stars = "*a b*ab*b\xE4*a*";
    static constexpr stage::Framed_Words<'*'> Stars_Side_By_Side = "*a**b b*";
    std::mt19937 random(23);
    const std::string letters = "aAb \xE4\xC4-*";
    for (int round = 0; round < 60000; ++round) {
        const std::string w = Random_Word(random, letters);
        ASSERT_EQ(stage::among(w, Blanks), Plain(w, Blanks.text(), ' ')) << '[' << w << ']';
        ASSERT_EQ(stage::among(w, Side_By_Side), Plain(w, Side_By_Side.text(), ' ')) << '[' << w << ']';
        ASSERT_EQ(stage::among(w, Open_End), Plain(w, Open_End.text(), ' ')) << '[' << w << ']';
        ASSERT_EQ(stage::among_stars(w, Stars), Plain(w, Stars.text(), '*')) << '[' << w << ']';
        ASSERT_EQ(stage::among_stars(w, Stars_Side_By_Side), Plain(w, Stars_Side_By_Side.text(), '*'))
            << '[' << w << ']';
        ASSERT_EQ(stage::among_lower(w, Blanks), Plain(LCase(w), Blanks.text(), ' ')) << '[' << w << ']';
    }
    // The words that span the list's words, its ends and the empty word.
    struct Case {
        std::string_view w;
        bool blanks, stars;
    };
    for (const Case& c : {Case{"a ab", true, false}, Case{"ab b\xE4 aA - \xC4", true, false}, Case{"", false, false},
                          Case{" ", false, false}, Case{"a b", false, true}, Case{"a b*ab*b\xE4*a", false, true},
                          Case{"ab*b\xE4", false, true}, Case{"b\xE4*a*", false, false}, Case{"\xC4 ", false, false}}) {
        EXPECT_EQ(stage::among(c.w, Blanks), c.blanks) << '[' << c.w << ']';
        EXPECT_EQ(stage::among_stars(c.w, Stars), c.stars) << '[' << c.w << ']';
    }
    EXPECT_TRUE(stage::among("", Side_By_Side));
    EXPECT_TRUE(stage::among_stars("", Stars_Side_By_Side));
    // Upper and lower case, the letters above 127 too ("\xC4" is lowered to "\xE4").
    EXPECT_TRUE(stage::among_lower("AB B\xC4", Blanks));
    EXPECT_TRUE(stage::among_lower("B\xC4", Blanks));
    EXPECT_FALSE(stage::among("B\xC4", Blanks));
    // A word longer than the place for its lower case on the stack.
    static constexpr stage::Framed_Words<' '> Long = " xaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaay ";
    const std::string long_word = UCase(Long.text().substr(1, Long.text().size() - 2));
    ASSERT_GT(long_word.size(), 48u);
    EXPECT_TRUE(stage::among_lower(long_word, Long));
    EXPECT_FALSE(stage::among_lower(long_word + "A", Long));
}

TEST(Stages_2_3_Lists, TheTextSearchIsFind) {
    std::mt19937 random(24);
    const std::string letters = "ab '";
    for (int round = 0; round < 40000; ++round) {
        const std::string s = Random_Word(random, letters) + Random_Word(random, letters);
        const std::string t = Random_Word(random, letters).substr(0, 1 + random() % 6);
        ASSERT_EQ(stage::has_text(s, t), s.find(t) != std::string::npos) << '[' << s << "] [" << t << ']';
    }
}

}  // namespace
}  // namespace kv
