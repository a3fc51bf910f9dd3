// Words that the sentence reads otherwise than the dictionary's first sense
// (the person forms of a verb whose present stem is also a noun, a
// demonstrative before its noun), translated into English on the real data.
// The table is word_readings.txt
// (Windows-1252): a Finnish sentence and the English its translation must
// give, the whole sentence where the English ends in a full stop, otherwise
// words that the translation must hold.
#include <string>

#include "support/real_data.h"
#include "support/sentence_table.h"

namespace kv {
namespace {

struct Word_Readings : test::Real_Data_Test<Word_Readings> {};

TEST_F(Word_Readings, TheSentenceChoosesTheReading) {
    test::Expect_Sentence_Table_File("finnish_english/word_readings.txt",
                                     [](const std::string& finnish) { return Trim(Go(finnish)); });
}

}  // namespace
}  // namespace kv
