// English question order on the real data: a -ko verb with its subject
// after it, a question word before a subject and its verb, a negative
// question and a demonstrative subject, each made "do/does/did" + subject +
// verb or "is this".
// The table is everyday_questions.txt (Windows-1252), in the format of
// support/sentence_table.h; each sentence is translated alone.
#include <string>

#include "support/real_data.h"
#include "support/sentence_table.h"

namespace kv {
namespace {

struct Everyday_Questions : test::Real_Data_Test<Everyday_Questions> {};

TEST_F(Everyday_Questions, EachKindTakesEnglishQuestionOrder) {
    test::Expect_Sentence_Table_File("finnish_english/everyday_questions.txt",
                                     [](const std::string& finnish) { return Trim(Go(finnish)); });
}

}  // namespace
}  // namespace kv
