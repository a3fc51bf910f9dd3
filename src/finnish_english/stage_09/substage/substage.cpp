// The sub-stage that rule stage 9 runs in the middle of its list: the
// negation verb's slot taken, then the blocks of its rule list in order. A
// rule that finishes the word sets the flag to 1; nothing here clears it.
#include "finnish_english/stage_09/substage/substage.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Substage_9(Engine& E, long& flag) {
    Rule_Stage R(E);
    // The first negation verb code, searched at code positions only.
    E.Negation_Slot = 0;
    DO(E.Negation_Slot = find_code(E.Class_Codes, "78"));
    if (E.Negation_Slot < 0) E.Negation_Slot = 0;
    using namespace substage_9;
    if (Run_Blocks(R, {Infinitives_Participles_Genitives, Progressive_Forms_Plurals,
                       Coordination_Articles_Modals,
                       Names_Possessives_Word_Senses, Infinitive_Be_Have_Agreement,
                       Comparatives_Genitive_Joins, Negation_Perfects_Numbers,
                       Word_Senses_Genitive_Chains, Verb_Agreement_Noun_Phrases,
                       Pending_Prepositions_Have_Phrases, Articles_Coordination_Participles,
                       Genitive_Merges_Perfects, Capitals_Names_Clause_Patterns,
                       Titles_Numbers_Postpositions}))
        flag = 1;
}

}  // namespace kv
