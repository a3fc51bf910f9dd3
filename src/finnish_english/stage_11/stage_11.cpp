// Rule stage 11 of the Finnish-to-English chain: the blocks of its rule list
// in order, and a word that none of them finished handed on to stage 12.
#include "finnish_english/stage_11/stage_11.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_11(Engine& E) {
    Rule_Stage R(E);
    using namespace stage_11;
    if (Run_Blocks(R, {Verb_Forms_Agreement_Single_Words, Genitive_Merges_Possessives_Participles,
                       Genitive_Joins_Infinitives_Agreement, Possessors_Names_Pending_Prepositions,
                       Noun_Phrases_Infinitives_Numerals, Names_Participles_Degree_Adverbs, Dates_Possessives_Word_Senses,
                       Genitive_Phrases_Years_Plural_Past, Streets_Agreement_Possessive_Pronouns,
                       Possessives_Negated_Participles_Merges, Modal_Negation_Numbers_Output_Index,
                       Pending_Words_Genitives_Postpositions}))
        return;
    Finnish_English_Rules_12(E);
}

}  // namespace kv
