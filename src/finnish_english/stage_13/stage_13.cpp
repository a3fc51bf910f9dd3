// Rule stage 13 of the Finnish-to-English chain, the last before the chain
// end: the blocks of its rule list in order, and a word that none of them
// finished handed on to the chain end.
//
// The stage runs strict: the first fault ends its rule list, and what the
// statements before it did stays. A word whose list ended at a fault is
// still finished by the chain end unless it already has its code: a word
// left without one would put Class_Codes out of step for the rest of the
// sentence and lose its pending word.
#include "finnish_english/stage_13/stage_13.h"

#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"

namespace kv {

namespace stage_13 {
Flow question_with_have(Stage_13& R, std::string_view prefix) {
    Engine& E = R.E;
    const long P = R.P;
    R.S(P - 2) = E.Plural_Flag > 0 ? "do" : "does";
    R.S(P) = replace_words(R.S(P), prefix, "");
    if (E.Plural_Flag > 0) Make_English_Plural(E);
    if (InStr(R.S(R.P), " ") == 0) R.S(R.P) = "the " + R.S(R.P);
    R.S(R.P) += " have";
    return R.finish("88");
}
}  // namespace stage_13

void Finnish_English_Rules_13(Engine& E) {
    Stage_13 R(E);
    using namespace stage_13;
    bool whole = true;
    const Flow flow =
        Run_Blocks_Strict(R,
                          {Opening_Rules, Coordination_Genitive_Number_Merges, Verbs_Titles_Questions, After_Noun_Rules,
                           Possessives_Names_Word_Choices, Perfects_Capitals_Titles,
                           Sentence_Patterns_Postpositions_Dates, Word_Senses_Negated_Perfects,
                           Verb_Finishing_Auxiliary_Repairs, Word_Fixes_Quantities_First_Word,
                           Final_Function_Words_Noun_Merges_By_Class, Without_Phrases_Held_Words_Early_Merges,
                           Negation_Coordination_Genitive_Merges, Passives_Merges_Coordination,
                           Infinitives_Negated_Futures_Agreement, Auxiliary_Fixes_Noun_Finishing,
                           Merges_Passives_Questions_Numbers, Participle_Phrases_Perfects_Code_Repairs,
                           Closing_Rules},
                          whole);
    if (flow == Flow::Finished) return;
    if (whole || Len(R.C) == R.P - 1) Finnish_English_Rules_14(E);
}

}  // namespace kv
