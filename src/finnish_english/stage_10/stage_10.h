// Rule stage 10 of the Finnish-to-English chain: its blocks, in the order the
// stage runs them. Each block holds consecutive rules of the one rule list
// and says whether a rule of it finished the word.
#pragma once

#include "finnish_english/shared/rule_stage.h"

namespace kv {

// The stage's notation (Rule_Stage) under the name its rules use.
using Stage_10 = Rule_Stage;

// Puts the current word, a one-word English verb at the end of its sentence,
// in front of the object before it (with a subject pronoun or the negation
// verb that stands between them), all of it merged into the object's slot.
void Place_Final_Verb(Engine& E);

namespace stage_10 {
// Rules 1 to 20: coordination, "does" questions, genitives with "'s", the
// clause-final verb.
Flow Coordination_Questions_Final_Verb(Stage_10& R);
// Rules 21 to 38: the passive progressive, perfect auxiliaries and numerals.
Flow Passives_Perfects_Numerals(Stage_10& R);
// Rules 39 to 61: possessive merges, pronouns and the first word.
Flow Possessives_Pronouns_First_Word(Stage_10& R);
// Rules 62 to 82: possessors, agreement and translative phrases.
Flow Possessors_Agreement_Translatives(Stage_10& R);
// Rules 83 to 104: perfect verbs, numerals with nouns and the possessor pronoun.
Flow Perfects_Numerals_Possessor(Stage_10& R);
// Rules 105 to 127: held verbs, name phrases, hyphenated pairs and plural agreement.
Flow Held_Verbs_Names_Hyphens(Stage_10& R);
// Rules 128 to 143: shared pending words, possessive predicates and participial clauses.
Flow Pending_Words_Predicates_Clauses(Stage_10& R);
// Rules 144 to 164: genitive joins, numerals with prepositions, pronouns and auxiliaries.
Flow Genitives_Numerals_Pronouns(Stage_10& R);
// Rules 165 to 183: articles, perfect auxiliaries and purpose phrases.
Flow Articles_Perfects_Purposes(Stage_10& R);
// Rules 184 to 205: name merges, held verbs and question words.
Flow Names_Held_Verbs_Questions(Stage_10& R);
// Rules 206 to 223: pending-word and modifier merges, numerals and coordination.
Flow Pending_Modifier_Merges(Stage_10& R);
// Rules 224 to 239: genitive marks, participles and pending prepositions.
Flow Genitive_Marks_Participles(Stage_10& R);
// Rules 240 to 258: pending prepositions, genitive merges and perfect auxiliaries.
Flow Pending_Prepositions_Perfects(Stage_10& R);
// Rules 259 to 277: pronouns, names, the progressive present and possessive placement.
Flow Pronouns_Progressives_Possessives(Stage_10& R);
// Rules 278 to 297: auxiliaries, held verbs, genitive phrases and amounts.
Flow Auxiliaries_Held_Verbs_Amounts(Stage_10& R);
// Rules 298 to 314: clause patterns, "to be" merges and fixed rewrites.
Flow Clause_Patterns_Fixed_Rewrites(Stage_10& R);

using namespace stage;
}  // namespace stage_10

}  // namespace kv
