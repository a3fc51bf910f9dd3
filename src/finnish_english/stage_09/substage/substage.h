// The sub-stage of rule stage 9: its blocks, in the order the sub-stage runs
// them. Each block holds consecutive rules of the one rule list and says
// whether a rule of it finished the word.
#pragma once

#include "finnish_english/shared/rule_stage.h"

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

// The object pronoun before a passive verb (slot p-2) made its subject: "me"
// becomes "I was", "them" "they were"; in the present the pronoun alone.
void Passive_Object_Pronoun(Engine& E);

// A question word, a noun in the adessive and "on": the question word takes
// "does" ("do" for a plural), the noun "the " and " have", code 88, "on"
// taken, and the flag set to 1; nothing changed unless all three are there.
void What_Does_Have_Question(Engine& E, long& flag);

}  // namespace kv

namespace kv::substage_9 {

// The sub-stage's view: the notation of the rule stages (Rule_Stage) with the
// names its blocks share, and the blocks of its rule list as its members.
struct Substage_9 : Rule_Stage {
    using Rule_Stage::Rule_Stage;
    Text& pending = E.Pending_Word;
    const Text& source = E.Current_Source_Token;
    // The slot of the Finnish negation verb, taken at the sub-stage's entry
    // (0 when there is none, or once a rule has placed the negation).
    long& negation = E.Negation_Slot;

    // Rules 1 to 19: "to" before base-form verbs, participle endings, genitive
    // merges, capitals and possessive pronouns.
    Flow Infinitives_Participles_Genitives();
    // Rules 20 to 43: progressive forms, -va participles and third-person plurals.
    Flow Progressive_Forms_Plurals();
    // Rules 44 to 68: coordination, articles, modal verbs and word senses.
    Flow Coordination_Articles_Modals();
    // Rules 69 to 96: name phrases, first names, possessive pronouns and word senses.
    Flow Names_Possessives_Word_Senses();
    // Rules 97 to 115: "to" before base-form verbs, be and have agreement.
    Flow Infinitive_Be_Have_Agreement();
    // Rules 116 to 134: comparatives, genitive joins and postpositions.
    Flow Comparatives_Genitive_Joins();
    // Rules 135 to 153: negation, perfect participles and number phrases.
    Flow Negation_Perfects_Numbers();
    // Rules 154 to 171: word senses, genitive chains and "seem".
    Flow Word_Senses_Genitive_Chains();
    // Rules 172 to 192: verb agreement, perfect forms and noun-phrase merges.
    Flow Verb_Agreement_Noun_Phrases();
    // Rules 193 to 213: pending prepositions, negated perfects and have-phrases.
    Flow Pending_Prepositions_Have_Phrases();
    // Rules 214 to 236: articles, coordination, possessive inversion and
    // participle endings.
    Flow Articles_Coordination_Participles();
    // Rules 237 to 260: genitive merges, infinitives and perfect auxiliaries.
    Flow Genitive_Merges_Perfects();
    // Rules 261 to 283: capitals, name joins, clause patterns and single words.
    Flow Capitals_Names_Clause_Patterns();
    // Rules 284 to 305, the end of the list: titles, numbers, modal verbs,
    // possessors and postpositions.
    Flow Titles_Numbers_Postpositions();
};

// Rules 48 and 192: " person" and " resident" that a derivation left on the
// word before a noun removed (not after "ihminen", "henkil\xF6", "asukas").
void Drop_Person_Resident(Rule_Stage& R);

using namespace stage;
}  // namespace kv::substage_9

namespace kv {
using substage_9::Substage_9;
}  // namespace kv
