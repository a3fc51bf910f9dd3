// The fast paths of rule stages 6 to 8 give what the plain tests give: the
// sieve of a run of rules holds every text the run tests the slot for (the
// lower-case texts in every case that LCase maps onto them), the stem and
// ending test is the test of the joined text, the number words through
// their memo answer as the plain look-up does whatever becomes of the
// list, and the rules of the runs passed over by the slot's text still
// act at a place where calm() holds (where the sieve is asked).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "finnish_english/stage_06/late_rules.h"
#include "finnish_english/stage_06/substage/substage.h"
#include "finnish_english/stage_block_test.h"
#include "speed/random_text.h"

namespace kv {
namespace {

using test::Random_Text;

// Every text of w's length whose LCase is w: each byte one of those that
// Lower_Byte maps onto w's byte.
std::vector<std::string> Lower_Case_Sources(const std::string& w) {
    std::vector<std::string> all{""};
    for (const char c : w) {
        std::vector<std::string> longer;
        for (unsigned b = 0; b < 256; ++b)
            if (Lower_Byte(static_cast<unsigned char>(b)) == static_cast<unsigned char>(c))
                for (const std::string& s : all) longer.push_back(s + static_cast<char>(b));
        all = longer;
    }
    return all;
}

TEST(Word_Sieve, HoldsEveryTextOfItsRunAndEveryCaseOfItsLowerCaseTexts) {
    // (Letters of both ranges that LCase lowers and the four bytes it maps
    // from 0x8A, 0x8C, 0x8E and 0x9F; a sign and a digit, which stay.)
    constexpr stage::Word_Sieve sieve{{"he", "in the traffic accident", "Niinist\xF6", "-"},
                                      {"too", "\xE4iti", "\x9A" "a\xFF", "\x9C" "b\x9E", "1x-"}};
    for (const char* w : {"he", "in the traffic accident", "Niinist\xF6", "-"}) EXPECT_TRUE(sieve.May_Hold(w)) << w;
    for (const char* lower : {"too", "\xE4iti", "\x9A" "a\xFF", "\x9C" "b\x9E", "1x-"}) {
        const std::vector<std::string> sources = Lower_Case_Sources(lower);
        EXPECT_GE(sources.size(), 2u) << lower;
        for (const std::string& w : sources) {
            ASSERT_TRUE(Lower_Case_Is(w, lower));
            EXPECT_TRUE(sieve.May_Hold(w)) << w;
        }
    }
    // It sieves: the empty text and texts of other lengths and ends go.
    for (const char* w : {"", "h", "hex", "she", "to", "tool", "kekkonen"}) EXPECT_FALSE(sieve.May_Hold(w)) << w;
}

TEST(Stem_And_Ending, IsTheTestOfTheJoinedText) {
    std::mt19937 random(29);
    for (int round = 0; round < 20000; ++round) {
        const std::string w = Random_Text(random, "ab\xE4", 12), stem = Random_Text(random, "ab\xE4", 10),
                          ending = Random_Text(random, "ab\xE4", 2);
        ASSERT_EQ(stage::is_stem_and(w, stem, ending), w == stem + ending) << w << " / " << stem << " + " << ending;
    }
}

TEST(Number_Word_Memo, AnswersAsThePlainLookUpWhateverBecomesOfTheList) {
    std::mt19937 random(43);
    Engine E;
    Word_List& list = E.Number_Words;
    for (int round = 0; round < 4000; ++round) {
        switch (random() % 4) {
            case 0: list = " " + Random_Text(random, "ab c", 14) + " "; break;
            case 1: list += Random_Text(random, "ab ", 4); break;
            case 2: if (random() % 4 == 0) list.clear(); break;
            default: break;
        }
        for (int k = 0; k < 4; ++k) {
            // Capitals, blanks and texts too long to lower in place.
            const std::string w = k == 3 ? Random_Text(random, "aB", 60) : Random_Text(random, k == 2 ? "aAbB " : "aAbBc", 4);
            ASSERT_EQ(stage::in_list_lower_memo(E.Number_Word_Memo, w, list), stage::in_list_lower(w, list))
                << "[" << w << "] in [" << list.str() << "]";
        }
    }
}

using namespace substage_6;

constexpr test::Block Agreement_Possessors = test::On_View<&Substage_6::Agreement_Possessors>;
constexpr test::Block Senses_Names_Pronouns = test::On_View<&Substage_6::Senses_Names_Pronouns>;

// A rule of a run passed over by the slot's text, on the third word of a
// sentence (so that calm() holds): the token and the slot it needs, the
// slot and class it leaves.
struct Run_Case {
    const char* what;
    test::Block block;
    const char* words;  // the third is the current word
    const char* slot;
    long word_class;
    const char* slot_after;
    long class_after;
};

struct Runs_Test : test::Stage_Block_Test {};

TEST_F(Runs_Test, TheRulesOfEachRunActWhereTheSieveIsAsked) {
    const Run_Case cases[] = {
        {"laiho", Senses_Names_Pronouns, "a b laiho d e f", "laiho", 1, "thin", 5},
        {"too, in capitals", Senses_Names_Pronouns, "a b liian d e f", "TOO", 1, "TOO", 5},
        {"drive", Senses_Names_Pronouns, "a b Aja d e f", "drive", 3, "Aja", 2},
        {"plunged", Senses_Names_Pronouns, "a b x d e f", "plunged", 1, "plunge", 3},
        {"for long", Senses_Names_Pronouns, "a b x d e f", "for long", 1, "long", 5},
        {"valtaako", Senses_Names_Pronouns, "a b x d e f", "valtaako", 1, "does", 8},
        {"take into notice", Senses_Names_Pronouns, "a b ottaa d huomioon f g", "take", 3, "take notice of", 3},
        {"pondweed", Senses_Names_Pronouns, "a b Vita d e f", "pondweed", 1, "Vita", 1},
        {"to close", Agreement_Possessors, "a b x d e f", "to close", 1, "to close", 3},
        {"got", Agreement_Possessors, "a b x d e f", "got", 1, "get", 3},
        {"bee", Agreement_Possessors, "a b Mehil\xE4inen d e f", "bee", 1, "Mehil\xE4inen", 1},
        {"wind", Agreement_Possessors, "a b Tuuli d e f", "wind", 1, "Tuuli", 2},
        {"belong", Agreement_Possessors, "a b x d e f", "belong", 1, "belong", 3},
    };
    for (const Run_Case& c : cases) {
        At(c.words, 3, "0101", {}, c.slot);
        Word(c.word_class, "");
        ASSERT_TRUE(Rule_Stage(E).calm()) << c.what;
        Rule_Stage R(E);
        c.block(R);
        EXPECT_EQ(E.slot(5), c.slot_after) << c.what;
        EXPECT_EQ(E.Word_Class, c.class_after) << c.what;
    }
}

}  // namespace
}  // namespace kv
