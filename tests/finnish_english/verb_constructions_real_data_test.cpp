// Everyday Finnish verbs translated into English on the real data: verbs
// whose object's case picks the English verb or its preposition ("odottaa"
// with a partitive waits for, "luottaa" with an illative trusts, "kuulua"
// with an allative belongs to).
// The table is verb_constructions.txt (Windows-1252), in the format of
// support/sentence_table.h; its sentences are our own.
#include <string>

#include "support/real_data.h"
#include "support/sentence_table.h"

namespace kv {
namespace {

struct Verb_Constructions : test::Real_Data_Test<Verb_Constructions> {};

TEST_F(Verb_Constructions, EachConstructionGivesItsEnglish) {
    test::Expect_Sentence_Table_File("finnish_english/verb_constructions.txt",
                                     [](const std::string& finnish) { return Trim(Go(finnish)); });
}

}  // namespace
}  // namespace kv
