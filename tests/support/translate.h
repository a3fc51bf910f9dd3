// Runs a whole translation as the translate command does, on a fake host.
#pragma once

#include <string>

#include "driver/driver.h"
#include "support/fake_host.h"

namespace kv::test {

// Translates `text` (Windows-1252, CR LF line ends) in the engine and returns
// what the target box receives.
std::string Translate(Engine& E, Fake_Host& host, const std::string& text, bool english_to_finnish = false);

}  // namespace kv::test
