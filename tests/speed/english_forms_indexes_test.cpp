// The plural's fast paths give what the plain code gives: the head of a
// compound found in one reading of the slot against the search of each
// joint, the lower-case month names kept by their count of changes against
// the search of " " + LCase(names), and the index of the plural pairs made
// anew after every change of its list, in a state copied from another too.
// Texts are drawn at random from a few characters (those of the joints and
// the frames among them), so every edge is met often.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "english_forms/english_forms.h"
#include "support/fake_host.h"
#include "speed/random_text.h"

namespace kv {
namespace {

using test::Random_Text;

// The joints searched one after another: the first place of each, if it is
// not the very start, the least of them.
long Plain_Compound_Head_End(std::string_view slot) {
    size_t best = std::string_view::npos;
    for (std::string_view j : {" of ", "-of-", "-in-", "-at-", "-to-be"}) {
        const size_t p = slot.find(j);
        if (p != std::string_view::npos && p > 0 && p < best) best = p;
    }
    return best == std::string_view::npos ? 0 : static_cast<long>(best) + 1;
}

TEST(English_Forms_Indexes, TheHeadOfACompoundIsWhereTheSearchOfEachJointPutsIt) {
    // A joint that first stands at the start counts for nothing even where
    // it stands again later; another joint later still counts.
    const char* cases[] = {"cup of tea", "mother-in-law", "-in-law-in-x", " of x of y", "-of-a-in-b", "x-to-be",
                           "a-to-b", "of tea", "a of", "-at-", "x-at-", "ab-at-c-of-d", ""};
    for (const char* c : cases) EXPECT_EQ(word_forms::Compound_Head_End(c), Plain_Compound_Head_End(c)) << c;
    std::mt19937 random(7);
    for (int k = 0; k < 20000; ++k) {
        const std::string s = Random_Text(random, "-- ofinatbex", 14);
        ASSERT_EQ(word_forms::Compound_Head_End(s), Plain_Compound_Head_End(s)) << '"' << s << '"';
    }
}

TEST(English_Forms_Indexes, TheLowerCaseMonthNamesAnswerAsTheSearchOfTheListWhateverBecomesOfIt) {
    test::Fake_Host host;
    Engine E(host);
    std::mt19937 random(11);
    for (int round = 0; round < 400; ++round) {
        // The names replaced, appended to or emptied, as a loader or a rule
        // may; each change is met by the next test.
        switch (random() % 4) {
            case 0: E.Month_And_Day_Names = Random_Text(random, " aAbB", 12); break;
            case 1: E.Month_And_Day_Names += Random_Text(random, " aAbB", 4); break;
            case 2: E.Month_And_Day_Names.clear(); break;
            default: E.Month_And_Day_Names = " May june JULY "; break;
        }
        const std::string names = E.Month_And_Day_Names;
        for (int k = 0; k < 20; ++k) {
            const std::string w = Random_Text(random, " aAbB", 4);
            const bool plain = InStr(" " + LCase(names), " " + w + " ") > 0;
            ASSERT_EQ(E.Lower_Month_And_Day_Names.Has(E.Month_And_Day_Names, w), plain)
                << '"' << names << "\": \"" << w << '"';
        }
    }
}

// The plural of w as the state's index gives it ("" for none).
std::string Indexed_Plural(English_Forms_State& S, const std::string& w) {
    S.Irregular_Plural_Index.Match(S.English_Irregular_Plurals);
    const Text* p = S.Irregular_Plural_Index.Plural_Of(w);
    return p == nullptr ? "" : *p;
}

TEST(English_Forms_Indexes, AStateCopiedFromAnotherReadsItsOwnPluralPairs) {
    // The copy's list starts its count of changes afresh: changed as often
    // as the first state's list was, it must still be read anew.
    English_Forms_State first;
    first.English_Irregular_Plurals = "*ox#oxen*";
    first.English_Irregular_Plurals = "*ox#oxes*";
    EXPECT_EQ(Indexed_Plural(first, "ox"), "oxes");
    English_Forms_State second(first);
    EXPECT_EQ(Indexed_Plural(second, "ox"), "oxes");
    second.English_Irregular_Plurals = "*ox#oxa*";
    second.English_Irregular_Plurals = "*ox#oxo*";
    EXPECT_EQ(Indexed_Plural(second, "ox"), "oxo");
    EXPECT_TRUE(second.Irregular_Plural_Index.Is_Plural("oxo"));
    EXPECT_FALSE(second.Irregular_Plural_Index.Is_Plural("oxes"));
    EXPECT_EQ(Indexed_Plural(first, "ox"), "oxes");
    // Assigned from the other state, the same; appended to, read anew.
    first = second;
    EXPECT_EQ(Indexed_Plural(first, "ox"), "oxo");
    second.English_Irregular_Plurals += "cactus#cacti*";
    EXPECT_EQ(Indexed_Plural(second, "cactus"), "cacti");
    EXPECT_EQ(Indexed_Plural(first, "cactus"), "");
}

}  // namespace
}  // namespace kv
