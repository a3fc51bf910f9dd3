// The view of the engine that the blocks of rule stage 3 take, the blocks in
// the order the stage runs them, and the notation its rules are written in.
// Each block holds consecutive rules of the one rule list (numbered through
// the whole stage) and says whether a rule of it finished the word.
#pragma once

#include "engine/engine.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_02/framed_words.h"
#include "runtime/rules.h"

namespace kv {

// Values one call of the stage keeps between its rules; empty at each call.
struct Rules_3_Call {
    // The slot of the clause's first negation verb (code "78") and of its
    // first auxiliary (code "95"), noted by rule 234; 0 when none.
    long Negation_Slot = 0;
    long Auxiliary_Slot = 0;
};

// The view of the engine that the blocks of stage 3 take: the current slot p
// and source word j, the word as written (W) and as the source has it
// (token), and the values of the stage's call.
struct Stage_3 {
    Stage_3(Engine& e, Rules_3_Call& c) : E(e), C(c) {}

    Engine& E;
    Rules_3_Call& C;
    long& p = E.Output_Index;
    long& j = E.Source_Index;
    const Text& W = E.Current_Word_As_Written;
    const Text& token = E.Current_Source_Token;

    // Rules 1 to 31: untranslated word pairs, clock times, participles, "to be"
    // phrases, genitive names and one-word fixes.
    Flow Rules_3_First_Rules();
    // Rules 32 to 56: pending prepositions, genitives and quantity phrases.
    Flow Rules_3_Pending_Words_Quantities();
    // Rules 57 to 81: names, comparisons, times and held verbs.
    Flow Rules_3_Names_Comparisons_Times();
    // Rules 82 to 127: articles, genitive joins and one-word fixes.
    Flow Rules_3_Articles_Genitive_Joins();
    // Rules 128 to 161: hyphenated coordination, coordinating joins, clause fixes.
    Flow Rules_3_Coordination_Clause_Fixes();
    // Rules 162 to 191: genitive merges, by-phrases and single-word fixes.
    Flow Rules_3_Genitive_Merges_By_Phrases();
    // Rules 192 to 217: word senses, infinitives and genitive codes.
    Flow Rules_3_Word_Senses_Infinitives();
    // Rules 218 to 252: auxiliaries, negation and agreement.
    Flow Rules_3_Auxiliaries_Negation();
    // Rules 253 to 287: word fixes, year phrases and numeral joins.
    Flow Rules_3_Year_Phrases_Numerals();
    // Rules 288 to 321: clause patterns, genitive joins and code fixes.
    Flow Rules_3_Clause_Patterns_Code_Fixes();
    // Rules 322 to 350: article removal, agreement and the last rules.
    Flow Rules_3_Last_Rules();
};

// A rule tests the operands that cannot fault (the slot and source
// indexes, the word's class and forms, the last codes, the pending word,
// the word as written) before its WHEN: the operands are joined by &&, so
// a false one before the first read that can fault ends the test as it
// would inside WHEN, and the test of the rest is not entered.
// The notation of the stage's rules. A read or write outside the arrays and
// strings faults, as the runtime's accessors do: the rules run with errors
// ignored, so a failing test holds and a failing statement is left out.
namespace stage_3 {
// The reads of slots, tokens and flags fault where the arrays' own reads
// do, inlined at each rule (see Arr::Read).
template <class Item>
[[gnu::always_inline]] inline const Item& read_at(const Arr<Item>& items, long k) {
    return items.Read(k);
}
[[gnu::always_inline]] inline const Text& S(const Engine& E, long k) { return read_at(E.Output_Slots, k); }
[[gnu::always_inline]] inline const Text& T(const Engine& E, long k) { return read_at(E.Source_Tokens, k); }
[[gnu::always_inline]] inline long G(const Engine& E, long k) { return read_at(E.Genitive_Flags, k); }
// The mark of slot k; n characters of Word_Marks from k (the marks of slots
// k, k + 2 ... read together).
inline Text mark(const Engine& E, long k, long n = 2) { return Mid(E.Word_Marks, k, n); }
// The current slot S(p).
inline Text& Sp(Engine& E) { return E.slot(E.Output_Index); }
// S(p) read for a test: it faults where Sp does but leaves the slot
// unmarked (a read needs no clearing), inlined at each rule.
[[gnu::always_inline]] inline const Text& Sr(const Engine& E) { return read_at(E.Output_Slots, E.Output_Index); }
inline void set_S(Engine& E, long k, const Text& x) { E.slot(k) = x; }
inline void set_T(Engine& E, long k, const Text& x) { E.token(k) = x; }
inline void set_G(Engine& E, long k, long v) { E.flag(k) = v; }
// code(k) := c and mark(k) := m.
inline void set_code(Engine& E, long k, std::string_view c) { E.set_code_at(k, c); }
inline void set_mark(Engine& E, long k, std::string_view m) { E.set_mark_at(k, m); }
inline bool has(std::string_view x, std::string_view y) { return stage::has_text(x, y); }
// The last character of x is a digit; with `or_empty`, an empty x passes too.
inline bool last_digit(std::string_view x, bool or_empty = false) {
    return x.empty() ? or_empty : (x.back() >= '0' && x.back() <= '9');
}
inline bool first_digit(std::string_view x, bool or_empty = false) {
    return x.empty() ? or_empty : (x.front() >= '0' && x.front() <= '9');
}
// Replace y by z where the rule has tested that x starts (ends) with y: only
// that leading (trailing) y.
inline void replace_lead(Text& x, std::string_view y, std::string_view z) {
    if (begins_with(x, y)) x.replace(0, y.size(), z);
}
inline void replace_tail(Text& x, std::string_view y, std::string_view z) {
    if (ends_with(x, y)) x.replace(x.size() - y.size(), y.size(), z);
}
// Join three back into p - 2: S(p - 2) := S(p - 2) & S(p - 1) & S(p);
// p := p - 2, no code cut. Left out when there is no slot p - 2: p would
// fall below 1 and the word would leave the sentence.
bool join_three_back(Engine& E);
// Cut k codes.
void cut_codes(Engine& E, long k);

}  // namespace stage_3

}  // namespace kv
