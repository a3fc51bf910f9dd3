// The notation of the rule stages of the Finnish-to-English chain that are
// written on it (stages 8, 11 and 13): the current slot P and source word i, the
// slots, tokens, flags, codes and marks around them, the action words of
// their rules (finish, code, cut, join, a phrase moved into an earlier slot),
// and the stage's locals, empty at each entry.
//
// Stages 8 and 11 run with errors ignored: a test that faults holds (WHEN), a
// step that faults is skipped (DO); the helpers that join and move (move_to,
// back, join) are of that kind. Stage 13 runs strict: its rules read and
// write plainly, and Run_Blocks_Strict ends its list at the first fault.
// The notation faults where the rules' own reads would: a slot, token or
// flag outside its array, a mark or code before position 1.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/engine.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

struct Rule_Stage {
    explicit Rule_Stage(Engine& e) : E(e), P(e.Output_Index), i(e.Source_Index), C(e.Class_Codes) {}

    Engine& E;
    long& P;  // Output_Index
    long& i;  // Source_Index
    Text& C;  // Class_Codes

  private:
    template <class Item>
    [[gnu::always_inline]] static const Item& at(const Arr<Item>& items, long k) {
        return items.Read(k);
    }
    // The number of places P and i may take for calm(), from 5 and from 4
    // (0 when the arrays are too short for any).
    static unsigned long places(long from, long to) { return to >= from ? static_cast<unsigned long>(to - from + 1) : 0; }
    const unsigned long calm_P_places_ = places(5, std::min(E.Output_Slots.Hi(), E.Genitive_Flags.Hi()) - 4);
    const unsigned long calm_i_places_ = places(4, E.Source_Tokens.Hi() - 4);

  public:
    // The stage's locals, empty at each entry.
    Text Insert_Text;
    long Found_Position = 0;
    Text Chosen_Article;
    // A word a rule chooses before it writes it ("is " or "are ", "has" or
    // "had"); a later rule of the same stage may read it.
    Text Chosen_Word;

    Text& S(long k) { return E.slot(k); }
    Text& T(long k) { return E.token(k); }
    long& G(long k) { return E.flag(k); }
    // The reads of the rules' tests: a slot, token or flag, faulting where
    // S, T and G fault (outside the array), inlined at each test. A read
    // changes nothing, so it leaves the element out of those that the
    // driver empties at the next sentence (an element no write reached is
    // empty already).
    [[gnu::always_inline]] const Text& S_at(long k) const { return at(E.Output_Slots, k); }
    [[gnu::always_inline]] const Text& T_at(long k) const { return at(E.Source_Tokens, k); }
    [[gnu::always_inline]] long G_at(long k) const { return at(E.Genitive_Flags, k); }
    // A token of the sentence; the empty text past its last token (what an
    // earlier sentence left there is not read).
    std::string_view T_in(long k) const { return k > E.Source_Count ? std::string_view() : std::string_view(T_at(k)); }
    // The marks read in place (valid until the marks change).
    std::string_view M(long k) const { return Mid_View(E.Word_Marks, k, 2); }
    // M[k] & M[k+2]: the four characters of the marks from k.
    std::string_view M4(long k) const { return Mid_View(E.Word_Marks, k, 4); }
    void set_M(long k, std::string_view m) { E.set_mark_at(k, m); }
    void set_C(long k, std::string_view c) { E.set_code_at(k, c); }
    // The last characters of C are c, compared in place at each rule.
    [[gnu::always_inline]] bool right(std::string_view c) const { return stage::tail_is(E, c); }
    // C holds the code c (at a code position: "97" then "88" is no "78").
    bool C_has(std::string_view c) const { return find_code(C, c) > 0; }

    // No read of a slot, flag or mark from P - 4 to P + 4, nor of a token
    // from i - 4 to i + 4, can fault (a mark reads from position 1, a slot,
    // flag or token from index 0). The arrays keep the size the driver gave
    // them for the whole sentence, so their bounds are taken once.
    // Inlined at each rule, one branch: P - 5 and i - 4 taken unsigned are
    // below their number of places exactly when they lie in their range.
    [[gnu::always_inline]] bool calm() const {
        return (static_cast<unsigned long>(P) - 5 < calm_P_places_) & (static_cast<unsigned long>(i) - 4 < calm_i_places_);
    }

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
    bool restructured() { return fired_by(Restructure_Clause); }
    // A service that reports through the fired flag (Restructure_Clause,
    // Modifier_Rules, Which_Has_Clause) called with it; true when this call
    // set it, as restructured() does.
    bool fired_by(void (*service)(Engine&, long&)) {
        const long before = E.Rule_Fired_Flag;
        E.Rule_Fired_Flag = 0;
        service(E, E.Rule_Fired_Flag);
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

// The test of a rule, WHEN(all(...)), can hold only when the cheap facts
// among its operands hold, or when one of its operands faults. Where every
// operand reads only what calm() covers and nothing else in it can fault,
// the test is written with its facts marked where they stand:
//     if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), S_at(P - 2) == "was"))
// which is WHEN(all(P > 2, E.Word_Class == 3, S_at(P - 2) == "was")) passed
// over without its other operands when a fact is false: the facts are read
// first, in their order, only while calm() holds, so that they cannot fault
// (WHEN_ALL_WHERE of runtime/rules.h with calm() as its `safe`). A fact that
// may fault even in the window is guarded further with WHEN_ALL_WHERE itself:
//     WHEN_ALL_WHERE(calm() && E.Source_Tokens.Has(E.Source_Count), ...)
#define WHEN_ALL(...) WHEN_ALL_WHERE(calm(), __VA_ARGS__)

// Runs the blocks of a stage's rule list (member blocks of the stage's view,
// R the view the stage's frame made for the word) in order until one
// finishes the word; true when one did. Each block guards its own reads;
// should a fault escape one all the same, the rest of that block is left
// out and the list goes on, unless the word already has its code.
template <class View>
inline bool Run_Blocks(View& R, std::initializer_list<Flow (View::*)()> list) {
    for (Flow (View::*block)() : list) {
        Flow flow = Flow::Go_On;
        if (!Run_Strict([&]() { flow = (R.*block)(); }))
            flow = Len(R.E.Class_Codes) != R.E.Output_Index - 1 ? Flow::Finished : Flow::Go_On;
        if (flow == Flow::Finished) return true;
    }
    return false;
}

// Runs the blocks of a strict stage's rule list in order until one finishes
// the word (the blocks write their rules plainly, without DO and WHEN): the
// first fault ends the list, with what the statements before it did kept.
// Finished when a block finished the word, Go_On when the list ran out;
// `whole` is false when a fault ended it.
template <class View>
inline Flow Run_Blocks_Strict(View& R, std::initializer_list<Flow (View::*)()> list, bool& whole) {
    Flow flow = Flow::Go_On;
    whole = Run_Strict([&]() {
        for (Flow (View::*block)() : list)
            if ((flow = (R.*block)()) == Flow::Finished) return;
    });
    return flow;
}

namespace stage {
// The current word merged into the slot before it (O(i-2) + O(i-1) + O(i),
// i back by 2, one code dropped), so that the merged slot is again the
// current word without a code. False, with nothing done, when it faults.
inline bool merge_back(Rule_Stage& R) {
    if (!R.join()) return false;
    R.cut();
    return true;
}

}  // namespace stage

}  // namespace kv
