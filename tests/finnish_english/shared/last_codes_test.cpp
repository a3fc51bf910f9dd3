// The rules' test of the last codes, compared in place, against the
// engine's code_tail: codes shorter than the tail, equal to it, longer, and
// an empty tail.
#include <gtest/gtest.h>

#include "finnish_english/shared/rule_stage.h"
#include "finnish_english/shared/stage_helpers.h"

namespace kv {
namespace {

TEST(Last_Codes, InPlaceAsCodeTail) {
    Engine E;
    Rule_Stage R(E);
    for (const char* codes : {"", "0", "01", "10", "0301", "0103", "880188", "8801880", "050505"}) {
        E.Class_Codes = codes;
        for (const char* tail : {"", "1", "01", "05", "0188", "0301", "880188", "99880188"}) {
            EXPECT_EQ(stage::tail_is(E, tail), E.code_tail(tail)) << codes << " / " << tail;
            EXPECT_EQ(R.right(tail), E.code_tail(tail)) << codes << " / " << tail;
        }
    }
}

}  // namespace
}  // namespace kv
