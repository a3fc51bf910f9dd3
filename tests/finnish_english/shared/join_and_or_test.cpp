// A word coordinated by "ja" or "tai" with the next source word.
#include "finnish_english/scene.h"

namespace kv {
namespace {

using test::Codes_In_Step;
using test::Scene;

using Join_And_Or_Test = Scene;

TEST_F(Join_And_Or_Test, Table) {
    struct Row {
        const char* words;
        int n;
        const char* codes;
        const char* slot;
        const char* slot_out;
        long source_moves;
    };
    // With "kissa" at token 1, "ja" is token 3 and "koira" token 5, hence a source move of 4. An
    // adjective such as "iso" after "ja" joins nothing, and neither does a lower-case "turku"
    // after "Helsinki".
    const Row rows[] = {
        {"kissa ja koira on", 1, "", "cat", "cat and dog", 4},
        {"kissa tai koira on", 1, "", "cat", "cat or dog", 4},
        {"kissa ja iso on", 1, "", "cat", "cat", 0},
        {"iso Helsinki ja Turku on", 2, "05", "Helsinki", "Helsinki and Turku", 4},
        {"iso Helsinki ja turku on", 2, "05", "Helsinki", "Helsinki", 0},
        {"p\xE4ivi\xE4 ja \xF6it\xE4 on", 1, "", "days", "days", 0},
    };
    for (const auto& r : rows) {
        At(r.words, r.n, r.codes, {}, r.slot);
        E.Word_Class = 1;
        E.Plural_Flag = 0;
        // A marker that no look-up would give: it shows whether reading the second word leaks into
        // the current word's state.
        E.Headword = "x";
        const long j0 = j(), p0 = p();
        Join_And_Or(E);
        EXPECT_EQ(s(p0), r.slot_out) << r.words;
        EXPECT_EQ(j() - j0, r.source_moves) << r.words;
        EXPECT_EQ(p(), p0) << r.words;
        // The current word keeps its own values.
        EXPECT_EQ(E.Word_Class, 1) << r.words;
        EXPECT_EQ(E.Headword, "x") << r.words;
        EXPECT_TRUE(Codes_In_Step(E, false)) << r.words;
    }
}

TEST_F(Join_And_Or_Test, CommaAfterTheWordJoinsNothing) {
    // At puts blanks between the words, so the tokens are given directly here to place the comma.
    Sentence({"kissa", ", ", "ja", " ", "koira", "."}, 1);
    E.Output_Index = 1;
    E.slot(1) = "cat";
    Join_And_Or(E);
    EXPECT_EQ(s(1), "cat");
    EXPECT_EQ(j(), 1);
}

TEST_F(Join_And_Or_Test, NumberGroup) {
    At("5 - 6 ja 7", 3, "0588", {"5", "-"}, "6");
    E.slot(2) = " ";
    E.slot(4) = " ";
    Join_And_Or(E);
    // The group in slots 1 to 5 shrinks into slot 1. No word stands before it any more, so the
    // codes "0588" must go too, or they would be out of step with Output_Index. The "ja 7" stays
    // unjoined.
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(s(1), "5 - 6");
    EXPECT_EQ(E.Class_Codes, "");
    EXPECT_TRUE(Codes_In_Step(E, false));
}

}  // namespace
}  // namespace kv
