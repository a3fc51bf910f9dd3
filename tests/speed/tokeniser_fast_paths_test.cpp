// The tokeniser's tests made in place give what the plain text functions
// give: the place of a character against InStr, over texts drawn at random
// from a few characters (the one looked for among them), short ones and ones
// longer than a token read byte by byte.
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

}  // namespace
}  // namespace kv
