// A block run directly gives what Run_Blocks gives for it: a block that goes
// on, one that finishes the word, and one that faults with and without the
// word's code given (the word counts as finished only with its code); the
// blocks after the first that finishes are not run.
#include <gtest/gtest.h>

#include <string>

#include "finnish_english/stage_02/run_block.h"

namespace kv {
namespace {

struct Blocks {
    explicit Blocks(Engine& e) : E(e) {}
    Engine& E;
    std::string ran;
    Flow Goes_On() {
        ran += 'g';
        return Flow::Go_On;
    }
    Flow Finishes() {
        ran += 'f';
        return Flow::Finished;
    }
    Flow Faults() {
        ran += 'x';
        E.Source_Tokens[-1] = "";
        return Flow::Go_On;
    }
    Flow Codes_And_Faults() {
        ran += 'c';
        E.Class_Codes += "01";
        fault("a step of the block");
    }
};

TEST(Stages_2_3_Blocks, ABlockRunDirectlyIsRunAsRunBlocksRunsIt) {
    using Block = Flow (Blocks::*)();
    struct Case {
        Block block;
        bool finished;
    };
    for (const Case& c : {Case{&Blocks::Goes_On, false}, Case{&Blocks::Finishes, true}, Case{&Blocks::Faults, false},
                          Case{&Blocks::Codes_And_Faults, true}}) {
        Engine E1, E2;
        E1.Output_Index = E2.Output_Index = 5;
        E1.Class_Codes = E2.Class_Codes = "0188";
        Blocks plain(E1), direct(E2);
        const bool by_list = Run_Blocks(plain, {c.block, &Blocks::Goes_On});
        bool by_calls = false;
        if (c.block == &Blocks::Goes_On) by_calls = Block_Ends_Word<&Blocks::Goes_On>(direct);
        if (c.block == &Blocks::Finishes) by_calls = Block_Ends_Word<&Blocks::Finishes>(direct);
        if (c.block == &Blocks::Faults) by_calls = Block_Ends_Word<&Blocks::Faults>(direct);
        if (c.block == &Blocks::Codes_And_Faults) by_calls = Block_Ends_Word<&Blocks::Codes_And_Faults>(direct);
        by_calls = by_calls || Block_Ends_Word<&Blocks::Goes_On>(direct);
        EXPECT_EQ(by_list, c.finished);
        EXPECT_EQ(by_calls, by_list);
        EXPECT_EQ(direct.ran, plain.ran);
        EXPECT_EQ(E2.Class_Codes, E1.Class_Codes);
    }
}

}  // namespace
}  // namespace kv
