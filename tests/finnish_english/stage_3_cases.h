// Tables of cases for the blocks of rule stage 3: each case sets up the
// sentence state, runs one block and checks what the block left.
#pragma once

#include <functional>
#include <vector>

#include "chain_scene.h"
#include "finnish_english/stage_03/stage_03.h"

namespace kv::test {

using Rules_3_Block = Flow (Stage_3::*)();

struct Stage_3_Case {
    const char* what;
    std::function<void()> given;
    bool finished;
    std::function<void()> then;
};

struct Stage_3_Scene : Chain_Scene {
    Rules_3_Call call;

    // The sentence as At() sets it up, with the current word's class,
    // headword (its source word when empty) and pending word.
    void Given(const std::string& words, int n, const std::string& codes, const std::vector<std::string>& before,
               const std::string& slot, long word_class, const std::string& marks = "", const std::string& pending = "",
               const std::string& headword = "-") {
        At(words, n, codes, before, slot, marks);
        Word(word_class, headword == "-" ? E.Current_Source_Token : headword);
        E.Pending_Word = pending;
        call = Rules_3_Call();
    }
    void Run_Cases(Rules_3_Block block, const std::vector<Stage_3_Case>& cases) {
        for (const Stage_3_Case& c : cases) {
            SCOPED_TRACE(c.what);
            c.given();
            const bool finished = (Stage_3(E, call).*block)() == Flow::Finished;
            EXPECT_EQ(finished, c.finished);
            c.then();
        }
    }
};

}  // namespace kv::test
