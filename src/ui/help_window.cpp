#include "ui/help_window.h"

#include <QScreen>
#include <QTimer>

#include "ui/controls.h"
#include "ui/main_window.h"
#include "ui/twips.h"

namespace kv::ui {

Form3::Form3(Form1& main) : QWidget(&main, Qt::Tool), main_(main) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle("Help");
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    Text1 = new QPlainTextEdit(this);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(Arial(9.75));
    Fit_To(Screen_Room(main_));
}

void Form3::Fit_To(QSize room) {
    // On a screen smaller than the design the text box gives up the room.
    const QSize inside = Inside_Room(this, room);
    const long less_width = std::clamp(9840 - Twips(inside.width()), 0L, 6000L);
    const long less_height = std::clamp(8175 - Twips(inside.height()), 0L, 6000L);
    Place(Text1, 120, 120, 9615 - less_width, 7935 - less_height);
    Set_Outer_Size(this, 9840 - less_width, 8175 - less_height);
}

void Form3::Centre_On_Screen() {
    if (const QScreen* s = main_.screen()) {
        const QRect a = s->availableGeometry();
        move(a.left() + a.width() / 2 - width() / 2, a.top() + a.height() / 2 - height() / 2);
    }
}

void Form3::Show_Window() {
    show();
    raise();
    activateWindow();
}

void Form3::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The frame is known once the window manager has framed the window.
    QTimer::singleShot(50, this, [this] { Fit_To(Screen_Room(main_)); });
}

bool Form3::event(QEvent* e) {
    const bool result = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && !main_.Program_Ended() && !main_.Messages.Returning_To(this))
        Activate();
    return result;
}

void Form3::Activate() {
    const Text& help = main_.English_Interface() ? main_.E.First_Help_Text : main_.E.Second_Help_Text;
    Text1->setPlainText(Text_Converter::From_Code_Page(help));
}

}  // namespace kv::ui
