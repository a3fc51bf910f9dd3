// The loading of the program's data at start-up.
#include <optional>

#include "lexicon/dictionary_reads.h"
#include "lexicon/lexicon.h"

namespace kv {

void Warn_Once(Engine& E, const Text& message) {
    if (E.Data_Warnings_Given.insert(message).second) E.host->Warn(message);
}

void Load_Program_Data(Engine& E) {
    // The data files are checked on threads of their own while they load
    // (the settings file once its loader has let it go), and the dictionaries
    // read on two more while the settings file loads.
    Start_Data_Checks(E, false);
    std::optional<Dictionary_Reads> dictionaries;
    if (E.Finnish_Bucket_Keys.empty()) dictionaries.emplace(E);
    // The settings file is read once for the interface texts and the
    // linguistic tables, and let go before the dictionaries are taken in.
    {
        const File_Bytes settings(E.File_Path("Kavrel.mph"));
        if (!settings.Readable()) Warn_Settings_File_Unreadable(E);
        Load_Interface_Texts_From(E, settings.View());
        if (E.Tables_Loaded == 0) Load_Language_Tables_From(E, settings.View(), settings.Readable());
    }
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
