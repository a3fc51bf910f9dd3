// The notation and the recurring slot operations of the English-to-Finnish
// per-word rules, and the blocks of the rule list in the order in which the
// stage runs them.
//
// Every rule works with errors ignored. Neighbouring slots, tokens, codes and
// marks are read through readers that give "" (or 0) outside their arrays,
// so that the guards of the rules are what decides, never a fault.
#pragma once

#include "engine/engine.h"
#include "runtime/rules.h"

namespace kv {

// The verb of intention "aikoa" in place of "menossa" after a form of
// "olla" in the current slot; the word's class becomes 8.
void Translate_Going_To(Engine& E);
// "menossa" after a form of "olla" before "to" and a place: the verb "menn\xE4"
// in the person and tense of the auxiliary, class 3.
void Going_To_A_Place(Engine& E);

namespace word_rules {

// The English names of languages and nationalities, which English writes
// with a capital and Finnish does not ("I speak Finnish" "Puhun suomea").
constexpr Literal_Words Language_Words =
    " finnish swedish english german french spanish russian estonian italian norwegian danish dutch polish "
    "portuguese greek hungarian chinese japanese arabic turkish latin korean hebrew icelandic "
    "ukrainian romanian vietnamese czech ";

// The output slot at index i ("" outside the array).
inline const Text& sl(const Engine& E, long i) { return E.Output_Slots.Read_Or_Empty(i); }
// The current word's slot, read.
inline const Text& cur(const Engine& E) { return sl(E, E.Output_Index); }

// The months and the days, which Finnish writes small ("helmikuussa").
constexpr Literal_Words Month_And_Day_Words =
    " tammikuu helmikuu maaliskuu huhtikuu toukokuu kes\xE4kuu hein\xE4kuu elokuu syyskuu lokakuu marraskuu "
    "joulukuu maanantai tiistai keskiviikko torstai perjantai lauantai sunnuntai ";

// A word whose Finnish takes no capital whatever the English one: a language
// or a nationality ("Finnish" suomi, "Canadian" kanadalainen), a month or a
// day.
inline bool Finnish_Small_Word(const Engine& E, const Text& written) {
    if (in_list(LCase(written), Language_Words)) return true;
    const Text& finnish = cur(E);
    return ends_with(finnish, "lainen") || ends_with(finnish, "l\xE4inen") || in_list(finnish, Month_And_Day_Words);
}
// The source token k places from the current one ("" outside the array).
inline const Text& src(const Engine& E, long k) { return E.Source_Tokens.Read_Or_Empty(E.Source_Index + k); }
// The closing token of the sentence.
inline Text last_token(const Engine& E) { return Trim(E.Source_Tokens.Get_Or(E.Source_Count, Text())); }
// The last n codes of Class_Codes as one text ("" when there are fewer).
inline Text prev_codes(const Engine& E, long n = 1) {
    return Len(E.Class_Codes) >= 2 * n ? Right(E.Class_Codes, 2 * n) : Text();
}
// The two characters of Class_Codes at position q ("" outside it).
inline Text code_at(const Engine& E, long q) { return q >= 1 ? Mid(E.Class_Codes, q, 2) : Text(); }
// The mark at position q of Word_Marks ("" outside it).
inline Text mark(const Engine& E, long q) { return q >= 1 ? Mid(E.Word_Marks, q, 2) : Text(); }
// The genitive flag of slot i (0 outside the array).
inline long gflag(const Engine& E, long i) { return E.Genitive_Flags.Get_Or(i, 0); }
// The last character of t is a digit.
inline bool ends_in_digit(std::string_view t) {
    return !t.empty() && t.back() >= '0' && t.back() <= '9';
}
// The word begins with a capital letter (not a digit, a sign or nothing).
inline bool capital_letter(std::string_view w) {
    return !w.empty() && capitalised(w) && LCase(w.substr(0, 1)) != w.substr(0, 1);
}
inline bool contains(std::string_view t, std::string_view part) { return t.find(part) != std::string_view::npos; }
inline void Set_Mark(Engine& E, long q, std::string_view m) { DO(E.set_mark_at(q, m)); }
inline void Set_Code(Engine& E, long q, std::string_view c) { DO(E.set_code_at(q, c)); }
inline void Cut_Last_Code(Engine& E) {
    if (Len(E.Class_Codes) >= 2) E.Class_Codes.resize(E.Class_Codes.size() - 2);
}
// The first "08" that stands at a code position becomes "88"; with `every`,
// each such "08".
void Absorb_Particle_Codes(Engine& E, bool every);

// The recurring operations.

// The current word joins the previous word's slot after `separator`; the
// joined slot is the current word, the previous word's code is cut off.
void Join_Previous_Slot(Engine& E, std::string_view separator = " ");
// The first character of slot i (the current slot by default) in upper case.
void Capitalise_Slot(Engine& E, long i = -1);
// A vowel-harmony pair: the back form when the last character of the row is
// the letter.
struct Harmony {
    const char* back;
    const char* front;
    long row;
    char letter;
};
Text Harmony_Suffix(const Engine& E, const Harmony& h);
// Builds the case forms of the word in slot `target` (kind 1 nominal, 2
// verb); the slot becomes its first (length - Case_Form_Cut) characters, the
// row and the suffix (of the harmony pair when one is given), and `rest`.
void Rebuild_From_Case_Form(Engine& E, long kind, long target, long row, const Text& suffix,
                            const Harmony* harmony = nullptr, const Text& rest = Text());
// The case forms of the word in slot i; false when the slot is not there.
bool Make_Forms(Engine& E, long kind, long i);
// The word in slot i less its last Case_Form_Cut characters (faults when the
// word is shorter).
Text Stem(const Engine& E, long i);
inline Text Row(const Engine& E, long r) { return E.Case_Form_Table.Get_Or(r, Text()); }
// Appends the word's code: the stage ends.
inline Flow Finish_With_Code(Engine& E, std::string_view code) {
    E.Class_Codes += code;
    return Flow::Finished;
}
// Finishes the current word with `code` and opens the next slot (a blank
// separator, then `word`) as the current word, of class `word_class`.
void Open_Following_Slot(Engine& E, std::string_view code, const Text& word, long word_class);
// The preposition takes the current word's slot (code "90"); the word moves
// to a new slot after it and stays the current word.
void Put_Preposition_Before(Engine& E, const Text& preposition);
// The current word's Finnish (lower-cased `word`) is a postposition: one of
// the list, or one that the Finnish postposition rules translate themselves
// and so keep out of it, which an English phrase gives ("in front of"
// edess\xE4: "talon edess\xE4").
inline bool Postposition_Word(const Engine& E, const Text& word) {
    return in_list(word, E.Finnish_Postpositions) || word == "edess\xE4";
}
// Splits a slot of several words at its first blank: the slot keeps the
// first word, the result is the blank and the rest ("" for one word).
Text Split_Off_Tail(Engine& E, long i);

// The blocks of the rule list.
Flow Entry_Rules(Engine& E);                 // Rules 1 to 10.
Flow Phrase_And_Verb_Form_Rules(Engine& E);  // Rules 11 to 29.
Flow Nominal_Form_Rules(Engine& E);          // Rules 30 to 42.
Flow Name_And_Genitive_Rules(Engine& E);     // Rules 43 to 55.
Flow Mark_And_Quantity_Rules(Engine& E);     // Rules 56 to 70.
Flow Word_Fix_Rules(Engine& E);              // Rules B1 to B18.
Flow Verb_Context_Rules(Engine& E);          // Rules B19 to B51.
Flow Agent_And_Join_Rules(Engine& E);        // Rules B52 to B64.
Flow Progressive_Rules(Engine& E);           // Rules B65 to B72.
Flow Late_Mark_Rules(Engine& E);             // Rules B73 to B80.
// The rule list and its end steps; Finished when a rule ended the stage
// before the end steps (the word then has its code from that rule).
Flow Word_Rule_List(Engine& E);
// The end steps: the word's code and mark.
void Finish_Word(Engine& E);
// Whether the current word is the last that reaches the stage.
bool Last_Word_Of_Sentence(const Engine& E);

}  // namespace word_rules

}  // namespace kv
