// The user-database window: what it appends to which file, what it refuses,
// and the pair at work in the next translation.
#include "ui_fixture.h"

namespace kv {
namespace {

using test::Ui_Test;

struct User_Database_Window : Ui_Test {
    ui::Form2* f = nullptr;
    void SetUp() override {
        Ui_Test::SetUp();
        f = w->User_Databases;
        f->Show_Window();
        f->Activate();
    }
    void Enter(const QString& source, const QString& target) {
        f->Text1[0]->setText(source);
        f->Text1[1]->setText(target);
    }
    bool Exists(const char* name) const { return std::filesystem::exists(folder / name); }
};

TEST_F(User_Database_Window, AppendsThePairToBothDatabasesOfTheShownDirection) {
    EXPECT_EQ(f->Check1[0]->text(), "Suomi > Englanti");
    EXPECT_EQ(f->Check1[1]->text(), "Englanti > Suomi");
    EXPECT_FALSE(f->Image1[1]->isHidden());  // flag of Finnish beside the source word
    EXPECT_EQ(f->Option1[0]->text(), "Substantiivi");
    EXPECT_TRUE(f->Option1[0]->isChecked());
    EXPECT_TRUE(f->Option1[0]->font().bold());

    Enter("zorblax ", " Gadget");
    ASSERT_TRUE(f->Save());
    EXPECT_EQ(Read("Finnish.oma"), "\r\nzorblax{1}gadget\r\n");
    EXPECT_EQ(Read("English.oma"), "\r\ngadget{1}zorblax\r\n");
    EXPECT_EQ(f->Text1[0]->text(), "");
    EXPECT_EQ(f->Text1[1]->text(), "");
    EXPECT_TRUE(dialogs.told.empty());

    // A capital (or anything that is its own capital) gives the class 2; the
    // selected option gives the others; a second pair is appended after.
    f->Option1[5]->click();
    EXPECT_TRUE(f->Option1[5]->font().bold());
    EXPECT_FALSE(f->Option1[0]->font().bold());
    Enter("Vempain", "widget");
    ASSERT_TRUE(f->Save());
    Enter("kapine", "thing");
    ASSERT_TRUE(f->Save());
    EXPECT_EQ(Read("Finnish.oma"), "\r\nzorblax{1}gadget\r\nvempain{2}widget\r\nkapine{8}thing\r\n");
}

TEST_F(User_Database_Window, FollowsTheSourceMenuEvenWhenTheMarkerPointsElsewhere) {
    w->Direction_Switch();  // English to Finnish
    f->Activate();
    EXPECT_EQ(f->Check1[0]->text(), "Englanti > Suomi");
    // A mouse release in the other box turns the marker round.
    w->Text1_MouseUp(1);
    ASSERT_EQ(E->Direction_Marker, "KAVREL_SE");
    f->Check1[1]->setChecked(false);
    Enter("gizmo", "vekotin");
    ASSERT_TRUE(f->Save());
    EXPECT_EQ(Read("English.oma"), "\r\ngizmo{1}vekotin\r\n");
    // Both files are prepared whatever the check boxes say.
    EXPECT_EQ(Read("Finnish.oma"), "\r\n");
}

TEST_F(User_Database_Window, RefusesWhatTheLinesCannotHoldAndWritesNothing) {
    struct Case {
        const char* source;
        const char* target;
        bool reversed;  // the pair is written reversed too
    };
    const Case cases[] = {
        {"kis{sa", "cat", true},  {"kissa}", "cat", true},   {"a,b", "x", true},
        {"kissa", "c{at", false}, {"kissa", "cat, dog", true}, {"kissa", "  ", true},
        {"Łódź", "lodz", true},   {"kissa", "😀", false},
    };
    for (const auto& k : cases) {
        dialogs.told.clear();
        f->Check1[1]->setChecked(k.reversed);
        Enter(QString::fromUtf8(k.source), QString::fromUtf8(k.target));
        EXPECT_FALSE(f->Save()) << k.source << " / " << k.target;
        EXPECT_EQ(dialogs.told.size(), 1u) << k.source;
        EXPECT_EQ(f->Text1[0]->text(), QString::fromUtf8(k.source));
        EXPECT_EQ(f->Text1[1]->text(), QString::fromUtf8(k.target));
    }
    EXPECT_FALSE(Exists("Finnish.oma"));
    EXPECT_FALSE(Exists("English.oma"));

    // A comma is refused only in a word that becomes a source.
    f->Check1[1]->setChecked(false);
    Enter("kissa", "cat, dog");
    EXPECT_TRUE(f->Save());
    EXPECT_EQ(Read("Finnish.oma"), "\r\nkissa{1}cat, dog\r\n");
    // A blank source box does nothing at all.
    Enter("   ", "x");
    EXPECT_TRUE(f->Save());
    EXPECT_EQ(f->Text1[1]->text(), "x");
}

TEST_F(User_Database_Window, AnEntryAlwaysBeginsOnALineOfItsOwn) {
    Write("Finnish.oma", "\r\nvanha{1}old");  // the last line without its end
    Write("English.oma", "");
    Enter("uusi", "new");
    ASSERT_TRUE(f->Save());
    EXPECT_EQ(Read("Finnish.oma"), "\r\nvanha{1}old\r\nuusi{1}new\r\n");
    EXPECT_EQ(Read("English.oma"), "\r\nnew{1}uusi\r\n");
}

TEST_F(User_Database_Window, WithBothBoxesClearedTheFilesAreOnlyPrepared) {
    f->Check1[0]->setChecked(false);
    f->Check1[1]->setChecked(false);
    Enter("kissa", "cat");
    ASSERT_TRUE(f->Save());
    EXPECT_EQ(Read("Finnish.oma"), "\r\n");
    EXPECT_EQ(Read("English.oma"), "\r\n");
    EXPECT_EQ(f->Text1[0]->text(), "");
}

TEST_F(User_Database_Window, AFailedWriteIsReportedAndTheWordsStay) {
    std::filesystem::create_directories(folder / "Finnish.oma");  // a folder where the file should be
    Enter("kissa", "cat");
    EXPECT_FALSE(f->Save());
    ASSERT_EQ(dialogs.told.size(), 1u);
    EXPECT_TRUE(dialogs.told[0].contains("Finnish.oma"));
    EXPECT_EQ(f->Text1[0]->text(), "kissa");
}

TEST_F(User_Database_Window, TakesOverTheWordsNotFoundAndOffersThem) {
    f->hide();
    Set_Box(0, "Talo on zorblax quux.");
    w->Translate_Command();
    const auto words = Combo_Items(w->Combo1);
    ASSERT_EQ(words, (std::vector<QString>{"zorblax", "quux"}));
    f->Show_Window();
    f->Activate();
    EXPECT_EQ(Combo_Items(f->Combo2), words);
    EXPECT_EQ(f->Combo2->currentIndex(), 0);
    EXPECT_EQ(w->Combo1->count(), 0);
    f->Combo2_Click(1);
    EXPECT_EQ(f->Text1[0]->text(), "quux");
    EXPECT_EQ(f->Text1[1]->text(), "quux");
    // A second activation without a translation between finds the list empty.
    f->Activate();
    EXPECT_EQ(f->Combo2->count(), 0);
}

TEST_F(User_Database_Window, ASavedPairIsUsedByTheNextTranslation) {
    Enter("zorblax", "gadget");
    ASSERT_TRUE(f->Save());
    EXPECT_EQ(Read("Finnish.oma"), "\r\nzorblax{1}gadget\r\n");
    f->hide();
    Set_Box(0, "Talo on zorblax.");
    w->Translate_Command();
    EXPECT_TRUE(Box(1).contains("gadget")) << Box(1).toStdString();
    EXPECT_EQ(w->Combo1->count(), 0);
}

TEST_F(User_Database_Window, EscHidesTheWindowAndEnterGoesToTheSourceWord) {
    f->Text1[1]->setFocus();
    QTest::keyClick(f->Text1[1], Qt::Key_Return);
    EXPECT_EQ(f->focusWidget(), f->Text1[0]);
    QTest::keyClick(f->Text1[0], Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

// The save picture is a button for the keyboard: Tab from the target word
// reaches it, and Enter, the keypad's Enter or Space saves the pair there,
// as a click does. Enter in a word box still only moves the focus.
TEST_F(User_Database_Window, TheSavePictureTakesTheFocusAndSavesOnEnterOrSpace) {
    struct Case {
        Qt::Key key;
        const char* source;
        const char* target;
    };
    const Case cases[] = {{Qt::Key_Return, "zorblax", "gadget"},
                          {Qt::Key_Enter, "vempain", "widget"},
                          {Qt::Key_Space, "kapine", "thing"}};
    std::string finnish = "\r\n";
    for (const Case& c : cases) {
        Enter(c.source, c.target);
        f->Text1[1]->setFocus();
        QTest::keyClick(f->Text1[1], Qt::Key_Tab);
        ASSERT_EQ(f->focusWidget(), f->Image3) << c.source;
        QTest::keyClick(f->Image3, c.key);
        finnish += std::string(c.source) + "{1}" + c.target + "\r\n";
        EXPECT_EQ(Read("Finnish.oma"), finnish) << c.source;
        EXPECT_EQ(f->Text1[0]->text(), "") << c.source;
        EXPECT_EQ(f->focusWidget(), f->Text1[0]) << c.source;
    }
    // Enter in either word box saves nothing.
    Enter("hilavitkutin", "gizmo");
    for (QLineEdit* box : f->Text1) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(f->focusWidget(), f->Text1[0]);
    }
    EXPECT_EQ(Read("Finnish.oma"), finnish);
    // A Space pressed on the picture and let go after the focus has left it
    // does not save; nor does a Space held with Ctrl.
    f->Image3->setFocus();
    Key_Press(f->Image3, Qt::Key_Space);
    f->Text1[1]->setFocus();
    Key_Up(f->Image3, Qt::Key_Space);
    f->Image3->setFocus();
    QTest::keyClick(f->Image3, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Read("Finnish.oma"), finnish);
    EXPECT_EQ(f->Text1[0]->text(), "hilavitkutin");
}

}  // namespace
}  // namespace kv
