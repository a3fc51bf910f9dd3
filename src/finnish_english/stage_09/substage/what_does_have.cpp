// What-does-have questions: a question word, a noun in the adessive and "on"
// made "what does the X have", the "on" taken.
#include "finnish_english/stage_09/substage/substage.h"

namespace kv {

void What_Does_Have_Question(Engine& E, long& flag) {
    const long p = E.Output_Index;
    const long s = E.Source_Index;
    const Text auxiliary = E.Plural_Flag > 0 ? "do" : "does";
    bool asked = false;
    DO(asked = all(in_list(Right(E.token(s), 3), " lla ll\xE4 "), in_list(E.slot(p - 2), " what where when why how "),
                   s + 2 <= E.Source_Count && E.token(s + 2) == "on"));
    if (!asked) return;
    DO(E.slot(p - 2) = E.slot(p - 2) + " " + auxiliary);
    Finish_Word_Case(E);
    DO(E.slot(E.Output_Index) = "the " + E.slot(E.Output_Index) + " have");
    E.Class_Codes += "88";
    E.Source_Index += 2;
    flag = 1;
}

}  // namespace kv
