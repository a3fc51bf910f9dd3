// The controls the windows are built of: text boxes that report the events
// the windows handle, clickable labels and pictures, shapes and lines.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/pictures.h"

namespace kv::ui {

// A multi-line text box that reports focus, mouse and key events before (key
// and mouse down) or after (double-click) it handles them itself. Tab and
// Shift+Tab move the focus; Ctrl+Tab types a tab.
class Box_Edit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Box_Edit(QWidget* parent = nullptr);
    // Keys with Ctrl that belong to the window, not to the box: their press
    // does nothing in the box (so Ctrl+K does not delete a line) and reaches
    // Command_Key, once per press (auto-repeat left out), whether Ctrl is let
    // go before the key or after it.
    void Set_Window_Keys(std::vector<int> keys) { window_keys_ = std::move(keys); }
    // Replaces the whole text as one step of the box's undo history, so that
    // Ctrl+Z brings back what was there before (setPlainText forgets it).
    void Write_Text(const QString& text);
    // The text position under the pointer at the last double-click.
    int Double_Click_Position() const { return double_click_position_; }

signals:
    void Got_Focus();
    void Mouse_Down();
    void Mouse_Up();
    void Key_Down();
    // A window key pressed with Ctrl alone, or Esc pressed with any
    // modifiers. An Esc that a pop-up, a menu or a message box takes never
    // reaches the box, so it stops there.
    void Command_Key(int key, Qt::KeyboardModifiers modifiers);
    void Double_Clicked();
    // Ctrl+C: the window's copy command, which empties the clipboard when
    // nothing is selected.
    void Copy_Requested();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // A dropped file gives its text when it is a text file; other files are
    // refused. Other drops (text, a link) are inserted as they come.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    std::vector<int> window_keys_;
    int double_click_position_ = 0;
};

// The text of a dropped text file (UTF-8, or Windows-1252 when it is not
// UTF-8); false for anything that is not a readable local text file.
bool Text_File_Contents(const QString& path, QString& text);

// A label that acts on a click.
class Click_Label : public QLabel {
    Q_OBJECT
public:
    explicit Click_Label(QWidget* parent = nullptr);
    // What a click does (a screen reader's press action).
    void Press() { emit Clicked(); }
signals:
    void Clicked();
    void Mouse_Up();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pressed_ = false;
};

// A picture that fills its control, optionally acting on a click.
class Picture_Box : public QWidget {
    Q_OBJECT
public:
    Picture_Box(Picture picture, QWidget* parent, bool clickable = true);
    Picture Shown() const { return picture_; }
    bool Clickable() const { return clickable_; }
    // What a click does (a screen reader's press action).
    void Press() {
        if (clickable_) emit Clicked();
    }
    void Show_Picture(Picture p) {
        picture_ = p;
        update();
    }
    // The picture acts as a button does from the keyboard: it takes the focus
    // in the tab order (a dotted frame shows it) and acts on Enter when the
    // key is pressed and on Space when it is let go.
    void Act_As_Button();
signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    Picture picture_;
    bool clickable_;
    bool pressed_ = false;
    bool button_ = false;
    bool space_down_ = false;
};

// A filled rectangle, with a border line when `border` is valid.
class Shape : public QWidget {
public:
    Shape(QColor fill, QColor border, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor fill_, border_;
};

// A dotted horizontal line across the control.
class Dotted_Line : public QWidget {
public:
    Dotted_Line(QColor colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor colour_;
};

// Calls `handler` with the key and modifiers of every key release of `w`
// (auto-repeat left out).
void On_Key_Up(QWidget* w, std::function<void(int key, Qt::KeyboardModifiers modifiers)> handler);

// Calls `handler` with the key and modifiers of every key press that reaches
// `w` (auto-repeat left out). Esc is handled here: an Esc that closes a pop-up
// list or a menu goes to the pop-up, so its release alone must not act.
void On_Key_Press(QWidget* w, std::function<void(int key, Qt::KeyboardModifiers modifiers)> handler);

// Makes the clickable labels and pictures known to screen readers as
// buttons: named by their accessible name (a label by its text when it has
// none), with a press action that acts as a click. Once per program.
void Install_Accessible_Controls();

// An Arial font of the given size in points.
QFont Arial(double points, bool bold = false);

}  // namespace kv::ui
