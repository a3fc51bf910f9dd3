// The degree rules: articles and "to be" removed, degree words and numerals
// before the word, "out of", approximate and compound numerals.
#include "finnish_english/scene.h"

namespace kv {
namespace {

using test::Codes_In_Step;
using test::Scene;

using Degree = Scene;

struct Row {
    const char* words;
    int n;
    const char* codes;
    std::vector<std::string> before;
    const char* slot;
    const char* marks;
    const char* slot_out;     // slot at Output_Index afterwards
    const char* pending_out;
    long output_moves;
};

TEST_F(Degree, Table) {
    const Row rows[] = {
        {"talo on", 1, "", {}, "a data item", "", "data item", "", 0},
        {"talo on", 1, "", {}, "an old man", "", "old man", "", 0},
        {"talo on", 1, "", {}, "the big house", "", "big house", "", 0},
        {"opettajaksi on", 1, "", {}, "to be a teacher", "", "teacher", "to be", 0},
        {"iso opettajaksi on", 2, "05", {"big"}, "to be a teacher", "  ", "teacher", "to be", 0},
        // After a plain noun "to be" stays.
        {"talo opettajaksi on", 2, "01", {"house"}, "to be a teacher", "  ", "to be a teacher", "", 0},
        // "out of" a number.
        {"kolme viidest\xE4 on", 2, "05", {"three"}, "from five", "  ", "out of five", "", 0},
        // An approximate number joins the number after it.
        {"noin viisi on", 2, "05", {"about"}, "five", "  ", "about five", "", -2},
        // The word moves into an empty slot before it.
        {"_ talossa on", 2, "08", {""}, "in house", "  ", "house", "in", -2},
    };
    for (const auto& r : rows) {
        At(r.words, r.n, r.codes, r.before, r.slot, r.marks);
        const long p0 = p();
        Degree_Rules(E);
        EXPECT_EQ(s(p()), r.slot_out) << r.words;
        EXPECT_EQ(E.Pending_Word, r.pending_out) << r.words;
        EXPECT_EQ(p() - p0, r.output_moves) << r.words;
        EXPECT_TRUE(Codes_In_Step(E, E.Rule_Fired_Flag > 0)) << r.words;
    }
}

TEST_F(Degree, MuchMore) {
    // On the first word (no word before it to test) "to be" goes.
    At("isommaksi on", 1, "", {}, "to be bigger", "");
    Degree_Rules(E);
    EXPECT_EQ(s(1), "bigger");
    // Further on a "to be" slot after a modifier returns earlier.
    At("paljon isommaksi on", 2, "05", {"much"}, "to be bigger", "  ");
    Degree_Rules(E);
    EXPECT_EQ(s(3), "bigger");
    EXPECT_EQ(E.Pending_Word, "to be");
    EXPECT_EQ(s(1), "much");
}

TEST_F(Degree, DanglingPrepositionOnThePreviousWord) {
    At("talo puutarhassa on", 2, "01", {"house in"}, "in garden", "  ");
    Degree_Rules(E);
    EXPECT_EQ(s(1), "house,");
    At("talo puutarhassa on", 2, "01", {"about"}, "in garden", "  ");
    Degree_Rules(E);
    EXPECT_EQ(s(1), "about");
}

TEST_F(Degree, CompoundNumeral) {
    At("viisi sataa on", 2, "05", {"five"}, "hundred", "Nu");
    Degree_Rules(E);
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(s(1), "five hundred");
    EXPECT_EQ(marks(1, 2), "  ");
    EXPECT_TRUE(Codes_In_Step(E, false));
}

TEST_F(Degree, CountedNounIsPluralAndTheCountEndsWithTheSentence) {
    At("kaksi talo on", 1, "", {}, "in two", "");
    E.Word_Class = 5;
    Degree_Rules(E);
    EXPECT_EQ(E.Counted_Noun_Index, 3);
    // The next word is counted.
    At("kaksi talo on", 2, "05", {"two"}, "in house", "  ");
    E.Counted_Noun_Index = 3;
    E.Word_Class = 1;
    Degree_Rules(E);
    EXPECT_EQ(s(3), "houses");
    // A new sentence starts without a count.
    E.Counted_Noun_Index = 3;
    Reset_Sentence_State(E);
    EXPECT_EQ(E.Counted_Noun_Index, 0);
}

}  // namespace
}  // namespace kv
