// WHEN_ALL_WHERE: the test of a rule with its cheap facts marked. Where its
// guard holds the facts are read first, in their order, and a false one
// fails the test with no other operand read; otherwise, and when the facts
// hold, it is WHEN(all(...)): every operand read, a fault in any making the
// test hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "runtime/rules.h"

namespace kv {
namespace {

// The operands of one test: each read is logged by its letter; '1' holds,
// '0' fails, 'f' faults.
struct Operands {
    std::string values;
    std::string reads;
    bool operator()(int k) {
        reads += static_cast<char>('a' + k);
        if (values[k] == 'f') fault("operand");
        return values[k] == '1';
    }
};

TEST(When_All, FactsFirstWhereSafeAndTheWholeTestOtherwise) {
    struct Case {
        bool safe;
        const char* values;  // operands a, b, c, d; b and d are the facts
        bool held;
        const char* facts_read;  // what is read before all(...), or the pass-over
        bool all_read;           // then every operand
    } cases[] = {
        {true, "1111", true, "bd", true},   {true, "1011", false, "b", false},  {true, "1110", false, "bd", false},
        {true, "f111", true, "bd", true},   {true, "0111", false, "bd", true},  {true, "11f1", true, "bd", true},
        {false, "1011", false, "", true},   {false, "f011", true, "", true},    {false, "1111", true, "", true},
    };
    for (const auto& c : cases) {
        Operands R{c.values, ""};
        const bool held = WHEN_ALL_WHERE(c.safe, R(0), FACT(R(1)), R(2), FACT(R(3)));
        Operands plain{c.values, ""};
        const bool plain_held = WHEN(all(plain(0), plain(1), plain(2), plain(3)));
        const std::string what = std::string(c.values) + (c.safe ? " safe" : " not safe");
        EXPECT_EQ(held, c.held) << what;
        // Where the pass-over does not decide, the test is the plain one.
        if (c.all_read) {
            EXPECT_EQ(held, plain_held) << what;
        }
        const std::string facts = c.facts_read;
        ASSERT_EQ(R.reads.substr(0, facts.size()), facts) << what;
        std::string rest = R.reads.substr(facts.size());
        if (!c.all_read) {
            EXPECT_EQ(rest, "") << what;
        } else {
            // all() reads every operand once (in an order of the compiler's
            // choosing), up to the first fault.
            std::sort(rest.begin(), rest.end());
            EXPECT_EQ(rest.find_first_not_of("abcd"), std::string::npos) << what;
            if (std::string(c.values).find('f') == std::string::npos) {
                EXPECT_EQ(rest, "abcd") << what;
            }
        }
    }
}

// The longest list: twenty operands, the last a fact.
TEST(When_All, TwentyOperands) {
    for (const char* values : {"11111111111111111110", "11111111111111111111"}) {
        Operands R{values, ""};
        const bool held = WHEN_ALL_WHERE(true, R(0), R(1), R(2), R(3), R(4), R(5), R(6), R(7), R(8), R(9), R(10),
                                         R(11), R(12), R(13), R(14), R(15), R(16), R(17), R(18), FACT(R(19)));
        EXPECT_EQ(held, values[19] == '1');
        EXPECT_EQ(R.reads.size(), values[19] == '1' ? 21u : 1u) << values;
    }
}

}  // namespace
}  // namespace kv
