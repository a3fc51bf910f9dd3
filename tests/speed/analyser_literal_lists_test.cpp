// The ending tests on a list written as a literal (ends_one_of, ends,
// tail_in) read the list's sets in place as its constants and search its text
// alone: for every way of matching and number of characters asked they give
// what the test on the list's text gives, for words that end in an entry, in
// a part of one, in none, words shorter and longer than the entries, the empty
// word, and lists with an empty entry, entries of more than eight characters
// and no blanks at all.
#include <gtest/gtest.h>

#include "finnish_analysis/analyser/analyser_rules.h"
#include "finnish_analysis/analyser/stage_frame.h"

namespace kv {
namespace {

using analysis::Literal_List;
using analysis::Match;

struct Listed {
    const char* text;
    Literal_List list;
};
#define KV_LISTED(s) Listed{s, Literal_List(s)}
const Listed Lists[] = {
    KV_LISTED(" sta st\xE4 "),
    KV_LISTED(" a \xE4 "),
    KV_LISTED(" kin "),
    KV_LISTED(" masta m\xE4st\xE4 malla m\xE4ll\xE4 massa m\xE4ss\xE4 "),
    KV_LISTED(" n  ssa "),
    KV_LISTED(" vuotiaiden kahdeksantena ta "),
    KV_LISTED("aa\xE4\xE4"),
    KV_LISTED(" ota ota kota "),
};
#undef KV_LISTED

const char* const Words[] = {
    "", "a", "\xE4", "n", "ta", "at", "sta", "ssa", "kin", "tkin", "talossa", "talosta", "m\xE4ss\xE4",
    "tekem\xE4st\xE4", "massa", "kota", "ota", "ota ota", "vuotiaiden", "kymmenvuotiaiden", "kahdeksantena",
    "aa", "\xE4\xE4", "a\xE4", "2004", "that", "you", "s ta",
};

TEST(Analyser_Literal_Lists, TheTestOnALiteralListGivesWhatTheTestOnItsTextGives) {
    const Match matches[] = {Match::Word, Match::End, Match::Part, Match::Tail, Match::Always};
    for (const Listed& l : Lists) {
        for (const Match m : matches) {
            for (const long k : {0L, 1L, 2L, 3L, 5L, 9L}) {
                for (const char* w : Words) {
                    const Text word = w;
                    EXPECT_EQ(analysis::Literal_Ending_Holds(word, l.list, m, k), analysis::Ending_Holds(word, l.text, m, k))
                        << "[" << w << "] in [" << l.text << "] match " << static_cast<int>(m) << " k " << k;
                }
            }
        }
    }
}

// The helpers of the rule files take the same test.
TEST(Analyser_Literal_Lists, TheRuleFilesHelpersTestTheWordsEndAsItsText) {
    Engine E;
    for (const char* w : Words) {
        const Text word = w;
        E.Current_Word = word;
        EXPECT_EQ(analysis::ends_one_of(word, " sta st\xE4 "), analysis::Ending_Holds(word, " sta st\xE4 ", Match::End)) << w;
        EXPECT_EQ(analysis::ends(E, 2, " a\xE4 ta "), analysis::Ending_Holds(word, " a\xE4 ta ", Match::End, 2)) << w;
        EXPECT_EQ(analysis::tail_in(E, 2, "aa\xE4\xE4"), analysis::Ending_Holds(word, "aa\xE4\xE4", Match::Part, 2)) << w;
        EXPECT_EQ(analysis::tail_in(E, 3, " ota kota "), analysis::Ending_Holds(word, " ota kota ", Match::Part, 3)) << w;
    }
}

}  // namespace
}  // namespace kv
