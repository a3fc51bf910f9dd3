// One block of a rule stage run alone on a small sentence in the making (so
// that what a later stage does cannot blur what the block did): a table row
// of the sentence, the word, and what the block leaves.
#pragma once

#include <functional>

#include "chain_scene.h"
#include "finnish_english/shared/rule_stage.h"

namespace kv::test {

using Block = Flow (*)(Rule_Stage&);

struct Block_Case {
    const char* what;
    Block block;
    // The sentence: its words, the current word's number (from 1), the codes
    // and slots of the words before it, the current slot and the marks.
    const char* words;
    int n;
    const char* codes;
    std::vector<std::string> before;
    const char* slot;
    const char* marks;
    // The current word as the look-up and the analyser leave it.
    long word_class;
    const char* headword;
    long verb_form;
    long plural;
    const char* pending;
    // Anything else the case needs (genitive flags, the previous word).
    std::function<void(Engine&)> set_up;
    // What the block leaves: finished or not, the output from slot 1 to
    // Output_Index joined, the codes, and how far Source_Index moved.
    bool finished;
    const char* out;
    const char* codes_after;
    long source_moves;
};

struct Stage_Block_Test : Chain_Scene {
    // The case's sentence and word set up and its block run alone: finished
    // or not, the output, the codes and the moves of Source_Index.
    void Expect_Block(const Block_Case& c) {
        At(c.words, c.n, c.codes, c.before, c.slot, c.marks);
        Word(c.word_class, c.headword, c.verb_form, c.plural);
        E.Pending_Word = c.pending;
        if (c.set_up) c.set_up(E);
        const long i_before = E.Source_Index;
        Rule_Stage R(E);
        const Flow flow = c.block(R);
        EXPECT_EQ(flow == Flow::Finished, c.finished) << c.what;
        EXPECT_EQ(Joined(E), c.out) << c.what;
        EXPECT_EQ(codes(), c.codes_after) << c.what;
        EXPECT_EQ(E.Source_Index - i_before, c.source_moves) << c.what;
    }
    void Expect(const Block_Case& c) {
        Expect_Block(c);
        // A finished word has its code; a word that goes on has none yet.
        EXPECT_TRUE(Codes_In_Step(E, c.finished)) << c.what;
    }
};

// What a case sets up besides its sentence and word (Block_Case::set_up).
inline void Genitive(Engine& E) { E.flag(E.Output_Index) = 1; }
inline void Previous_Genitive(Engine& E) { E.flag(E.Output_Index - 2) = 1; }
inline void Previous_Plural(Engine& E) { E.Previous_Plural_Flag = 1; }
inline void Previous_Noun(Engine& E) { E.Previous_Word_Class = 1; }
inline void Previous_Verb(Engine& E) { E.Previous_Word_Class = 3; }
inline void Previous_Pending_In(Engine& E) { E.Previous_Pending_Word = "in"; }
inline void Previous_Pending_His(Engine& E) { E.Previous_Pending_Word = "his"; }
inline void Her(Engine& E) { E.Possessor_Pronoun = "her"; }
inline void Question(Engine& E) { E.token(E.Source_Count) = "?"; }
inline void Comma_Before(Engine& E) { E.slot(E.Output_Index - 1) = ", "; }

// A block of a stage's view as a Block of the tables: run on a view of its
// own, made on the engine of the notation it is given.
template <auto block>
Flow On_View(Rule_Stage& R) {
    typename stage::View_Of<decltype(block)>::type view(R.E);
    return (view.*block)();
}

}  // namespace kv::test
