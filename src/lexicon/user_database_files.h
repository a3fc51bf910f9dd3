// The save of user-database entries ("Finnish.oma", "English.oma"), safe
// against a kill or a failure at any point: a pair is in both files or in
// neither, and no line is ever cut.
//
// Each file is written whole (its earlier bytes unchanged, then the new entry)
// to a temporary file beside it ("Finnish.oma.new"), which is synced. Then a
// journal "Kavrel.oma-save" naming the files is written, synced and renamed
// into place: from that moment the save counts as done. The temporary files
// are renamed over the databases, the folder is synced and the journal
// removed. A save interrupted after the journal is completed by the next
// start (or the next save); one interrupted before it leaves the databases as
// they were, and its temporary files are removed.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/data_check_state.h"
#include "runtime/text.h"

namespace kv {

struct User_Database_Entry {
    std::string file_name;  // "Finnish.oma" or "English.oma"
    Text line;              // the entry without its line end; "" only prepares the file
};

// Appends the entries to their files in the folder. A missing or empty file
// is given its leading CR LF; an entry always begins on a line of its own. Returns ""
// on success, else the name of the file that could not be written (nothing
// was saved then, or the save will be completed at the next start).
std::string Save_User_Database_Entries(const std::filesystem::path& folder,
                                       const std::vector<User_Database_Entry>& entries,
                                       const Save_Hook& hook = nullptr);

// Finishes a save that was interrupted after its journal was written, and
// removes the temporary files of one interrupted before. True when nothing
// is left to finish.
bool Complete_User_Database_Save(const std::filesystem::path& folder, const Save_Hook& hook = nullptr);

}  // namespace kv
