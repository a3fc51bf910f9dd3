// Joining the output slots of a sentence.
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "support/fake_host.h"

namespace kv {
namespace {

struct Join : ::testing::Test {
    test::Fake_Host host;
    Engine E{host};
    Text Of(std::vector<Text> slots, const char* marker = "KAVREL_SE") {
        E.Direction_Marker = marker;
        E.Output_Slots.Size(2000);
        for (size_t i = 0; i < slots.size(); ++i) E.Output_Slots[static_cast<long>(i) + 1] = slots[i];
        E.Output_Index = static_cast<long>(slots.size());
        Join_Output_Words(E);
        return E.Target_Sentence;
    }
};

TEST_F(Join, PhraseCorrectionsAndCapital) {
    EXPECT_EQ(Of({"he", " ", "has", " ", "be", " ", "the", " ", "the", " ", "boss", "."}), "He has to be the boss.");
    EXPECT_EQ(Of({"  ", " ", "it", " ", "could", " ", "will", " ", "rain", "."}), "It could be rain.");
    EXPECT_EQ(Of({"", " ", " "}), " ");
    EXPECT_EQ(Of({"tei", " ", "teiv\xE4t", "."}), "Teki teki.");
    // A sentence that begins with ". " loses the mark, not its words.
    EXPECT_EQ(Of({".", " ", "and", " ", "so", "."}), "And so.");
}

TEST_F(Join, FinnishOutput) {
    const char* en_fi = "KAVREL_ES";
    EXPECT_EQ(Of({"Is", " ", "talo", " ", "iso", "? "}, en_fi), "Onko talo iso? ");
    EXPECT_EQ(Of({"is", " ", "talo", "?"}, en_fi), "On talo?");  // "is" is compared exactly
    EXPECT_EQ(Of({"h\xE4n", " ", "olla", " ", "the", " ", "kotona", "."}, en_fi), "H\xE4n on kotona.");
    EXPECT_EQ(Of({"me", " ", "olla", "."}, en_fi), "Me olemme.");
    EXPECT_EQ(Of({"H\xE4n", " ", "olla", "."}, en_fi), "H\xE4n olla.");
    EXPECT_EQ(Of({"se", " ", "n\xE4\x65\x65", "."}, en_fi), "Se n\xE4kee.");
    // The closing mark after last slots a rule emptied follows the last word;
    // a mark inside the sentence keeps its blank.
    EXPECT_EQ(Of({"ymm\xE4rr\xE4tk\xF6", " ", "", " ", "", "?"}, en_fi), "Ymm\xE4rr\xE4tk\xF6?");
    EXPECT_EQ(Of({"lasin", " ", "", " ", "", ". "}, en_fi), "Lasin. ");
    EXPECT_EQ(Of({"avaa", " ", "", " ", ".xcf", " ", "tiedosto", "."}, en_fi), "Avaa .xcf tiedosto.");
}

// The corrections of single slots test each slot in lower case as the
// corrections before them left it, slot after slot.
TEST_F(Join, FinnishSlotsAreCorrectedInLowerCaseAsTheEarlierCorrectionsLeftThem) {
    const char* en_fi = "KAVREL_ES";
    const struct {
        std::vector<Text> slots;
        const char* out;
    } cases[] = {
        {{"talo", " ", "HAS", " ", "Is", " ", "iso", "."}, "Talo on on iso."},
        {{"talo", " ", "THE", " ", "Of", " ", "iso", "."}, "Talo  iso."},  // one pass of "  "
        {{"N\xC4M\xC4T", " ", "n\xC4\x45\x45", " ", "Teee", "."}, "N\xE4it\xE4 n\xE4kee tekee."},
        {{"se", " ", " Tei ", " ", "LUKKI", "."}, "Se teki luki."},
        {{"talo", " ", "talo", " ", "Talo", " ", "the", "."}, "Talo talo Talo."},
        {{"Me", " ", "olla", " ", "me", " ", "olla", "."}, "Me olla me olemme."},
    };
    for (const auto& c : cases) EXPECT_EQ(Of(c.slots, en_fi), c.out) << c.out;
}

TEST_F(Join, CommaKeepsTheNextSentenceInLowerCaseWithinARun) {
    EXPECT_EQ(Of({"first", ","}), "First,");
    EXPECT_EQ(Of({"second", "."}), "second.");
    EXPECT_EQ(Of({"third", "."}), "Third.");
}

}  // namespace
}  // namespace kv
