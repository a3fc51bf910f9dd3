// The save of a pair into both user databases, stopped at every step as a
// kill would stop it: both files stay whole, hold the pair both or neither,
// and earlier entries stay byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lexicon/user_database_files.h"
#include "runtime/files.h"
#include "support/temp_folder.h"

namespace kv::test {
namespace {

struct User_Database_Save : ::testing::Test {
    std::filesystem::path folder;
    void SetUp() override {
        folder = New_Temp_Folder("kavrel-save");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Read(const char* name) {
        Text t;
        Read_File_Bytes(folder / name, t);
        return t;
    }
    void Write(const char* name, const std::string& bytes) { ASSERT_TRUE(Write_File_Bytes(folder / name, bytes)); }
    std::vector<std::string> Leftovers() {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            const auto n = e.path().filename().string();
            if (n != "Finnish.oma" && n != "English.oma") names.push_back(n);
        }
        return names;
    }
};

// An entry over 8 KB is written whole or not at all, as every other.
const std::string Long_Target(9000, 'x');

TEST_F(User_Database_Save, AKillAtEveryStepLeavesThePairInBothFilesOrInNeither) {
    const std::string finnish_before = "\r\nvanha{1}old\r\n";
    const std::string english_before = "\r\nold{1}vanha";  // a last line without its end
    const std::vector<User_Database_Entry> pair = {{"Finnish.oma", "uusi{1}" + Long_Target},
                                                   {"English.oma", Long_Target + "{1}uusi"}};
    // The steps of an undisturbed save.
    Write("Finnish.oma", finnish_before);
    Write("English.oma", english_before);
    int steps = 0;
    ASSERT_EQ(Save_User_Database_Entries(folder, pair, [&](Save_Step, const std::filesystem::path&) {
                  ++steps;
                  return true;
              }),
              "");
    const std::string finnish_after = finnish_before + "uusi{1}" + Long_Target + "\r\n";
    const std::string english_after = english_before + "\r\n" + Long_Target + "{1}uusi\r\n";
    EXPECT_EQ(Read("Finnish.oma"), finnish_after);
    EXPECT_EQ(Read("English.oma"), english_after);
    EXPECT_TRUE(Leftovers().empty());
    ASSERT_EQ(steps, 11);  // two files written and synced, the journal, two renames, ...

    for (int kill = 0; kill < steps; ++kill) {
        SCOPED_TRACE("killed before step " + std::to_string(kill + 1));
        Write("Finnish.oma", finnish_before);
        Write("English.oma", english_before);
        int step = 0;
        bool committed = false;
        const std::string failed = Save_User_Database_Entries(folder, pair, [&](Save_Step s, const std::filesystem::path&) {
            if (step++ == kill) return false;
            if (s == Save_Step::Rename_Database) committed = true;
            return true;
        });
        EXPECT_NE(failed, "");
        // Each database is either as it was or as it is to become: whole,
        // never cut, and the pair in both or in neither (a rename done means
        // the journal stands and the rest is finished at the next start).
        const std::string f = Read("Finnish.oma"), e = Read("English.oma");
        EXPECT_TRUE(f == finnish_before || f == finnish_after);
        EXPECT_TRUE(e == english_before || e == english_after);
        if (!committed) {
            EXPECT_EQ(f, finnish_before);
            EXPECT_EQ(e, english_before);
        }
        // The next start finishes what the journal says, or drops the save.
        ASSERT_TRUE(Complete_User_Database_Save(folder));
        const bool saved = Read("Finnish.oma") == finnish_after;
        EXPECT_EQ(Read("Finnish.oma"), saved ? finnish_after : finnish_before);
        EXPECT_EQ(Read("English.oma"), saved ? english_after : english_before);
        EXPECT_TRUE(Leftovers().empty());
    }
}

TEST_F(User_Database_Save, AKillDuringTheNextStartsCompletionIsCompletedLater) {
    const std::vector<User_Database_Entry> pair = {{"Finnish.oma", "talo{1}house"}, {"English.oma", "house{1}talo"}};
    // Killed at its first rename of a database: the journal stands.
    ASSERT_NE(Save_User_Database_Entries(folder, pair,
                                         [](Save_Step s, const std::filesystem::path&) { return s != Save_Step::Rename_Database; }),
              "");
    int renames = 0;
    // The next start is killed after one of the two renames.
    EXPECT_FALSE(Complete_User_Database_Save(folder, [&](Save_Step s, const std::filesystem::path&) {
        return s != Save_Step::Rename_Database || ++renames < 2;
    }));
    EXPECT_EQ(Read("Finnish.oma"), "\r\ntalo{1}house\r\n");
    EXPECT_EQ(Read("English.oma"), "");
    ASSERT_TRUE(Complete_User_Database_Save(folder));
    EXPECT_EQ(Read("Finnish.oma"), "\r\ntalo{1}house\r\n");
    EXPECT_EQ(Read("English.oma"), "\r\nhouse{1}talo\r\n");
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(User_Database_Save, FilesOnlyToBePreparedGetTheirLeadingLineEnd) {
    Write("English.oma", "\r\nold{1}vanha\r\n");
    ASSERT_EQ(Save_User_Database_Entries(folder, {{"Finnish.oma", ""}, {"English.oma", ""}}), "");
    EXPECT_EQ(Read("Finnish.oma"), "\r\n");
    EXPECT_EQ(Read("English.oma"), "\r\nold{1}vanha\r\n");
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(User_Database_Save, AFolderThatCannotBeWrittenSavesNothing) {
    const auto missing = folder / "no-such-folder";
    EXPECT_EQ(Save_User_Database_Entries(missing, {{"Finnish.oma", "talo{1}house"}}), "Finnish.oma");
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace kv::test
