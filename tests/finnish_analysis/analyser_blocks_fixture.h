// One block of the analyser's stages 3 and 4 run on its own, as its stage
// runs it (the saved word taken first, errors ignored), with a table of
// cases: the sentence, the state before the block, and what it leaves.
#pragma once

#include <string>

#include "analyser_fixture.h"
#include "finnish_analysis/stage_3/stage_3.h"
#include "finnish_analysis/stage_4/stage_4.h"

namespace kv::test {

using Block = Flow (*)(Engine&, analysis::Stage_Run&);

// Besides what a Case expects (analyser_fixture.h).
struct Block_Extra {
    void (*setup)(Engine&) = nullptr;        // more state before the block
    const char* word_after = nullptr;        // Current_Word afterwards, when given
    const char* given_up = nullptr;          // the text of a slot given up (nothing found)
    void (*check)(const Engine&) = nullptr;  // more expectations afterwards
};

struct Block_Case {
    Case e;
    Block_Extra x = {};
};

struct Block_Test : Analyser_Test {
    analysis::Stage_Run S;

    // The block on the current word with the run S; the saved word taken
    // first unless `keep_run`.
    Result Run_Block(Block b, Flow& flow, bool keep_run = false) {
        if (!keep_run) S.Save(E);
        flow = Flow::Go_On;
        return Run([&] { DO(flow = b(E, S)); });
    }

    void Expect(Block b, const Block_Case& bc) {
        const Case& c = bc.e;
        const Block_Extra& x = bc.x;
        Sentence(Words(c.sentence), c.n, c.codes);
        if (x.setup) x.setup(E);
        const std::string word = E.Current_Word;
        const long before = E.Output_Index;
        Flow flow = Flow::Go_On;
        const Result r = Run_Block(b, flow);
        const std::string at = std::string(c.sentence) + " [" + word + "] -> " + r.slot;
        if (x.word_after) {
            EXPECT_EQ(E.Current_Word, x.word_after) << at;
        }
        if (x.check) x.check(E);
        if (!c.slot) {
            EXPECT_EQ(flow, Flow::Go_On) << at;
            EXPECT_FALSE(r.found) << at;
            EXPECT_EQ(r.output_moves, 0) << at;
            if (x.given_up) {
                EXPECT_EQ(E.Output_Slots.Get_Or(before + 1, ""), x.given_up) << at;
            }
            return;
        }
        EXPECT_EQ(flow, Flow::Finished) << at;
        EXPECT_TRUE(r.found) << at;
        Expect_Found(r, c, at);
    }
    template <size_t N>
    void Expect_All(Block b, const Block_Case (&cases)[N]) {
        for (const auto& c : cases) Expect(b, c);
    }
};

}  // namespace kv::test
