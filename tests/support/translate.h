// Runs a whole translation as the translate command does, on a fake host.
#pragma once

#include <string>

#include "driver/driver.h"
#include "support/fake_host.h"

namespace kv::test {

// Translates `text` (Windows-1252, CR LF line ends) in the engine and returns
// what the target box receives. (Inline: the fuzz target, built from the core
// sources alone, runs it too.)
inline std::string Translate(Engine& E, Fake_Host& host, const std::string& text, bool english_to_finnish = false) {
    host.menu = english_to_finnish ? Host::Menu_State::Checked : Host::Menu_State::Unchecked;
    host.boxes[0] = text;
    host.boxes[1].clear();
    E.Source_Box_Index = 0;
    E.Target_Box_Index = 1;
    E.Input_Text = text;
    E.Word_Pick_Mode = 0;
    Translate_Text(E);
    Show_Translation(E);
    E.Translation_Running = 0;
    return host.boxes[1];
}

}  // namespace kv::test
