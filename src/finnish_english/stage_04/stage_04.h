// The view of the engine that the blocks of rule stage 4 take, with the
// values that its rules pass on to later rules of the same word, and the
// blocks in the order the stage runs them. Each block
// holds consecutive rules of the one rule list and says whether a rule of it
// finished the word.
#pragma once

#include "engine/engine.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_04/quick_tests.h"
#include "runtime/rules.h"

namespace kv {

// Values of one call of stage 4: all 0 or empty when a word enters it.
struct Stage_4_Locals {
    // Slot of the Finnish negation verb (the first "78" code), 0 when none.
    // (The negation slot of the other stages.)
    long Negation_Position = 0;
    // A position just found by a search, read by the same rule.
    long Found_Position = 0;
    // The first blank in the current slot, read by the same rule.
    long Slot_Blank_Position = 0;
    // The switch of a block of rules: cleared at its head, set by a rule
    // that recognises its case, read by a later rule of the block.
    long Stage_Switch = 0;
    // The current word is a verb that may take "to" or a modal before it.
    long Stage_Marker = 0;
    // The article chosen for the current word ("a", "an", "the" or "").
    Text Stage_Article;
};

// The view of the engine that the blocks of stage 4 take: the current slot O
// and source word S, the slots and tokens around them, and the stage's
// values of the word (fresh with each view). What a block notes as it begins
// ("after" = O > 2, its genitive flag GF, the source index before a call that
// moves it) stays a value of that block's own.
struct Stage_4 : Stage_4_Locals {
    explicit Stage_4(Engine& e) : E(e) {}

    Engine& E;
    long& O = E.Output_Index;
    long& S = E.Source_Index;
    // The current word as the source has it.
    const Text& source = E.Current_Source_Token;
    // The current slot, and the slot of the word before it.
    Text& cur() { return E.slot(O); }
    Text& prev() { return E.slot(O - 2); }
    // The token k places from the current source word ("" outside the tokens).
    std::string_view tok(long k) const { return stage::tok_or(E, S + k); }

    // Verbal nouns, genitive chains and clock numbers.
    Flow Rules_4_Verbal_Nouns_Genitive_Chains();
    // Names, infinitives, clock times and numerals.
    Flow Rules_4_Names_Infinitives_Clock_Times();
    // Qualifier merges, progressive forms and negation.
    Flow Rules_4_Qualifiers_Progressives_Negation();
    // Genitive codes, articles and phrase joins.
    Flow Rules_4_Genitive_Codes_Articles();
    // Progressive forms, negated conjunctions and adessive possession.
    Flow Rules_4_Progressives_Possession();
    // Genitive attributes, the first word and number words.
    Flow Rules_4_Genitive_Attributes_First_Word();
    // Genitive heads, agent phrases and past verb forms.
    Flow Rules_4_Genitive_Heads_Past_Forms();
    // Postpositions, number phrases, negated auxiliaries and fixed words.
    Flow Rules_4_Postpositions_Number_Phrases();
    // Possessive and genitive joins, postpositions and verb agreement.
    Flow Rules_4_Possessive_Joins_Agreement();
    // Genitive, quantity and clock-time rules.
    Flow Rules_4_Quantities_Clock_Times();
    // Participle, modal and pronoun rules.
    Flow Rules_4_Participles_Modals_Pronouns();
    // Word senses, held verbs and possessor phrases.
    Flow Rules_4_Senses_Held_Verbs();
    // Negated perfects, agent phrases and object nouns.
    Flow Rules_4_Negated_Perfects_Objects();
    // Quantities, dates, adverbs in -ly and coordination.
    Flow Rules_4_Dates_Adverbs_Coordination();
    // Verb auxiliaries and participle merges.
    Flow Rules_4_Auxiliaries_Participles();
    // Possessive clean-up and word-sense fixes.
    Flow Rules_4_Possessive_Clean_Up();
    // Negation and pending-word clean-up.
    Flow Rules_4_Negation_Pending_Clean_Up();
    // Phrase fixes, clock times, participles and titles.
    Flow Rules_4_Phrase_Fixes_Titles();
    // Verb forms, negation moves and the last merges.
    Flow Rules_4_Verb_Forms_Last_Merges();
};

// A rule tests the operands that cannot fault (the slot and source
// indexes, the word's class and forms, the last codes, the pending word,
// the source word, a token read by tok(), which gives "" outside the
// tokens) before its WHEN: the operands are joined by &&, so
// a false one before the first read that can fault ends the test as it
// would inside WHEN, and the test of the rest is not entered.
using Stage_4_Block = Flow (Stage_4::*)();

// The stage's blocks in order, without the hand-off to stage 5: Finished
// when one of them finished the word.
Flow Stage_4_Rules(Stage_4& V);

// A verb after the Finnish negation verb given "do not", "does not", "did
// not" or a negated auxiliary; the negation verb's slot emptied. Sets `flag`
// to 1 when it has finished the word, never clears it.
void Do_Support_Negation(Engine& E, long& flag);
// A possessive before "is" or "are" turned into the subject pronoun with an
// agreeing copula ("my ... is" -> "i am"). Stage 13 calls it too.
void Possessive_To_Subject(Engine& E);
// A verb after a Finnish partitive pronoun placed before its object pronoun.
void Partitive_Pronoun_Verb(Engine& E);

namespace stage_4 {
// The code of slot q ("" when q is outside Class_Codes).
inline Text code_or(const Engine& E, long q) { return q >= 1 ? Mid(E.Class_Codes, q, 2) : Text(); }
// The last n characters of Class_Codes.
inline Text code_tail_n(const Engine& E, long n) { return Right(E.Class_Codes, n); }
// The first "78" at a code position (0 when none).
inline long negation_slot(const Engine& E) { return find_code(E.Class_Codes, "78"); }
// The slot of the Finnish negation verb whose "not" a rule may take into
// an English verb phrase: the first "78", when its slot holds that one word
// alone (a slot where an earlier rule has already put the negation with its
// subject, "they don't", keeps it); 0 otherwise.
inline long absorbable_negation(const Engine& E) {
    const long q = negation_slot(E);
    return q > 0 && stage::slot_or(E, q).find(' ') == std::string_view::npos ? q : 0;
}
// The code of the merged slot (the last code) rewritten.
inline void recode_last(Engine& E, std::string_view c) {
    if (Len(E.Class_Codes) >= 2) E.Class_Codes.replace(E.Class_Codes.size() - 2, 2, c);
}
}  // namespace stage_4

}  // namespace kv
