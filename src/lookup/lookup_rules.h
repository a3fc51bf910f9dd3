// The notation of the look-up stage's rules, and its rule blocks in the order
// in which Look_Up_Current_Word runs them.
//
// Every block works on the word at Source_Index with errors ignored: each
// statement is written DO(...), each test WHEN(...). A block tells the frame
// how the word leaves it.
#pragma once

#include "engine/engine.h"
#include "lexicon/lexicon.h"
#include "runtime/rules.h"

namespace kv::lookup {

// How the word leaves a rule block.
enum class Next {
    Go_On,       // the next rule runs
    Ends,        // the stage returns at once
    Found_Tail,  // the stage returns through its found tail
};

// The working values of one run of the stage.
struct Stage {
    // The lower-cased word as it was at the last re-read (or as a rule saved
    // it): blocks that try a longer or cut key restore Current_Word from it.
    Text Saved_Word;
    // The position of the first "-" of the word (0 when none), taken by the
    // rules that split or hand on hyphenated words.
    long Hyphen_Position = 0;
};

// The direction, by the target letter of Direction_Marker.
inline bool finnish_source(const Engine& E) { return !E.Direction_Marker.empty() && E.Direction_Marker.back() == 'E'; }
inline bool english_source(const Engine& E) { return !E.Direction_Marker.empty() && E.Direction_Marker.back() == 'S'; }

// The source token k places from the current one (fault outside the array).
inline Text& tok(Engine& E, long k = 0) { return E.token(E.Source_Index + k); }
// The output slot k places before Output_Index (fault outside the array).
inline Text& out_before(Engine& E, long k = 1) { return E.slot(E.Output_Index - k); }
// The class code of the previous output word.
inline Text last_code(const Engine& E) { return Right(E.Class_Codes, 2); }
// The last two characters of the word occur in the text (a containment test:
// a word of one character, or none, can pass).
inline bool tail_occurs(std::string_view w, long k, std::string_view in) { return InStr(in, Right_View(w, k)) > 0; }
// The last character occurs in "0123456789" (an empty word counts).
inline bool ends_in_digit(std::string_view w) { return w.empty() || (w.back() >= '0' && w.back() <= '9'); }
// The first character occurs in "0123456789" (an empty word counts).
inline bool begins_with_digit(std::string_view w) { return w.empty() || (w.front() >= '0' && w.front() <= '9'); }
// The word ends in -vat/-vät (its last three characters are in the list).
// (A shorter word, and any three characters but these two endings, are no
// word of that list.)
inline bool vat_ending(std::string_view w) { return ends_with(w, "vat") || ends_with(w, "v\xE4t"); }
// The leading number of a text.
inline double number_of(std::string_view w) { return Val(w); }

// The source word k places on lies within the sentence. A rule that
// consumes or skips words acts only when the word it moves to is there, so
// that Source_Index never leaves the sentence.
inline bool has_word(const Engine& E, long k = 2) { return E.Source_Index + k <= E.Source_Count; }

// A new slot holding t, of class n (nothing when the slots are full).
inline void New_Slot(Engine& E, const Text& t, long n) {
    if (!E.Output_Slots.Has(E.Output_Index + 1)) return;
    E.Found_Flag = 1;
    E.Output_Index += 1;
    E.slot(E.Output_Index) = t;
    E.Word_Class = n;
}
// Gives back the slot of a look-up that found a word the rule does not want;
// its text stays until a later word overwrites it.
inline void Undo(Engine& E) {
    if (E.Found_Flag <= 0) return;
    E.Found_Flag = 0;
    if (E.Output_Index > 0) E.Output_Index -= 1;
}
// Look up (cut k, ending e): true when found.
inline bool Look(Engine& E, long cut, Text ending = Text()) {
    long c = cut;
    DO(Look_Up_Word(E, c, ending));
    return E.Found_Flag > 0;
}
// A look-up whose hit counts only with class n: any other hit is undone.
inline bool Look_Only(Engine& E, long n, long cut, Text ending = Text()) {
    if (Look(E, cut, std::move(ending)) && E.Word_Class != n) Undo(E);
    return E.Found_Flag > 0;
}
// One (cut, ending) pair of a series of look-ups.
struct Cut {
    long cut;
    const char* ending;
};
// Look-ups in order; the first hit stops the series.
template <size_t N>
bool First_Hit(Engine& E, const Cut (&cuts)[N]) {
    for (const Cut& c : cuts)
        if (Look(E, c.cut, c.ending)) return true;
    return false;
}
// Look-ups in order, each counting only with class n; the first hit of that
// class stops the series.
template <size_t N>
bool First_Of_Class(Engine& E, long n, const Cut (&cuts)[N]) {
    for (const Cut& c : cuts)
        if (Look_Only(E, n, c.cut, c.ending)) return true;
    return false;
}
// The sense requests of the next look-up.
inline void Verb_Request(Engine& E) {
    E.Noun_Sense_Request = 0;
    E.Verb_Sense_Request = 1;
}
inline void Noun_Request(Engine& E) {
    E.Noun_Sense_Request = 1;
    E.Verb_Sense_Request = 0;
}
// The genitive flag of the newest slot.
inline void Mark_Genitive(Engine& E) { DO(E.flag(E.Output_Index) = 1); }

// A fixed word of a rule table: when the key (the word or the token, as the
// table says) matches, a new slot holds `slot` with class `word_class`, with
// the flags and pending word of the row, and the word leaves as `then` says.
struct Fixed_Word {
    const char* key;
    const char* slot;
    long word_class;
    Next then = Next::Ends;
    bool genitive = false;
    bool plural = false;
    const char* pending = nullptr;
    long verb_form = -1;
};
// Places the row's slot and flags.
void Place_Fixed_Word(Engine& E, const Fixed_Word& row);
// Runs a table of fixed words in its order against `key`: Go_On when no
// row matched.
template <size_t N>
Next Fixed_Words(Engine& E, std::string_view key, const Fixed_Word (&rows)[N]) {
    for (const Fixed_Word& row : rows) {
        // (The first characters first: most rows differ there.)
        if (key.empty() ? row.key[0] == '\0' : row.key[0] == key[0] && key == row.key) {
            Place_Fixed_Word(E, row);
            return row.then;
        }
    }
    return Next::Go_On;
}
// The token as written, "" outside the array.
inline const Text& token_text(const Engine& E) {
    static const Text none;
    return E.Source_Tokens.Has(E.Source_Index) ? E.Source_Tokens[E.Source_Index] : none;
}

// Re-read: the word is taken afresh from its token.
void Re_Read(Engine& E, Stage& S);
// Skip a word: the stage goes on at the next source word, which is taken in
// lower case; the skipped word gets no slot.
void Skip_Word(Engine& E);

// An English -ing form after a form of "be": the verb under it, the
// auxiliary's person and tense carried by the word's flags.
Next Ing_After_Be(Engine& E);

// The current word, written so, is an English given name that is also a
// common word, written with a capital ("Nick", "Jack"; "Bill", "Rose",
// "May" only inside the sentence): the person's name, kept as written for
// the case rules, not the dictionary's word ("lasku", "ruusu").
bool English_Given_Name(Engine& E, const Text& written);
// Rule 5's act: the first name placed as written (class 2), joined with a
// capitalised word after it ("Mary Smith"), which ends the word's stage.
Next Place_First_Name(Engine& E);
// Such a name, or its genitive ("Bill's"), placed as written before the
// dictionary can give its word; false where the word is none.
bool Place_Given_Name(Engine& E);
// A listed given name whose dictionary entry is only the word itself in
// small letters ("tom" tom, "morgan" morgan) keeps the capital it is written
// with, wherever its slot goes: "When Tom woke" is "Kun Tom", not "Kun tom".
void Keep_Given_Name_Capital(Engine& E);

// The rule blocks, in the order in which they run.
Next Rules_Before_Main_Look_Up(Engine& E, Stage& S);
Next First_Rules_After_Main_Look_Up(Engine& E, Stage& S);
Next Finnish_Verb_Forms(Engine& E, Stage& S);
Next Fixed_Words_And_Genitives(Engine& E, Stage& S);
Next Capitals_And_English_Function_Words(Engine& E, Stage& S);
Next Quotes_Acronym_Endings_And_First_Names(Engine& E, Stage& S);
Next English_Context_And_Word_Pairs(Engine& E, Stage& S);
Next Analysis_Dispatch_And_Numbers(Engine& E, Stage& S);
Next Fixed_Finnish_Words_And_Obligation(Engine& E, Stage& S);
Next Plural_Verbs_After_Nominals_And_Negated_And(Engine& E, Stage& S);
Next Special_Words_Partitives_And_Number_Tokens(Engine& E, Stage& S);
Next Pronouns_Verbs_And_Number_Pairs(Engine& E, Stage& S);
Next Second_Special_Words_And_Sense_Look_Ups(Engine& E, Stage& S);
Next Olla_Forms_Names_And_Finnish_Context(Engine& E, Stage& S);
Next Finnish_Plural_Verbs(Engine& E, Stage& S);
// The hours of the clock in the nominative, the ablative (at what time) and
// the genitive (about what time), with their English.
struct Clock_Hour_Word {
    const char* nominative;
    const char* ablative;
    const char* genitive;
    const char* english;
};
inline constexpr Clock_Hour_Word Clock_Hour_Words[] = {
    {"yksi", "yhdelt\xE4", "yhden", "one"},
    {"kaksi", "kahdelta", "kahden", "two"},
    {"kolme", "kolmelta", "kolmen", "three"},
    {"nelj\xE4", "nelj\xE4lt\xE4", "nelj\xE4n", "four"},
    {"viisi", "viidelt\xE4", "viiden", "five"},
    {"kuusi", "kuudelta", "kuuden", "six"},
    {"seitsem\xE4n", "seitsem\xE4lt\xE4", "seitsem\xE4n", "seven"},
    {"kahdeksan", "kahdeksalta", "kahdeksan", "eight"},
    {"yhdeks\xE4n", "yhdeks\xE4lt\xE4", "yhdeks\xE4n", "nine"},
    {"kymmenen", "kymmenelt\xE4", "kymmenen", "ten"},
    {"yksitoista", "yhdelt\xE4toista", "yhdentoista", "eleven"},
    {"kaksitoista", "kahdeltatoista", "kahdentoista", "twelve"},
};

Next Questions_Numbers_Clock_And_Colon_Endings(Engine& E, Stage& S);
Next Fixed_Words_Kello_And_Postpositions(Engine& E, Stage& S);
Next English_Verbs_Nouns_And_Closing_Words(Engine& E, Stage& S);
Next Last_Fixed_Words_And_Late_Look_Up(Engine& E, Stage& S);
Next Token_Fixes_And_Abbreviations(Engine& E, Stage& S);
Next Numbers_With_Endings_And_Web_Names(Engine& E, Stage& S);
Next Clock_Times_Pronouns_And_Number_Joins(Engine& E, Stage& S);
Next Word_Pairs_And_Plural_Verb_Forms(Engine& E, Stage& S);
Next Last_Attempts(Engine& E, Stage& S);

}  // namespace kv::lookup
