// Rule stage 4 of the Finnish-to-English chain: one ordered rule list over
// the output built so far for the current word and its neighbours, cut into
// blocks that run in order. A rule either finishes the word (appends its
// code, or merges it into an earlier slot) and the stage returns, or changes
// the state and lets the list go on; a word that no rule finished goes on to
// stage 5.
#include "finnish_english/stage_04/stage_04.h"

#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/rule_stage.h"

namespace kv {

namespace {

// One block of the list as Run_Blocks runs it, called directly: a fault that
// escapes the block ends only that block, and the word counts as finished
// when it has its code then.
template <Stage_4_Block Block>
[[gnu::always_inline]] inline bool Finished_By(Stage_4& V) {
    Flow flow = Flow::Go_On;
    if (!Run_Strict([&]() { flow = (V.*Block)(); }))
        flow = Len(V.E.Class_Codes) != V.E.Output_Index - 1 ? Flow::Finished : Flow::Go_On;
    return flow == Flow::Finished;
}

}  // namespace

Flow Stage_4_Rules(Stage_4& V) {
    return Finished_By<&Stage_4::Rules_4_Verbal_Nouns_Genitive_Chains>(V) ||
                   Finished_By<&Stage_4::Rules_4_Names_Infinitives_Clock_Times>(V) ||
                   Finished_By<&Stage_4::Rules_4_Qualifiers_Progressives_Negation>(V) ||
                   Finished_By<&Stage_4::Rules_4_Genitive_Codes_Articles>(V) ||
                   Finished_By<&Stage_4::Rules_4_Progressives_Possession>(V) ||
                   Finished_By<&Stage_4::Rules_4_Genitive_Attributes_First_Word>(V) ||
                   Finished_By<&Stage_4::Rules_4_Genitive_Heads_Past_Forms>(V) ||
                   Finished_By<&Stage_4::Rules_4_Postpositions_Number_Phrases>(V) ||
                   Finished_By<&Stage_4::Rules_4_Possessive_Joins_Agreement>(V) ||
                   Finished_By<&Stage_4::Rules_4_Quantities_Clock_Times>(V) ||
                   Finished_By<&Stage_4::Rules_4_Participles_Modals_Pronouns>(V) ||
                   Finished_By<&Stage_4::Rules_4_Senses_Held_Verbs>(V) ||
                   Finished_By<&Stage_4::Rules_4_Negated_Perfects_Objects>(V) ||
                   Finished_By<&Stage_4::Rules_4_Dates_Adverbs_Coordination>(V) ||
                   Finished_By<&Stage_4::Rules_4_Auxiliaries_Participles>(V) ||
                   Finished_By<&Stage_4::Rules_4_Possessive_Clean_Up>(V) ||
                   Finished_By<&Stage_4::Rules_4_Negation_Pending_Clean_Up>(V) ||
                   Finished_By<&Stage_4::Rules_4_Phrase_Fixes_Titles>(V) ||
                   Finished_By<&Stage_4::Rules_4_Verb_Forms_Last_Merges>(V)
               ? Flow::Finished
               : Flow::Go_On;
}

void Finnish_English_Rules_4(Engine& E) {
    Stage_4 V(E);  // fresh for every word
    if (Stage_4_Rules(V) == Flow::Finished) return;
    Finnish_English_Rules_5(E);
}

}  // namespace kv
