/*
 * Finds and replaces text in the main window's box that Focused_Box_Index names, looked up anew at
 * each command. Commands come in through Command1_Click, which runs them inside the main window's
 * Guarded and then refreshes the result line. Find_Next remembers its place between clicks in
 * Search_Start and Last_Find_Text, while Replace edits a copy of the text and writes it back once.
 * Sizes follow the texts: Set_Captions has to end in Lay_Out, because the captions of the
 * interface language decide the window's width.
 */
#include "ui/find_replace_window.h"

#include <QTextCursor>
#include <algorithm>

#include "ui/controls.h"
#include "ui/main_window.h"
#include "ui/task_bar.h"
#include "ui/twips.h"

namespace kv::ui {

namespace {

// What Replace all tells, Finnish first, then English.
const char* Replaced_None[2] = {"Etsitt\u00e4v\u00e4\u00e4 teksti\u00e4 ei l\u00f6ytynyt.",
                                "The text to find was not found."};
const char* Replaced_One[2] = {"Korvattiin 1 kohta.", "1 occurrence replaced."};
const char* Replaced_Many[2] = {"Korvattiin %1 kohtaa.", "%1 occurrences replaced."};

// The design's places, in twips: the margin, the boxes' width and tops, the
// buttons' lefts and widths and their top, the gap between two buttons.
constexpr long Margin = 120;
constexpr long Box_Width = 3855;
constexpr long Box_Tops[2] = {120, 720};
constexpr long Box_Height = 375;
constexpr long Button_Widths[3] = {1215, 1095, 1335};
constexpr long Button_Top = 1320;
constexpr long Button_Gap = 105;

// Twips that a control needs at its present font, never less than the design's height for a box.
long Needed_Height(const QWidget* w) { return std::max(Box_Height, Twips(w->sizeHint().height())); }

}  // namespace

Form4::Form4(Form1& main) : QWidget(&main, Qt::Tool), main_(main) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    Keep_Out_Of_Task_Bar(this);
    setWindowTitle("Kavrel Obrint");
    for (int i = 0; i < 2; ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setFont(Arial(9.75));
        // Enter in either box, the replacement box included, runs Find next.
        On_Key_Up(Text1[i], [this](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) Command1_Click(0);
        });
        On_Key_Press(Text1[i], [this](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Escape) hide();
        });
    }
    const char* captions[3] = {"Find next", "Replace", "Replace all"};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(captions[i], this);
        Command1[i]->setCursor(Qt::PointingHandCursor);
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        On_Key_Press(Command1[i], [this](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Escape) hide();
        });
    }
    Result_Line = new QLabel(this);
    // Lay_Out measures the boxes, the buttons and Result_Line, so all of them must exist by now.
    Lay_Out();
}

void Form4::Lay_Out() {
    long widths[3];
    long row_width = 0, button_height = Box_Height;
    for (int i = 0; i < 3; ++i) {
        widths[i] = std::max(Button_Widths[i], Twips(Command1[i]->sizeHint().width()));
        // At the design's widths the row is 1215 + 105 + 1095 + 105 + 1335 = 3855 twips, exactly
        // Box_Width; a longer caption widens the whole window.
        row_width += widths[i] + (i > 0 ? Button_Gap : 0);
        button_height = std::max(button_height, Needed_Height(Command1[i]));
    }
    // The line under the buttons holds the longest of its texts whole.
    const int language = main_.English_Interface() ? 1 : 0;
    long line_width = 0;
    for (const char* text : {Replaced_None[language], Replaced_One[language], Replaced_Many[language]}) {
        // Five digits stand for the count, since Show_Result changes the line without a new
        // layout.
        const QString line = QString::fromUtf8(text).replace("%1", "00000");
        line_width = std::max(line_width, Twips(Result_Line->fontMetrics().horizontalAdvance(line)) + 60);
    }
    const long width = std::max({Box_Width, row_width, line_width});
    const long box_height = std::max(Needed_Height(Text1[0]), Needed_Height(Text1[1]));
    // With boxes 375 high, 120 + 375 + 120 = 615 and the design's 720 holds; only boxes higher
    // than 480 push the second one down.
    const long second_top = std::max(Box_Tops[1], Box_Tops[0] + box_height + Margin);
    Place(Text1[0], Margin, Box_Tops[0], width, box_height);
    Place(Text1[1], Margin, second_top, width, box_height);
    const long button_top = std::max(Button_Top, second_top + box_height + 225);
    long left = Margin;
    for (int i = 0; i < 3; ++i) {
        Place(Command1[i], left, button_top, widths[i], button_height);
        left += widths[i] + Button_Gap;
    }
    const long line_top = button_top + button_height + Margin / 2;
    const long line_height = Twips(Result_Line->fontMetrics().height()) + 30;
    Place(Result_Line, Margin, line_top, width, line_height);
    setFixedSize(Px(Margin + width + Margin), Px(line_top + line_height + Margin / 2));
}

