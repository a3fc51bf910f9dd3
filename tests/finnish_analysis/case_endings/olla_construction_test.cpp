// The olla constructions, one row per family, through the case-ending
// translation of an adessive word that the lexicon holds.
#include <gtest/gtest.h>

#include "finnish_analysis/case_endings_fixture.h"

namespace kv::test {
namespace {

// One row: the sentence, what the adessive word's slot becomes, its class,
// the pending word, how far Source_Index moves, and the token emptied in
// place (+k), 0: none.
struct Olla_Row {
    const char* sentence;
    const char* slot;
    long word_class;
    const char* pending;
    long source_moves;
    long emptied = 0;
};

struct Olla : Case_Test {
    template <size_t N>
    void Expect(const Olla_Row (&rows)[N]) {
        for (const auto& r : rows) {
            Set(r.sentence);
            const Result res = Case_Ending();
            ASSERT_TRUE(res.found) << r.sentence;
            EXPECT_EQ(res.slot, r.slot) << r.sentence;
            EXPECT_EQ(res.word_class, r.word_class) << r.sentence;
            EXPECT_EQ(res.pending, r.pending) << r.sentence;
            EXPECT_EQ(res.source_moves, r.source_moves) << r.sentence;
            if (r.emptied) {
                EXPECT_EQ(E.token(1 + r.emptied), "") << r.sentence;
            }
        }
    }
};

TEST_F(Olla, FamiliesByTheFollowingTokens) {
    const Olla_Row rows[] = {
        {"talolla oli_ollut", "house had been", 8, "", 2},
        {"talolla ei_ollut", "house did not have", 8, "", 2},
        {"talolla on juotavaa", "house", 1, "with", 0},
        {"talolla ei ollut", "house does not have", 8, "", 2},
        {"talolla on_ollut", "house has been", 8, "", 0, 2},
        {"kirjoilla on_ollut", "books have been", 8, "", 0, 2},
        {"talolla ei_ole_ollut", "house has not been", 8, "", 0, 2},
        {"talolla ei_ole_en\xC3\xA4\xC3\xA4", "house no longer has", 8, "", 0, 2},
        {"talolla iso auto ei_ole", "house does not have", 8, "", 0, 6},
        {"talolla ei_ole varaa", "house cannot afford", 8, "", 4},
        {"talolla ei_ole en\xC3\xA4\xC3\xA4", "house hasn't", 8, "", 2},
        {"talolla ole", "house has", 8, "", 2},
        {"talolla on voitu", "house had", 8, "", 4},
        {"talolla oltava", "house should have", 8, "", 2},
        {"talolla _ ei_ole_ollut", "house has not had", 9, "", 4},
        {"talolla oli", "house had", 9, "", 2},
        // Last in the sentence: "on", nothing else.
        {"talolla", "house", 1, "on", 0},
        // By a means of transport.
        {"autolla iso", "car", 1, "by", 0},
        // "on" and a word in -ava/-ävä: "with" (so also "on ikävä").
        {"talolla on ik\xC3\xA4v\xC3\xA4", "house", 1, "with", 0},
    };
    Expect(rows);
}

TEST_F(Olla, PossessionAfterTheFoundAdessiveWord) {
    const Olla_Row rows[] = {
        {"talolla on", "house has", 8, "", 2},
        {"kirjoilla on", "books have", 8, "", 2},
        {"talolla on otsaa", "house has the nerve", 8, "", 4},
        // A token in capitals passes the token tests of the first groups by.
        {"TALOLLA ei en\xC3\xA4\xC3\xA4", "House has no longer", 9, "", 4},
        {"TALOLLA olisi ollut", "House would have had", 9, "", 4},
        {"TALOLLA olisi", "House would have", 9, "", 2},
        {"TALOLLA ei_ole en\xC3\xA4\xC3\xA4", "House does not have", 9, "", 2},
        {"TALOLLA voi olla", "House can have", 9, "", 4},
        {"TALOLLA ei ole ollut", "House hasn't had", 9, "", 6},
        {"TALOLLA ei ollut", "House hasn't had", 9, "", 4},
        {"TALOLLA ei iso ollut", "House hasn't had", 9, "", 2, 6},
        {"TALOLLA ei iso iso ollut", "House hasn't had", 9, "", 2, 8},
        {"TALOLLA ei oli", "House hadn't", 9, "", 4},
        // Payment and mail nouns: "by".
        {"kortilla iso", "card", 1, "by", 0},
    };
    Expect(rows);
}

TEST_F(Olla, StaleOlluttPastTheSentenceEndIsNotTaken) {
    Set("TALOLLA ei iso iso ollut");
    Set("TALOLLA ei");
    E.token(9) = "ollut";  // left by the longer sentence
    const Result r = Case_Ending();
    EXPECT_EQ(r.slot, "house");  // no "hasn't had"
    EXPECT_EQ(E.token(9), "ollut");
}

TEST_F(Olla, PluralStepClearsTheFlagButShouldHaveKeepsIt) {
    Set("kirjoilla oli_ollut");
    Result r = Case_Ending();
    EXPECT_EQ(r.slot, "books had been");
    EXPECT_EQ(r.plural, 0);
    Set("kirjoilla oltava");
    r = Case_Ending();
    EXPECT_TRUE(ends_with(r.slot, " should have")) << r.slot;
    EXPECT_EQ(r.plural, 1);
}

TEST_F(Olla, AdessiveAttributeMergedWithItsNoun) {
    Set("isolla talolla", 2, "05");
    E.slot(1) = "on the big";
    E.slot(2) = " ";
    E.Previous_Pending_Word = "on";
    Case_Ending();
    EXPECT_EQ(E.Output_Index, 1);
    EXPECT_EQ(E.slot(1), "big house");
    EXPECT_EQ(E.Class_Codes, "");
}

// Before "on", a previous slot that begins with "on " or "by " takes the
// adessive word and its "has" in: "on this" and "house has" become one slot.
TEST_F(Olla, PresentOnMergesWithTheAttributeBefore) {
    for (const char* before : {"on this", "By this"}) {
        Set("t\xC3\xA4ll\xC3\xA4 talolla on", 2, "05");
        E.slot(1) = before;
        E.slot(2) = " ";
        Case_Ending();
        EXPECT_EQ(E.Output_Index, 1) << before;
        EXPECT_EQ(E.slot(1), "this house has") << before;
        EXPECT_EQ(E.Class_Codes, "") << before;
    }
    // Any other slot before stays apart.
    Set("t\xC3\xA4ll\xC3\xA4 talolla on", 2, "05");
    E.slot(1) = "this";
    E.slot(2) = " ";
    Case_Ending();
    EXPECT_EQ(E.Output_Index, 3);
    EXPECT_EQ(E.slot(3), "house has");
}

TEST_F(Olla, NothingFoundOnlyTheNextEiIsLowered) {
    Set("xyzlla Ei");
    const Result r = Case_Ending();
    EXPECT_FALSE(r.found);
    EXPECT_EQ(E.token(3), "ei");
    EXPECT_EQ(r.output_moves, 0);
}

}  // namespace
}  // namespace kv::test
