// The tests that stages 4 and 5 make in place give what the plain runtime
// gives: lower_is_text_and what comparing x & ending with the text's lower
// case does.
#include <gtest/gtest.h>

#include <string>

#include "finnish_english/stage_04/quick_tests.h"

namespace kv {
namespace {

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
