// Places and sizes of the windows are given in twips (1440 to the inch); the
// screen's logical dots per inch turn them into pixels, so that the windows
// keep their proportions at any scale (15 twips to a pixel at 96 dpi).
#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace kv::ui {

inline double Screen_Dpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

// Pixels of a length in twips.
inline int Px(long twips) { return static_cast<int>(std::lround(static_cast<double>(twips) * Screen_Dpi() / 1440.0)); }
// Twips of a length in pixels.
inline long Twips(int pixels) { return std::lround(static_cast<double>(pixels) * 1440.0 / Screen_Dpi()); }

// A place and size in twips, left and top first.
struct Twip_Rect {
    long left = 0, top = 0, width = 0, height = 0;
};

inline QRect Px_Rect(long left, long top, long width, long height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// Places a control at a rectangle given in twips.
inline void Place(QWidget* w, long left, long top, long width, long height) {
    w->setGeometry(Px_Rect(left, top, width, height));
}
inline void Place(QWidget* w, const Twip_Rect& r) { Place(w, r.left, r.top, r.width, r.height); }

// Gives a fixed-size window the outer size (frame and title bar included)
// that the window's design names; the frame is known once the window is
// shown, so the windows call this again then. The inside never becomes
// smaller than its controls with their margin (the smaller of the left and
// top margins of the controls' bounds), so that a tall title bar cuts
// nothing off.
inline void Set_Outer_Size(QWidget* w, long width, long height) {
    const QWindow* handle = w->windowHandle();
    const QMargins m = handle ? handle->frameMargins() : QMargins();
    int client_width = Px(width) - m.left() - m.right();
    int client_height = Px(height) - m.top() - m.bottom();
    const QRect controls = w->childrenRect();
    if (controls.isValid()) {
        const int margin = std::max(0, std::min(controls.left(), controls.top()));
        client_width = std::max(client_width, controls.right() + 1 + margin);
        client_height = std::max(client_height, controls.bottom() + 1 + margin);
    }
    if (client_width > 0 && client_height > 0) w->setFixedSize(client_width, client_height);
}

// The available size of the screen that a window stands on (the whole
// window, frame included, must fit in it).
inline QSize Screen_Room(const QWidget& w) {
    const QScreen* screen = w.screen();
    return screen ? screen->availableGeometry().size() : QSize(1 << 20, 1 << 20);
}

// The room inside a window whose frame must stand within `room`.
inline QSize Inside_Room(const QWidget* w, QSize room) {
    const QWindow* handle = w->windowHandle();
    const QMargins m = handle ? handle->frameMargins() : QMargins();
    return room - QSize(m.left() + m.right(), m.top() + m.bottom());
}

}  // namespace kv::ui
