// The rule form of the analyser's last two stages: a look-up series that
// mixes the plain look-up with the verb, stem, case and verb-stem look-ups,
// the rule rows built on it, the working values of one call of each stage
// and the blocks of the two stages in the order in which they run.
//
// Stage 7 runs with errors ignored; stage 8 is strict (its first fault ends
// it, and with it the fallback). A row's look-ups are made only while
// nothing is found, so a hit that an earlier rule left standing is never
// looked up a second time.
#pragma once

#include <array>
#include <initializer_list>

#include "finnish_analysis/analyser/analyser_rules.h"
#include "finnish_analysis/analyser/stage_frame.h"
#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

// The kinds of look-up of a series.
enum class By : unsigned char {
    None,       // ends the series
    Word,       // Look_Up_Word (cut, ending)
    Verb,       // Look_Up_Finnish_Verb (row, cut, ending)
    Stem,       // Look_Up_Finnish_Stem (row, cut, ending)
    Case,       // Translate_Case_Ending (cut, ending); Current_Word is left changed
    Verb_Stem,  // Find_Verb_Stem (cut, ending); Current_Word is left changed
};

struct Try {
    By by = By::None;
    long row = 0;
    long cut = 0;
    const char* ending = "";
};
constexpr Try L(long cut, const char* e = "") { return {By::Word, 0, cut, e}; }
constexpr Try V(long row, long cut, const char* e = "") { return {By::Verb, row, cut, e}; }
constexpr Try St(long row, long cut, const char* e = "") { return {By::Stem, row, cut, e}; }
constexpr Try K(long cut, const char* e = "") { return {By::Case, 0, cut, e}; }
constexpr Try F(long cut, const char* e = "") { return {By::Verb_Stem, 0, cut, e}; }

inline bool found(const Engine& E) { return E.Found_Flag > 0; }
// One look-up, made whatever stands; true when found afterwards.
bool Try_Once(Engine& E, const Try& t);
// Look-ups in order while nothing is found; true when found.
bool Tries(Engine& E, std::initializer_list<Try> series);
// A hit that is not a verb is given back.
void Undo_Non_Verb(Engine& E);
// The word's last k characters are one of the entries of `list` (the list
// gives k by its longest entry).
[[gnu::always_inline]] inline bool ends(const Text& w, const Literal_List& list) { return ends_one_of(w, list); }
// The last 3 characters of the word are a case ending of the columns
// (" " + Right(w, 3) + " " occurs in them: their set of words is asked, with
// no text made).
inline bool ends_in_case_columns(const Engine& E, const Text& w) {
    return E.Case_Ending_Columns.Has_Word(Right_View(w, 3));
}
// The word without its last k characters ("" when it is shorter).
inline Text cut_by(const Text& w, long k) { return Len(w) > k ? Left(w, Len(w) - k) : Text(); }
// The character of the word at position q (from 1), "" outside it.
inline Text char_at(const Text& w, long q) { return q >= 1 ? Mid(w, q, 1) : Text(); }
// The source word as written k places from the current token ("" outside).
inline const Text& token_at(const Engine& E, long k) { return word_at(E, k); }
// The current source token as written.
inline const Text& this_token(const Engine& E) { return word_at(E, 0); }
// The slot of the hit, k places below it (after a hit), "" outside.
inline const Text& slot_back(const Engine& E, long k) { return slot_before(E, k); }

// A rule row: its ending test, its further test, its look-up series, the
// class guard on the hit and the effects of a hit that stands.
struct Rule {
    int n;
    Ending_List list;
    Match match = Match::End;
    bool (*when)(Engine&) = nullptr;
    std::array<Try, 8> tries = {};
    Guard guard = Guard::Any;
    // A hit that fails the guard stays in place (the list goes on with it).
    bool keep = false;
    const char* pending = nullptr;  // Possessor: Possessor_Pronoun
    long plural = 0;
    long verb_form = 0;
    bool genitive = false;
    long word_class = 0;
    const char* prefix = nullptr;
    const char* suffix = nullptr;
    // Further effects; the rule ends the stage unless it returns Go_On.
    Flow (*then)(Engine&) = nullptr;
    // Worked out from the list and the way of matching (see Row).
    Row_Filter filter = Filter_Of(list, match, 0);
};

