// Sentence splitting and the token split.
#pragma once

#include "engine/engine.h"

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
// The same with every rule tested, none passed over by the facts of the
// newest token: gives what Run_Token_Rewrites gives (the tests compare them).
void Run_Token_Rewrites_Plain(Engine& E);

// The user's own characters that the driver uses as marks ("@@", "û", "ÿ")
// are held as bytes that Windows-1252 leaves undefined while a run works on
// them, and given back in the laid-out text.
Text Protect_User_Marks(std::string_view text);
Text Restore_User_Marks(std::string_view text);
// The user's "*" and "^" are marks while the sentence ends are found: they
// are held the same way during the split and given back after it.
Text Hold_Split_Marks(std::string_view text);
Text Give_Back_Split_Marks(std::string_view text);

}  // namespace kv
