// The person forms of a verb whose present stem is also a noun, translated
// into English on the real data. The table is present_stems.txt
// (Windows-1252): a Finnish sentence and the English its translation must
// give, the whole sentence where the English ends in a full stop, otherwise
// words that the translation must hold.
#include <string>

#include "support/real_data.h"
#include "support/sentence_table.h"

namespace kv {
namespace {

struct Present_Stems : test::Real_Data_Test<Present_Stems> {};

TEST_F(Present_Stems, PersonFormsAfterTheirPronounAreTheVerb) {
    test::Expect_Sentence_Table_File("finnish_english/present_stems.txt",
                                     [](const std::string& finnish) { return Trim(Go(finnish)); });
}

}  // namespace
}  // namespace kv
