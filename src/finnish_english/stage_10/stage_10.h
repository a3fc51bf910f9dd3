// Rule stage 10 of the Finnish-to-English chain: its blocks, in the order the
// stage runs them. Each block holds consecutive rules of the one rule list
// and says whether a rule of it finished the word.
#pragma once

#include "finnish_english/shared/rule_stage.h"

namespace kv {

// Puts the current word, a one-word English verb at the end of its sentence,
// in front of the object before it (with a subject pronoun or the negation
// verb that stands between them), all of it merged into the object's slot.
void Place_Final_Verb(Engine& E);

namespace stage_10 {

// The stage's view: the notation of the rule stages (Rule_Stage) with the
// name its blocks share, and the blocks of its rule list as its members.
struct Stage_10 : Rule_Stage {
    using Rule_Stage::Rule_Stage;
    Text& pending = E.Pending_Word;
    // The question words that open a question.
    static constexpr const char* question_words = " what where when why how ";

    // Rules 1 to 20: coordination, "does" questions, genitives with "'s", the
    // clause-final verb.
    Flow Coordination_Questions_Final_Verb();
    // Rules 21 to 38: the passive progressive, perfect auxiliaries and numerals.
    Flow Passives_Perfects_Numerals();
    // Rules 39 to 61: possessive merges, pronouns and the first word.
    Flow Possessives_Pronouns_First_Word();
    // Rules 62 to 82: possessors, agreement and translative phrases.
    Flow Possessors_Agreement_Translatives();
    // Rules 83 to 104: perfect verbs, numerals with nouns and the possessor pronoun.
    Flow Perfects_Numerals_Possessor();
    // Rules 105 to 127: held verbs, name phrases, hyphenated pairs and plural agreement.
    Flow Held_Verbs_Names_Hyphens();
    // Rules 128 to 143: shared pending words, possessive predicates and participial clauses.
    Flow Pending_Words_Predicates_Clauses();
    // Rules 144 to 164: genitive joins, numerals with prepositions, pronouns and auxiliaries.
    Flow Genitives_Numerals_Pronouns();
    // Rules 165 to 183: articles, perfect auxiliaries and purpose phrases.
    Flow Articles_Perfects_Purposes();
    // Rules 184 to 205: name merges, held verbs and question words.
    Flow Names_Held_Verbs_Questions();
    // Rules 206 to 223: pending-word and modifier merges, numerals and coordination.
    Flow Pending_Modifier_Merges();
    // Rules 224 to 239: genitive marks, participles and pending prepositions.
    Flow Genitive_Marks_Participles();
    // Rules 240 to 258: pending prepositions, genitive merges and perfect auxiliaries.
    Flow Pending_Prepositions_Perfects();
    // Rules 259 to 277: pronouns, names, the progressive present and possessive placement.
    Flow Pronouns_Progressives_Possessives();
    // Rules 278 to 297: auxiliaries, held verbs, genitive phrases and amounts.
    Flow Auxiliaries_Held_Verbs_Amounts();
    // Rules 298 to 314: clause patterns, "to be" merges and fixed rewrites.
    Flow Clause_Patterns_Fixed_Rewrites();
};

using namespace stage;
}  // namespace stage_10

using stage_10::Stage_10;

}  // namespace kv
