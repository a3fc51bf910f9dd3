// The settings file that the build writes, read back through the program's
// own readers: the interface texts of both languages, the linguistic tables
// and the synonym search.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "lexicon/lexicon.h"
#include "runtime/text.h"
#include "support/fake_host.h"

namespace kv {
namespace {

struct Read_Back : ::testing::Test {
    test::Fake_Host host;
    Engine E{host};

    void SetUp() override {
        const char* folder = std::getenv("KAVREL_DATA_DIR");
        if (!folder || !std::filesystem::exists(std::filesystem::path(folder) / "Kavrel.mph"))
            GTEST_SKIP() << "the build has not written Kavrel.mph";
        E.Data_Folder = folder;
    }
};

bool contains(const Text& text, const Text& part) { return text.find(part) != Text::npos; }

TEST_F(Read_Back, MessagesOfBothInterfaceLanguages) {
    Load_Interface_Texts(E);
    EXPECT_EQ(E.Interface_Messages[1], "Tiedosto");
    EXPECT_EQ(E.Interface_Messages[20], "-");
    EXPECT_EQ(E.Interface_Messages[439], "K\xE4\xE4nn\xE4");
    EXPECT_EQ(E.Interface_Messages[441], "Omat sanat");
    EXPECT_TRUE(begins_with(E.Interface_Messages[444], "xxxxx"));
    EXPECT_EQ(E.Interface_Messages[445], "");

    host.english_interface = true;
    Load_Interface_Texts(E);
    EXPECT_EQ(E.Interface_Messages[1], "File");
    EXPECT_EQ(E.Interface_Messages[12], "Exit");
    EXPECT_EQ(E.Interface_Messages[70], "Do you want to quit Kavrel?");
    EXPECT_EQ(E.Interface_Messages[410], "Finnish");
    EXPECT_EQ(E.Interface_Messages[414], "English");
    EXPECT_EQ(E.Interface_Messages[3], "");
    EXPECT_TRUE(begins_with(E.Interface_Messages[444], "xxxxx"));
    EXPECT_TRUE(host.warnings.empty());
}

TEST_F(Read_Back, BothHelpTextsAreComplete) {
    Load_Interface_Texts(E);
    const char* last_line = "Princeton University and LICENSEE agrees to preserve same.\r\n";
    EXPECT_TRUE(begins_with(E.First_Help_Text, "KAVREL: HELP\r\n"));
    EXPECT_TRUE(ends_with(E.First_Help_Text, last_line));
    EXPECT_TRUE(begins_with(E.Second_Help_Text, "KAVREL: OHJE\r\n"));
    EXPECT_TRUE(ends_with(E.Second_Help_Text, last_line));
    EXPECT_TRUE(contains(E.Second_Help_Text, "N\xC4IN K\xC4\xC4NN\xC4T"));
    EXPECT_FALSE(contains(E.First_Help_Text, "xxxxx"));
}

TEST_F(Read_Back, TablesOfTheFileAndOfTheCode) {
    Load_Language_Tables(E);
    EXPECT_EQ(E.Tables_Loaded, 1);
    // The irregular verbs of the file come first, then the block's end line
    // and the records set in code.
    EXPECT_TRUE(begins_with(E.Irregular_Verbs, "*arise#arose,arisen%*awake#awoke,awoken%"));
    EXPECT_TRUE(contains(E.Irregular_Verbs, "*write#wrote,written%***"));
    EXPECT_TRUE(contains(E.Irregular_Verbs, "*be#was,been%*be#were,been%"));
    EXPECT_TRUE(ends_with(E.Irregular_Verbs, "*wed#wed,wed%*wet#wet,wet%"));
    EXPECT_TRUE(contains(E.Finnish_Postpositions, " aikana "));
    EXPECT_TRUE(contains(E.Finnish_Postpositions, " ymp\xE4rill\xE4 "));
    EXPECT_TRUE(contains(E.Finnish_Postpositions, " my\xF6ten "));
    // The short endings of the file, its end line included, are entries 1 to
    // 1711, so that the four set in code are entries 1712 to 1715.
    ASSERT_GE(E.Stem_Endings_Short.size(), 1715u * 5);
    EXPECT_EQ(E.Stem_Endings_Short.substr(1711 * 5, 20), "unta/uste/unti/ulli/");
    EXPECT_EQ(E.Noun_Paradigms[1712], "#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#");
    EXPECT_GT(E.Synonyms_Section_Position, 1);
}

TEST_F(Read_Back, TheSynonymSearchFindsItsLine) {
    Load_Language_Tables(E);
    const Text good = Find_Synonym_Line(E, "good");
    EXPECT_TRUE(begins_with(good, "good (synonyms as an adjective: ")) << good;
    EXPECT_TRUE(contains(good, "antonyms: bad"));
    EXPECT_TRUE(begins_with(Find_Synonym_Line(E, "Abandon"), "abandon ("));
    EXPECT_EQ(Find_Synonym_Line(E, "no such headword here"), "");
}

}  // namespace
}  // namespace kv
