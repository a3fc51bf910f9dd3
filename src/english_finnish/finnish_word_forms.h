// Finnish word forms for Finnish output: the case-form builder, which gives
// the endings of the case forms and stems of a Finnish nominal, or the stems
// and participles of a Finnish verb, and the harmony of -nen words.
#pragma once

#include <string_view>

#include "engine/engine.h"

namespace kv {

// Word kinds of Make_Finnish_Case_Forms.
constexpr long Nominal_Word = 1;
constexpr long Verb_Word = 2;

// Builds Case_Form_Table and Case_Form_Cut for `word` (an output slot, passed
// by reference): word kind 1 a noun, adjective, numeral or pronoun, 2 a verb.
// A form is then the word less its last Case_Form_Cut characters followed by
// a row. For a few special words the word itself changes ("joka"
// "jokainen", "vaatteet" "vaate", a trailing double quote
// mark or, for a nominal, a trailing colon is removed). The word kind is only
// read.
void Make_Finnish_Case_Forms(Engine& E, long word_kind, Text& word);

// Whether `word`, or the last word of a slot of several ("kun kaksi"), is a
// cardinal from "kaksi" to "tuhat" (any capitals), which the builder
// inflects from its own rows.
bool Cardinal_Word(std::string_view word);

// Whether `lower` (in small letters) is a compound numeral: two or more of
// the parts of the numerals ("kaksikymment\xE4viisi", "kolmesataa",
// "yksitoista").
bool Compound_Numeral(std::string_view lower);
// A compound numeral (any capitals): rows 1 to 9 whole forms with every part in the row's case
// ("kahdenkymmenenviiden", "kolmeasataa", "yhteentoista"), the cut the
// word's length; the stem rows 5 and 6 with the parts before the last in the
// base form, for Inflect_Numeral_Parts. False for any other word.
bool Compound_Numeral_Forms(Engine& E, const Text& word);
// A compound numeral whose last part (or "toista" of 11 to 19) took an
// ending on its stem ("kaksikymmenell\xE4", "yksitoistassa"): every part
// takes it ("kahdellakymmenell\xE4", "yhdess\xE4toista"). False, the word
// unchanged, for any other word.
bool Inflect_Numeral_Parts(Text& word);

// Whether `word` is a Finnish superlative ("paras", "t\xE4rkein", or one the
// sentence's words were made into: "halvin").
bool Finnish_Superlative(const Engine& E, const Text& word);

// Gives the affix (the caller passes "mainen") the vowel harmony of the word
// in Output_Slots(slot_index): "mäinen" after a front-vowel word. Rows 1 to 9
// of Case_Form_Table are the same after the call as before.
void Inflect_Nen_Word(Engine& E, long slot_index, Text& affix, long word_kind);

// The form that row `row` of the current table gives the word (the word less
// Case_Form_Cut characters, then the row); the whole row when the cut is
// longer than the word.
Text Case_Form(const Engine& E, const Text& word, long row);

// Whether `word`, the nominal `headword` in "i" and "a" or "ä", is its
// partitive plural: "lapsia" of "lapsi" (whose singular is "lasta"), "kieliä"
// of "kieli"; not "kahvia" of "kahvi". Asks the case-form table of the
// headword and leaves the table and its cut as they were.
bool Partitive_Plural_Of_I_Word(Engine& E, const Text& word, const Text& headword);
// The singular of `word` (the last word of a slot of several) where it is a
// nominative plural that the dictionary gives as the word itself and whose
// forms the builder takes from that singular ("ihmiset" ihminen, "lapset"
// lapsi, "keng\xE4t" kenk\xE4); empty for any other word. Leaves the table
// and its cut as they were.
Text Singular_Of_Nominative_Plural(Engine& E, const Text& word);

namespace word_forms {

// What one call of the builder keeps for itself on the nominal path.
struct Nominal_Call {
    // The part of the word up to and including its first blank, set aside
    // while the forms are built.
    Text prefix;
    // Where the word's ending was found in a stem-ending list (from 1); 0
    // when no paradigm row was found.
    long paradigm_position = 0;
    // Set by the rule for "linen" or "ginen" of the third correction run.
    bool harmony_decided = false;
};

// The correction rules of the nominal path: a test on the word and what the
// rule writes when the test holds.
enum class Test {
    Ending,          // the word ends in the text, capitals as written
    Either_Ending,   // the word ends in the text or in the second text
    Word_Any_Case,   // the word in lower case is the text
    Word_Exactly,    // the word as written is the text
};

enum class Action {
    Rows,                // the rule's rows only
    Rows_No_Paradigm,    // only when no paradigm row was found; then paradigm position 1
    Rows_Set_Paradigm,   // the rows, and the paradigm position becomes 1
    First_A_For_Ae,      // the first "ä" of each row becomes "a"
    Stems_From_Row_1,    // rows 5 and 6: row 1 less two characters, then "a" / "i"
    D_Into_Row_5,        // row 1 ends in "dan": the next-to-last character of row 5 becomes "d"
    Suffix_By_Vowels,    // rows 7 and 4 "sta"/"sia" or "stä"/"siä" by the vowels of the word
    Last_Vowel_Before_5, // last vowel of rows 4 and 7 by the three letters before the last five
    Last_Vowel_Before_3, // the same by the four letters before the last three, while not decided
};

struct Row_Text {
    int row;
    const char* text;
};

struct Case_Form_Rule {
    Test test;
    std::string_view text;
    std::string_view second_text;   // the other ending of Either_Ending, else empty
    Action action;
    int cut;                   // Case_Form_Cut after the rule, 0 for unchanged
    Row_Text rows[9];          // in the order the rule writes them; ends at row 0
};

// Runs a list of correction rules over the table, in list order.
void Run_Case_Form_Rules(Engine& E, Nominal_Call& call, const Text& word, const Case_Form_Rule* rules,
                         long count);

// The phases of the nominal path, in the order the builder runs them.
void Select_And_Fill_Paradigm_Row(Engine& E, Nominal_Call& call, Text& word);
void Case_Form_Corrections_First_Run(Engine& E, Nominal_Call& call, const Text& word);
void Case_Form_Corrections_Second_Run(Engine& E, Nominal_Call& call, const Text& word);
// The third run and its fallback; true when the fallback gave the word its
// rows (it has put the prefix back, and the builder returns).
bool Case_Form_Corrections_Third_Run(Engine& E, Nominal_Call& call, Text& word);
void Finish_Nominal_Forms(Engine& E, Nominal_Call& call, Text& word);

// The verb path.
void Make_Finnish_Verb_Forms(Engine& E, const Text& word);

}  // namespace word_forms

}  // namespace kv
