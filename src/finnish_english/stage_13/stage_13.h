// Rule stage 13 of the Finnish-to-English chain: its blocks, in the order the
// stage runs them, and the finishing steps that several of its rules share.
// The stage runs strict: its rules read and write plainly, and the first
// fault ends the rule list (see Finnish_English_Rules_13).
#pragma once

#include "english_forms/english_forms.h"
#include "finnish_english/shared/rule_stage.h"

namespace kv {

// The stage's notation (Rule_Stage) under the name its rules use.
using Stage_13 = Rule_Stage;

namespace stage_13 {
// Rules 1 to 17: comparatives, held verbs, default codes and possession.
Flow Opening_Rules(Stage_13& R);
// Rules 18 to 31: merges for coordination, genitive chains, numbers and hyphens.
Flow Coordination_Genitive_Number_Merges(Stage_13& R);
// Rules 32 to 46: verbs, titles and questions.
Flow Verbs_Titles_Questions(Stage_13& R);
// Rules 47 to 66: after a noun, -ing and perfect forms, numerals and genitive phrases.
Flow After_Noun_Rules(Stage_13& R);
// Rules 67 to 85: possessives, names, word choices, held verbs and -minen forms.
Flow Possessives_Names_Word_Choices(Stage_13& R);
// Rules 86 to 100: perfect forms, capitalised words, titles and possessive joins.
Flow Perfects_Capitals_Titles(Stage_13& R);
// Rules 101 to 115: whole-sentence patterns, postpositions, commas and dates.
Flow Sentence_Patterns_Postpositions_Dates(Stage_13& R);
// Rules 116 to 134: word senses, negated perfects and modifier joins.
Flow Word_Senses_Negated_Perfects(Stage_13& R);
// Rules 135 to 146: verb finishing, auxiliary repairs and early reorders.
Flow Verb_Finishing_Auxiliary_Repairs(Stage_13& R);
// Rules 147 to 164: word fixes, quantities and the first word.
Flow Word_Fixes_Quantities_First_Word(Stage_13& R);
// Rules 165 to 184: sentence-final function words, noun merges and finishing by class.
Flow Final_Function_Words_Noun_Merges_By_Class(Stage_13& R);
// Rules 185 to 197: without-phrases, held words and early merges.
Flow Without_Phrases_Held_Words_Early_Merges(Stage_13& R);
// Rules 198 to 211: negation, coordination and genitive merges.
Flow Negation_Coordination_Genitive_Merges(Stage_13& R);
// Rules 212 to 224: passives, merges and coordination.
Flow Passives_Merges_Coordination(Stage_13& R);
// Rules 225 to 246: infinitives, negated futures, genitives and agreement.
Flow Infinitives_Negated_Futures_Agreement(Stage_13& R);
// Rules 247 to 262: auxiliary fixes and noun finishing.
Flow Auxiliary_Fixes_Noun_Finishing(Stage_13& R);
// Rules 263 to 279: merges, passives, questions and numbers.
Flow Merges_Passives_Questions_Numbers(Stage_13& R);
// Rules 280 to 291: participle phrases, perfect forms and code repairs.
Flow Participle_Phrases_Perfects_Code_Repairs(Stage_13& R);
// Rules 292 to 304: hyphen joins and late code repairs, the last rules
// before the chain end.
Flow Closing_Rules(Stage_13& R);

using namespace stage;

// w in the list L: " w " occurs in L; for a w that already ends in a blank,
// " w" (one blank put before it only).
inline bool listed(std::string_view w, std::string_view L) {
    return ends_with(w, " ") ? InStr(L, " " + Text(w)) > 0 : in_list(w, L);
}
inline bool listed(std::string_view w, const Word_List& L) {
    return ends_with(w, " ") ? InStr(L, " " + Text(w)) > 0 : in_list(w, L);
}
// Every occurrence of a word or phrase in a slot replaced: only where it
// stands as whole words, so that "on " is not taken out of "common ".
inline Text replace_words(std::string_view s, std::string_view find, std::string_view with) {
    return word_forms::Replace_Words(s, find, with);
}
// The four or six characters of Word_Marks from q (a fault below position 1).
inline Text marks(const Stage_13& R, long q, long n) { return Mid(R.E.Word_Marks, q, n); }

// The last n codes cut off Class_Codes (a fault when it holds fewer).
inline void cut(Stage_13& R, long n) { R.C = Left(R.C, Len(R.C) - 2 * n); }
// The current word merged back n slots: P lowered by n (a fault, with
// nothing done, when that would leave the sentence), then the slot there
// becomes `text`.
inline void merge_back(Stage_13& R, long n, const Text& text) {
    R.lower(n);
    R.S(R.P) = text;
}
// The verb after "to": "to " before the slot, code "03".
inline Flow verb_after_to(Stage_13& R) {
    R.S(R.P) = "to " + R.S(R.P);
    return R.finish("03");
}
// A participle: code "03", mark "pp".
inline Flow participle(Stage_13& R) {
    R.code("03");
    R.set_M(R.P, "pp");
    return Flow::Finished;
}
// A preposition placed: the code, mark "pr".
inline Flow preposition_placed(Stage_13& R, std::string_view c) {
    R.code(c);
    R.set_M(R.P, "pr");
    return Flow::Finished;
}
// A question with "have": "do"/"does" in the previous slot, the prefix
// ("on " or "with ") taken out of the current slot, which takes " have".
Flow question_with_have(Stage_13& R, std::string_view prefix);
}  // namespace stage_13

}  // namespace kv
