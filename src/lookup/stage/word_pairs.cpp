// For Finnish source: two capitalised words as one entry, "the" skipped, a
// name in the genitive, "ent", the readings of a third-person plural in
// -vat/-vät, words in -aa/-ää, and three fixed words.
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Rule 3: a personal name whose genitive is in "-in".
constexpr const char* Name_C = "biden";
constexpr const char* Name_C_Written = "Biden";

// Rule 8: a word in -aa/-ää, as it stands and as a verb form.
constexpr Cut Aa_Cuts[] = {{0, ""}, {1, ""}, {1, "ta"}, {3, "vata"}};

// Rules 9 to 11: rule 9 is tested on the token as written, 10 and 11 on the
// word.
constexpr Fixed_Word Token_9[] = {
    {.key = "Setan", .slot = "SETA", .word_class = 2, .genitive = true},
};
constexpr Fixed_Word Words_10_To_11[] = {
    {.key = "t\xE4m\xE4n", .slot = "this", .word_class = 5, .genitive = true},
    {"siirry", "transfer", 3},
};

// Rule 5: the readings of a word in -vat/-vät, by the number of the word
// before it.
Next Plural_Verb_Cascade(Engine& E) {
    long& PPF = E.Previous_Plural_Flag;
    const long PWC = E.Previous_Word_Class;
    // 5a.
    if (PPF == 0 && Look(E, 0)) return Next::Found_Tail;
    // 5b.
    if (PPF == 0 && Look(E, 1) && E.Word_Class != 3) {
        E.Plural_Flag = 1;
        return Next::Found_Tail;
    }
    // 5c.
    Undo(E);
    // 5d.
    if (all(PPF == 0, E.Source_Index > 2)) {
        // 5d1.
        if (WHEN(all(ends_with(tok(E, 2), "t"), PWC < 3, !E.Previous_Pending_Word.empty())) && Look(E, 1)) {
            if (E.Word_Class != 5) Undo(E);
            if (E.Found_Flag > 0) {
                E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 1);
                DO(tok(E) = E.Current_Word);
                return Next::Found_Tail;
            }
        }
        // 5d2.
        if (WHEN(all(PWC < 3, ends_with(tok(E, -2), "t")))) PPF = 1;
        // 5d3.
        if (WHEN(Lower_Case_Is(tok(E, -2), "jotka"))) PPF = 1;
    }
    // 5e.
    if (all(E.Found_Flag == 0, PPF > 0, PWC < 3)) Look(E, 4, "la");
    // 5f.
    if (all(E.Found_Flag == 0, PPF > 0, PWC < 3)) Look(E, 3, "a");
    // 5g.
    if (E.Found_Flag == 0) Look(E, 3, "a");
    // 5h.
    if (all(E.Current_Word == "uhkaavat", E.Found_Flag > 0)) {
        DO(E.slot(E.Output_Index) = "threaten");
        E.Word_Class = 3;
    }
    // 5i.
    if (all(E.Found_Flag > 0, E.Word_Class == 3)) {
        E.Possessor_Pronoun = "their";
        return Next::Found_Tail;
    }
    // 5j.
    Undo(E);
    return Next::Go_On;
}

}  // namespace

Next Word_Pairs_And_Plural_Verb_Forms(Engine& E, Stage& S) {
    // Step 1. A word not found leaves the next slot on an odd index.
    if (all(E.Found_Flag == 0, E.Output_Index % 2 == 1, E.Output_Slots.Has(E.Output_Index + 1))) {
        E.Output_Index += 1;
        E.slot(E.Output_Index) = " ";
    }
    // Step 2.
    if (!all(UCase(Right(E.Direction_Marker, 1)) == "E", E.Found_Flag == 0)) return Next::Go_On;
    // Rule 1. Two capitalised words as one entry.
    if (has_word(E) && WHEN(all(tok(E, 1) == " ", capitalised(tok(E)), !tok(E, 2).empty(),
                                capitalised(tok(E, 2)), number_of(tok(E, 2)) == 0))) {
        DO(E.Current_Word = E.Current_Word + " " + LCase(tok(E, 2)));
        if (Look(E, 0)) {
            E.Source_Index += 2;
            E.Pending_Word.clear();
            return Next::Ends;
        }
        E.Current_Word = S.Saved_Word;
    }
    // Rule 2.
    if (has_word(E) && WHEN(all(E.Current_Word == "the", tok(E, 1) == " "))) {
        E.Source_Index += 2;
        DO(Assign_LCase(E.Current_Word, tok(E)));
    }
    // Rule 3.
    if (E.Current_Word == Text(Name_C) + "in") {
        New_Slot(E, Name_C_Written, 2);
        Mark_Genitive(E);
        return Next::Ends;
    }
    // Rule 4.
    if (E.Current_Word == "ent") {
        E.Current_Word = "entinen";
        DO(tok(E) = E.Current_Word);
    }
    // Rule 5.
    if (all(vat_ending(E.Current_Word), E.Output_Index > 1)) {
        const Next next = Plural_Verb_Cascade(E);
        if (next != Next::Go_On) return next;
    }
    // Rule 6.
    if (WHEN(all(E.code_tail("01"), vat_ending(E.Current_Word), ends_with(tok(E, 2), "t"))) && Look(E, 1))
        return Next::Ends;
    // Rule 7.
    if (WHEN(all(E.code_tail("01"), vat_ending(E.Current_Word), ends_with(tok(E), "t"))) && Look(E, 3, "a"))
        return Next::Found_Tail;
    // Rule 8.
    if (in_list(Right_View(E.Current_Word, 2), " aa \xE4\xE4 ") && First_Hit(E, Aa_Cuts)) return Next::Found_Tail;
    // Rules 9 to 11.
    if (const Next next = Fixed_Words(E, token_text(E), Token_9); next != Next::Go_On) return next;
    if (const Next next = Fixed_Words(E, E.Current_Word, Words_10_To_11); next != Next::Go_On) return next;
    return Next::Go_On;
}

}  // namespace kv::lookup
