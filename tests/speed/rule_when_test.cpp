// The rules' WHEN decides as the runtime's When called with a test: a test
// that faults holds, whichever of its operands faults, and an operand after
// a false one joined by && is not evaluated (so that its fault does not make
// the test hold), on the engine's own reads (a slot, token or flag outside
// its array, a mark before position 1).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "runtime/rules.h"
#include "runtime/runtime.h"

namespace kv {
namespace {

TEST(Rule_When, TheRulesWhenDecidesAsTheRuntimesWhen) {
    Engine E;
    E.Output_Slots.Size(6);
    E.Source_Tokens.Size(6);
    E.Genitive_Flags.Size(6);
    E.Word_Marks = "g1pr";
    E.slot(3) = "cat";
    E.token(2) = "kissa";
    const long far = 40;
    const std::vector<std::function<bool()>> tests = {
        [&] { return E.slot(3) == "cat"; },
        [&] { return E.slot(3) == "dog"; },
        [&] { return E.slot(far) == "cat"; },                      // a slot outside the array
        [&] { return E.slot(3) == "cat" && E.token(far) == ""; },  // the second operand faults
        [&] { return E.slot(3) == "dog" && E.token(far) == ""; },  // ... but is not evaluated
        [&] { return E.flag(-1) == 0; },
        [&] { return Mid(E.Word_Marks, 0, 2) == "g1"; },           // a mark before position 1
        [&] { return Mid(E.Word_Marks, 3, 2) == "pr" && E.token(2) == "kissa"; },
        [&] { return Left(E.slot(3), -1).empty(); },               // a negative length
        [&] { return E.Genitive_Flags[2] > 0 || E.slot(far).empty(); },
    };
    for (std::size_t k = 0; k < tests.size(); ++k) {
        const bool plain = When([&] { return tests[k](); });
        const bool in_place = WHEN(tests[k]());
        EXPECT_EQ(in_place, plain) << "test " << k;
    }
    // The faulting ones hold, the plain false ones do not.
    EXPECT_TRUE(WHEN(E.slot(far) == "cat"));
    EXPECT_FALSE(WHEN(E.slot(3) == "dog" && E.token(far) == ""));
}

}  // namespace
}  // namespace kv
