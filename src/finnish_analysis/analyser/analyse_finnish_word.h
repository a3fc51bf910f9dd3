// The Finnish word-form analyser: its entry (stage 1), stage 2, and the
// services they share with the other stages and subsystems.
#pragma once

#include "engine/engine.h"

namespace kv {

// Stage 1 and the entry of the analyser. Analyses the inflected Finnish word
// in Current_Word (lower case). On success the English translation stands in
// a new slot at Output_Index, Found_Flag is above 0 and Word_Class and
// Headword are set; Plural_Flag, Verb_Form_Code, Pending_Word, Held_Verb and
// the slot's genitive flag may be set. On failure Found_Flag is 0 and
// Output_Index is as on entry. Called again for the same word at the same
// slot after a failure it returns at once (unless a compound analysis is
// under way). A word that stage 1 does not finish goes to stage 2.
void Analyse_Finnish_Word(Engine& E);
// Stage 2: its rules, then the word as it came in handed to stage 3.
void Analyse_Finnish_Word_2(Engine& E);
// Stage 3: its rules, then the word as it came in (or as a rule saved it)
// handed to stage 4.
void Analyse_Finnish_Word_3(Engine& E);
// Stage 4: its rules, then the word as they left it handed to stage 5.
void Analyse_Finnish_Word_4(Engine& E);
// Stage 5: its ending rules on Current_Word, then, when none of them has
// ended the analysis, stage 6 as its last statement.
void Analyse_Finnish_Word_5(Engine& E);
// Stage 6: its ending rules, then Current_Word set back to the word it
// received and stage 7 called as its last statement.
void Analyse_Finnish_Word_6(Engine& E);
// Stage 7, entered from stage 6 with Found_Flag 0 and no slot appended: its
// rules, then the word handed to stage 8.
void Analyse_Finnish_Word_7(Engine& E);
// Stage 8, the last stage (strict: its first fault ends it): its rules, then
// the fallback, which hands a word that nothing found to the analysis of
// words not in the dictionary.
void Analyse_Finnish_Word_8(Engine& E);

// The second infinitive in -essa/-essä ("when" + past verb), with or without
// a possessive suffix. `result` is 1 when the word was translated, else 0.
void Translate_Essa_Form(Engine& E, long& result);
// The third infinitive's abessive in -matta/-mättä ("without" + -ing).
// `result` is 1 when the word was translated, else 0.
void Translate_Matta_Form(Engine& E, long& result);

// Look-ups of an inflected verb or noun through the stem-alternation rows
// (`row` of Verb_Stem_Rules, 1 to 6, or of Noun_Stem_Rules, 1 to 10): the
// word less `cut` final characters plus `ending`, then each candidate base
// form that a rule of the row makes. A hit leaves a new slot as Look_Up_Word
// does, with the row's effects.
void Look_Up_Finnish_Verb(Engine& E, long row, long cut, const Text& ending);
void Look_Up_Finnish_Stem(Engine& E, long row, long cut, const Text& ending);

// A yes/no question in -ko/-kö: the auxiliary in a new slot, the English
// verb held back (Held_Verb or Held_Question_Verb) or in the same slot.
// Found_Flag above 0 when the question was recognised.
void Translate_Ko_Question(Engine& E);

}  // namespace kv
