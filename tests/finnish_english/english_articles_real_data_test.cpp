// The English articles on the real data: "a" or "an" before a singular
// countable noun as the predicate of "be" or the thing the possessor has,
// with a modifier before it or not; none with a mass noun, a determiner, a
// possessive or a genitive; none before an adverb or a question word that the
// dictionary gives as a phrase.
// The table is english_articles.txt (Windows-1252), in the format of
// support/sentence_table.h; each sentence is translated alone.
#include <string>

#include "support/real_data.h"
#include "support/sentence_table.h"

namespace kv {
namespace {

struct English_Articles : test::Real_Data_Test<English_Articles> {};

TEST_F(English_Articles, EachKindGetsItsArticleOrNone) {
    test::Expect_Sentence_Table_File("finnish_english/english_articles.txt",
                                     [](const std::string& finnish) { return Trim(Go(finnish)); });
}

// The Finnish present as the English simple present for a habit or a state,
// the progressive only for an action going on now; the Finnish past as the
// simple past. The table is simple_present.txt, in the same format.
TEST_F(English_Articles, PresentIsSimpleUnlessGoingOnNow) {
    test::Expect_Sentence_Table_File("finnish_english/simple_present.txt",
                                     [](const std::string& finnish) { return Trim(Go(finnish)); });
}

// A noun named in one translation is no mention in the next: each
// translation starts with none, so the same sentence gets its "a" each time;
// within one text the noun named before is known ("the").
TEST_F(English_Articles, MentionsLastOneTranslation) {
    struct Case {
        const char* first;
        const char* second;
        const char* second_holds;
    };
    const Case cases[] = {
        {"Minulla on koira.", "Minulla on koira.", "I have a dog."},
        {"H\xE4nell\xE4 on iso perhe.", "Meill\xE4 on pieni perhe.", "We have a small family."},
        {"Ostin auton.", "Tom tarvitsee auton.", "Tom needs a car."},
    };
    for (const Case& c : cases) {
        Go(c.first);
        EXPECT_EQ(Trim(Go(c.second)), c.second_holds) << "after " << c.first;
    }
    EXPECT_EQ(Trim(Go("Minulla on koira. Koira on iso.")), "I have a dog. The dog is big.");
    // A predicate of "be" says what its subject is: "a" on a later mention too.
    EXPECT_EQ(Trim(Go("Liisa on opettaja. Pekka on opettaja.")), "Liisa is a teacher. Pekka is a teacher.");
}

// The nouns named before belong to one paragraph: a sentence after an empty
// line (a text of unrelated sentences) translates as it does alone, even when
// a sentence before names the same nouns; within a paragraph the noun named
// before is known.
TEST_F(English_Articles, MentionsLastOneParagraph) {
    const char* const sentences[] = {
        "H\xE4n asuu pieness\xE4 talossa.",
        "Kaiva syv\xE4 kuoppa.",
        "Meill\xE4 on eritt\xE4in iso ongelma.",
        "Mari tulee suuresta perheest\xE4.",
    };
    for (const char* s : sentences) {
        const std::string alone = Trim(Go(s));
        const std::string twice = Go(std::string(s) + "\r\n\r\n" + s + "\r\n\r\n" + s);
        EXPECT_EQ(twice, alone + "\r\n\r\n" + alone + "\r\n\r\n" + alone) << s;
    }
    // A line end alone opens no paragraph.
    EXPECT_EQ(Trim(Go("Minulla on koira.\r\nKoira on iso.")), "I have a dog.\r\nThe dog is big.");
}

}  // namespace
}  // namespace kv
