// Fixed words and names, the church service after "paavi", "yli" with a
// number in ":een", a Finnish word before punctuation, and English
// hyphenated words and genitives.
#include "english_finnish/source_analysis/source_analysis.h"
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Rules 5 and 19: surnames that are also Finnish nouns.
constexpr const char* First_Noun_Surname = "Rinne";
// Rule 19 compares this with the token as written, so lower-case "salo" does not match and goes on
// to the later rules.
constexpr const char* Second_Noun_Surname = "Salo";

// Rules 6 to 10, tested on the word.
constexpr Fixed_Word Words[] = {
    {.key = "jos", .slot = "if", .word_class = 8, .then = Next::Found_Tail},
    {"x:ss\xE4", "in the x app", 9},
    {"usu", "USU", 1},
    {.key = "t-paidan", .slot = "T-shirt", .word_class = 1, .genitive = true},
    {"wck", "WCK", 1},
};

// Rules 14 to 18, tested on the token as written.
constexpr Fixed_Word Tokens[] = {
    {"Like", "aivan kuin", 8},
    {"Paula", "Paula", 1},
    {"F-16-h\xE4vitt\xE4j\xE4", "F16 fighter plane", 1},
    {"F-16-h\xE4vitt\xE4ji\xE4", "F16 fighter planes", 8},
    {.key = "is", .slot = "is", .word_class = 95, .then = Next::Found_Tail},
};

}  // namespace

// The rules run in order and the first one that settles the word returns, so a rule placed earlier
// wins. Rule 1 is the exception: it only sets a flag and lets the word go on.
Next Fixed_Words_And_Genitives(Engine& E, Stage& S) {
    // A reference, not a copy: once a rule or a called function changes Current_Word, the later
    // tests on w see the new text.
    const Text& w = E.Current_Word;
    // Rule 1.
    if (w == "paavi") E.Pope_Mentioned = 1;
    // Rule 2.
    if (w == "stt:lle") {
        New_Slot(E, "Finland information office", 2);
        // The ending ":lle" becomes "to", held here apart from the noun in the slot.
        E.Pending_Word = "to";
        return Next::Ends;
    }
    // Rule 3.
    if (all(E.Output_Index > 1, token_text(E) == "Kuussa")) {
        New_Slot(E, "on the moon", 9);
        return Next::Ends;
    }
    // Rule 4.
    if (token_text(E) == "Tuulia") {
        New_Slot(E, "Tuulia", 2);
        return Next::Ends;
    }
    // Rule 5.
    if (token_text(E) == First_Noun_Surname) {
        New_Slot(E, First_Noun_Surname, 2);
        return Next::Ends;
    }
    // Rules 6 to 10.
    if (const Next next = Fixed_Words(E, w, Words); next != Next::Go_On) return next;
    // Rule 11.
    if (all(E.Pope_Mentioned > 0, w == "messun")) {
        // "messun" is read this way only once rule 1 has seen "paavi"; otherwise it falls through
        // to the later rules.
        New_Slot(E, "mass", 1);
        Mark_Genitive(E);
        return Next::Ends;
    }
    // Rule 12.
    if (w == "oslo") {
        New_Slot(E, "oslo", 1);
        return Next::Ends;
    }
    // Rule 13.
    if (ends_with(w, "-metrinen")) {
        // Nine is the length of "-metrinen" with its hyphen: "20-metrinen" gives "20 metre".
        DO(E.Current_Word = Left(w, Len(w) - 9) + " metre");
        New_Slot(E, E.Current_Word, 5);
        return Next::Ends;
    }
    // Rules 14 to 18.
    if (const Next next = Fixed_Words(E, token_text(E), Tokens); next != Next::Go_On) return next;
    // Rule 19.
    if (token_text(E) == Second_Noun_Surname) {
        New_Slot(E, Second_Noun_Surname, 2);
        return Next::Ends;
    }
    // Rule 20.
    if (token_text(E) == "men") {
        // The slot takes the singular "mies"; the plural is carried by the flag alone.
        New_Slot(E, "mies", 1);
        E.Plural_Flag = 1;
        return Next::Ends;
    }
    // Rule 21.
    if (all(w == "yli", has_word(E))) {
        if (WHEN(ends_with(tok(E, 2), ":een"))) {
            DO(E.Current_Word = tok(E, 2));
            // Four is the length of ":een": "yli 100:een" gives "over 100", with "to" left pending
            // for the case ending.
            DO(New_Slot(E, "over " + Left(E.Current_Word, Len(E.Current_Word) - 4), 2));
            E.Pending_Word = "to";
            // Steps past the separator and the number, which the slot already contains.
            E.Source_Index += 2;
            return Next::Ends;
        }
    }
    // Rule 22.
    if (WHEN(all(finnish_source(E), tok(E, 1) != " "))) {
        // The analyser runs only when the word as it stands is not found; Found_Flag then tells
        // whether either succeeded.
        if (!Look(E, 0)) DO(Analyse_Finnish_Word(E));
        if (E.Found_Flag > 0) return Next::Ends;
    }
    // Rule 23.
    if (all(english_source(E), InStr(w, "-") > 0)) {
        // Comes before the genitive rules, so a hyphenated word in "'s" is tried as a compound
        // first.
        DO(Translate_English_Compound(E));
        if (E.Found_Flag > 0) return Next::Ends;
    }
    // Rule 24.
    if (all(english_source(E), ends_with(w, "'s"))) {
        if (Look(E, 2)) {
            Mark_Genitive(E);
            // Place_Given_Name sets the same mark for names in "'s", so the two must stay in step;
            // rule 25 sets none.
            DO(E.set_mark_at(E.Output_Index, "g1"));
            return Next::Ends;
        }
    }
    // Rule 25.
    if (all(english_source(E), ends_with(w, "'"))) {
        // Only the apostrophe is cut, so the key keeps its plural "s": "drivers'" is looked up as
        // "drivers".
        if (Look(E, 1)) {
            Mark_Genitive(E);
            return Next::Ends;
        }
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
