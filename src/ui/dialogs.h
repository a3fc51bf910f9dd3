// The message boxes of the windows: questions with Yes and No, notices with
// OK. Tests put a scripted answerer in their place.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <memory>

namespace kv::ui {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A question with the buttons Yes and No and the question icon, No the
    // default button; true for Yes.
    virtual bool Ask(QWidget* parent, const QString& text);
    // A notice with the button OK and the information icon.
    virtual void Tell(QWidget* parent, const QString& text);
    // A problem with the program's data, with the warning icon.
    virtual void Warn(QWidget* parent, const QString& text);

    // The buttons' captions follow the interface language, which the main
    // window gives at start-up and at every switch (Finnish until then).
    void Set_English_Interface(bool english) { english_ = english; }
    bool English_Interface() const { return english_; }
    // A box as Ask, Tell and Warn show it: the title, the icon, the text and
    // the buttons (Yes and No for a question, else OK) with their captions.
    std::unique_ptr<QMessageBox> Make_Box(QMessageBox::Icon icon, const QString& text, QWidget* parent) const;

    // Called at every activation of a window: true when the window is the
    // one a message box has just been closed over. That activation comes from
    // the box, not from the user, and is not one of the window's own (which
    // would empty what the user typed). Either way the note is used up.
    bool Returning_To(const QWidget* window) {
        const bool returning = returning_to_ != nullptr && returning_to_ == window;
        returning_to_ = nullptr;
        return returning;
    }

protected:
    void Closed_Over(QWidget* parent) { returning_to_ = parent ? parent->window() : nullptr; }

private:
    const QWidget* returning_to_ = nullptr;
    bool english_ = false;
};

// The title of every message box.
inline const char* Message_Box_Title = "Kavrel Obrint";

// The captions of the buttons, Finnish first, then English ("&" marks the
// access key).
inline const char* Yes_Caption[2] = {"&Kyll\u00e4", "&Yes"};
inline const char* No_Caption[2] = {"&Ei", "&No"};
inline const char* Ok_Caption[2] = {"OK", "OK"};

}  // namespace kv::ui
