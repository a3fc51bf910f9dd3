// Rule stage 1, the head of the Finnish-to-English rule chain: its entry
// re-maps the word's class, its ordered rules rewrite or finish the word, and
// a word that none of them finished goes on to stage 2.
#include "finnish_english/finnish_english.h"
#include "finnish_english/stage_01/stage_01.h"

namespace kv {

// One block of the rule list. The rules guard what they address; should a
// statement fault all the same, the rest of its block is left out, and the
// list goes on with the next block unless the word already has its code.
static bool Finished_By(Stage_1& V, Flow (Stage_1::*block)()) {
    Engine& E = V.E;
    Flow flow = Flow::Go_On;
    if (!Run_Strict([&]() { flow = (V.*block)(); })) return Len(E.Class_Codes) != E.Output_Index - 1;
    return flow == Flow::Finished;
}

void Finnish_English_Rules_1(Engine& E) {
    Stage_1 V(E);
    if (Finished_By(V, &Stage_1::Rules_1_Entry_And_First_Rules)) return;
    if (Finished_By(V, &Stage_1::Rules_1_Perfects_And_Verbal_Nouns)) return;
    if (Finished_By(V, &Stage_1::Rules_1_Genitives_Coordination_Names)) return;
    if (Finished_By(V, &Stage_1::Rules_1_Clause_Patterns_And_Coordination)) return;
    if (Finished_By(V, &Stage_1::Rules_1_Participles_And_Held_Verbs)) return;
    if (Finished_By(V, &Stage_1::Rules_1_Negation_Quantities_Verbal_Nouns)) return;
    if (Finished_By(V, &Stage_1::Rules_1_Genitive_Merges_Dates_Perfects)) return;
    if (Finished_By(V, &Stage_1::Rules_1_Numerals_Auxiliaries_Names)) return;
    // A name phrase that finished the word (the fired flag set, the word's
    // code in place) leaves nothing for the later stages.
    if (E.Rule_Fired_Flag > 0 && Len(E.Class_Codes) == E.Output_Index + 1) return;
    Finnish_English_Rules_2(E);
}

}  // namespace kv
