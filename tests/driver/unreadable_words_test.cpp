// Words that the core's code page cannot hold (another script, symbols past
// Windows-1252) cross into the core as placeholders and stay where they
// stood, both directions, on the program's real data (the folder in
// KAVREL_DATA_DIR; skipped when the files are not there): no reordering
// moves them, no article or Finnish ending is put on them.
#include <gtest/gtest.h>

#include <string>

#include "runtime/text_crossing.h"
#include "support/real_data.h"

namespace kv {
namespace {

struct Unreadable_Words : test::Real_Data_Test<Unreadable_Words> {
    static std::string Translate_Utf8(const std::string& utf8, bool en_fi) {
        Text_Crossing crossing;
        crossing.Begin_Crossing();
        const std::string out = Go(crossing.Utf8_To_Core(utf8), en_fi);
        return crossing.Core_To_Utf8(out);
    }
};

TEST_F(Unreadable_Words, StayWhereTheyStoodInBothDirections) {
    // Before, a word of another script at the start of a Finnish sentence was
    // taken for an adverbial and moved to its end, the words after the verb
    // for its subject ("∑ 𝄞 is sleeping 你好，世界。."); into Finnish such a
    // word took an ending ("∑ 𝄞in") and an article ("the ∑").
    struct Case {
        bool en_fi;
        const char* source;
        const char* opens;  // what the translation begins with
        const char* holds;  // what it holds, as it stood
        const char* ends;   // what it ends with
    } cases[] = {
        {false, "你好，世界。 nukkuu ∑ 𝄞.", "你好，世界。 ", "", " ∑ 𝄞."},
        {false, "你 nukkuu ∑ 𝄞.", "你 ", "", " ∑ 𝄞."},
        {false, "你好 nukkuu ∑.", "你好 ", "", " ∑."},
        {false, "Poika nukkuu ∑ 𝄞.", "", "", " ∑ 𝄞."},
        {false, "Näin 世界 eilen.", "", " 世界 ", ""},
        {true, "你好，世界。 sleeps ∑ 𝄞.", "你好，世界。 ", "", " ∑ 𝄞."},
        {true, "你 sleeps ∑ 𝄞.", "你 ", "", " ∑ 𝄞."},
        {true, "I saw 世界 in Helsinki.", "", " 世界 ", ""},
    };
    for (const Case& c : cases) {
        const std::string out = Translate_Utf8(c.source, c.en_fi);
        EXPECT_EQ(out.rfind(c.opens, 0), 0u) << c.source << " gave " << out;
        EXPECT_NE(out.find(c.holds), std::string::npos) << c.source << " gave " << out;
        const std::string ends = c.ends;
        EXPECT_TRUE(out.size() >= ends.size() && out.compare(out.size() - ends.size(), ends.size(), ends) == 0)
            << c.source << " gave " << out;
    }
}

}  // namespace
}  // namespace kv
