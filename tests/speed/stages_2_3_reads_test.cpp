// The reads of stage 3's tests in place give the arrays' own reads: the same
// element, and a fault at the same indexes (below 0, past the last, the
// edges on each side), for the slots, tokens and flags and for the current
// slot read as its write access reads it.
#include <gtest/gtest.h>

#include "finnish_english/stage_03/stage_03.h"

namespace kv {
namespace {

// 1 when read() faults, else 0, with the read's value in `value`.
template <class F, class V>
int Faults(F&& read, V& value) {
    try {
        value = read();
        return 0;
    } catch (const Fault&) {
        return 1;
    }
}

TEST(Stages_2_3_Reads, TheReadsInPlaceAreTheArraysReads) {
    Engine E;
    E.Output_Slots.Size(4);
    E.Source_Tokens.Size(2);
    E.Genitive_Flags.Size(3);
    for (long k = 0; k <= 4; ++k) E.Output_Slots[k] = "s" + Str_Of(k);
    for (long k = 0; k <= 2; ++k) E.Source_Tokens[k] = "t" + Str_Of(k);
    for (long k = 0; k <= 3; ++k) E.Genitive_Flags[k] = 10 + k;
    const Engine& C = E;
    for (long k = -2; k <= 6; ++k) {
        Text a, b;
        long f = 0, g = 0;
        EXPECT_EQ(Faults([&] { return stage_3::S(E, k); }, a), Faults([&] { return C.Output_Slots[k]; }, b)) << k;
        EXPECT_EQ(a, b) << k;
        EXPECT_EQ(Faults([&] { return stage_3::T(E, k); }, a), Faults([&] { return C.Source_Tokens[k]; }, b)) << k;
        EXPECT_EQ(a, b) << k;
        EXPECT_EQ(Faults([&] { return stage_3::G(E, k); }, f), Faults([&] { return C.Genitive_Flags[k]; }, g)) << k;
        EXPECT_EQ(f, g) << k;
        E.Output_Index = k;
        EXPECT_EQ(Faults([&] { return stage_3::Sr(E); }, a), Faults([&] { return stage_3::Sp(E); }, b)) << k;
        EXPECT_EQ(a, b) << k;
    }
    // A read in place is the element itself, not a copy of it.
    E.Output_Index = 2;
    EXPECT_EQ(&stage_3::Sr(E), &E.slot(2));
}

}  // namespace
}  // namespace kv
