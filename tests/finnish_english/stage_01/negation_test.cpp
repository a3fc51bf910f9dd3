// Rule stage 1, sixth block: negation placed before its verb, quantities,
// "when"/"while" clauses and verbal nouns in their case forms.
#include "finnish_english/chain_scene.h"

namespace kv {
namespace {

using Stage_1_Negation_Test = test::Chain_Scene;

TEST_F(Stage_1_Negation_Test, NegationVerbBeforeItsVerb) {
    // "ei tule": the negation's slot is emptied and coded "88"; the verb
    // takes "does not" (two blanks, which the post-editing collapses).
    At("h\xE4n ei tule", 3, "0178", {"he", "not"}, "come");
    Word(3, "tulla");
    Finnish_English_Rules_1(E);
    EXPECT_EQ(s(5), "does not  come");
    EXPECT_EQ(s(3), "");
    EXPECT_EQ(codes(), "018803");
    // After a plural word: "do not".
    At("he eiv\xE4t tule", 3, "0178", {"they", "not"}, "come");
    Word(3, "tulla");
    E.Previous_Plural_Flag = 1;
    Finnish_English_Rules_1(E);
    EXPECT_EQ(s(5), "do not  come");
    // "been" after a negation.
    At("ei ole ollut", 3, "7895", {"not", "is"}, "been");
    Word(5, "olla");
    Finnish_English_Rules_1(E);
    EXPECT_EQ(s(5), "has not been");
    EXPECT_EQ(Left(codes(), 2), "88");
    EXPECT_TRUE(test::Codes_In_Step(E, true));
}

// Rule 4: a passive participle after "be" takes "has been" or "have been"
// by the auxiliary, "not been" after "ei ole", whose "is not" is singular.
TEST_F(Stage_1_Negation_Test, PassivePerfectAfterBe) {
    const struct {
        const char* words;
        const char* auxiliary;
        const char* previous_headword;
        const char* phrase;
    } cases[] = {
        {"se on tallennettu", "is", "on", "has been"},
        {"ne ovat tallennettu", "are", "ovat", "have been"},
        {"se ei_ole tallennettu", "is not", "ei ole", "has not been"},
        {"ne eiv\xE4t_ole tallennettu", "are not", "eiv\xE4t ole", "have not been"},
    };
    for (const auto& c : cases) {
        At(c.words, 3, "0195", {"it", c.auxiliary}, "save");
        Word(3, "tallentaa", 3);
        E.Previous_Headword = c.previous_headword;
        Finnish_English_Rules_1(E);
        EXPECT_EQ(s(3), c.phrase) << c.words;
        EXPECT_EQ(s(5), "saved") << c.words;
        EXPECT_EQ(codes(), "019503") << c.words;
    }
}

TEST_F(Stage_1_Negation_Test, QuantityNounTakesOf) {
    At("kilo omenoita", 2, "01", {"kilo"}, "apple");
    Word(1, "omena");
    Finnish_English_Rules_1(E);
    // (A later stage joins the plural noun to the quantity.)
    EXPECT_EQ(Left(s(1), 7), "kilo of");
    EXPECT_EQ(E.Plural_Flag, 1);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
}

TEST_F(Stage_1_Negation_Test, WhenClauseWithIng) {
    At("pojan kun tulee", 2, "01", {"boy"}, "come", "g1");
    Word(3, "tulla");
    E.Pending_Word = "when";
    Finnish_English_Rules_1(E);
    EXPECT_EQ(s(1), "when the boy is");
    EXPECT_EQ(s(3), "coming");
    EXPECT_EQ(codes(), "0103");
}

TEST_F(Stage_1_Negation_Test, VerbalNounCaseForms) {
    At("kirjan lukemisesta", 2, "01", {"book"}, "reading", "g1");
    Word(1, "lukea");
    E.Pending_Word = "from";
    Finnish_English_Rules_1(E);
    EXPECT_EQ(s(1), "from reading the book");
    EXPECT_EQ(codes(), "88");
    // On the first word there is no previous slot: the word stays in its own.
    At("lukemiselle on", 1, "", {}, "reading");
    Word(1, "lukea");
    Finnish_English_Rules_1(E);
    EXPECT_EQ(p(), 1);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    EXPECT_EQ(s(1), "reading");
}

TEST_F(Stage_1_Negation_Test, DictionaryClassTakesTheStageClass) {
    At("talo on", 1, "", {}, "house");
    Word(7, "talo");
    E.Pending_Word = "in";
    Finnish_English_Rules_1(E);
    EXPECT_EQ(E.Dictionary_Class, 1);
    EXPECT_EQ(E.Class_At_Rule_Start, 7);
}

}  // namespace
}  // namespace kv
