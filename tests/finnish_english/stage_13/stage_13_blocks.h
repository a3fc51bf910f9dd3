// The blocks of rule stage 13 under the names the block cases use, each run
// on a view of the stage made for it (see On_View).
#pragma once

#include "finnish_english/stage_13/stage_13.h"
#include "finnish_english/stage_block_test.h"

namespace kv::test::stage_13_blocks {

// Binds member functions of Stage_13 to constants of type Block, so that a test can put a rule
// block in a case table or loop over several as plain values. The member is a template argument of
// On_View, so a renamed block stops the build here. Being inline, each constant can be defined in
// every test file that includes this header.
inline constexpr Block Opening_Rules = On_View<&Stage_13::Opening_Rules>;
inline constexpr Block Coordination_Genitive_Number_Merges =
    On_View<&Stage_13::Coordination_Genitive_Number_Merges>;
inline constexpr Block Verbs_Titles_Questions = On_View<&Stage_13::Verbs_Titles_Questions>;
inline constexpr Block After_Noun_Rules = On_View<&Stage_13::After_Noun_Rules>;
inline constexpr Block Possessives_Names_Word_Choices = On_View<&Stage_13::Possessives_Names_Word_Choices>;
inline constexpr Block Perfects_Capitals_Titles = On_View<&Stage_13::Perfects_Capitals_Titles>;
inline constexpr Block Sentence_Patterns_Postpositions_Dates =
    On_View<&Stage_13::Sentence_Patterns_Postpositions_Dates>;
inline constexpr Block Word_Senses_Negated_Perfects = On_View<&Stage_13::Word_Senses_Negated_Perfects>;
inline constexpr Block Verb_Finishing_Auxiliary_Repairs =
    On_View<&Stage_13::Verb_Finishing_Auxiliary_Repairs>;
inline constexpr Block Word_Fixes_Quantities_First_Word =
    On_View<&Stage_13::Word_Fixes_Quantities_First_Word>;
inline constexpr Block Final_Function_Words_Noun_Merges_By_Class =
    On_View<&Stage_13::Final_Function_Words_Noun_Merges_By_Class>;
inline constexpr Block Without_Phrases_Held_Words_Early_Merges =
    On_View<&Stage_13::Without_Phrases_Held_Words_Early_Merges>;
inline constexpr Block Negation_Coordination_Genitive_Merges =
    On_View<&Stage_13::Negation_Coordination_Genitive_Merges>;
inline constexpr Block Passives_Merges_Coordination = On_View<&Stage_13::Passives_Merges_Coordination>;
inline constexpr Block Infinitives_Negated_Futures_Agreement =
    On_View<&Stage_13::Infinitives_Negated_Futures_Agreement>;
// Holds rules 247 to 262. A lower-case "kohti" as first word faults inside it, so such a sentence
// needs Run_Strict around the call.
inline constexpr Block Auxiliary_Fixes_Noun_Finishing = On_View<&Stage_13::Auxiliary_Fixes_Noun_Finishing>;
// Rules 263 to 279; joining "big" and plural "house" turns code "05" into "01" for "big houses".
inline constexpr Block Merges_Passives_Questions_Numbers =
    On_View<&Stage_13::Merges_Passives_Questions_Numbers>;
// Rules 280 to 291, several of which recode earlier words, as "0103" to "8803".
inline constexpr Block Participle_Phrases_Perfects_Code_Repairs =
    On_View<&Stage_13::Participle_Phrases_Perfects_Code_Repairs>;
// Rules 292 to 304; a hyphen pair takes two calls, "0101" after "home", then "01" once "page"
// joins it.
inline constexpr Block Closing_Rules = On_View<&Stage_13::Closing_Rules>;

}  // namespace kv::test::stage_13_blocks
