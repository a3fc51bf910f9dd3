// Reading a sense's translation from the target word list, and reading the
// translation of another sense of an earlier slot.
#include "lexicon_fixture.h"

namespace kv {
namespace {

using test::Lexicon_Test;

struct Fetch : Lexicon_Test {
    std::vector<std::string> at;
    void SetUp() override {
        Lexicon_Test::SetUp();
        at = Write_Word_List("English.wds", {"run", "a run", " race;a note", "quick", "fast", "sprint"});
        ASSERT_TRUE(E.Target_Word_List.Open_Read(folder / "English.wds"));
        E.Direction_Marker = "KAVREL_SE";
        E.Look_Up_Key = "juosta";
        E.Source_Index = 1;
        E.Source_Count = 2;
        E.token(1) = "juosta";
        E.token(2) = ".";
    }
    // Fetches the marker from the list; gives the new slot ("-" for none).
    std::string Get(std::string marker, std::string list) {
        E.Found_Flag = 9;
        E.Output_Index = 0;
        const long before = E.Output_Index;
        Fetch_Sense(E, marker, list);
        fetched_list = list;
        if (E.Output_Index == before) return "-";
        return E.slot(E.Output_Index);
    }
    std::string fetched_list;
};

TEST_F(Fetch, PlainPathReadsTheWantedGroup) {
    struct Case {
        const char* marker;
        std::string list;
        const char* slot;
        long word_class;
    } cases[] = {
        {":3", at[0] + ":3" + at[1] + ":1", "run", 3},
        {":1", at[0] + ":3" + at[1] + ":1", "a run", 1},
        {"", at[1] + ":1" + at[0] + ":3", "a run", 1},      // an empty marker takes the first group
        {":5", at[0] + ":3" + at[1] + ":1", "run", 3},      // so does a marker the list lacks
        {":9", at[0] + ":1" + at[1] + ":2" + at[3] + ":5" + at[5] + ":9", "sprint", 9},  // a fourth group
        {":5", at[3] + "," + at[4] + ":5", "quick", 5},     // several positions: the first
        {":1", at[2] + ":1", " race", 1},                   // the text before ";"
        {":1", "ZZ:1", "-", 0},                             // no hexadecimal position
    };
    for (const auto& c : cases) {
        E.Word_Class = 0;
        EXPECT_EQ(Get(c.marker, c.list), c.slot) << c.list;
        EXPECT_EQ(E.Word_Class, c.word_class) << c.list;
    }
    Get(":1", at[0] + ":3" + at[1] + ":1" + at[3] + ":5");
    EXPECT_EQ(E.Look_Up_Record, "juosta{1}a run");
    EXPECT_EQ(fetched_list, at[1] + ":1");  // the list ends with the group read
    EXPECT_EQ(E.Found_Flag, 9);
    Get(":1", "ZZ:1");
    EXPECT_EQ(E.Found_Flag, 0);
}

TEST_F(Fetch, TheDictionaryWindowsOwnSearchTakesTheFullPath) {
    host.dictionary_shown = true;
    E.Single_Word_Mode = 1;
    // An empty marker walks the whole list and takes the first group with its
    // class digit.
    EXPECT_EQ(Get("", at[1] + ":1" + at[0] + ":3"), "a run");
    EXPECT_EQ(E.Word_Class, 1);
    EXPECT_EQ(fetched_list, at[1] + ":1" + at[0] + ":3");
    // An adjective at the end of the sentence becomes its noun.
    EXPECT_EQ(Get(":5", at[3] + ":5" + at[1] + ":1"), "a run");
    // The list of the slot being chosen for is kept for it.
    E.Sense_Fetch_Slot = 1;
    Get(":3", at[0] + ":3" + at[1] + ":1");
    EXPECT_EQ(E.Slot_Sense_Lists[E.Output_Index], at[0] + ":3" + at[1] + ":1");
    EXPECT_EQ(Get(":3", "   "), "-");
    EXPECT_EQ(E.Found_Flag, 0);
}

TEST_F(Fetch, RefetchReadsTheWholeLineOfAnotherSense) {
    E.Sense_Switch_Slot = 5;
    struct Case {
        std::string saved;
        const char* marker;
        const char* line;
        const char* marker_after;
    } cases[] = {
        {at[0] + ":3" + at[2] + ":5", ":5", " race;a note", "05"},  // nothing cut off
        {at[0] + ":3" + at[1] + ":2", ":1", "a run", "01"},         // a name sense counts as a noun sense
        {at[0] + ":3" + at[1] + ":2", ":2", "", ":2"},
        {"juosta;" + at[0] + ":3" + at[3] + ":5", ":5", "quick", "05"},  // saved with its headword
        {at[0] + ":3", ":5", "", ":5"},
    };
    for (const auto& c : cases) {
        E.Slot_Sense_Lists[5] = c.saved;
        std::string line = "old";
        std::string marker = c.marker;
        Refetch_Sense(E, line, marker);
        EXPECT_EQ(line, c.line) << c.saved;
        EXPECT_EQ(marker, c.marker_after) << c.saved;
    }
    // A slot outside the saved lists has no other sense.
    E.Sense_Switch_Slot = 1001;
    std::string line = "old";
    std::string marker = ":3";
    Refetch_Sense(E, line, marker);
    EXPECT_EQ(line, "");
}

}  // namespace
}  // namespace kv
