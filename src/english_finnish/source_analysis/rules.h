// The notation of the English source-word analysis: look-ups, hits and their
// undoing, sense requests, probes, and the blocks of the word analysis and
// the compound analysis in the order in which they run.
//
// Every rule works with errors ignored. Neighbouring tokens and slots are
// read through tk() and sl(), which give "" outside the arrays, so that a
// test near the ends of the arrays never holds by a fault.
#pragma once

#include "engine/engine.h"
#include "english_finnish/source_analysis/source_analysis.h"
#include "lexicon/lexicon.h"
#include "runtime/rules.h"

namespace kv::english_analysis {

// The source token k places from the current one ("" outside the array).
inline const Text& tk(const Engine& E, long k = 0) { return E.Source_Tokens.Read_Or_Empty(E.Source_Index + k); }
// The output slot at index i ("" outside the array).
inline const Text& sl(const Engine& E, long i) { return E.Output_Slots.Read_Or_Empty(i); }
// The mark at position q of Word_Marks ("" outside it).
inline Text mk(const Engine& E, long q) { return q >= 1 ? Mid(E.Word_Marks, q, 2) : Text(); }
// The source word k places on lies within the sentence.
inline bool has_word(const Engine& E, long k = 2) { return E.Source_Index + k <= E.Source_Count; }

// Look-up (cut, ending): true on a hit. An empty word finds nothing (the
// parts of a word that begins or ends with a hyphen can be empty).
inline bool Look(Engine& E, long cut, Text ending = Text()) {
    if (is_blank(E.Current_Word)) {
        E.Found_Flag = 0;
        return false;
    }
    long c = cut;
    DO(Look_Up_Word(E, c, ending));
    return E.Found_Flag > 0;
}
// Look-up of Current_Word with a sense of the marker's class.
inline bool Look_Class(Engine& E, const char* marker) {
    if (is_blank(E.Current_Word)) {
        E.Found_Flag = 0;
        return false;
    }
    Text m = marker;
    DO(Look_Up_With_Class(E, m));
    return E.Found_Flag > 0;
}
// Gives back the slot of a hit; its text stays until a later write.
inline void Undo(Engine& E) {
    if (E.Found_Flag <= 0) return;
    E.Found_Flag = 0;
    if (E.Output_Index > 0) E.Output_Index -= 1;
}
inline void Undo_Unless_Verb(Engine& E) {
    if (E.Found_Flag > 0 && E.Word_Class != 3) Undo(E);
}
inline void Undo_Above_2(Engine& E) {
    if (E.Found_Flag > 0 && E.Word_Class > 2) Undo(E);
}
// Places t with class n in a new slot (nothing when the slots are full).
inline bool Place(Engine& E, const Text& t, long n) {
    if (!E.Output_Slots.Has(E.Output_Index + 1)) return false;
    E.Found_Flag = 1;
    E.Output_Index += 1;
    E.slot(E.Output_Index) = t;
    E.Word_Class = n;
    return true;
}
// The same, leaving Word_Class as it is.
inline bool Put(Engine& E, const Text& t) {
    const long n = E.Word_Class;
    const bool placed = Place(E, t, n);
    E.Word_Class = n;
    return placed;
}

enum class Request { None, Noun, Verb, Neither };
inline void Ask(Engine& E, Request r) {
    switch (r) {
        case Request::None: break;
        case Request::Noun: E.Noun_Sense_Request = 1; E.Verb_Sense_Request = 0; break;
        case Request::Verb: E.Noun_Sense_Request = 0; E.Verb_Sense_Request = 1; break;
        case Request::Neither: E.Noun_Sense_Request = 0; E.Verb_Sense_Request = 0; break;
    }
}

// Acceptance tests of a probe, on Word_Class.
enum class Accept { Any, Below_3, Verb, Not_Verb, Adjective, Below_3_Or_Adjective };
inline bool accepts(Accept a, long c) {
    switch (a) {
        case Accept::Any: return true;
        case Accept::Below_3: return c < 3;
        case Accept::Verb: return c == 3;
        case Accept::Not_Verb: return c != 3;
        case Accept::Adjective: return c == 5;
        case Accept::Below_3_Or_Adjective: return c < 3 || c == 5;
    }
    return false;
}
// A probe: the request, one look-up, and the acceptance; a hit that is not
// accepted is undone. True when a hit stands accepted.
inline bool Probe(Engine& E, Request r, long cut, Accept a) {
    Ask(E, r);
    Look(E, cut);
    if (E.Found_Flag > 0 && accepts(a, E.Word_Class)) return true;
    Undo(E);
    return false;
}
// A probe whose look-up keeps a sense of the marker's class, with no request
// of its own.
inline bool Class_Probe(Engine& E, const char* marker, Accept a) {
    Look_Class(E, marker);
    if (E.Found_Flag > 0 && accepts(a, E.Word_Class)) return true;
    Undo(E);
    return false;
}
// The verb under an -ing form: cut 3, cut 3 with "e", cut 4, each only while
// nothing is found and each undone unless a verb.
bool Ing_Verb_Probe(Engine& E);
// The stem tries of a participle: cuts 1, 2 and 3, each only while nothing is
// found and each undone unless a verb.
bool Participle_Stem_Tries(Engine& E);

// An irregular past ("#" w ",") or participle ("," w "%") of the table:
// its base form and the verb-form code (1 past, 2 participle).
bool Irregular_Base(const Irregular_Verb_Table& table, const Text& word, Text& base, long& code);

// A number that is a clock time ("5pm", or "5" before "pm" or "am") in the
// word's own slot as "kello" and the hour, an "at" before it dropped and a
// separate "pm" consumed; false when the number is no clock time.
bool Translate_Number_Time(Engine& E);

// The joint of a hyphenated English compound in Finnish: "" for two nouns
// (class 1), or a noun and "vapaa", written small in letters alone, unless
// the first ends in the vowel that begins the second; " " for a modifier
// (class 5) before a noun or modifier (class 1 or 5), written small in letters
// alone; "-" otherwise.
const char* Finnish_Compound_Joint(const Text& first, long first_class, const Text& second, long second_class);

// The word follows a singular noun that opens the sentence after a
// determiner ("The river ...", "My head ..."), or an opening "he", "she" or
// "it": a word in -s there is the verb of that subject.
bool Singular_Subject_Opens_Sentence(Engine& E);

// Moves the hit into the previous word's slot (Output_Index - 2).
void Merge_Into_Previous(Engine& E);

// The working values of one run of the word analysis.
struct Word_Analysis {
    long& flag;
    Text Saved_Word;
};
inline Flow Finish(Word_Analysis& A, long value) {
    A.flag = value;
    return Flow::Finished;
}
// Rules 1 to 54, 55 to 98 and 99 to 136.
Flow First_Word_Rules(Engine& E, Word_Analysis& A);
Flow Middle_Word_Rules(Engine& E, Word_Analysis& A);
Flow Last_Word_Rules(Engine& E, Word_Analysis& A);

// The working values of one run of the compound analysis.
struct Compound {
    Text Entry_Word;
    Text Kept_Word;
    Text Split_Word;
    long p = 0;
};
// Look up Current_Word; on a miss the form analysis. True on a hit.
bool Look_With_Form_Analysis(Engine& E);
// Rules C1 to C15 and C16 to C32.
Flow Compound_Entry_Rules(Engine& E, Compound& C);
Flow Compound_Split_Rules(Engine& E, Compound& C);

}  // namespace kv::english_analysis
