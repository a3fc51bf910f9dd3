// The blocks of rule stage 4, in the order the stage runs them, and the
// values that its rules pass on to later rules of the same word. Each block
// holds consecutive rules of the one rule list and says whether a rule of it
// finished the word.
#pragma once

#include "engine/engine.h"
#include "finnish_english/stage_01/stage_01.h"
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

using Stage_4_Block = Flow (*)(Engine&, Stage_4_Locals&);

// Verbal nouns, genitive chains and clock numbers.
Flow Rules_4_Verbal_Nouns_Genitive_Chains(Engine& E, Stage_4_Locals& L);
// Names, infinitives, clock times and numerals.
Flow Rules_4_Names_Infinitives_Clock_Times(Engine& E, Stage_4_Locals& L);
// Qualifier merges, progressive forms and negation.
Flow Rules_4_Qualifiers_Progressives_Negation(Engine& E, Stage_4_Locals& L);
// Genitive codes, articles and phrase joins.
Flow Rules_4_Genitive_Codes_Articles(Engine& E, Stage_4_Locals& L);
// Progressive forms, negated conjunctions and adessive possession.
Flow Rules_4_Progressives_Possession(Engine& E, Stage_4_Locals& L);
// Genitive attributes, the first word and number words.
Flow Rules_4_Genitive_Attributes_First_Word(Engine& E, Stage_4_Locals& L);
// Genitive heads, agent phrases and past verb forms.
Flow Rules_4_Genitive_Heads_Past_Forms(Engine& E, Stage_4_Locals& L);
// Postpositions, number phrases, negated auxiliaries and fixed words.
Flow Rules_4_Postpositions_Number_Phrases(Engine& E, Stage_4_Locals& L);
// Possessive and genitive joins, postpositions and verb agreement.
Flow Rules_4_Possessive_Joins_Agreement(Engine& E, Stage_4_Locals& L);
// Genitive, quantity and clock-time rules.
Flow Rules_4_Quantities_Clock_Times(Engine& E, Stage_4_Locals& L);
// Participle, modal and pronoun rules.
Flow Rules_4_Participles_Modals_Pronouns(Engine& E, Stage_4_Locals& L);
// Word senses, held verbs and possessor phrases.
Flow Rules_4_Senses_Held_Verbs(Engine& E, Stage_4_Locals& L);
// Negated perfects, agent phrases and object nouns.
Flow Rules_4_Negated_Perfects_Objects(Engine& E, Stage_4_Locals& L);
// Quantities, dates, adverbs in -ly and coordination.
Flow Rules_4_Dates_Adverbs_Coordination(Engine& E, Stage_4_Locals& L);
// Verb auxiliaries and participle merges.
Flow Rules_4_Auxiliaries_Participles(Engine& E, Stage_4_Locals& L);
// Possessive clean-up and word-sense fixes.
Flow Rules_4_Possessive_Clean_Up(Engine& E, Stage_4_Locals& L);
// Negation and pending-word clean-up.
Flow Rules_4_Negation_Pending_Clean_Up(Engine& E, Stage_4_Locals& L);
// Phrase fixes, clock times, participles and titles.
Flow Rules_4_Phrase_Fixes_Titles(Engine& E, Stage_4_Locals& L);
// Verb forms, negation moves and the last merges.
Flow Rules_4_Verb_Forms_Last_Merges(Engine& E, Stage_4_Locals& L);
// The stage's blocks in order, without the hand-off to stage 5: Finished
// when one of them finished the word.
Flow Stage_4_Rules(Engine& E, Stage_4_Locals& L);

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
// The current slot, and the slot of the word before it.
inline Text& cur(Engine& E) { return E.slot(E.Output_Index); }
inline Text& prev(Engine& E) { return E.slot(E.Output_Index - 2); }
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
    return q > 0 && E.Output_Slots.Get_Or(q, "").find(' ') == std::string::npos ? q : 0;
}
// After a call that reports through Rule_Fired_Flag: the word counts as
// finished when the flag is above 0 and the word has its code (or has been
// merged into an earlier slot). A flag left set earlier for the word, with
// the word still uncoded, lets the list go on, so no word is left without
// its code.
inline bool fired(const Engine& E) {
    return E.Rule_Fired_Flag > 0 && Len(E.Class_Codes) == E.Output_Index + 1;
}
// Every occurrence of `find` in s that stands as whole words (a blank or
// the start of s before it, a blank or the end after it) replaced by
// `with`, left to right: "his " in "this house" is not the possessive.
inline Text replace_words(std::string_view s, std::string_view find, std::string_view with) {
    if (find.empty()) return Text(s);
    Text out;
    size_t i = 0;
    while (i < s.size()) {
        const size_t at = s.find(find, i);
        if (at == std::string_view::npos) break;
        const size_t end = at + find.size();
        const bool starts = find.front() == ' ' || at == 0 || s[at - 1] == ' ';
        const bool ends = find.back() == ' ' || end == s.size() || s[end] == ' ';
        if (starts && ends) {
            out.append(s.substr(i, at - i)).append(with);
            i = end;
        } else {
            out.append(s.substr(i, at + 1 - i));
            i = at + 1;
        }
    }
    out.append(s.substr(i < s.size() ? i : s.size()));
    return out;
}

// The current word has its code (a called procedure has finished it).
inline bool coded(const Engine& E) { return Len(E.Class_Codes) == E.Output_Index + 1; }
inline Flow finish_with(Engine& E, std::string_view code) {
    E.Class_Codes += code;
    return Flow::Finished;
}
inline Flow finish_with(Engine& E, std::string_view code, std::string_view mark) {
    E.Class_Codes += code;
    DO(E.set_mark_at(E.Output_Index, mark));
    return Flow::Finished;
}
// The current slot joined into slot(p - 2) as `merged`: p moves back by 2.
inline void merge_back(Engine& E, const Text& merged) {
    E.slot(E.Output_Index - 2) = merged;
    E.Output_Index -= 2;
}
// The code of the merged slot (the last code) rewritten.
inline void recode_last(Engine& E, std::string_view c) {
    if (Len(E.Class_Codes) >= 2) E.Class_Codes.replace(E.Class_Codes.size() - 2, 2, c);
}
}  // namespace stage_4

}  // namespace kv
