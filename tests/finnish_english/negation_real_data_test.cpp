// Sentences with the Finnish negation verb, translated into English on the
// real data: each person, present and past, "ei ole" with a participle and
// after a possessor, noun and pronoun subjects. The table is
// negation_sentences.txt (Windows-1252): a Finnish sentence and the English
// its translation must give, the whole sentence where the English ends in a
// full stop or a question mark, otherwise words that the translation must
// hold.
#include <string>
#include <vector>

#include "support/real_data.h"
#include "support/sentence_table.h"

namespace kv {
namespace {

struct Negation : test::Real_Data_Test<Negation> {};

TEST_F(Negation, EachPersonAndTenseGivesItsEnglishNegation) {
    const std::vector<test::Sentence_Row> rows = test::Read_Sentence_Table("finnish_english/negation_sentences.txt");
    ASSERT_FALSE(rows.empty()) << "no row read from negation_sentences.txt";
    test::Expect_Sentence_Table(rows, [](const std::string& finnish) { return Trim(Go(finnish)); });
}

}  // namespace
}  // namespace kv
