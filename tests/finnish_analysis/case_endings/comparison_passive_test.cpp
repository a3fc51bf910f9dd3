// Comparison forms and passive forms.
#include <gtest/gtest.h>

#include "finnish_analysis/case_endings_fixture.h"

namespace kv::test {
namespace {

struct Forms : Case_Test {
    void SetUp() override {
        Case_Test::SetUp();
        // Past passive stems back to the infinitive.
        E.Verb_Stem_Rules[6] = "/ttiin#a/ttiin#ta/";
    }
    Result Comparison() {
        return Run([&] { Translate_Comparison(E); });
    }
    Result Passive() {
        return Run([&] { Translate_Passive(E); });
    }
};

TEST_F(Forms, Comparatives) {
    struct Row {
        const char* word;
        const char* slot;
        const char* pending;
        long plural;
    } rows[] = {
        {"isompi", "big", "more", 0},
        {"isommaksi", "big", "to be more", 0},
        {"isommat", "big", "", 1},
        {"puhuva", "speaking", "", 0},
    };
    for (const auto& r : rows) {
        Set(r.word);
        const Result res = Comparison();
        ASSERT_TRUE(res.found) << r.word;
        EXPECT_EQ(res.slot, r.slot) << r.word;
        EXPECT_EQ(res.pending, r.pending) << r.word;
        EXPECT_EQ(res.plural, r.plural) << r.word;
    }
    Set("xyzmpi");
    const Result none = Comparison();
    EXPECT_FALSE(none.found);
    EXPECT_EQ(E.Current_Word, "xyzmpi");
}

TEST_F(Forms, ParticiplesOfNecessity) {
    // "on": the previous slot "must"; after "98" "95" the possessive before
    // it becomes the subject, "her" included.
    Set("her on puhuttava", 3, "9895");
    E.slot(3) = "is";
    Result r = Comparison();
    ASSERT_TRUE(r.found);
    EXPECT_EQ(E.slot(3), "must");
    EXPECT_EQ(E.slot(1), "she");
    EXPECT_EQ(r.pending, "");

    Set("se olisi puhuttava", 3, "0995");
    r = Comparison();
    ASSERT_TRUE(r.found);
    EXPECT_EQ(E.slot(3), "should be");
    EXPECT_EQ(r.verb_form, 2);

    Set("se on iso puhuttava", 4, "099505");
    E.slot(3) = "is";
    r = Comparison();
    ASSERT_TRUE(r.found);
    EXPECT_EQ(E.slot(3), "must");
    EXPECT_EQ(r.word_class, 9);
}

TEST_F(Forms, PresentPassive) {
    struct Row {
        const char* sentence;
        int n;
        const char* before;  // slot 1, when the word is the second
        const char* slot;
        const char* pending;
        long verb_form;
        const char* before_after = nullptr;
    } rows[] = {
        // A one-word sentence: an auxiliary, no "let's".
        {"puhutaan", 1, nullptr, "speak", "is", 2},
        {"puhutaan nyt", 1, nullptr, "let's speak", "", 0},
        {"tarvitaan nyt", 1, nullptr, "we need", "", 0},
        {"me puhutaan nyt", 2, "me", "speak", "", 2, "I am"},
        {"he puhutaan nyt", 2, "their", "speak", "are", 2, "they"},
        // Last of the sentence after a word that is no genitive: "will be".
        {"se puhutaan", 2, "it", "speak", "will be", 2},
        // An emptied "no" keeps its negation in the auxiliary.
        {"ei puhutaan nyt", 2, "no", "speak", "is not", 2, ""},
    };
    for (const auto& r : rows) {
        Set(r.sentence, r.n, r.n > 1 ? "09" : "");
        if (r.before) E.slot(1) = r.before;
        const Result res = Passive();
        ASSERT_TRUE(res.found) << r.sentence;
        EXPECT_EQ(res.slot, r.slot) << r.sentence;
        EXPECT_EQ(res.pending, r.pending) << r.sentence;
        EXPECT_EQ(res.verb_form, r.verb_form) << r.sentence;
        if (r.before_after) {
            EXPECT_EQ(E.slot(1), r.before_after) << r.sentence;
        }
    }
}

TEST_F(Forms, ThatNotGivesItsNotToTheWordBefore) {
    Set("ett\xC3\xA4_ei se puhutaan nyt", 3, "0909");
    E.slot(1) = "that not";
    E.slot(3) = "it";
    E.Previous_Plural_Flag = 0;
    Passive();
    EXPECT_EQ(E.slot(1), "that");
    EXPECT_EQ(E.slot(3), "it is not");
}

}  // namespace
}  // namespace kv::test
