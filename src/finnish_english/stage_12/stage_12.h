// Rule stage 12 of the Finnish-to-English chain: its blocks, in the order the
// stage runs them, on the notation of the rule stages, and its two small rule
// procedures. Each block holds consecutive rules of the one rule list and
// says whether a rule of it finished the word.
//
// The stage's scratch text and position (the text a rule has just chosen, a
// position it has computed) are the notation's Insert_Text and
// Found_Position: empty at each entry, and a later rule of the same run may
// find what an earlier one left in them.
#pragma once

#include "finnish_english/shared/rule_stage.h"

namespace kv {

// A phrase, "being" and a noun phrase turned into the noun phrase and the
// phrase. Sets flag to 1 when it has finished the current word (moved or
// merged into an earlier slot); leaves it as it was otherwise.
void Reorder_Being_Participle(Engine& E, long& flag);

// "X- ja Y" with the current word X: Y looked up (or analysed) and joined
// into the slot of X after " ja ", and the source index moved onto Y. The
// per-word state then describes Y. Nothing changes when Y is not found.
void Join_Hyphen_Pair(Engine& E);

namespace stage_12 {

// The stage's view of the engine: the notation of the rule stages, the
// pending word, and the scratch text and position under the names its rules
// use, with its blocks in the order the stage runs them.
struct Stage_12 : Rule_Stage {
    using Rule_Stage::Rule_Stage;

    Text& pending = E.Pending_Word;
    Text& Rule_Text = Insert_Text;
    long& Rule_Position = Found_Position;

    // Rules 1 to 50: commas before verbs, postpositions moved in front of their
    // nouns, genitives joined as possessives, name phrases, agreement after
    // "joka" and "jotka", negated perfects, question words, plural possessors,
    // number words and single-word senses.
    Flow Possessives_Postpositions_Agreement();
    // Rules 51 to 92: verb forms of participles and abessives, negations split
    // off or added, two verbs joined, numerals, genitives and possessives,
    // reflexives, held question verbs and the being-participles.
    Flow Verb_Forms_Negations_Possessives();
    // Rules 93 to 130: joins by a shared preposition or pending word, perfects
    // after "am", "is" and "are", agreement, coordinated genitives, questions
    // with a held verb, numbers after auxiliaries and negated modals.
    Flow Joins_Agreement_Questions();
    // Rules 131 to 170: merges into the previous slot, phrases moved in front of
    // it, agreement, perfects after "has" and "have", articles dropped.
    Flow Merges_Moves_Perfects();
    // Rules 171 to 214: articles, held question verbs, shared prepositions,
    // dates, adessive possession, genitive chains and postpositions.
    Flow Possession_Articles_Held_Verbs();
    // Rules 215 to 259: genitives finished, joined or moved, numbers with
    // "year" and "vuoteen", negations of "is" and "are", question words,
    // possessives and single word senses.
    Flow Genitives_Numbers_Negations();
    // Rules 260 to 301: determiners and articles, the first word, number and
    // degree words, modals, the hyphenated coordination, earlier nouns made
    // neutral and pending prepositions placed.
    Flow Determiners_Degrees_Modals();
    // Rules 302 to 336: possessives and genitive phrases, verbal nouns, yes/no
    // questions with a held verb, numerals joined, perfect auxiliaries.
    Flow Possessives_Questions_Auxiliaries();

    // S(P-2) := S(P) & joiner & S(P-2); P := P - 2: the current phrase put in
    // front of the previous slot. False, with nothing done, when it faults.
    bool Put_In_Front(std::string_view joiner) {
        Text moved;
        bool read = false;
        DO(moved = S(P) + Text(joiner) + S(P - 2); read = true);
        return read && move_to(2, moved);
    }
};

using namespace stage;
}  // namespace stage_12

using stage_12::Stage_12;

}  // namespace kv
