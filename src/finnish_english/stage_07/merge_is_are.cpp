// "is" or "are" in the previous slot made to agree with the current word,
// which goes in front of it as its subject.
#include "finnish_english/stage_07/stage_07.h"

namespace kv {

void Merge_Is_Are(Engine& E, long& flag) {
    long& i = E.Output_Index;
    long k = 0;
    DO(if (begins_with(E.slot(i - 2), "is ")) k = 1);
    DO(if (begins_with(E.slot(i - 2), "are ")) k = 2);
    if (k == 0) return;
    if (E.Plural_Flag == 0 && k == 2) DO(E.slot(i - 2) = stage::replace_at_word_starts(E.slot(i - 2), "are ", "is "));
    if (E.Plural_Flag > 0 && k == 1) DO(E.slot(i - 2) = stage::replace_at_word_starts(E.slot(i - 2), "is ", "are "));
    Finish_Word_Case(E);
    DO(E.slot(i - 2) = E.slot(i) + " " + E.slot(i - 2));
    i -= 2;
    DO(E.set_code_at(i, "88"));
    DO(E.set_mark_at(i, "  "));
    DO(E.slot(i - 1) = ", ");
    flag = 1;
}

}  // namespace kv
