// The program's own pictures, drawn with QPainter at whatever size a control
// has, so that they stay sharp at any scale.
#pragma once

#include <QPainter>
#include <QRectF>

namespace kv::ui {

enum class Picture {
    None,
    English_Flag,
    Finnish_Flag,
    Translate,      // the main window's translate button
    Dictionary,     // dictionary window button (an open book)
    User_Database,  // user-database window button
    Help,           // help window button
    Clear,          // empties a text box
    Search,         // the dictionary window's search button
    Search_Frame,   // the frame behind the search button
    Arrow,          // stands between the dictionary window's flags
    Save,           // the user-database window's save button
};

void Paint_Picture(QPainter& p, Picture picture, const QRectF& r);

}  // namespace kv::ui
