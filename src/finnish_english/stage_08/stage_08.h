// Rule stage 8 of the Finnish-to-English chain: its blocks, in the order the
// stage runs them. Each block holds consecutive rules of the one rule list
// and says whether a rule of it finished the word.
#pragma once

#include "finnish_english/shared/rule_stage.h"

namespace kv {

// The stage's notation (Rule_Stage) under the name its rules use.
using Stage_8 = Rule_Stage;

namespace stage_8 {
// Rules 1 to 41: the head (default codes by class) and the first rules.
Flow Head_And_First_Rules(Stage_8& R);
// Rules 42 to 82: auxiliaries, genitive phrases and question words.
Flow Auxiliaries_Genitives_Question_Words(Stage_8& R);
// Rules 83 to 130: phrases, genitives, infinitives and possessives.
Flow Phrases_Genitives_Infinitives(Stage_8& R);
// Rules 131 to 171: phrase joins, subjects and agreement.
Flow Phrase_Joins_Subjects_Agreement(Stage_8& R);
// Rules 172 to 223: number phrases, auxiliaries, adverbs and genitive nouns.
Flow Number_Phrases_Auxiliaries(Stage_8& R);
// Rules 224 to 257: genitives, coordination, adverbs and numbers.
Flow Genitives_Coordination_Numbers(Stage_8& R);
// Rules 258 to 303: modal verbs, verb forms, joins and word senses.
Flow Modals_Verb_Forms_Word_Senses(Stage_8& R);
// Rules 304 to 343: perfect and negated auxiliaries, pronoun and word-sense fixes.
Flow Last_Rules(Stage_8& R);

using namespace stage;
}  // namespace stage_8

}  // namespace kv
