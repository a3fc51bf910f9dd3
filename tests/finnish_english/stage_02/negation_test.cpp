// Rule stage 2, fifth and sixth blocks: word fixes, negation, coordination,
// pronoun and verb fixes and possessive joins; and the coordinated noun.
#include "finnish_english/stage_2_cases.h"

namespace kv {
namespace {

using Stage_2_Negation_Test = test::Stage_2_Scene;
using test::word;
using test::word_and;

// The verb form decides where the negation ends up. For "tule" the auxiliary moves into the verb's
// slot and slot 3 is left empty; for "tullut", form 2, it stays in slot 3 and the verb keeps slot
// 5. Either way the negation's code 78 becomes 88, so a later rule no longer finds a pending
// negation. Spaces are compared exactly, including the double one in "does not  come" and the one
// at the end of "has not ".
TEST_F(Stage_2_Negation_Test, WordFixesNegationCoordination) {
    Run(&Stage_2::Rules_2_Word_Fixes_Negation,
        {
            {"a verb after the negation verb takes \"does not\"", "h\xE4n ei tule", 3, "0178", {"he", "not"}, "come", "",
             word(3, "tulla"), true, 5, "018803", 5, "does not  come",
             [](Engine& E) { EXPECT_EQ(E.slot(3), ""); }},
            {"a perfect after it takes \"has not\" in the negation's slot", "h\xE4n ei tullut", 3, "0178",
             {"he", "not"}, "come", "", word(3, "tulla", 2), true, 5, "018803", 3, "has not "},
            {"after a plural word, \"have not\"", "he eiv\xE4t tulleet", 3, "0178", {"they", "not"}, "come", "",
             word_and(word(3, "tulla", 2), [](Engine& E) { E.Previous_Plural_Flag = 1; }), true, 5, "018803", 3,
             "have not "},
            {"\"that not\" is two output words", "ettei", 1, "", {}, "that not", "", word(8, "ettei"), true, 3, "8878", 3,
             "not", [](Engine& E) { EXPECT_EQ(E.Rule_Fired_Flag, 1); }},
            {"\"shoot\" with \"alas\" two words on", "ampui koneen alas", 1, "", {}, "shoot", "", word(3, "ampua"),
             false, 1, "", 1, "shoot down", [](Engine& E) { EXPECT_EQ(E.token(5), ""); }},
            {"\"alas\" right after is left alone", "ampui alas", 1, "", {}, "shoot", "", word(3, "ampua"), false, 1, "",
             1, "shoot"},
            {"a month name takes its capital", "maanantai", 1, "", {}, "monday", "", word(1, "maanantai"), false, 1, "",
             1, "Monday"},
            {"a noun before \"ja\" after a slot ending in \"or\"", "koirat kissat ja hiiret", 2, "01", {"dogs or"},
             "cats", "", word(1, "kissa"), true, 3, "0101", 3, "cats and",
             [](Engine& E) {
                 // The index moves from 3 to 5 because "ja" is consumed as the "and" of "cats
                 // and". Without "ja", as in the next row, the noun joins slot 1 instead, gives up
                 // the code there and goes on with the flag at 0.
                 EXPECT_EQ(E.Source_Index, 5);
                 EXPECT_EQ(E.Rule_Fired_Flag, 1);
             }},
            {"a noun after a slot ending in \"or\" joins it and goes on", "koirat kissat", 2, "01", {"dogs or"}, "cats",
             "", word(1, "kissa"), false, 1, "", 1, "dogs or cats",
             [](Engine& E) { EXPECT_EQ(E.Rule_Fired_Flag, 0); }},
            {"the second of two phrases with another preposition", "talossa ja katolla", 3, "0188",
             {"in the house", "and"}, "on the roof", "", word(9, "katto"), false, 3, "01", 3, "on the roof",
             [](Engine& E) { EXPECT_EQ(E.slot(1), "in the house and"); }},
            {"a phrase with \"from\" is never joined", "talosta ja kaupungista", 3, "0188", {"from the house", "and"},
             "from the city", "", word(9, "kaupunki"), false, 5, "0188", 5, "from the city"},
        });
}

TEST_F(Stage_2_Negation_Test, NameFlagOfAnEarlierRuleDoesNotEndTheStage) {
    // A name phrase may leave the flag set without finishing the word: the
    // coordination's flag test then leaves only when the word has its code.
    At("koirat kissat", 2, "01", {"dogs or"}, "cats");
    Word(1, "kissa");
    // Set by hand to stand for an earlier rule. The same words with the flag at 0 are in the table
    // above, and the outcome must not differ.
    E.Rule_Fired_Flag = 1;
    // Finished here would end the stage for a word that has no code yet, leaving the codes one
    // short of the slots.
    EXPECT_EQ(Stage_2(E).Rules_2_Word_Fixes_Negation(), Flow::Go_On);
    EXPECT_EQ(s(1), "dogs or cats");
    // With false, the check allows for a current word whose code is still to come. The join into
    // slot 1 must also have withdrawn the "01" of "dogs or", or there would be one code too many.
    EXPECT_TRUE(test::Codes_In_Step(E, false));
}

TEST_F(Stage_2_Negation_Test, PronounsVerbsPossessives) {
    Run(&Stage_2::Rules_2_Pronouns_Verbs_Possessives,
        {
            {"\"se\" left as the look-up gave it", "se", 1, "", {}, "se", "", word(1, "se"), false, 1, "", 1, "it",
             [](Engine& E) { EXPECT_EQ(E.Word_Class, 29); }},
            {"\"from year\" with a number and \"l\xE4htien\"", "vuodesta 2000 l\xE4htien", 1, "", {}, "from year", "",
             word(1, "vuosi"), false, 1, "", 1, "as from the year 2000",
             [](Engine& E) {
                 // Both the number (token 3) and "lähtien" (token 5) are consumed, so the index
                 // ends on the last word used. The phrase now acts as a preposition-like particle,
                 // hence class 8 in place of 1.
                 EXPECT_EQ(E.Source_Index, 5);
                 EXPECT_EQ(E.Word_Class, 8);
             }},
            {"a verb before its pronoun object", "minua auttaa", 2, "01", {"me"}, "help", "",
             word(3, "auttaa", 0, 0, "to"), true, 1, "88", 1, "to help me"},
            {"a plural possessor takes an apostrophe", "ty\xF6l\xE4isten auto", 2, "01", {"the workers"}, "car", "g1",
             word_and(word(1, "auto"), [](Engine& E) { E.Previous_Plural_Flag = 1; }), true, 1, "01", 1,
             "the workers' car"},
            {"a singular possessor \"'s\"", "pojan auto", 2, "01", {"the boy"}, "car", "g1", word(1, "auto"), true, 1,
             "01", 1, "the boy's car"},
            {"\"more\" before punctuation", "lis\xE4\xE4", 1, "", {}, "more", "", word(5, "lis\xE4\xE4"), true, 1, "05", 1,
             "more"},
            {"a singular genitive first word and a plural genitive join in slot 1", "pojan kirjojen", 2, "01", {"boy"},
             "book", "",
             word_and(word(1, "kirja", 0, 1),
                      [](Engine& E) {
                          // Flags go by output slot: 1 is the possessor already written, 3 the
                          // current word. Both must be genitive for this join, after which the
                          // word sits in slot 1 without a code and goes on.
                          E.flag(1) = 1;
                          E.flag(3) = 1;
                      }),
             false, 1, "", 1, "boy's book"},
        });
}

// A preposition and possessive at the head of the noun's slot must come before the modifier in the
// slot before it: "big" and "in his house" give "in his big house". Without a possessive only the
// preposition is taken off, and "big" stays in its own slot. "in hers" shows that the possessive
// has to be a whole word, since "her" is merely how "hers" begins.
TEST_F(Stage_2_Negation_Test, JoinPrepositionPossessive) {
    struct Row {
        const char* slot;
        long flag;
        // Compared only when nothing was joined; after a join the text is in slot 1.
        const char* slot_after;
        const char* joined;
    };
    for (const Row& row : {Row{"in his house", 1, "house", "in his big house"}, Row{"in the house", 0, "the house", "big"},
                           Row{"in house", 0, "house", "big"}, Row{"in hers", 0, "hers", "big"},
                           Row{"in his house in town", 1, "house town", "in his big house town"}}) {
        SCOPED_TRACE(row.slot);
        At("iso talossaan", 2, "05", {"big"}, row.slot);
        Word(9, "talo");
        // The preposition to look for comes from the previous word's pending one, not from the
        // slot text alone.
        E.Previous_Pending_Word = "in";
        // Handed to the function as its result: it turns 1 only when a possessive was moved, and
        // starts at 0 so that the other rows can show it untouched.
        long flag = 0;
        Join_Preposition_Possessive(E, flag);
        EXPECT_EQ(flag, row.flag);
        EXPECT_EQ(s(1), row.joined);
        if (row.flag) {
            EXPECT_EQ(p(), 1);
            // The pending word grows from the preposition to "in his", matching what now stands at
            // the head of slot 1.
            EXPECT_EQ(E.Pending_Word, "in his");
            // The modifier's 05 gives way to the noun's 01, one code for the one slot left.
            EXPECT_EQ(codes(), "01");
        } else {
            EXPECT_EQ(s(3), row.slot_after);
        }
    }
}

}  // namespace
}  // namespace kv
