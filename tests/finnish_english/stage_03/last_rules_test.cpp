// Rule stage 3, its last two blocks (clause patterns, genitive joins and
// code fixes; article removal, agreement and the last rules) and the stage
// as a whole: every word it does not finish goes on, and the chain still
// finishes every word.
#include "finnish_english/stage_3_cases.h"

namespace kv {
namespace {

using Stage_3_Last_Rules_Test = test::Stage_3_Scene;

// Each row holds a name, a setup, whether the block is expected to finish the current word, and
// the checks. Given takes the sentence, the number of the current word, the codes and slots of the
// words before it, then the current slot and its class, with marks and a pending word if needed.
// Word n stands at position 2n-1 and separators at the even ones, while codes and marks use two
// characters a word. So finishing "rise", class 3, turns "88" into "8803", and joining "5 and 6"
// into slot 1 shrinks "0588" to a single "05".
TEST_F(Stage_3_Last_Rules_Test, ClausePatternsAndCodeFixes) {
    Run_Cases(&Stage_3::Rules_3_Clause_Patterns_Code_Fixes, {
        {"the genitive attribute before the current noun is recorded",
         [&] { Given("n\xE4kee ison pojan", 3, "0305", {"sees", "big"}, "boy", 1, "  g1"); E.flag(5) = 1; }, false,
         [&] { EXPECT_EQ(E.Genitive_Attribute_Slot, 3); }},
        {"a verb after a comma makes the noun before it neutral",
         [&] { Given("talo tulee", 2, "01", {"house"}, "comes", 3); E.token(2) = ", "; }, false,
         [&] { EXPECT_EQ(codes(), "88"); }},
        {"a noun before \"- ja\"",
         [&] { Given("x talo ja", 2, "01", {"x"}, "house", 1); E.token(4) = "- "; }, true,
         [&] { EXPECT_EQ(s(3), "house and"); EXPECT_EQ(j(), 5); EXPECT_EQ(codes(), "0101"); }},
        {"an -ing form of a -misen word before its genitive",
         [&] { Given("kirjan lukemisen", 2, "01", {"book"}, "reading", 1, "g1"); }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "reading book"); EXPECT_EQ(codes(), "88"); }},
        {"a plural noun before \"kuin\"",
         [&] { Given("paljon koiria kuin", 2, "05", {"as many"}, "dog", 1); E.Plural_Flag = 1; }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "as many dogs as"); EXPECT_EQ(j(), 5); }},
        {"a verb before a number takes \"to\"",
         [&] { Given("ja nousta 5", 2, "88", {"and"}, "rise", 3); }, true,
         [&] { EXPECT_EQ(s(3), "to rise"); EXPECT_EQ(codes(), "8803"); }},
        {"the same preposition with a possessive after the bare one",
         [&] {
             // The pending "in their" repeats the "in" that already opens slot 1, so the join
             // writes it once and puts the possessive straight after it: "in" + "their" + "house"
             // + "dog".
             Given("talossa heid\xE4n koirassaan", 2, "01", {"in house"}, "dog", 1, "", "in their");
             E.Previous_Pending_Word = "in";
         },
         true, [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "in their house dog"); }},
        {"a multi-word preposition does not",
         [&] {
             // "in front of" also begins with "in", yet what follows is no possessive, so a match
             // on the first word alone must not trigger the join.
             Given("talossa x", 2, "01", {"in house"}, "dog", 1, "", "in front of");
             E.Previous_Pending_Word = "in";
         },
         false, [&] { EXPECT_EQ(s(1), "in house"); }},
        {"two numbers in digits joined by \"and\"",
         [&] { Given("5 ja 6", 3, "0588", {"5", "and"}, "6", 5, "Nu"); }, true,
         [&] { EXPECT_EQ(s(1), "5 and 6"); EXPECT_EQ(codes(), "05"); }},
    });
}

