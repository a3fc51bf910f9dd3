// Rule stage 11 of the Finnish-to-English chain: its blocks, in the order the
// stage runs them, on the notation of the rule stages. Each block holds
// consecutive rules of the one rule list and says whether a rule of it
// finished the word.
#pragma once

#include "finnish_english/shared/rule_stage.h"

namespace kv {

namespace stage_11 {

// The stage's view: the notation of the rule stages (Rule_Stage) with the
// name its blocks share, and the blocks of its rule list as its members.
struct Stage_11 : Rule_Stage {
    using Rule_Stage::Rule_Stage;
    Text& pending = E.Pending_Word;

    // Rules 1 to 24: -ing forms, object pronouns, participles, "to have",
    // held question verbs, the agreement of "has " and "have ", single words.
    Flow Verb_Forms_Agreement_Single_Words();
    // Rules 25 to 47: genitive merges, possessives and participles.
    Flow Genitive_Merges_Possessives_Participles();
    // Rules 48 to 77: genitive joins, infinitives and agreement fixes.
    Flow Genitive_Joins_Infinitives_Agreement();
    // Rules 78 to 104: possessors, names, pending prepositions and past forms.
    Flow Possessors_Names_Pending_Prepositions();
    // Rules 105 to 149: noun-phrase merges, infinitives, numerals and the first
    // word of the sentence.
    Flow Noun_Phrases_Infinitives_Numerals();
    // Rules 150 to 193: capitalised names, agent participles, degree-adverb
    // joins and single words.
    Flow Names_Participles_Degree_Adverbs();
    // Rules 194 to 235: numerals, dates, possessives and word senses.
    Flow Dates_Possessives_Word_Senses();
    // Rules 236 to 258: genitive phrases, year merges, plural past forms and the
    // -massa progressive.
    Flow Genitive_Phrases_Years_Plural_Past();
    // Rules 259 to 281: street names, is/are agreement, possessive pronouns and
    // numerals.
    Flow Streets_Agreement_Possessive_Pronouns();
    // Rules 282 to 308: possessives, negated participles, numerals and merges
    // with the previous slot.
    Flow Possessives_Negated_Participles_Merges();
    // Rules 309 to 333: modal negation, numbers, the output index and single
    // words.
    Flow Modal_Negation_Numbers_Output_Index();
    // Rules 334 to 376: pending words, genitives and postpositions; the word
    // state restored.
    Flow Pending_Words_Genitives_Postpositions();
};

using namespace stage;
}  // namespace stage_11

using stage_11::Stage_11;

}  // namespace kv
