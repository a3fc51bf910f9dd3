// The translate operation and the driver's own steps.
#pragma once

#include "engine/engine.h"
#include "segmentation/segmentation.h"

namespace kv {

// The translate operation: Input_Text in, Translated_Sentences out (in
// single-word mode: the base form of one word in Headword).
void Translate_Text(Engine& E);
// What the translate command makes of the source box's text before the
// translation: the right double quotation mark is the straight quote, a blank
// follows an opening bracket, a comma after a closing bracket goes, and two
// blanks are one (each replacement over the whole text, in this order).
Text Normalise_Typed_Text(const Text& typed);
// Lays the translation out in the full source text and writes it into the
// target box.
void Show_Translation(Engine& E);
// Joins the output slots of a finished sentence into Target_Sentence.
void Join_Output_Words(Engine& E);
// in_list(w, L) for a literal list whose words stand one blank apart: a w
// that is empty or begins or ends with a blank (a separator slot) would
// stand between two blanks side by side, which such a list never has, and
// is turned away without a search.
inline bool Slot_In_Word_List(std::string_view w, const Literal_Words& L) {
    if (w.empty() || w.front() == ' ' || w.back() == ' ') return false;
    return in_list(w, L);
}
// Handles the token at Source_Index before the look-up stage.
void Pre_Process_Token(Engine& E);
// The same with every rule tested (the rules that cannot act on the word are
// not passed over): gives what Pre_Process_Token gives (the tests compare them).
void Pre_Process_Token_Plain(Engine& E);
// Gives a word that the look-up stage did not find an output slot; returns
// true in single-word mode, where the driver returns after it.
bool Handle_Word_Not_Found(Engine& E);

// Reset points of the sentence state.
void Reset_Sentence_State(Engine& E);
void Reset_Word_State(Engine& E);

}  // namespace kv
