// The tokeniser's and the token pre-pass's tests made in place give what the
// plain text functions give: the place of a character and whether a text
// holds another against InStr, a lower case in a literal list against the
// list test of LCase; over texts drawn at random from a few characters (the
// ones looked for among them, letters of both cases of the code page), short
// ones and ones longer than a word read byte by byte.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "segmentation/token_rewrites.h"

namespace kv {
namespace {

std::string Random_Text(std::mt19937& random, const std::string& letters, size_t longest) {
    std::string s;
    const size_t length = random() % (longest + 1);
    for (size_t k = 0; k < length; ++k) s += letters[random() % letters.size()];
    return s;
}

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

}  // namespace
}  // namespace kv
