// The find-and-replace window: step-by-step finding in the box that last had
// the focus, and replacing the first or every occurrence.
#include "ui_fixture.h"

namespace kv {
namespace {

using test::Ui_Test;

struct Find_Replace : Ui_Test {
    ui::Form4* f = nullptr;
    void SetUp() override {
        Ui_Test::SetUp();
        f = w->Find_Replace;
    }
    // The selection of a box: start and length.
    std::pair<int, int> Selection(int box) const {
        const QTextCursor c = w->Text1[box]->textCursor();
        return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
    }
    void Find(const QString& text) {
        f->Text1[0]->setText(text);
        f->Command1_Click(0);
    }
};

TEST_F(Find_Replace, FindNextWalksThroughTheMatchesInOrderAndStopsAfterTheLast) {
    Set_Box(0, "aaa Aa aa");
    w->Text1_GotFocus(0);
    Find("aa");
    EXPECT_EQ(Selection(0), std::make_pair(0, 2));
    Find("aa");
    EXPECT_EQ(Selection(0), std::make_pair(1, 2));  // overlapping matches are each found
    Find("aa");
    EXPECT_EQ(Selection(0), std::make_pair(7, 2));  // "Aa" differs in case
    Find("aa");
    EXPECT_EQ(Selection(0), std::make_pair(7, 2));  // no more: nothing happens
    Find("a");  // a new find text starts at the beginning
    EXPECT_EQ(Selection(0), std::make_pair(0, 1));
}

TEST_F(Find_Replace, SearchesTheBoxThatLastHadTheFocusAndStandsOverTheOther) {
    Set_Box(0, "vasen sana");
    Set_Box(1, "oikea sana");
    w->Text1_GotFocus(1);
    f->Show_Window();
    f->Activate();
    EXPECT_EQ(f->Command1[0]->text(), "Etsi");
    EXPECT_EQ(f->Command1[2]->text(), "Korvaa kaikki");
    const int left_box = w->Text1[0]->mapToGlobal(QPoint(0, 0)).x();
    const int right_box = w->Text1[1]->mapToGlobal(QPoint(0, 0)).x();
    EXPECT_EQ(f->pos().x(), left_box + ui::Px(700));
    EXPECT_LT(f->pos().x(), right_box);
    Find("sana");
    EXPECT_EQ(Selection(1), std::make_pair(6, 4));
    // Enter in the replacement box finds the next one, it does not replace.
    w->Text1_GotFocus(0);
    f->Text1[0]->setText("vasen");
    f->Text1[1]->setText("oikea");
    QTest::keyClick(f->Text1[1], Qt::Key_Return);
    EXPECT_EQ(Selection(0), std::make_pair(0, 5));
    EXPECT_EQ(Box(0), "vasen sana");
}

TEST_F(Find_Replace, ReplaceTakesTheFirstOccurrenceAndReplaceAllMakesOnePass) {
    Set_Box(1, "kissa ja kissa");
    w->Text1_GotFocus(1);
    Find("kissa");
    Find("kissa");  // the second one is selected
    f->Text1[1]->setText("koira");
    f->Command1_Click(1);
    EXPECT_EQ(Box(1), "koira ja kissa");

    Set_Box(1, "aXa");
    f->Text1[0]->setText("a");
    f->Text1[1]->setText("aa");
    f->Command1_Click(2);
    EXPECT_EQ(Box(1), "aaXaa");
    // The box's own undo takes the replacement back.
    w->Text1[1]->undo();
    EXPECT_EQ(Box(1), "aXa");
}

TEST_F(Find_Replace, EscHidesTheWindowAndItsStateStays) {
    Set_Box(0, "yksi yksi");
    w->Text1_GotFocus(0);
    f->Show_Window();
    Find("yksi");
    QTest::keyClick(f->Text1[0], Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    f->Show_Window();
    Find("yksi");
    EXPECT_EQ(Selection(0), std::make_pair(5, 4));
}

}  // namespace
}  // namespace kv
