// The loading of the program's data at start-up.
#include "lexicon/lexicon.h"

namespace kv {

void Warn_Once(Engine& E, const Text& message) {
    if (E.Data_Warnings_Given.insert(message).second) E.host->Warn(message);
}

void Load_Program_Data(Engine& E) {
    Load_Interface_Texts(E);
    // The word lists of the default direction, Finnish to English; the first
    // call loads the linguistic tables.
    E.Direction_Marker = "KAVREL_SE";
    Set_Direction_Word_Lists(E);
    if (E.Finnish_Bucket_Keys.empty()) {
        E.host->Set_Loading_Notice_Visible(0, true);
        E.host->Set_Loading_Notice_Visible(1, true);
        Load_Dictionaries(E);
    }
    Check_Data_Files(E);
}

}  // namespace kv