// One rule: errors ignored (stage 7) or strict (stage 8). `let_through`: as
// for Run_Row.
Flow Run_Rule(Engine& E, const Rule& r, bool strict, bool let_through = false);
// (A rule whose ending sets miss the word's last characters is passed over,
// as in Run_Rows.)
template <size_t N>
[[gnu::always_inline]] inline Flow Run_Rules(Engine& E, const Rule (&rules)[N], bool strict = false) {
    if constexpr (N == 1) {
        // A rule alone: its ending turns most words away here, as its own
        // test would, without a call.
        const Rule& r = rules[0];
        if (r.match == Match::End) {
            const std::string_view w(E.Current_Word);
            const size_t n = r.list.longest;
            const std::string_view tail = w.size() > n ? w.substr(w.size() - n) : w;
            if (!tail.empty() && !r.list.May_Be_Entry(tail)) return Flow::Go_On;
        }
        return Run_Rule(E, r, strict, false);
    } else {
        return Run_Filtered(E, rules, [&](const Rule& r, bool let_through) { return Run_Rule(E, r, strict, let_through); });
    }
}
template <size_t N>
[[gnu::always_inline]] inline Flow Run_Strict_Rules(Engine& E, const Rule (&rules)[N]) {
    return Run_Rules(E, rules, true);
}

// The working values of one run of stage 7 (its saved word is the stage's
// entry word).
struct Stage7_Call : Stage_Run {
    Text& W0 = Saved_Word;  // the stage's entry word
    Text C;                 // the clitic word ("also" after a cut -kin)
    long A = 0;             // the illative switch: -1 allows an illative reading
};

// The working values of one call of stage 8.
struct Stage8_Call {
    Text W0;  // the entry word (renewed before the place names)
    Text C;   // the clitic word of the clitic finish
};

// Stage 7, its blocks in order.
Flow Stage7_Genitives_Person_Endings(Engine& E, Stage7_Call& S);    // rules 1 to 28
Flow Stage7_Participles_Elatives(Engine& E, Stage7_Call& S);        // 30 rules
Flow Stage7_Elatives_Names_Genitives(Engine& E, Stage7_Call& S);    // 44 rules
Flow Stage7_Person_Endings_Plural_Verbs(Engine& E, Stage7_Call& S); // 34 rules
Flow Stage7_Possessives_Maan(Engine& E, Stage7_Call& S);            // 33 rules
Flow Stage7_Han_Va_Tiin(Engine& E, Stage7_Call& S);                 // 30 rules
Flow Stage7_Kin(Engine& E, Stage7_Call& S);                         // 27 rules
Flow Stage7_Tomiksi_To_Un(Engine& E, Stage7_Call& S);               // 16 rules
Flow Stage7_Vat_Verbs(Engine& E, Stage7_Call& S);                   // 13 rules and the verb block
Flow Stage7_Illatives(Engine& E, Stage7_Call& S);                   // 22 rules
Flow Stage7_N_Words(Engine& E, Stage7_Call& S);                     // 4 rules and the -n block
Flow Stage7_Kaan_Koon(Engine& E, Stage7_Call& S);                   // 2 rules and their block
Flow Stage7_Last_Rules(Engine& E, Stage7_Call& S);                  // rules 1 to 10 (11 the hand-off)

// Stage 8 (strict), its blocks in order.
Flow Stage8_Elatives(Engine& E, Stage8_Call& S);
Flow Stage8_Passives_Negations_Kin(Engine& E, Stage8_Call& S);
Flow Stage8_Person_Endings(Engine& E, Stage8_Call& S);
Flow Stage8_Ma_Infinitive(Engine& E, Stage8_Call& S);
Flow Stage8_Cases_Possessives(Engine& E, Stage8_Call& S);
Flow Stage8_Place_Names_Streets(Engine& E, Stage8_Call& S);
// The geographic head words and the fallback: the stage's end.
void Stage8_Head_Words_Fallback(Engine& E, Stage8_Call& S);

// The ends that several rules of stage 8 share.
Flow Plural_Finish(Engine& E);
Flow Genitive_Finish(Engine& E);
Flow Participle_Finish(Engine& E, const char* q);
Flow Name_Finish(Engine& E);
Flow Clitic_Finish(Engine& E, const Stage8_Call& S);
Flow You_Finish(Engine& E);

}  // namespace kv::analysis
