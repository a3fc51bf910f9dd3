// The look-ups through the stem-alternation rows.
#include <gtest/gtest.h>

#include "finnish_analysis/analyser_fixture.h"

namespace kv::test {
namespace {

using Stem_Look_Up = Analyser_Test;

TEST_F(Stem_Look_Up, VerbRuleHitLeavesTheStartingWord) {
    Sentence(Words("juokse"), 1, "");
    const Result r = Run([this] { Look_Up_Finnish_Verb(E, 1, 0, ""); });
    EXPECT_EQ(r.slot, "run");
    EXPECT_EQ(r.word_class, 3);
    EXPECT_EQ(E.Current_Word, "juokse");
}

TEST_F(Stem_Look_Up, VerbRowEffects) {
    // Row 1 after "no": "doesn't", or "don't" for a plural subject.
    Sentence(Words("ei juokse"), 2, "78");
    E.slot(1) = "no";
    E.Plural_Subject_Flag = 1;
    Run([this] { Look_Up_Finnish_Verb(E, 1, 0, ""); });
    EXPECT_EQ(E.slot(1), "don't");
    // Row 3: "would"; with the cut and an ending.
    Sentence(Words("juoksex"), 1, "");
    const Result r = Run([this] { E.Verb_Stem_Rules[3] = "/kse#sta/"; Look_Up_Finnish_Verb(E, 3, 1, ""); });
    EXPECT_EQ(r.slot, "run");
    EXPECT_EQ(r.pending, "would");
}

TEST_F(Stem_Look_Up, DirectHitsAndFixedWords) {
    // A form in -ttu: "a" in place of "ttu", any class, past participle.
    Sentence(Words("puhuttu"), 1, "");
    Result r = Run([this] { Look_Up_Finnish_Verb(E, 4, 0, ""); });
    EXPECT_EQ(r.slot, "speak");
    EXPECT_EQ(r.verb_form, 3);
    // "hoidi" with row 2 only.
    Sentence(Words("hoidin"), 1, "");
    r = Run([this] { Look_Up_Finnish_Verb(E, 2, 1, ""); });
    EXPECT_EQ(r.slot, "take care of");
    Sentence(Words("hoidin"), 1, "");
    r = Run([this] { Look_Up_Finnish_Verb(E, 1, 1, ""); });
    EXPECT_FALSE(r.found);
    // A noun found directly is no verb.
    Sentence(Words("talo"), 1, "");
    r = Run([this] { Look_Up_Finnish_Verb(E, 1, 0, ""); });
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.output_moves, 0);
}

TEST_F(Stem_Look_Up, NounRuleHitKeepsTheCandidate) {
    Sentence(Words("kaupungi"), 1, "");
    const Result r = Run([this] { Look_Up_Finnish_Stem(E, 5, 0, ""); });
    EXPECT_EQ(r.slot, "city");
    EXPECT_EQ(E.Current_Word, "kaupunki");
    // Row 1 marks a genitive.
    Sentence(Words("kaupungin"), 1, "");
    const Result g = Run([this] { E.Noun_Stem_Rules[1] = "/gin#kin/gin#ki/"; Look_Up_Finnish_Stem(E, 1, 0, ""); });
    EXPECT_EQ(g.slot, "city");
    EXPECT_EQ(g.genitive, 1);
}

TEST_F(Stem_Look_Up, WordsThatEndTheCallAtOnce) {
    for (const char* w : {"a", "", "juo kse"}) {
        Sentence(Words("x"), 1, "");
        E.Current_Word = w;
        E.Found_Flag = 0;
        const Result r = Run([this] { Look_Up_Finnish_Verb(E, 1, 3, ""); });
        EXPECT_FALSE(r.found) << w;
        EXPECT_EQ(E.Current_Word, w);
        const Result n = Run([this] { Look_Up_Finnish_Stem(E, 1, 3, ""); });
        EXPECT_FALSE(n.found) << w;
        EXPECT_EQ(E.Current_Word, w);
    }
}

// A rule with no closing "/" has an empty replacement; a row out of range
// tries no rule.
TEST_F(Stem_Look_Up, MalformedRowsAndRowsOutOfRange) {
    E.Verb_Stem_Rules[2] = "/xsa#";
    Sentence(Words("puhuxsa"), 1, "");
    EXPECT_FALSE(Run([this] { Look_Up_Finnish_Verb(E, 2, 0, ""); }).found);
    Sentence(Words("juokse"), 1, "");
    EXPECT_FALSE(Run([this] { Look_Up_Finnish_Verb(E, 9, 0, ""); }).found);
    EXPECT_EQ(E.Current_Word, "juokse");
}

}  // namespace
}  // namespace kv::test
