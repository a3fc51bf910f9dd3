// The capital-letter state of the word, English "will", "do not", "with" and
// prepositions, words already placed, all-capital English words and the word
// of a one-word sentence.
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Rules 10 and 11: "do not" and "does not" are the Finnish negation verb,
// whose class code is that of a negation verb.
constexpr long Negation_Verb_Class = 78;

}  // namespace

Next Capitals_And_English_Function_Words(Engine& E, Stage& S) {
    // Rule 1.
    E.Current_Word = S.Saved_Word;
    // Rule 2.
    E.Capitalised_Mid_Sentence = all(capitalised(token_text(E)), E.Output_Index > 1) ? 1 : 0;
    // Rule 3.
    if (all(token_text(E) == "will", E.Source_Index > 3)) {
        if (has_word(E) && WHEN(tok(E, 2) == "be")) {
            New_Slot(E, "tulee", 95);
            E.Source_Index += 2;
            return Next::Ends;
        }
        if (has_word(E) && WHEN(!in_list(tok(E, -2), " my your our their his her its a an the ")))
            E.Source_Index += 2;
    }
    // Rule 4.
    DO(Assign_LCase(E.Current_Word, tok(E)));
    S.Saved_Word = E.Current_Word;
    E.Untouched_Source_Word = token_text(E);
    E.Word_Is_Capitalised = capitalised(token_text(E)) ? 1 : 0;

    const Text token = token_text(E);
    // Rule 5.
    if (token == "Kanta") New_Slot(E, "Kanta", 5);
    // Rule 6.
    if (token == "skies") {
        New_Slot(E, "sky", 2);
        return Next::Ends;
    }
    // Rule 7.
    if (token == "and") {
        New_Slot(E, "ja", 8);
        return Next::Ends;
    }
    // Rule 8.
    if (token == "Sara") New_Slot(E, "Sara", 2);
    // Rule 9.
    if (WHEN(all(token == "drills", tok(E, 1) == "' "))) {
        New_Slot(E, "harjoitus", 1);
        E.Plural_Flag = 1;
        Mark_Genitive(E);
        return Next::Ends;
    }
    // Rules 10 and 11.
    if (all(any(E.Current_Word == "do", E.Current_Word == "does"), has_word(E))) {
        if (WHEN(tok(E, 2) == "not")) {
            const char* negation = E.Current_Word == "do" ? "eiv\xE4t" : "ei";
            E.Source_Index += 2;
            E.Current_Word = "do not";
            New_Slot(E, negation, Negation_Verb_Class);
        }
    }
    // Rule 12.
    if (E.Current_Word == "with") {
        New_Slot(E, "kanssa", 61);
        return Next::Found_Tail;
    }
    // Rule 13.
    if (all(E.Found_Flag == 0, in_list(E.Current_Word, E.Preposition_Columns))) New_Slot(E, E.Current_Word, 90);
    // Rule 14.
    if (E.Found_Flag > 0) return Next::Found_Tail;
    // Rule 15.
    if (english_source(E) && UCase(E.Current_Word) == token) {
        New_Slot(E, token, 2);
        return Next::Ends;
    }
    // Rule 16.
    if (E.Current_Word == "x-viestipalelussa") {
        New_Slot(E, "in the x message service", 9);
        return Next::Ends;
    }
    // Rule 17.
    if (all(token == "Ali", E.Output_Index > 2)) {
        New_Slot(E, "Ali", 2);
        return Next::Found_Tail;
    }
    // Rule 18.
    if (WHEN(all(E.Current_Word == "live", tok(E, 1) != " ", E.Output_Index == 0))) {
        New_Slot(E, "suora", 8);
        return Next::Ends;
    }
    // Rule 19.
    if (all(E.Source_Count < 3, E.Source_Index == 1)) {
        E.Noun_Sense_Request = 0;
        E.Verb_Sense_Request = 1;
        if (Look(E, 0)) return Next::Ends;
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
