// Rule stage 3 of the Finnish-to-English chain: every word that stages 1 and
// 2 did not finish runs through its ordered rules, split into blocks of
// consecutive rules; the first rule that finishes the word ends the chain
// for it, and a word that none of them finishes goes on to stage 4.
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/rule_stage.h"
#include "finnish_english/stage_02/run_block.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/stage_03/stage_03.h"

namespace kv {

namespace stage_3 {

bool join_three_back(Engine& E) {
    const long p = E.Output_Index;
    if (p - 2 < 1) return false;
    E.slot(p - 2) = E.slot(p - 2) + E.slot(p - 1) + E.slot(p);
    E.Output_Index = p - 2;
    return true;
}

void cut_codes(Engine& E, long k) { shared::cut_codes(E, k); }

}  // namespace stage_3

void Finnish_English_Rules_3(Engine& E) {
    E.Yield();
    Rules_3_Call C;
    Stage_3 V(E, C);
    // The blocks in order, each called directly, as Run_Blocks runs them.
    if (Block_Ends_Word<&Stage_3::Rules_3_First_Rules>(V) ||
        Block_Ends_Word<&Stage_3::Rules_3_Pending_Words_Quantities>(V) ||
        Block_Ends_Word<&Stage_3::Rules_3_Names_Comparisons_Times>(V) ||
        Block_Ends_Word<&Stage_3::Rules_3_Articles_Genitive_Joins>(V) ||
        Block_Ends_Word<&Stage_3::Rules_3_Coordination_Clause_Fixes>(V) ||
        Block_Ends_Word<&Stage_3::Rules_3_Genitive_Merges_By_Phrases>(V) ||
        Block_Ends_Word<&Stage_3::Rules_3_Word_Senses_Infinitives>(V) ||
        Block_Ends_Word<&Stage_3::Rules_3_Auxiliaries_Negation>(V) ||
        Block_Ends_Word<&Stage_3::Rules_3_Year_Phrases_Numerals>(V) ||
        Block_Ends_Word<&Stage_3::Rules_3_Clause_Patterns_Code_Fixes>(V) ||
        Block_Ends_Word<&Stage_3::Rules_3_Last_Rules>(V))
        return;
    Finnish_English_Rules_4(E);
}

}  // namespace kv