void Form4::Show_Window() {
    show();
    raise();
    activateWindow();
}

bool Form4::event(QEvent* e) {
    const bool result = QWidget::event(e);
    // While Returning_To holds for this window, it is neither moved nor its find text selected
    // again.
    if (e->type() == QEvent::WindowActivate && !main_.Program_Ended() && !main_.Messages.Returning_To(this))
        Activate();
    return result;
}

void Form4::hideEvent(QHideEvent* e) {
    // The result line belongs to the last Replace all while the window stays
    // open (it shows itself again after a replacement, which may activate it).
    replaced_ = -1;
    Show_Result();
    QWidget::hideEvent(e);
}

void Form4::Activate() {
    // Over the box that is not searched, so that it never covers the match.
    const Box_Edit* over = main_.Text1[main_.Focused_Box_Index == 0 ? 1 : 0];
    const QPoint at = over->mapToGlobal(QPoint(Px(700), Px(1000)));
    // The window returns to this place at each call, even after the user has dragged it away.
    move(at);
    Set_Captions();
    Text1[0]->setFocus();
    Text1[0]->selectAll();
}

void Form4::Set_Captions() {
    for (int i = 0; i < 3; ++i) Command1[i]->setText(main_.Message(123 + i));
    // For screen readers: the find box by the find command, the replacement
    // box by the replace command.
    for (int i = 0; i < 2; ++i) Text1[i]->setAccessibleName(main_.Message(123 + i));
    Show_Result();
    Lay_Out();
}

void Form4::Show_Result() {
    const int language = main_.English_Interface() ? 1 : 0;
    // With replaced_ at -1 no branch applies and the line is emptied.
    QString line;
    if (replaced_ == 0) line = QString::fromUtf8(Replaced_None[language]);
    else if (replaced_ == 1) line = QString::fromUtf8(Replaced_One[language]);
    else if (replaced_ > 1) line = QString::fromUtf8(Replaced_Many[language]).arg(replaced_);
    Result_Line->setText(line);
}

void Form4::Command1_Click(int Index) {
    // Cleared first, so that Find next or a single Replace removes the count of an earlier Replace
    // all.
    replaced_ = -1;
    main_.Guarded(this, [&] {
        switch (Index) {
            case 0: Find_Next(); break;
            case 1: Replace(false); break;
            case 2: Replace(true); break;
            default: break;
        }
    });
    Show_Result();
}

void Form4::Find_Next() {
    const QString find = Text1[0]->text();
    if (Search_Start < 1) Search_Start = 1;
    // A changed find text is searched from the top again.
    if (find != Last_Find_Text) Search_Start = 1;
    if (find.isEmpty()) return;
    Box_Edit* box = main_.Text1[main_.Focused_Box_Index];
    const QString text = Box_Plain_Text(box);
    // Search_Start counts from 1, indexOf from 0. A start beyond the end, as after the text has
    // been shortened, counts as a miss.
    const qsizetype hit = Search_Start - 1 <= text.size() ? text.indexOf(find, Search_Start - 1, Qt::CaseSensitive) : -1;
    // A miss leaves the selection and Search_Start alone; the search does not wrap to the top.
    if (hit < 0) return;
    box->activateWindow();
    box->setFocus();
    QTextCursor c(box->document());
    // The offset in the plain text serves directly as a document position, so Box_Plain_Text must
    // give one character for each position.
    c.setPosition(static_cast<int>(hit));
    c.setPosition(static_cast<int>(hit + find.size()), QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    // One character past the start of the match, so overlapping matches are found: "aa" in "aaa"
    // hits at 0, Search_Start becomes 2, and the next search hits at 1.
    Search_Start = static_cast<long>(hit) + 2;
    Last_Find_Text = find;
}

void Form4::Replace(bool all) {
    const QString find = Text1[0]->text();
    // An empty text matches at every position, and the loop below would never end.
    if (find.isEmpty()) return;
    Box_Edit* box = main_.Text1[main_.Focused_Box_Index];
    QString text = Box_Plain_Text(box);
    const QString by = Text1[1]->text();
    long count = 0;
    // Left to right; a replaced part is not searched again.
    for (qsizetype at = text.indexOf(find, 0, Qt::CaseSensitive); at >= 0;
         at = text.indexOf(find, at + by.size(), Qt::CaseSensitive)) {
        text.replace(at, find.size(), by);
        ++count;
        // A single replacement takes the first occurrence in the whole text, wherever Find next
        // stands.
        if (!all) break;
    }
    // Set before Show_Window, whose activation may redraw the result line from it. Zero is kept
    // too and shows the "not found" text.
    if (all) replaced_ = count;
    if (count > 0) {
        // The whole text is put back as one edit, which Ctrl+Z undoes.
        QTextCursor c(box->document());
        c.select(QTextCursor::Document);
        c.insertText(text);
    }
    Show_Window();
}

}  // namespace kv::ui
