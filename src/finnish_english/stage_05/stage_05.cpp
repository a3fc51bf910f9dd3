// Rule stage 5 of the Finnish-to-English chain: a month or weekday name in
// the slot given its capital, the blocks of its rule list in order, and a
// word that none of them finished handed on to stage 6.
#include "finnish_english/stage_05/stage_05.h"

#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_5(Engine& E) {
    using namespace stage_5;
    Stage_5 R(E);
    if (WHEN(stage::month_or_day(E, R.S_at(R.P)))) DO(R.S(R.P) = shared::capitalise(R.S(R.P)));
    if (Run_Blocks(R, {&Stage_5::First_Rules, &Stage_5::Joins_Verb_Phrases_Pending_Words,
                       &Stage_5::Numbers_Participles_Verb_Codes,
                       &Stage_5::Negation_Auxiliaries_Word_Senses,
                       &Stage_5::Agreement_Genitives_Questions,
                       &Stage_5::Pronouns_Possessives_Verb_Phrases,
                       &Stage_5::Possessives_Questions_Last_Rules}))
        return;
    Finnish_English_Rules_6(E);
}

}  // namespace kv
