// Possessive suffixes: whole-word rules, the person choice and the stem
// rules, and the closing rules.
#include <gtest/gtest.h>

#include "finnish_analysis/case_endings_fixture.h"

namespace kv::test {
namespace {

struct Possessive : Case_Test {
    Result Suffix() {
        return Run([&] { Translate_Possessive_Suffix(E); });
    }
};

TEST_F(Possessive, PersonChoiceAndRenderings) {
    struct Row {
        const char* word;
        const char* possessor;
        const char* slot;
        const char* pending;
        long word_class;
    } rows[] = {
        {"taloni", "its", "house", "my", 1},
        {"talosi", "its", "house", "your", 1},
        {"talomme", "its", "house", "our", 1},
        {"talonsa", "his", "house", "his", 1},
        {"huoneeni", "its", "room", "my", 1},
        // The test before the suffix starts below the word: its look-up runs.
        {"iloksemme", "its", "joy", "our", 1},
        {"vuotesi", "its", "year", "your", 1},
        {"ymm\xC3\xA4rt\xC3\xA4\xC3\xA4kseni", "its", "understand", "in order for me to", 3},
        {"kuunnelkaamme", "its", "listen", "let's", 3},
        {"ottavansa", "his", "that he is taking", "", 9},
        // "her" had an empty clause.
        {"ottavansa", "her", "that she is taking", "", 9},
        // A case ending before the suffix: the preposition and the possessive.
        {"talossani", "its", "house", "in my", 1},
    };
    for (const auto& r : rows) {
        Set(r.word);
        E.Possessor_Pronoun = r.possessor;
        const Result res = Suffix();
        ASSERT_TRUE(res.found) << r.word;
        EXPECT_EQ(res.slot, r.slot) << r.word;
        EXPECT_EQ(res.pending, r.pending) << r.word;
        EXPECT_EQ(res.word_class, r.word_class) << r.word;
    }
}

TEST_F(Possessive, TakeWithVastaanIsAccept) {
    Set("ottavansa vastaan");
    E.Possessor_Pronoun = "his";
    const Result r = Suffix();
    EXPECT_EQ(r.slot, "that he is accepting");
    EXPECT_EQ(r.source_moves, 2);
}

TEST_F(Possessive, TemporalParticiple) {
    Set("sy\xC3\xB6ty\xC3\xA4ni");
    const Result r = Suffix();
    ASSERT_TRUE(r.found);
    // "after" and the -ing form, whatever the tense of the main clause.
    EXPECT_TRUE(begins_with(r.slot, "after ") && ends_with(r.slot, "ing")) << r.slot;
    EXPECT_EQ(r.word_class, 9);
}

TEST_F(Possessive, CapitalisedWordAfterTheFirstAndUnknownWords) {
    Set("iso Taloni", 2, "05");
    Result r = Suffix();
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.output_moves, 0);

    Set("xyzqni");
    r = Suffix();
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.output_moves, 0);
    EXPECT_EQ(E.Current_Word, "xyzqni");
}

}  // namespace
}  // namespace kv::test
