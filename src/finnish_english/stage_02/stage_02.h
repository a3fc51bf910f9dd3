// The view of the engine that the blocks of rule stage 2 take, the blocks in
// the order the stage runs them, and the two procedures that only this stage
// calls. Each block holds consecutive rules of the one rule list (numbered
// from 1 in each block) and says whether a rule of it finished the word.
#pragma once

#include "engine/engine.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_02/framed_words.h"
#include "runtime/rules.h"

namespace kv {

// The view of the engine that the blocks of stage 2 take: the current slot k
// and source word s, the word as written, and the slots read as S(i).
struct Stage_2 {
    explicit Stage_2(Engine& e) : E(e) {}

    Engine& E;
    long& k = E.Output_Index;
    long& s = E.Source_Index;
    const Text& written = E.Current_Word_As_Written;
    // Slot i ("" outside the slots). A rule test that reads a slot, token or
    // mark before the first word reads "" (and the rules that look back
    // first ask for k > 2): a failing read would let the test hold, and the
    // first word of every sentence would be merged into a slot before the
    // sentence or finished by a rule meant for a later word.
    std::string_view S(long i) const { return stage::slot_or(E, i); }

    // Block 1, rules 1 to 37: shared prepositions, possession, genitives, postpositions.
    Flow Rules_2_Prepositions_Possession_Genitives();
    // Block 2, rules 1 to 49: infinitives, phrase joins and code repairs.
    Flow Rules_2_Infinitives_Phrase_Joins();
    // Block 3, rules 1 to 45: coordination, genitive and infinitive rules.
    Flow Rules_2_Coordination_Genitives_Infinitives();
    // Block 4, rules 1 to 45: modals, infinitives, first mentions and articles.
    Flow Rules_2_Modals_First_Mentions_Articles();
    // Block 5, rules 1 to 17: word fixes, negation and coordination.
    Flow Rules_2_Word_Fixes_Negation();
    // Block 6, rules 1 to 20: pronoun and verb fixes, infinitives, possessive joins.
    Flow Rules_2_Pronouns_Verbs_Possessives();
    // Block 7, rules 1 to 38: auxiliaries, progressive forms, genitives, word senses.
    Flow Rules_2_Auxiliaries_Progressives();
    // Block 8, rules 1 to 39: genitive joins, infinitives and word repairs.
    Flow Rules_2_Genitive_Joins_Repairs();
    // Block 9, rules 1 to 24: word, pronoun and tense repairs.
    Flow Rules_2_Word_Pronoun_Tense_Repairs();
    // Block 10, rules 1 to 25: negation, prepositions and the last rules.
    Flow Rules_2_Negation_Prepositions();

  private:
    // The rule groups that the blocks above run, in order.
    Flow Possession_And_Genitive_Chains();
    Flow Verb_Phrases_Pronouns_Names();
    Flow Infinitives_And_Joins();
    Flow Word_Classes_And_Code_Repairs();
    Flow Coordination_And_Genitives();
    Flow Phrases_First_Words_Senses();
    Flow Modals_Agreement_Prepositions();
    Flow Infinitives_Mentions_Articles();
    Flow Auxiliaries_And_Progressives();
    Flow Genitives_Senses_Capitals();
    Flow Genitive_Joins_And_Infinitives();
    Flow Verb_Forms_Pronouns_Senses();
    Flow Function_Words_And_Capitals();
    Flow Senses_Tenses_Numbers();
    // The positions that the two rule groups of block 10 share.
    struct Positions;
    // The first word of slot k is a preposition of the columns.
    bool leads_with_preposition(const Positions& at) const;
    Flow Negation_And_Prepositions(Positions& at);
    Flow Verbs_Joins_Quantities(const Positions& at);
};

// A noun before "ja" or "tai" takes "and" or "or"; coordinated prepositional
// phrases are joined. Sets `flag` to 1 when it finished the word.
void Append_And_Or(Engine& E, long& flag);
// A preposition that repeats the previous word's, with a possessive, joined
// into the previous slot. Sets `flag` to 1 when it finished the word.
void Join_Preposition_Possessive(Engine& E, long& flag);

namespace stage_2 {
// The current word has its code (appended, or merged into an earlier slot
// whose code stands for it).
inline bool word_done(const Engine& E) { return Len(E.Class_Codes) >= E.Output_Index + 1; }
// A flag procedure finished the word: its flag is set and the word has its
// code. A flag set earlier by a name phrase that finished nothing does not
// end the stage.
inline bool left_by_flag(const Engine& E) { return E.Rule_Fired_Flag > 0 && word_done(E); }
// The word dropped: its slot and the separator before it are taken by the
// next word. The first word of a sentence is never dropped (there is no
// slot before it to fall back to).
inline Flow drop_word(Engine& E) {
    E.Output_Index -= 2;
    return Flow::Finished;
}
inline void cut_last_code(Engine& E) { shared::cut_codes(E, 1); }
inline bool has_blank(std::string_view s) { return s.find(' ') != std::string_view::npos; }
// The code c stands at a code position of Class_Codes.
inline bool has_code(const Engine& E, std::string_view c) { return find_code(E.Class_Codes, c) > 0; }
// The negation verb's slot holds the negation alone (one word, or nothing):
// an earlier rule that placed it among other words ("they have not") has
// left words there that writing over the slot would drop.
inline bool negation_alone(std::string_view slot) { return slot.find(' ') == std::string_view::npos; }
}  // namespace stage_2

}  // namespace kv
