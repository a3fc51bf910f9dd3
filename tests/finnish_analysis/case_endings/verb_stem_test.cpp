// The verb-stem finder: the infinitive look-ups, the participle and the
// repairs of the auxiliary two and four slots back.
#include <gtest/gtest.h>

#include "finnish_analysis/case_endings_fixture.h"

namespace kv::test {
namespace {

struct Verb_Stem : Case_Test {
    Result Find(long cut) {
        return Run([&] { Find_Verb_Stem(E, cut, ""); });
    }
};

TEST_F(Verb_Stem, InfinitiveLookUpsInOrder) {
    struct Row {
        const char* sentence;
        long cut;
        const char* slot;  // nullptr: not found
    } rows[] = {
        {"sanonut", 1, "stated"},      // 3f: sano + a
        {"opiskeltu", 0, "studied"},  // 3e: opiskel + la
        {"talonut", 1, nullptr},      // a noun hit is taken back
        {"sanonut", 9, nullptr},      // a cut beyond the word: the whole word looked up
    };
    for (const auto& r : rows) {
        Set(r.sentence);
        const std::string word = E.Current_Word;
        const Result res = Find(r.cut);
        EXPECT_EQ(res.found, r.slot != nullptr) << r.sentence << " -> " << res.slot;
        EXPECT_EQ(E.Current_Word, word) << r.sentence;
        if (!r.slot) {
            EXPECT_EQ(res.output_moves, 0) << r.sentence;
            continue;
        }
        EXPECT_EQ(res.slot, r.slot) << r.sentence;
        EXPECT_EQ(res.word_class, 5) << r.sentence;
        EXPECT_EQ(res.verb_form, 3) << r.sentence;
    }
}

TEST_F(Verb_Stem, AuxiliaryRepairsTwoAndFourBack) {
    struct Row {
        const char* sentence;
        int n;
        long at;             // slot index repaired
        const char* before;  // its text before
        const char* after;
    } rows[] = {
        {"se on sanonut", 3, 3, "is", "has been"},
        {"he on sanonut", 3, 3, "are", "have been"},
        {"se oli sanonut", 3, 3, "was", "had been"},
        {"se oli iso sanonut", 4, 3, "were", "had been"},
    };
    for (const auto& r : rows) {
        Set(r.sentence, r.n, "0909");
        E.slot(r.at) = r.before;
        const Result res = Find(1);
        ASSERT_TRUE(res.found) << r.sentence;
        EXPECT_EQ(E.slot(r.at), r.after) << r.sentence;
        EXPECT_EQ(res.word_class, 9) << r.sentence;
    }
}

TEST_F(Verb_Stem, NegationGenitiveAndHeldVerb) {
    Set("he eiv\xC3\xA4t sanonut", 3, "0909");
    E.slot(3) = "don't";
    Find(1);
    EXPECT_EQ(E.slot(3), "are not");

    // After a genitive modifier: no English form, the stem kept.
    Set("talon sanonut", 2, "01");
    E.flag(1) = 1;
    Result r = Find(1);
    EXPECT_EQ(r.slot, "state");
    EXPECT_EQ(r.verb_form, 3);
    EXPECT_EQ(E.Current_Word, "sanonu");

    Set("sanonut");
    E.Held_Verb = "go";
    r = Find(1);
    EXPECT_EQ(r.slot, "state");
    EXPECT_EQ(r.verb_form, 3);
}

}  // namespace
}  // namespace kv::test
