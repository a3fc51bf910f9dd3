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
    // As the last word, the predicate noun takes its article too.
    At("se on talo", 3, "2995", {"it", "is"}, "house");
    Word(1, "talo");
    EXPECT_EQ(Stage_2(E).Rules_2_Modals_First_Mentions_Articles(), Flow::Finished);
    EXPECT_EQ(s(5), "a house");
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

TEST_F(Stage_2_Articles_Test, ArticleGoesBeforeTheModifierOfAPredicate) {
    struct Row {
        const char* words;
        const char* codes;
        std::vector<std::string> before;
        const char* noun;
        const char* modifier_after;  // the modifier's slot afterwards
    };
    const Row rows[] = {
        {"se on iso talo", "299505", {"it", "is", "big"}, "house", "a big"},
        {"se on vanha talo", "299505", {"it", "is", "old"}, "house", "an old"},
        {"h\xE4n on rehellinen mies", "299505", {"he", "is", "honest"}, "man", "an honest"},
        {"se on iso talo nyt", "299505", {"it", "is", "big"}, "house", "a big"},  // not the last word
        {"meill\xE4 iso talo", "8805", {"we have", "big"}, "house", "a big"},     // the possessor's "have"
        {"olen iloinen mies", "8805", {"i am", "happy"}, "man", "a happy"},       // a person form of "be"
        {"se on paras kirja", "299505", {"it", "is", "best"}, "book", "the best"}, // a superlative
        {"se on viimeinen talo", "299505", {"it", "is", "last"}, "house", "the last"},
        {"se on minun iso talo", "29950505", {"it", "is", "my", "my big"}, "house", "my big"},  // a possessive
        {"se iso talo", "2905", {"it", "big"}, "house", "big"},                  // no "be" or "have"
        {"siell\xE4 on paljon ihmisi\xE4", "299505", {"there", "are", "many"}, "people", "many"},  // a quantity
        {"se on niin helppo teht\xE4v\xE4", "299505", {"it", "is", "so easy"}, "task", "so easy"},  // an adverb
        {"se on hyvin helppo teht\xE4v\xE4", "299505", {"it", "is", "very easy"}, "task", "a very easy"},
    };
    for (const auto& r : rows) {
        E.Mentioned_Nouns = "*";
        const int n = static_cast<int>(r.before.size()) + 1;
        At(r.words, n, r.codes, r.before, r.noun);
        Word(1, LCase(E.Current_Word_As_Written));
        Stage_2(E).Rules_2_Modals_First_Mentions_Articles();
        EXPECT_EQ(s(2 * n - 3), r.modifier_after) << r.words;
    }
    // A noun mentioned before is a predicate all the same: "a" by the
    // modifier's sound; an adverb or a word in another case before it ("en\xE4\xE4":
    // "anymore", "kaikkialla": "everywhere") takes none.
    const Row mentioned[] = {
        {"se on iso talo", "299505", {"it", "is", "big"}, "house", "a big"},
        {"se on vanha talo", "299505", {"it", "is", "old"}, "house", "an old"},
        {"se on paras talo", "299505", {"it", "is", "best"}, "house", "the best"},
        {"se on en\xE4\xE4 talo", "299505", {"it", "is", "anymore"}, "house", "anymore"},
        {"meill\xE4 kaikkialla talo", "8805", {"we have", "everywhere"}, "house", "everywhere"},
    };
    for (const auto& r : mentioned) {
        E.Mentioned_Nouns = "*house*";
        At(r.words, static_cast<int>(r.before.size()) + 1, r.codes, r.before, r.noun);
        Word(1, "talo");
        Stage_2(E).Rules_2_Modals_First_Mentions_Articles();
        EXPECT_EQ(E.First_Mention, 0) << r.words;
        EXPECT_EQ(s(2 * static_cast<int>(r.before.size()) - 1), r.modifier_after) << r.words;
    }
    // Not in its base form, the noun leaves the modifier bare.
    E.Mentioned_Nouns = "*";
    At("se on iso taloa", 4, "299505", {"it", "is", "big"}, "house");
    Word(1, "talo");
    Stage_2(E).Rules_2_Modals_First_Mentions_Articles();
    EXPECT_EQ(s(5), "big");
}

TEST_F(Stage_2_Articles_Test, NounNamedBeforeTakesItsArticleAsAPredicate) {
    struct Row {
        const char* words;
        const char* codes;
        std::vector<std::string> before;
        const char* noun;
        const char* headword;
        const char* end;
        const char* after;
    };
    const Row rows[] = {
        {"se on talo", "2995", {"it", "is"}, "house", "talo", ".", "a house"},
        {"se on omena", "2995", {"it", "is"}, "apple", "omena", ".", "an apple"},
        {"minulla koira", "88", {"i have"}, "dog", "koira", ".", "a dog"},
        {"se on asia", "2995", {"it", "is"}, "thing", "asia", ".", "a thing"},  // a noun in -ing that is counted
        {"mit\xE4 on talo", "2995", {"what", "is"}, "house", "talo", "?", "house"},  // a question's subject
        {"se on vesi", "2995", {"it", "is"}, "water", "vesi", ".", "water"},  // a mass noun
        {"se on taloa", "2995", {"it", "is"}, "house", "talo", ".", "house"},  // a partitive
    };
    for (const auto& r : rows) {
        E.Mentioned_Nouns = std::string("*") + r.noun + "*";
        E.Mentioned_Indexed_Length = 0;  // (the list's index is taken anew)
        At(r.words, static_cast<int>(r.before.size()) + 1, r.codes, r.before, r.noun, "", r.end);
        Word(1, r.headword);
        Stage_2(E).Rules_2_Modals_First_Mentions_Articles();
        EXPECT_EQ(s(2 * static_cast<long>(r.before.size()) + 1), r.after) << r.words;
    }
}

TEST_F(Stage_2_Articles_Test, PossessorsHaveGivesTheArticle) {
    // "minulla on" as "i have": a singular noun in its base form takes "a";
    // a partitive (a mass or a quantity) none.
    E.Mentioned_Nouns = "*";
    At("minulla koira", 2, "88", {"i have"}, "dog");
    Word(1, "koira");
    Stage_2(E).Rules_2_Modals_First_Mentions_Articles();
    EXPECT_EQ(s(3), "a dog");
    E.Mentioned_Nouns = "*";
    At("minulla aikaa", 2, "88", {"i have"}, "time");
    Word(1, "aika");
    Stage_2(E).Rules_2_Modals_First_Mentions_Articles();
    EXPECT_EQ(s(3), "time");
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
