// The find-and-replace window (Form4): finds a text in the main window's box
// that last had the focus, step by step, and replaces its first or all
// occurrences.
#pragma once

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

    QLineEdit* Text1[2];  // 0 find text, 1 replacement
    QPushButton* Command1[3];

    // From 1; 0 while unset.
    long Search_Start = 0;
    QString Last_Find_Text;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Find_Next();
    void Replace(bool all);

    Form1& main_;
};

}  // namespace kv::ui
