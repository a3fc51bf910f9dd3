// The rules of the stages that pass a rule over by its cheap facts
// (WHEN_ALL with FACT operands) decide as the plain test does: calm()
// holds exactly when no read of the window around the word faults, and a
// rule with the pass-over holds exactly when the plain test holds, a fault
// at the window's edges included. The arrays are sized from a few elements
// to the driver's size, so that every bound is met.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/engine.h"
#include "finnish_english/shared/rule_stage.h"
#include "finnish_english/stage_07/stage_07.h"

namespace kv {
namespace {

// A view with one rule written both ways: the cheap facts are the last
// code and the word class; its other operands read the window's far ends.
struct Window_View : Rule_Stage {
    using Rule_Stage::Rule_Stage;

    bool plain() {
        return WHEN(all(right("01"), E.Word_Class < 3, S(P - 4) == "x", G(P + 4) == 0, M(P - 4) == "g1",
                        T(i - 4) != "y", T_in(i + 4).empty()));
    }
    bool passed_over_when_false() {
        return WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), S(P - 4) == "x", G(P + 4) == 0, M(P - 4) == "g1",
                        T(i - 4) != "y", T_in(i + 4).empty());
    }
};

// Every read of the window from P - 4 to P + 4 and i - 4 to i + 4 done
// plainly, true when none faulted.
bool Window_Reads(Rule_Stage& R) {
    return Run_Strict([&]() {
        for (long d = -4; d <= 4; ++d) {
            (void)R.S(R.P + d);
            (void)R.G(R.P + d);
            (void)R.M(R.P + d);
            (void)R.T(R.i + d);
        }
    });
}

void Size_Arrays(Engine& E, long slots, long flags, long tokens) {
    E.Output_Slots.Size(slots);
    E.Genitive_Flags.Size(flags);
    E.Source_Tokens.Size(tokens);
}

TEST(Rule_Window, CalmHoldsExactlyWhenNoReadOfTheWindowFaults) {
    Engine E;
    E.Word_Marks = std::string(40, ' ');
    const long sizes[][3] = {{9, 9, 9}, {12, 10, 14}, {14, 12, 9}, {20, 20, 20}, {2000, 2000, 2000}};
    for (const auto& size : sizes) {
        Size_Arrays(E, size[0], size[1], size[2]);
        long calm_seen = 0;
        for (long p = -2; p <= 24; ++p)
            for (long s = -2; s <= 24; ++s) {
                E.Output_Index = p;
                E.Source_Index = s;
                Rule_Stage R(E);
                EXPECT_EQ(R.calm(), Window_Reads(R)) << "P " << p << ", i " << s << ", slots to " << size[0];
                calm_seen += R.calm();
            }
        EXPECT_GT(calm_seen, 0) << "slots to " << size[0];
    }
}

TEST(Rule_Window, PassedOverRulesHoldWhereThePlainTestHolds) {
    std::mt19937 random(7);
    const char* const codes[] = {"", "01", "0301", "05", "0105", "88"};
    const char* const texts[] = {"", "x", "y", " "};
    const char* const marks[] = {"  ", "g1", "pr", "Nu"};
    Engine E;
    long held = 0, passed = 0;
    for (int round = 0; round < 20000; ++round) {
        const long hi = 8 + static_cast<long>(random() % 8);
        Size_Arrays(E, hi, hi - static_cast<long>(random() % 3), hi + 2 - static_cast<long>(random() % 5));
        for (long k = 0; k <= E.Output_Slots.Hi(); ++k) E.Output_Slots[k] = texts[random() % 4];
        for (long k = 0; k <= E.Genitive_Flags.Hi(); ++k) E.Genitive_Flags[k] = static_cast<long>(random() % 2);
        for (long k = 0; k <= E.Source_Tokens.Hi(); ++k) E.Source_Tokens[k] = texts[random() % 4];
        E.Word_Marks.clear();
        for (long k = 0; k < hi / 2 + 1; ++k) E.Word_Marks += marks[random() % 4];
        E.Class_Codes = codes[random() % 6];
        E.Word_Class = static_cast<long>(random() % 5);
        E.Output_Index = static_cast<long>(random() % (hi + 4)) - 1;
        E.Source_Index = static_cast<long>(random() % (hi + 4)) - 1;
        E.Source_Count = static_cast<long>(random() % (hi + 2));
        Window_View V(E);
        const bool plain = V.plain();
        EXPECT_EQ(V.passed_over_when_false(), plain)
            << "P " << E.Output_Index << ", i " << E.Source_Index << ", codes " << E.Class_Codes;
        held += plain;
        passed += V.calm() && !plain;
    }
    // Both ways are met: tests that hold (some by a fault) and rules passed over.
    EXPECT_GT(held, 100);
    EXPECT_GT(passed, 100);
}

