// The modifier rules: a preposition-led slot joined with the words before it.
#include "finnish_english/scene.h"

namespace kv {
namespace {

using test::Codes_In_Step;
using test::Scene;

using Modifier = Scene;

struct Outcome {
    long flag;
    std::string slot;  // slot at Output_Index afterwards
    std::string pending;
    long output_moves;
    long source_moves;
};

struct Row {
    const char* words;
    int n;
    const char* codes;
    std::vector<std::string> before;
    const char* slot;
    const char* marks;
    Outcome out;
};

TEST_F(Modifier, Table) {
    const Row rows[] = {
        // The first word of a sentence is finished as a noun.
        {"talossa on", 1, "", {}, "in house", "", {1, "in house", "", 0, 0}},
        // After a plain noun: finished at once, the preposition kept.
        {"koira talossa", 2, "01", {}, "in house", "", {1, "in house", "", 0, 0}},
        // "to be" slots.
        {"iso opettajaksi on", 2, "05", {}, "to be a teacher", "g1", {0, "teacher", "to be", 0, 0}},
        // After a verb: finished with its preposition.
        {"istuu talossa", 2, "03", {}, "in house", "", {1, "in house", "in", 0, 0}},
        // A numeral before.
        {"kaksi talolla", 2, "05", {"two"}, "with houses", "Nu", {1, "with two houses", "with", -2, 0}},
        // An object pronoun before.
        {"h\xE4net autolla", 2, "98", {"him"}, "with the car", "", {1, "with him car", "with", -2, 0}},
        // "with" followed by "ei ole".
        {"iso autolla ei_ole", 2, "05", {"big"}, "with the car", "  ", {1, "car has not", "", 0, 2}},
    };
    for (const auto& r : rows) {
        At(r.words, r.n, r.codes, r.before, r.slot, r.marks);
        if (std::string(r.words).find("ei_ole") != std::string::npos) E.token(E.Source_Index + 2) = "ei ole";
        const long p0 = p(), j0 = j();
        long flag = 0;
        Modifier_Rules(E, flag);
        EXPECT_EQ(flag, r.out.flag) << r.words;
        EXPECT_EQ(s(p()), r.out.slot) << r.words;
        EXPECT_EQ(E.Pending_Word, r.out.pending) << r.words;
        EXPECT_EQ(p() - p0, r.out.output_moves) << r.words;
        EXPECT_EQ(j() - j0, r.out.source_moves) << r.words;
        EXPECT_TRUE(Codes_In_Step(E, flag > 0)) << r.words;
    }
}

TEST_F(Modifier, OneWordSlotAfterAnAbsorbedWord) {
    // A slot without a blank has no first word: the previous word coded
    // "88" becomes a noun with a preposition mark.
    At("talo puutarha", 2, "88", {"house"}, "garden", "  ");
    E.Pending_Word = "in";
    long flag = 0;
    Modifier_Rules(E, flag);
    EXPECT_EQ(E.Pending_Word, "in");
    EXPECT_EQ(E.code_at(1), "01");
    EXPECT_EQ(marks(1, 2), "pr");
    EXPECT_TRUE(Codes_In_Step(E, flag > 0));
}

TEST_F(Modifier, DegreeWordBeforeIsMarked) {
    At("much talossa", 2, "08", {"Much"}, "in house", "  ");
    long flag = 0;
    Modifier_Rules(E, flag);
    EXPECT_EQ(E.code_at(1), "05");
    EXPECT_EQ(marks(1, 2), "g1");
}

TEST_F(Modifier, ClockTimeAfterAModifier) {
    At("10:30 talossa", 2, "05", {"10:30"}, "in house", "  ");
    long flag = 0;
    Modifier_Rules(E, flag);
    EXPECT_EQ(s(1), "10.30");
    EXPECT_EQ(marks(1, 2), "g1");
}

TEST_F(Modifier, PossessionWithOnBecomesHas) {
    At("talon katolla on iso", 2, "01", {"house"}, "on the roof", "g1");
    long flag = 0;
    Modifier_Rules(E, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(s(3), "roof has");
    EXPECT_EQ(E.Pending_Word, "on");
    EXPECT_EQ(j(), 5);
    EXPECT_TRUE(Codes_In_Step(E, true));
}

TEST_F(Modifier, OrdinalAfterWhich) {
    At("joka kolmannella kerralla", 2, "08", {"Which"}, "on third", "  ");
    long flag = 0;
    Modifier_Rules(E, flag);
    EXPECT_EQ(s(1), "every third");
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(E.Pending_Word, "with");
    EXPECT_TRUE(Codes_In_Step(E, flag > 0));
}

TEST_F(Modifier, GenitiveJoin) {
    At("talon puutarhassa on", 2, "01", {"house"}, "in garden", "g1");
    E.slot(2) = ", ";  // keeps rule 5 and 6 out of the way
    long flag = 0;
    Modifier_Rules(E, flag);
    // Rule 6 absorbs the genitive before a comma: no join.
    EXPECT_EQ(E.code_at(1), "88");
    // A flag already set keeps the join from acting.
    At("iso talon puutarhassa on", 3, "0501", {"big", "house"}, "in garden", "  g1");
    flag = 1;
    Modifier_Rules(E, flag);
    EXPECT_EQ(p(), 5);
}

}  // namespace
}  // namespace kv
