// The sub-stage of rule stage 9: its blocks, in the order the sub-stage runs
// them. Each block holds consecutive rules of the one rule list and says
// whether a rule of it finished the word.
#pragma once

#include "finnish_english/rule_stage.h"

namespace kv {

// The pending auxiliary made to agree with a plural subject, a Finnish adverb
// one or two words on ("jo", "yh\xE4", ...) appended to it in English and
// taken, and a "still" after its verb moved into the verb's slot (the flag
// set to 1 then, and the current slot dropped). Stage 4 calls it as well.
void Place_Adverb_Still(Engine& E, long& flag);

// A listed first name and the capitalised word after it: the possessor set
// from the name, the next word looked up, and the two joined into one slot
// (the next word taken) or the look-up undone (the name alone); the flag set
// to 1 in both cases, and the caller gives the word its code.
void Join_Title_And_Name(Engine& E, long& flag);

// Token s in a first-name list: Possessor_Pronoun "her" or "his" (a name in
// both lists ends "his") and First_Name_Flag 1.
void Possessor_From_First_Name(Engine& E);

}  // namespace kv

namespace kv::substage_9 {
// Rules 1 to 19: "to" before base-form verbs, participle endings, genitive
// merges, capitals and possessive pronouns.
Flow Infinitives_Participles_Genitives(Rule_Stage& R);
// Rules 20 to 43: progressive forms, -va participles and third-person plurals.
Flow Progressive_Forms_Plurals(Rule_Stage& R);
// Rules 44 to 68: coordination, articles, modal verbs and word senses.
Flow Coordination_Articles_Modals(Rule_Stage& R);
// Rules 69 to 96: name phrases, first names, possessive pronouns and word senses.
Flow Names_Possessives_Word_Senses(Rule_Stage& R);

using namespace stage;
}  // namespace kv::substage_9
