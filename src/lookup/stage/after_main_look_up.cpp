// The first rules after the main look-up: the abessive, -vat/-vät after a
// nominal, acronyms, a few names and fixed forms, "kello" phrases, ":een",
// one-letter words and, for English source, the English analysis.
#include "english_finnish/source_analysis/source_analysis.h"
#include "lookup/lookup_rules.h"
#include "lookup/token_handlers.h"

namespace kv::lookup {

namespace {

// Rule 7: names that are also Finnish words, each in the two forms the
// token may have, and the name as it is written out.
struct Name_Forms {
    const char* form_1;
    const char* form_2;
    const char* name;
};
constexpr Name_Forms Word_Names[] = {
    {"Lumi", "LUMI", "Lumi"},
    {"Tuuli", "TUULI", "Tuuli"},
    {"veikko", "VEIKKO", "Veikko"},
};

// Rule 9: a surname that is also a Finnish verb.
constexpr const char* Verb_Surname = "Purra";

// Rules 11 to 14, tested on the word.
constexpr Fixed_Word Short_Words[] = {
    {.key = "mm:n", .slot = "mm", .word_class = 2, .genitive = true},
    {.key = "seyn", .slot = "SEY", .word_class = 2, .genitive = true},
    {"yin", "yin", 2},
    {"li", "li", 2},
};

// Rules 16 and 17, tested on the word as written.
constexpr Fixed_Word Fighter_Planes[] = {
    {"F-16-h\xE4vitt\xE4j\xE4", "F-16 fighter plane", 2},
    {"F-16-h\xE4vitt\xE4ji\xE4", "F-16 fighter planes", 2},
};

// Rule 18: surnames and a given name that are also Finnish words, kept as
// names after the first word of a sentence.
constexpr const char* Word_Surnames = " Kallio M\xE4ki Niemi Laine Koski Virta Onni ";

// Rule 23: the English analysis.
Next English_Analysis(Engine& E) {
    // 1.
    if (InStr(E.Current_Word, "-") > 0) {
        DO(Translate_English_Compound(E));
        if (E.Found_Flag > 0) return Next::Ends;
    }
    // 2.
    DO(Analyse_English_Word(E, E.Rule_Fired_Flag));
    // 3.
    if (E.Rule_Fired_Flag == 0) DO(Analyse_English_Form(E));
    // 4.
    if (E.Rule_Fired_Flag == 1) return Next::Found_Tail;
    if (E.Rule_Fired_Flag == 2) return Next::Ends;
    // A word the analysis has placed (found by the form analysis, or a hit
    // left in place with the flag 0) goes through the found tail: a later
    // look-up would clear Found_Flag and give the word a second slot.
    if (E.Found_Flag > 0) return Next::Found_Tail;
    // 5.
    if (E.Found_Flag == 0 && Look(E, 0)) return Next::Found_Tail;
    return Next::Go_On;
}

}  // namespace

Next First_Rules_After_Main_Look_Up(Engine& E, Stage& S) {
    const Text& written = E.Current_Word_As_Written;
    // Rule 1.
    Re_Read(E, S);
    // Rule 2.
    if (in_list(Right_View(E.Current_Word, 3), " tta tt\xE4 ")) {
        DO(Translate_Abessive(E, E.Rule_Fired_Flag));
        if (E.Rule_Fired_Flag > 0) return Next::Ends;
    }
    // Rule 3.
    if (all(in_list(Right_View(E.Current_Word, 3), " vat v\xE4t "), E.Previous_Word_Class < 3, E.Output_Index > 1)) {
        if (Look(E, 0)) return Next::Ends;
        if (WHEN(ends_with(tok(E, -2), "n")) && Look(E, 1)) return Next::Ends;
    }
    // Rule 4.
    if (WHEN(all(E.Current_Word == "tammi", tok(E, 1) == "- "))) {
        E.Current_Word = "tammikuu";
        DO(tok(E) = "tammikuu");
    }
    // Rule 5.
    if (WHEN(Mid(tok(E), 2, 1) == UCase(Mid(tok(E), 2, 1)))) {
        DO(Translate_Acronym(E));
        if (E.Found_Flag > 0) return Next::Ends;
    }
    // Rule 6.
    if (WHEN(InStr(tok(E), ":") > 0)) {
        DO(Translate_Acronym(E));
        if (E.Found_Flag > 0) return Next::Ends;
    }
    // Rule 7.
    for (const Name_Forms& n : Word_Names) {
        if (any(written == n.form_1, written == n.form_2)) {
            New_Slot(E, n.name, 2);
            return Next::Ends;
        }
    }
    // Rule 8.
    if (all(written == "Maan", E.Output_Index > 1)) {
        New_Slot(E, "Earth", 2);
        Mark_Genitive(E);
        return Next::Ends;
    }
    // Rule 9.
    if (WHEN(all(tok(E) == Verb_Surname, E.Source_Index > 2))) {
        DO(New_Slot(E, tok(E), 2));
        return Next::Found_Tail;
    }
    // Rule 10.
    if (WHEN(all(tok(E) == "Lataa", E.Source_Index == 1))) {
        New_Slot(E, "load", 3);
        return Next::Found_Tail;
    }
    // Rules 11 to 14.
    if (const Next next = Fixed_Words(E, E.Current_Word, Short_Words); next != Next::Go_On) return next;
    // Rule 15.
    if (all(E.Current_Word == "olevien", has_word(E))) {
        Skip_Word(E);
        S.Saved_Word = E.Current_Word;
    }
    // Rules 16 and 17.
    if (const Next next = Fixed_Words(E, written, Fighter_Planes); next != Next::Go_On) return next;
    // Rule 18.
    if (all(E.Source_Index > 2, in_list(written, Word_Surnames))) {
        New_Slot(E, written, 2);
        return Next::Ends;
    }
    // Rule 19.
    if (WHEN(all(written == "kello", number_of(tok(E, 2)) > 0, tok(E, 4) == "alkaen"))) {
        New_Slot(E, "starting", 8);
        DO(tok(E, 4) = "");
        return Next::Ends;
    }
    // Rule 20.
    if (all(written == "kello", has_word(E))) {
        if (WHEN(tok(E, 2) == "puoli")) Skip_Word(E);
    }
    // Rule 21.
    if (ends_with(E.Current_Word, ":een")) {
        E.Current_Word = Replace(E.Current_Word, ":een", "");
        New_Slot(E, E.Current_Word, 5);
        E.Pending_Word = "to";
        return Next::Ends;
    }
    // Rule 22.
    if (all(finnish_source(E), Len(E.Current_Word) == 1)) {
        New_Slot(E, written, 8);
        return Next::Ends;
    }
    // Rule 23.
    if (english_source(E)) {
        const Next next = English_Analysis(E);
        if (next != Next::Go_On) return next;
    }
    // Rule 24.
    if (all(E.code_tail("01"), E.Current_Word == "korvaa", E.Output_Index > 1)) {
        if (WHEN(E.mark_at(E.Output_Index - 1) == "g1")) {
            New_Slot(E, "ear", 1);
            return Next::Ends;
        }
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
