// Rule stage 1, the head of the Finnish-to-English rule chain: its entry
// re-maps the word's class, its ordered rules rewrite or finish the word, and
// a word that none of them finished goes on to stage 2.
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/rule_stage.h"
#include "finnish_english/stage_01/stage_01.h"

namespace kv {

void Finnish_English_Rules_1(Engine& E) {
    Stage_1 V(E);
    if (Run_Blocks(V, {&Stage_1::Rules_1_Entry_And_First_Rules,
                       &Stage_1::Rules_1_Perfects_And_Verbal_Nouns,
                       &Stage_1::Rules_1_Genitives_Coordination_Names,
                       &Stage_1::Rules_1_Clause_Patterns_And_Coordination,
                       &Stage_1::Rules_1_Participles_And_Held_Verbs,
                       &Stage_1::Rules_1_Negation_Quantities_Verbal_Nouns,
                       &Stage_1::Rules_1_Genitive_Merges_Dates_Perfects,
                       &Stage_1::Rules_1_Numerals_Auxiliaries_Names}))
        return;
    Finnish_English_Rules_2(E);
}

}  // namespace kv
