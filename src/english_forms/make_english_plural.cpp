// The plural of the word in the current output slot (for a verb, the
// third-person singular present): the entry and the order of the rule blocks.
#include "english_forms/english_forms.h"

#include "english_finnish/finnish_word_forms.h"

namespace kv {

using word_forms::Replace_Words_And_Last;

void Make_English_Plural(Engine& E) {
    Plural_Call C;
    if (Plural_Entry(E, C) == Flow::Finished) return;
    // Step 10: a source word with a hyphen skips the first two blocks.
    if (!WHEN(InStr(E.Current_Word_As_Written, "-") > 0)) {
        if (Plural_Unhyphenated_First(E, C) == Flow::Finished) return;
        if (Plural_Unhyphenated_Second(E) == Flow::Finished) return;
    }
    if (Plural_Modal_Numeral_Verb(E) == Flow::Finished) return;
    if (Plural_Kept_Words(E) == Flow::Finished) return;
    if (Plural_Kept_Lists(E) == Flow::Finished) return;
    if (Plural_Exceptions(E) == Flow::Finished) return;
    if (Plural_Irregular_Agreement(E) == Flow::Finished) return;
    if (Plural_Irregular_Forms(E) == Flow::Finished) return;
    Plural_Formation(E);
}

Flow Plural_Entry(Engine& E, Plural_Call& C) {
    // Step 1.
    DO(E.slot(E.Output_Index) = Trim(E.slot(E.Output_Index)));
    // Step 2.
    if (WHEN(E.Output_Index == 1)) DO(E.token(1) = LCase(E.token(1)));
    // Step 3.
    if (WHEN(E.Word_Class < 3)) E.Last_Plural_Noun_Slot = E.Output_Index;
    // After a numeral ("kolme kirjettä", "viisi puuta") the partitive is the
    // plural of the count: steps 4 and 6 leave it to the rule blocks, as step
    // 9 does after any modifier.
    bool after_numeral = false;
    if (E.Output_Index > 2 && E.code_tail("05")) {
        const Text before = LCase(E.Output_Slots.Get_Or(E.Output_Index - 2, ""));
        after_numeral = !before.empty() && ((before[0] >= '0' && before[0] <= '9') || Is_Number_Word_Slot(E, before));
    }
    // "monta" counts as a numeral does: "monta puistoa" is "many parks".
    if (E.Output_Index > 2 && LCase(E.Output_Slots.Get_Or(E.Output_Index - 2, "")) == "many" &&
        LCase(E.Source_Tokens.Get_Or(E.Source_Index - 2, "")) == "monta")
        after_numeral = true;
    // Step 4: partitive and abessive source forms.
    if (!after_numeral && WHEN(any(E.Current_Word_As_Written == E.Headword + "maata", E.Current_Word_As_Written == E.Headword + "ta",
                 E.Current_Word_As_Written == E.Headword + "t\xE4")))
        return Flow::Finished;
    // Step 5: a proper name.
    if (WHEN(E.Dictionary_Class == 2)) return Flow::Finished;
    // Step 6.
    if (!after_numeral && WHEN(any(E.Current_Word_As_Written == E.Headword + "tta", E.Current_Word_As_Written == E.Headword + "tt\xE4")))
        return Flow::Finished;
    // Step 7.
    if (WHEN(ends_with(E.slot(E.Output_Index), "person"))) {
        DO(E.slot(E.Output_Index) = Replace_Words_And_Last(E.slot(E.Output_Index), "person", "persons"));
        return Flow::Finished;
    }
    // Step 8: the quantifier flag.
    if (E.Output_Index > 2) {
        if (WHEN(in_list(LCase(E.slot(E.Output_Index - 2)), " both many few several "))) C.Quantifier = 1;
    }
    // Step 9: a Finnish partitive singular, unless a numeral or modifier comes
    // first, or the word is the plural that has the singular's look
    // ("lapsia", "vuosia").
    if (!after_numeral && WHEN(!E.code_tail("05")) && !Partitive_Plural_Of_I_Word(E, E.Current_Word_As_Written, E.Headword)) {
        if (WHEN(any(LCase(E.Current_Word_As_Written) == LCase(E.Headword) + "a",
                     LCase(E.Current_Word_As_Written) == LCase(E.Headword) + "\xE4",
                     LCase(E.Current_Word_As_Written) == LCase(E.Headword) + "ta",
                     LCase(E.Current_Word_As_Written) == LCase(E.Headword) + "t\xE4")))
            return Flow::Finished;
    }
    return Flow::Go_On;
}

bool Is_Number_Word_Slot(const Engine& E, std::string_view slot) {
    const Text words = LCase(Text(slot));
    bool any_word = false;
    size_t start = 0;
    while (start <= words.size()) {
        size_t end = words.find_first_of(" -", start);
        if (end == Text::npos) end = words.size();
        if (end > start) {
            if (!in_list(words.substr(start, end - start), E.Number_Words)) return false;
            any_word = true;
        }
        start = end + 1;
    }
    return any_word;
}

}  // namespace kv
