/*
 * Asks an X11 window manager to leave a tool window out of the task bar and the pager, and reads
 * back what a window's properties say. Keep_Out_Of_Task_Bar installs an event filter that makes
 * the request whenever the window is shown. The readers go through X_Connection and X_Window, and
 * give false or an empty text when there is no X11 connection or no window id yet. A build without
 * libxcb has the same functions, with nothing behind them.
 */
#include "ui/task_bar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef KAVREL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace kv::ui {

#ifdef KAVREL_HAVE_XCB
namespace {

xcb_connection_t* X_Connection() {
    // Under another platform, such as Wayland, there is no X connection to use. The connection
    // belongs to Qt and must not be closed here.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    // The 0 lets the server create the name when it does not know it yet. Each call waits for the
    // server's reply.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    // xcb allocates replies with malloc, so the caller frees them; a failed request gives null,
    // which free accepts.
    std::free(reply);
    return atom;
}

// The window's X id, when it has one (it is made when first shown).
xcb_window_t X_Window(const QWidget* w) {
    const QWindow* handle = w->windowHandle();
    // winId creates a native window when there is none. The test comes first so that a mere
    // question does not do that.
    return handle && w->testAttribute(Qt::WA_WState_Created) ? static_cast<xcb_window_t>(w->winId()) : 0;
}

std::vector<xcb_atom_t> Atom_List(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    std::vector<xcb_atom_t> atoms;
    // The length counts units of four bytes, so up to 1024 atoms are read. The 0 before the window
    // keeps the property in place after reading.
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    // A missing property comes back with format 0 and no type, and leaves the list empty.
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The value's length is in bytes: 12 bytes are 3 atoms. They are copied before the reply
        // is freed.
        atoms.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return atoms;
}

QString Text_Property(const QWidget* w, const char* name) {
    xcb_connection_t* c = X_Connection();
    const xcb_window_t window = c ? X_Window(w) : 0;
    if (!window) return QString();
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, window, Atom(c, name), Atom(c, "UTF8_STRING"), 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    QString text;
    // A property of another type comes back with no data, so it gives an empty text as well. The
    // limit of 4096 units above is 16384 bytes.
    if (reply && reply->format == 8)
        text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                 xcb_get_property_value_length(reply));
    std::free(reply);
    return text;
}

// Writes the two states into the property of the window while it is not
// mapped (Qt keeps the states it finds there when it maps the window), and
// asks a running window manager for them once it is mapped.
class Task_Bar_Filter : public QObject {
public:
    explicit Task_Bar_Filter(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            // The cast holds because the filter is installed on widgets alone, by
            // Keep_Out_Of_Task_Bar.
            auto* w = static_cast<QWidget*>(watched);
            Ask(w);
        }
        // The base class returns false, so the widget still gets its show event.
        return QObject::eventFilter(watched, e);
    }

private:
    static void Ask(QWidget* w) {
        xcb_connection_t* c = X_Connection();
        if (!c) return;
        // Here winId may create the window, unlike in X_Window, because the property needs an id
        // to be written to.
        const auto window = static_cast<xcb_window_t>(w->winId());
        const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
        const xcb_atom_t wanted[2] = {Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), Atom(c, "_NET_WM_STATE_SKIP_PAGER")};
        // The write below replaces the whole list, so the present states are read first and kept.
        // A list with one other state grows to three, and a second show adds no duplicates.
        std::vector<xcb_atom_t> atoms = Atom_List(c, window, state);
        for (xcb_atom_t a : wanted)
            if (std::find(atoms.begin(), atoms.end(), a) == atoms.end()) atoms.push_back(a);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(atoms.size()), atoms.data());
        // A mapped window changes its state through the window manager.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = state;
        message.data.data32[0] = 1;  // add
        message.data.data32[1] = wanted[0];
        message.data.data32[2] = wanted[1];
        message.data.data32[3] = 1;  // an ordinary application
        const xcb_setup_t* setup = xcb_get_setup(c);
        const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
        // The request goes to the root window, with the event masks that a window manager listens
        // on. rem counts the screens left in the iterator; at 0 its data must not be used.
        if (screens.rem > 0)
            xcb_send_event(c, 0, screens.data->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                           reinterpret_cast<const char*>(&message));
        // xcb collects requests in a buffer, and without the flush these could wait there until
        // something else sends them.
        xcb_flush(c);
    }
};

}  // namespace

// The tool is the filter's parent and deletes it. Install it before the first show, since it acts
// on show events.
void Keep_Out_Of_Task_Bar(QWidget* tool) { tool->installEventFilter(new Task_Bar_Filter(tool)); }

bool Asks_No_Task_Bar_Entry(const QWidget* window) {
    xcb_connection_t* c = X_Connection();
    const xcb_window_t id = c ? X_Window(window) : 0;
    if (!id) return false;
    const std::vector<xcb_atom_t> atoms = Atom_List(c, id, Atom(c, "_NET_WM_STATE"));
    // This tells what the window's property says, not whether a task bar follows it.
    return std::find(atoms.begin(), atoms.end(), Atom(c, "_NET_WM_STATE_SKIP_TASKBAR")) != atoms.end();
}

QString Task_Bar_Name(const QWidget* window) { return Text_Property(window, "_NET_WM_ICON_NAME"); }

QString Title_Bar_Text(const QWidget* window) { return Text_Property(window, "_NET_WM_NAME"); }

#else
// Without libxcb the program asks nothing of an X11 window manager.
void Keep_Out_Of_Task_Bar(QWidget*) {}
// The answers match those of the xcb build when it runs on another platform.
bool Asks_No_Task_Bar_Entry(const QWidget*) { return false; }
QString Task_Bar_Name(const QWidget*) { return QString(); }
QString Title_Bar_Text(const QWidget*) { return QString(); }
#endif

}  // namespace kv::ui
