// Token repairs (a number with a separate percent sign, an abbreviated
// month), abbreviations kept as written, and fixed Finnish words and names.
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Rules 4 and 5: abbreviations kept as written.
constexpr const char* Kept_Abbreviations = " TAK RAU ALT YTN OP CAA CNN PAM EIT TTP IPCR ";
constexpr const char* Kept_Lower_Abbreviations = " vkk ";

// Rules 8 to 11, tested on the token as written.
constexpr Fixed_Word Tokens_8_To_11[] = {
    {.key = "olivat", .slot = "were", .word_class = 8, .then = Next::Found_Tail},
    {.key = "Istuin", .slot = "I sat", .word_class = 8, .then = Next::Found_Tail},
    {.key = "Pyy", .slot = "Pyy", .word_class = 2, .then = Next::Found_Tail},
    {.key = "Li", .slot = "Li", .word_class = 2, .then = Next::Found_Tail},
};

// Rules 12 and 13: words kept as they are, tested on the word.
constexpr Fixed_Word Words_12_To_13[] = {
    {.key = "de", .slot = "de", .word_class = 2, .then = Next::Found_Tail},
    {.key = "la", .slot = "la", .word_class = 2, .then = Next::Found_Tail},
};

}  // namespace

Next Token_Fixes_And_Abbreviations(Engine& E, Stage& S) {
    // Rule 1. "50 %" is one word "50%".
    if (has_word(E) && WHEN(all(number_of(E.Current_Word) > 0, tok(E, 2) == "%"))) {
        DO(tok(E, 2) = tok(E) + "%");
        E.Source_Index += 2;
        DO(Assign_LCase(E.Current_Word, tok(E)));
    }
    // Rule 2.
    if (WHEN(begins_with(tok(E), "tammi-"))) DO(tok(E) = Replace(tok(E), "tammi-", "tammikuu-"));
    // Rule 3.
    DO(Assign_LCase(E.Current_Word, tok(E)));
    const Text token = token_text(E);
    // Rules 4 and 5.
    if (any(in_list(token, Kept_Abbreviations), in_list(token, Kept_Lower_Abbreviations))) {
        New_Slot(E, token, 2);
        return Next::Ends;
    }
    // Rule 6.
    if (all(token == "Kolarissa", E.Source_Index > 2)) {
        New_Slot(E, "Kolari", 2);
        return Next::Ends;
    }
    // Rule 7.
    if (token == "hy\xF6k\xE4nnyt kimppuun") {
        New_Slot(E, "attack", 3);
        E.Verb_Form_Code = 2;
        return Next::Ends;
    }
    // Rules 8 to 11.
    if (const Next next = Fixed_Words(E, token, Tokens_8_To_11); next != Next::Go_On) return next;
    // Rules 12 and 13.
    if (const Next next = Fixed_Words(E, E.Current_Word, Words_12_To_13); next != Next::Go_On) return next;
    // Rule 14.
    if (token == "Varmaan") {
        New_Slot(E, "Varma", 2);
        Mark_Genitive(E);
        return Next::Found_Tail;
    }
    // Rule 15.
    if (WHEN(all(token == "vanhempaa", tok(E, 1) != " "))) {
        New_Slot(E, "parent", 1);
        E.Plural_Flag = 1;
        return Next::Found_Tail;
    }
    // Rule 16.
    if (token == "Kai") {
        New_Slot(E, "Kai", 2);
        return Next::Found_Tail;
    }
    // Rule 17.
    if (all(E.Current_Word == "vuoroa", E.Source_Index > 2)) {
        if (WHEN(number_of(tok(E, -2)) > 0)) {
            New_Slot(E, "shift", 1);
            E.Plural_Flag = 1;
            return Next::Ends;
        }
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
