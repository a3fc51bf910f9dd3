// The frame of the clause restructuring, the view its blocks are written on:
// the positions of one rule, the steps its families share (merge,
// whole-output rebuild, re-seat, next-word join, comma steps) and the blocks.
// Positions are those of p and j when the rule's test ran ("old p"); a family
// step that moves p keeps them.
#pragma once

#include "finnish_english/shared/shared_procedures.h"
#include "runtime/rules.h"

namespace kv::restructure {

// Codes of a merge: cut n-1 codes and append "88" (the default), or "01";
// kept (cut n-2, nothing appended); cut and go on (cut n-1, nothing appended).
enum class Codes { Default, Append_01, Kept, Cut_Go_On };

// mark(p - from, n) := blanks; n = 0: no mark step.
struct Marks {
    long from = 0;
    long n = 0;
};

struct Frame {
    Engine& E;
    long& flag;
    long p = 0;
    long j = 0;

    Frame(Engine& e, long& f) : E(e), flag(f) { now(); }
    // The positions for the next rule.
    void now() {
        p = E.Output_Index;
        j = E.Source_Index;
    }

    // slot(p-k), token(j+k), mark(p-k[, n]); each faults outside its array or
    // string, so that a test reading it holds under the error convention.
    Text& s(long k) { return E.slot(p - k); }
    Text& t(long k) { return E.token(j + k); }
    Text m(long k, long n = 2) const { return Mid(E.Word_Marks, p - k, n); }
    bool ends(std::string_view c) const { return E.code_tail(c); }
    bool codes_are(std::string_view c) const { return E.Class_Codes == c; }
    long gen() { return E.flag(p); }
    void fwc() { Finish_Word_Case(E); }

    // The steps of a merge of n words into slot(p - 2(n-1)); false (and
    // nothing done) when that slot would stand below slot 1.
    bool merge(long n, const Text& joined, Codes codes = Codes::Default, Marks marks = {});
    // The marks step alone.
    void blank(long from, long n) { shared::blank_marks(E, p - from, n); }
    // token(j+1) := ", " when it is a plain blank.
    void comma_after();
    // token(j+1) := ", " whatever separator it held, but never over the end of
    // the sentence (its final punctuation stays).
    void comma_always();
    // slot(1) := joined; p := 1; the codes are "88".
    void rebuild(const Text& joined, long mark_n);
    // The current word, saved before a merge of the words before it, stands
    // again in slot `at` (old-p relative: p - back) behind the separator ", ".
    void reseat(const Text& kept, long back);

    Flow fired() {
        flag = 1;
        return Flow::Finished;
    }
    static Flow stop() { return Flow::Finished; }

    // slot(p-k) led by a possessive determiner: the subject that a
    // possessive suffix gave its owner ("is\xE4ni": "my father"), which the
    // possessive's pending word marks as a preposition marks its phrase.
    bool owned(long k) { return in_list(LCase(shared::first_word(s(k))), " my your his her its our their "); }
    // The current word is a noun (class 2 or less), as it stands now.
    bool noun() const { return E.Word_Class < 3; }
    // A plain noun: no pending word, no genitive.
    bool plain() { return all(E.Pending_Word.empty(), noun()) && WHEN(gen() == 0); }
    // n characters of Word_Marks from position `from` (not relative to p).
    Text marks(long from, long n) const { return Mid(E.Word_Marks, from, n); }
    void fwc_if_plural() {
        if (E.Plural_Flag > 0) fwc();
    }

    // The blocks of the rule list, in the order they run; each takes the
    // positions as they stand when it starts (now()).
    Flow Restructure_Block_1();
    Flow Restructure_Block_2();
    Flow Restructure_Block_3();
    Flow Restructure_Block_4();
    void Restructure_Block_5();
};

// The next source word token(j+2) looked up. The current word's values are
// put back afterwards and slot(p) stays the current slot; only a word that
// joins leaves its Word_Class and Headword, which then describe the joined
// phrase. A found word's translation is in `text` (and slot(p+1)), finished
// by Finish_Word_Case first when `finish` is given.
struct Next_Word {
    bool found = false;
    Text text;
    Text pending;   // the analyser's pending word
    long genitive = 0;
    long word_class = 0;
};
enum class Join_Test { Any, Nouns };  // "class test": only a word of class 2 or less joins
enum class Finish { None, Capital, Finish_Word_Case };
Next_Word Look_Up_Next(Frame& F, Join_Test test = Join_Test::Any, Finish finish = Finish::None,
                       bool with_analyser = false);

}  // namespace kv::restructure
