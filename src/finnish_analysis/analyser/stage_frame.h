// The frame of the analyser's middle stages (3 onwards): the run of a stage,
// its saved word and values, its blocks of rules in order, and the hand-off
// to the next stage.
//
// How a stage uses it:
//   - The stage's rules are split into blocks of consecutive rules, each a
//     function Flow Block(Engine&, Run&) in a file of its own; the stage's
//     file lists them in order and runs them with Run_Stage:
//
//       void Analyse_Finnish_Word_4(Engine& E) {
//           static constexpr Stage_Block<Stage_Run> Blocks[] = {Stage4_Rules_1_To_36, ...};
//           Run_Stage(E, Blocks, Hand_Off::As_Left, Analyse_Finnish_Word_5);
//       }
//
//   - Run_Stage takes the saved word (Current_Word) first, runs the blocks
//     with errors ignored, leaves the stage at the first block that returns
//     Flow::Finished (a stop: no later rule and no later stage runs), and
//     otherwise hands the word on: Hand_Off::Saved_Word puts the saved word
//     back first, Hand_Off::As_Left hands Current_Word as the rules left it.
//   - Inside a block, rules of one shape are rows of a table (analyser_rules.h)
//     run by Run_Rows(E, Rows, &S); a row reaches the run through when_run and
//     then_run. Rules that act otherwise are written out between the tables.
//   - "save the word" is S.Save(E), "restore the word" S.Restore(E); "the
//     saved word" is S.Saved_Word.
//   - A stage whose rules keep values of their own (a kind chosen by one rule
//     and read by later ones) derives its run from Stage_Run, adds them as
//     members, and names that type in its Stage_Block list; each run of the
//     stage has its own, since a stage may be entered again (the analysis of
//     unknown words) while an earlier run is still under way.
#pragma once

#include "finnish_analysis/analyser/analyser_rules.h"

namespace kv::analysis {

// One run of a stage.
struct Stage_Run {
    Text Saved_Word;
    // Save the word.
    void Save(const Engine& E) { Saved_Word = E.Current_Word; }
    // Restore the word.
    void Restore(Engine& E) const { E.Current_Word = Saved_Word; }
};

// A block of consecutive rules of a stage.
template <class Run>
using Stage_Block = Flow (*)(Engine&, Run&);

// What the next stage receives when no rule stopped.
enum class Hand_Off : unsigned char {
    Saved_Word,  // the saved word put back first
    As_Left,     // Current_Word as the last rules left it
};

// The blocks in order with a run of their own; Finished at the first that
// stops. A fault that escapes a block's own statements ends only that block.
template <class Run, size_t N>
Flow Run_Blocks(Engine& E, Run& S, const Stage_Block<Run> (&blocks)[N]) {
    for (Stage_Block<Run> b : blocks) {
        Flow flow = Flow::Go_On;
        DO(flow = b(E, S));
        if (flow == Flow::Finished) return Flow::Finished;
    }
    return Flow::Go_On;
}

// A whole stage: the saved word taken, the blocks, and (when none stopped)
// the hand-off to `next`.
template <class Run = Stage_Run, size_t N>
void Run_Stage(Engine& E, const Stage_Block<Run> (&blocks)[N], Hand_Off hand_off, void (*next)(Engine&)) {
    Run S;
    S.Save(E);
    if (Run_Blocks(E, S, blocks) == Flow::Finished) return;
    if (hand_off == Hand_Off::Saved_Word) S.Restore(E);
    if (next) next(E);
}

// The rows of a block with the stage's run.
template <size_t N>
[[gnu::always_inline]] inline Flow Run_Rows(Engine& E, Stage_Run& S, const Row (&rows)[N]) {
    return Run_Rows(E, rows, &S);
}

// ends(k, L): the last k characters of the word are one of the entries of L.
[[gnu::always_inline]] inline bool ends(const Engine& E, long k, const Literal_List& list) {
    return Literal_Ending_Holds(E.Current_Word, list, Match::End, k);
}
// tail(k) in S: the last k characters of the word occur anywhere in S.
[[gnu::always_inline]] inline bool tail_in(const Engine& E, long k, const Literal_List& list) {
    return Literal_Ending_Holds(E.Current_Word, list, Match::Part, k);
}

// Look-ups in order while nothing is found; a hit of any class but a verb
// is given up at once, so that the next one runs. True when a verb stands.
bool Look_Verb_Series(Engine& E, std::initializer_list<Pair> pairs);
// The guard of a verb hit after look-ups: a verb stands (Finished), any
// other hit is given up (Go_On); nothing found goes on.
Flow Verb_Hit_Stops(Engine& E);

// A probe of another word: Current_Word := `word`, one plain look-up, the hit
// given back; Current_Word is put back as it was. True when it was found,
// with Word_Class and Headword as the look-up left them.
bool Probe_Word(Engine& E, const Text& word);

}  // namespace kv::analysis