// An expected false does not mean that nothing changed: a rule may edit slots, marks or codes and
// still let the word go on. After "hyvin", for instance, slot 1 turns from "well" into "very" and
// gains the mark "g1", but "big" is left unfinished.
TEST_F(Stage_3_Last_Rules_Test, LastRules) {
    Run_Cases(&Stage_3::Rules_3_Last_Rules, {
        {"the slot is trimmed and loses its article",
         [&] { Given("x", 1, "", {}, "  the house ", 1); }, false, [&] { EXPECT_EQ(s(1), "house"); }},
        {"a word that only begins with the letters of an article keeps them",
         [&] { Given("x", 1, "", {}, "theatre", 1); }, false, [&] { EXPECT_EQ(s(1), "theatre"); }},
        {"\"is\" after a noun marked plural, an adjective finished",
         [&] { Given("talot x", 2, "01", {"houses"}, "is big", 5, "pl"); }, true,
         [&] { EXPECT_EQ(s(3), "are big"); EXPECT_EQ(codes(), "0105"); }},
        {"\"- ja\" and \"tai\" two words later",
         [&] { Given("talo ja x tai", 1, "", {}, "house", 1); E.token(2) = "- "; E.token(5) = "tai"; }, false,
         [&] { EXPECT_EQ(s(1), "house and or"); EXPECT_EQ(j(), 5); }},
        {"\"well\" before an adjective after \"hyvin\"",
         [&] { Given("hyvin iso", 2, "08", {"well"}, "big", 5); }, false,
         [&] { EXPECT_EQ(s(1), "very"); EXPECT_EQ(mark(1), "g1"); }},
        {"\"saa\" before a verb is \"can\"",
         [&] { Given("saa tulla", 2, "03", {"gets"}, "come", 3); E.Previous_Headword = "saa"; }, true,
         [&] { EXPECT_EQ(s(1), "can"); EXPECT_EQ(codes(), "0303"); }},
        {"\"about\" before an empty next token",
         [&] { Given("noin", 1, "", {}, "about", 8); }, true, [&] { EXPECT_EQ(codes(), "05"); }},
        {"a pending \"would\" takes in the negation verb",
         [&] { Given("ei tulisi", 2, "78", {"not"}, "come", 3, "", "would"); call.Negation_Slot = 1; }, false,
         [&] {
             // The verb is still unfinished here, so the negation waits in the pending word
             // together with "would".
             EXPECT_EQ(E.Pending_Word, "would not");
             // Left in place, "not" would appear a second time once the pending word is written.
             EXPECT_EQ(s(1), "");
             // The pair "78" is overwritten, not removed, so the emptied slot still has its code.
             EXPECT_EQ(codes(), "88");
             EXPECT_EQ(call.Negation_Slot, 1);
         }},
        {"only a whole \"on monday\" is a weekday with \"on\"",
         [&] { Given("x tullut", 2, "88", {"on monday"}, "come", 3); E.Verb_Form_Code = 2; }, false,
         [&] { EXPECT_EQ(codes(), "01"); }},
        {"a month takes its day number",
         [&] {
             // The number is word 2, at position 3; the input index ends there because the month
             // has taken it in.
             Given("toukokuu 5", 1, "", {}, "may", 1);
             // The list has a blank on both sides of each name, including the first and the last.
             E.Month_And_Day_Names = " january may ";
         },
         false, [&] { EXPECT_EQ(s(1), "may 5"); EXPECT_EQ(j(), 3); }},
    });
}

// A word that no rule of the stage finishes goes on through the chain,
// whose end gives it its code.
TEST_F(Stage_3_Last_Rules_Test, WordThatNoRuleFinishesGoesOn) {
    // The blanks and the article are there for the last rules to strip; "05" covers only the first
    // word, so the second still needs its code.
    Given("iso talo", 2, "05", {"big"}, " the house ", 1);
    // This calls the stage's entry point, not one block, so the word passes through all that
    // follows.
    Finnish_English_Rules_3(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    // Only the ending is checked, which leaves later rules free to put something before the noun,
    // but it must stay in its own slot 3.
    EXPECT_TRUE(ends_with(s(3), "house"));
}

}  // namespace
}  // namespace kv
