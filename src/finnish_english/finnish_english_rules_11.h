// Rule stage 11 of the Finnish-to-English chain: its blocks, in the order the
// stage runs them, on the notation of the rule stages. Each block holds
// consecutive rules of the one rule list and says whether a rule of it
// finished the word.
#pragma once

#include "finnish_english/rule_stage.h"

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

using namespace stage;
}  // namespace stage_11

}  // namespace kv
