// The -ing form of the verb in the current output slot.
#include <gtest/gtest.h>

#include "english_forms/scene.h"

namespace kv {
namespace {

using test::Scene;

// A verb after "he", first call for its token.
std::string Ing(Scene& s, const std::string& slot, long word_class = 3) {
    // One earlier word puts the current slot at index 3: words take the odd slots, so "he" is in
    // slot 1. The tables call this repeatedly on one Scene and the same token number, so they rely
    // on Output to make the token count as unused again.
    s.Output({{"he", "29"}}, slot, "tekee");
    s.E.Word_Class = word_class;
    Make_Ing_Form(s.E);
    return s.slot();
}

// Doubling depends on more than the last letters: "admit" and "forget" double their t, "visit" and
// "open" don't. A final e drops in "make" but stays in "see" and "agree", and "ie" turns into "y".
// Bare "be" stays as it is, while "to be" gives "being".
TEST(IngForm, EndingsDoublingAndEDropping) {
    struct Case {
        const char* slot;
        const char* want;
    } cases[] = {
        {"walk", "walking"},     {"stop", "stopping"},      {"get", "getting"},       {"plan", "planning"},
        {"make", "making"},      {"see", "seeing"},         {"agree", "agreeing"},    {"travel", "travelling"},
        {"combine", "combining"}, {"carry", "carrying"},    {"play", "playing"},      {"pass", "passing"},
        {"wash", "washing"},     {"watch", "watching"},     {"fix", "fixing"},        {"veto", "vetoing"},
        {"sniff", "sniffing"},   {"strafe", "strafing"},    {"lie", "lying"},         {"tie", "tying"},
        {"die", "dying"},        {"admit", "admitting"},    {"open", "opening"},      {"visit", "visiting"},
        {"forget", "forgetting"}, {"control", "controlling"}, {"focus", "focusing"}, {"run", "running"},
        {"do", "doing"},         {"go", "going"},           {"be", "be"},             {"to be", "being"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Ing(s, c.slot), c.want) << c.slot;
}

// Only the leading verb changes, and the text after it is kept exactly, including the double space
// in "make  up".
TEST(IngForm, PhrasesKeepTheirRest) {
    struct Case {
        const char* slot;
        const char* want;
    } cases[] = {
        {"give up", "giving up"},
        {"go out", "going out"},
        {"tie down the boat", "tying down the boat"},
        {"stop the car", "stopping the car"},
        {"be ready", "being ready"},
        {"have time", "having time"},
        {"have to behave", "having to behave"},  // "behave " is no "have "
        {"open the door", "opening the door"},
        {"open or reopen it", "opening or reopen it"},  // nor "reopen "
        {"make  up", "making  up"},
        {"Give Up", "giving up"},                 // capitals are taken off first
        {"Run", "running"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Ing(s, c.slot), c.want) << c.slot;
}

// "house" is held back by its class 1, whereas "ox" is passed as a verb and still stays.
TEST(IngForm, WordsThatKeepTheirForm) {
    struct Case {
        const char* slot;
        long word_class;
        const char* want;
    } cases[] = {
        {"will", 3, "will"},          {"must", 3, "must"},        {"can go", 3, "can go"},
        {"is running", 3, "is running"}, {"were told", 3, "were told"}, {"house", 1, "house"},
        {"ox", 3, "ox"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Ing(s, c.slot, c.word_class), c.want) << c.slot;
}

TEST(IngForm, ANumberOrAnEmptySlotIsANoun) {
    Scene s;
    for (const char* slot : {"5 km", "", "   ", "(x)"}) {
        s.Output({{"he", "29"}}, slot, "tekee");
        s.E.Word_Class = 3;
        // Set beforehand so that the 0 expected below must come from the call.
        s.E.Ing_Form_Flag = 1;
        Make_Ing_Form(s.E);
        EXPECT_EQ(s.slot(), slot);
        EXPECT_EQ(s.E.Word_Class, 1) << slot;
        EXPECT_EQ(s.E.Ing_Form_Flag, 0) << slot;
    }
}

TEST(IngForm, MainRulesRunOncePerToken) {
    Scene s;
    s.Output({{"he", "29"}}, "stop", "lopettaa");
    s.E.Word_Class = 3;
    Make_Ing_Form(s.E);
    // The slot now holds "stopping", so this call shows that the used token stops further changes.
    Make_Ing_Form(s.E);
    EXPECT_EQ(s.slot(), "stopping");
    EXPECT_EQ(s.E.Ing_Form_Token, 3);

    // A verb with a tense keeps it and uses up the token.
    Scene t;
    t.Output({{"he", "29"}}, "walked", "k\xE4veli");
    t.E.Word_Class = 3;
    t.E.Verb_Form_Code = 1;
    Make_Ing_Form(t.E);
    // With the tense code cleared, only the used token can still keep "walked" from changing.
    t.E.Verb_Form_Code = 0;
    Make_Ing_Form(t.E);
    EXPECT_EQ(t.slot(), "walked");

    // "to be" ends before the token is used: a second call goes on.
    Scene u;
    u.Output({{"he", "29"}}, "to be", "olla");
    u.E.Word_Class = 3;
    Make_Ing_Form(u.E);
    EXPECT_EQ(u.slot(), "being");
    // 0 means that no token has been marked as used, unlike the 3 after "stop" above.
    EXPECT_EQ(u.E.Ing_Form_Token, 0);
}

TEST(IngForm, AfterCanTheWordOnlyLosesItsCapitals) {
    Scene s;
    s.Output({{"can", "95"}}, "Swim", "uida");
    s.E.Word_Class = 3;
    Make_Ing_Form(s.E);
    EXPECT_EQ(s.slot(), "swim");
    // The class moves from 3 to 8, so later code no longer sees this word as class 3.
    EXPECT_EQ(s.E.Word_Class, 8);
}

TEST(IngForm, DegreeWordJoinsTheVerbWithAHyphen) {
    Scene s;
    // Class_Codes holds two digits for each earlier word, here "0204", and the verb starts in slot
    // 5. Joining moves the current slot back to 3 and drops the "04" of "almost".
    s.Output({{"God", "02"}, {"almost", "04"}}, "know", "kaikkitiet\xE4\xE4");
    s.E.Word_Class = 3;
    Make_Ing_Form(s.E);
    EXPECT_EQ(s.E.Output_Index, 3);
    EXPECT_EQ(s.slot(3), "almost-knowing");
    EXPECT_EQ(s.E.Class_Codes, "02");

    // Without the double vowel in the source the words stay apart.
    Scene t;
    t.Output({{"almost", "04"}}, "know", "tiet\xE4");
    t.E.Word_Class = 3;
    Make_Ing_Form(t.E);
    // Here 3 is the starting slot, as there is just one earlier word; nothing has moved.
    EXPECT_EQ(t.E.Output_Index, 3);
    EXPECT_EQ(t.slot(1), "almost");
    EXPECT_EQ(t.slot(3), "knowing");
}

TEST(IngForm, NeighbourRules) {
    // "such" before a plural becomes "this is how".
    Scene s;
    s.Output({{"such", "04"}}, "work", "toimivat");
    s.E.Word_Class = 3;
    s.E.Plural_Flag = 1;
    Make_Ing_Form(s.E);
    EXPECT_EQ(s.slot(1), "this is how");
    EXPECT_EQ(s.slot(3), "working");

    // "X and Y" before the verb: the subject is plural.
    Scene t;
    t.Output({{"cats", "01"}, {"and", "88"}, {"dogs", "01"}}, "sleep", "nukkuvat");
    t.E.Word_Class = 3;
    Make_Ing_Form(t.E);
    // The test never sets this flag, so the call itself must derive it from the earlier words.
    EXPECT_EQ(t.E.Previous_Plural_Flag, 1);
    EXPECT_EQ(t.slot(), "sleeping");

    // The first word of a sentence has no neighbours to read.
    Scene u;
    // With no earlier words the current slot is 1, so looking two slots back for a neighbour would
    // give index -1. Plural_Flag is set as in the "such" case, to show that it does no harm here.
    u.Output({}, "stop", "lopeta");
    u.E.Word_Class = 3;
    u.E.Plural_Flag = 1;
    Make_Ing_Form(u.E);
    EXPECT_EQ(u.slot(), "stopping");
    EXPECT_EQ(u.E.Word_Class, 3);
}

}  // namespace
}  // namespace kv
