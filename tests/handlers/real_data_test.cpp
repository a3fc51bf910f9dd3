// The handlers through the whole translation on the program's real data
// (the folder in KAVREL_DATA_DIR). Skipped when the data files are not there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "lexicon/lexicon.h"
#include "support/real_data.h"
#include "support/translate.h"

namespace kv {
namespace {

using test::Fake_Host;

struct Handlers_Real_Data : test::Real_Data_Test<Handlers_Real_Data> {
};

TEST_F(Handlers_Real_Data, FinnishToEnglish) {
    struct Case {
        const char* in;
        const char* part;
    } cases[] = {
        {"Kiitos paljon.", "hank you very much"},
        {"Tapaaminen on klo 15.30.", "at 15:30"},
        {"Tule kello kolme.", "at three o'clock"},
        {"H\xE4n tuli kello kahdeksalta.", "at eight o'clock"},
        {"Kokous on kello 16 asti.", "up to 16"},
        {"Poika on 5-vuotias.", "5-year-old"},
        {"1990-luvulla oli hyv\xE4.", "1990s"},
        {"H\xE4n asuu EU:ssa.", "in the EU"},
        {"YK:n p\xE4\xE4sihteeri puhui.", "UN"},
        // The analyser's -tta rule finds the adjective in -ton first.
        {"H\xE4n on luvatta.", "is unauthorized"},
    };
    for (const Case& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
    }
}

TEST_F(Handlers_Real_Data, NoGlossaryTextOfTheSourceLanguage) {
    // Finnish source: the English expansions; English source: the Finnish.
    EXPECT_EQ(Go("NI voitti.").find("Pohjois"), std::string::npos);
    EXPECT_EQ(Go("KKO p\xE4\xE4tti.").find("KKO"), std::string::npos);
    EXPECT_EQ(Go("The NI team won.", true).find("Northern"), std::string::npos);
    EXPECT_EQ(Go("The KKO said so.", true).find("Supreme"), std::string::npos);
}

}  // namespace
}  // namespace kv
