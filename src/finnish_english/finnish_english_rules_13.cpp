// Rule stage 13 of the Finnish-to-English chain. It runs strict: the first
// fault ends its rule list. Its rules are not written yet.
#include "finnish_english/finnish_english.h"
#include "runtime/rules.h"

namespace kv {

static Flow Stage_13_Rule_List(Engine& E) { return Flow::Go_On; }

void Finnish_English_Rules_13(Engine& E) {
    Flow flow = Flow::Go_On;
    // A fault ends the rule list, but the word is still finished by the chain
    // end: a word left without its code would put Class_Codes out of step
    // for the rest of the sentence and lose its pending word.
    const bool whole = Run_Strict([&]() { flow = Stage_13_Rule_List(E); });
    if (flow == Flow::Go_On && (whole || Len(E.Class_Codes) == E.Output_Index - 1)) Finnish_English_Rules_14(E);
}

}  // namespace kv
