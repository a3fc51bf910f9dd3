// Postposition phrases after a genitive.
#include "finnish_english/scene.h"

namespace kv {
namespace {

using test::Scene;

using Postposition = Scene;

struct Row {
    const char* words;
    int n;
    const char* codes;
    const char* slot;
    const char* marks;
    long genitive_before;  // Genitive_Flags of slot(p-2)
    const char* pending;
    const char* slot_out;
    long class_out;
    const char* pending_out;
};

TEST_F(Postposition, Table) {
    const Row rows[] = {
        // Entry rules: a listed Finnish word, a listed English phrase.
        {"talon edess\xE4 on", 2, "01", "whatever", "g1", 0, "", "whatever", 81, ""},
        {"talon vastaan on", 2, "01", "in front of", "", 0, "", "in front of", 81, ""},
        // A listed phrase is a whole entry of the list (a middle one, the
        // last one), never a piece of one.
        {"talon kissa on", 2, "01", "opposing", "", 0, "", "opposing", 81, ""},
        {"talon kissa on", 2, "01", "between", "", 0, "", "between", 81, ""},
        {"talon kissa on", 2, "01", "front", "", 0, "", "front", 1, ""},
        {"talon kissa on", 2, "01", "in front", "", 0, "", "in front", 1, ""},
        {"talon kissa on", 2, "01", "betwee", "", 0, "", "betwee", 1, ""},
        // Completion.
        {"talon partaalla on", 2, "01", "on the brink", "", 0, "", "on the brink of", 81, ""},
        {"talon alkuun on", 2, "01", "to the beginning", "", 0, "", "to the beginning of", 81, ""},
        {"talon lopussa on", 2, "01", "at the end", "", 0, "", "at the end of the ", 81, ""},
        // Replacement by the source word.
        {"talon takan on", 2, "01", "back", "", 0, "", "behind", 81, ""},
        {"talon varalle on", 2, "01", "reserve", "", 0, "in", "in case of", 81, ""},
        {"talon ymp\xE4rille on", 2, "01", "sphere", "", 1, "", "around", 81, ""},
        // Verbal nouns in -minen.
        {"talon tekemisell\xE4 on", 2, "01", "doing", "", 0, "on", "by doing", 81, ""},
        {"talon johtoon on", 2, "01", "conducting", "", 0, "for", "for carrying out", 81, "for"},
        // Nothing fires: class and slot unchanged.
        {"talon kissa on", 2, "01", "cat", "", 0, "", "cat", 1, ""},
    };
    for (const auto& r : rows) {
        At(r.words, r.n, r.codes, {}, r.slot, r.marks);
        E.flag(1) = r.genitive_before;
        E.Pending_Word = r.pending;
        E.Word_Class = 1;
        Translate_Postposition(E);
        EXPECT_EQ(s(p()), r.slot_out) << r.words;
        EXPECT_EQ(E.Word_Class, r.class_out) << r.words;
        EXPECT_EQ(E.Pending_Word, r.pending_out) << r.words;
    }
}

TEST_F(Postposition, APhraseIsLookedForInTheListAsItNowStands) {
    // The phrases are found through a set of the list's entries: a list that
    // changed between words is read anew.
    const struct {
        const char* phrases;
        const char* slot;
        long class_out;
    } cases[] = {
        {"*in front of*between*", "in front of", 81},
        {"*between*", "in front of", 1},
        {"*between*in front of*", "in front of", 81},
        {"*in front*of*", "in front*of", 81},  // a star in the slot: "*in front*of*" stands in the list
        {"*in front*of*", "front*of", 1},
    };
    for (const auto& c : cases) {
        At("talon kissa on", 2, "01", {}, c.slot);
        E.Postposition_Phrases = c.phrases;
        E.Word_Class = 1;
        Translate_Postposition(E);
        EXPECT_EQ(E.Word_Class, c.class_out) << c.phrases << " / " << c.slot;
    }
}

TEST_F(Postposition, LaterRulesSeeEarlierResults) {
    // "back" becomes "behind" (rule 31), then rule 98 writes it again and ends.
    At("talon takan on", 2, "01", {}, "back");
    E.flag(1) = 1;
    Translate_Postposition(E);
    EXPECT_EQ(s(3), "behind");
    EXPECT_EQ(E.Word_Class, 81);
}

TEST_F(Postposition, AmountKeepsItsClass) {
    At("talon m\xE4\xE4r\xE4 on", 2, "01", {}, "amount");
    E.Word_Class = 81;
    Translate_Postposition(E);
    EXPECT_EQ(s(3), "amount of");
    EXPECT_EQ(E.Word_Class, 81);
}

TEST_F(Postposition, BeginningAfterAGenitiveConsumesJalkeen) {
    At("talon alun j\xE4lkeen on", 2, "01", {}, "beginning");
    E.flag(1) = 1;
    E.flag(3) = 1;
    Translate_Postposition(E);
    EXPECT_EQ(s(3), "since the beginning of");
    EXPECT_EQ(j(), 5);
}

TEST_F(Postposition, ByWithAnAdessiveVerbalNoun) {
    At("teki tekem\xE4ll\xE4 on", 2, "03", {}, "by doing");
    E.Previous_Word_Class = 3;
    Translate_Postposition(E);
    EXPECT_EQ(E.Word_Class, 8);
    EXPECT_EQ(E.Class_Codes, "0388");
    At("talon tekem\xE4ll\xE4 on", 2, "01", {}, "by doing");
    E.Previous_Word_Class = 1;
    Translate_Postposition(E);
    EXPECT_EQ(E.Word_Class, 81);
    EXPECT_EQ(E.Class_Codes, "01");
}

TEST_F(Postposition, InAdditionOnlyForTheSecondWord) {
    At("talon lis\xE4ksi on", 2, "01", {}, "In addition to");
    Translate_Postposition(E);
    EXPECT_EQ(s(3), "in addition");
    At("iso talon lis\xE4ksi on", 3, "0501", {}, "in addition to");
    Translate_Postposition(E);
    EXPECT_EQ(s(5), "in addition to");
}

}  // namespace
}  // namespace kv
