#include "ui/find_replace_window.h"

#include <QTextCursor>
#include <QTimer>

#include "ui/controls.h"
#include "ui/main_window.h"
#include "ui/twips.h"

namespace kv::ui {

Form4::Form4(Form1& main) : QWidget(&main, Qt::Tool), main_(main) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle("Kavrel Obrint");
    Set_Outer_Size(this, 4095, 1830);
    for (int i = 0; i < 2; ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setFont(Arial(9.75));
        Place(Text1[i], 120, i == 0 ? 120 : 720, 3855, 375);
        On_Key_Up(Text1[i], [this](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) Command1_Click(0);
            else if (key == Qt::Key_Escape) hide();
        });
    }
    const char* captions[3] = {"Find next", "Replace", "Replace all"};
    const long places[3][2] = {{120, 1215}, {1440, 1095}, {2640, 1335}};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(captions[i], this);
        Command1[i]->setCursor(Qt::PointingHandCursor);
        Command1[i]->setAutoDefault(false);
        Place(Command1[i], places[i][0], 1320, places[i][1], 375);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        On_Key_Up(Command1[i], [this](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Escape) hide();
        });
    }
}

void Form4::Show_Window() {
    show();
    raise();
    activateWindow();
}

void Form4::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The frame is known once the window manager has framed the window.
    QTimer::singleShot(50, this, [this] { Set_Outer_Size(this, 4095, 1830); });
}

bool Form4::event(QEvent* e) {
    const bool result = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && !main_.Program_Ended() && !main_.Messages.Returning_To(this))
        Activate();
    return result;
}

void Form4::Activate() {
    // Over the box that is not searched, so that it never covers the match.
    const Box_Edit* over = main_.Text1[main_.Focused_Box_Index == 0 ? 1 : 0];
    const QPoint at = over->mapToGlobal(QPoint(Px(700), Px(1000)));
    move(at);
    for (int i = 0; i < 3; ++i) Command1[i]->setText(main_.Message(123 + i));
    Text1[0]->setFocus();
    Text1[0]->selectAll();
}

void Form4::Command1_Click(int Index) {
    switch (Index) {
        case 0: Find_Next(); break;
        case 1: Replace(false); break;
        case 2: Replace(true); break;
        default: break;
    }
}

void Form4::Find_Next() {
    const QString find = Text1[0]->text();
    if (Search_Start < 1) Search_Start = 1;
    if (find != Last_Find_Text) Search_Start = 1;
    if (find.isEmpty()) return;
    Box_Edit* box = main_.Text1[main_.Focused_Box_Index];
    const QString text = Box_Plain_Text(box);
    const qsizetype hit = Search_Start - 1 <= text.size() ? text.indexOf(find, Search_Start - 1, Qt::CaseSensitive) : -1;
    if (hit < 0) return;
    box->activateWindow();
    box->setFocus();
    QTextCursor c(box->document());
    c.setPosition(static_cast<int>(hit));
    c.setPosition(static_cast<int>(hit + find.size()), QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    Search_Start = static_cast<long>(hit) + 2;
    Last_Find_Text = find;
}

void Form4::Replace(bool all) {
    const QString find = Text1[0]->text();
    if (find.isEmpty()) return;
    Box_Edit* box = main_.Text1[main_.Focused_Box_Index];
    QString text = Box_Plain_Text(box);
    if (all) {
        text.replace(find, Text1[1]->text(), Qt::CaseSensitive);
    } else {
        const qsizetype hit = text.indexOf(find, 0, Qt::CaseSensitive);
        if (hit >= 0) text.replace(hit, find.size(), Text1[1]->text());
    }
    // The whole text is put back as one edit, which Ctrl+Z undoes.
    QTextCursor c(box->document());
    c.select(QTextCursor::Document);
    c.insertText(text);
    Show_Window();
}

}  // namespace kv::ui
