// English word forms of the word in the current output slot: the -ing form,
// the tense, participle and agreeing form that Verb_Form_Code asks for, and
// the plural (the third-person singular present for a verb). Each works in
// place on Output_Slots at Output_Index and never appends a class code.
#pragma once

#include <string_view>

#include "engine/engine.h"
#include "runtime/rules.h"

namespace kv {

// The verb in the slot takes -ing (doubling, e-dropping, fixed forms); its
// main rules run once per source token (Ing_Form_Token).
void Make_Ing_Form(Engine& E);

// The verb in the slot takes the form of Verb_Form_Code (1 simple past,
// 2 perfect, 3 past participle), with the auxiliaries around it agreeing;
// once per source token (Verb_Form_Token).
void Make_English_Verb_Form(Engine& E);

// The word in the slot takes its plural, or, for a verb (Word_Class 3), the
// third-person singular present, when its own rules find that it should.
void Make_English_Plural(Engine& E);

// A slot that holds a number word, or a compound numeral made only of number
// words ("two hundred", "thirty-two", "three thousand five hundred").
bool Is_Number_Word_Slot(const Engine& E, std::string_view slot);

// The blocks of the verb-form rule list, in the order they run; each returns
// Flow::Finished when the procedure ends in it.
Flow Verb_Form_Early_Agreement(Engine& E);   // rules 1 to 14
Flow Verb_Form_Auxiliaries(Engine& E);       // rules 15 to 35
Flow Verb_Form_Fixed_Pasts(Engine& E);       // rules 36 to 63
Flow Verb_Form_Be_Have_Perfects(Engine& E);  // rules 64 to 97
void Verb_Form_Endings(Engine& E);           // irregular table and regular endings

// Values of one call of Make_English_Plural, 0 at the start of every call.
struct Plural_Call {
    long Quantifier = 0;  // the previous word is "both", "many", "few" or "several"
    long Partitive = 0;   // the source token is a Finnish partitive singular
    long Number = 0;      // the previous word is a number or marked "Nu"
};

// The blocks of the plural rule list, in the order they run.
Flow Plural_Entry(Engine& E, Plural_Call& C);
Flow Plural_Unhyphenated_First(Engine& E, Plural_Call& C);   // words without "-" only
Flow Plural_Unhyphenated_Second(Engine& E);                 // words without "-" only
Flow Plural_Modal_Numeral_Verb(Engine& E);
Flow Plural_Kept_Words(Engine& E);
Flow Plural_Kept_Lists(Engine& E);
Flow Plural_Exceptions(Engine& E);
Flow Plural_Irregular_Agreement(Engine& E);
Flow Plural_Irregular_Forms(Engine& E);
void Plural_Formation(Engine& E);

// Text helpers of the word-form rules (none of them faults).
namespace word_forms {

// Every occurrence of `find` that stands as whole words (a blank or the edge
// of s on each side where `find` does not itself begin or end with a blank)
// is replaced by `with`, left to right: "the " in "the breathe the" but not
// the "the " inside "breathe ".
Text Replace_Words(std::string_view s, std::string_view find, std::string_view with);
// For the rules that test that s ends with `find`: the occurrence that ends s
// is replaced even inside a word (tally, salesperson), every other one only
// as whole words (Replace_Words), so that "personal" or "really" earlier in
// the slot stays whole. s not ending with `find` is Replace_Words alone.
Text Replace_Words_And_Last(std::string_view s, std::string_view find, std::string_view with);
// The text before the first blank, or the whole text when it has none.
Text First_Word(std::string_view s);
// c (one character, or none) occurs in letters; "" counts as found.
inline bool one_of(std::string_view c, std::string_view letters) { return InStr(letters, c) > 0 || c.empty(); }
// English spelling of the endings (english_spelling.cpp). The word as it
// stands before -ing or -ed: its last consonant written twice where English
// doubles it (stopp, beginn, travell; not limit, open, offer), a final "c"
// after a vowel as "ck" (panick).
Text Before_Vowel_Ending(const Engine& E, std::string_view word);
// The verb keeps its final "e" before -ing (dyeing).
bool Keeps_E_Before_Ing(const Engine& E, std::string_view word);
// The listed plural of a word (crisis: crises, sheep: sheep), in lower
// case; "" when the word has none.
Text Listed_Plural(const Engine& E, std::string_view word);
// The word is the plural of a listed pair (crises, oxen).
bool Is_Listed_Plural(const Engine& E, std::string_view word);
// The position of the joint after the head of a compound (the blank of
// " of " in "cup of tea", the hyphen of "-in-" in "mother-in-law"); 0 when
// the slot has none.
long Compound_Head_End(std::string_view slot);
// The slot is a compound with its head before a joint (cup of tea).
inline bool Is_Compound(std::string_view slot) { return Compound_Head_End(slot) > 0; }

// The reads of the rules' tests: element k of a slot, token or flag array,
// faulting where the array's own index faults. A read changes nothing, so it
// leaves the element out of those that the driver empties at the next
// sentence (an element that no write reached is empty already).
template <class T>
[[gnu::always_inline]] inline const T& read_at(const Arr<T>& a, long k) {
    return a.Read(k);
}

// A slot that a block of rules reads and writes again and again, found once:
// each use faults where E.slot(i) faults, outside the slots. The slots are
// sized only at the start of a translation, so the element stays where it is.
class Slot_Ref {
public:
    Slot_Ref(Engine& E, long i) : p_(E.Output_Slots.Has(i) ? &E.slot(i) : nullptr) {}
    [[gnu::always_inline]] Text& operator()() const {
        if (p_ == nullptr) fault("array index out of bounds");
        return *p_;
    }
    // Whether each use faults.
    bool Faults() const { return p_ == nullptr; }

private:
    Text* p_;
};

// w == head + tail, compared in place.
[[gnu::always_inline]] inline bool is_joined(std::string_view w, std::string_view head, std::string_view tail) {
    return w.size() == head.size() + tail.size() && begins_with(w, head) && ends_with(w, tail);
}
// LCase(w) == LCase(head) + tail, compared in place.
inline bool is_joined_lower(std::string_view w, std::string_view head, std::string_view tail) {
    return w.size() == head.size() + tail.size() && Same_Lower_Case_Of_Same_Length(w.substr(0, head.size()), head) &&
           Lower_Case_Of_Same_Length(w.substr(head.size()), tail);
}
// LCase(w) == head + tail, compared in place.
inline bool lower_is_joined(std::string_view w, std::string_view head, std::string_view tail) {
    return w.size() == head.size() + tail.size() && Lower_Case_Of_Same_Length(w.substr(0, head.size()), head) &&
           Lower_Case_Of_Same_Length(w.substr(head.size()), tail);
}
// w ends with one of the literals (their lengths known when the program is
// compiled).
template <size_t... N>
[[gnu::always_inline]] inline bool ends_with_any(std::string_view w, const char (&... e)[N]) {
    return (ends_with(w, std::string_view(e, N - 1)) || ...);
}
template <size_t... N>
[[gnu::always_inline]] inline bool begins_with_any(std::string_view w, const char (&... e)[N]) {
    return (begins_with(w, std::string_view(e, N - 1)) || ...);
}
template <size_t... N>
[[gnu::always_inline]] inline bool equals_any(std::string_view w, const char (&... e)[N]) {
    return ((w == std::string_view(e, N - 1)) || ...);
}

// The separator after a word that lost its closing bracket: ") " in place of
// a blank, otherwise the bracket before what stood there (a comma stays).
Text Bracket_Separator(std::string_view old);

}  // namespace word_forms

}  // namespace kv
