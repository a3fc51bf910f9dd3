// The blocks of rule stage 3, in the order the stage runs them, and the
// notation its rules are written in. Each block holds consecutive rules of
// the one rule list (numbered through the whole stage) and says whether a
// rule of it finished the word.
#pragma once

#include "engine/engine.h"
#include "runtime/rules.h"

namespace kv {

// Values one call of the stage keeps between its rules; empty at each call.
struct Rules_3_Call {
    // The slot of the clause's first negation verb (code "78") and of its
    // first auxiliary (code "95"), noted by rule 234; 0 when none.
    long Negation_Slot = 0;
    long Auxiliary_Slot = 0;
};

// Rules 1 to 31: untranslated word pairs, clock times, participles, "to be"
// phrases, genitive names and one-word fixes.
Flow Rules_3_First_Rules(Engine& E, Rules_3_Call& C);
// Rules 32 to 56: pending prepositions, genitives and quantity phrases.
Flow Rules_3_Pending_Words_Quantities(Engine& E, Rules_3_Call& C);
// Rules 57 to 81: names, comparisons, times and held verbs.
Flow Rules_3_Names_Comparisons_Times(Engine& E, Rules_3_Call& C);
// Rules 82 to 127: articles, genitive joins and one-word fixes.
Flow Rules_3_Articles_Genitive_Joins(Engine& E, Rules_3_Call& C);
// Rules 128 to 161: hyphenated coordination, coordinating joins, clause fixes.
Flow Rules_3_Coordination_Clause_Fixes(Engine& E, Rules_3_Call& C);
// Rules 162 to 191: genitive merges, by-phrases and single-word fixes.
Flow Rules_3_Genitive_Merges_By_Phrases(Engine& E, Rules_3_Call& C);
// Rules 192 to 217: word senses, infinitives and genitive codes.
Flow Rules_3_Word_Senses_Infinitives(Engine& E, Rules_3_Call& C);
// Rules 218 to 252: auxiliaries, negation and agreement.
Flow Rules_3_Auxiliaries_Negation(Engine& E, Rules_3_Call& C);
// Rules 253 to 287: word fixes, year phrases and numeral joins.
Flow Rules_3_Year_Phrases_Numerals(Engine& E, Rules_3_Call& C);
// Rules 288 to 321: clause patterns, genitive joins and code fixes.
Flow Rules_3_Clause_Patterns_Code_Fixes(Engine& E, Rules_3_Call& C);
// Rules 322 to 350: article removal, agreement and the last rules.
Flow Rules_3_Last_Rules(Engine& E, Rules_3_Call& C);

// The notation of the stage's rules. Reads outside the arrays and strings
// give "" (or 0) and never hold a test; writes outside them are left out.
namespace stage_3 {

inline const Text& S(const Engine& E, long k) {
    static const Text none;
    return E.Output_Slots.Has(k) ? E.Output_Slots.Items()[static_cast<size_t>(k)] : none;
}
inline const Text& T(const Engine& E, long k) {
    static const Text none;
    return E.Source_Tokens.Has(k) ? E.Source_Tokens.Items()[static_cast<size_t>(k)] : none;
}
inline long G(const Engine& E, long k) { return E.Genitive_Flags.Get_Or(k, 0); }
// The mark of slot k; n characters of Word_Marks from k (the marks of slots
// k, k + 2 ... read together).
inline Text mark(const Engine& E, long k, long n = 2) {
    return k >= 1 ? Mid(E.Word_Marks, k, n) : Text();
}
// The current slot S(p).
inline Text& Sp(Engine& E) { return E.slot(E.Output_Index); }
// S(k) := x, left out for a slot outside the array.
inline void set_S(Engine& E, long k, const Text& x) {
    if (E.Output_Slots.Has(k)) E.slot(k) = x;
}
inline void set_T(Engine& E, long k, const Text& x) {
    if (E.Source_Tokens.Has(k)) E.token(k) = x;
}
inline void set_G(Engine& E, long k, long v) {
    if (E.Genitive_Flags.Has(k)) E.flag(k) = v;
}
// code(k) := c and mark(k) := m, left out outside their strings.
inline void set_code(Engine& E, long k, std::string_view c) {
    if (k >= 1 && k + 1 <= Len(E.Class_Codes)) E.set_code_at(k, c);
}
inline void set_mark(Engine& E, long k, std::string_view m) {
    if (k >= 1 && k + Len(m) - 1 <= Len(E.Word_Marks)) E.set_mark_at(k, m);
}
inline void append(Engine& E, std::string_view c) { E.Class_Codes += c; }
inline Flow finish(Engine& E, std::string_view c) {
    append(E, c);
    return Flow::Finished;
}
inline Flow fired(const Engine& E) { return E.Rule_Fired_Flag > 0 ? Flow::Finished : Flow::Go_On; }

// The first character equals its upper-case (lower-case) form; both hold for
// "" and for a digit or a sign.
inline bool upper_start(std::string_view x) { return x.empty() || Upper_Byte(static_cast<unsigned char>(x[0])) == static_cast<unsigned char>(x[0]); }
inline bool lower_start(std::string_view x) { return x.empty() || Lower_Byte(static_cast<unsigned char>(x[0])) == static_cast<unsigned char>(x[0]); }
inline bool has(std::string_view x, std::string_view y) { return x.find(y) != std::string_view::npos; }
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
// Merge into p - 2: S(p - 2) := S(p - 2) & S(p - 1) & S(p); p := p - 2.
// Left out when there is no slot p - 2 (p would fall below 1).
bool merge_back(Engine& E);
// Cut k codes.
void cut_codes(Engine& E, long k);

}  // namespace stage_3

}  // namespace kv
