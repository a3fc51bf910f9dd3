// Trains in "-junat", the special-word handler, two names and "had", skipped
// participles of "olla", partitives after a genitive or a modifier, numbered
// compounds, a few fixed words, and number tokens made ready for the later
// rules.
#include "lookup/lookup_rules.h"
#include "lookup/token_handlers.h"

namespace kv::lookup {

namespace {

// Rules 3 to 5, tested on the token as written.
constexpr Fixed_Word Tokens_3_To_5[] = {
    {"Ali", "Ali", 2},
    {"Eli", "Eli", 2},
    {"had", "had", 95},
};

// Rule 10: a personal name kept in lower case.
constexpr const char* Kept_Name = "obama";

}  // namespace

Next Special_Words_Partitives_And_Number_Tokens(Engine& E, Stage& S) {
    // Rule 1.
    if (ends_with(E.Current_Word, "-junat")) {
        DO(New_Slot(E, Left(E.Current_Word, Len(E.Current_Word) - 5) + "trains", 2));
        return Next::Ends;
    }
    // Rule 2.
    if (WHEN(all(finnish_source(E), tok(E, 1) == " "))) {
        E.Rule_Fired_Flag = 0;
        DO(Translate_Special_Words(E, E.Rule_Fired_Flag));
        if (E.Rule_Fired_Flag > 0) return Next::Ends;
    }
    // Rules 3 to 5.
    if (const Next next = Fixed_Words(E, token_text(E), Tokens_3_To_5); next != Next::Go_On) return next;
    // Rule 6.
    if (all(in_list(token_text(E), " olleesta oleva olevia "), has_word(E))) Skip_Word(E);
    // Rule 7. A partitive after a genitive noun or a modifier.
    if (all(in_list(Right(E.Current_Word, 2), " aa \xE4\xE4 "), E.Current_Word != "kannattaa")) {
        bool after_genitive = false;
        if (all(E.code_tail("01"), E.Output_Index > 1)) after_genitive = WHEN(E.mark_at(E.Output_Index - 1) == "g1");
        if (any(after_genitive, E.code_tail("05")) && Look(E, 1)) return Next::Ends;
    }
    // Rule 8.
    if (all(InStr(E.Current_Word, "-") > 0, number_of(E.Current_Word) > 0)) {
        DO(Translate_Number_Compound(E));
        if (E.Found_Flag > 0) return Next::Ends;
    }
    // Rule 9.
    if (E.Current_Word == "me") {
        New_Slot(E, "we", 29);
        return Next::Found_Tail;
    }
    // Rule 10.
    if (E.Current_Word == Kept_Name) {
        New_Slot(E, Kept_Name, 2);
        return Next::Found_Tail;
    }
    // Rule 11.
    if (WHEN(all(E.Current_Word == "t\xE4ytt\xE4\xE4", tok(E, 4) == "vuotta"))) {
        New_Slot(E, "become", 3);
        return Next::Found_Tail;
    }
    // Rule 12. "ym" after a noun is " etc" on the noun's slot; the word after
    // it goes on in its place (at the end of a sentence "ym" keeps an empty
    // slot of its own).
    if (all(E.code_tail("01"), E.Current_Word == "ym")) {
        DO(out_before(E) += " etc");
        if (!has_word(E)) {
            New_Slot(E, "", 8);
            return Next::Ends;
        }
        Skip_Word(E);
    }
    // Rule 13.
    if (all(ends_with(E.Current_Word, ":n"), begins_with(E.Current_Word, "tv"))) {
        DO(New_Slot(E, Left(E.Current_Word, Len(E.Current_Word) - 2), 4));
        return Next::Ends;
    }
    // Rule 14. A number before a word in ":een" is joined to it.
    if (has_word(E) && WHEN(all(ends_in_digit(E.Current_Word), ends_with(tok(E, 2), ":een")))) {
        DO(tok(E, 2) = E.Current_Word + tok(E, 2));
        E.Source_Index += 2;
        DO(Assign_LCase(E.Current_Word, tok(E)));
    }
    // Rule 15. Two numbers with a blank between are one number.
    if (has_word(E) && WHEN(all(number_of(E.Current_Word) > 0, InStr(E.Current_Word, ":") == 0,
                                number_of(tok(E, 2)) > 0, tok(E, 1) == " "))) {
        DO(E.Current_Word = E.Current_Word + tok(E, 2));
        E.Source_Index += 2;
        DO(tok(E) = E.Current_Word);
    }
    // Rule 16.
    E.Current_Word = LCase(E.Current_Word);
    S.Saved_Word = E.Current_Word;
    return Next::Go_On;
}

}  // namespace kv::lookup
