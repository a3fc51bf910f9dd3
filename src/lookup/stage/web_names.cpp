// Numbers with a case ending after a colon, Finnish abbreviations and short
// names, a full stop and the prefix "yo-" cleaned out of the word, "3:n"
// after a name, and web names.
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Rules 1 to 7: a number with a case ending after a colon is the number,
// with the English preposition of the ending pending (none: unchanged).
struct Number_Ending {
    const char* ending;
    const char* pending_word;
};
constexpr Number_Ending Number_Endings[] = {
    {":aa", nullptr}, {":\xE4\xE4", nullptr}, {":lla", "by"},  {":ll\xE4", "by"},
    {":tt\xE4", nullptr}, {":een", "to"},     {":\xE4\xE4n", "to"},
};

// Rule 8: names kept as written.
constexpr const char* Kept_Names = " IATA KKV Tuulia ";

// Rules 10 and 11: month names before a hyphen ("elo- ja syyskuussa").
constexpr Fixed_Word Months[] = {
    {"elo", "August", 2},
    {"touko", "May", 2},
};

// Rules 16 to 21, tested on the token as written.
constexpr Fixed_Word Tokens_16_To_21[] = {
    {"PS", "Finns Party", 2},          {"HS", "Helsinki Sanomat", 2},    {"MM", "World championship", 2},
    {"SM", "Finnish championship", 2}, {"ME", "World record", 2},        {"SE", "Finnish record", 2},
};

}  // namespace

Next Numbers_With_Endings_And_Web_Names(Engine& E, Stage& S) {
    // Rules 1 to 7.
    if (begins_with_digit(E.Current_Word)) {
        for (const Number_Ending& n : Number_Endings) {
            if (ends_with(E.Current_Word, n.ending)) {
                DO(New_Slot(E, Left(E.Current_Word, Len(E.Current_Word) - Len(n.ending)), 5));
                if (n.pending_word) E.Pending_Word = n.pending_word;
                return Next::Ends;
            }
        }
    }
    // Rule 8.
    if (in_list(token_text(E), Kept_Names)) {
        New_Slot(E, token_text(E), 2);
        return Next::Ends;
    }
    // Rule 9.
    if (E.Current_Word == "ap") {
        New_Slot(E, "associated press", 2);
        return Next::Ends;
    }
    // Rules 10 and 11.
    if (WHEN(begins_with(tok(E, 1), "-"))) {
        if (const Next next = Fixed_Words(E, E.Current_Word, Months); next != Next::Go_On) return next;
    }
    // Rule 12.
    if (in_list(E.Current_Word, " vihr vihr. ")) {
        New_Slot(E, "Green", 8);
        return Next::Ends;
    }
    // Rule 13.
    if (ends_with(E.Current_Word, ".")) {
        E.Current_Word = Replace(E.Current_Word, ".", "");
        DO(tok(E) = E.Current_Word);
    }
    // Rule 14.
    if (begins_with(E.Current_Word, "yo-")) {
        E.Current_Word = Replace(E.Current_Word, "yo-", "yliopisto-");
        DO(tok(E) = E.Current_Word);
    }
    // Rule 15. "Windows 3:n": the number joins the name before it; the word
    // after it goes on in its place (at the end of a sentence "3:n" keeps an
    // empty slot of its own).
    if (all(E.Current_Word == "3:n", E.Source_Index > 2, E.Output_Index > 0)) {
        DO(out_before(E) += " 3");
        DO(E.flag(E.Output_Index - 1) = 1);
        if (!has_word(E)) {
            New_Slot(E, "", 8);
            return Next::Ends;
        }
        E.Source_Index += 2;
        DO(Assign_LCase(E.Current_Word, tok(E)));
    }
    // Rules 16 to 21.
    if (const Next next = Fixed_Words(E, token_text(E), Tokens_16_To_21); next != Next::Go_On) return next;
    // Rule 22.
    if (E.Current_Word == "von") {
        New_Slot(E, "Von", 1);
        return Next::Ends;
    }
    // Rules 23 and 24.
    if (any(ends_with(E.Current_Word, ".fi"), ends_with(E.Current_Word, ".com"))) {
        New_Slot(E, E.Current_Word, 8);
        return Next::Ends;
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
