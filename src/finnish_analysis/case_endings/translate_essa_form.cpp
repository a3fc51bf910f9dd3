// The second infinitive in -essa/-essä: "when" before the verb in the past.
// The third infinitive's abessive in -matta/-mättä: "without" and the -ing.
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

// The abessive of the third infinitive: "without" and the verb's -ing form
// ("sanomatta" without saying, "sy\xF6m\xE4tt\xE4" without eating, "tulematta"
// without coming, "tekem\xE4tt\xE4" without doing). The verb is the word less
// "-matta" with its first infinitive's ending: the vowel (sano-a), "da" after
// a long vowel or a diphthong of one syllable (sy\xF6-d\xE4), "ta" for a
// long vowel (huomaa-matta: huoma-ta), the consonant doubled or "ta" after
// -le, -ne, -re, -se (tul-la, men-n\xE4, nous-ta), "hda" after -eke (te-hd\xE4).
// Verbs only; the nouns in -ma ("sanoma") and the adjectives in -maton are
// the later rules' when no verb is found.
void Translate_Matta_Form(Engine& E, long& result) {
    result = 0;
    const Text& w = E.Current_Word;
    if (Len(w) < 7 || !ends_one_of(w, " matta m\xE4tt\xE4 ")) return;
    const bool back = ends_with(w, "matta");
    const Text a = back ? "a" : "\xE4";
    const Text stem = Left(w, Len(w) - 5);
    const Text last = Right(stem, 1);
    const Text before = Mid(stem, Len(stem) - 1, 1);
    const auto verb = [&E](long c, const Text& ending) {
        if (E.Found_Flag > 0) return;
        if (Look(E, c, ending.c_str()) && E.Word_Class != 3) Withdraw(E);
    };
    if (last == "e" && InStr("lnrs", before) > 0) verb(6, (before == "s" ? Text("t") : before) + a);
    if (ends_with(stem, "eke")) verb(7, "hd" + a);
    if (InStr("aeiouy\xE4\xF6", last) > 0 && last == before) verb(6, "t" + a);
    if (InStr("aeiouy\xE4\xF6", before) > 0 && InStr("aeiouy\xE4\xF6", last) > 0) verb(5, "d" + a);
    verb(5, a);
    if (E.Found_Flag == 0) return;
    E.Ing_Form_Flag = 1;
    DO(Make_Ing_Form(E));
    DO(slot(E) = "without " + slot(E));
    E.Ing_Form_Flag = 0;
    E.Word_Class = 8;
    result = 1;
}

}  // namespace kv
