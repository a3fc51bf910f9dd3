// The built-in copy of the interface messages: the window keeps its captions
// when the settings file is missing or cut short, and the copy is the
// settings file's own messages.
#include <fstream>
#include <iterator>

#include "lexicon/lexicon.h"
#include "ui/built_in_messages.h"
#include "ui_fixture.h"

namespace kv::test {
namespace {

using Built_In_Messages = Ui_Test;

TEST_F(Built_In_Messages, TheWindowKeepsItsCaptionsWithoutTheSettingsFile) {
    const std::string settings = Read("Kavrel.mph");
    for (const std::string& damaged : {std::string(), settings.substr(0, settings.size() / 2)}) {
        if (damaged.empty()) std::filesystem::remove(folder / "Kavrel.mph");
        else Write("Kavrel.mph", damaged);
        for (bool english : {false, true}) {
            w->Label8_Click(english ? 0 : 1);  // reads the interface texts anew
            ASSERT_EQ(w->English_Interface(), english);
            const Message_Copy& copy = ui::Built_In_Message_Copy();
            EXPECT_EQ(E->Interface_Messages[1], (english ? copy.English : copy.Finnish)[0]);
            EXPECT_EQ(w->Menu_Title[1]->title(), english ? "&File" : "&Tiedosto");
            EXPECT_FALSE(w->Label1[0]->text().isEmpty());
        }
    }
}

// A damaged data file is named in a message box of its own.
TEST_F(Built_In_Messages, ADamagedDataFileIsShownInAMessageBox) {
    EXPECT_TRUE(dialogs.warned.empty());  // the start-up found the files sound
    std::string words = Read("English.wds");
    for (size_t p; (p = words.find("\r\n")) != std::string::npos;) words.replace(p, 2, "\n");
    Write("English.wds", words);
    Check_Data_Files(*E);
    ASSERT_EQ(dialogs.warned.size(), 1u);
    EXPECT_TRUE(dialogs.warned[0].contains("English.wds is damaged: line 1 ends with LF alone")) << dialogs.warned[0].toStdString();
}

TEST_F(Built_In_Messages, TheCopyHoldsTheMessagesOfTheSettingsFile) {
    const char* data = std::getenv("KAVREL_DATA_DIR");
    if (!data) GTEST_SKIP() << "KAVREL_DATA_DIR is not set";
    std::ifstream f(std::filesystem::path(data) / "Kavrel.mph", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    const std::vector<Text> lines = Split_Lines(bytes);
    size_t i = 0;
    while (i < lines.size() && !begins_with(lines[i], "zzzzz")) ++i;
    const Message_Copy& copy = ui::Built_In_Message_Copy();
    ASSERT_GT(copy.Count, 442);
    for (const char* const* block : {copy.English, copy.Finnish}) {
        for (long n = 0; n < copy.Count; ++n) {
            ASSERT_LT(++i, lines.size());
            EXPECT_EQ(lines[i], block[n]) << "message " << n + 1;
        }
        ASSERT_LT(++i, lines.size());
        EXPECT_TRUE(begins_with(lines[i], "xxxxx"));
    }
}

}  // namespace
}  // namespace kv::test
