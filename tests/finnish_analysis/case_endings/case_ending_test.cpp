// The case-ending translation: special endings and words, the column step
// and the stem-recovery rules, one case per rule family.
#include <gtest/gtest.h>

#include "finnish_analysis/case_endings_fixture.h"

namespace kv::test {
namespace {

struct Case_Ending_Rules : Case_Test {
    void Expect(const Row_Case& c, long cut = 0, const std::string& ending = "") {
        Set(c.sentence, c.n, c.codes);
        const std::string word = E.Current_Word;
        const Result r = Case_Ending(cut, ending);
        EXPECT_EQ(r.found, c.slot != nullptr) << word << " -> " << r.slot;
        if (!c.slot) {
            EXPECT_EQ(r.output_moves, 0) << word;
            EXPECT_EQ(r.pending, c.pending) << word;
            return;
        }
        EXPECT_EQ(r.slot, Utf8_To_Cp1252(c.slot)) << word;
        EXPECT_EQ(r.output_moves, 1) << word;
        EXPECT_EQ(r.word_class, c.word_class) << word;
        EXPECT_EQ(r.pending, c.pending) << word;
        EXPECT_EQ(r.verb_form, c.verb_form) << word;
        EXPECT_EQ(r.plural, c.plural) << word;
        EXPECT_EQ(r.source_moves, c.source_moves) << word;
        if (c.previous_slot) {
            EXPECT_EQ(E.slot(E.Output_Index - 2), c.previous_slot) << word;
        }
    }
};

TEST_F(Case_Ending_Rules, SpecialEndingsAndWords) {
    const Row_Case cases[] = {
        // "ksi": an adjective "to be"; a noun taken back, "for" from the columns.
        {"isoksi", 1, "", "big", 5, "to be"},
        {"taloksi", 1, "", "house", 1, "for"},
        // -sella before "on": " has", the "on" consumed.
        {"ihmisell\xC3\xA4 on", 1, "", "human has", 1, "", 0, 0, 2},
        {"ihmisell\xC3\xA4 iso", 1, "", "human", 1, "with"},
        // After "onko": "does the ... have".
        {"onko talolla", 2, "01", "house have", 8, "", 0, 0, 0, "does the"},
        // -ksella: "with" for the ring, "by" otherwise.
        {"sormuksella", 1, "", "ring", 1, "with"},
        // Fixed words.
        {"neulalla", 1, "", "needle", 1, "with"},
        {"teill\xC3\xA4", 1, "", "you", 2},
        {"pystytetyksi", 1, "", "erect", 3, "to be", 3},
        // A street name in -tiellä.
        {"Mannerheimintiell\xC3\xA4", 1, "", "mannerheimin road", 2, "on"},
        // -tavissa leaves at once, with nothing found.
        {"saatavissa", 1, "", nullptr},
    };
    for (const auto& c : cases) Expect(c);
}

TEST_F(Case_Ending_Rules, ColumnStepGivesThePrepositionOfThePlainEnding) {
    const Row_Case cases[] = {
        {"talossa", 1, "", "house", 1, "in"},
        {"kirjasta", 1, "", "book", 1, "from"},
        // "lla" gives "on", never "by"; "ltä" "from".
        {"talolla", 1, "", "house", 1, "on"},
        // A vehicle is the means: "by".
        {"autolla", 1, "", "car", 1, "by"},
        {"talolle", 1, "", "house", 1, "to"},
        {"p\xC3\xB6yd\xC3\xA4lt\xC3\xA4", 1, "", "table", 1, "from"},
        // The essive: two letters cut, no preposition from the columns.
        {"talona", 1, "", "house", 1},
    };
    for (const auto& c : cases) Expect(c);
}

TEST_F(Case_Ending_Rules, StemRecovery) {
    const Row_Case cases[] = {
        // nk/ng and the plural -i-.
        {"renkaissa", 1, "", "tyre", 1, "in", 0, 1},
        {"kengiss\xC3\xA4", 1, "", "shoe", 1, "in", 0, 1},
        // leivi: "leipä", plural.
        {"leiviss\xC3\xA4", 1, "", "bread", 1, "in", 0, 1},
        // -kohtaise: the noun with "-orientated".
        {"asiakaskohtaisessa", 1, "", "customer-orientated", 1, "in"},
        // The -ee- stem of an -e noun.
        {"huoneessa", 1, "", "room", 1, "in"},
        // "metre" with -lla: "by".
        {"metrill\xC3\xA4", 1, "", "metre", 1, "by"},
        // A hit of class 9 is taken back by the class check.
        {"min\xC3\xA4ss\xC3\xA4", 1, "", nullptr, 0, "in"},
    };
    for (const auto& c : cases) Expect(c);
}

TEST_F(Case_Ending_Rules, LastStemRulesFixedWordsAndComparatives) {
    const Row_Case cases[] = {
        {"kirjoissa", 1, "", "book", 1, "in", 0, 1},
        {"helsinkil\xC3\xA4isiss\xC3\xA4", 1, "", "Helsinki resident", 1, "in", 0, 1},
        // A comparative stem found without its -mpa: "more".
        {"isompana", 1, "", "more big", 5},
        {"vuodessa", 1, "", "year", 1, "in"},
    };
    for (const auto& c : cases) Expect(c);
}

TEST_F(Case_Ending_Rules, HyphenatedWordFoundWithoutItsHyphen) {
    Set("ta-lo");
    const Result r = Case_Ending();
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.slot, "house");
    EXPECT_EQ(E.Current_Word, "talo");
}

TEST_F(Case_Ending_Rules, CutLargerThanTheWordLeavesItWhole) {
    Set("ilo");
    const Result r = Case_Ending(9, "");
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.slot, "joy");
}

TEST_F(Case_Ending_Rules, PastTheSentenceEndNoStaleTokenIsTheNextWord) {
    // An earlier, longer sentence left "on" after the current word.
    Set("ihmisell\xC3\xA4 on");
    Set("ihmisell\xC3\xA4");
    E.token(3) = "on";
    const Result r = Case_Ending();
    EXPECT_EQ(r.slot, "human");
    EXPECT_EQ(r.pending, "with");
    EXPECT_EQ(r.source_moves, 0);
}

}  // namespace
}  // namespace kv::test
