// The find-and-replace window (Form4): finds a text in the main window's box
// that last had the focus, step by step, and replaces its first or all
// occurrences.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace kv::ui {

class Form1;

class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(Form1& main);
    // The activation handler: placed over the box that is not searched.
    void Activate();
    void Show_Window();
    // Button 0 find next, 1 replace, 2 replace all.
    void Command1_Click(int Index);
    // The buttons' captions (messages 123 to 125) and the line under them in
    // the interface language, and the window laid out to hold them.
    void Set_Captions();

    QLineEdit* Text1[2];  // 0 find text, 1 replacement
    QPushButton* Command1[3];
    // Under the buttons: how many occurrences the last Replace all replaced.
    QLabel* Result_Line;

    // From 1; 0 while unset.
    long Search_Start = 0;
    QString Last_Find_Text;

protected:
    bool event(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Find_Next();
    void Replace(bool all);
    // Places the controls at the places of the design, each grown to what
    // its text needs at the font in use, and sizes the window around them.
    void Lay_Out();
    void Show_Result();

    Form1& main_;
    // Occurrences replaced by the last Replace all; -1 when the line is empty.
    long replaced_ = -1;
};

}  // namespace kv::ui
