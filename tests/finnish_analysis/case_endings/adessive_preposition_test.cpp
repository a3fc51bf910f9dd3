// The preposition of an adessive word, by its neighbours, record and ending;
// a fault ends the choice (strict).
#include <gtest/gtest.h>

#include "finnish_analysis/case_endings_fixture.h"

namespace kv::test {
namespace {

struct Adessive : Case_Test {};

TEST_F(Adessive, ChoiceByNeighboursRecordAndEnding) {
    struct Row {
        const char* sentence;
        int n;
        const char* pending;           // on entry
        const char* previous_pending;  // Previous_Pending_Word
        const char* record;            // Look_Up_Record
        const char* headword;
        const char* expected;
    } rows[] = {
        {"talolla", 1, "on", "", "", "", "on"},
        {"j\xC3\xA4rvell\xC3\xA4", 1, "on", "", "", "", "in"},
        // At the sentence's start the capital stays: no list matches.
        {"J\xC3\xA4rvell\xC3\xA4", 1, "on", "", "", "", "on"},
        // A capitalised word (or a digit) after the first: "in".
        {"iso Talolla", 2, "with", "", "", "", "in"},
        {"iso 5:ll\xC3\xA4", 2, "on", "", "", "", "in"},
        // Before "olevan" nothing changes, capital or not.
        {"iso Talolla olevan", 2, "on", "", "", "", "on"},
        // Only "on" is replaced.
        {"j\xC3\xA4rvell\xC3\xA4", 1, "to", "", "", "", "to"},
        {"iso talolla", 2, "on", "by", "", "", "by"},
        {"iso talolla", 2, "on", "with", "", "", "with"},
        {"isolla talolla", 2, "on", "in", "", "", "in"},
        {"talolla", 1, "on", "", "pyh\xC3\xA4j\xC3\xA4rvi{1}lake", "", "in"},
        {"talolla", 1, "on", "", "", "it\xC3\xA4meri", "in"},
        {"teill\xC3\xA4", 1, "on", "", "", "", "on"},
        {"uudella", 1, "on", "", "", "", "in"},
        {"kumoilla", 1, "on", "", "", "", "with"},
        {"autovalla", 1, "on", "", "", "", "by"},
        {"kolla", 1, "on", "with", "", "", "by"},
    };
    for (const auto& r : rows) {
        Set(r.sentence, r.n, r.n > 1 ? "05" : "");
        E.Pending_Word = r.pending;
        E.Previous_Pending_Word = r.previous_pending;
        E.Look_Up_Record = Utf8_To_Cp1252(r.record);
        E.Headword = Utf8_To_Cp1252(r.headword);
        const std::string word = E.Current_Word;
        Choose_Adessive_Preposition(E, 0, "");
        EXPECT_EQ(E.Pending_Word, r.expected) << r.sentence;
        EXPECT_EQ(E.Current_Word, word) << r.sentence;
    }
}

TEST_F(Adessive, AFaultEndsTheChoice) {
    // The word before the first is outside the tokens: the read faults and
    // the choice ends with "on" (errors ignored, the test would have held).
    Set("talolla");
    E.Source_Index = 1;
    E.Output_Index = 0;
    E.Pending_Word = "on";
    E.Previous_Pending_Word = "in";
    Choose_Adessive_Preposition(E, 0, "");
    EXPECT_EQ(E.Pending_Word, "on");
}

}  // namespace
}  // namespace kv::test
