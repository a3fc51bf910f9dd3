// A postposition with a possessive suffix on the real data: the person of the
// suffix as an English object pronoun after the preposition ("kanssasi" with
// you), a genitive pronoun before it dropped and choosing the third person.
// The table is possessive_postpositions.txt (Windows-1252), in the format of
// support/sentence_table.h; each sentence is translated alone.
#include <string>

#include "support/real_data.h"
#include "support/sentence_table.h"

namespace kv {
namespace {

struct Possessive_Postpositions : test::Real_Data_Test<Possessive_Postpositions> {};

TEST_F(Possessive_Postpositions, TheSuffixGivesThePrepositionItsPronoun) {
    test::Expect_Sentence_Table_File("finnish_english/postpositions/possessive_postpositions.txt",
                                     [](const std::string& finnish) { return Trim(Go(finnish)); });
}

}  // namespace
}  // namespace kv
