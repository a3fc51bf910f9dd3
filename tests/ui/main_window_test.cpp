// The main window: start-up, captions, switches, the translate command, the
// interrupt and the exit, the text-box events and the commands.
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <functional>
#include <map>

#include "ui_fixture.h"

namespace kv {
namespace {

using test::Ui_Test;

// Every caption that the interface texts give, by control.
std::map<std::string, QString> Captions(const ui::Form1& w) {
    // Keyed by control name, so that two snapshots can be compared with a single equality. The
    // index lists have gaps; a caption at an index left out here takes no part in the comparison
    // until it is listed.
    std::map<std::string, QString> c;
    for (int i : {1, 2, 4}) c["menu " + std::to_string(i)] = w.Menu_Title[i]->title();
    c["exit"] = w.Menu_1[1]->text();
    for (int i : {1, 2, 3, 5}) c["edit " + std::to_string(i)] = w.Menu_2[i]->text();
    for (int i : {1, 2}) c["source " + std::to_string(i)] = w.Menu_6[i]->text();
    for (int i : {0, 1}) c["language " + std::to_string(i)] = w.Label3[i]->text();
    for (int k = 0; k < 9; ++k) c["label " + std::to_string(k)] = w.Label1[k]->text();
    c["tooltip"] = w.Combo1->toolTip();
    return c;
}

// The checks on hidden controls use isHidden, which reads the control's own flag; isVisible would
// also depend on whether the parent windows are shown.
TEST_F(Ui_Test, StartsInFinnishFromFinnishToEnglishWithThePlaceholder) {
    EXPECT_EQ(w->Menu_Title[1]->title(), "&Tiedosto");
    EXPECT_EQ(w->Menu_Title[4]->title(), QString::fromUtf8("&Lähdekieli"));
    EXPECT_EQ(w->Menu_1[1]->text(), "Lopeta");
    // Item 1 stands for English as the source and item 2 for Finnish; the later tests rely on this
    // numbering.
    EXPECT_EQ(w->Menu_6[1]->text(), "Englanti > Suomi");
    EXPECT_EQ(w->Menu_6[2]->text(), "Suomi > Englanti");
    // The command labels in capitals, 3, 5 and 6 out of order.
    EXPECT_EQ(w->Label1[0]->text(), QString::fromUtf8("TYHJENNÄ"));
    EXPECT_EQ(w->Label1[3]->text(), "SANAKIRJA");
    EXPECT_EQ(w->Label1[4]->text(), QString::fromUtf8("KÄÄNNÄ"));
    EXPECT_EQ(w->Label1[5]->text(), "OMAT SANAT");
    EXPECT_EQ(w->Label1[6]->text(), "OHJE");
    EXPECT_EQ(w->Combo1->toolTip(), QString::fromUtf8("Sanat, joita ei löytynyt"));
    // Each language name beside the flag of its language.
    EXPECT_EQ(w->Label3[1]->text(), "Suomi");
    EXPECT_EQ(w->Label3[0]->text(), "Englanti");
    // The name stands 60 layout units above the top edge of its flag; ui::Px turns such units into
    // pixels.
    EXPECT_EQ(w->Label3[1]->geometry().top(), w->Image1[1]->geometry().top() - ui::Px(60));

    EXPECT_TRUE(w->Menu_6[2]->isChecked());
    EXPECT_FALSE(w->Menu_6[1]->isChecked());
    EXPECT_EQ(E->Direction_Marker, "KAVREL_SE");
    EXPECT_FALSE(w->English_Is_Source());
    EXPECT_FALSE(w->English_Interface());
    // Label8[0] is the way to English and Label8[1] the way to Finnish, so the one shown is the
    // one leading to the other language.
    EXPECT_FALSE(w->Label8[0]->isHidden());
    EXPECT_TRUE(w->Label8[1]->isHidden());

    EXPECT_EQ(Box(0), QString::fromUtf8("Liitä tai kirjoita tekstinne tähän"));
    // The notices of Text2 belong to the loading of the dictionaries, so by now they must be gone,
    // and the bucket keys below must be filled.
    for (auto* notice : w->Text2) EXPECT_TRUE(notice->isHidden());
    EXPECT_FALSE(E->Finnish_Bucket_Keys.empty());
    // These three labels are hidden although Captions reads a text from each of them.
    EXPECT_TRUE(w->Label1[1]->isHidden() && w->Label1[2]->isHidden() && w->Label1[7]->isHidden());
    // The number of blanks before the name depends on the window width, so just the end is
    // compared here; the layout test counts the blanks.
    EXPECT_TRUE(w->windowTitle().endsWith(" Kavrel Obrint"));
    EXPECT_TRUE(dialogs.warned.empty());
}

// A snapshot of all the listed captions is taken before the switch, so a caption that the way back
// forgets to reload shows up in the last comparison.
TEST_F(Ui_Test, TheInterfaceSwitchReloadsTheCaptionsAndComesBackToTheSame) {
    const auto finnish = Captions(*w);
    w->Label8_Click(0);
    EXPECT_TRUE(w->English_Interface());
    EXPECT_FALSE(w->Label8[1]->isHidden());
    EXPECT_TRUE(w->Label8[0]->isHidden());
    EXPECT_EQ(w->Menu_Title[1]->title(), "&File");
    EXPECT_EQ(w->Menu_6[1]->text(), "English > Finnish");
    EXPECT_EQ(w->Label1[4]->text(), "TRANSLATE");
    // Label3[1] goes on naming Finnish; the switch changes the wording and not which language the
    // label stands for.
    EXPECT_EQ(w->Label3[1]->text(), "Finnish");
    // The texts in the boxes stay.
    EXPECT_EQ(Box(0), QString::fromUtf8("Liitä tai kirjoita tekstinne tähän"));
    w->Image4_Click();
    EXPECT_FALSE(w->English_Interface());
    EXPECT_EQ(Captions(*w), finnish);
}

// The interface switch gives both items new texts. The mark has to stay with the item, and the
// direction of translation must not move with the language of the window.
TEST_F(Ui_Test, TheSourceMenuKeepsOneCheckMarkAcrossAnInterfaceSwitch) {
    w->Direction_Switch();
    ASSERT_TRUE(w->Menu_6[1]->isChecked());
    w->Label8_Click(0);
    EXPECT_TRUE(w->Menu_6[1]->isChecked());
    EXPECT_FALSE(w->Menu_6[2]->isChecked());
    EXPECT_TRUE(w->English_Is_Source());
}

// The source language has the upper place at (360, 180) and the other one the lower place at (480,
// 600). Each name lies 400 units to the right of its flag: 360 + 400 = 760 and 480 + 400 = 880. A
// switch exchanges the two places between index 0 (English) and index 1 (Finnish).
TEST_F(Ui_Test, TheDirectionSwitchExchangesTheFlagsAndTwoSwitchesComeBack) {
    w->Direction_Switch();
    EXPECT_TRUE(w->English_Is_Source());
    EXPECT_EQ(w->Flag_Place[0].left, 360);
    EXPECT_EQ(w->Flag_Place[0].top, 180);
    EXPECT_EQ(w->Flag_Place[1].left, 480);
    EXPECT_EQ(w->Flag_Place[1].top, 600);
    EXPECT_EQ(w->Language_Name_Place[0].left, 760);
    EXPECT_EQ(w->Language_Name_Place[0].top, 180);
    EXPECT_EQ(w->Language_Name_Place[1].left, 880);
    EXPECT_EQ(w->Language_Name_Place[1].top, 600);
    EXPECT_TRUE(w->Menu_6[1]->isChecked());
    EXPECT_FALSE(w->Menu_6[2]->isChecked());
    EXPECT_EQ(E->Direction_Marker, "KAVREL_ES");
    // Flag_Place holds layout units; this line checks that the picture itself has moved to the
    // recorded place.
    EXPECT_EQ(w->Image1[0]->geometry().topLeft(), QPoint(ui::Px(360), ui::Px(180)));

    w->Direction_Switch();
    EXPECT_FALSE(w->English_Is_Source());
    EXPECT_EQ(w->Flag_Place[1].top, 180);
    EXPECT_EQ(w->Language_Name_Place[1].left, 760);
    EXPECT_EQ(w->Language_Name_Place[0].left, 880);
    EXPECT_TRUE(w->Menu_6[2]->isChecked());
    EXPECT_FALSE(w->Menu_6[1]->isChecked());
    EXPECT_EQ(E->Direction_Marker, "KAVREL_SE");
}

TEST_F(Ui_Test, SourceMenuItemsSwitchOnlyTowardsTheirDirectionAndOnlyCtrlKSwitches) {
    // Triggering a checkable action flips its mark unless an exclusive group holds it, so choosing
    // the item that is already checked could clear it. Hence both marks are read after each
    // trigger.
    w->Menu_6[2]->trigger();  // already Finnish to English
    EXPECT_FALSE(w->English_Is_Source());
    EXPECT_TRUE(w->Menu_6[2]->isChecked());
    EXPECT_FALSE(w->Menu_6[1]->isChecked());
    w->Menu_6[1]->trigger();
    EXPECT_TRUE(w->English_Is_Source());
    EXPECT_TRUE(w->Menu_6[1]->isChecked());
    EXPECT_FALSE(w->Menu_6[2]->isChecked());

    // The shortcut asks for Ctrl alone: with Shift added, with Alt instead or with no modifier,
    // the direction has to stay English to Finnish.
    Key_Press(w->Text1[0], Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    Key_Press(w->Text1[0], Qt::Key_K, Qt::AltModifier);
    Key_Press(w->Text1[0], Qt::Key_K);
    EXPECT_TRUE(w->English_Is_Source());
    // The same key works from the right box as well and turns the direction back.
    Key_Press(w->Text1[1], Qt::Key_K, Qt::ControlModifier);
    EXPECT_FALSE(w->English_Is_Source());
    // Ctrl+K does nothing to the text of the box.
    Set_Box(0, "eka\ntoka");
    // On some platforms a Qt text box takes Ctrl+K as "delete to the end of the line". With the
    // caret at the start, that would remove "eka" and leave a visible trace.
    w->Text1[0]->moveCursor(QTextCursor::Start);
    Key_Click(w->Text1[0], Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(Box(0), "eka\ntoka");
    EXPECT_TRUE(w->English_Is_Source());
}

TEST_F(Ui_Test, TranslatesFinnishToEnglishAndListsTheWordsNotFound) {
    Set_Box(0, QString::fromUtf8("Talo on iso zorblax."));
    // Label 4 is the translate caption. Other tests reach the same command through the picture,
    // Ctrl+T or a direct call.
    w->Label1_Click(4);
    // The case is ignored because the word opens the sentence and may be capitalised.
    EXPECT_TRUE(Box(1).contains("house", Qt::CaseInsensitive)) << Box(1).toStdString();
    EXPECT_TRUE(Box(1).contains("big")) << Box(1).toStdString();
    // The unknown word is listed once and without its full stop, and the list selects its first
    // entry.
    EXPECT_EQ(Combo_Items(w->Combo1), std::vector<QString>{"zorblax"});
    EXPECT_EQ(w->Combo1->currentIndex(), 0);
    EXPECT_EQ(E->Source_Box_Index, 0);
    EXPECT_EQ(E->Target_Box_Index, 1);
    EXPECT_EQ(E->Translation_Running, 0);
    EXPECT_FALSE(w->Translate_Command_Active());
    EXPECT_TRUE(dialogs.told.empty());
}

TEST_F(Ui_Test, TranslatesEnglishToFinnishFromTheRightBoxIntoTheLeftOne) {
    w->Direction_Switch();
    // Three blanks count as an empty box. That makes the right box the source and leaves the left
    // one free to receive the translation, which replaces the blanks.
    Set_Box(0, "   ");
    Set_Box(1, "The cat is big.");
    w->Image2_Click();
    EXPECT_EQ(E->Source_Box_Index, 1);
    EXPECT_EQ(E->Direction_Marker, "KAVREL_ES");
    EXPECT_TRUE(Box(0).contains("kissa", Qt::CaseInsensitive)) << Box(0).toStdString();
    EXPECT_EQ(Box(1), "The cat is big.");
}

TEST_F(Ui_Test, TextInBothBoxesGivesMessage71AndBlankBoxesDoNothing) {
    // With nothing but blanks in either box there is no source: no message comes up, and the
    // blanks stay as they were.
    Set_Box(0, "   ");
    Set_Box(1, "");
    w->Translate_Command();
    EXPECT_TRUE(dialogs.told.empty());
    EXPECT_EQ(Box(0), "   ");

    // With text in both boxes the command cannot take one as the target without losing its text,
    // so it tells the user and changes neither.
    Set_Box(0, "Talo on iso.");
    Set_Box(1, "kissa");
    w->Translate_Command();
    ASSERT_EQ(dialogs.told.size(), 1u);
    EXPECT_EQ(dialogs.told[0], QString::fromUtf8("Molemmissa ruuduissa on tekstiä."));
    EXPECT_EQ(Box(0), "Talo on iso.");
    EXPECT_EQ(Box(1), "kissa");
}

TEST_F(Ui_Test, TheSourceTextIsNormalisedInTheBox) {
    // Four changes meet in one text: a blank is put after "(", the comma after ")" goes, the curly
    // quotes become straight ones, and three blanks become two. The run of blanks is thus
    // shortened, not reduced to a single one.
    Set_Box(0, QString::fromUtf8("Sana (huom), lisää ”lainaus”   kolme."));
    w->Translate_Command();
    EXPECT_EQ(Box(0), QString::fromUtf8("Sana ( huom) lisää \"lainaus\"  kolme."));
}

TEST_F(Ui_Test, EscDuringALongTranslationAsksToStopAndStopsIt) {
    // The answers are used up in the order in which the questions come, so this list must match
    // the order checked in dialogs.asked below.
    dialogs.answers = {true, false};  // stop: yes; then the exit question: no
    bool wait_cursor = false, pressed = false;
    Translate_With("Talo on iso. ", "Kissa on viimeinen.", [&] {
        // Once a few sentences are done, and well before the last.
        if (pressed || E->Translation_Running == 0 || E->Sentence_Index < 3 ||
            E->Sentence_Index + 10 > E->Last_Sentence_Index)
            return;
        // The cursor has to be read here, inside the run, since it is back to normal by the time
        // Translate_With returns.
        wait_cursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        // Set before the key presses, so that a call of this hook while a key is being handled
        // returns at once and presses nothing more.
        pressed = true;
        Key_Press(w->Text1[0], Qt::Key_Escape);
        // A second Esc in the same run asks the exit question.
        Key_Press(w->Text1[0], Qt::Key_Escape, Qt::ShiftModifier);
    });
    ASSERT_TRUE(pressed);
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[0], QString::fromUtf8("Keskeytetäänkö?"));
    EXPECT_EQ(dialogs.asked[1], "Lopetetaanko?");
    EXPECT_TRUE(wait_cursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(w->Program_Ended());
    // The sentences not reached keep their source text in the target box.
    EXPECT_TRUE(Box(1).contains("Kissa on viimeinen.")) << Box(1).toStdString().substr(0, 200);
    // The sentences done before the stop keep their translation, so the target box holds a
    // mixture: "house" from the early ones and the Finnish text of the last one.
    EXPECT_TRUE(Box(1).contains("house", Qt::CaseInsensitive));
}

TEST_F(Ui_Test, SwitchesAndASecondTranslateDoNothingWhileATranslationRuns) {
    bool tried = false;
    Translate_With("Talo on iso. ", "", [&] {
        // The hook is called again and again, perhaps also outside the run; the attempts are made
        // once, and not before the run is marked as running.
        if (tried || E->Translation_Running == 0) return;
        tried = true;
        Key_Press(w->Text1[0], Qt::Key_K, Qt::ControlModifier);
        w->Menu_6[1]->trigger();
        w->Label8_Click(0);
        Key_Press(w->Text1[0], Qt::Key_T, Qt::ControlModifier);
    });
    // Without this the checks below would also pass if the hook had found no moment to try the
    // commands.
    ASSERT_TRUE(tried);
    EXPECT_FALSE(w->English_Is_Source());
    EXPECT_TRUE(w->Menu_6[2]->isChecked());
    EXPECT_FALSE(w->Menu_6[1]->isChecked());
    EXPECT_FALSE(w->English_Interface());
    // The commands are passed over silently: no question and no message comes up in the middle of
    // the run.
    EXPECT_TRUE(dialogs.asked.empty() && dialogs.told.empty());
    EXPECT_TRUE(Box(1).contains("house", Qt::CaseInsensitive));
}

TEST_F(Ui_Test, YesToTheExitQuestionDuringATranslationEndsTheProgramAtOnce) {
    dialogs.answers = {true};
    // -2 means "not asked yet". -1 cannot serve for that, because Sentence_Index has that value
    // while the run is setting up.
    long at_exit = -2;
    Translate_With("Talo on iso. ", "", [&] {
        if (at_exit != -2 || E->Translation_Running == 0) return;
        // Recorded before the menu item is triggered, so that the distance the run still covers
        // after the answer can be measured.
        at_exit = E->Sentence_Index;
        w->Menu_1[1]->trigger();
    });
    EXPECT_EQ(dialogs.asked, std::vector<QString>{"Lopetetaanko?"});
    EXPECT_TRUE(w->Program_Ended());
    EXPECT_FALSE(w->isVisible());
    // The run stopped at its next test; nothing was written.
    EXPECT_EQ(Box(1), "");
    ASSERT_GE(at_exit, -1);  // -1: the run was still setting up
    // At most one more sentence may be begun after the answer: an exit at sentence 4 allows 5 and
    // not 6. The next line makes sure that the run was cut off and had not simply reached its end.
    EXPECT_LE(E->Sentence_Index, at_exit + 1);
    EXPECT_LT(E->Sentence_Index, E->Last_Sentence_Index - 1);
}

TEST_F(Ui_Test, TheExitQuestionLeavesTheWindowOnNoAndEndsOnYes) {
    Set_Box(0, "teksti");
    // The menu item, Esc in the word list and Esc in the right box all lead to the same question.
    // No answers are queued for these three, and the window stays as it does after a no.
    w->Menu_1[1]->trigger();
    Key_Press(w->Combo1, Qt::Key_Escape);
    Key_Press(w->Text1[1], Qt::Key_Escape);
    ASSERT_EQ(dialogs.asked.size(), 3u);
    for (const auto& q : dialogs.asked) EXPECT_EQ(q, "Lopetetaanko?");
    EXPECT_FALSE(w->Program_Ended());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Box(0), "teksti");

    dialogs.answers = {false, true};
    // close() returns false when the window refuses the close event, so the first answer keeps the
    // window and the second lets it go.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(w->Program_Ended());
    EXPECT_FALSE(w->isVisible());
    // Nothing runs once the program has ended.
    Set_Box(0, "Talo on iso.");
    // The window object still exists after the close, so the command can be called; it has to see
    // that the program has ended and leave the target box empty.
    w->Translate_Command();
    EXPECT_EQ(Box(1), "");
}

TEST_F(Ui_Test, TypingOrClickingRemovesThePlaceholder) {
    // The placeholder must go before the letter is inserted, otherwise the box would hold the
    // letter together with the placeholder text.
    QTest::keyClick(w->Text1[0], Qt::Key_A);
    EXPECT_EQ(Box(0), "a");

    Set_Box(0, w->Placeholder());
    // Typing in the right box removes the placeholder from the left one too; left there, it would
    // count as text to translate.
    QTest::keyClick(w->Text1[1], Qt::Key_B);
    EXPECT_EQ(Box(0), "");
    EXPECT_EQ(Box(1), "b");

    // Ctrl+T while the placeholder stands: nothing to translate.
    Set_Box(0, w->Placeholder());
    Set_Box(1, "");
    // The key press clears the placeholder first, so the command then finds two blank boxes and
    // does nothing.
    QTest::keyClick(w->Text1[0], Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Box(0), "");
    EXPECT_EQ(Box(1), "");
    EXPECT_TRUE(dialogs.told.empty());
}

TEST_F(Ui_Test, AMouseReleasePointsTheMarkerAtTheBoxLanguage) {
    // Before any translation the left box counts as the source.
    w->Text1_MouseUp(1);
    // With Finnish on the left, the right box holds English, so releasing the mouse there sets the
    // marker for English to Finnish, and releasing it on the left sets it back.
    EXPECT_EQ(E->Direction_Marker, "KAVREL_ES");
    w->Text1_MouseUp(0);
    EXPECT_EQ(E->Direction_Marker, "KAVREL_SE");
    // A real click has to be sent to the viewport, since that is the widget of a Qt text box that
    // receives the mouse.
    QTest::mouseClick(w->Text1[1]->viewport(), Qt::LeftButton);
    EXPECT_EQ(E->Direction_Marker, "KAVREL_ES");
    EXPECT_EQ(w->Focused_Box_Index, 1);
}

TEST_F(Ui_Test, ADoubleClickedWordGoesToTheClipboardAndTheDictionaryWindow) {
    Set_Box(0, QString::fromUtf8("Minä näin kissan, joka tuli"));
    QTextCursor c = w->Text1[0]->textCursor();
    // "kissan" covers positions 10 to 15, and 13 lies between its two letters "s". The cursor is a
    // copy, so asking for its rectangle does not move the caret of the box.
    c.setPosition(13);  // inside "kissan"
    const QPoint at = w->Text1[0]->cursorRect(c).center();
    QTest::mouseDClick(w->Text1[0]->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The comma after the word is left out, both on the clipboard and in the search field.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kissan");
    EXPECT_EQ(w->Dictionary->Text1->text(), "kissan");
    EXPECT_TRUE(w->Dictionary->isVisible());
}

// The limit is the character code of "A". Digits, blanks, commas, hyphens and apostrophes lie
// below it and end a word, while "[" and "]" lie above it and stay part of it, as in "[sana]".
TEST_F(Ui_Test, TheLookedUpWordEndsAtEveryCharacterBelowA) {
    struct Case {
        const char* text;
        int clicked;
        const char* word;
    };
    // The number is a position in the text. In "don't" the apostrophe is at 3, so position 4 gives
    // "t" and position 1 gives "don". An empty box gives an empty word.
    const Case cases[] = {
        {"Minä näin kissan, joka tuli", 12, "kissan"},
        {"3kpl", 2, "kpl"},
        {"hyvä-kuntoinen", 2, "hyvä"},
        {"hyvä-kuntoinen", 9, "kuntoinen"},
        {"don't", 4, "t"},
        {"don't", 1, "don"},
        {"[sana]", 3, "[sana]"},
        {"", 0, ""},
    };
    for (const auto& k : cases) {
        Set_Box(1, QString::fromUtf8(k.text));
        w->Text1_DblClick(1, k.clicked);
        EXPECT_EQ(w->Dictionary->Text1->text(), QString::fromUtf8(k.word)) << k.text << " at " << k.clicked;
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

TEST_F(Ui_Test, CopyTakesTheSelectionOfTheLastBoxAndSelectAllSelectsItWhole) {
    QGuiApplication::clipboard()->setText("old");
    Set_Box(1, "oikea laatikko");
    w->Text1_GotFocus(1);
    w->Menu_2_Click(2);  // nothing selected
    // A copy without a selection does not leave the clipboard alone: "old" is replaced by an empty
    // text.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    // The focus goes to the word list, yet select-all (item 5) and copy (item 2) still apply to
    // the right box, the last one to have had the focus.
    w->Combo1->setFocus();
    w->Menu_2_Click(5);
    EXPECT_EQ(w->Text1[1]->textCursor().selectedText(), "oikea laatikko");
    w->Menu_2_Click(2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "oikea laatikko");
    // Ctrl+C in a box is the same command.
    QTextCursor c = w->Text1[1]->textCursor();
    c.setPosition(0);
    c.setPosition(5, QTextCursor::KeepAnchor);
    w->Text1[1]->setTextCursor(c);
    QTest::keyClick(w->Text1[1], Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "oikea");
}

TEST_F(Ui_Test, CommandsShowAndHideTheToolWindowsAsTheyShould) {
    // Label 3 opens the dictionary and Ctrl+D leaves an open one open, while the picture closes
    // it. The user databases below follow the same pattern.
    w->Label1_Click(3);
    EXPECT_TRUE(w->Dictionary->isVisible());
    Key_Press(w->Text1[0], Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(w->Dictionary->isVisible());
    w->Image5_Click();
    EXPECT_FALSE(w->Dictionary->isVisible());

    w->Label1_Click(5);
    // The second click must not close the window.
    w->Label1_Click(5);
    EXPECT_TRUE(w->User_Databases->isVisible());
    Key_Press(w->Text1[0], Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(w->User_Databases->isVisible());
    w->Image6_Click();
    EXPECT_FALSE(w->User_Databases->isVisible());

    w->Image3_Click();
    EXPECT_TRUE(w->Help->isVisible());
    // For the help window the label does close an open window, unlike label 5 above.
    w->Label1_Click(6);
    EXPECT_FALSE(w->Help->isVisible());

    Set_Box(0, "vasen");
    Set_Box(1, "oikea");
    // A picture empties its own box alone; Ctrl+E below empties both.
    w->Image7_Click(1);
    EXPECT_EQ(Box(1), "");
    EXPECT_EQ(Box(0), "vasen");
    Set_Box(1, "oikea");
    Key_Press(w->Text1[1], Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Box(0), "");
    EXPECT_EQ(Box(1), "");
}

TEST_F(Ui_Test, CtrlZBringsBackWhatAClearOrATranslationReplaced) {
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case clears[] = {
        {"Ctrl+E", [&] { Key_Press(w->Text1[0], Qt::Key_E, Qt::ControlModifier); }},
        {"clear labels", [&] {
             w->Label1_Click(0);
             w->Label1_Click(8);
         }},
        {"red X pictures", [&] {
             w->Image7_Click(0);
             w->Image7_Click(1);
         }},
    };
    for (const auto& k : clears) {
        Set_Box(0, "vasen teksti");
        Set_Box(1, "oikea teksti");
        k.act();
        // The joined text is empty just when both boxes are, so one check covers the two.
        ASSERT_EQ(Box(0) + Box(1), "") << k.name;
        // Each box has an undo history of its own, so one Ctrl+Z is needed in each. The clear must
        // be a single step there, or one key would not bring back the whole text.
        for (int i : {0, 1}) Key_Click(w->Text1[i], Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Box(0), "vasen teksti") << k.name;
        EXPECT_EQ(Box(1), "oikea teksti") << k.name;
    }

    // The normalised source and the translation go back in one step each.
    const QString typed = QString::fromUtf8("Talo (iso), on   iso.");
    Set_Box(0, typed);
    // Blanks still let the box be the target, and they show that undo restores the former content
    // exactly and does not merely empty the box.
    Set_Box(1, "  ");
    w->Translate_Command();
    ASSERT_TRUE(Box(1).contains("house", Qt::CaseInsensitive)) << Box(1).toStdString();
    // The normalising must have changed the source, otherwise the undo check on the left box would
    // prove nothing.
    ASSERT_NE(Box(0), typed);
    Key_Click(w->Text1[1], Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Box(1), "  ");
    Key_Click(w->Text1[0], Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Box(0), typed);
    // Redo gives the translation again.
    Key_Click(w->Text1[1], Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Box(1).contains("house", Qt::CaseInsensitive));
}

TEST_F(Ui_Test, TabAndShiftTabMoveBetweenTheBoxesAndTheListAndCtrlTabTypesATab) {
    // Qt reports a focus widget just while one of the program's windows is active, so the test
    // waits for that before it looks at the focus.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get(), test::Patience_Ms));
    Set_Box(0, "vasen");
    Set_Box(1, "oikea");
    w->Text1[0]->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w->Text1[0]);
    QWidget* const forward[] = {w->Text1[1], w->Combo1, w->Text1[0]};
    for (QWidget* next : forward) {
        // The key goes to whichever control has the focus, so the loop walks the ring: left box,
        // right box, word list, left box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
    QWidget* const back[] = {w->Combo1, w->Text1[1], w->Text1[0]};
    for (QWidget* next : back) {
        // Qt delivers Shift+Tab as the separate key Backtab, so that is the key to send.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
    // Moving with Tab must not have typed a tab into either box.
    EXPECT_EQ(Box(0), "vasen");
    EXPECT_EQ(Box(1), "oikea");
    w->Text1[0]->moveCursor(QTextCursor::End);
    QTest::keyClick(w->Text1[0], Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Box(0), "vasen\t");
    EXPECT_EQ(QApplication::focusWidget(), w->Text1[0]);
}

TEST_F(Ui_Test, TheUserDatabaseWindowOpenedWithCtrlOTakesTheKeysAndEscClosesIt) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get(), test::Patience_Ms));
    w->Text1[1]->setFocus();
    Key_Press(w->Text1[1], Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->User_Databases, test::Patience_Ms));
    // The focus can arrive some time after the window has become active. The wait may also run
    // out, so the condition is asserted once more below.
    Wait_For([&] { return QApplication::focusWidget() == w->User_Databases->Text1[0]; });
    ASSERT_EQ(QApplication::focusWidget(), w->User_Databases->Text1[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w->User_Databases->isVisible());
    // Esc in the main window asks the exit question; no question here shows that the key went to
    // the tool window.
    EXPECT_TRUE(dialogs.asked.empty());
}

// The items of a box's context menu, separators left out.
std::vector<QString> Context_Menu(ui::Box_Edit* box) {
    // Qt hands the new menu over to the caller, so the pointer deletes it together with its
    // actions.
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    std::vector<QString> items;
    // Qt puts the shortcut after a tab in the item's text; the part before the tab is the caption
    // alone.
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) items.push_back(a->text().section('\t', 0, 0));
    return items;
}

TEST_F(Ui_Test, TheBoxesContextMenuSpeaksTheInterfaceLanguage) {
    const auto has = [](const std::vector<QString>& items, const char* item) {
        return std::find(items.begin(), items.end(), QString::fromUtf8(item)) != items.end();
    };
    for (int box : {0, 1}) {
        const auto finnish = Context_Menu(w->Text1[box]);
        EXPECT_TRUE(has(finnish, "&Kumoa") && has(finnish, "&Liitä")) << finnish.front().toStdString();
        EXPECT_FALSE(has(finnish, "&Undo"));
    }
    // The menu is built anew for each call, so it has to pick up the interface language of that
    // moment; the way back to Finnish is checked as well.
    w->Label8_Click(0);
    const auto english = Context_Menu(w->Text1[1]);
    EXPECT_TRUE(has(english, "&Undo") && has(english, "&Paste")) << english.front().toStdString();
    w->Image4_Click();
    EXPECT_TRUE(has(Context_Menu(w->Text1[0]), "&Kumoa"));
}

TEST_F(Ui_Test, ADroppedTextFileGivesItsTextAndAnyOtherFileIsRefused) {
    // The three escaped bytes are one long dash in UTF-8, so a file without a byte order mark has
    // to be recognised by its content.
    Write("utf8.txt", "Talo on iso.\nKissa \xE2\x80\x94 koti.");
    // A byte E4 followed by another E4 or by a blank is not valid UTF-8, so this file has to be
    // read as Windows-1252, where E4 is "ä".
    Write("latin.txt", "Hyv\xE4\xE4 p\xE4iv\xE4\xE4.\r\nToinen rivi.");
    Write("bom.txt", "\xEF\xBB\xBFSana.");
    // The length is given because the bytes contain zeros, at which a plain literal would end: 8
    // bytes of signature, 4 of length and 4 of name make 16.
    Write("image.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    std::filesystem::create_directories(folder / "kansio");
    auto url = [&](const char* name) { return QUrl::fromLocalFile(QString::fromStdString((folder / name).string())); };
    struct Case {
        const char* name;
        std::vector<QUrl> urls;
        const char* text;  // the drop's text besides the files, or null
        bool accepted;
        const char* box;
    };
    // Several text files are joined in the order of the drop with a line break between them. One
    // unsuitable file refuses the whole drop, so the text file next to the picture leaves nothing
    // in the box. Line ends come out as a single LF.
    const Case cases[] = {
        {"UTF-8 file", {url("utf8.txt")}, nullptr, true, "Talo on iso.\nKissa \u2014 koti."},
        {"Windows-1252 file", {url("latin.txt")}, nullptr, true, "Hyv\u00e4\u00e4 p\u00e4iv\u00e4\u00e4.\nToinen rivi."},
        {"byte order mark", {url("bom.txt")}, nullptr, true, "Sana."},
        {"two files", {url("bom.txt"), url("utf8.txt")}, nullptr, true, "Sana.\nTalo on iso.\nKissa \u2014 koti."},
        {"picture", {url("image.png")}, nullptr, false, ""},
        {"folder", {url("kansio")}, nullptr, false, ""},
        {"missing file", {url("nothing.txt")}, nullptr, false, ""},
        {"text and a picture", {url("utf8.txt"), url("image.png")}, nullptr, false, ""},
        {"plain text", {}, "pudotettu teksti", true, "pudotettu teksti"},
    };
    for (const auto& k : cases) {
        Set_Box(1, "");
        QMimeData mime;
        if (!k.urls.empty()) mime.setUrls(QList<QUrl>(k.urls.begin(), k.urls.end()));
        if (k.text) mime.setText(QString::fromUtf8(k.text));
        QWidget* target = w->Text1[1]->viewport();
        const QPoint at = target->rect().center();
        // A drop is preceded by a drag-enter event in Qt, so both are sent, and to the viewport,
        // which is the widget under the mouse.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        EXPECT_EQ(drop.isAccepted(), k.accepted) << k.name;
        EXPECT_EQ(Box(1), QString::fromUtf8(k.box)) << k.name;
    }
}

TEST_F(Ui_Test, TheCaretFollowsTheSentenceInTranslationAndEndsAtTheStartOfTheRightBox) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get(), test::Patience_Ms));
    // The host's clock moves with the run's yields alone, so the carets are
    // put at the same yields however fast the machine is.
    host->ms_per_yield = 5;
    int furthest = 0;
    QString text;
    // Each round adds a sentence of 13 characters and one of 30, blanks included, so a round is 43
    // characters long and 40 rounds make 80 sentences.
    for (int i = 0; i < 40; ++i) text += "Talo on iso. Taloissa oli isoja ikkunoita. ";
    Set_Box(0, text);
    // The caret is read during the run because it returns to the start afterwards. The largest
    // position is kept, so it does not matter at which yield the window caught up.
    host->on_yield = [&] {
        if (E->Translation_Running > 0) furthest = std::max(furthest, w->Text1[0]->textCursor().position());
    };
    w->Translate_Command();
    host->on_yield = nullptr;
    // The core asked for a caret in the left box just after the first
    // character of each sentence but the first (which begins where the caret
    // stands), each past the one before, and then for the start of the left
    // box and of the right one.
    ASSERT_GE(host->carets.size(), 2u);
    const std::vector<std::pair<int, long>> last_two(host->carets.end() - 2, host->carets.end());
    EXPECT_EQ(last_two, (std::vector<std::pair<int, long>>{{0, 0}, {1, 0}}));
    std::vector<long> run;
    // The last two entries, checked above, are the final resets and not sentence positions.
    for (size_t i = 0; i + 2 < host->carets.size(); ++i) {
        EXPECT_EQ(host->carets[i].first, 0);
        run.push_back(host->carets[i].second);
    }
    ASSERT_EQ(run.size(), 79u);  // of 80 sentences, 13 and 30 characters long
    EXPECT_EQ(run.front(), 13 + 1);
    // The last sentence is the second one of the fortieth round: 39 * 43 = 1677 characters come
    // before that round, 13 more for its first sentence, and 1 puts the caret after the first
    // letter, 1691 in all.
    EXPECT_EQ(run.back(), 39 * 43 + 13 + 1);
    // Sorted and without equal neighbours together mean strictly rising, so no sentence is
    // announced twice.
    EXPECT_TRUE(std::is_sorted(run.begin(), run.end()) && std::adjacent_find(run.begin(), run.end()) == run.end());
    // The window showed them while the run went on: the caret of the source
    // box stood at a sentence past the first. Afterwards both carets are at
    // the start and the focus is in the right box.
    EXPECT_GT(furthest, 13);
    EXPECT_EQ(w->Text1[0]->textCursor().position(), 0);
    EXPECT_EQ(w->Text1[1]->textCursor().position(), 0);
    EXPECT_EQ(QApplication::focusWidget(), w->Text1[1]);
    EXPECT_TRUE(Box(1).contains("house", Qt::CaseInsensitive));
}

TEST_F(Ui_Test, TheLayoutFollowsTheWindowWidth) {
    w->resize(ui::Px(15000), ui::Px(9000));
    QCoreApplication::processEvents();
    // The width is read back from the window, because the frame and the rounding to pixels can
    // make it differ from what was asked for.
    const long W = ui::Twips(w->frameGeometry().width());
    // C is the width of one of nine cells, in whole units: for W = 15000 it is 1666 - 30 = 1636,
    // which puts label 8 at 80 + 8 * 1636 = 13168.
    const long C = W / 9 - 30;
    EXPECT_EQ(w->Label1[0]->geometry().left(), ui::Px(80));
    EXPECT_EQ(w->Label1[8]->geometry().left(), ui::Px(80 + 8 * C));
    // The translate caption stands centred under its picture, not in its cell.
    EXPECT_LE(std::abs(w->Label1[4]->geometry().center().x() - w->Image2->geometry().center().x()), 1);
    EXPECT_EQ(w->Text1[1]->geometry().left(), ui::Px(W / 2 + 100));
    EXPECT_EQ(w->Text1[0]->geometry().width(), ui::Px(W / 2 - 380));
    // One blank for every 105 units, rounded: a width of 15000 gives 142.86 and so 143 blanks
    // before the name.
    const int blanks = static_cast<int>(std::lround(W / 105.0));
    EXPECT_EQ(w->windowTitle(), QString(blanks, ' ') + "Kavrel Obrint");
}

TEST_F(Ui_Test, GetTheSentencesMovesTheFirstSentenceOut) {
    struct Case {
        const char* text;
        const char* sentence;
        const char* rest;
    };
    // A colon ends a sentence and becomes a full stop, so "Yks:" comes out as "Yks."; "?" is kept.
    // A line break ends a sentence too but stays at the front of the rest. The last text has no
    // line break, and nothing is taken from it although it has a full stop.
    const Case cases[] = {
        {"Yks: kaksi. Kolme\r\nNelj\xE4", "Yks.", " kaksi. Kolme\r\nNelj\xE4"},
        {"abc\r\ndef.", "abc", "\r\ndef."},
        {"Mit\xE4? Ei mit\xE4\xE4\r\n", "Mit\xE4?", " Ei mit\xE4\xE4\r\n"},
        {"abc. def", "", "abc. def"},
    };
    for (const auto& k : cases) {
        E->Text_Buffers.Size(6);
        E->Text_Buffers[1] = k.text;
        // The old value shows that the call overwrites the sentence even when it finds none.
        w->Current_Sentence_Text = "old";
        w->Get_The_Sentences();
        EXPECT_EQ(w->Current_Sentence_Text, k.sentence) << k.text;
        EXPECT_EQ(E->Text_Buffers[1], k.rest) << k.text;
    }
}

TEST_F(Ui_Test, TheHelpWindowShowsTheHelpOfTheInterfaceLanguage) {
    w->Help->Show_Window();
    w->Help->Activate();
    EXPECT_EQ(w->Help->Text1->toPlainText(), "Suomenkielinen ohje.\n");
    w->Label8_Click(0);
    // The help text is checked after a new activation, which is where the window takes up the
    // changed interface language.
    w->Help->Activate();
    EXPECT_EQ(w->Help->Text1->toPlainText(), "English help.\nSecond line.\n");
}

}  // namespace
}  // namespace kv
