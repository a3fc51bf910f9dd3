// Rule stage 11: each block of its rule list on small sentences in the
// making, and the stage as the chain runs it.
#include "finnish_english/stage_11/stage_11.h"
#include "finnish_english/stage_block_test.h"

namespace kv {
namespace {

using Case = test::Block_Case;
using Stage_11_Test = test::Stage_Block_Test;
using test::Genitive;
using test::Previous_Genitive;

using namespace stage_11;

// The blocks as the table rows take them.
const test::Block Verb_Forms_Agreement_Single_Words = test::On_View<&Stage_11::Verb_Forms_Agreement_Single_Words>;
const test::Block Genitive_Merges_Possessives_Participles =
    test::On_View<&Stage_11::Genitive_Merges_Possessives_Participles>;
const test::Block Genitive_Joins_Infinitives_Agreement =
    test::On_View<&Stage_11::Genitive_Joins_Infinitives_Agreement>;
const test::Block Possessors_Names_Pending_Prepositions =
    test::On_View<&Stage_11::Possessors_Names_Pending_Prepositions>;

TEST_F(Stage_11_Test, VerbFormsAgreementSingleWords) {
    const Case cases[] = {
        // Rule 1: the -massa form after a noun takes "is".
        {"massa", Verb_Forms_Agreement_Single_Words, "poika lukemassa", 2, "01", {"boy"}, "read", "", 3, "lukea", 0, 0, "",
         [](Engine& E) { E.Ing_Form_Flag = 1; }, true, "boy is reading", "0103", 0},
        // Rule 11: the same pending preposition on two nominals joins them.
        {"same pending", Verb_Forms_Agreement_Single_Words, "talossa autossa", 2, "01", {"in the house"}, "car", "", 1,
         "auto", 0, 0, "in", [](Engine& E) { E.Previous_Pending_Word = "in"; }, true, "in the house car", "01", 0},
        // Rule 13: "do" with a held "be" verb in a question.
        {"do held", Verb_Forms_Agreement_Single_Words, "onko h\xE4n", 1, "", {}, "do", "", 8, "", 0, 0, "",
         [](Engine& E) {
             E.Held_Verb = "be happy";
             E.token(E.Source_Count) = "?";
         },
         true, "is", "88", 0},
        // Rule 20: "kannattaa" as the first word.
        {"worth", Verb_Forms_Agreement_Single_Words, "Kannattaa", 1, "", {}, "pay", "", 3, "kannattaa", 0, 0, "", nullptr,
         true, "worth", "88", 0},
        // Rule 21: "prosenttiin" after a number is consumed; the rules go on.
        {"per cent", Verb_Forms_Agreement_Single_Words, "5 prosenttiin", 1, "", {}, "5", "", 5, "5", 0, 0, "", nullptr,
         false, "5 per cent", "", 2},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 4: an object pronoun moves after its verb, its slot emptied.
    At("sinua n\xE4" "en", 2, "29", {"you"}, "see");
    Word(3, "n\xE4" "en");
    Stage_11 R(E);
    R.Verb_Forms_Agreement_Single_Words();
    EXPECT_EQ(s(1), "");
    EXPECT_EQ(s(3).substr(0, 7), "see you");
}

TEST_F(Stage_11_Test, GenitiveMergesPossessivesParticiples) {
    const Case cases[] = {
        // Rule 28: "the " noun " of " possessor.
        {"of the possessor", Genitive_Merges_Possessives_Participles, "h\xE4nen talonsa", 2, "01", {"his"}, "house", "",
         1, "talo", 0, 0, "", [](Engine& E) { E.Previous_Pending_Word = E.Possessor_Pronoun = "his"; }, true,
         "the house of his", "88", 0},
        // Rule 33: a postposition in front of its genitive.
        {"postposition", Genitive_Merges_Possessives_Participles, "talon takana", 2, "01", {"from the house"}, "behind",
         "g1", 81, "takana", 0, 0, "", nullptr, true, "behind the house", "88", 0},
        // Rule 39: the possessive ending after a genitive noun.
        {"possessive ending", Genitive_Merges_Possessives_Participles, "ja pojan kirja", 3, "0101", {"and", "boy"},
         "book", "  g1", 1, "kirja", 0, 0, "", nullptr, true, "and boy's book", "0101", 0},
        // Rule 40: a pending preposition before a modifier.
        {"pending before modifier", Genitive_Merges_Possessives_Participles, "isossa", 1, "", {}, "big", "", 5, "iso", 0,
         0, "in", nullptr, true, "in big", "05", 0},
        // Rule 38: a modifier after a noun.
        {"modifier after noun", Genitive_Merges_Possessives_Participles, "talo iso", 2, "01", {"house"}, "big", "", 5,
         "iso", 0, 0, "", nullptr, true, "house big", "0105", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 26: punctuation after a nominal re-codes the first "95" only.
    At("on x on talo", 4, "950195", {"is", "x", "is"}, "house", "", "!");
    Word(1, "talo", 0, 1);
    E.Pending_Word = "x";
    Stage_11 R(E);
    R.Genitive_Merges_Possessives_Participles();
    EXPECT_EQ(Left(codes(), 6), "880195");
}

TEST_F(Stage_11_Test, GenitiveJoinsInfinitivesAgreement) {
    const Case cases[] = {
        // Rule 48: a genitive noun before an adjective: "'s".
        {"genitive adjective", Genitive_Joins_Infinitives_Agreement, "pojan iso", 2, "01", {"boy"}, "big", "g1", 5, "iso",
         0, 0, "", nullptr, true, "boy's big", "05", 0},
        // Rule 52: genitive, modifier and noun as one " of the " phrase; not finished.
        {"of the phrase", Genitive_Joins_Infinitives_Agreement, "talon iso ovi", 3, "0105", {"house", "big"}, "door",
         "g1  ", 1, "ovi", 0, 1, "", nullptr, false, "big doors of the house", "", 0},
        // Rule 68: a thousands group written apart.
        {"thousands", Genitive_Joins_Infinitives_Agreement, "5 000", 2, "05", {"5"}, "000", "", 5, "000", 0, 0, "",
         nullptr, true, "5000", "05", 0},
        // Rule 75: "change" after the negation verb.
        {"does not change", Genitive_Joins_Infinitives_Agreement, "ei muutu", 2, "78", {"not"}, "change", "", 3, "muuttua",
         0, 0, "", nullptr, true, " does not change", "8888", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_11_Test, PossessorsNamesPendingPrepositions) {
    const Case cases[] = {
        // Rule 87: "more than " before "other ...".
        {"more than", Possessors_Names_Pending_Prepositions, "muut enemm\xE4n", 2, "01", {"other people"}, "more", "", 1,
         "enemm\xE4n", 0, 0, "", nullptr, true, "more than other people", "01", 0},
        // Rule 88: a second nominal under the same pending preposition.
        {"same preposition", Possessors_Names_Pending_Prepositions, "talossa kadulla", 2, "01", {"in the house"},
         "street", "", 1, "katu", 0, 0, "in", [](Engine& E) { E.Previous_Pending_Word = "in"; }, true,
         "in the house in the street", "0101", 0},
        // Rule 92: a simple past verb.
        {"simple past", Possessors_Names_Pending_Prepositions, "k\xE4veli", 1, "", {}, "walk", "", 3, "k\xE4vell\xE4", 1, 0,
         "", nullptr, true, "walked", "03", 0},
        // Rule 100: a rising percentage, "nousussa" consumed.
        {"up percent", Possessors_Names_Pending_Prepositions, "5 prosenttia nousussa", 2, "05", {"5"}, "per cent", "", 1,
         "prosentti", 0, 0, "", nullptr, true, "up 5 percent", "05", 2},
    };
    for (const Case& c : cases) Expect(c);
    // Rules 81 and 82: a first name in both lists leaves "her".
    At("Kim", 1, "", {}, "kim");
    Word(2, "kim");
    E.Pending_Word = "x";
    E.Finnish_Male_Names = " kim ";
    E.Finnish_Female_Names = " kim ";
    Stage_11 R(E);
    R.Possessors_Names_Pending_Prepositions();
    EXPECT_EQ(E.Possessor_Pronoun, "her");
}

TEST_F(Stage_11_Test, FaultsAndTheStage) {
    // Rule 21 at the end of the token array: the look-ahead faults, the test
    // holds; an empty slot counts as ending in a digit.
    At("x", 1, "", {}, "");
    Word(5, "x");
    E.Source_Index = E.Source_Tokens.Hi() - 1;
    Stage_11 R(E);
    R.Verb_Forms_Agreement_Single_Words();
    EXPECT_EQ(s(1), " per cent");
    // The whole stage: a word that no rule finishes is handed on and gets
    // its code from the later stages; one that a rule finishes, one code.
    At("talot", 1, "", {}, "houses");
    Word(1, "talo", 0, 1);
    E.Pending_Word = "x";
    Finnish_English_Rules_11(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    At("Kannattaa", 1, "", {}, "pay");
    Word(3, "kannattaa");
    Finnish_English_Rules_11(E);
    EXPECT_EQ(codes(), "88");
}

}  // namespace
}  // namespace kv
