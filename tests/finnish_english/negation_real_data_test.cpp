// Sentences with the Finnish negation verb, translated into English on the
// real data: each person, present and past, "ei ole" with a participle and
// after a possessor, noun and pronoun subjects. The table is
// negation_sentences.txt (Windows-1252): a Finnish sentence and the English
// its translation must give, the whole sentence where the English ends in a
// full stop or a question mark, otherwise words that the translation must
// hold.
#include <string>

#include "support/real_data.h"
#include "support/sentence_table.h"

namespace kv {
namespace {

struct Negation : test::Real_Data_Test<Negation> {};

TEST_F(Negation, EachPersonAndTenseGivesItsEnglishNegation) {
    test::Expect_Sentence_Table_File("finnish_english/negation_sentences.txt",
                                     [](const std::string& finnish) { return Trim(Go(finnish)); });
}

}  // namespace
}  // namespace kv
