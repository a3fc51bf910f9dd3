// The phases of the analysis of words not in the dictionary and the actions
// they share. Each phase returns Flow::Finished when the analysis ends (with
// the word placed, or given up), Flow::Go_On when the next phase is to run.
#pragma once

#include "engine/engine.h"
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "runtime/rules.h"

namespace kv {

// Actions and look-ups shared by the phases.
namespace unknown {

// Look_Up_Word(cut, ending) on Current_Word; true on a hit.
bool Look(Engine& E, long cut, Text ending);
// The Finnish analyser on Current_Word; the source token is kept as it was
// (a part of a compound never takes the token's place). True on a hit.
bool Analyse_Part(Engine& E);
// The number-compound translation on Current_Word, the token kept.
bool Number_Compound(Engine& E);
// The English word-form analysis on Current_Word, the token kept.
bool English_Form(Engine& E);
// Found_Flag above 0.
inline bool Hit(const Engine& E) { return E.Found_Flag > 0; }
// The current source token as written ("" outside the array).
Text Token(Engine& E);
// The text of the current slot ("" outside the array).
Text Slot(Engine& E);
// Takes back the last hit.
void Withdraw(Engine& E);
// The slot before takes the current slot after a blank; the joined word
// takes the genitive flag of the second part.
void Join(Engine& E);
// As Join, the genitive flags left as they are.
void Merge(Engine& E);
// A new slot of class 2 holding `text`, found.
void Keep_As_Name(Engine& E, const Text& text);
// A new slot holding `text`, found, without a look-up.
void Make_Slot(Engine& E, const Text& text);
// The English preposition of a case ending of Case_Ending_Columns; false
// when the ending is not one of them.
bool Case_Preposition(Engine& E, const Text& ending, Text& preposition);
// Adds the token, as written, to the main window's list of words not found.
void List_Not_Found(Engine& E, const Text& token);
// The Finnish source (character 8 of Direction_Marker is "S").
inline bool Finnish_Source(const Engine& E) { return E.Source_Letter() == 'S'; }
// The rendering of a first part of the table; false when it is not listed.
bool First_Part_Rendering(const Engine& E, const Text& part, long& position, Text& rendering);
// The word is an English dictionary headword (an English word inside Finnish
// text).
bool Is_English_Headword(Engine& E, const Text& word);
// An English word split after `first` leaves `rest`, an inflectional ending
// and no word of its own: "ing", "ed", "ens" ("resulting", "exported",
// "brightens"), or an ending after the doubled last letter of the first
// part ("pixel" + "lated"). Such a split is no compound: the word is copied
// whole.
bool English_Ending_Part(const Text& first, const Text& rest);

}  // namespace unknown

Flow Unknown_First_Rules(Engine& E);          // first rules and origin endings
Flow Unknown_Two_Part_Splits(Engine& E);     // street names and two-part splits
Flow Unknown_Fixed_Words(Engine& E);          // fixed derivational words and short splits
Flow Unknown_Names(Engine& E);                // resident words and capitalised names
Flow Unknown_Case_Endings(Engine& E);        // case-ending split, tripled letters, genitive names
Flow Compound_Split_Set_Up(Engine& E);        // set-up, -ilais- compounds, split by position
Flow Compound_Split_Step(Engine& E);          // one position of the split
Flow Compound_Second_Try(Engine& E);          // second try at the last split
Flow Multi_Part_Split(Engine& E);             // the passes of the multi-part split
// The end of a pass: the analysis ends, another pass follows, or the last resort.
enum class Pass_End { Analysis_Ends, Next_Pass, Last_Resort };
Pass_End Multi_Part_Pass_End(Engine& E);
void Unknown_Last_Resort(Engine& E);          // names with endings and the list of words not found

// Fills the table of first parts and the table of pairs.
void Set_First_Part_Tables(Engine& E);

}  // namespace kv
