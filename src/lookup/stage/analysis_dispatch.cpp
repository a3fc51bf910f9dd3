// The turning point of the stage: a word already placed leaves through the
// found tail, English questions and Finnish analysis get their turn, numbers
// are copied, and an English first word before a preposition is a noun.
#include "english_finnish/source_analysis/source_analysis.h"
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lookup/lookup_rules.h"

namespace kv::lookup {

Next Analysis_Dispatch_And_Numbers(Engine& E, Stage& S) {
    // Rule 1. The genitive mark goes at the word's slot, so only once the
    // word has one.
    if (all(ends_with(E.Current_Word, "'s"), E.Found_Flag > 0)) DO(E.set_mark_at(E.Output_Index, "g1"));
    // Rule 2.
    S.Saved_Word = E.Current_Word;
    E.Verb_Sense_Request = 0;
    E.Noun_Sense_Request = 0;
    // Rule 3.
    if (all(english_source(E), E.Found_Flag > 0, in_list(E.Current_Word, " i you we they he she it "))) {
        E.Word_Class = 29;
        return Next::Found_Tail;
    }
    // Rule 4.
    if (all(english_source(E), E.Found_Flag > 0)) return Next::Found_Tail;
    // Rule 5.
    if (all(finnish_source(E), E.Found_Flag == 0)) DO(Analyse_Finnish_Word(E));
    // Rule 6.
    if (all(finnish_source(E), E.Found_Flag > 0)) return Next::Found_Tail;
    // Rule 7.
    if (english_source(E)) {
        DO(Translate_English_Question(E, E.Rule_Fired_Flag));
        if (E.Rule_Fired_Flag == 2) return Next::Ends;
        if (E.Rule_Fired_Flag == 1) return Next::Found_Tail;
    }
    // Rule 8. A number, run together with a number after it, and "mm".
    if (ends_in_digit(E.Current_Word)) {
        DO(New_Slot(E, tok(E), 5));
        if (has_word(E) && WHEN(all(tok(E, 1) == " ", ends_in_digit(tok(E, 2))))) {
            DO(E.slot(E.Output_Index) += tok(E, 2));
            E.Source_Index += 2;
        }
        if (has_word(E) && WHEN(tok(E, 2) == "mm")) {
            DO(E.slot(E.Output_Index) += "mm");
            E.Source_Index += 2;
        }
        return Next::Ends;
    }
    // Rule 9.
    if (WHEN(all(english_source(E), E.Found_Flag == 0, tok(E, 1) == " "))) {
        // 9a.
        if (WHEN(all(in_list(tok(E, 2), E.Preposition_Columns), E.Output_Index == 0))) {
            Noun_Request(E);
            if (Look(E, 0)) return Next::Found_Tail;
        }
        // 9b.
        if (WHEN(all(tok(E, 2) == "of", E.Output_Index == 0))) {
            Noun_Request(E);
            if (Look(E, 0)) return Next::Found_Tail;
        }
    }
    // Rule 10.
    if (all(english_source(E), E.Found_Flag > 0)) return Next::Found_Tail;
    return Next::Go_On;
}

}  // namespace kv::lookup
