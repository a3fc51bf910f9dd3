// The loading of the program's data at start-up.
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "lexicon/data_file_checks.h"
#include "lexicon/dictionary_reads.h"
#include "lexicon/lexicon.h"
#include "runtime/files.h"

namespace kv {

void Warn_Once(Engine& E, const Text& message) {
    if (E.Data_Warnings_Given.insert(message).second) E.host->Warn(message);
}

void Load_Program_Data(Engine& E) {
    // The data files are checked on threads of their own while they load
    // (the settings file from its loader's bytes), and the dictionaries read
    // on two more while the settings file loads.
    Start_Data_Checks(E, false);
    std::optional<Dictionary_Reads> dictionaries;
    if (E.Finnish_Bucket_Keys.empty()) dictionaries.emplace(E);
    // The settings file is read once for the interface texts, the linguistic
    // tables and its check (which begins at once from the same bytes, and
    // lets them go when it ends), and let go by the loader before the
    // dictionaries are taken in.
    {
        const auto path = E.File_Path("Kavrel.mph");
        const auto settings = std::make_shared<const File_Bytes>(path);
        std::error_code ec;
        if (!settings->Readable()) Warn_Settings_File_Unreadable(E);
        else if (std::filesystem::is_regular_file(path, ec)) Start_Settings_Check(E, settings);
        Load_Interface_Texts_From(E, settings->View());
        if (E.Tables_Loaded == 0) Load_Language_Tables_From(E, settings->View(), settings->Readable());
    }
    // (The settings file's check when the loader could not read the file.)
    Start_Data_Checks(E);
    // The word lists of the default direction, Finnish to English (the
    // linguistic tables are loaded by then).
    E.Direction_Marker = "KAVREL_SE";
    Set_Direction_Word_Lists(E);
    if (E.Finnish_Bucket_Keys.empty()) {
        E.host->Set_Loading_Notice_Visible(0, true);
        E.host->Set_Loading_Notice_Visible(1, true);
        if (dictionaries) Load_Dictionaries(E, *dictionaries);
        else Load_Dictionaries(E);
    }
    Check_Data_Files(E);
}

}  // namespace kv
