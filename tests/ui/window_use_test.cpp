// The windows as a user meets them: keys act when pressed and an Esc taken by
// a pop-up stops there, every part of a control takes its clicks, nothing is
// clipped or covered at any allowed size, and every caption follows the
// interface language, the message boxes' buttons and open tool windows too.
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QStyle>
#include <algorithm>
#include <functional>

#include "ui/task_bar.h"
#include "ui_fixture.h"

namespace kv {
namespace {

using test::Ui_Test;

// Where the text of a label is drawn, in the coordinates of its parent.
QRect Text_Rect(const QLabel* l) {
    const QFontMetrics fm = l->fontMetrics();
    const QSize size(fm.horizontalAdvance(l->text()), fm.height());
    return QStyle::alignedRect(Qt::LeftToRight, l->alignment(), size, l->contentsRect())
        .translated(l->geometry().topLeft());
}

struct Part {
    std::string name;
    QRect rect;
};

// What the user sees of the main window: the texts of its labels, its
// pictures, boxes and the list, each with the place it takes.
std::vector<Part> Visible_Parts(const ui::Form1& w) {
    std::vector<Part> parts;
    auto label = [&](const QLabel* l, const std::string& name) {
        if (!l->isHidden() && !l->text().isEmpty()) parts.push_back({name, Text_Rect(l)});
    };
    auto widget = [&](const QWidget* x, const std::string& name) {
        if (!x->isHidden()) parts.push_back({name, x->geometry()});
    };
    for (int k = 0; k < 9; ++k) label(w.Label1[k], "Label1(" + std::to_string(k) + ")");
    for (int i = 0; i < 2; ++i) {
        label(w.Label3[i], "Label3(" + std::to_string(i) + ")");
        label(w.Label8[i], "Label8(" + std::to_string(i) + ")");
        label(w.Label2[i], "Label2(" + std::to_string(i) + ")");
        widget(w.Image1[i], "Image1(" + std::to_string(i) + ")");
        widget(w.Image4[i], "Image4(" + std::to_string(i) + ")");
        widget(w.Image7[i], "Image7(" + std::to_string(i) + ")");
        widget(w.Text1[i], "Text1(" + std::to_string(i) + ")");
    }
    label(w.Label7, "Label7");
    widget(w.Image2, "Image2");
    widget(w.Image3, "Image3");
    widget(w.Image5, "Image5");
    widget(w.Image6, "Image6");
    widget(w.Combo1, "Combo1");
    return parts;
}

// Every text is whole inside its label and the window, and no two parts
// overlap.
void Expect_Nothing_Clipped_Or_Covered(const ui::Form1& w, const std::string& where) {
    const QRect client = w.centralWidget()->rect();
    for (const QLabel* l : {static_cast<const QLabel*>(w.Label7), static_cast<const QLabel*>(w.Label2[0])}) {
        if (l->isHidden()) continue;
        EXPECT_TRUE(l->geometry().contains(Text_Rect(l))) << where << ": " << l->text().toStdString();
    }
    for (const QLabel* l : w.Label1) {
        if (l->isHidden()) continue;
        EXPECT_TRUE(l->geometry().contains(Text_Rect(l))) << where << ": " << l->text().toStdString();
    }
    const auto parts = Visible_Parts(w);
    for (size_t a = 0; a < parts.size(); ++a) {
        EXPECT_TRUE(client.contains(parts[a].rect)) << where << ": " << parts[a].name << " leaves the window";
        for (size_t b = a + 1; b < parts.size(); ++b)
            EXPECT_FALSE(parts[a].rect.intersects(parts[b].rect))
                << where << ": " << parts[a].name << " and " << parts[b].name << " overlap";
    }
}

TEST_F(Ui_Test, EveryPartOfTheListOfWordsNotFoundTakesClicks) {
    w->Combo1->addItem("zorblax");
    const QRect list = w->Combo1->geometry();
    const QPoint points[] = {list.center(), list.topLeft() + QPoint(2, 2), list.bottomLeft() + QPoint(2, -2),
                             list.bottomRight() - QPoint(2, 2), QPoint(list.center().x(), list.bottom() - 1)};
    for (const QPoint& p : points) {
        const QWidget* hit = w->centralWidget()->childAt(p);
        EXPECT_TRUE(hit == w->Combo1 || w->Combo1->isAncestorOf(hit))
            << p.x() << "," << p.y() << ": " << (hit ? hit->metaObject()->className() : "nothing");
    }
}

TEST_F(Ui_Test, CtrlShortcutsActWhenPressedOncePerPressWhicheverKeyIsLetGoFirst) {
    struct Case {
        Qt::Key key;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {Qt::Key_D, [&] { return w->Dictionary->isVisible(); }},
        {Qt::Key_O, [&] { return w->User_Databases->isVisible(); }},
        {Qt::Key_F, [&] { return w->Find_Replace->isVisible(); }},
        {Qt::Key_E, [&] { return Box(0).isEmpty() && Box(1).isEmpty(); }},
        {Qt::Key_T, [&] { return Box(1).contains("house", Qt::CaseInsensitive); }},
    };
    for (const auto& k : cases) {
        for (QWidget* tool : {static_cast<QWidget*>(w->Dictionary), static_cast<QWidget*>(w->User_Databases),
                              static_cast<QWidget*>(w->Find_Replace)})
            tool->hide();
        Set_Box(0, "Talo.");
        Set_Box(1, "");
        // Ctrl goes down, then the key; the command runs before either is let go.
        Key_Press(w->Text1[0], k.key, Qt::ControlModifier);
        EXPECT_TRUE(k.done()) << QKeySequence(k.key).toString().toStdString();
        // Ctrl let go first: the key's release comes without it and does nothing more.
        Key_Up(w->Text1[0], k.key);
    }

    // The direction switch shows that a press counts once: held down, the
    // key repeats its press, and its release adds nothing.
    ASSERT_FALSE(w->English_Is_Source());
    Key_Press(w->Text1[0], Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(w->English_Is_Source());
    Key_Press(w->Text1[0], Qt::Key_K, Qt::ControlModifier, true);
    Key_Press(w->Text1[0], Qt::Key_K, Qt::ControlModifier, true);
    Key_Up(w->Text1[0], Qt::Key_K, Qt::ControlModifier);
    Key_Up(w->Text1[0], Qt::Key_K);
    EXPECT_TRUE(w->English_Is_Source());
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(Ui_Test, AnEscThatClosesAPopUpDoesNotReachTheMainWindow) {
    w->Combo1->addItem("zorblax");
    w->Combo1->addItem("qwerty");
    w->Combo1->setFocus();
    w->Combo1->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // The press goes to the open list and closes it; the release then comes
    // to the list's box.
    QTest::keyPress(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Key_Up(w->Combo1, Qt::Key_Escape);

    w->Text1[0]->setFocus();
    w->Menu_Title[2]->popup(w->mapToGlobal(QPoint(10, 10)));
    popup = QApplication::activePopupWidget();
    ASSERT_EQ(popup, w->Menu_Title[2]);
    QTest::keyPress(popup, Qt::Key_Escape);
    EXPECT_FALSE(w->Menu_Title[2]->isVisible());
    Key_Up(w->Text1[0], Qt::Key_Escape);
    EXPECT_TRUE(dialogs.asked.empty());

    // An Esc that nothing else takes still asks the exit question, in the list
    // and in a box.
    Key_Press(w->Combo1, Qt::Key_Escape);
    Key_Press(w->Text1[1], Qt::Key_Escape);
    EXPECT_EQ(dialogs.asked, std::vector<QString>(2, "Lopetetaanko?"));
}

// The captions of the buttons of a box as the message boxes make it.
std::vector<QString> Button_Captions(const ui::Dialogs& d, QMessageBox::Icon icon) {
    const auto box = d.Make_Box(icon, "?", nullptr);
    std::vector<QString> captions;
    for (QAbstractButton* b : box->buttons()) captions.push_back(b->text());
    std::sort(captions.begin(), captions.end());
    return captions;
}

TEST(Message_Boxes, TheButtonsFollowTheInterfaceLanguage) {
    test::Test_Application();
    ui::Dialogs d;
    EXPECT_EQ(Button_Captions(d, QMessageBox::Question), (std::vector<QString>{"&Ei", QString::fromUtf8("&Kyllä")}));
    EXPECT_EQ(Button_Captions(d, QMessageBox::Information), std::vector<QString>{"OK"});
    EXPECT_EQ(Button_Captions(d, QMessageBox::Warning), std::vector<QString>{"OK"});
    d.Set_English_Interface(true);
    EXPECT_EQ(Button_Captions(d, QMessageBox::Question), (std::vector<QString>{"&No", "&Yes"}));
}

// The button that a key pressed in a question of the real message boxes
// clicks, as soon as the question shows.
QMessageBox::StandardButton Answer_To_Key(const ui::Dialogs& d, Qt::Key key) {
    const auto box = d.Make_Box(QMessageBox::Question, "?", nullptr);
    box->show();
    QApplication::setActiveWindow(box.get());
    QWidget* target = box->focusWidget() ? box->focusWidget() : box.get();
    QTest::keyClick(target, key);
    // An access key clicks its button after a short animation.
    QElapsedTimer t;
    t.start();
    while (box->clickedButton() == nullptr && t.elapsed() < test::Patience_Ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return box->clickedButton() ? box->standardButton(box->clickedButton()) : QMessageBox::NoButton;
}

TEST(Message_Boxes, EnterOrEscInAQuestionAnswersNoAndOnlyTheYesKeyAnswersYes) {
    test::Test_Application();
    ui::Dialogs d;
    struct Case {
        Qt::Key key;
        bool english;
        QMessageBox::StandardButton answer;
    };
    const Case cases[] = {
        {Qt::Key_Return, false, QMessageBox::No}, {Qt::Key_Enter, false, QMessageBox::No},
        {Qt::Key_Escape, false, QMessageBox::No}, {Qt::Key_Space, false, QMessageBox::No},
        {Qt::Key_Return, true, QMessageBox::No},  {Qt::Key_K, false, QMessageBox::Yes},
        {Qt::Key_Y, true, QMessageBox::Yes},
    };
    for (const auto& k : cases) {
        d.Set_English_Interface(k.english);
        EXPECT_EQ(Answer_To_Key(d, k.key), k.answer) << QKeySequence(k.key).toString().toStdString();
    }
    const auto box = d.Make_Box(QMessageBox::Question, "?", nullptr);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
}

TEST_F(Ui_Test, TheMainWindowGivesTheMessageBoxesItsInterfaceLanguage) {
    EXPECT_FALSE(dialogs.English_Interface());
    w->Label8_Click(0);
    EXPECT_TRUE(dialogs.English_Interface());
    w->Image4_Click();
    EXPECT_FALSE(dialogs.English_Interface());
}

TEST_F(Ui_Test, NothingIsClippedOrCoveredAtTheSmallestSizeAndAtWiderOnes) {
    for (int english = 0; english < 2; ++english) {
        w->Label8_Click(english == 1 ? 0 : 1);
        const std::string language = english ? "English" : "Finnish";
        w->resize(300, 200);
        QCoreApplication::processEvents();
        EXPECT_GT(w->minimumWidth(), 500);
        EXPECT_GT(w->minimumHeight(), 300);
        EXPECT_EQ(w->size(), w->minimumSize());
        Expect_Nothing_Clipped_Or_Covered(*w, language + " at the smallest size");
        for (long width : {15000L, 19000L, 24000L, 32000L}) {
            w->resize(std::max(ui::Px(width), w->minimumWidth()), ui::Px(9000));
            QCoreApplication::processEvents();
            Expect_Nothing_Clipped_Or_Covered(*w, language + " " + std::to_string(width) + " twips wide");
        }
    }
}

// The first text clipped by its label or the window, or the first two parts
// that overlap; empty when there is none.
std::string First_Clipped_Or_Covered(const ui::Form1& w) {
    for (const QLabel* l : w.Label1)
        if (!l->isHidden() && !l->geometry().contains(Text_Rect(l))) return l->text().toStdString() + " clipped";
    const QRect client = w.centralWidget()->rect();
    const auto parts = Visible_Parts(w);
    for (size_t a = 0; a < parts.size(); ++a) {
        if (!client.contains(parts[a].rect)) return parts[a].name + " leaves the window";
        for (size_t b = a + 1; b < parts.size(); ++b)
            if (parts[a].rect.intersects(parts[b].rect)) return parts[a].name + " and " + parts[b].name + " overlap";
    }
    return std::string();
}

// Every caption whole and clear of the rest at every width that the window
// allows, pixel by pixel from its smallest width to the screen's: on this
// screen, on 1600 x 1000 at twice the scale (800 x 500) and on 1366 x 768 at
// 1.5 (910 x 512), in both interface languages.
TEST_F(Ui_Test, EveryCaptionIsWholeAtEveryWidthTheWindowAllows) {
    // As the window starts, and after each interface switch, at the size it
    // has (the captions arrive after the window took its size).
    EXPECT_EQ(First_Clipped_Or_Covered(*w), "") << "as started, " << w->width() << " pixels wide";
    for (int index : {0, 1}) {
        w->Label8_Click(index);
        EXPECT_EQ(First_Clipped_Or_Covered(*w), "") << "after a switch, " << w->width() << " pixels wide";
    }
    const QSize frame = w->frameGeometry().size() - w->size();
    const QSize rooms[] = {w->Client_Room(), QSize(800, 500) - frame, QSize(910, 512) - frame};
    for (const QSize& room : rooms)
        for (int english = 0; english < 2; ++english) {
            w->Label8_Click(english == 1 ? 0 : 1);
            w->Update_Minimum_Size(room);
            ASSERT_LE(w->minimumWidth(), room.width());
            int failures = 0;
            for (int width = w->minimumWidth(); width <= room.width() && failures < 5; ++width) {
                w->resize(width, w->minimumHeight());
                QCoreApplication::processEvents();
                const std::string problem = First_Clipped_Or_Covered(*w);
                if (problem.empty()) continue;
                ++failures;
                ADD_FAILURE() << (english ? "English" : "Finnish") << ", room " << room.width() << "x" << room.height()
                              << ", " << w->width() << " pixels wide: " << problem;
            }
        }
}

TEST_F(Ui_Test, EachCaptionStandsCentredUnderItsPictureAtEverySize) {
    const std::pair<int, const QWidget*> captions[] = {{3, w->Image5}, {4, w->Image2}, {5, w->Image6}};
    for (int english = 0; english < 2; ++english) {
        w->Label8_Click(english == 1 ? 0 : 1);
        for (long width : {0L, 12000L, 15000L, 19000L, 24000L, 32000L}) {
            w->resize(std::max(ui::Px(width), w->minimumWidth()), ui::Px(9000));
            QCoreApplication::processEvents();
            for (const auto& [k, picture] : captions)
                EXPECT_LE(std::abs(Text_Rect(w->Label1[k]).center().x() - picture->geometry().center().x()), 2)
                    << w->Label1[k]->text().toStdString() << " at " << w->width() << " pixels";
        }
    }
}

// Every control of a tool window stands inside it, and the window with its
// frame inside the room.
bool Fits(const QWidget* window, QSize room) {
    if (window->frameGeometry().width() > room.width() || window->frameGeometry().height() > room.height())
        return false;
    for (const QWidget* c : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isHidden() && !window->rect().contains(c->geometry())) return false;
    return true;
}

void Expect_Fits(const QWidget* window, QSize room, const std::string& where) {
    EXPECT_LE(window->frameGeometry().width(), room.width()) << where;
    EXPECT_LE(window->frameGeometry().height(), room.height()) << where;
    for (const QWidget* c : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isHidden()) {
            EXPECT_TRUE(window->rect().contains(c->geometry())) << where << ": " << c->metaObject()->className();
        }
}

TEST_F(Ui_Test, OnASmallScreenEveryWindowFitsAndEveryControlStaysReachable) {
    // The offscreen screen (800 x 600), and 800 x 500: a 1600 x 1000 screen
    // at twice the scale.
    const QSize frame = w->frameGeometry().size() - w->size();
    const QSize rooms[] = {w->Client_Room(), QSize(800, 500) - frame};
    for (const QSize& room : rooms) {
        const std::string size = std::to_string(room.width()) + "x" + std::to_string(room.height());
        for (int english = 0; english < 2; ++english) {
            w->Label8_Click(english == 1 ? 0 : 1);
            w->Update_Minimum_Size(room);
            EXPECT_LE(w->minimumWidth(), room.width()) << size;
            EXPECT_LE(w->minimumHeight(), room.height()) << size;
            w->resize(w->minimumSize());
            QCoreApplication::processEvents();
            Expect_Nothing_Clipped_Or_Covered(*w, size + (english ? " English" : " Finnish"));
        }
        w->Dictionary->Fit_To(room + frame);
        Expect_Fits(w->Dictionary, room + frame, "dictionary " + size);
        w->Help->Fit_To(room + frame);
        Expect_Fits(w->Help, room + frame, "help " + size);
    }
    // As shown on this screen.
    w->Update_Minimum_Size();
    const QRect screen = w->screen()->availableGeometry();
    EXPECT_LE(w->minimumWidth() + frame.width(), screen.width());
    w->Prepare_Dictionary_Window();
    w->Dictionary->Show_Window();
    w->Help->Show_Window();
    // The windows fit themselves once framed (a timer after they are shown).
    Wait_For([&] { return Fits(w->Dictionary, screen.size()) && Fits(w->Help, screen.size()); });
    for (const QWidget* tool : {static_cast<QWidget*>(w->Dictionary), static_cast<QWidget*>(w->Help)})
        Expect_Fits(tool, screen.size(), tool->windowTitle().toStdString());
}

TEST(Window_Size, AToolWindowIsNeverSmallerThanItsControls) {
    test::Test_Application();
    QWidget window;
    auto* control = new QWidget(&window);
    ui::Place(control, 120, 240, 3000, 2000);
    // Sizes of a design whose outer size leaves too little inside (as a tall
    // title bar does), and one that leaves room.
    ui::Set_Outer_Size(&window, 2000, 1500);
    EXPECT_EQ(window.size(), QSize(ui::Px(120 + 3000 + 120), ui::Px(240 + 2000 + 120)));
    ui::Set_Outer_Size(&window, 6000, 5000);
    EXPECT_EQ(window.size(), QSize(ui::Px(6000), ui::Px(5000)));
}

TEST_F(Ui_Test, OpenToolWindowsFollowAnInterfaceSwitch) {
    w->Help->Show_Window();
    w->Help->Activate();
    w->Find_Replace->Show_Window();
    w->Find_Replace->Activate();
    w->User_Databases->Show_Window();
    w->User_Databases->Activate();
    w->Prepare_Dictionary_Window();
    w->Dictionary->Show_Window();
    EXPECT_EQ(w->Help->Text1->toPlainText(), QString::fromUtf8("Suomenkielinen ohje.\n"));

    w->Label8_Click(0);
    EXPECT_EQ(w->Help->Text1->toPlainText(), "English help.\nSecond line.\n");
    EXPECT_EQ(w->Find_Replace->Command1[0]->text(), "Find next");
    EXPECT_EQ(w->Find_Replace->Command1[2]->text(), "Replace all");
    EXPECT_EQ(w->User_Databases->Option1[0]->text(), "Noun");
    EXPECT_EQ(w->User_Databases->Check1[0]->text(), "Finnish > English");
    EXPECT_EQ(w->Dictionary->Label1->text(), "Synonyms and antonyms");

    w->Label8_Click(1);
    EXPECT_EQ(w->Help->Text1->toPlainText(), QString::fromUtf8("Suomenkielinen ohje.\n"));
    EXPECT_EQ(w->Find_Replace->Command1[0]->text(), "Etsi");
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The tool windows ask the window manager for a title and a close button
// only: no minimise or maximise button (a manager that honours the hints
// shows neither).
TEST_F(Ui_Test, ToolWindowsAskForNoMinimiseOrMaximiseButton) {
    for (QWidget* tool : {static_cast<QWidget*>(w->Dictionary), static_cast<QWidget*>(w->User_Databases),
                          static_cast<QWidget*>(w->Help), static_cast<QWidget*>(w->Find_Replace)}) {
        const Qt::WindowFlags flags = tool->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << tool->objectName().toStdString();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << tool->objectName().toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << tool->objectName().toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << tool->objectName().toStdString();
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

using test::Ui_Test;

// Where a control of the main window stands on the screen.
QRect On_Screen(const QWidget* c) { return QRect(c->mapToGlobal(QPoint(0, 0)), c->size()); }

// The help window fits the screen and leaves uncovered what opens and closes
// it (the help picture and caption) and the language link, in both
// interface languages: on this screen, where centring it would cover them,
// and on a screen of 800 x 500 pixels without a window manager (1600 x 1000
// at twice the scale), where the main window fills the screen. Esc in it
// closes it and gives the main window's box the focus again.
TEST_F(Ui_Test, TheHelpWindowFitsAndLeavesItsWayOutUncovered) {
    const QSize frame = w->frameGeometry().size() - w->size();
    for (int small = 0; small < 2; ++small) {
        if (small) {
            w->Update_Minimum_Size(QSize(800, 500) - frame);
            w->move(0, 0);
            w->resize(w->minimumSize());
            QCoreApplication::processEvents();
        }
        const QRect area = small ? QRect(0, 0, 800, 500) : w->screen()->availableGeometry();
        const std::string where = small ? "800x500" : "this screen";
        for (int english = 0; english < 2; ++english) {
            w->Label8_Click(english == 1 ? 0 : 1);
            if (small) w->Help->Fit_Clear_Of_Main(area);
            else w->Help->Show_Window();
            auto covered = [&] {
                std::vector<std::string> names;
                const QRect help = w->Help->frameGeometry();
                const std::pair<const QWidget*, const char*> controls[] = {
                    {w->Image3, "help picture"}, {w->Label1[6], "help caption"}, {w->Label8[0], "Label8(0)"},
                    {w->Label8[1], "Label8(1)"}, {w->Image4[0], "Image4(0)"},    {w->Image4[1], "Image4(1)"}};
                for (const auto& [c, name] : controls)
                    if (!c->isHidden() && help.intersects(On_Screen(c))) names.push_back(name);
                return names;
            };
            // A shown window fits itself again once framed.
            if (!small) Wait_For([&] { return covered().empty(); });
            EXPECT_EQ(covered(), std::vector<std::string>{}) << where << (english ? " English" : " Finnish");
            EXPECT_TRUE(area.contains(w->Help->frameGeometry()))
                << where << ": " << w->Help->frameGeometry().x() << "," << w->Help->frameGeometry().y() << " "
                << w->Help->frameGeometry().width() << "x" << w->Help->frameGeometry().height() << ", main "
                << w->frameGeometry().width() << "x" << w->frameGeometry().height();
            EXPECT_TRUE(w->Help->rect().contains(w->Help->Text1->geometry())) << where;
            EXPECT_GT(w->Help->Text1->height(), 100) << where;
        }
    }
    w->Help->Show_Window();
    w->Text1[1]->setFocus();
    w->Focused_Box_Index = 1;
    QTest::keyClick(w->Help->Text1, Qt::Key_Escape);
    EXPECT_FALSE(w->Help->isVisible());
    EXPECT_EQ(w->focusWidget(), w->Text1[1]);
}

// The task bar shows the main window by the program's name, while the title
// bar keeps the caption with the blanks that the window's width gives.
TEST_F(Ui_Test, TheTaskBarNamesTheProgramAndTheTitleBarKeepsItsCaption) {
    for (long width : {12000L, 15000L, 24000L}) {
        w->resize(std::max(ui::Px(width), w->minimumWidth()), ui::Px(9000));
        QCoreApplication::processEvents();
        const long W = ui::Twips(w->frameGeometry().width());
        const int blanks = static_cast<int>(std::lround(W / 105.0));
        EXPECT_EQ(w->windowTitle(), QString(blanks, ' ') + "Kavrel Obrint");
        EXPECT_EQ(w->windowIconText(), "Kavrel Obrint");
    }
}

// What an X11 window manager reads (ctest runs this on Xvfb): no tool window
// asks for an entry in the task bar, each time it is shown; the main
// window's entry reads the program's name and its title bar the caption.
TEST_F(Ui_Test, OnX11TheToolWindowsAskForNoTaskBarEntry) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the window hints are X11's";
    EXPECT_EQ(ui::Task_Bar_Name(w.get()), "Kavrel Obrint");
    EXPECT_EQ(ui::Title_Bar_Text(w.get()), w->windowTitle());
    const std::pair<QWidget*, std::function<void()>> tools[] = {
        {w->Dictionary, [&] {
             w->Prepare_Dictionary_Window();
             w->Dictionary->Show_Window();
         }},
        {w->User_Databases, [&] { w->User_Databases->Show_Window(); }},
        {w->Help, [&] { w->Help->Show_Window(); }},
        {w->Find_Replace, [&] { w->Find_Replace->Show_Window(); }}};
    for (int round = 0; round < 2; ++round)
        for (const auto& entry : tools) {
            QWidget* const tool = entry.first;
            entry.second();
            Wait_For([&] { return tool->windowHandle() && tool->windowHandle()->isExposed(); });
            EXPECT_TRUE(ui::Asks_No_Task_Bar_Entry(tool)) << tool->windowTitle().toStdString() << " " << round;
            tool->hide();
            QCoreApplication::processEvents();
        }
}

}  // namespace
}  // namespace kv

#include <QAccessible>

namespace kv {
namespace {

using test::Ui_Test;

struct Accessible_Control {
    const QWidget* widget;
    QString name;
    bool press;
};

// The controls of a window as a screen reader meets them: the tree of
// accessible objects walked from the window down, with each visible
// control's name and whether it offers a press action.
std::vector<Accessible_Control> Walk(QWidget* window) {
    std::vector<Accessible_Control> found;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
        if (!a) return;
        if (auto* w = qobject_cast<QWidget*>(a->object()); w && w->isVisibleTo(window))
            found.push_back({w, a->text(QAccessible::Name),
                             a->actionInterface() && a->actionInterface()->actionNames().contains(
                                                         QAccessibleActionInterface::pressAction())});
        for (int i = 0; i < a->childCount(); ++i) walk(a->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return found;
}

// Every control that the user reads, types into or acts on has a name in
// the interface language, and each picture or label that acts on a click
// offers a press action that does what the click does.
TEST_F(Ui_Test, AScreenReaderFindsEveryControlNamedAndEveryCommandPressable) {
    w->Prepare_Dictionary_Window();
    w->Dictionary->Show_Window();
    w->Dictionary->Activate();
    w->User_Databases->Show_Window();
    w->User_Databases->Activate();
    w->Find_Replace->Show_Window();
    w->Find_Replace->Activate();
    for (int english = 0; english < 2; ++english) {
        w->Label8_Click(english == 1 ? 0 : 1);
        const std::string language = english ? "English" : "Finnish";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w.get())->text(QAccessible::Name), "Kavrel Obrint");
        for (QWidget* window : {static_cast<QWidget*>(w.get()), static_cast<QWidget*>(w->User_Databases),
                                static_cast<QWidget*>(w->Find_Replace), static_cast<QWidget*>(w->Dictionary)}) {
            const auto controls = Walk(window);
            EXPECT_GT(controls.size(), 5u);
            for (const auto& c : controls) {
                const auto* picture = qobject_cast<const ui::Picture_Box*>(c.widget);
                const bool acts = (picture && picture->Clickable()) || qobject_cast<const ui::Click_Label*>(c.widget);
                const bool named = acts || qobject_cast<const QPlainTextEdit*>(c.widget) ||
                                   qobject_cast<const QLineEdit*>(c.widget) || qobject_cast<const QComboBox*>(c.widget);
                const std::string what = language + " " + window->windowTitle().trimmed().toStdString() + ": " +
                                         c.widget->metaObject()->className() + " " + c.name.toStdString();
                if (named) {
                    EXPECT_FALSE(c.name.trimmed().isEmpty()) << what;
                }
                if (acts) {
                    EXPECT_TRUE(c.press) << what;
                }
            }
        }
        // The names follow the interface language.
        EXPECT_EQ(w->Image2->accessibleName(), english ? "TRANSLATE" : QString::fromUtf8("KÄÄNNÄ"));
        EXPECT_EQ(w->Image7[0]->accessibleName(), english ? "CLEAR" : QString::fromUtf8("TYHJENNÄ"));
        EXPECT_EQ(w->Text1[0]->accessibleName(), english ? "Finnish" : "Suomi");
        EXPECT_EQ(w->Combo1->accessibleName(), english ? "Words not found" : QString::fromUtf8("Sanat, joita ei löytynyt"));
        EXPECT_EQ(w->User_Databases->Text1[1]->accessibleName(), english ? "English" : "Englanti");
        EXPECT_EQ(w->Find_Replace->Text1[0]->accessibleName(), english ? "Find next" : "Etsi");
        EXPECT_EQ(w->Dictionary->Text2->accessibleName(), w->Synonym_Heading());
    }
    // A press does what a click does: the left clear picture empties the left
    // box, a flag switches the direction (and the boxes' names follow it).
    Set_Box(0, "talo");
    QAccessible::queryAccessibleInterface(w->Image7[0])->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Box(0), "");
    const bool english_source = w->English_Is_Source();
    QAccessible::queryAccessibleInterface(w->Image1[0])->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_NE(w->English_Is_Source(), english_source);
    EXPECT_EQ(w->Text1[0]->accessibleName(), english_source ? "Finnish" : "English");
}

}  // namespace
}  // namespace kv
