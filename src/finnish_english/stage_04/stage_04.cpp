// Rule stage 4 of the Finnish-to-English chain: one ordered rule list over
// the output built so far for the current word and its neighbours, cut into
// blocks that run in order. A rule either finishes the word (appends its
// code, or merges it into an earlier slot) and the stage returns, or changes
// the state and lets the list go on; a word that no rule finished goes on to
// stage 5.
#include "finnish_english/stage_04/stage_04.h"

#include "finnish_english/finnish_english.h"

namespace kv {

namespace {

// One block of the rule list. The rules guard what they address; should a
// statement fault all the same, the rest of its block is left out, and the
// list goes on with the next block unless the word already has its code.
bool Finished_By(Engine& E, Stage_4_Locals& L, Stage_4_Block block) {
    Flow flow = Flow::Go_On;
    if (!Run_Strict([&]() { flow = block(E, L); })) return Len(E.Class_Codes) != E.Output_Index - 1;
    return flow == Flow::Finished;
}

// The blocks in the order of the rule list (each numbers its own rules).
const Stage_4_Block Stage_4_Blocks[] = {
    Rules_4_Verbal_Nouns_Genitive_Chains,
    Rules_4_Names_Infinitives_Clock_Times,
    Rules_4_Qualifiers_Progressives_Negation,
    Rules_4_Genitive_Codes_Articles,
    Rules_4_Progressives_Possession,
    Rules_4_Genitive_Attributes_First_Word,
    Rules_4_Genitive_Heads_Past_Forms,
    Rules_4_Postpositions_Number_Phrases,
    Rules_4_Possessive_Joins_Agreement,
    Rules_4_Quantities_Clock_Times,
    Rules_4_Participles_Modals_Pronouns,
    Rules_4_Senses_Held_Verbs,
    Rules_4_Negated_Perfects_Objects,
    Rules_4_Dates_Adverbs_Coordination,
    Rules_4_Auxiliaries_Participles,
    Rules_4_Possessive_Clean_Up,
    Rules_4_Negation_Pending_Clean_Up,
    Rules_4_Phrase_Fixes_Titles,
    Rules_4_Verb_Forms_Last_Merges,
};

}  // namespace

Flow Stage_4_Rules(Engine& E, Stage_4_Locals& L) {
    for (Stage_4_Block block : Stage_4_Blocks)
        if (Finished_By(E, L, block)) return Flow::Finished;
    return Flow::Go_On;
}

void Finnish_English_Rules_4(Engine& E) {
    Stage_4_Locals L;  // fresh for every word
    if (Stage_4_Rules(E, L) == Flow::Finished) return;
    Finnish_English_Rules_5(E);
}

}  // namespace kv
