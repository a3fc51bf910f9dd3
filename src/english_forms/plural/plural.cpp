// The plural of the word in the current output slot (for a verb, the
// third-person singular present): the entry and the order of the rule blocks.
#include "english_forms/english_forms.h"

#include "english_finnish/finnish_word_forms.h"

namespace kv {

namespace {
// Element k, or "" outside the array (Get_Or read in place).
std::string_view Element_Or_Empty(const Arr<Text>& a, long k) {
    return a.Has(k) ? std::string_view(a.Items()[static_cast<size_t>(k)]) : std::string_view();
}
}  // namespace

using word_forms::is_joined;
using word_forms::is_joined_lower;
using word_forms::read_at;
using word_forms::Replace_Words_And_Last;
using word_forms::Slot_Ref;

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
    const Slot_Ref S(E, E.Output_Index);
    // Step 1 (the slot is written only where there is a blank to trim).
    DO(Text& s = S(); if (!s.empty() && (s.front() == ' ' || s.back() == ' ')) s = Trim(s));
    // Step 2.
    if (WHEN(E.Output_Index == 1)) DO(E.token(1) = LCase(E.token(1)));
    // Step 3.
    if (WHEN(E.Word_Class < 3)) E.Last_Plural_Noun_Slot = E.Output_Index;
    // After a numeral ("kolme kirjettä", "viisi puuta") the partitive is the
    // plural of the count: steps 4 and 6 leave it to the rule blocks, as step
    // 9 does after any modifier.
    bool after_numeral = false;
    if (E.Output_Index > 2 && E.code_tail("05")) {
        const Text before = LCase(Element_Or_Empty(E.Output_Slots, E.Output_Index - 2));
        after_numeral = !before.empty() && ((before[0] >= '0' && before[0] <= '9') || Is_Number_Word_Slot(E, before));
    }
    // "monta" counts as a numeral does: "monta puistoa" is "many parks";
    // so does "pari": "pari p\xE4iv\xE4\xE4" is "a couple of days".
    if (E.Output_Index > 2 && Lower_Case_Is(Element_Or_Empty(E.Output_Slots, E.Output_Index - 2), "many") &&
        Lower_Case_Is(Element_Or_Empty(E.Source_Tokens, E.Source_Index - 2), "monta"))
        after_numeral = true;
    if (E.Output_Index > 2 && Lower_Case_Is(Element_Or_Empty(E.Output_Slots, E.Output_Index - 2), "a couple of") &&
        Lower_Case_Is(Element_Or_Empty(E.Source_Tokens, E.Source_Index - 2), "pari"))
        after_numeral = true;
    // Step 4: partitive and abessive source forms.
    const Text& written = E.Current_Word_As_Written;
    if (!after_numeral &&
        any(is_joined(written, E.Headword, "maata"), is_joined(written, E.Headword, "ta"),
            is_joined(written, E.Headword, "t\xE4")))
        return Flow::Finished;
    // Step 5: a proper name.
    if (WHEN(E.Dictionary_Class == 2)) return Flow::Finished;
    // Step 6.
    if (!after_numeral && any(is_joined(written, E.Headword, "tta"), is_joined(written, E.Headword, "tt\xE4")))
        return Flow::Finished;
    // Step 7. (The word "person" takes its everyday plural, "three people";
    // "persons" belongs to the language of law. A compound keeps -s:
    // "chairpersons".)
    if (WHEN(ends_with(S(), "person"))) {
        DO(S() = Replace_Words_And_Last(S(), "person",
                                        S() == "person" || ends_with(S(), " person") ? "people" : "persons"));
        return Flow::Finished;
    }
    // Step 8: the quantifier flag.
    if (E.Output_Index > 2) {
        if (WHEN(in_list(LCase(read_at(E.Output_Slots, E.Output_Index - 2)), " both many few several "))) C.Quantifier = 1;
    }
    // Step 9: a Finnish partitive singular, unless a numeral or modifier comes
    // first, or the word is the plural that has the singular's look
    // ("lapsia", "vuosia"). The endings are tested first: a word that is not
    // its headword and "a" or "\xE4" is no such plural (the test of it then
    // answers at once and changes nothing), and the step ends only for a
    // word in one of the endings.
    if (!after_numeral && !E.code_tail("05") &&
        any(is_joined_lower(written, E.Headword, "a"), is_joined_lower(written, E.Headword, "\xE4"),
            is_joined_lower(written, E.Headword, "ta"), is_joined_lower(written, E.Headword, "t\xE4")) &&
        !Partitive_Plural_Of_I_Word(E, E.Current_Word_As_Written, E.Headword))
        return Flow::Finished;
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
