// The rules of the analyser's first two stages, one case per distinct guard
// or effect, on the small lexicon of the fixture.
#include <gtest/gtest.h>

#include "finnish_analysis/analyser_fixture.h"

namespace kv::test {
namespace {

struct Stage_Rules : Analyser_Test {
    void Expect(const Case& c) {
        const std::string sentence = c.sentence;
        Sentence(Words(sentence, Right(sentence, 1) == "?" ? "?" : "."), c.n, c.codes);
        if (Right(sentence, 1) == "?") E.token(E.Source_Count - 1) = Left(E.token(E.Source_Count - 1), Len(E.token(E.Source_Count - 1)) - 1);
        const std::string word = E.Current_Word;
        Expect_Result(Analyse(), c, word);
    }
};

TEST_F(Stage_Rules, PassivesStreetNamesAndTheEssaForm) {
    const Case cases[] = {
        // A verb hit of -dään is taken again as the passive.
        {"se tehd\xE4\xE4n", 2, "01", "do", 3, "is", 2},
        // -tetaan opening a sentence: "let's".
        {"otetaan", 1, "", "let's take", 8},
        {"se otetaan", 2, "01", "take", 3, "is being", 2},
        {"Aleksanterinkatu", 1, "", "Aleksanteri road", 1},
        {"iso Aleksanterinkadulla", 2, "05", "Aleksanteri road", 1, "on"},
        // Stage 1 leaves it to the head words of the last stage: a street.
        {"Mannerheimintien", 1, "", "mannerheimin  street", 2, "", 0, 0, 1},
        // -essa: "when" and the past; at the first word "when" in the slot.
        // -essa without "aes": the verb with "when" and the perfect.
        {"h\xE4n tullessa", 2, "29", "come", 3, "when", 2},
        // The -essa form proper: "when" and the past; at the first word
        // "when" in the slot, its possessive suffix cut first.
        {"h\xE4n kirjoittaessa", 2, "29", "write", 3, "when", 1},
        {"kirjoittaessani", 1, "", "when write", 8, "", 1},
        // -essään of a verb: "when" and the -ing form.
        {"tullessaan", 1, "", "when coming", 8},
        {"pelk\xE4\xE4m\xE4\xE4n", 1, "", "fear", 3, "to"},
        {"degette", 1, "", nullptr},
    };
    for (const auto& c : cases) Expect(c);
}

TEST_F(Stage_Rules, CaseEndingsGenitivesAndParticiples) {
    const Case cases[] = {
        {"ven\xE4l\xE4isen", 1, "", "Russian", 5, "", 0, 0, 1},
        {"talon", 1, "", "house", 1, "", 0, 0, 1},
        {"asuneen", 1, "", "to have lived", 8},
        {"koiransa", 1, "", "dog", 1, "its"},
        {"he asuivat", 2, "29", "live", 3, "", 1},
        {"kirjoittamaan", 1, "", "write", 3, "to"},
        // -lla before "on": one slot, "on" taken into it.
        {"talolla on", 1, "", "house has", 8, "", 0, 0, 0, "", 2},
        {"koirat", 1, "", "dog", 1, "", 0, 1},
        {"kirjojen", 1, "", "book", 1, "", 0, 1, 1},
        // The elative of a -minen noun, by its "nen" look-up.
        {"kirjoittamista", 1, "", "writing", 1},
    };
    for (const auto& c : cases) Expect(c);
}

TEST_F(Stage_Rules, SpecialWordsQuestionsAndHeldVerbs) {
    const Case cases[] = {
        {"a-talkissa", 1, "", "in A-Talk", 8},
        {"j\xE4\xE4k\xF6", 1, "", "does", 8, "", 0, 0, 0, "stay"},
        {"tulvii", 1, "", "flood", 3, "", 0, 1},
        {"oksalla", 1, "", "Oksa", 1, "on"},
        {"asuisiko", 1, "", "would", 3, "", 0, 0, 0, "live"},
        {"pannaanko", 1, "", "do", 8, "", 0, 0, 0, "put"},
        {"maannut", 1, "", "lay", 3, "", 2},
        {"miettisi", 1, "", "consider", 3, "would"},
        {"saivatko", 1, "", "did", 8, "", 0, 0, 0, "get"},
        // Questions: the auxiliary in the slot, the verb held back.
        {"tuliko", 1, "", "did", 8, "", 0, 0, 0, "come"},
        {"asuuko", 1, "", "do", 3, "", 0, 0, 0, "live"},
        {"asutteko te", 1, "", "do you live", 8},
        {"kirjoittaisinko min\xE4", 1, "", "write", 3, "would i", 0, 0, 0, "", 2},
        // The fallback: "does" with the verb held; a past form "did" and the
        // verb in the one slot.
        {"puuttuuko", 1, "", "does", 89, "", 0, 0, 0, "lack"},
        {"kuunteliko", 1, "", "did listen", 62},
        // A participle in -vaa before a sign, after "on": "on" becomes
        // "must". First in the sentence the word before it cannot be read,
        // so the rule takes it as "on" all the same.
        {"on puhuvaa", 2, "", "speak", 3},
        {"puhuvaa", 1, "", "speak", 3},
    };
    for (const auto& c : cases) Expect(c);
}

TEST_F(Stage_Rules, CommonEndingsAfterTheSecondStage) {
    const Case cases[] = {
        {"taloissa", 1, "", "house", 1, "in", 0, 1},
        {"kaupungista", 1, "", "city", 1, "from"},
        {"kouluun", 1, "", "school", 1, "to"},
        {"h\xE4n juoksee", 2, "29", "run", 3, "", 0, 1},
        {"koirani", 1, "", "dog", 1, "my"},
        {"kirjoittaisin", 1, "", "write", 3, "i would"},
        {"haluat", 1, "", "want", 3, "you"},
        // The -n rule gives the person, whatever stands before it.
        {"min\xE4 haluan", 2, "09", "want", 3, "i"},
        // The -malla rule of stage 3: "by" and the -ing form, class 9.
        {"painamalla", 1, "", "by pressing", 9},
        {"xyzzyssa", 1, "", nullptr},
    };
    for (const auto& c : cases) Expect(c);
}

// A participle in -neita whose verb is "be ..." loses every "be " that stands
// as a word, never one inside a longer word ("tube ").
TEST_F(Stage_Rules, BeIsDroppedAsAWholeWord) {
    Load_Fixture({{"ajaa", 3, "be on the tube ride"}});
    Expect({"ajaneita", 1, "", "on the tube ride", 5});
}

// The negated passive: after a negation verb "tehdä" is tried as "tehdään".
TEST_F(Stage_Rules, NegatedPassive) {
    Sentence(Words("ei tehd\xE4"), 2, "78");
    E.slot(1) = "not";
    const Result r = Analyse();
    EXPECT_EQ(r.slot, "do");
    EXPECT_EQ(r.pending, "is");
    EXPECT_EQ(r.verb_form, 2);
}

// A passive after a negation verb: the negation's slot says "is not" and
// its code becomes "88". Only a "78" at a code position is a negation verb
// ("01" "79" "88" holds no negation).
TEST_F(Stage_Rules, NegationVerbFoundAtCodePositions) {
    Sentence(Words("ei asueta"), 2, "78");
    E.slot(1) = "not";
    const Result r = Analyse();
    EXPECT_EQ(r.slot, "live");
    EXPECT_EQ(r.pending, "is");
    EXPECT_EQ(E.slot(1), "is not");
    EXPECT_EQ(E.Class_Codes, "88");
    Sentence(Words("talo on ei asueta"), 4, "017988");
    (void)Analyse();
    EXPECT_EQ(E.Class_Codes, "017988");
    EXPECT_EQ(E.slot(5), "ei");
}

TEST_F(Stage_Rules, MemoSkipsAWordJustMissedAtTheSameSlot) {
    Sentence(Words("xyzzy"), 1, "");
    (void)Analyse();
    E.Analysis_Start_Word = "marker";
    (void)Analyse();
    EXPECT_EQ(E.Analysis_Start_Word, "marker");
    E.In_Compound_Analysis = true;
    (void)Analyse();
    EXPECT_EQ(E.Analysis_Start_Word, "xyzzy");
}

TEST_F(Stage_Rules, LeadingHyphenIsWrittenToTheTokenOutsideACompound) {
    Sentence(Words("-talossa"), 1, "");
    Result r = Analyse();
    EXPECT_EQ(r.slot, "house");
    EXPECT_EQ(E.token(1), "talossa");
    Sentence(Words("-talossa"), 1, "");
    E.In_Compound_Analysis = true;
    r = Analyse();
    EXPECT_EQ(r.slot, "house");
    EXPECT_EQ(E.token(1), "-talossa");
}

// The -essa form reports through its own result: a rule stage's
// Rule_Fired_Flag is left alone.
TEST_F(Stage_Rules, EssaFormKeepsRuleFiredFlag) {
    Sentence(Words("h\xE4n tullessa"), 2, "29");
    E.Rule_Fired_Flag = 7;
    (void)Analyse();
    EXPECT_EQ(E.Rule_Fired_Flag, 7);
    long result = 5;
    Sentence(Words("talossa"), 1, "");
    Translate_Essa_Form(E, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(E.Current_Word, "talossa");
    EXPECT_EQ(E.Output_Index, 0);
}

}  // namespace
}  // namespace kv::test
