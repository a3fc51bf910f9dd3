// "must" from a Finnish -tava participle after "on"/"ovat".
#include "lookup/lookup_rules.h"
#include "lookup/token_handlers.h"

namespace kv {

using namespace lookup;

void Translate_Must_Participle(Engine& E, long& flag) {
    const Text w = E.Current_Word;
    if (!in_list(Right(w, 2), " va v\xE4 ")) return;
    // Rule 1. The auxiliary is the first "is" or "are" coded "95" (a code
    // position only); a genitive just before the participle drops it.
    const long p = find_code(E.Class_Codes, "95");
    bool auxiliary = false;
    if (p > 0) DO(auxiliary = in_list(E.slot(p), " is are "));
    if (auxiliary && E.Output_Index > 1 && WHEN(E.flag(E.Output_Index - 1) > 0)) auxiliary = false;
    // Rule 2. (A participle that the dictionary holds as an adjective is the
    // adjective: "Se on kiinnostava kirja" it is an interesting book, "Puhe
    // oli vakuuttava".)
    if (auxiliary && Len(w) > 8 && Look_Only(E, 5, 0)) {
        flag = 1;
        return;
    }
    if (auxiliary && Len(w) > 8) {
        if (Look_Only(E, 3, 2, "a") || Look_Only(E, 3, 7, "taa")) {
            DO(E.slot(p) = "must");
            DO(E.set_code_at(p, "88"));
            E.Word_Class = 8;
            flag = 1;
            return;
        }
    }
    // Rule 3. After "... must" the participle is the verb.
    if (E.Output_Index > 1 && WHEN(ends_with(out_before(E), " must"))) {
        if (Look_Only(E, 3, 2, "a")) {
            flag = 1;
            return;
        }
    }
    // Rule 4. The last word of a sentence is looked up as it stands.
    if (E.Source_Index + 2 >= E.Source_Count && Look(E, 0)) flag = 1;
}

}  // namespace kv
