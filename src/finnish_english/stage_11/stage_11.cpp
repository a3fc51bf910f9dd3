// Rule stage 11 of the Finnish-to-English chain: the blocks of its rule list
// in order, and a word that none of them finished handed on to stage 12.
#include "finnish_english/stage_11/stage_11.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_11(Engine& E) {
    Stage_11 R(E);
    using namespace stage_11;
    if (Run_Blocks(R, {&Stage_11::Verb_Forms_Agreement_Single_Words,
                       &Stage_11::Genitive_Merges_Possessives_Participles,
                       &Stage_11::Genitive_Joins_Infinitives_Agreement,
                       &Stage_11::Possessors_Names_Pending_Prepositions,
                       &Stage_11::Noun_Phrases_Infinitives_Numerals,
                       &Stage_11::Names_Participles_Degree_Adverbs,
                       &Stage_11::Dates_Possessives_Word_Senses,
                       &Stage_11::Genitive_Phrases_Years_Plural_Past,
                       &Stage_11::Streets_Agreement_Possessive_Pronouns,
                       &Stage_11::Possessives_Negated_Participles_Merges,
                       &Stage_11::Modal_Negation_Numbers_Output_Index,
                       &Stage_11::Pending_Words_Genitives_Postpositions}))
        return;
    Finnish_English_Rules_12(E);
}

}  // namespace kv
