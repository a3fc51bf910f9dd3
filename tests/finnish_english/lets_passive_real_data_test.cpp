// The first person plural passive at a statement's start on the real data:
// "let's" or "let's not" and the plain verb; a passive elsewhere stays an
// English passive.
// The table is lets_passive.txt (Windows-1252), in the format of
// support/sentence_table.h; each sentence is translated alone.
#include <string>

#include "support/real_data.h"
#include "support/sentence_table.h"

namespace kv {
namespace {

struct Lets_Passive : test::Real_Data_Test<Lets_Passive> {};

TEST_F(Lets_Passive, APassiveOpeningAStatementIsLets) {
    test::Expect_Sentence_Table_File("finnish_english/lets_passive.txt",
                                     [](const std::string& finnish) { return Trim(Go(finnish)); });
}

}  // namespace
}  // namespace kv
