// The help window (Form3): the help text of the interface language.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>

namespace kv::ui {

class Form1;

class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(Form1& main);
    void Centre_On_Screen();
    // The activation handler: the help text of the interface language.
    void Activate();
    void Show_Window();
    // Sizes the window to its design, or to the room (pixels, frame
    // included) of a smaller screen.
    void Fit_To(QSize room);
    // Fits the window to the screen's available `area` (pixels) and keeps it
    // off the main window's help picture and caption and its language link:
    // on a screen too small to centre it clear of them it stands below them,
    // as tall as the room there allows. Without a window manager (no close
    // button) they stay the way out, with Esc.
    void Fit_Clear_Of_Main(const QRect& area);

    QPlainTextEdit* Text1;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    Form1& main_;
};

}  // namespace kv::ui
