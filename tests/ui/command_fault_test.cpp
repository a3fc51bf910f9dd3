// A fault that escapes a command (an exception out of the core) costs the
// user nothing: the command stops as an interrupted run does, both boxes keep
// their texts, one message says so in the interface language, and the
// windows take the next command as before.
#include "ui_fixture.h"

namespace kv {
namespace {

using test::Throw_Once_When;
using test::Ui_Test;

struct Command_Fault : Ui_Test {
    // The message as the built-in copy of the messages has it (the settings
    // file of the fixture is older than the message).
    QString Built_In_Text(bool english) const {
        const Message_Copy* copy = E->Built_In_Messages;
        const char* const* messages = english ? copy->English : copy->Finnish;
        return ui::Text_Converter::From_Code_Page(messages[ui::Form1::Internal_Error_Message_Number - 1]);
    }
    // Nothing is left running and every command is open again.
    void Expect_Idle(const char* what) const {
        EXPECT_EQ(E->Translation_Running, 0) << what;
        EXPECT_EQ(E->Single_Word_Mode, 0) << what;
        EXPECT_FALSE(w->Work_In_Progress()) << what;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << what;
    }
};

// The source text holds what the translate command normalises in the box
// before the run (a blank after "(", "),", two blanks), so that a box left
// as the run saw it would show.
const char* Source_Text = "Talo on iso.  Kissa (huom), on iso. Talo on iso. Talo on iso.";

TEST_F(Command_Fault, ATranslationThatFaultsKeepsBothBoxesAndSaysSoOnceInEitherLanguage) {
    // Where the fault comes: at a yield of the run, and in the output step
    // after it has written the target box.
    struct Where {
        const char* name;
        bool at_caret;
    };
    for (bool english : {false, true}) {
        if (english) w->Label8_Click(0);
        ASSERT_EQ(w->English_Interface(), english);
        const QString message = Built_In_Text(english);
        EXPECT_TRUE(message.contains(english ? "internal error" : QString::fromUtf8("sisäisen virheen")))
            << message.toStdString();
        for (const Where& where : {Where{"a yield of the run", false}, Where{"the output step", true}}) {
            const std::string what = std::string(english ? "English, " : "Finnish, ") + where.name;
            dialogs.warned.clear();
            host->carets.clear();
            Set_Box(0, QString::fromUtf8(Source_Text));
            Set_Box(1, "");
            if (where.at_caret)
                host->on_caret = Throw_Once_When([&] { return !Box(1).isEmpty(); });
            else
                host->on_yield = Throw_Once_When([&] { return E->Translation_Running > 0 && E->Sentence_Index >= 2; });
            w->Translate_Command();
            host->on_yield = nullptr;
            host->on_caret = nullptr;
            EXPECT_EQ(Box(0), QString::fromUtf8(Source_Text)) << what;
            EXPECT_EQ(Box(1), "") << what;
            EXPECT_EQ(dialogs.warned, std::vector<QString>{message}) << what;
            EXPECT_TRUE(dialogs.told.empty() && dialogs.asked.empty()) << what;
            Expect_Idle(what.c_str());
            // The next translation runs as ever.
            w->Translate_Command();
            EXPECT_TRUE(Box(1).contains("house", Qt::CaseInsensitive)) << what << ": " << Box(1).toStdString();
            EXPECT_EQ(dialogs.warned.size(), 1u) << what;
        }
    }
}

TEST_F(Command_Fault, TheMessageOfTheSettingsFileWinsOverTheBuiltInOne) {
    Write("Kavrel.mph", test::Settings_File_Bytes(true));
    for (bool english : {true, false}) {
        w->Label8_Click(english ? 0 : 1);  // reads the settings file again
        dialogs.warned.clear();
        Set_Box(0, "Talo on iso.");
        Set_Box(1, "");
        host->on_yield = Throw_Once_When([&] { return E->Translation_Running > 0; });
        w->Translate_Command();
        host->on_yield = nullptr;
        EXPECT_EQ(dialogs.warned, std::vector<QString>{english ? "Internal error." : QString::fromUtf8("Sisäinen virhe.")});
        EXPECT_EQ(Box(0), "Talo on iso.");
    }
}

TEST_F(Command_Fault, ADictionarySearchThatFaultsLeavesTheBoxesAndTheNextSearchWorks) {
    Set_Box(0, "Kissa on iso.");
    Set_Box(1, "The cat is big.");
    ui::Form13* d = w->Dictionary;
    d->Show_Window();
    d->Set_Search_Text("kissa");
    host->on_yield = Throw_Once_When([&] { return E->Single_Word_Mode > 0; });
    d->Search();
    host->on_yield = nullptr;
    EXPECT_EQ(dialogs.warned, std::vector<QString>{Built_In_Text(false)});
    EXPECT_EQ(Box(0), "Kissa on iso.");
    EXPECT_EQ(Box(1), "The cat is big.");
    Expect_Idle("search");
    EXPECT_FALSE(d->Search_Active());
    d->Search();
    EXPECT_TRUE(d->Text3->toPlainText().contains("cat")) << d->Text3->toPlainText().toStdString();
    EXPECT_EQ(dialogs.warned.size(), 1u);
}

TEST_F(Command_Fault, AUserDatabaseSaveThatFaultsKeepsTheWordsAndTheNextSaveWorks) {
    Set_Box(0, "Kissa on iso.");
    ui::Form2* f = w->User_Databases;
    f->Show_Window();
    f->Activate();
    f->Text1[0]->setText("kyl\u00e4");
    f->Text1[1]->setText("village");
    // The save's own steps call this before each of them.
    E->User_Database_Save_Hook = [](Save_Step, const std::filesystem::path&) -> bool { throw test::Injected_Fault(); };
    EXPECT_FALSE(f->Save());
    EXPECT_EQ(dialogs.warned, std::vector<QString>{Built_In_Text(false)});
    EXPECT_EQ(f->Text1[0]->text(), QString::fromUtf8("kylä"));
    EXPECT_EQ(f->Text1[1]->text(), "village");
    EXPECT_EQ(Box(0), "Kissa on iso.");
    Expect_Idle("save");
    E->User_Database_Save_Hook = nullptr;
    EXPECT_TRUE(f->Save());
    EXPECT_NE(Read("Finnish.oma").find("kyl\xE4{"), std::string::npos) << Read("Finnish.oma");
}

TEST_F(Command_Fault, AFaultInACommandRunDuringATranslationLeavesTheRunGoingOn) {
    // A save during a yield of the run faults; the run itself goes on to its
    // end and writes its translation.
    ui::Form2* f = w->User_Databases;
    E->User_Database_Save_Hook = [](Save_Step, const std::filesystem::path&) -> bool { throw test::Injected_Fault(); };
    bool saved = true;
    Translate_With("Talo on iso. ", "", [&, tried = false]() mutable {
        if (tried || E->Translation_Running == 0 || E->Sentence_Index < 2) return;
        tried = true;
        f->Text1[0]->setText("kissa");
        f->Text1[1]->setText("cat");
        saved = f->Save();
        EXPECT_EQ(E->Translation_Running, 1);
        EXPECT_TRUE(w->Work_In_Progress());
    });
    E->User_Database_Save_Hook = nullptr;
    EXPECT_FALSE(saved);
    EXPECT_EQ(dialogs.warned.size(), 1u);
    EXPECT_TRUE(Box(1).contains("house", Qt::CaseInsensitive));
    Expect_Idle("after the run");
}

// A fault while the dictionaries load, at the first activation.
struct Command_Fault_At_Start : Command_Fault {
    void Before_Start() override {
        host->on_yield = Throw_Once_When([this] { return w->Text2[0]->isVisible(); });
    }
};

TEST_F(Command_Fault_At_Start, AStartUpThatFaultsStillEndsAndTheWindowTakesCommands) {
    host->on_yield = nullptr;
    EXPECT_EQ(dialogs.warned, std::vector<QString>{Built_In_Text(false)});
    EXPECT_TRUE(w->Startup_Complete());
    for (auto* notice : w->Text2) EXPECT_TRUE(notice->isHidden());
    Expect_Idle("start-up");
    Set_Box(0, "Talo on iso.");
    Set_Box(1, "");
    w->Translate_Command();
    EXPECT_FALSE(Box(1).isEmpty());
    EXPECT_EQ(dialogs.warned.size(), 1u);
}

}  // namespace
}  // namespace kv
