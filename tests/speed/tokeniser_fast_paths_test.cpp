// The tokeniser's and the token pre-pass's tests made in place give what the
// plain text functions give: the place of a character and whether a text
// holds another against InStr, a lower case in a literal list against the
// list test of LCase, a word of a text in a list against the words of its
// split, the set of a sentence's pairs of characters against the
// search (it never turns away a text the sentence holds, before or after the
// sentence changed), and the exchange of the user's marks against a plain
// walk over the bytes; over texts drawn at random from a few characters (the
// ones looked for among them, letters of both cases of the code page), short
// ones and ones longer than a word read byte by byte.
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <utility>

#include "segmentation/segmentation.h"
#include "segmentation/token_rewrites.h"
#include "speed/random_text.h"

namespace kv {
namespace {

using test::Random_Text;

TEST(Tokeniser_Fast_Paths, ThePlaceOfACharacterIsWhatInStrGives) {
    std::mt19937 random(5);
    const std::string letters = "ab/?')\xAD ";
    for (int round = 0; round < 20000; ++round) {
        const std::string w = Random_Text(random, letters, round % 3 == 0 ? 70 : 6);
        for (char c : {'/', '?', '\'', ')', '\xAD', 'x'})
            ASSERT_EQ(Place_Of_Byte(w, c), InStr(w, std::string(1, c))) << w << " " << c;
    }
}

TEST(Tokeniser_Fast_Paths, AHeldTextIsWhatInStrFinds) {
    std::mt19937 random(6);
    const std::string letters = "htpw@ ";
    for (int round = 0; round < 20000; ++round) {
        const std::string w = Random_Text(random, letters, round % 3 == 0 ? 70 : 8);
        for (const char* t : {"http", "www", "@", "pp", "h"})
            ASSERT_EQ(Holds_Text(w, t), InStr(w, t) > 0) << w << " " << t;
    }
}

TEST(Tokeniser_Fast_Paths, ALowerCaseInAListIsTheListTestOfLCase) {
    std::mt19937 random(7);
    const std::string letters = "mMeEtT \xE4\xC4\xF6\xD6\x8A\x9A\xFF\x9F";
    for (int round = 0; round < 20000; ++round) {
        const std::string w = Random_Text(random, letters, round % 5 == 0 ? 60 : 4);
        ASSERT_EQ(Lower_In_List(w, " me te m\xE4 \x9A\xFF \xE4\xF6 "), in_list(LCase(w), " me te m\xE4 \x9A\xFF \xE4\xF6 ")) << w;
        ASSERT_EQ(Lower_In_List(w, " a  b "), in_list(LCase(w), " a  b ")) << w;
    }
    for (const std::string w : {"ME", "Te", "M\xC4", "\x8A\x9F", "\xC4\xD6", "me te"})
        ASSERT_TRUE(Lower_In_List(w, " me te m\xE4 \x9A\xFF \xE4\xF6 ")) << w;
}

TEST(Tokeniser_Fast_Paths, AWordOfATextInAListIsTheListTestOfItsSplitWords) {
    std::mt19937 random(8);
    const std::string letters = "alsoft ";
    const auto split_test = [](const std::string& s, const Literal_Words& L) {
        for (const Text& w : Split(s, " "))
            if (in_list(w, L)) return true;
        return false;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string s = Random_Text(random, letters, round % 5 == 0 ? 40 : 10);
        ASSERT_EQ(Has_Word_In_List(s, " also often "), split_test(s, " also often ")) << s;
        // (A list with the empty word holds the piece between two blanks.)
        ASSERT_EQ(Has_Word_In_List(s, " so  to "), split_test(s, " so  to ")) << s;
    }
    ASSERT_TRUE(Has_Word_In_List("i also know", " also often "));
    ASSERT_FALSE(Has_Word_In_List("i alsoknow often-ish", " also often "));
}

TEST(Tokeniser_Fast_Paths, TheSentencePairsTurnAwayOnlyTextsTheSentenceLacks) {
    std::mt19937 random(8);
    const std::string letters = "ab '\x9A\xE4*";
    int turned_away = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string s = Random_Text(random, letters, 40);
        Sentence_Pairs pairs(s);
        for (int change = 0; change < 3; ++change) {
            for (int k = 0; k < 20; ++k) {
                const std::string t = Random_Text(random, letters, 5);
                if (t.empty()) continue;
                const bool held = Find_Text(s, t, 0) != std::string_view::npos;
                if (held) {
                    ASSERT_TRUE(pairs.May_Hold(t)) << s << " " << t;
                }
                if (!pairs.May_Hold(t)) ++turned_away;
            }
            s = Random_Text(random, letters, 4) + s.substr(s.size() / 2) + Random_Text(random, letters, 4);
            pairs.Add(s);
        }
    }
    EXPECT_GT(turned_away, 0) << "the set turns away texts";
}

TEST(Tokeniser_Fast_Paths, TheUsersMarksAreExchangedByteForByte) {
    const auto exchange = [](std::string s, std::initializer_list<std::pair<char, char>> pairs) {
        for (char& c : s)
            for (const auto& [from, to] : pairs)
                if (c == from) {
                    c = to;
                    break;
                }
        return s;
    };
    std::mt19937 random(9);
    const std::string letters = "a@*^ \x8D\x81\x8F\x90\x9D\xFB\xFF";
    for (int round = 0; round < 5000; ++round) {
        const std::string s = Random_Text(random, letters, 30);
        ASSERT_EQ(Restore_User_Marks(s), exchange(s, {{'\x8D', '@'}, {'\x81', '\xFB'}, {'\x8F', '\xFF'}})) << s;
        ASSERT_EQ(Hold_Split_Marks(s), exchange(s, {{'*', '\x90'}, {'^', '\x9D'}})) << s;
        ASSERT_EQ(Give_Back_Split_Marks(s), exchange(s, {{'\x90', '*'}, {'\x9D', '^'}})) << s;
        // The user's marks held and given back are the text again, where it
        // held none of the bytes that stand for them.
        if (s.find_first_of("\x8D\x81\x8F") == std::string::npos) {
            ASSERT_EQ(Restore_User_Marks(Protect_User_Marks(s)), s) << s;
        }
    }
    ASSERT_EQ(Protect_User_Marks("a@b @@ x@@@ \xFB\xFF"), "a@b \x8D\x8D x\x8D\x8D\x8D \x81\x8F");
}

}  // namespace
}  // namespace kv
