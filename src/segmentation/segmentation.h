// Sentence splitting and the token split.
#pragma once

#include "driver/engine.h"

namespace kv {

// Marks every sentence end of Text_Buffers(1) with "@@", keeps the full text
// in Text_Buffers(4) and splits the text into Source_Sentences and
// Translated_Sentences.
void Split_Sentences(Engine& E);
// Splits Source_Sentences(Sentence_Index) into Source_Tokens 1 to Source_Count.
void Tokenise_Sentence(Engine& E);

// A sentence of more words than this (digits counting as words) is
// translated in pieces, so that its tokens and slots always fit their arrays.
constexpr long Longest_Sentence_Units = 300;

// The ordered token rewrites, run for each new word right after it is stored.
// Each block returns Flow::Finished when it skipped the newest token (the
// rest of the pass does not run).
void Run_Token_Rewrites(Engine& E);

}  // namespace kv
