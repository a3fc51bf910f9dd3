// Finnish word forms in their smallest form: the verb rows come from the verb
// paradigm records; nominal words get no rows yet.
#include "english_finnish/finnish_word_forms.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// The verb path: the record whose key is the verb's last 6, 5 or 4 letters
// gives rows 1 to 6; row 7 is the conditional stem and row 3 the passive
// past participle ending.
void Verb_Rows(Engine& E, const Text& word) {
    const Text records = E.Finnish_Verb_Paradigms.Get_Or(2, Text());
    const Text verb = LCase(word);
    long found = 0;
    E.Case_Form_Cut = 4;
    for (long k : {6L, 5L, 4L}) {
        if (k > 4 && Len(verb) <= k - 1) continue;
        found = InStr(records, "/" + Right(verb, k) + "#");
        if (found > 0) {
            E.Case_Form_Cut = k;
            break;
        }
    }
    if (found == 0) return;
    long at = found + E.Case_Form_Cut + 2;
    for (long row = 1; row <= 6; ++row) {
        const long hash = InStr(at, records, "#");
        if (hash == 0) return;
        E.Case_Form_Table[row] = Mid(records, at, hash - at);
        at = hash + 1;
    }
    E.Case_Form_Table[7] = E.Case_Form_Table[3];
    const Text& passive = E.Case_Form_Table[6];
    if (Len(passive) >= 3) E.Case_Form_Table[3] = Left(passive, Len(passive) - 3) + (Right(verb, 1) == "a" ? "u" : "y");
}

bool Front_Vowels(const Text& word) {
    return word.find_first_of("aou") == Text::npos && word.find_first_of("\xE4\xF6y") != Text::npos;
}

}  // namespace

void Make_Finnish_Case_Forms(Engine& E, long& kind, Text& word) {
    E.Case_Form_Table.Size(10);
    if (kind == 2) Verb_Rows(E, word);
}

void Inflect_Nen_Word(Engine& E, long& slot, Text& affix, long& kind) {
    Text word;
    DO(word = E.slot(slot));
    Make_Finnish_Case_Forms(E, kind, word);
    // The harmony of the word: that of its partitive plural when the table
    // has one, else that of its own last vowels.
    const Text& partitive = E.Case_Form_Table[4];
    const bool front = partitive.empty() ? Front_Vowels(Mid(word, InStrRev(word, " ") + 1))
                                         : ends_with(partitive, "\xE4");
    for (char& c : affix) {
        if (front) {
            if (c == 'a') c = '\xE4';
            else if (c == 'o') c = '\xF6';
            else if (c == 'u') c = 'y';
        } else {
            if (c == '\xE4') c = 'a';
            else if (c == '\xF6') c = 'o';
            else if (c == 'y') c = 'u';
        }
    }
}

}  // namespace kv
