// Rule stage 5 of the Finnish-to-English chain: its blocks, in the order the
// stage runs them. Each block holds consecutive rules of the one rule list
// and says whether a rule of it finished the word.
#pragma once

#include "finnish_english/rule_stage.h"

namespace kv {

// The stage's notation (Rule_Stage) under the name its rules use.
using Stage_5 = Rule_Stage;

namespace stage_5 {
// Rules 1 to 38: pending prepositions, merges after "and" and numbers,
// auxiliaries, name phrases and the first clause restructuring.
Flow First_Rules(Stage_5& R);
// Rules 39 to 78: joins into the slots before the word, verb-phrase fixes,
// the pending preposition placed, -minen verbal nouns.
Flow Joins_Verb_Phrases_Pending_Words(Stage_5& R);
// Rules 79 to 140: numbers and years, participles, genitives with 's, fixed
// phrases, base-form verbs and the final code of many words.
Flow Numbers_Participles_Verb_Codes(Stage_5& R);
// Rules 141 to 192: negation, "be" and "have" auxiliaries and the perfect,
// -lainen words, name phrases and single-word senses.
Flow Negation_Auxiliaries_Word_Senses(Stage_5& R);
// Rules 193 to 245: agreement, genitive chains, coordination after a hyphen,
// articles, held question verbs and the first word of a sentence.
Flow Agreement_Genitives_Questions(Stage_5& R);
// Rules 246 to 299: possessive and subject pronouns, joins under one
// preposition, "had been", "to " and "would " before verbs, articles.
Flow Pronouns_Possessives_Verb_Phrases(Stage_5& R);
// Rules 300 to 350: possessives and genitive joins, held question verbs,
// "to be" phrases and the last single-word senses.
Flow Possessives_Questions_Last_Rules(Stage_5& R);

using namespace stage;
}  // namespace stage_5

}  // namespace kv
