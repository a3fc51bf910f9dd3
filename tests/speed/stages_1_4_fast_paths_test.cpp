// The fast paths of stages 1 to 4 and of the procedures they call give what
// the plain tests give: the postposition rows that the index keeps by how the
// slot ends or begins, or how the source token ends, against the walk over
// every row; the word-list memo against in_list of the list, over lists that
// change between the questions; the tests made in place, and the word lists
// passed over by a word's first letter, against the texts they stand for.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "finnish_english/postpositions/postposition_rows.h"
#include "finnish_english/scene.h"
#include "speed/postposition_rows_fixture.h"
#include "finnish_english/shared/early_stage_lists.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"

namespace kv {
namespace {

struct Postposition_Ends : test::Postposition_Rows_Scene {};

// Slots and tokens that meet the rows testing an ending or a beginning (the
// -ing forms after a pending preposition, " by", "by ", "in order to ", the
// source token's "miseksi"), the same characters where no such row holds,
// and the empty slot.
TEST_F(Postposition_Ends, RowsKeptByAnEndOrABeginningGiveWhatTheWalkOverAllRowsGives) {
    const std::vector<std::string> tokens = {"tekemiseksi", "tekemisell\xE4", "tekemiseen", "tekemisest\xE4",
                                             "tekemiselle", "hakemiseksi", "kissa", "kohden", "pit\xE4miseksi"};
    const std::vector<std::string> slots = {
        "doing", "Doing", "for doing", "doing it", "going by", "by", "by hand", "By hand", "in order to go",
        "in order to ", "ing", "g", "b", "i", "", "back", "over", "Over", "inside", "in addition to", "the bag"};
    const char* codes[] = {"01", "05"};
    const char* pendings[] = {"", "for", "from", "on", "to"};
    const long classes[] = {1, 9};
    auto run = [&](const std::string& token, const std::string& slot, const char* code, const char* pending,
                   long word_class, long genitive, bool indexed) {
        return Run_Rows(token, slot, code, pending, genitive > 0 ? "g1" : "", word_class, genitive, false, indexed);
    };
    int changed = 0;
    for (const auto& token : tokens)
        for (const auto& slot : slots)
            for (const char* code : codes)
                for (const char* pending : pendings)
                    for (long word_class : classes)
                        for (long genitive : {0L, 1L}) {
                            const Result plain = run(token, slot, code, pending, word_class, genitive, false);
                            const Result indexed = run(token, slot, code, pending, word_class, genitive, true);
                            EXPECT_TRUE(plain == indexed) << token << " / " << slot << " / " << code << " / "
                                                          << pending << " / " << word_class << " / " << genitive
                                                          << ": \"" << plain.slot << "\" against \""
                                                          << indexed.slot << "\"";
                            if (plain.slot != slot) ++changed;
                        }
    // The ending rows act on these words ("for doing", "by doing", ...).
    EXPECT_GT(changed, 100);
}

// The memo answers as in_list does while the list is the same, and asks the
// list again after any change: a word added, the list replaced, emptied, or
// given back a text it had before.
TEST(Word_List_Memo, AnswersAsTheListDoesThroughItsChanges) {
    Engine E;
    std::mt19937 random(54);
    const std::vector<std::string> words = {"one", "two", "three", "", "one two", "One", "monday", "twenty-five", "x"};
    const std::vector<std::string> lists = {" one two three ", " two ", "", " monday tuesday ", " x one ", " one  two "};
    E.Number_Words = lists[0];
    E.Month_And_Day_Names = lists[3];
    for (int round = 0; round < 4000; ++round) {
        switch (random() % 6) {
            case 0: E.Number_Words = lists[random() % lists.size()]; break;
            case 1: E.Number_Words += words[random() % words.size()] + " "; break;
            case 2: E.Month_And_Day_Names = lists[random() % lists.size()]; break;
            case 3: E.Number_Words.clear(); break;
            default: break;
        }
        // The same word asked several times in a row, as the rules of a word do.
        const std::string& w = words[random() % words.size()];
        for (int again = 0; again < 3; ++again) {
            ASSERT_EQ(stage::number_word(E, w), in_list(w, E.Number_Words))
                << round << " [" << w << "] in [" << E.Number_Words.str() << "]";
            ASSERT_EQ(stage::month_or_day(E, w), in_list(w, E.Month_And_Day_Names))
                << round << " [" << w << "] in [" << E.Month_And_Day_Names.str() << "]";
        }
    }
}

// The tests made in place: no_lower(t) for t == UCase(t), blank_at(x) for
// InStr(x, " "), Lower_Case_Is(w, lower) for LCase(w) == lower, over every
// byte alone and random texts of letters of both cases, signs and blanks.
TEST(Stages_1_4_In_Place, TestsInPlaceGiveWhatTheTextsGive) {
    for (int b = 1; b < 256; ++b) {
        const std::string t(1, static_cast<char>(b));
        ASSERT_EQ(shared::no_lower(t), t == UCase(t)) << b;
        ASSERT_EQ(stage::blank_at(t), InStr(t, " ")) << b;
    }
    std::mt19937 random(55);
    static const std::string letters = "aAkK \xE4\xC4\xF6\xD6\x9A\x8A\xFF.-1";
    for (int round = 0; round < 20000; ++round) {
        std::string x;
        for (size_t k = random() % 9; k > 0; --k) x += letters[random() % letters.size()];
        ASSERT_EQ(shared::no_lower(x), x == UCase(x)) << '[' << x << ']';
        ASSERT_EQ(stage::blank_at(x), InStr(x, " ")) << '[' << x << ']';
        for (const char* lower : {"kahdelta", "yhdelt\xE4", "", "a", "ak"})
            ASSERT_EQ(Lower_Case_Is(x, lower), LCase(x) == lower) << '[' << x << "] " << lower;
    }
}

// A list tested in lower case and passed over by the first letter gives
// in_list_lower: words of the lists in either case, runs of their words,
// words with other first letters, blanks and the empty word.
TEST(Stages_1_4_In_Place, AListPassedOverByTheFirstLetterIsTheListTestedInLowerCase) {
    const std::vector<std::string> samples = {"both", "Many", "FEW", "several", "many few", "Both many",
                                             "almost", "Over", "under", "nearly", "anything", "Someone",
                                             "nothing", "anyone", "boat", " ", "", "\xC4", "mony", "o"};
    std::mt19937 random(56);
    for (int round = 0; round < 20000; ++round) {
        std::string w = samples[random() % samples.size()];
        if (random() % 3 == 0) w += " " + samples[random() % samples.size()];
        ASSERT_EQ(stage::in_list_lower_by_first(w, "bmfs", " both many few several "),
                  stage::in_list_lower(w, " both many few several "))
            << '[' << w << ']';
        ASSERT_EQ(stage::in_list_lower_by_first(w, "aoun", " almost over under nearly "),
                  stage::in_list_lower(w, " almost over under nearly "))
            << '[' << w << ']';
        ASSERT_EQ(stage::in_list_lower_by_first(w, "asn", " anything something nothing "),
                  stage::in_list_lower(w, " anything something nothing "))
            << '[' << w << ']';
        ASSERT_EQ(stage::in_list_lower_by_first(w, "as", " anyone someone "), stage::in_list_lower(w, " anyone someone "))
            << '[' << w << ']';
    }
}

}  // namespace
}  // namespace kv
