#include "ui/help_window.h"

#include <QScreen>
#include <QTimer>

#include "ui/controls.h"
#include "ui/main_window.h"
#include "ui/task_bar.h"
#include "ui/twips.h"

namespace kv::ui {

Form3::Form3(Form1& main) : QWidget(&main, Qt::Tool), main_(main) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    Keep_Out_Of_Task_Bar(this);
    setWindowTitle("Help");
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    Text1 = new QPlainTextEdit(this);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(Arial(9.75));
    // Esc closes the window, and the main window's box that had the focus
    // takes it again.
    On_Key_Press(Text1, [this](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Escape) return;
        hide();
        main_.activateWindow();
        main_.Text1[main_.Focused_Box_Index]->setFocus();
    });
    Fit_To(Screen_Room(main_));
}

namespace {
QRect Available_Area(const QWidget& w) {
    const QScreen* s = w.screen();
    return s ? s->availableGeometry() : QRect(QPoint(0, 0), Screen_Room(w));
}
}  // namespace

void Form3::Fit_Clear_Of_Main(const QRect& area) {
    Fit_To(area.size());
    // A window that stands partly off the area is centred on it again.
    QRect f = frameGeometry();
    if (!area.contains(f))
        move(area.left() + std::max(0, (area.width() - f.width()) / 2),
             area.top() + std::max(0, (area.height() - f.height()) / 2));
    const QRect keep = main_.Help_Way_Out();
    if (!keep.isValid() || !frameGeometry().intersects(keep)) return;
    // Below the main window's controls, centred across, the height what is
    // left there.
    const int top = keep.bottom() + 1 + Px(60);
    Fit_To(QSize(area.width(), area.bottom() + 1 - top));
    f = frameGeometry();
    move(std::max(area.left(), area.left() + area.width() / 2 - f.width() / 2), top);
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
    Fit_Clear_Of_Main(Available_Area(main_));
    show();
    raise();
    activateWindow();
}

void Form3::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The frame is known once the window manager has framed the window.
    QTimer::singleShot(50, this, [this] { Fit_Clear_Of_Main(Available_Area(main_)); });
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
