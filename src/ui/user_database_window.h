// The user-database window (Form2): the user's own word pairs, appended to
// "Finnish.oma" and "English.oma", which the look-up reads before the
// dictionary.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "engine/engine.h"
#include "ui/controls.h"

namespace kv::ui {

class Form1;

class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(Form1& main);

    // The Load event: centred, both check boxes checked.
    void Load();
    // The activation handler.
    void Activate();
    // The captions of the check boxes (the Source menu's items) and of the
    // class options (messages 77 to 80): at every activation and at every
    // interface switch while the window is open.
    void Set_Captions();
    // Shows the window modeless (loaded anew after a close).
    void Show_Window();
    // The save button. Returns true when the pair was written (or there was
    // nothing to write).
    bool Save();
    // A word chosen in the list goes into both word boxes.
    void Combo2_Click(int index);
    void Option1_Click(int index);
    // The class digit of the selected option ("9" when none is selected).
    char Selected_Class_Digit() const;

    // Controls, named as the window's design names them.
    Shape* Shape3;
    QComboBox* Combo2;
    Picture_Box* Image3;  // the save button (index 2 of its design)
    Picture_Box* Image1[2];  // flag of the source language: 0 English, 1 Finnish
    Picture_Box* Image6[2];  // flag of the target language
    QLineEdit* Text1[2];     // 0 source word, 1 target word
    Shape* Shape1;
    QRadioButton* Option1[6];
    Shape* Shape2;
    QCheckBox* Check1[2];

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Refuses a pair that the database lines cannot hold; the message names
    // what is wrong.
    bool Refuse(const QString& finnish, const QString& english);
    bool Save_Pair();

    Form1& main_;
    Engine& E;
    bool loaded_ = false;
};

}  // namespace kv::ui
