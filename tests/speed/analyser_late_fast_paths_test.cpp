// The last stages' tests made without texts give what the plain tests give:
// the case ending of the columns asked of their set of words against the
// search of " " + Right(w, 3) + " " in them (on columns changed in one
// engine), and a table of one rule, turned away by its ending's sets before
// its call, against the plain ending test of its list. Words are drawn at
// random from a few letters, the blank among them, so that every edge (the
// empty word, words shorter than the ending, a blank in the ending) is met
// often.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "finnish_analysis/analyser/last_stages.h"

namespace kv {
namespace {

using analysis::Ending_Holds;
using analysis::Match;
using analysis::Rule;

std::string Random_Word(std::mt19937& random, const std::string& letters, size_t longest) {
    std::string w;
    const size_t length = random() % (longest + 1);
    for (size_t k = 0; k < length; ++k) w += letters[random() % letters.size()];
    return w;
}

TEST(Last_Stages, TheCaseEndingOfTheColumnsIsTheSearchOfTheWordsLastThreeFramed) {
    std::mt19937 random(17);
    const std::string letters = "sat\xE4ln ";
    const char* const columns[] = {
        " ssa ss\xE4 na sta  st\xE4  lla ll\xE4 lle ksi lta  lt\xE4 ",
        "ssa sta ",  // a first column with no blank before it
        " a  ta  n ",
        "",
        " ssa ss\xE4 na sta  st\xE4  lla ll\xE4 lle ksi lta  lt\xE4  hin",
    };
    Engine E;
    for (const char* c : columns) {
        E.Case_Ending_Columns = c;
        for (int round = 0; round < 4000; ++round) {
            const Text w = Random_Word(random, letters, 6);
            const bool plain = InStr(E.Case_Ending_Columns, " " + Right(w, 3) + " ") > 0;
            ASSERT_EQ(analysis::ends_in_case_columns(E, w), plain) << "[" << w << "] in [" << c << "]";
        }
        // A column appended to after its first tests.
        E.Case_Ending_Columns += "n  ta ";
        for (const char* w : {"", "n", "an", "tan", "ta", "sta", "ssa", " ta", "a t"}) {
            const bool plain = InStr(E.Case_Ending_Columns, " " + Right(Text(w), 3) + " ") > 0;
            EXPECT_EQ(analysis::ends_in_case_columns(E, w), plain) << "[" << w << "] in [" << c << "n  ta ]";
        }
    }
}

// A rule that marks the engine when it runs, alone in its table.
Flow Mark(Engine& E) {
    E.Word_Class = 77;
    return Flow::Go_On;
}
const Rule Sta_Rule[] = {{.n = 1, .list = " sta st\xE4 ", .then = Mark}};
const Rule Long_Rule[] = {{.n = 1, .list = " a aista \xE4ist\xE4 t ", .then = Mark}};
const Rule Word_Rule[] = {{.n = 1, .list = " ta sta ", .match = Match::Word, .then = Mark}};
const Rule Part_Rule[] = {{.n = 1, .list = " tan s\xE4 ", .match = Match::Part, .then = Mark}};

TEST(Last_Stages, ARuleAloneRunsWhereItsEndingHoldsByThePlainTest) {
    std::mt19937 random(23);
    const std::string letters = "aist\xE4n ";
    struct Table {
        const Rule (&rules)[1];
        Match match;
    };
    const Table tables[] = {{Sta_Rule, Match::End}, {Long_Rule, Match::End}, {Word_Rule, Match::Word},
                            {Part_Rule, Match::Part}};
    Engine E;
    for (const Table& t : tables) {
        for (bool strict : {false, true}) {
            for (int round = 0; round < 4000; ++round) {
                E.Current_Word = Random_Word(random, letters, 7);
                E.Word_Class = 0;
                const Flow flow = analysis::Run_Rules(E, t.rules, strict);
                const bool holds = Ending_Holds(E.Current_Word, t.rules[0].list.text, t.match);
                ASSERT_EQ(E.Word_Class == 77, holds) << "[" << E.Current_Word << "] " << t.rules[0].list.text;
                ASSERT_EQ(flow, Flow::Go_On);
            }
        }
    }
}

}  // namespace
}  // namespace kv
