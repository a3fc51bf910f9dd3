// Rule stage 11 of the Finnish-to-English chain: its blocks, in the order the
// stage runs them, on the notation of the rule stages. Each block holds
// consecutive rules of the one rule list and says whether a rule of it
// finished the word.
#pragma once

#include "finnish_english/shared/rule_stage.h"

namespace kv {

namespace stage_11 {
// Rules 1 to 24: -ing forms, object pronouns, participles, "to have",
// held question verbs, the agreement of "has " and "have ", single words.
Flow Verb_Forms_Agreement_Single_Words(Rule_Stage& R);
// Rules 25 to 47: genitive merges, possessives and participles.
Flow Genitive_Merges_Possessives_Participles(Rule_Stage& R);
// Rules 48 to 77: genitive joins, infinitives and agreement fixes.
Flow Genitive_Joins_Infinitives_Agreement(Rule_Stage& R);
// Rules 78 to 104: possessors, names, pending prepositions and past forms.
Flow Possessors_Names_Pending_Prepositions(Rule_Stage& R);
// Rules 105 to 149: noun-phrase merges, infinitives, numerals and the first
// word of the sentence.
Flow Noun_Phrases_Infinitives_Numerals(Rule_Stage& R);
// Rules 150 to 193: capitalised names, agent participles, degree-adverb
// joins and single words.
Flow Names_Participles_Degree_Adverbs(Rule_Stage& R);
// Rules 194 to 235: numerals, dates, possessives and word senses.
Flow Dates_Possessives_Word_Senses(Rule_Stage& R);
// Rules 236 to 258: genitive phrases, year merges, plural past forms and the
// -massa progressive.
Flow Genitive_Phrases_Years_Plural_Past(Rule_Stage& R);
// Rules 259 to 281: street names, is/are agreement, possessive pronouns and
// numerals.
Flow Streets_Agreement_Possessive_Pronouns(Rule_Stage& R);
// Rules 282 to 308: possessives, negated participles, numerals and merges
// with the previous slot.
Flow Possessives_Negated_Participles_Merges(Rule_Stage& R);
// Rules 309 to 333: modal negation, numbers, the output index and single
// words.
Flow Modal_Negation_Numbers_Output_Index(Rule_Stage& R);
// Rules 334 to 376: pending words, genitives and postpositions; the word
// state restored.
Flow Pending_Words_Genitives_Postpositions(Rule_Stage& R);

using namespace stage;
}  // namespace stage_11

}  // namespace kv
