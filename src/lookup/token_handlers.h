// The special-token and multi-word handlers that the look-up stage calls.
// Each works on the current word (Current_Word, the tokens around
// Source_Index) and reports either through Found_Flag or through the flag it
// is given (the stage always passes Rule_Fired_Flag).
//
// One file per handler family in handlers/: phrases.cpp, acronyms.cpp,
// fixed_expressions.cpp, must_participle.cpp, abessive.cpp, clock_times.cpp,
// number_compounds.cpp and general_compounds.cpp.
#pragma once

#include "engine/engine.h"

namespace kv {

// The longest phrase from the current token on (the following words joined
// while single blanks separate them, "a", "an", "the" written "#"), else the
// word alone, else for Finnish source the Finnish analysis. The flag is 1
// when anything was found; Source_Index then stands on the phrase's last word.
void Look_Up_Longest_Phrase(Engine& E, long& flag);
// The longest phrase from Headword on with the following words, in place of
// the current slot; without a phrase the slot is kept. The flag ends 1.
void Look_Up_Base_Form_Phrase(Engine& E, long& flag);
// The longest phrase of two words or more from the current token on, and
// nothing else (no word alone, no analysis): for a phrase that opens with an
// article ("a lot of", "a few"), tried before the article is skipped. The
// flag is 1 on a hit, with Source_Index on the phrase's last word.
void Look_Up_Phrase_From_Here(Engine& E, long& flag);
// Whether an English -ing form and the words after it are a verb phrase from
// the form's base ("looking for" is "look for"); nothing is taken.
bool Ing_Form_Opens_Phrase(Engine& E);
// After an -ing form's verb was found into the current slot (Source_Index on
// the form, Current_Word the form): where the form and the words after it are
// a verb phrase from its base ("were looking for" etsi\xE4), the phrase takes
// the slot and Source_Index moves to its last word; otherwise nothing
// changes.
void Look_Up_Ing_Form_Phrase(Engine& E);
// The current word with the next four, three, two or one words (longest
// first); a hit stays and gives the flag 2.
void Look_Up_Phrase(Engine& E, long& flag);
// A Finnish -va/-vä participle read as "must" with its verb; sets the flag to
// 1 on success and never clears it.
void Translate_Must_Participle(Engine& E, long& flag);
// A Finnish abessive in -tta/-ttä ("without"); the flag is 1 on success.
void Translate_Abessive(Engine& E, long& flag);
// Acronyms, with their Finnish case endings after a colon; reports through
// Found_Flag and never clears it.
void Translate_Acronym(Engine& E);
// Finnish idioms and special words; sets the flag to 1 when it translated the
// word, otherwise leaves it.
void Translate_Special_Words(Engine& E, long& flag);
// A few fixed Finnish words and phrases, and a word ending in a digit;
// reports through Found_Flag (the flag is not changed).
void Translate_Special_Words_2(Engine& E, long& flag);
// A Finnish compound with a hyphen, a number or an abbreviation; reports
// through Found_Flag. Returns at once when it last ran for the same token and
// word. It may leave Current_Word changed.
void Translate_Number_Compound(Engine& E);
// A Finnish clock time from "kello" or "klo" on; reports through Found_Flag.
void Translate_Clock_Time(Engine& E);
// The word after the current one is a time in digits or an hour word (in
// the nominative or the ablative), so that "kello"/"klo" begins a clock time.
bool Clock_Time_Follows(Engine& E);

}  // namespace kv
