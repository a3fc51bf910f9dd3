// The blocks of rule stage 2, in the order the stage runs them, and the two
// procedures that only this stage calls. Each block holds consecutive rules
// of the one rule list (numbered from 1 in each block) and says whether a
// rule of it finished the word.
#pragma once

#include "engine/engine.h"
#include "finnish_english/stage_01/stage_01.h"
#include "finnish_english/shared/shared_procedures.h"
#include "runtime/rules.h"

namespace kv {

// Block 1, rules 1 to 37: shared prepositions, possession, genitives, postpositions.
Flow Rules_2_Prepositions_Possession_Genitives(Engine& E);
// Block 2, rules 1 to 49: infinitives, phrase joins and code repairs.
Flow Rules_2_Infinitives_Phrase_Joins(Engine& E);
// Block 3, rules 1 to 45: coordination, genitive and infinitive rules.
Flow Rules_2_Coordination_Genitives_Infinitives(Engine& E);
// Block 4, rules 1 to 45: modals, infinitives, first mentions and articles.
Flow Rules_2_Modals_First_Mentions_Articles(Engine& E);
// Block 5, rules 1 to 17: word fixes, negation and coordination.
Flow Rules_2_Word_Fixes_Negation(Engine& E);
// Block 6, rules 1 to 20: pronoun and verb fixes, infinitives, possessive joins.
Flow Rules_2_Pronouns_Verbs_Possessives(Engine& E);
// Block 7, rules 1 to 38: auxiliaries, progressive forms, genitives, word senses.
Flow Rules_2_Auxiliaries_Progressives(Engine& E);
// Block 8, rules 1 to 39: genitive joins, infinitives and word repairs.
Flow Rules_2_Genitive_Joins_Repairs(Engine& E);
// Block 9, rules 1 to 24: word, pronoun and tense repairs.
Flow Rules_2_Word_Pronoun_Tense_Repairs(Engine& E);
// Block 10, rules 1 to 25: negation, prepositions and the last rules.
Flow Rules_2_Negation_Prepositions(Engine& E);

// A noun before "ja" or "tai" takes "and" or "or"; coordinated prepositional
// phrases are joined. Sets `flag` to 1 when it finished the word.
void Append_And_Or(Engine& E, long& flag);
// A preposition that repeats the previous word's, with a possessive, joined
// into the previous slot. Sets `flag` to 1 when it finished the word.
void Join_Preposition_Possessive(Engine& E, long& flag);

namespace stage_2 {
using namespace stage_1;
// The current word has its code (appended, or merged into an earlier slot
// whose code stands for it).
inline bool word_done(const Engine& E) { return Len(E.Class_Codes) >= E.Output_Index + 1; }
// A flag procedure finished the word: its flag is set and the word has its
// code. A flag set earlier by a name phrase that finished nothing does not
// end the stage.
inline bool left_by_flag(const Engine& E) { return E.Rule_Fired_Flag > 0 && word_done(E); }
// The word finished with code c (and mark m at its slot).
inline Flow finish(Engine& E, const char* c) {
    E.Class_Codes += c;
    return Flow::Finished;
}
inline Flow finish(Engine& E, const char* c, const char* m) {
    E.Class_Codes += c;
    DO(E.set_mark_at(E.Output_Index, m));
    return Flow::Finished;
}
// The word dropped: its slot and the separator before it are taken by the
// next word. The first word of a sentence is never dropped (there is no
// slot before it to fall back to).
inline Flow drop_word(Engine& E) {
    E.Output_Index -= 2;
    return Flow::Finished;
}
inline void cut_last_code(Engine& E) { shared::cut_codes(E, 1); }
inline bool has_blank(std::string_view s) { return s.find(' ') != std::string_view::npos; }
// The first character equals its lower-case form (digits, signs, "" too).
inline bool begins_lower(std::string_view s) {
    const Text c = s.empty() ? Text() : Text(s.substr(0, 1));
    return c == LCase(c);
}
// The code c stands at a code position of Class_Codes.
inline bool has_code(const Engine& E, std::string_view c) { return find_code(E.Class_Codes, c) > 0; }
// The negation verb's slot holds the negation alone (one word, or nothing):
// an earlier rule that placed it among other words ("they have not") has
// left words there that writing over the slot would drop.
inline bool negation_alone(std::string_view slot) { return slot.find(' ') == std::string_view::npos; }
}  // namespace stage_2

}  // namespace kv
