// Rule stage 9 of the Finnish-to-English chain: its blocks, in the order the
// stage runs them. Each block holds consecutive rules of the one rule list
// and says whether a rule of it finished the word.
#pragma once

#include "finnish_english/shared/rule_stage.h"

namespace kv {

// Puts an -ly adverb after a verb next to it: after the auxiliary of a slot
// of several words, before a one-word verb; sets the flag when it moved it.
void Move_Ly_Adverb(Engine& E, long& flag);

// A sentence that opens with a phrase and a genitive chain ("in Finland",
// "president", "power") made into one slot "power of the president in
// Finland", coded 88, before a comma; sets the flag when it did.
void Initial_Genitive_Chain(Engine& E, long& flag);

// The pending negation placed in the slot of the Finnish negation verb ("does
// not", "did not", "has not", or the pending auxiliary with "not"), the verb
// finished with 03; sets the flag when it did.
void Place_Negation(Engine& E, long& flag);

// The auxiliaries of up to three earlier slots put in the perfect ("does"
// as "has", "are" as "have") before a perfect verb.
void Make_Perfect_Auxiliary(Engine& E);

// A noun whose pending preposition and possessive repeat the previous
// word's ("in his") merged into the previous slot; sets the flag when it did.
void Merge_Possessive_Preposition(Engine& E, long& flag);

namespace stage_9 {

// The stage's view: the notation of the rule stages (Rule_Stage) with the
// names its blocks share, and the blocks of its rule list as its members.
struct Stage_9 : Rule_Stage {
    using Rule_Stage::Rule_Stage;
    Text& pending = E.Pending_Word;
    const Text& previous_pending = E.Previous_Pending_Word;

    // Rules 1 to 13: names after a comma, the first word, fixed phrases.
    Flow Opening_Rules();
    // Rules 14 to 26: modals, infinitives, clause endings and noun-phrase joins.
    Flow Modals_Infinitives_Joins();
    // Rules 27 to 40: genitive phrases, perfect auxiliaries and numbers.
    Flow Genitive_Phrases_Perfects_Numbers();
    // Rules 41 to 49: -ly adverbs, plural verbs, preposition-led slots, particles.
    Flow Adverbs_Plural_Verbs_Prepositions();
    // Rules 50 to 65: pending prepositions and genitive noun phrases.
    Flow Pending_Prepositions_Genitives();
    // Rules 66 to 81: names, numbers, fixed phrases and past verbs.
    Flow Names_Numbers_Past_Verbs();
    // Rules 82 to 96: infinitives, negated "be", codes of earlier words, clause
    // patterns and a "when" clause.
    Flow Infinitives_Negated_Be_Clauses();
    // Rules 97 to 114: pending phrases, "when" before a genitive, word senses.
    Flow Pending_Phrases_When_Senses();
    // Rules 115 to 133: genitive merges, names, verbs in " by", "to have".
    Flow Genitive_Merges_Names_By_Participles();
    // Rules 134 to 147: fronted phrases, joined numbers, negated perfects and
    // plural agreement.
    Flow Fronted_Numbers_Negated_Perfects();
    // Rules 148 to 161: forms of "be", held question verbs and word senses.
    Flow Forms_Of_Be_Question_Verbs();
    // Rules 162 to 181: participles, passive agents, past verbs and the genitive
    // chain that opens a sentence.
    Flow Participles_Agents_Past_Verbs();
    // Rules 182 to 194: hyphenated pairs, possessives and participles.
    Flow Hyphenated_Pairs_Possessives();
    // Rules 195 to 211: the passive past, agreement and verbs finished.
    Flow Passive_Past_Agreement();
    // Rules 212 to 227: negation, perfect auxiliaries and held verbs.
    Flow Negation_Perfects_Held_Verbs();
    // Rules 228 to 234: single-word repairs and the previous word's number, before
    // the sub-stage (rule 235).
    Flow Before_Sub_Stage();
    // Rules 236 to 242: postpositions, names, capitalised verbs, the yield, and
    // three words finished, after the sub-stage.
    Flow After_Sub_Stage();
    // Rules 243 to 253: conjunctions, participles, perfect auxiliaries and
    // quantity nouns.
    Flow Conjunctions_Perfects_Quantities();
    // Rules 254 to 267: possessive merges, clause-final verbs, numeral genitives
    // and the first run of the word fixes.
    Flow Possessive_Merges_Clause_Verbs();
    // Rules 268 to 284: negation, degree words, the second run of the word fixes
    // and word senses.
    Flow Negation_Degree_Words_Senses();
    // Rules 285 to 301: genitives, number words and "be" agreement.
    Flow Genitives_Number_Words_Be();
    // Rules 302 to 317: particles, participles and genitive coordination.
    Flow Particles_Participles_Coordination();
    // Rules 318 to 333: word senses, perfect auxiliaries and agreement.
    Flow Senses_Perfects_Agreement();
    // Rules 334 to 344: negation, modals and word senses.
    Flow Negation_Modals_Senses();
    // Rules 345 to 362: the closing rules; a word they leave goes to stage 10.
    Flow Closing_Rules();

    // The rules that the stage holds twice, in both places: "really" before an
    // adjective (rules 259 and 270); the word fixes (rules 260 to 267 and 272 to
    // 279); the translative after a capitalised genitive, after the codes given
    // (rules 267 and 279 after "8801", rule 268 after "0301").
    Flow Really_Before_Adjective();
    Flow Word_Fixes();
    Flow Translative_After_Genitive(std::string_view codes);
};

using namespace stage;
}  // namespace stage_9

using stage_9::Stage_9;

}  // namespace kv
