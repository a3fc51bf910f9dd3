// Words that the look-up stage did not find.
#include "driver/driver.h"
#include "runtime/rules.h"

namespace kv {

bool Handle_Word_Not_Found(Engine& E) {
    if (E.Single_Word_Mode != 0) return true;
    if (E.Found_Flag == 0) {
        Text t;
        DO(t = E.token(E.Source_Index));
        if (Val(t) == 0 && InStr(E.Reported_Words_Not_Found, "*" + LCase(t)) == 0) {
            E.Reported_Words_Not_Found += "*" + LCase(t);
            if (!is_blank(LCase(t))) E.host->Add_Word_Not_Found(LCase(t));
        }
        E.Output_Index += 1;
        DO(E.slot(E.Output_Index) = t);
        E.Found_Flag = 1;
        E.Word_Class = 2;
    }
    return false;
}

}  // namespace kv
