// Rule stage 2, fourth block: modals, agreement, prepositions moved before
// their noun, first mentions and their articles.
#include "finnish_english/stage_2_cases.h"

namespace kv {
namespace {

using Stage_2_Articles_Test = test::Stage_2_Scene;
using test::word;
using test::word_and;

TEST_F(Stage_2_Articles_Test, ModalsAgreementPrepositions) {
    Run(&Stage_2::Rules_2_Modals_First_Mentions_Articles,
        {
            {"\"pakko\" before a base verb is \"must\"", "on pakko menn\xE4", 3, "9501", {"is", "necessity"}, "go", "",
             word(3, "menn\xE4"), true, 5, "950103", 3, "must"},
            {"\"over\" after a genitive goes before it", "talon yli", 2, "01", {"house"}, "over", "g1", word(8, "yli"),
             true, 1, "88", 1, "over the house"},
            {"\"almost\" takes its number and goes on", "melkein 5", 1, "", {}, "almost", "", word(8, "melkein"), false,
             1, "", 1, "almost 5", [](Engine& E) { EXPECT_EQ(E.Source_Index, 3); }},
            {"\"thought as\"", "ajatteli", 1, "", {}, "thought as", "", word(3, "ajatella"), true, 1, "03", 1,
             "thought", [](Engine& E) { EXPECT_EQ(E.Word_Marks.substr(0, 2), "pp"); }},
            {"\"is\" after a plural word", "talot ovat", 2, "01", {"houses"}, "is big", "",
             word_and(word(95, "olla"), [](Engine& E) { E.Previous_Plural_Flag = 1; }), false, 3, "01", 3, "are big"},
            {"a proper name as the first word is a noun and keeps its capital", "Helsinki", 1, "", {}, "Helsinki", "",
             word(2, "helsinki"), false, 1, "", 1, "Helsinki",
             [](Engine& E) { EXPECT_EQ(E.Word_Class, 1); }},
            {"a noun as the first word is written in lower case", "Talo", 1, "", {}, "House", "", word(1, "talo"),
             false, 1, "", 1, "house"},
            {"a verb is written in lower case", "talo Menee", 2, "01", {"house"}, "Goes", "", word(3, "menn\xE4"), false,
             3, "01", 3, "goes"},
        });
}

TEST_F(Stage_2_Articles_Test, FirstMentionTakesItsArticleOnce) {
    // As the last word the noun gets no article, but the blank before it.
    At("se on talo", 3, "2995", {"it", "is"}, "house");
    Word(1, "talo");
    EXPECT_EQ(Stage_2(E).Rules_2_Modals_First_Mentions_Articles(), Flow::Finished);
    EXPECT_EQ(s(5), " house");
    E.Mentioned_Nouns = "*";
    At("se on talo nyt", 3, "2995", {"it", "is"}, "house");
    Word(1, "talo");
    EXPECT_EQ(Stage_2(E).Rules_2_Modals_First_Mentions_Articles(), Flow::Finished);
    EXPECT_EQ(s(5), "a house");
    EXPECT_EQ(codes(), "299501");
    EXPECT_EQ(E.Mentioned_Nouns, "*house*");
    EXPECT_EQ(E.First_Mention, 1);
    // The same noun in a later sentence of the translation, in capitals.
    At("se on talo nyt", 3, "2995", {"it", "is"}, "House");
    Word(1, "talo");
    Stage_2(E).Rules_2_Modals_First_Mentions_Articles();
    EXPECT_EQ(E.First_Mention, 0);
    EXPECT_EQ(E.Mentioned_Nouns, "*house*");
    EXPECT_NE(s(5), "a House");
    // A new translation starts the list again.
    E.Mentioned_Nouns = "*";
    At("se on talo nyt", 3, "2995", {"it", "is"}, "house");
    Word(1, "talo");
    Stage_2(E).Rules_2_Modals_First_Mentions_Articles();
    EXPECT_EQ(E.First_Mention, 1);
    // Plurals, numbers and -ly words are never entered.
    for (const char* slot : {"5 houses", "quickly"}) {
        At("se on talo nyt", 3, "2995", {"it", "is"}, slot);
        Word(1, "talo");
        Stage_2(E).Rules_2_Modals_First_Mentions_Articles();
        EXPECT_EQ(E.First_Mention, 0) << slot;
    }
}

TEST_F(Stage_2_Articles_Test, OneWordSentenceKeepsItsOwnMark) {
    At("Kiitos", 1, "", {}, "thanks", "", "!");
    Word(8, "kiitos");
    Stage_2(E).Rules_2_Modals_First_Mentions_Articles();
    EXPECT_EQ(E.token(2), "!");
    At("Kiitos", 1, "", {}, "thanks", "", " ");
    Word(8, "kiitos");
    Stage_2(E).Rules_2_Modals_First_Mentions_Articles();
    EXPECT_EQ(E.token(2), ".");
    EXPECT_EQ(E.Source_Count, 2);
}

}  // namespace
}  // namespace kv
