// Cases for the blocks of rule stage 4: each runs one block on a sentence in
// the making and compares what it leaves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "chain_scene.h"
#include "finnish_english/stage_04/stage_04.h"

namespace kv::test {

// One row: the sentence, the current word and the codes, slots and marks of
// the words before it; the word's state; what the block leaves.
struct Stage_4_Case {
    const char* name;
    Stage_4_Block block;
    const char* words;
    int n;
    const char* codes;
    std::vector<std::string> before;
    const char* slot;
    const char* marks;
    long word_class;
    const char* headword;  // "=" : the source word as written
    long verb_form;
    const char* pending;
    long genitive;
    // Further state before the block runs (may be empty).
    std::function<void(Engine&, Stage_4_Locals&)> setup;
    // Out:
    bool finished;
    const char* joined;  // the slots up to Output_Index, joined (nullptr: not checked)
    const char* codes_out;
    long source_moves;
    // Further checks after the block (may be empty).
    std::function<void(Engine&, Stage_4_Locals&)> check = {};
};

struct Stage_4_Scene : Chain_Scene {
    void SetUp() override {
        Chain_Scene::SetUp();
        Words_Of_Run();
    }
    // The word lists that a translation run sets up, as far as the rules read them.
    void Words_Of_Run() {
        E.Number_Words = " two three four five six seven eight nine ten eleven twelve ";
        E.Month_And_Day_Names = " january february march april may june july monday sunday ";
        E.Preposition_Columns = " in on at from for to by with of about into ";
        E.Title_Words = " professor president doctor ";
    }
    void Run_Cases(const std::vector<Stage_4_Case>& cases) {
        for (const auto& c : cases) {
            At(c.words, c.n, c.codes, c.before, c.slot, c.marks);
            Word(c.word_class, std::string(c.headword) == "=" ? E.Current_Source_Token : c.headword, c.verb_form);
            E.Pending_Word = c.pending;
            E.flag(p()) = c.genitive;
            // The previous word's copies and the run's values, as a fresh word has them.
            E.Previous_Verb_Form_Code = 0;
            E.Previous_Plural_Flag = 0;
            E.Previous_Pending_Word = "";
            E.Previous_Headword = "";
            E.Held_Verb = "";
            E.Held_Question_Verb = "";
            E.Possessor_Pronoun = "its";
            E.Number_Word_Slot = 0;
            E.Plural_Noun_Pending = 0;
            E.First_Mention = 0;
            Stage_4 L(E);
            if (c.setup) c.setup(E, L);
            const long j0 = j();
            const Flow flow = (L.*c.block)();
            EXPECT_EQ(flow == Flow::Finished, c.finished) << c.name;
            if (c.joined) {
                EXPECT_EQ(Joined(E), c.joined) << c.name;
            }
            EXPECT_EQ(codes(), c.codes_out) << c.name;
            EXPECT_EQ(j() - j0, c.source_moves) << c.name;
            EXPECT_TRUE(Codes_In_Step(E, c.finished)) << c.name;
            EXPECT_GE(p(), 1) << c.name;
            if (c.check) c.check(E, L);
        }
    }
};

}  // namespace kv::test
