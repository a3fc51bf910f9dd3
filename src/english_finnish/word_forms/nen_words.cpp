// The vowel harmony of the affix "mainen" after a Finnish word: from the
// letters before "linen" or "nen" when the word ends so, otherwise from the
// word's partitive plural, which the case-form builder gives.
#include "english_finnish/finnish_word_forms.h"

#include "runtime/rules.h"

namespace kv {

namespace {

// The harmony the letters show: "ä" when they hold a front vowel (it wins),
// "a" when they hold only back vowels, "" when neither.
Text Harmony_Of_Letters(const Text& letters) {
    Text mark;
    if (letters.find_first_of("aou") != Text::npos) mark = "a";
    if (letters.find_first_of("\xE4\xF6y") != Text::npos) mark = "\xE4";
    return mark;
}

// One pass replaces the first of each vowel; passes repeat until one finds
// no more of the last vowel.
void Give_Affix_Harmony(Text& affix, bool front) {
    const char* from[3] = {front ? "a" : "\xE4", front ? "o" : "\xF6", front ? "u" : "y"};
    const char* to[3] = {front ? "\xE4" : "a", front ? "\xF6" : "o", front ? "y" : "u"};
    for (;;) {
        bool last_found = false;
        for (int k = 0; k < 3; ++k) {
            const long p = InStr(affix, from[k]);
            if (p > 0) Mid_Set(affix, p, 1, to[k]);
            if (k == 2) last_found = p > 0;
        }
        if (!last_found) break;
    }
}

}  // namespace

void Inflect_Nen_Word(Engine& E, long slot_index, Text& affix, long word_kind) {
    if (!E.Output_Slots.Has(slot_index)) return;
    // 1. The harmony mark is kept here, not in a row of a table that an
    //    earlier call built for another word.
    Text saved[10];
    for (long i = 1; i <= 9; ++i) saved[i] = E.Case_Form_Table.Get_Or(i, Text());
    bool decided = false;
    bool table_built = false;
    Text mark;
    const Text& word = E.Output_Slots[slot_index];
    // 2. and 3.
    if (word_kind == Nominal_Word) {
        const long ending = ends_with(word, "linen") ? 5 : ends_with(word, "nen") ? 3 : 0;
        if (ending > 0) {
            const Text letters = Right(Left(word, Len(word) - ending), 3);
            const Text m = Harmony_Of_Letters(letters);
            if (!m.empty()) {
                mark = m;
                decided = true;
            }
        }
    }
    // 4.
    if (word_kind == Nominal_Word && !decided) {
        Make_Finnish_Case_Forms(E, word_kind, E.Output_Slots[slot_index]);
        table_built = true;
        mark = Right(E.Case_Form_Table[4], 1);
    }
    // 5.
    if (word_kind == Nominal_Word && mark == "\xE4") {
        const Text tail = Right(E.Output_Slots[slot_index], 4);
        if (tail.find_first_of("auo") != Text::npos || LCase(E.Output_Slots[slot_index]) == "kongressi") mark = "a";
    }
    // 6.
    if (word_kind == Verb_Word) {
        Make_Finnish_Case_Forms(E, word_kind, E.Output_Slots[slot_index]);
        table_built = true;
        mark = Right(E.Case_Form_Table[4], 1);
    }
    // 7. to 9. look at the table of this word only.
    if (table_built) {
        const Text& w = E.Output_Slots[slot_index];
        const Text& r3 = E.Case_Form_Table[3];
        const Text& r4 = E.Case_Form_Table[4];
        const bool back_letters = w.find_first_of("aou") != Text::npos;
        if (ends_with(r4, "mpia") && !back_letters) mark = "\xE4";
        if (r4 == r3) mark = back_letters ? "a" : "\xE4";
        if (word_kind == Verb_Word && Len(r4) >= 2 && Mid(r4, Len(r4) - 1, 1) == "y") mark = "\xE4";
    }
    // 10.
    Give_Affix_Harmony(affix, mark == "\xE4");
    // 11.
    for (long i = 1; i <= 9; ++i) DO(E.Case_Form_Table[i] = saved[i]);
}

}  // namespace kv
