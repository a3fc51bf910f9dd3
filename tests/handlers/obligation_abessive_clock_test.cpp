// "must" from -tava participles, the abessive "without", and clock times.
#include "handlers_fixture.h"

namespace kv {
namespace {

using test::Handlers_Test;
using test::W;

using Obligation = Handlers_Test;
using Abessive = Handlers_Test;
using Clock_Times = Handlers_Test;

TEST_F(Obligation, IsBecomesMustBeforeTheVerb) {
    At(W("talo on ostettava"), 3, "0195", {"house", "is"});
    long flag = 0;
    Translate_Must_Participle(E, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(E.slot(3), "must");
    EXPECT_EQ(E.Class_Codes, "0188");
    EXPECT_EQ(Now(), "buy");
    EXPECT_EQ(E.Word_Class, 8);
    // "95" only where a code stands: "0950" holds none.
    At(W("talo on ostettava"), 3, "0950", {"house", "is"});
    flag = 0;
    Translate_Must_Participle(E, flag);
    EXPECT_EQ(E.slot(3), "is");
    EXPECT_EQ(E.Class_Codes, "0950");
    // After a genitive no auxiliary is rewritten; the participle at the end
    // of the sentence is looked up as written (not found here).
    At(W("talo on talon ostettava"), 4, "019501", {"house", "is", "house's"});
    E.flag(5) = 1;
    flag = 0;
    Translate_Must_Participle(E, flag);
    EXPECT_EQ(E.slot(3), "is");
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(E.Output_Index, 6);
}

TEST_F(Abessive, WithoutBeforeTheNoun) {
    struct Row {
        const char* word;
        const char* slot;  // nullptr: not found
        long plural;
    } rows[] = {
        {"rahatta", "money", 0},        // the stem itself
        {"taloitta", "house", 1},       // plural stem without its "i"
        {"kukitta", "flower", 1},       // single consonant before "i" doubled, "a"
        {"kysymyksett\xE4", "question", 0},  // -kse stem of a noun in -s
        {"luvatta", "permission", 0},   // weak grade v of p
        {"xyzutta", nullptr, 0},
        {"qqqtta", nullptr, 0},
    };
    for (const Row& r : rows) {
        At(W(std::string(r.word) + " on"));
        long flag = 0;
        Translate_Abessive(E, flag);
        EXPECT_EQ(flag > 0, r.slot != nullptr) << r.word;
        if (r.slot && flag > 0) {
            EXPECT_EQ(Now(), r.slot) << r.word;
            EXPECT_EQ(E.Pending_Word, "without") << r.word;
            EXPECT_EQ(E.Plural_Flag, r.plural) << r.word;
            EXPECT_EQ(E.Output_Index, 1) << r.word;
        } else {
            EXPECT_EQ(E.Output_Index, 0) << r.word;
            EXPECT_EQ(E.Pending_Word, "") << r.word;
        }
    }
}

TEST_F(Clock_Times, TimesInDigitsAndHourWords) {
    struct Row {
        std::vector<std::string> tokens;
        const char* slot;  // nullptr: no result
        long word_class;
        long source_moves;
    } rows[] = {
        {W("kello 8.30 alkaen on"), "starting at 8.30", 8, 4},
        {W("klo 16 saakka on"), "up to 16", 8, 4},
        {W("kello 16 asti"), "up to 16", 8, 4},
        {W("kello 9"), "at 9", 8, 2},
        {W("kello 12:n uutiset"), "at 12", 8, 2},
        {W("kello 15:00 on"), "at 15:00", 8, 2},
        {W("kello 1530"), "1530", 9, 2},
        {W("klo 830 on"), "830:00", 9, 2},
        {W("kello 1530 aikoihin on"), "about 1530", 9, 4},
        {W("kello kolme on"), "at three o'clock", 8, 2},
        {W("kello kahdeksalta on"), "at eight o'clock", 8, 2},
        {W("klo kahdeksalta on"), nullptr, 0, 0},
        {W("kello 000 on"), nullptr, 0, 0},
        {W("kello"), nullptr, 0, 0},
        {W("talo 9"), nullptr, 0, 0},
    };
    for (const Row& r : rows) {
        At(r.tokens);
        Translate_Clock_Time(E);
        EXPECT_EQ(E.Found_Flag > 0, r.slot != nullptr) << r.tokens[2];
        if (r.slot && E.Found_Flag > 0) {
            EXPECT_EQ(Now(), r.slot) << r.tokens[2];
            EXPECT_EQ(E.Word_Class, r.word_class) << r.tokens[2];
            EXPECT_EQ(E.Output_Index, 1) << r.tokens[2];
            EXPECT_EQ(E.Pending_Word, "") << r.tokens[2];
        } else {
            EXPECT_EQ(E.Output_Index, 0) << r.tokens[2];
        }
        EXPECT_EQ(E.Source_Index - 1, r.source_moves) << r.tokens[2];
    }
}

TEST_F(Clock_Times, TheLookUpStageTakesTheTimeBeforeTheWordAlone) {
    At(W("tapaaminen on kello 15.30"), 3, "0195");
    const auto o = Run();
    EXPECT_EQ(o.slot, "at 15.30");
    EXPECT_EQ(o.source_moves, 2);
}

}  // namespace
}  // namespace kv
