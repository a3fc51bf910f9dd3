// The built-in copy of the interface messages of both languages, written at
// build time from data/settings/messages_*.txt (the sources of the settings
// file) by tools/settings/write_settings.py --messages-cpp.
#pragma once

#include "lexicon/data_file_checks.h"

namespace kv::ui {

const Message_Copy& Built_In_Message_Copy();

}  // namespace kv::ui
