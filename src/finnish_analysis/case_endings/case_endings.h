// The case endings and constructions of the Finnish analyser's later stages:
// a case ending turned into an English preposition with the stem recovered,
// the verb-stem finder, the olla ("have") constructions and the adessive
// preposition, comparison, passive and possessive-suffix forms.
//
// Every procedure takes the inflected word in lower case in Current_Word with
// Found_Flag 0 and no slot appended for it yet. Found_Flag above 0 afterwards:
// the translation stands in a new slot at Output_Index and Pending_Word,
// Plural_Flag, Verb_Form_Code and the like say what the ending stands for.
#pragma once

#include <array>

#include "engine/engine.h"
#include "finnish_analysis/analyser/analyser_rules.h"

namespace kv {

// The case ending of Current_Word: the rules for special endings and words,
// the plain ending cut off by the column tables (cut > 0: that many final
// characters, then `ending` appended), the stem recovered, and, unless a rule
// has finished early, the olla constructions. cut and ending are the caller's
// temporaries: a changed cut steers only the rest of the same call.
void Translate_Case_Ending(Engine& E, long cut, const Text& ending);
// The preposition that the English noun of a local case takes in place of
// the case's own, by the noun: a tool or the hand in the adessive is "with"
// ("haarukalla": with a fork), an event in the inessive is "at"
// ("kokouksessa": at the meeting). Run on a found word's Pending_Word.
void Noun_Own_Preposition(Engine& E);
// English nouns of tools and of the hand: what the adessive names as what
// one does a thing with.
inline constexpr Literal_Words Tool_Nouns =
    " fork knife spoon chopsticks pen pencil crayon chalk key hammer stick brush toothbrush soap sponge towel "
    "scissors axe saw needle spade shovel rope screwdriver ruler comb hand finger fingers fist ";
// The infinitive of an inflected verb stem (Current_Word less `cut` final
// characters, plus `ending`); Current_Word is as it was when nothing is found.
void Find_Verb_Stem(Engine& E, long cut, const Text& ending);
// "have" constructions after an adessive possessor ("minulla on" -> "i
// have"), and the preposition of an adessive word. Run at the end of
// Translate_Case_Ending.
void Translate_Olla_Construction(Engine& E);
// Replaces the adessive "on" in Pending_Word by "in", "by" or "with" by the
// neighbours, the record and the ending (Current_Word less `cut` characters,
// plus `ending`, while the rules run). Strict: its first fault ends it.
void Choose_Adessive_Preposition(Engine& E, long cut, const Text& ending);
// Comparatives, participles of necessity and -ing forms.
void Translate_Comparison(Engine& E);
// The English comparative in -er of an adjective that takes one ("big":
// "bigger", "easy": "easier", "good": "better"); "" for one that is compared
// with "more" ("beautiful", "tired", a phrase).
Text English_Comparative(const Text& adjective);
// Passive forms: "let's", the pronoun rebuilt, "is"/"are"/"will be".
void Translate_Passive(Engine& E);
// Possessive suffixes: the possessive, subject or clause of the suffix.
void Translate_Possessive_Suffix(Engine& E);

namespace analysis {

// The values of one call of Translate_Case_Ending.
struct Case_Ending_Call {
    Text Received;             // Current_Word as received (after the entry step)
    long Column_Position = 0;  // of its last three characters in Case_Ending_Columns
};

// One rule of the stem-recovery lists: while nothing is found, an ending
// test, look-ups in order while nothing is found, and the effects of a hit.
struct Stem_Row {
    int n;
    Ending_List list;
    Match match = Match::End;
    std::array<Pair, 4> look = {};
    long plural = 0;             // Plural_Flag 1 on a hit
    bool plural_always = false;  // Plural_Flag 1 whether or not found
    const char* pending = nullptr;
    bool leave = false;  // a hit ends the procedure
    long fixed_class = 0;         // a fixed word (list holds the word, `fixed` the English)
    const char* fixed = nullptr;
    const char* suffix = nullptr;  // appended to the slot on a hit
    long verb_form = 0;            // Verb_Form_Code on a hit
    void (*then)(Engine&) = nullptr;  // further effects of a hit
    // Worked out from the list and the way of matching (see Row).
    Row_Filter filter = Filter_Of(list, match, 0);
};

// The rows in order; Finished at a row that leaves. `let_through`: as for
// Run_Row.
Flow Run_Stem_Row(Engine& E, const Stem_Row& r, bool let_through = false);
// (A row whose ending sets miss the word's last characters is passed over,
// as in Run_Rows.)
template <size_t N>
[[gnu::always_inline]] inline Flow Run_Stem_Rows(Engine& E, const Stem_Row (&rows)[N]) {
    return Run_Filtered(E, rows, [&](const Stem_Row& r, bool let_through) { return Run_Stem_Row(E, r, let_through); });
}
// The class check: a hit of class above 5 is taken back.
void Class_Check(Engine& E);
// The text of Preposition_Columns from p + 1 to the next blank, trimmed ("" for p 0).
Text Column_Preposition(const Engine& E, long p);
// Position of " " + the last three characters of w + " " in Case_Ending_Columns.
long Column_Of(const Engine& E, const Text& w);

// The three segments of Translate_Case_Ending, in order.
Flow Case_Ending_Special_Rules(Engine& E, Case_Ending_Call& C, long& cut, const Text& ending);
Flow Case_Ending_First_Stems(Engine& E, Case_Ending_Call& C);
Flow Case_Ending_Last_Stems(Engine& E, Case_Ending_Call& C);

// The olla constructions' helpers and their last rules, the possession after
// a found adessive word.
bool Ends_Adessive(const Text& t);
// A vehicle ("auto", "juna"): its adessive is the means, "by".
bool Is_Vehicle(const Text& headword);
// The noun made plural when Plural_Flag is above 0 (the flag then 0): the
// plural phrase, else the singular one.
Text Number_Step(Engine& E, const char* singular, const char* plural);
// Pending_Word emptied, Word_Class c, Source_Index raised by `step`.
void Finish(Engine& E, long c, long step);
// The slot's first letter made a capital when the token's is one.
void Capital_Transfer(Engine& E);
void Olla_Possession_Rules(Engine& E);

// The values of one call of Translate_Possessive_Suffix.
struct Possessive_Call {
    Text Received_Word;
    Text Possessive_Text;
    Text Subject_Pronoun;  // from the stem rules on: the stem
    long Suffix_Length = 0;
};
// The columns of the person table: A possessive, B subject, C subject (from
// Pending_Word), D subject and "had", E object, F subject and "have".
enum class Person { A, B, C, D, E, F };
Text Person_Of(const Engine& E, const Possessive_Call& P, Person column);
// The three lists of Translate_Possessive_Suffix, in order.
Flow Possessive_Whole_Word_Rules(Engine& E, Possessive_Call& P);
Flow Possessive_Stem_Rules(Engine& E, Possessive_Call& P);
void Possessive_Closing_Rules(Engine& E, Possessive_Call& P);

}  // namespace analysis
}  // namespace kv
