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

TEST_F(Find_Replace, ReplaceAllTellsHowManyItReplacedInTheInterfaceLanguage) {
    Set_Box(1, "kissa ja kissa ja kissa");
    w->Text1_GotFocus(1);
    f->Show_Window();
    f->Activate();
    EXPECT_EQ(f->Result_Line->text(), "");
    struct Case {
        const char* find;
        const char* finnish;
        const char* english;
    };
    const Case cases[] = {
        {"kissa", "Korvattiin 3 kohtaa.", "3 occurrences replaced."},
        {"ja koira ja", "Korvattiin 1 kohta.", "1 occurrence replaced."},
        {"hevonen", "Etsitt\u00e4v\u00e4\u00e4 teksti\u00e4 ei l\u00f6ytynyt.", "The text to find was not found."},
    };
    for (const auto& k : cases) {
        w->Label8_Click(1);
        f->Text1[0]->setText(QString::fromUtf8(k.find));
        f->Text1[1]->setText("koira");
        f->Command1_Click(2);
        EXPECT_EQ(f->Result_Line->text(), QString::fromUtf8(k.finnish));
        // The line follows a switch while the window is open.
        w->Label8_Click(0);
        EXPECT_EQ(f->Result_Line->text(), QString::fromUtf8(k.english));
    }
    EXPECT_EQ(Box(1), "koira koira koira");
    // A new activation keeps the line (the window shows itself again after a
    // replacement); the next command empties it, and so does hiding.
    f->Activate();
    EXPECT_EQ(f->Result_Line->text(), "The text to find was not found.");
    f->Command1_Click(0);
    EXPECT_EQ(f->Result_Line->text(), "");
    f->Command1_Click(2);
    f->hide();
    EXPECT_EQ(f->Result_Line->text(), "");
}

TEST_F(Find_Replace, EveryControlStandsWholeInTheWindowAtAnyFontSize) {
    w->Text1_GotFocus(0);
    f->Show_Window();
    for (double points : {0.0, 14.0, 20.0}) {
        if (points > 0) {
            QFont font = f->font();
            font.setPointSizeF(points);
            f->setFont(font);
            for (QLineEdit* t : f->Text1) t->setFont(font);
        }
        for (int english = 0; english < 2; ++english) {
            w->Label8_Click(english == 1 ? 0 : 1);
            f->Activate();
            f->Text1[0]->setText("x");
            f->Command1_Click(2);  // the result line holds a text
            QCoreApplication::processEvents();
            const std::string where = std::to_string(points) + (english ? " points, English" : " points, Finnish");
            std::vector<QWidget*> controls = {f->Text1[0], f->Text1[1], f->Result_Line};
            for (QPushButton* b : f->Command1) controls.push_back(b);
            for (size_t a = 0; a < controls.size(); ++a) {
                const QRect g = controls[a]->geometry();
                EXPECT_TRUE(f->rect().contains(g)) << where << ": control " << a << " is cut off";
                EXPECT_GE(g.width(), controls[a]->minimumSizeHint().width()) << where << ": control " << a;
                EXPECT_GE(g.height(), controls[a]->sizeHint().height()) << where << ": control " << a;
                for (size_t b = a + 1; b < controls.size(); ++b)
                    EXPECT_FALSE(g.intersects(controls[b]->geometry())) << where << ": " << a << " and " << b;
            }
            for (QPushButton* b : f->Command1)
                EXPECT_GE(b->width(), b->sizeHint().width()) << where << ": " << b->text().toStdString();
            const QLabel* line = f->Result_Line;
            EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(line->text())) << where;
        }
    }
}

}  // namespace
}  // namespace kv
