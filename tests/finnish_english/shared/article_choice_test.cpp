// Article choice for a word and for the noun in a slot, with the merge of a
// noun pair joined by "ja" or "tai".
#include <vector>
#include "finnish_english/scene.h"

namespace kv {
namespace {

using test::Codes_In_Step;
using test::Scene;

using Article_Test = Scene;

TEST_F(Article_Test, ForAWord) {
    struct Row {
        const char* words;
        int n;
        const char* codes;
        const char* word;
        long previous_plural;
        const char* article;
    };
    const Row rows[] = {
        {"talo on", 1, "", "house", 1, "the"},          // after a plural word
        {"Talo on", 1, "", "house", 0, " "},            // a capital in the source
        {"talo on", 1, "", "", 0, " "},                 // an empty word
        {"talo on", 1, "", "two", 0, ""},               // a number word
        {"talo on", 1, "", "those", 0, ""},
        {"talo on", 1, "", "quickly", 0, ""},
        {"talo on", 1, "", "the house", 0, ""},
        {"iso omena on", 2, "05", "apple", 0, "an"},    // after a modifier
        {"talo on", 1, "", "hour", 0, "an"},            // a silent h
        {"talo on", 1, "", "heirloom", 0, "an"},
        {"talo on", 1, "", "honor", 0, "an"},
        {"talo on", 1, "", "horse", 0, "a"},
        {"talo on", 1, "", "university", 0, "a"},
        {"talo on", 1, "", "use", 0, "a"},              // a "you" sound
        {"talo on", 1, "", "cat and dog", 0, "the"},
        {"talo on", 1, "", "in house", 0, ""},          // a preposition leads
        {"talo on", 1, "", "two houses", 0, ""},
        {"vett\xE4 on", 1, "", "water", 0, "the"},        // a partitive source word
    };
    for (const auto& r : rows) {
        At(r.words, r.n, r.codes, {}, r.word);
        E.Article_Given_Nouns = "*";
        E.Previous_Plural_Flag = r.previous_plural;
        Text article = "?";
        Article_For_Word(E, r.word, article);
        EXPECT_EQ(article, r.article) << r.word;
    }
}

TEST_F(Article_Test, ANounGetsItsIndefiniteArticleOncePerRun) {
    At("talo on", 1, "", {}, "house");
    E.Article_Given_Nouns = "*";
    Text article;
    Article_For_Word(E, "house", article);
    EXPECT_EQ(article, "a");
    EXPECT_EQ(E.Article_Given_Nouns, "*house*");
    Article_For_Word(E, "house", article);
    EXPECT_EQ(article, "");
    // After "but" or "if" the headword no longer counts.
    At("mutta talo on", 2, "08", {"but"}, "house");
    E.Headword = "talo";
    Article_For_Word(E, "house", article);
    EXPECT_EQ(E.Headword, "");
}

TEST_F(Article_Test, ForASlot) {
    struct Row {
        const char* words;
        int n;
        const char* slot;
        long first_mention;
        long plural;
        const char* headword;
        const char* article;
    };
    const Row rows[] = {
        {"talo on", 1, "house", 1, 0, "", "a"},
        {"omena on iso", 1, "apple", 1, 0, "", "an"},
        {"yliopisto on iso", 1, "university", 1, 0, "", "a"},
        {"auto on iso", 1, "car", 1, 0, "", "a"},
        {"talo", 1, "house", 1, 0, "", ""},             // the last word of the sentence
        {"talo on iso", 1, "", 1, 0, "", ""},            // an empty slot
        {"talot on iso", 1, "houses", 0, 1, "", "the"},
        {"talo on iso", 1, "house", 0, 0, "talo", "the"},
        {"maata on iso", 1, "land", 0, 0, "maa", "the"},
        {"aikuisuus on iso", 1, "adulthood", 0, 0, "aikuisuus", "the"},
        {"euro on iso", 1, "euro", 0, 0, "", "a"},
        {"tunti on iso", 1, "hour", 0, 0, "", "an"},
        {"kunnia on iso", 1, "honour", 0, 0, "", "an"},
    };
    for (const auto& r : rows) {
        At(r.words, r.n, "", {}, r.slot);
        E.First_Mention = r.first_mention;
        E.Plural_Flag = r.plural;
        E.Headword = r.headword;
        Text article = "?";
        Article_For_Slot(E, p(), article);
        EXPECT_EQ(article, r.article) << r.words;
    }
}

TEST_F(Article_Test, PredicateOrObjectAtTheEndTakesItsArticle) {
    struct Row {
        const char* words;
        const char* codes;
        std::vector<std::string> before;
        const char* slot;
        long first_mention;
        const char* headword;
        const char* article;
    };
    const Row rows[] = {
        {"se on talo", "2995", {"it", "is"}, "house", 1, "talo", "a"},  // after "be"
        {"se on omena", "2995", {"it", "is"}, "apple", 1, "omena", "an"},
        {"minulla koira", "88", {"i have"}, "dog", 1, "koira", "a"},  // after the possessor's "have"
        {"osta auto", "03", {"buy"}, "car", 1, "auto", "a"},          // after a verb
        {"se on talo", "2995", {"it", "is"}, "house", 0, "talo", ""},  // mentioned before
        {"iso talo", "05", {"big"}, "house", 1, "talo", ""},            // no verb before it
        {"minulla aikaa", "88", {"i have"}, "time", 1, "aika", ""},    // a partitive: a mass
        {"siell\xE4 on maitoa", "2995", {"there", "is"}, "milk", 1, "maito", ""},
        {"miss\xE4 on asema", "0895", {"where", "is"}, "station", 1, "asema", ""},  // a question word first
        {"siell\xE4 on ihmisi\xE4", "2995", {"there", "are"}, "people", 1, "ihmisi\xE4", ""},  // after "are"
    };
    for (const auto& r : rows) {
        const int n = r.before.empty() ? 1 : static_cast<int>(r.before.size()) + 1;
        At(r.words, n, r.codes, r.before, r.slot);
        E.First_Mention = r.first_mention;
        E.Headword = r.headword;
        Text article = "?";
        Article_For_Slot(E, p(), article);
        EXPECT_EQ(article, r.article) << r.words << " / " << r.codes;
    }
}

TEST_F(Article_Test, NoArticleBeforeAWordThatIsNoNoun) {
    // Adverbs that the dictionary gives as a phrase, and question words: no
    // article on a first mention or a later one, within the sentence or at its
    // end.
    for (const char* slot : {"out of the blue", "where from", "when", "why", "in the end", "at last"})
        for (long first : {1L, 0L})
            for (const char* words : {"se muuttui sana nyt", "se muuttui sana"}) {
                At(words, 3, "2903", {"it", "changed"}, slot);
                E.First_Mention = first;
                Text article = "?";
                Article_For_Slot(E, p(), article);
                EXPECT_EQ(article, "") << slot << " / " << words << " / " << first;
            }
    // A noun of one word that a preposition could begin still takes its article.
    At("se on talo nyt", 3, "2995", {"it", "is"}, "outlet");
    E.First_Mention = 1;
    Text article;
    Article_For_Slot(E, p(), article);
    EXPECT_EQ(article, "an");
}

TEST_F(Article_Test, WholeObjectOfAVerb) {
    // The noun in its accusative after a verb: "a" or "an" by its first
    // sound, "the" for a thing known without a mention, none for a mass
    // noun, a name, a number, a phrase led by a determiner or a possessive,
    // or an English plural without -s.
    struct Case {
        const char* word;
        const char* slot;
        const char* article;
    };
    const std::vector<Case> cases = {
        {"auton", "car", "a"},           {"omenan", "apple", "an"},     {"tunnin", "hour", "an"},
        {"yliopiston", "university", "a"}, {"oven", "door", "the"},     {"auringon", "sun", "the"},
        {"maidon", "milk", ""},  {"kahvin", "coffee", ""}, {"Tomin", "Tom", ""},
        {"kirjan", "this book", ""},     {"kirjan", "my book", ""},      {"kaksi", "two", ""},
        {"ihmisen", "people", ""},       {"kiven", "big stone", "a"},
    };
    for (const Case& c : cases) {
        At(std::string("ostin ") + c.word, 2, "03", {"i bought"}, c.slot);
        E.Current_Word_As_Written = c.word;
        Text article = "?";
        Object_Article(E, p(), article);
        EXPECT_EQ(article, c.article) << c.slot;
    }
}

TEST_F(Article_Test, NounPairIsMerged) {
    At("kissa ja koira on", 1, "", {}, "cat");
    E.Word_Class = 1;
    Text article;
    Article_For_Slot(E, p(), article);
    EXPECT_EQ(s(1), "cat and dog");
    EXPECT_EQ(j(), 5);
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(article, "the");
    EXPECT_EQ(E.Current_Word, "kissa");
    EXPECT_TRUE(Codes_In_Step(E, false));
    At("kissa tai koira on", 1, "", {}, "cat");
    Article_For_Slot(E, p(), article);
    EXPECT_EQ(s(1), "cat or dog");
}

TEST_F(Article_Test, NounPairWithAnAdjectiveIsNotMerged) {
    At("kissa ja iso koira", 1, "", {}, "cat");
    E.Word_Class = 1;
    E.Headword = "kissa";
    Text article;
    Article_For_Slot(E, p(), article);
    EXPECT_EQ(s(1), "cat");
    EXPECT_EQ(j(), 1);
    EXPECT_EQ(p(), 1);
    // The current word is as it was before the look-ahead.
    EXPECT_EQ(E.Word_Class, 1);
    EXPECT_EQ(E.Headword, "kissa");
    EXPECT_EQ(E.Current_Word, "kissa");
    EXPECT_EQ(article, "the");
    // A comma after "ja": no merge.
    Sentence({"kissa", " ", "ja", ", ", "koira", "."}, 1);
    E.Output_Index = 1;
    E.slot(1) = "cat";
    E.Current_Word_As_Written = "kissa";
    Article_For_Slot(E, 1, article);
    EXPECT_EQ(s(1), "cat");
}

}  // namespace
}  // namespace kv
