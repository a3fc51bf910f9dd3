// Runs the fuzz target's seed corpus through the same operation in the main
// build, so that every seed translates without a fault here too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/fuzz_translate.h"

namespace {

std::string Read(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void Run_Corpus(const char* direction, bool english_to_finnish) {
    const auto folder = std::filesystem::path(KAVREL_SOURCE_DIR) / "tests/fuzz/corpus" / direction;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string input = Read(entry.path());
        SCOPED_TRACE(entry.path().string());
        const std::string out = kv::fuzz::Translate_Input(
            english_to_finnish, reinterpret_cast<const uint8_t*>(input.data()), input.size());
        // A text of words always gives some output.
        EXPECT_FALSE(out.empty());
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
}

TEST(Fuzz_Corpus, Finnish_Seeds_Translate) { Run_Corpus("fi-en", false); }
TEST(Fuzz_Corpus, English_Seeds_Translate) { Run_Corpus("en-fi", true); }

// The characters outside Windows-1252 come back untranslated in the output.
TEST(Fuzz_Corpus, Characters_Outside_The_Code_Page_Come_Back) {
    const std::string input = "Talo \xE6\x97\xA5\xE6\x9C\xAC on iso.";
    const std::string out =
        kv::fuzz::Translate_Input(false, reinterpret_cast<const uint8_t*>(input.data()), input.size());
    EXPECT_NE(out.find("\xE6\x97\xA5\xE6\x9C\xAC"), std::string::npos) << out;
    EXPECT_EQ(out.find('?'), std::string::npos) << out;
}

}  // namespace
