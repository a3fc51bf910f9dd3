// Rule stage 13 of the Finnish-to-English chain, the last before the chain
// end: the blocks of its rule list in order, and a word that none of them
// finished handed on to the chain end.
//
// The stage runs strict: the first fault ends its rule list and the word's
// chain (the chain end is left out), and what the statements before it did
// stays. A word that the fault left without its code gets the code of its
// class, as the chain end would give it: without one, Class_Codes would be
// out of step with the slots for the rest of the sentence.
#include "finnish_english/stage_13/stage_13.h"

#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"

namespace kv {

namespace stage_13 {
Flow Stage_13::question_with_have(std::string_view prefix) {
    const long at = P;
    S(at - 2) = E.Plural_Flag > 0 ? "do" : "does";
    S(at) = replace_whole_words(S(at), prefix, "");
    if (E.Plural_Flag > 0) Make_English_Plural(E);
    if (InStr(S_at(P), " ") == 0) S(P) = "the " + S(P);
    S(P) += " have";
    return finish("88");
}
}  // namespace stage_13

void Finnish_English_Rules_13(Engine& E) {
    Stage_13 R(E);
    bool whole = true;
    const Flow flow = Run_Blocks_Strict(
        R,
        {&Stage_13::Opening_Rules, &Stage_13::Coordination_Genitive_Number_Merges, &Stage_13::Verbs_Titles_Questions,
         &Stage_13::After_Noun_Rules, &Stage_13::Possessives_Names_Word_Choices, &Stage_13::Perfects_Capitals_Titles,
         &Stage_13::Sentence_Patterns_Postpositions_Dates, &Stage_13::Word_Senses_Negated_Perfects,
         &Stage_13::Verb_Finishing_Auxiliary_Repairs, &Stage_13::Word_Fixes_Quantities_First_Word,
         &Stage_13::Final_Function_Words_Noun_Merges_By_Class, &Stage_13::Without_Phrases_Held_Words_Early_Merges,
         &Stage_13::Negation_Coordination_Genitive_Merges, &Stage_13::Passives_Merges_Coordination,
         &Stage_13::Infinitives_Negated_Futures_Agreement, &Stage_13::Auxiliary_Fixes_Noun_Finishing,
         &Stage_13::Merges_Passives_Questions_Numbers, &Stage_13::Participle_Phrases_Perfects_Code_Repairs,
         &Stage_13::Closing_Rules},
        whole);
    if (flow == Flow::Finished) return;
    if (whole) {
        Finnish_English_Rules_14(E);
        return;
    }
    if (Len(R.C) == R.P - 1) R.C += Chain_End_Code(E.Word_Class);
}

}  // namespace kv
