// Local cases of places whose English preposition is not the case's own
// ("taivaalla": in the sky, "kouluun": to school, "junassa": on the train),
// such a place opening an existential clause, and time phrases in the
// essive after "sinä" and "samana" ("sin\xE4 vuonna": that year), on the real
// data. The table is local_cases.txt (Windows-1252), in the format of
// support/sentence_table.h.
#include <string>

#include "support/real_data.h"
#include "support/sentence_table.h"

namespace kv {
namespace {

struct Local_Cases : test::Real_Data_Test<Local_Cases> {};

TEST_F(Local_Cases, EachSentenceGivesItsEnglish) {
    test::Expect_Sentence_Table_File("finnish_english/local_cases.txt",
                                     [](const std::string& finnish) { return Trim(Go(finnish)); });
}

}  // namespace
}  // namespace kv
