// Fixed Finnish words, abbreviations and names, "olevasta" skipped, "kello"
// with a time in the genitive, postpositions, and -vat/-vät after a noun.
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Rules 3 to 8, tested on the word.
constexpr Fixed_Word Words_3_To_8[] = {
    {"cnn", "CNN", 2},
    {.key = "usa:ssa", .slot = "usa", .word_class = 2, .pending = "in"},
    {.key = "uhkaa", .slot = "threaten", .word_class = 3, .plural = true},
    {"aa-liike", "alcoholics anonymous association", 2},
    {.key = "tullut", .slot = "come", .word_class = 3, .verb_form = 2},
    {"sd", "SD", 2},
};

// Rules 9 and 10, tested on the token as written.
constexpr Fixed_Word Tokens_9_To_10[] = {
    {"Kai", "Kai", 2},
    {.key = "Sakon", .slot = "Sako", .word_class = 2, .genitive = true},
};

// Rules 11 and 12, tested on the word.
constexpr Fixed_Word Words_11_To_12[] = {
    {"ry", "ry", 2},
    {.key = "stt:lle", .slot = "STT", .word_class = 1, .pending = "to"},
};

// Rule 14: "kello" and a time in the genitive.
Next Genitive_Clock_Time(Engine& E) {
    DO(E.Current_Word = tok(E, 2));
    E.Source_Index += 2;
    E.Current_Word = Replace(E.Current_Word, ":n", "");
    if (Len(E.Current_Word) == 1) E.Current_Word = "0" + E.Current_Word + ":00";
    if (Len(E.Current_Word) == 2) E.Current_Word += ":00";
    New_Slot(E, "at " + E.Current_Word, 8);
    return Next::Ends;
}

// Rule 15: a postposition with the next word, then alone.
Next Postposition(Engine& E, Stage& S) {
    S.Saved_Word = E.Current_Word;
    if (has_word(E) && WHEN(tok(E, 1) == " ")) {
        DO(E.Current_Word = E.Current_Word + " " + LCase(tok(E, 2)));
        Look(E, 0);
    }
    if (all(E.Found_Flag > 0, has_word(E))) {
        E.Source_Index += 2;
        return Next::Ends;
    }
    E.Current_Word = S.Saved_Word;
    if (Look(E, 0)) {
        E.Word_Class = 81;
        return Next::Ends;
    }
    return Next::Go_On;
}

}  // namespace

Next Fixed_Words_Kello_And_Postpositions(Engine& E, Stage& S) {
    // Rule 1.
    if (WHEN(all(E.Current_Word == "tuo", !tok(E, 1).empty()))) {
        New_Slot(E, "bring", 3);
        E.Plural_Flag = 1;
        return Next::Ends;
    }
    // Rule 2.
    if (has_word(E) && WHEN(all(E.Current_Word == "olevasta", tok(E, 1) == " "))) {
        Skip_Word(E);
        E.Pending_Word.clear();
    }
    // Rules 3 to 8.
    if (const Next next = Fixed_Words(E, E.Current_Word, Words_3_To_8); next != Next::Go_On) return next;
    // Rules 9 and 10.
    if (const Next next = Fixed_Words(E, token_text(E), Tokens_9_To_10); next != Next::Go_On) return next;
    // Rules 11 and 12.
    if (const Next next = Fixed_Words(E, E.Current_Word, Words_11_To_12); next != Next::Go_On) return next;
    // Rule 13. Flags after a capitalised genitive ("Suomen liput").
    if (all(E.Current_Word == "liput", E.Source_Index > 2)) {
        if (WHEN(all(number_of(tok(E, -2)) == 0, capitalised(tok(E, -2))))) {
            New_Slot(E, "flag", 1);
            E.Plural_Flag = 1;
            return Next::Ends;
        }
    }
    // Rule 14.
    if (all(E.Current_Word == "kello", has_word(E))) {
        if (WHEN(ends_with(tok(E, 2), ":n"))) return Genitive_Clock_Time(E);
    }
    // Rule 15.
    if (in_list(E.Current_Word, E.Finnish_Postpositions)) {
        const Next next = Postposition(E, S);
        if (next != Next::Go_On) return next;
    }
    // Rule 16.
    if (all(finnish_source(E), E.code_tail("01"), vat_ending(E.Current_Word), E.Found_Flag == 0)) {
        // 16a.
        if (E.Previous_Plural_Flag > 0 && Look(E, 3, "a")) return Next::Found_Tail;
        // 16b.
        if (WHEN(tok(E, 1) != " ")) {
            if (!Look(E, 0)) DO(Analyse_Finnish_Word(E));
            if (E.Found_Flag > 0) return Next::Ends;
        }
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
