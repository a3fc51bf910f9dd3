// The second infinitive in -essa/-essä: "when" before the verb in the past.
#include "finnish_analysis/analyser/analyser_rules.h"

namespace kv {

using namespace analysis;

void Translate_Essa_Form(Engine& E, long& result) {
    // 1.
    result = 0;
    const Text entry_word = E.Current_Word;
    // 2. A possessive suffix is cut first. (The person it gives is not
    // carried: the verb takes "when" and the past.)
    const Text& w = E.Current_Word;
    long cut = 0;
    if (any(ends_with(w, "ni"), ends_with(w, "si"))) cut = 2;
    if (ends_with(w, "mme")) cut = 3;
    if (any(ends_with(w, "nsa"), ends_with(w, "ns\xE4"))) cut = 3;
    if (any(ends_with(w, "aan"), ends_with(w, "\xE4\xE4n"))) cut = 2;
    if (cut > 0) E.Current_Word = Left(w, Len(w) - cut);
    // 3. Verbs only, each look-up on its own.
    const auto verb = [&E](long c, const char* ending) {
        if (E.Found_Flag > 0) return;
        if (Look(E, c, ending) && E.Word_Class != 3) Withdraw(E);
    };
    if (ends_one_of(E.Current_Word, " tettaessa tett\xE4" "ess\xE4 ")) verb(8, "aa");
    if (all(ends_one_of(E.Current_Word, " aessa \xE4" "ess\xE4 "), E.Found_Flag == 0)) {
        verb(4, "");
        verb(4, "a");
        verb(6, "a");
    }
    if (all(ends_one_of(E.Current_Word, " essa ess\xE4 "), E.Found_Flag == 0)) verb(4, "a");
    // 4.
    if (E.Found_Flag > 0) {
        E.Verb_Form_Code = 1;
        E.Ing_Form_Flag = 0;
        E.Word_Class = 3;
        E.Pending_Word = "when";
        if (E.Output_Index == 1) {
            DO(slot(E) = "when " + slot(E));
            E.Word_Class = 8;
            E.Pending_Word.clear();
        }
        result = 1;
        return;
    }
    // 5.
    E.Current_Word = entry_word;
    E.Pending_Word.clear();
}

}  // namespace kv
