// Everyday Finnish clauses translated into English on the real data: a thing
// to be done after "olla" or a quantity ("paljon luettavaa": a lot to read),
// "jotain" or "mit\xE4\xE4n" before an adjective alone, the wish with "kunpa" or
// the clitic -pA ("if only"), the conditional of possession, "kysy\xE4" with an
// ablative and "puhumattakaan" (let alone). The table is
// everyday_clauses.txt (Windows-1252), in the format of
// support/sentence_table.h.
#include <string>

#include "support/real_data.h"
#include "support/sentence_table.h"

namespace kv {
namespace {

struct Everyday_Clauses : test::Real_Data_Test<Everyday_Clauses> {};

TEST_F(Everyday_Clauses, EachClauseGivesItsEnglish) {
    test::Expect_Sentence_Table_File("finnish_english/everyday_clauses.txt",
                                     [](const std::string& finnish) { return Trim(Go(finnish)); });
}

}  // namespace
}  // namespace kv
