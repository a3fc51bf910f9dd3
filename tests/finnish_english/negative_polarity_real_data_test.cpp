// One negation with the negative-polarity words on the real data: "never",
// "no longer", "nobody", "neither" with the verb in its person and tense,
// "anyone", "anything" and "anywhere" after a negation.
// The table is negative_polarity.txt (Windows-1252), in the format of
// support/sentence_table.h; each sentence is translated alone.
#include <string>

#include "support/real_data.h"
#include "support/sentence_table.h"

namespace kv {
namespace {

struct Negative_Polarity : test::Real_Data_Test<Negative_Polarity> {};

TEST_F(Negative_Polarity, OneNegationWithItsPolarityWords) {
    test::Expect_Sentence_Table_File("finnish_english/negative_polarity.txt",
                                     [](const std::string& finnish) { return Trim(Go(finnish)); });
}

}  // namespace
}  // namespace kv
