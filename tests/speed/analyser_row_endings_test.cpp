// The analyser's rows whose further test was a comparison of the word's end
// (Right, ends_with, InStr of Right in a list of characters) test it as their
// ending instead, so that their table's index passes them over: the ending
// test gives what the comparison gave, for every word, the empty word and
// words shorter than the ending among them.
#include <gtest/gtest.h>

#include <string>

#include "finnish_analysis/analyser/analyser_rules.h"

namespace kv {
namespace {

using analysis::Ending_Holds;
using analysis::Ending_List;
using analysis::Match;

const char* const Words[] = {
    "", "a", "\xE4", "n", "in", "kin", "tkin", "katkin", "stikin", "ki", "aa", "\xE4\xE4", "ta", "at", "kaa",
    "talo", "talossa", "m\xE4ss\xE4", "tekem\xE4st\xE4", "massa", "koneen", "koneeseen", "ien", "imme", ":n", "n:n",
    "-vuotiaan", "vuotiaan", "2004", "that", "gimp", "ota", "kota", "ota ota",
};

TEST(Analyser_Rows, AWholeEndingAsTheRowsEndingHoldsWhereTheComparisonOfTheEndHeld) {
    const char* const endings[] = {"kin", "tkin", "stikin", "ien", "imme", ":n", "koneen", "-vuotiaan", "ovia", "seksi", "miin", "ota"};
    for (const char* e : endings) {
        const std::string list = std::string(" ") + e + " ";
        const Ending_List row_list(list.c_str());
        for (const char* w : Words) {
            const Text word = w;
            const bool compared = Right(word, Len(Text(e))) == e;
            ASSERT_EQ(compared, ends_with(word, e)) << "[" << w << "] " << e;
            EXPECT_EQ(Ending_Holds(word, row_list, Match::End), compared) << "[" << w << "] " << e;
            EXPECT_EQ(analysis::Ending_Holds_Let_Through(word, row_list, Match::End, 0), compared) << "[" << w << "] " << e;
            // The whole word as its only entry: the word compared with it.
            EXPECT_EQ(Ending_Holds(word, row_list, Match::Word), word == e) << "[" << w << "] " << e;
        }
    }
}

TEST(Analyser_Rows, EndingsOfOneOfSomeCharactersHoldWhereTheirSearchInTheCharactersHeld) {
    struct Case {
        const char* characters;
        long k;
    };
    const Case cases[] = {{"aa\xE4\xE4", 2}, {"a\xE4", 1}};
    for (const Case& c : cases) {
        const Ending_List row_list(c.characters);
        for (const char* w : Words) {
            const Text word = w;
            const bool searched = InStr(c.characters, Right(word, c.k)) > 0;
            EXPECT_EQ(Ending_Holds(word, row_list, Match::Part, c.k), searched) << "[" << w << "] " << c.k;
        }
    }
    // The endings of a list of whole entries, each as its own comparison.
    const Ending_List agent(" massa m\xE4ss\xE4 masta m\xE4st\xE4 ");
    for (const char* w : Words) {
        const Text word = w;
        const bool one = analysis::ends_one_of(word, " massa m\xE4ss\xE4 ") || analysis::ends_one_of(word, " masta m\xE4st\xE4 ");
        EXPECT_EQ(Ending_Holds(word, agent, Match::End), one) << "[" << w << "]";
    }
}

}  // namespace
}  // namespace kv
