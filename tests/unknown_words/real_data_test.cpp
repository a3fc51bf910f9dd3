// Words not in the dictionary through the whole translation on the
// program's real data (the folder in KAVREL_DATA_DIR). Skipped when the data
// files are not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "lexicon/lexicon.h"
#include "support/translate.h"

namespace kv {
namespace {

using test::Fake_Host;

// Loads the engine once for the whole suite, and the tests share it through the static pointers. E
// doubles as the flag for missing data: it stays null unless the folder and all five files exist,
// and SetUp then skips each test before its body can dereference it.
struct Unknown_Real_Data : ::testing::Test {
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
        // The loader is handed only the engine, so the folder must be set in it first.
        E->Data_Folder = folder;
        Load_Program_Data(*E);
    }
    static void TearDownTestSuite() {
        // The engine was built on the host, so it goes first. After a skipped suite both pointers
        // are null and delete does nothing.
        delete E;
        delete host;
        E = nullptr;
        host = nullptr;
    }
    void SetUp() override {
        if (!E) GTEST_SKIP() << "the data files are not in KAVREL_DATA_DIR";
    }
    static std::string Go(const std::string& text) { return test::Translate(*E, *host, text); }
    static long Listed(const std::string& word) {
        // Compares whole words with their capitals: "Xyzzyplugh" does not count towards
        // "xyzzyplugh".
        return std::count(host->words_not_found.begin(), host->words_not_found.end(), word);
    }
};

Fake_Host* Unknown_Real_Data::host = nullptr;
Engine* Unknown_Real_Data::E = nullptr;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Unknown_Real_Data, CompoundsAndDerivations) {
    EXPECT_TRUE(Has(Go("Ven\xE4l\xE4iskone lensi."), "Russian plane"));
    const std::string trip = Go("Junamatka oli pitk\xE4.");
    // Without its first letter the noun matches both "Train journey" and "train journey".
    EXPECT_TRUE(Has(trip, "rain journey") || Has(trip, "rain trip")) << trip;
    // front() is evaluated only when the check fails, thus never on an empty list.
    EXPECT_TRUE(host->words_not_found.empty()) << host->words_not_found.front();
}

TEST_F(Unknown_Real_Data, NamesStayNames) {
    for (const char* s : {"H\xE4n soitti Virtaselle eilen.", "Matti Virtasen auto on uusi.", "Kysy Virtaselta."}) {
        const std::string out = Go(s);
        // The stem alone is sought, so "Virtaselle" or "Virtasen" would pass too.
        EXPECT_TRUE(Has(out, "Virtase")) << s << " -> " << out;
    }
}

TEST_F(Unknown_Real_Data, EnglishAndUnknownWordsAreCopiedAndListedOnce) {
    std::string out = Go("T\xE4m\xE4 kitchen on hyv\xE4 ja keyboard on uusi.");
    EXPECT_TRUE(Has(out, "kitchen")) << out;
    EXPECT_TRUE(Has(out, "keyboard")) << out;
    EXPECT_EQ(Listed("kitchen"), 1);
    EXPECT_EQ(Listed("keyboard"), 1);
    out = Go("Xyzzyplugh on outo, ja xyzzyplugh on outo.");
    EXPECT_TRUE(Has(out, "Xyzzyplugh")) << out;
    EXPECT_TRUE(Has(out, "xyzzyplugh")) << out;
    // Two spellings in the sentence, but the lower-case one must be listed exactly once.
    EXPECT_EQ(Listed("xyzzyplugh"), 1);
}

}  // namespace
}  // namespace kv
