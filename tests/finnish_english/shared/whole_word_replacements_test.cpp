// The word replacements of the rule stages act on whole words: "is " is
// never the end of "this ", " be" never the start of " been", "his " never
// the end of "this ". Every rule that rewrites words in a slot ("is " to
// "are ", " do" removed, "his " to "her ") goes through one helper; these
// tables pin the faults that a plain text replacement made and show that
// the ordinary replacements still act.
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_08/stage_08.h"
#include "finnish_english/stage_block_test.h"

namespace kv {
namespace {

struct Replacement {
    const char* slot;
    const char* find;
    const char* with;
    const char* out;
};

TEST(Whole_Word_Replacements, Table) {
    const Replacement rows[] = {
        // The faults that a replacement inside words made.
        {"is this house", "is ", "are ", "are this house"},   // not "are thare house"
        {"is his car", "is ", "are ", "are his car"},         // not "are hare car"
        {"this house", "his ", "her ", "this house"},         // not "ther house"
        {"to be been here", " be", " have", "to have been here"},
        {"we do donate", " do", "", "we donate"},
        {"the theme", "the ", "", "theme"},
        {"lemon tree", "on ", "", "lemon tree"},
        {"sold often", " of", "", "sold often"},
        // Ordinary replacements still act, every occurrence of them.
        {"is big", "is ", "are ", "are big"},
        {"he is and she is", " is", " has", "he has and she has"},
        {"his car and his house", "his ", "her ", "her car and her house"},
        {"with his car with", "with ", "by ", "by his car with"},
        {"the man the", "the ", "", "man the"},
        {"he is a person here", " person ", " ", "he is a here"},
        {"was here", "was ", "were ", "were here"},
        {"to have been seen", "to have been ", "", "seen"},
    };
    for (const Replacement& r : rows) EXPECT_EQ(stage::replace_whole_words(r.slot, r.find, r.with), r.out) << r.slot;
}

// Rules of the stages that rewrote words inside words before: the plural
// agreement of stage 8 ("is " becomes "are " after a plural subject) keeps
// "this" and "his".
using Block = test::Block;
using Case = test::Block_Case;
using Stage_Replacement_Test = test::Stage_Block_Test;
using test::Previous_Plural;
using namespace stage_8;

constexpr Block Phrase_Joins_Subjects_Agreement = test::On_View<&Stage_8::Phrase_Joins_Subjects_Agreement>;

TEST_F(Stage_Replacement_Test, PluralAgreementKeepsWords) {
    const Case cases[] = {
        {"is this house", Phrase_Joins_Subjects_Agreement, "he ovat", 2, "88", {"they"}, "is this house", "", 3, "olla",
         0, 0, "", Previous_Plural, false, "they are this house", "88", 0},
        {"is his car", Phrase_Joins_Subjects_Agreement, "he ovat", 2, "88", {"they"}, "is his car", "", 3, "olla", 0, 0,
         "", Previous_Plural, false, "they are his car", "88", 0},
        {"has this", Phrase_Joins_Subjects_Agreement, "he ovat", 2, "88", {"they"}, "has this house", "", 3, "olla", 0,
         0, "", Previous_Plural, false, "they have this house", "88", 0},
        {"ordinary agreement", Phrase_Joins_Subjects_Agreement, "he olivat", 2, "88", {"they"}, "was here", "", 3,
         "olla", 0, 0, "", Previous_Plural, false, "they were here", "88", 0},
    };
    for (const Case& c : cases) Expect_Block(c);
}

}  // namespace
}  // namespace kv
