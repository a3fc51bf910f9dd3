// "Which has" clauses, prepositional phrase swaps and English possessives.
#include "finnish_english/scene.h"

namespace kv {
namespace {

using test::Codes_In_Step;
using test::Scene;

using Which_Has = Scene;

// Words stand in the odd slots, so the second word is slot 3, and Class_Codes holds two characters
// for each word before it. Here the slot index and codes must come back as they were.
TEST_F(Which_Has, SecondWordIsLeftAlone) {
    At("talo auto", 2, "01", {}, "car");
    long flag = 0;
    Which_Has_Clause(E, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(p(), 3);
    EXPECT_EQ(E.Class_Codes, "01");
}

// The current word starts in slot 7 (2 * 4 - 1). "man", "to have house" and "car" collapse into
// slot 3, with "to have" turned into "which has". "sees" keeps its 03 and the merged slot is coded
// 88, so 030101 becomes 0388.
TEST_F(Which_Has, RelativeClause) {
    At("näkee miehen talollinen auton", 4, "030101", {"sees", "man", "to have house"}, "car", "g1g1g1");
    E.flag(7) = 1;
    long flag = 0;
    Which_Has_Clause(E, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(p(), 3);
    EXPECT_EQ(s(3), "a car which has house man");
    EXPECT_EQ(E.Class_Codes, "0388");
    // The marks of the merged words go; those before them stay.
    EXPECT_EQ(marks(1, 6), "g1    ");
    EXPECT_TRUE(Codes_In_Step(E, true));
    // With a plural the current word is finished first.
    At("näkee miehen talollinen autot", 4, "030101", {"sees", "man", "to have house"}, "car");
    E.flag(7) = 1;
    E.Plural_Flag = 1;
    E.Word_Class = 1;
    flag = 0;
    Which_Has_Clause(E, flag);
    // The verb follows the plural as "which have". Only the ending is compared, which leaves the
    // form of the finished head noun open.
    EXPECT_TRUE(ends_with(s(3), " which have house man")) << s(3);
}

TEST_F(Which_Has, PrepositionalPhraseSwap) {
    At("talossa koira kissa", 3, "0101", {"in house", "dog"}, "cat", "pr");
    E.slot(4) = ", ";
    long flag = 0;
    Which_Has_Clause(E, flag);
    // A flag of 0 means the current word is still unfinished: the codes cover just the two swapped
    // slots, both now 88.
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(s(1), "dog");
    EXPECT_EQ(s(3), "in house");
    EXPECT_EQ(E.Class_Codes, "8888");
    EXPECT_TRUE(Codes_In_Step(E, false));
    // A plain blank before the current word: no swap.
    At("talossa koira kissa", 3, "0101", {"in house", "dog"}, "cat", "pr");
    Which_Has_Clause(E, flag);
    EXPECT_EQ(s(1), "in house");
}

TEST_F(Which_Has, NounBeforeAPrepositionalPhrase) {
    At("talossa koira kissa", 3, "0101", {"in house", "dog"}, "cat", "pr");
    // With a pending word the two earlier slots merge instead of swapping, even across a plain
    // blank. The current word moves from slot 5 to slot 3, and 0101 shrinks to a single 88.
    E.Pending_Word = "to";
    long flag = 0;
    Which_Has_Clause(E, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(p(), 3);
    EXPECT_EQ(s(1), "dog in house");
    EXPECT_EQ(s(3), "cat");
    EXPECT_EQ(s(2), ", ");
    EXPECT_EQ(E.Class_Codes, "88");
    EXPECT_TRUE(Codes_In_Step(E, false));
}

TEST_F(Which_Has, GenitiveWithAPendingPreposition) {
    At("iso yhti\xF6n toimisto", 3, "0501", {"big", "company"}, "office");
    E.Pending_Word = "in";
    E.Word_Class = 5;
    E.flag(3) = 1;
    long flag = 0;
    Which_Has_Clause(E, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(p(), 3);
    EXPECT_EQ(s(3), "in the company's office");
    EXPECT_EQ(E.Class_Codes, "0501");
    EXPECT_EQ(marks(3, 2), "pr");
    EXPECT_EQ(E.flag(3), 0);
    EXPECT_TRUE(Codes_In_Step(E, true));
    // A capitalised head noun takes no "the"; a plural possessor the bare apostrophe.
    At("iso yhti\xF6n toimisto", 3, "0501", {"big", "company"}, "Office");
    E.Pending_Word = "in";
    E.Word_Class = 5;
    E.flag(3) = 1;
    E.Previous_Plural_Flag = 1;
    // The flag still holds 1 from the first call, and the join acts all the same.
    Which_Has_Clause(E, flag);
    EXPECT_EQ(s(3), "in company' Office");
}

}  // namespace
}  // namespace kv
