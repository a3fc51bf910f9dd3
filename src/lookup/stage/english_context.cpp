// English words looked up with the next word or with the sense that the
// words before them ask for, capitalised English names, and fixed words and
// word pairs.
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Rule 8: a surname kept as written.
constexpr const char* Kept_Surname = "Bush";

// Rules 5 and 9 to 11: an English word and the next word, translated
// together; `consumes` tells whether the next word is taken with it.
struct Word_Pair {
    const char* word;
    const char* next;
    const char* slot;
    long word_class;
    bool consumes;
};
constexpr Word_Pair Pairs_9_To_11[] = {
    {"for", "her", "h\xE4nelle", 8, true},
    {"over", "its", "from", 90, false},
    {"will", "be", "tulee olemaan", 95, true},
};

// Rule 1: the sub-rules 1a to 1e.
Next Context_Senses(Engine& E, Stage& S) {
    // 1a.
    if (has_word(E) && WHEN(tok(E, 1) == " ")) {
        DO(E.Current_Word = E.Current_Word + " " + tok(E, 2));
        if (Look(E, 0)) {
            E.Source_Index += 2;
            return Next::Found_Tail;
        }
        E.Current_Word = S.Saved_Word;
    }
    // 1b.
    if (all(E.code_tail("95"), ends_with(E.Current_Word, "ing"))) {
        Verb_Request(E);
        if (Look(E, 3)) {
            E.Verb_Form_Code = 2;
            return Next::Ends;
        }
    }
    // 1c.
    if (WHEN(tok(E, -2) == "will")) {
        Verb_Request(E);
        if (Look(E, 0)) return Next::Found_Tail;
    }
    // 1d.
    if (WHEN(all(ends_with(E.Current_Word, "s"), number_of(out_before(E)) > 0))) {
        Noun_Request(E);
        if (Look(E, 1)) {
            E.Plural_Flag = 1;
            return Next::Ends;
        }
    }
    // 1e.
    if (WHEN(in_star_list(out_before(E), "*on pakko*oli pakko*ett\xE4*kaikki*"))) {
        Verb_Request(E);
        if (Look_Only(E, 3, 0)) {
            DO(if (out_before(E, 2) == "ett\xE4") out_before(E, 2) = "joka");
            return Next::Found_Tail;
        }
    }
    return Next::Go_On;
}

}  // namespace

Next English_Context_And_Word_Pairs(Engine& E, Stage& S) {
    // Rule 1.
    if (all(english_source(E), E.Found_Flag == 0, E.Output_Index > 1)) {
        const Next next = Context_Senses(E, S);
        if (next != Next::Go_On) return next;
    }
    const Text token = token_text(E);
    // Rule 2. The second word of a name: the word before it was copied
    // unchanged (a word already placed here is overwritten).
    if (all(english_source(E), capitalised(token), E.Source_Index > 2)) {
        const long before = E.Output_Index - (E.Found_Flag > 0 ? 2 : 1);
        if (WHEN(all(capitalised(tok(E, -2)), E.slot(before) == tok(E, -2)))) {
            if (E.Found_Flag == 0) {
                if (!E.Output_Slots.Has(E.Output_Index + 1)) return Next::Go_On;
                E.Output_Index += 1;
            }
            E.Found_Flag = 1;
            E.slot(E.Output_Index) = token;
            E.Word_Class = 2;
            return Next::Ends;
        }
    }
    // Rules 3 to 11 leave a word already placed (a first name) as it is.
    if (E.Found_Flag > 0) return Next::Go_On;
    // Rule 3.
    if (all(english_source(E), capitalised(token))) {
        if (WHEN(capitalised(tok(E, 2)))) {
            if (Look(E, 0)) return Next::Found_Tail;
            New_Slot(E, token, 2);
            return Next::Ends;
        }
    }
    // Rule 4.
    if (E.Current_Word == "ex-presidentill\xE4") {
        New_Slot(E, "former president", 1);
        E.Pending_Word = "with";
        return Next::Ends;
    }
    // Rule 5.
    if (has_word(E) && WHEN(all(token == "I", tok(E, 2) == "do"))) {
        New_Slot(E, "teen", 8);
        E.Source_Index += 2;
        return Next::Ends;
    }
    // Rule 6.
    if (E.Current_Word == "or") {
        New_Slot(E, "tai", 8);
        return Next::Ends;
    }
    // Rule 7.
    if (E.Current_Word == "and") {
        New_Slot(E, "ja", 8);
        return Next::Ends;
    }
    // Rule 8.
    if (token == Kept_Surname) {
        New_Slot(E, token, 2);
        return Next::Ends;
    }
    // Rules 9 to 11.
    for (const Word_Pair& p : Pairs_9_To_11) {
        if (has_word(E) && WHEN(all(E.Current_Word == p.word, tok(E, 2) == p.next))) {
            New_Slot(E, p.slot, p.word_class);
            if (p.consumes) E.Source_Index += 2;
            return Next::Ends;
        }
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
