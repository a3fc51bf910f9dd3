// The state of the data-file checks and of the user-database save: the
// built-in copy of the messages, the count of damaged files at the last start
// and the save's test hook.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace kv {

// The steps of a save, in their order, as the test hook sees them.
enum class Save_Step {
    Write_Temporary,   // the temporary file of one database
    Sync_Temporary,
    Write_Journal,
    Sync_Journal,
    Rename_Journal,    // the commit point
    Rename_Database,   // a temporary file over its database
    Sync_Folder,
    Remove_Journal,
};

// Called before every step with the file it acts on; returning false stops
// the save there, as a kill would (tests only).
using Save_Hook = std::function<bool(Save_Step, const std::filesystem::path&)>;

// The interface messages of both languages as the settings file's sources
// hold them (Windows-1252): message n is element n - 1. The windows build it
// from the same sources as the settings file and hand it to the engine.
struct Message_Copy {
    long Count = 0;
    const char* const* English = nullptr;
    const char* const* Finnish = nullptr;
};

// The data-file checks started before the load (defined with the checks);
// letting go of it waits for its threads.
struct Data_Check_Run;
struct Data_Check_Run_End {
    void operator()(Data_Check_Run* run) const;
};

struct Data_Check_State {
    // The built-in copy of the messages (none in the harness and most tests).
    const Message_Copy* Built_In_Messages = nullptr;
    // The number of data files that failed their check at the last start.
    long Damaged_Data_Files = 0;
    // The user-database window's save passes this to its steps (tests set it
    // to stop a save as a kill would).
    Save_Hook User_Database_Save_Hook;
    // The checks running on their own threads since Start_Data_Checks, until
    // Check_Data_Files reports them (none otherwise).
    std::unique_ptr<Data_Check_Run, Data_Check_Run_End> Running_Data_Checks;
};

}  // namespace kv