// A read of the test gives what the plain read gives, or faults where it
// faults; `read` and `plain` are called on the same index.
template <class Read, class Plain>
void Expect_Same_Read(Read read, Plain plain, long k, const char* what) {
    bool read_faulted = false, plain_faulted = false;
    std::string read_value, plain_value;
    if (!Run_Strict([&]() { read_value = std::string(read(k)); })) read_faulted = true;
    if (!Run_Strict([&]() { plain_value = std::string(plain(k)); })) plain_faulted = true;
    EXPECT_EQ(read_faulted, plain_faulted) << what << " at " << k;
    if (!read_faulted && !plain_faulted) {
        EXPECT_EQ(read_value, plain_value) << what << " at " << k;
    }
}

TEST(Rule_Window, TestReadsGiveThePlainReadsAndFaultAtTheSameEdges) {
    Engine E;
    for (long hi : {-1L, 0L, 1L, 6L}) {
        Size_Arrays(E, hi, hi, hi);
        for (long k = 0; k <= hi; ++k) {
            E.Output_Slots[k] = "slot " + std::to_string(k);
            E.Source_Tokens[k] = "token " + std::to_string(k);
            E.Genitive_Flags[k] = k + 10;
        }
        Rule_Stage R(E);
        // Stage 7's names: O a slot, S a token.
        stage_7::Stage_7 V(E);
        for (long k = -3; k <= hi + 3; ++k) {
            Expect_Same_Read([&](long x) -> std::string { return R.S_at(x); }, [&](long x) -> std::string { return R.S(x); }, k, "S_at");
            Expect_Same_Read([&](long x) -> std::string { return R.T_at(x); }, [&](long x) -> std::string { return R.T(x); }, k, "T_at");
            Expect_Same_Read([&](long x) { return std::to_string(R.G_at(x)); }, [&](long x) { return std::to_string(R.G(x)); }, k, "G_at");
            Expect_Same_Read([&](long x) -> std::string { return V.O_at(x); }, [&](long x) -> std::string { return V.O(x); }, k, "O_at");
            Expect_Same_Read([&](long x) -> std::string { return V.S_at(x); }, [&](long x) -> std::string { return V.S(x); }, k, "stage 7's S_at");
        }
    }
}

TEST(Rule_Window, RightAndLeftViewsGiveRightAndLeftWithTheirFaults) {
    for (const char* text : {"", "a", "ab", "kissa", "koirat "}) {
        for (long n = -2; n <= 9; ++n) {
            Expect_Same_Read([&](long x) { return Right_View(text, x); }, [&](long x) { return Right(text, x); }, n, text);
            Expect_Same_Read([&](long x) { return Left_View(text, x); }, [&](long x) { return Left(text, x); }, n, text);
        }
    }
}

TEST(Rule_Window, AViewComparedWithALiteralComparesItsCharacters) {
    const char* const literals[] = {"", "is ", "is", "si ", "is a", "\xE4\xE4"};
    const std::string texts[] = {"", "is ", "is", "is a", "si ", std::string("is \0", 4), "\xE4\xE4"};
    for (const std::string& text : texts)
        for (const char* literal : literals) {
            const std::string_view view(text);
            EXPECT_EQ(view == literal, text == std::string(literal)) << "'" << text << "' and '" << literal << "'";
            EXPECT_EQ(view != literal, text != std::string(literal)) << "'" << text << "' and '" << literal << "'";
        }
}

}  // namespace
}  // namespace kv
