// The English articles on the real data: "a" or "an" before a singular
// countable noun as the predicate of "be" or the thing the possessor has,
// with a modifier before it or not; none with a mass noun, a determiner, a
// possessive or a genitive; none before an adverb or a question word that the
// dictionary gives as a phrase.
// The table is english_articles.txt (Windows-1252), in the format of
// support/sentence_table.h; each sentence is translated alone.
#include <string>
#include <vector>

#include "support/real_data.h"
#include "support/sentence_table.h"

namespace kv {
namespace {

struct English_Articles : test::Real_Data_Test<English_Articles> {};

TEST_F(English_Articles, EachKindGetsItsArticleOrNone) {
    const std::vector<test::Sentence_Row> rows = test::Read_Sentence_Table("finnish_english/english_articles.txt");
    ASSERT_FALSE(rows.empty()) << "no row read from english_articles.txt";
    test::Expect_Sentence_Table(rows, [](const std::string& finnish) { return Trim(Go(finnish)); });
}

// The Finnish present as the English simple present for a habit or a state,
// the progressive only for an action going on now; the Finnish past as the
// simple past. The table is simple_present.txt, in the same format.
TEST_F(English_Articles, PresentIsSimpleUnlessGoingOnNow) {
    const std::vector<test::Sentence_Row> rows = test::Read_Sentence_Table("finnish_english/simple_present.txt");
    ASSERT_FALSE(rows.empty()) << "no row read from simple_present.txt";
    test::Expect_Sentence_Table(rows, [](const std::string& finnish) { return Trim(Go(finnish)); });
}

}  // namespace
}  // namespace kv
