// Rule stage 2, first block: shared prepositions, possession, genitive
// chains, postpositions, verb phrases; and the stage's frame.
#include "finnish_english/stage_2_cases.h"

namespace kv {
namespace {

using Stage_2_Possession_Test = test::Stage_2_Scene;
using test::word;
using test::word_and;

TEST_F(Stage_2_Possession_Test, RuleFamilies) {
    auto after_comma = [](Engine& E) {
        E.Previous_Pending_Word = "in";
        E.slot(E.Output_Index - 1) = ", ";
    };
    Run(&Stage_2::Rules_2_Prepositions_Possession_Genitives,
        {
            {"the same preposition after a comma joins the word, comma and all", "talossa kaupungissa", 2, "01",
             {"in the house"}, "city", "pr", word_and(word(1, "kaupunki", 0, 0, "in"), after_comma), true, 1, "01", 1,
             "in the house, city"},
            {"on the first word a stale previous preposition joins nothing", "kaupungissa", 1, "", {}, "city", "",
             word_and(word(1, "kaupunki", 0, 0, "in"), [](Engine& E) { E.Previous_Pending_Word = "in"; }), false, 1,
             "", 1, "city"},
            {"the adessive before \"on\" is possession", "pojalla on auto", 1, "", {}, "boy", "",
             word(1, "poika", 0, 0, "with"), true, 1, "88", 1, "boy has",
             [](Engine& E) {
                 EXPECT_EQ(E.Source_Index, 3);
                 EXPECT_EQ(E.Pending_Word, "with");
             }},
            {"a plural possessor has \"have\"", "pojilla on auto", 1, "", {}, "boy", "", word(1, "poika", 0, 1, "with"),
             true, 1, "88", 1, "boys have"},
            {"before \"oli\" it is \"had\", whatever the number", "pojilla oli auto", 1, "", {}, "boy", "",
             word(1, "poika", 0, 1, "with"), true, 1, "88", 1, "boy had"},
            {"a degree word before a number joins it as a modifier", "yli viisi", 2, "88", {"over"}, "five", "",
             word(5, "viisi"), true, 1, "05", 1, "over five"},
            {"a negated perfect", "h\xE4n ei tullut", 3, "0178", {"he", "not"}, "come", "", word(3, "tulla", 2), true,
             5, "018803", 3, "has not"},
            {"a simple past", "h\xE4n tuli", 2, "29", {"he"}, "walk", "", word(3, "k\xE4vell\xE4", 1), true, 3, "2903", 3,
             "walked", [](Engine& E) { EXPECT_EQ(E.Word_Marks.substr(2, 2), "pt"); }},
            {"\"clock\" before a number is dropped", "se kello 5", 2, "29", {"it"}, "clock", "", word(1, "kello"), true,
             1, "29", 1, "it"},
            {"a first word is never dropped", "kello 5", 1, "", {}, "clock", "", word(1, "kello"), false, 1, "", 1,
             "clock"},
            {"a word on an even slot moves onto the odd slot before it", "koira", 1, "", {}, "", "",
             word_and(word(1, "koira"),
                      [](Engine& E) {
                          E.Output_Index = 2;
                          E.slot(2) = "dog";
                      }),
             false, 1, "", 1, "dog"},
            {"\"former\" before an adjective is \"even\" and the word moves into its slot", "entinen iso", 2, "05",
             {"former"}, "big", "", word(5, "iso"), false, 1, "", 1, "even big"},
        });
}

TEST_F(Stage_2_Possession_Test, PostpositionGoesBeforeItsGenitive) {
    // The comma goes after the phrase, but a closing mark of the sentence
    // stays where it is.
    for (const char* end : {" ", "."}) {
        SCOPED_TRACE(end);
        At("talon edess\xE4", 2, "01", {"house"}, "ahead", "g1", end);
        Word(1, "edess\xE4");
        EXPECT_EQ(Stage_2(E).Rules_2_Prepositions_Possession_Genitives(), Flow::Finished);
        EXPECT_EQ(s(1), "ahead the house");
        EXPECT_EQ(codes(), "88");
        EXPECT_EQ(mark(1), "  ");
        EXPECT_EQ(E.token(4), std::string(end) == " " ? ", " : ".");
    }
}

TEST_F(Stage_2_Possession_Test, TheStageLeavesOrHandsTheWordOn) {
    // A word finished by the first block gets no second code further on.
    At("pojalla on auto", 1, "", {}, "boy");
    Word(1, "poika");
    E.Pending_Word = "with";
    Finnish_English_Rules_2(E);
    EXPECT_EQ(codes(), "88");
    EXPECT_EQ(s(1), "boy has");
    // A word that no rule finishes goes on down the chain, whose end gives
    // it its code.
    At("talo", 1, "", {}, "house");
    Word(1, "talo", 0, 1);
    Finnish_English_Rules_2(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    // The first word of a sentence: a rule test that reads the slot or the
    // mark before it does not hold, so that no rule merges it into a slot
    // before the sentence; it reaches the first word's default code.
    At("talo on", 1, "", {}, "house");
    Word(1, "talo");
    Finnish_English_Rules_2(E);
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(s(1), "house");
    EXPECT_EQ(codes(), "01");
}

}  // namespace
}  // namespace kv
