// What the task bar shows of the windows: the tool windows of the main window
// are left out of it, and the main window's entry carries the program's name
// while its title bar keeps its own caption.
#pragma once

#include <QWidget>

namespace kv::ui {

// Asks the window manager to leave `tool` out of the task bar and the pager,
// each time it is shown (an X11 window manager reads the state of the
// window's _NET_WM_STATE property; other platforms leave tool windows out by
// themselves).
void Keep_Out_Of_Task_Bar(QWidget* tool);

// True when the window, as shown now, asks to be left out of the task bar
// (on X11: its _NET_WM_STATE property holds _NET_WM_STATE_SKIP_TASKBAR).
// False where the platform has no such property (offscreen).
bool Asks_No_Task_Bar_Entry(const QWidget* window);

// The name that the task bar shows for the window (on X11 its
// _NET_WM_ICON_NAME); empty where the platform has none.
QString Task_Bar_Name(const QWidget* window);

// The title of the window as the window manager reads it (on X11 its
// _NET_WM_NAME); empty where the platform has none.
QString Title_Bar_Text(const QWidget* window);

}  // namespace kv::ui
