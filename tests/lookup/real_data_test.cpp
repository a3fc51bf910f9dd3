// Whole sentences through the translation on the program's real data (the
// folder in KAVREL_DATA_DIR), in both directions. Skipped when the data
// files are not there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "lexicon/lexicon.h"
#include "support/translate.h"

namespace kv {
namespace {

using test::Fake_Host;

struct Real_Data : ::testing::Test {
    static Fake_Host* host;
    static Engine* E;

    static void SetUpTestSuite() {
        const char* dir = std::getenv("KAVREL_DATA_DIR");
        if (!dir) return;
        const std::filesystem::path folder(dir);
        for (const char* name : {"Finnish.db", "English.db", "finnish.wds", "English.wds", "Kavrel.mph"})
            if (!std::filesystem::exists(folder / name)) return;
        host = new Fake_Host;
        E = new Engine(*host);
        E->Data_Folder = folder;
        Load_Program_Data(*E);
    }
    static void TearDownTestSuite() {
        delete E;
        delete host;
        E = nullptr;
        host = nullptr;
    }
    void SetUp() override {
        if (!E) GTEST_SKIP() << "the data files are not in KAVREL_DATA_DIR";
    }
    static std::string Go(const std::string& text, bool english_to_finnish = false) {
        return test::Translate(*E, *host, text, english_to_finnish);
    }
};

Fake_Host* Real_Data::host = nullptr;
Engine* Real_Data::E = nullptr;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Real_Data, InflectedFinnishWordsFindTheirBaseWords) {
    struct Case {
        const char* in;
        const char* part;
    } cases[] = {
        {"Koira on talossa.", "house"},
        {"Koira on talossa.", "Dog"},
        {"Koirat juoksevat.", "og"},
        {"Luen kirjan.", "book"},
        {"Auto on talon edess\xE4.", "house"},
    };
    for (const auto& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_TRUE(Has(out, c.part)) << c.in << " -> " << out;
    }
}

TEST_F(Real_Data, FinnishNumbersAndTimes) {
    const std::string out = Go("Vuonna 2020 hinta oli 10:ll\xE4.");
    EXPECT_TRUE(Has(out, "uring the year 2020")) << out;
    EXPECT_TRUE(Has(out, "by 10")) << out;
}

TEST_F(Real_Data, EnglishToFinnish) {
    const std::string out = Go("The dog is in the house.", true);
    EXPECT_TRUE(Has(out, "oira")) << out;
    EXPECT_TRUE(Has(out, "talo")) << out;
    const std::string names = Go("Mary went home.", true);
    EXPECT_FALSE(names.empty());
}

}  // namespace
}  // namespace kv
