// Rule stage 8 of the Finnish-to-English chain: its notation and its blocks,
// in the order the stage runs them. Each block holds consecutive rules of the
// one rule list and says whether a rule of it finished the word.
//
// The stage runs with errors ignored: a test that faults holds (WHEN), a step
// that faults is skipped (DO). The notation below faults where the rules'
// own reads would: a slot, token or flag outside its array, a mark or code
// before position 1.
#pragma once

#include "driver/engine.h"
#include "finnish_english/shared_procedures.h"
#include "runtime/rules.h"

namespace kv {

struct Stage_8 {
    explicit Stage_8(Engine& e) : E(e), P(e.Output_Index), i(e.Source_Index), C(e.Class_Codes) {}

    Engine& E;
    long& P;  // Output_Index
    long& i;  // Source_Index
    Text& C;  // Class_Codes

    // The stage's locals, empty at each entry.
    Text Insert_Text;
    long Found_Position = 0;
    Text Chosen_Article;

    Text& S(long k) { return E.slot(k); }
    Text& T(long k) { return E.token(k); }
    long& G(long k) { return E.flag(k); }
    Text M(long k) const { return E.mark_at(k); }
    // M[k] & M[k+2]: the four characters of the marks from k.
    Text M4(long k) const { return Mid(E.Word_Marks, k, 4); }
    void set_M(long k, std::string_view m) { E.set_mark_at(k, m); }
    void set_C(long k, std::string_view c) { E.set_code_at(k, c); }
    bool right(std::string_view c) const { return E.code_tail(c); }
    // C holds the code c (at a code position: "97" then "88" is no "78").
    bool C_has(std::string_view c) const { return find_code(C, c) > 0; }

    Flow finish(std::string_view c) {
        C += c;
        return Flow::Finished;
    }
    static Flow finish() { return Flow::Finished; }
    void code(std::string_view c) { C += c; }
    // The last code removed.
    void cut() { shared::cut_codes(E, 1); }
    // P lowered by n: a fault (nothing done) when that would leave the
    // sentence, so that no rule drops a word by moving below slot 1.
    void lower(long n) {
        if (P - n < 1) fault("Output_Index below 1");
        P -= n;
    }
    // S(P-n) := text; P := P - n, as one step (a rule that writes a phrase
    // into an earlier slot and moves back to it). False, with nothing done,
    // when it faults.
    bool move_to(long n, const Text& text) {
        bool done = false;
        DO(lower(n); S(P) = text; done = true);
        return done;
    }
    // Restructure_Clause with the fired flag; true when it acted. A flag
    // that an earlier procedure of the word's chain set (a name phrase) is
    // not taken for an act of this call, and stays set.
    bool restructured() {
        const long before = E.Rule_Fired_Flag;
        E.Rule_Fired_Flag = 0;
        Restructure_Clause(E, E.Rule_Fired_Flag);
        const bool acted = E.Rule_Fired_Flag > 0;
        if (before > E.Rule_Fired_Flag) E.Rule_Fired_Flag = before;
        return acted;
    }
    // P := P - n alone (the current word leaves the output); false when it
    // would leave the sentence.
    bool back(long n) {
        bool done = false;
        DO(lower(n); done = true);
        return done;
    }
    // A separator token T(k) := sep, unless T(k) is the sentence's last token
    // (its closing punctuation stays).
    void set_separator(long k, std::string_view sep) {
        if (k < E.Source_Count) T(k) = Text(sep);
    }
    // join: S(P-2) := S(P-2) & S(P-1) & S(P); P := P - 2.
    bool join() {
        Text joined;
        bool read = false;
        DO(joined = S(P - 2) + S(P - 1) + S(P); read = true);
        return read && move_to(2, joined);
    }
};

namespace stage_8 {
// Rules 1 to 41: the head (default codes by class) and the first rules.
Flow Head_And_First_Rules(Stage_8& R);
// Rules 42 to 82: auxiliaries, genitive phrases and question words.
Flow Auxiliaries_Genitives_Question_Words(Stage_8& R);
// Rules 83 to 130: phrases, genitives, infinitives and possessives.
Flow Phrases_Genitives_Infinitives(Stage_8& R);
// Rules 131 to 171: phrase joins, subjects and agreement.
Flow Phrase_Joins_Subjects_Agreement(Stage_8& R);
// Rules 172 to 223: number phrases, auxiliaries, adverbs and genitive nouns.
Flow Number_Phrases_Auxiliaries(Stage_8& R);
// Rules 224 to 257: genitives, coordination, adverbs and numbers.
Flow Genitives_Coordination_Numbers(Stage_8& R);
// Rules 258 to 303: modal verbs, verb forms, joins and word senses.
Flow Modals_Verb_Forms_Word_Senses(Stage_8& R);
// Rules 304 to 343: perfect and negated auxiliaries, pronoun and word-sense fixes.
Flow Last_Rules(Stage_8& R);

// x ends in a digit; an empty x passes ("0123456789" contains Right(x, 1)).
inline bool ends_in_digit(std::string_view x) { return x.empty() || (x.back() >= '0' && x.back() <= '9'); }
// The first character of x is not a lower-case letter (equals its upper case).
inline bool not_lower_first(std::string_view x) { return capitalised(x); }
// The first character of x is not an upper-case letter (equals its lower case).
inline bool not_upper_first(std::string_view x) {
    const Text c = shared::first_char(x);
    return c == LCase(c);
}
}  // namespace stage_8

}  // namespace kv
