// The sub-stage that rule stage 9 runs in the middle of its list: the
// negation verb's slot taken, then the blocks of its rule list in order. A
// rule that finishes the word sets the flag to 1; nothing here clears it.
#include "finnish_english/stage_09/substage/substage.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Substage_9(Engine& E, long& flag) {
    Substage_9 R(E);
    // The first negation verb code, searched at code positions only.
    E.Negation_Slot = 0;
    DO(E.Negation_Slot = find_code(E.Class_Codes, "78"));
    if (E.Negation_Slot < 0) E.Negation_Slot = 0;
    using namespace substage_9;
    if (Run_Blocks(R, {&Substage_9::Infinitives_Participles_Genitives,
                       &Substage_9::Progressive_Forms_Plurals,
                       &Substage_9::Coordination_Articles_Modals,
                       &Substage_9::Names_Possessives_Word_Senses,
                       &Substage_9::Infinitive_Be_Have_Agreement,
                       &Substage_9::Comparatives_Genitive_Joins,
                       &Substage_9::Negation_Perfects_Numbers,
                       &Substage_9::Word_Senses_Genitive_Chains,
                       &Substage_9::Verb_Agreement_Noun_Phrases,
                       &Substage_9::Pending_Prepositions_Have_Phrases,
                       &Substage_9::Articles_Coordination_Participles,
                       &Substage_9::Genitive_Merges_Perfects,
                       &Substage_9::Capitals_Names_Clause_Patterns,
                       &Substage_9::Titles_Numbers_Postpositions}))
        flag = 1;
}

}  // namespace kv
