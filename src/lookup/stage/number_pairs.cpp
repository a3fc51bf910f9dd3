// The pronouns "se" and "me", three fixed words in context, two token
// repairs, verbs in -aa/-ää, "on", "oli" and "olisi" with an -ava/-ävä
// participle ("have to", "had to", "would have to"), and number pairs.
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Rules 1 to 4, tested on the token as written.
constexpr Fixed_Word Tokens_1_To_4[] = {
    {.key = "Santa", .slot = "Santa", .word_class = 2, .then = Next::Found_Tail},
    {.key = "se", .slot = "it", .word_class = 29, .then = Next::Found_Tail},
    {.key = "Se", .slot = "it", .word_class = 29, .then = Next::Found_Tail},
    {.key = "Me", .slot = "we", .word_class = 29, .then = Next::Found_Tail},
};

// Rule 14: the infinitive of the participle.
constexpr Cut Ava_Cuts[] = {{3, "taa"}, {2, "a"}, {3, "a"}, {6, "aa"}};

// Rule 14: the English modal phrase of each form of "olla".
struct Modal {
    const char* olla;
    const char* phrase;
};
constexpr Modal Olla_Modals[] = {
    {"on", "have to "},
    {"oli", "had to "},
    {"olisi", "would have to "},
};

}  // namespace

Next Pronouns_Verbs_And_Number_Pairs(Engine& E, Stage& S) {
    // Rules 1 to 4.
    if (const Next next = Fixed_Words(E, token_text(E), Tokens_1_To_4); next != Next::Go_On) return next;
    // Rule 5.
    if (all(E.Current_Word == "tapahtumaan", E.Source_Index > 1)) {
        if (WHEN(tok(E, -1) == " -")) {
            New_Slot(E, "event", 1);
            return Next::Ends;
        }
    }
    // Rule 6.
    if (has_word(E) && WHEN(all(E.Current_Word == "sataa", !tok(E, 2).empty()))) {
        DO(E.Current_Word = "sataa " + tok(E, 2));
        if (Look(E, 0)) {
            E.Source_Index += 2;
            return Next::Ends;
        }
        DO(Assign_LCase(E.Current_Word, tok(E)));
    }
    // Rule 7.
    if (all(E.Current_Word == "yh", has_word(E))) DO(tok(E, 2) = "yksi\xF6");
    // Rule 8.
    if (has_word(E) && WHEN(all(E.Current_Word == "of", tok(E, 2) == "that"))) DO(tok(E, 2) = "the");
    // Rule 9.
    if (all(english_source(E), E.Found_Flag > 0, any(E.Word_Class == 90, E.Word_Class == 29)))
        return Next::Found_Tail;
    // Rule 10.
    if (all(E.code_tail("01"), E.Current_Word == "takaa")) {
        New_Slot(E, "guarantee", 3);
        return Next::Found_Tail;
    }
    // Rule 11. A verb of the -ata type after a "be" word or a modal.
    if (all(E.code_tail("95"), tail_occurs(E.Current_Word, 2, "aa\xE4\xE4"))) {
        if (Look(E, 1, "ta")) return Next::Found_Tail;
    }
    // Rule 12.
    if (tail_occurs(E.Current_Word, 2, "aa\xE4\xE4")) {
        // 12a.
        if (all(E.code_tail("01"), !E.Previous_Pending_Word.empty()) && Look(E, 1)) {
            E.Plural_Flag = 1;
            return Next::Ends;
        }
        // 12b.
        if (Look(E, 0)) return Next::Found_Tail;
    }
    // Rule 13.
    if (all(ends_in_digit(E.Current_Word), E.Found_Flag > 0)) return Next::Ends;
    // Rule 14. The form of "olla" is read in lower case, so that a sentence
    // beginning with it keeps its modal phrase.
    if (has_word(E) && WHEN(all(in_list(E.Current_Word, " on oli olisi "), Len(tok(E, 2)) > 7,
                                in_list(Right_View(tok(E, 2), 3), " ava \xE4v\xE4 ")))) {
        const Text olla = LCase(token_text(E));
        DO(Assign_LCase(E.Current_Word, tok(E, 2)));
        if (First_Hit(E, Ava_Cuts)) {
            for (const Modal& m : Olla_Modals)
                if (olla == m.olla) DO(E.slot(E.Output_Index) = m.phrase + E.slot(E.Output_Index));
            E.Source_Index += 2;
            E.Word_Class = 8;
            return Next::Ends;
        }
    }
    // Rule 15.
    E.Current_Word = S.Saved_Word;
    // Rule 16.
    if (has_word(E) && WHEN(all(ends_in_digit(E.Current_Word), tok(E, 1) == " ", ends_in_digit(tok(E, 2))))) {
        DO(E.Current_Word = E.Current_Word + tok(E, 2));
        E.Source_Index += 2;
        New_Slot(E, E.Current_Word, 5);
        return Next::Ends;
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
