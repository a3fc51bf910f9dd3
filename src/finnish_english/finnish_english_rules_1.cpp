#include "finnish_english/finnish_english.h"
#include "runtime/rules.h"

namespace kv {

void Finnish_English_Rules_1(Engine& E) {
    E.Rule_Fired_Flag = 0;
    E.Compound_Analysed_Token = 0;
    E.Skip_Unknown_Analysis = 0;
    // The chain end: the pending word goes before the word, and the word's
    // class code is appended (a proper name counts as a noun).
    DO(if (!E.Pending_Word.empty()) {
        E.slot(E.Output_Index) = E.Pending_Word + " " + E.slot(E.Output_Index);
        E.Pending_Word.clear();
    });
    Text code = two_digit(E.Word_Class);
    if (code == "02") code = "01";
    E.Class_Codes += code;
}

}  // namespace kv
