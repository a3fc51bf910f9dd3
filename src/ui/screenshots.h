// A test mode of the program: after the start-up it shows each window in
// turn, saves a picture of it into a folder and ends.
#pragma once

#include <QString>

namespace kv::ui {

class Form1;

// Starts the round of pictures; the program ends after the last one.
void Take_Screenshots(Form1& main, const QString& folder, const QString& sample_text);

}  // namespace kv::ui
