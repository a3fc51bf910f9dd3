// The English-to-Finnish per-word rules in their smallest form: the word's
// class is recorded for the next word's analysis, and the last word of the
// sentence hands the sentence to the sentence-level pass.
#include "english_finnish/english_finnish.h"

namespace kv {

void English_Finnish_Word_Rules(Engine& E) {
    E.English_Previous_Class = E.Word_Class;
    if (E.Source_Index + 1 >= E.Source_Count) English_Finnish_Sentence_Rules(E);
}

}  // namespace kv
