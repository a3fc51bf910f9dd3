// The tests that stages 4 and 5 make in place give what the plain runtime
// gives: value_of what Val does for every kind of opening, lower_is_text_and
// what comparing x & ending with the text's lower case does.
#include <gtest/gtest.h>

#include <string>

#include "finnish_english/stage_04/quick_tests.h"

namespace kv {
namespace {

TEST(Stages_4_5_Quick_Tests, ValueOfIsValForEveryOpening) {
    const char* const texts[] = {"", "0", "7", "2000", "12:30", " 5", "\t5", "\n5", "   ", "+3", "-3", "- 3", "-", "+",
                                 ".5", ".", "..5", "1e3", "e3", "E", "d2", "x5", "five", "kello 5", "5 kg", "\xE4" "5",
                                 "\xA0" "5", "/5", ",5", "(5)", "1.5e-2", " -.5", "\r5"};
    for (const char* t : texts) EXPECT_EQ(stage::value_of(t), Val(t)) << '"' << t << '"';
    // Every first byte, before a digit.
    for (int c = 0; c < 256; ++c) {
        const std::string t = std::string(1, static_cast<char>(c)) + "42";
        EXPECT_EQ(stage::value_of(t), Val(t)) << c;
    }
}

TEST(Stages_4_5_Quick_Tests, LowerIsTextAndEndingAsTheLowerCaseComparison) {
    struct Case {
        const char* word;
        const char* text;
        const char* ending;
    };
    const Case cases[] = {
        {"helsinkil\xE4inen", "helsinki", "l\xE4inen"},
        {"Helsinkilainen", "helsinki", "lainen"},
        {"HELSINKILAINEN", "helsinki", "lainen"},
        {"helsinkilainen", "Helsinki", "lainen"},  // the text is not lowered
        {"\xC4\xC4nekoskilainen", "\xE4\xE4nekoski", "lainen"},
        {"lainen", "", "lainen"},
        {"", "", "lainen"},
        {"helsinkilaine", "helsinki", "lainen"},
        {"helsinkilaisen", "helsinki", "lainen"},
        {"turkulainen", "turku", "lainen"},
        {"turkulainen", "turk", "lainen"},
        {"turkulainenx", "turku", "lainen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stage::lower_is_text_and(c.word, c.text, c.ending), std::string(c.text) + c.ending == LCase(c.word))
            << c.word << " / " << c.text;
}

}  // namespace
}  // namespace kv
