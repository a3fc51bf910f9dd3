// The last fixed words, the whole word looked up once more as it now stands,
// the genitive of an acronym in capitals, a negative number before a
// temperature word, and the last tries of a verb in -vat/-vät.
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Rules 3 and 4: a personal name, and its genitive in "-n".
constexpr const char* Name_A = "sauli";
// Rule 5: a personal name whose genitive is in "-in".
constexpr const char* Name_B = "trump";

}  // namespace

Next Last_Fixed_Words_And_Late_Look_Up(Engine& E, Stage& S) {
    const Text& key = E.Current_Word;
    // Rule 1.
    if (key == "p\xE4iv\xE4t") {
        New_Slot(E, "day", 1);
        E.Plural_Flag = 1;
        return Next::Ends;
    }
    // Rule 2.
    if (key == "kela") {
        New_Slot(E, "KELA", 2);
        return Next::Ends;
    }
    // Rule 3.
    if (key == Name_A) {
        New_Slot(E, Name_A, 2);
        return Next::Ends;
    }
    // Rule 4.
    if (key == Text(Name_A) + "n") {
        New_Slot(E, Name_A, 4);
        return Next::Ends;
    }
    // Rule 5.
    if (key == Text(Name_B) + "in") {
        New_Slot(E, Name_B, 2);
        Mark_Genitive(E);
        return Next::Ends;
    }
    // Rule 6.
    if (key == "vei") {
        New_Slot(E, "take", 3);
        E.Verb_Form_Code = 2;
        return Next::Found_Tail;
    }
    // Rule 7.
    if (key == "palasivat") {
        New_Slot(E, "return", 3);
        E.Verb_Form_Code = 1;
        return Next::Found_Tail;
    }
    // Rule 8.
    if (all(Len(key) > 5, vat_ending(key), E.Source_Index > 4)) {
        if (WHEN(tok(E, -4) == "ja") && Look(E, 3, "\xE4")) return Next::Found_Tail;
    }
    // Rule 9.
    if (Look(E, 0)) return Next::Found_Tail;
    // Rule 10.
    if (E.Found_Flag == 0) DO(Assign_LCase(E.Current_Word, tok(E)));
    // Rule 11. The genitive of an acronym written in capitals ("EU:n").
    if (all(ends_with(key, ":n"), E.Found_Flag == 0, Len(key) > 2)) {
        const Text stem = Left(key, Len(key) - 2);
        if (Left(token_text(E), Len(stem)) == UCase(stem)) {
            New_Slot(E, UCase(stem), 2);
            Mark_Genitive(E);
            return Next::Ends;
        }
    }
    // Rule 12. A negative number before a temperature word ("-20 astetta").
    if (all(number_of(key) > 0, E.Source_Index > 1)) {
        if (WHEN(all(begins_with(tok(E, 2), "ast"), tok(E, -1) == " -"))) {
            DO(E.slot(E.Output_Index).assign(1, ' '));
            New_Slot(E, "-" + key, 5);
            return Next::Ends;
        }
    }
    // Rule 13.
    if (all(Len(key) > 5, vat_ending(key), E.Source_Index > 2)) {
        // 13a.
        if (Look(E, 0)) return Next::Found_Tail;
        // 13b.
        if (WHEN(InStr(" ja tai ", tok(E, -2) + " ") > 0) && Look(E, 1)) return Next::Ends;
        // 13c.
        if (WHEN(all(E.Previous_Word_Class < 3, ends_with(tok(E, -2), "t"))) && Look(E, 3, "a"))
            return Next::Found_Tail;
        // 13d.
        if (WHEN(ends_with(tok(E, 2), "t")) && Look(E, 1)) return Next::Ends;
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
