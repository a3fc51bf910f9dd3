// Past plural forms of "olla" skipped, fixed words and names, "vuonna" and
// "tulevien" with a number, and Finnish words read by their context.
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Rules 3 to 5, tested on the word.
constexpr Fixed_Word Words_3_To_5[] = {
    {.key = "ovat", .slot = "are", .word_class = 95, .then = Next::Found_Tail},
    {.key = "tue", .slot = "support", .word_class = 3, .then = Next::Found_Tail},
    {.key = "icon-alusta", .slot = "icon vessel", .word_class = 1, .plural = true},
};

// Rule 7: a female given name that is also a Finnish word, kept as a name
// when written with its capital.
constexpr const char* Female_Name = "Helmi";
// Rule 10: the given name and the surname of a person.
constexpr const char* Person_Names = " Tarja Halonen ";

// Rule 11: Finnish words read by their context.
Next Finnish_Context(Engine& E, Stage& S) {
    // 11a.
    if (all(E.Output_Index > 1, E.Current_Word == "eroa")) {
        if (WHEN(E.flag(E.Output_Index - 1) > 0)) {
            New_Slot(E, "separation", 1);
            E.Rule_Fired_Flag = 1;
            return Next::Ends;
        }
    }
    // 11b.
    if (all(E.Previous_Word_Class == 3, E.Current_Word == "mahdollista")) {
        New_Slot(E, "possible", 5);
        return Next::Ends;
    }
    // 11c.
    if (all(tail_occurs(token_text(E), 2, "aa\xE4\xE4"), E.Output_Index > 2)) {
        if (WHEN(in_list(out_before(E), " he she it ")) && Look(E, 1, "ta")) return Next::Ends;
    }
    // 11d. A capitalised word with the next word: a name or title of two words.
    if (has_word(E) && WHEN(all(tok(E, 1) == " ", capitalised(tok(E)), !tok(E).empty()))) {
        DO(E.Current_Word = E.Current_Word + " " + LCase(tok(E, 2)));
        if (Look(E, 0)) {
            E.Source_Index += 2;
            E.Pending_Word.clear();
            return Next::Ends;
        }
    }
    // 11e.
    E.Current_Word = S.Saved_Word;
    return Next::Go_On;
}

}  // namespace

Next Olla_Forms_Names_And_Finnish_Context(Engine& E, Stage& S) {
    // Rules 1 and 2.
    if (has_word(E) && WHEN(all(any(E.Current_Word == "olivien", begins_with(E.Current_Word, "oliva")),
                                tok(E, 1) == " "))) {
        Skip_Word(E);
        S.Saved_Word = E.Current_Word;
    }
    // Rules 3 to 5.
    if (const Next next = Fixed_Words(E, E.Current_Word, Words_3_To_5); next != Next::Go_On) return next;
    // Rule 6. "vuonna" and a year is "in" and the year ("vuonna 1941": "in
    // 1941").
    if (has_word(E) && WHEN(all(E.Current_Word == "vuonna", tok(E, 1) == " ", number_of(tok(E, 2)) > 0))) {
        DO(New_Slot(E, "in " + tok(E, 2), 8));
        E.Source_Index += 2;
        return Next::Ends;
    }
    // Rule 7.
    if (token_text(E) == Female_Name) {
        New_Slot(E, LCase(Female_Name), 2);
        E.Possessor_Pronoun = "her";
        return Next::Found_Tail;
    }
    // Rule 8.
    if (token_text(E) == "ITV") {
        New_Slot(E, "ITV", 2);
        return Next::Found_Tail;
    }
    // Rule 9.
    if (has_word(E) && WHEN(all(E.Current_Word == "tulevien", tok(E, 1) == " ", number_of(tok(E, 2)) > 0))) {
        DO(New_Slot(E, "coming " + tok(E, 2), 5));
        E.Source_Index += 2;
        Mark_Genitive(E);
        return Next::Ends;
    }
    // Rule 10.
    if (in_list(token_text(E), Person_Names)) {
        New_Slot(E, token_text(E), 2);
        return Next::Ends;
    }
    // Rule 11.
    if (all(finnish_source(E), E.Found_Flag == 0)) {
        const Next next = Finnish_Context(E, S);
        if (next != Next::Go_On) return next;
    }
    // Rule 12.
    if (E.Current_Word == "ettei" "v\xE4t") {
        New_Slot(E, "that do not", 8);
        return Next::Found_Tail;
    }
    // Rule 13.
    if (all(E.code_tail("01"), !E.Previous_Pending_Word.empty(), E.Current_Word == "toimia")) {
        New_Slot(E, "action", 2);
        return Next::Ends;
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
