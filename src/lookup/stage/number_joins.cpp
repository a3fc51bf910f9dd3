// "kello" or "kl" with a whole hour, the colloquial pronouns "mä" and "sä",
// a number split by a blank, a number with the adessive ":lla", the pronouns
// "se" and "me", a closing bracket, and the clock-time handler.
#include "english_forms/english_forms.h"
#include "lookup/lookup_rules.h"
#include "lookup/token_handlers.h"

namespace kv::lookup {

namespace {

// Rules 2 and 3: colloquial pronouns in their written form.
struct Pronoun {
    const char* spoken;
    const char* written;
};
constexpr Pronoun Colloquial_Pronouns[] = {
    {"m\xE4", "min\xE4"},
    {"s\xE4", "sin\xE4"},
};

// Rules 8 and 9, tested on the token as written.
constexpr Fixed_Word Tokens_8_To_9[] = {
    {.key = "Me", .slot = "we", .word_class = 29, .then = Next::Found_Tail},
    {.key = "Se", .slot = "it", .word_class = 29, .then = Next::Found_Tail},
};

}  // namespace

Next Clock_Times_Pronouns_And_Number_Joins(Engine& E, Stage& S) {
    E.Saved_Previous_Plural = E.Previous_Plural_Flag;
    S.Saved_Word = E.Current_Word;
    // Rule 1. "kello 9" is "at 09:00".
    if (has_word(E) && WHEN(all(in_list(E.Current_Word, " kl klo kello "), number_of(tok(E, 2)) > 0,
                                ends_in_digit(tok(E, 2))))) {
        Text t;
        DO(t = tok(E, 2));
        if (Len(t) == 1) t = "0" + t + ":00";
        if (Len(t) == 2) t += ":00";
        if (E.Output_Slots.Has(E.Output_Index + 1)) {
            E.Found_Flag = 1;
            E.Source_Index += 2;
            E.Output_Index += 1;
            E.slot(E.Output_Index) = "at " + t;
            E.Word_Class = 8;
        }
        return Next::Ends;
    }
    // Rules 2 and 3.
    for (const Pronoun& p : Colloquial_Pronouns) {
        if (E.Current_Word == p.spoken) {
            E.Current_Word = p.written;
            DO(tok(E) = E.Current_Word);
        }
    }
    // Rule 4. A number split by a blank ("10 000") is one token.
    if (has_word(E) && WHEN(all(ends_in_digit(tok(E)), !tok(E, 2).empty(), begins_with_digit(tok(E, 2))))) {
        DO(tok(E) = tok(E) + tok(E, 2));
        DO(Assign_LCase(E.Current_Word, tok(E)));
        E.Source_Index += 2;
    }
    // Rule 5.
    if (WHEN(all(number_of(E.Current_Word) > 0, ends_with(tok(E), ":lla")))) {
        if (E.Output_Slots.Has(E.Output_Index + 1)) {
            E.Output_Index += 1;
            DO(E.slot(E.Output_Index) = Left(E.Current_Word, Len(E.Current_Word) - 4));
            E.Pending_Word = "by";
            E.Found_Flag = 1;
            E.Word_Class = 5;
        }
        return Next::Ends;
    }
    // Rule 6.
    if (token_text(E) == "se") {
        New_Slot(E, "it", 98);
        return Next::Found_Tail;
    }
    // Rule 7. The bracket goes in front of the separator after the word,
    // which keeps its own punctuation.
    if (all(Len(E.Current_Word) > 2, ends_with(E.Current_Word, ")"))) {
        E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 1);
        DO(tok(E, 1) = word_forms::Bracket_Separator(tok(E, 1)));
        DO(tok(E) = E.Current_Word);
    }
    // Rules 8 and 9.
    if (const Next next = Fixed_Words(E, token_text(E), Tokens_8_To_9); next != Next::Go_On) return next;
    // Rule 10.
    if (in_list(E.Current_Word, " kl klo kello ")) {
        DO(Translate_Clock_Time(E));
        if (E.Found_Flag > 0) return Next::Ends;
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
