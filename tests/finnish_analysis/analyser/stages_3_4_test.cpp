// The analyser's stages 3 and 4 on the small lexicon of the fixture: per
// block of rules a table of cases (a hit, a hit of the wrong class given up
// so that a later rule runs, a miss handed on), and the windows in which a
// rule changes the word and a later one puts it back.
#include <gtest/gtest.h>

#include "finnish_analysis/analyser_fixture.h"

namespace kv::test {
namespace {

struct Stage_3_4 : Analyser_Test {
    // One case, run from stage 3 (as stage 2 hands a word on).
    void Expect(const Case& c) {
        Sentence(Words(c.sentence), c.n, c.codes);
        const std::string word = E.Current_Word;
        Expect_Result(Run([this] { Analyse_Finnish_Word_3(E); }), c, word);
    }
};

// Stage 3, first block: possessive suffixes, clitics, infinitives.
TEST_F(Stage_3_4, PossessivesCliticsInfinitives) {
    const Case cases[] = {
        // -nkin: "also", as a genitive.
        {"talonkin", 1, "", "house", 1, "also", 0, 0, 1},
        {"talokseni", 1, "", "house", 1, "for my"},
        // -kohan of a verb: "does one".
        {"tullakohan", 1, "", "does one come", 8},
        // -essään of a verb: "when" and the -ing form waiting.
        {"kirjoittaessaan", 1, "", "write", 3, "when"},
    };
    for (const auto& c : cases) Expect(c);
}

// Stage 3, second block: plural verbs by their context, partitives,
// genitives and the words placed without a look-up.
TEST_F(Stage_3_4, PluralsPartitivesGenitives) {
    const Case cases[] = {
        {"20-vuotiaan", 1, "", "20-year-old", 5, "", 0, 0, 1},
        {"talo Toivon", 2, "01", "Toivo", 2, "", 0, 0, 1},
        {"Toivon", 1, "", nullptr},
        {"talo M\xE4" "en", 2, "01", "M\xE4ki", 2},
        {"he asuvat", 2, "29", "live", 3},
        {"kirjoja", 1, "", "book", 1, "", 0, 1},
    };
    for (const auto& c : cases) Expect(c);
}

// Stage 4's checks halfway: words placed whole, stops without a
// translation.
TEST_F(Stage_3_4, WholeWordsOfTheFourthStage) {
    const Case cases[] = {
        {"haisevatko", 1, "", "does", 3, "", 0, 0, 0, "smell"},
        {"tekeek\xF6", 1, "", "does", 3, "", 0, 0, 0, "make"},
        {"uusinut", 1, "", "renew", 3, "", 2},
        {"kuuden", 1, "", "six", 1, "", 0, 0, 1},
        {"kiitosta", 1, "", "thanks", 2},
        {"talo 5-kerroksinen", 2, "01", "5-floor", 5},
    };
    for (const auto& c : cases) Expect(c);
}

// A stop of stage 3 leaves stage 4 out; a word that no rule takes reaches
// the later stages as the frame hands it on.
TEST_F(Stage_3_4, HandOffAndStops) {
    // Stage 3 takes "satuta" itself; stage 4 would never see it.
    Sentence(Words("satuta"), 1, "");
    Result r = Run([this] { Analyse_Finnish_Word_3(E); });
    EXPECT_EQ(r.slot, "hurt");
    EXPECT_EQ(r.pending, "is");
    // A hyphen stripped by stage 3 stays off for the later stages; the word
    // is handed on unchanged otherwise.
    Sentence(Words("talo -qxzv"), 2, "01");
    r = Run([this] { Analyse_Finnish_Word_3(E); });
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.output_moves, 0);
    EXPECT_EQ(E.Analyser_Saved_Word, "qxzv");
    Sentence(Words("qxzvkin"), 1, "");
    r = Run([this] { Analyse_Finnish_Word_3(E); });
    EXPECT_FALSE(r.found);
    EXPECT_EQ(E.Current_Word, "qxzvkin");
    // A two-letter word stops halfway through stage 4 untranslated.
    Sentence(Words("qx"), 1, "");
    r = Run([this] { Analyse_Finnish_Word_4(E); });
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.output_moves, 0);
}

// The clitic "kin" is off the word for the rules that follow its cut: a
// stop among them leaves the cut word; otherwise the word comes back.
TEST_F(Stage_3_4, KinWindow) {
    Sentence(Words("talottakin"), 1, "");
    const Result r = Run([this] { Analyse_Finnish_Word_3(E); });
    EXPECT_EQ(r.slot, "house");
    EXPECT_EQ(E.Current_Word, "talotta");
}

// The next word is probed and given back: only the current word's slot
// stands, and the word is as it was.
TEST_F(Stage_3_4, ProbeOfTheNextWord) {
    Load_Fixture({{"talo", 1, "house"}, {"talova", 1, "housy"}, {"auto", 1, "car"}});
    Sentence(Words("talo talovat autot"), 2, "01");
    const Result r = Run([this] { Analyse_Finnish_Word_3(E); });
    EXPECT_EQ(r.slot, "housy");
    EXPECT_EQ(r.output_moves, 1);
    EXPECT_EQ(E.Current_Word, "talovat");
}

// A hit of the wrong class is given up in full, and a later rule takes the
// word: -eeni of a verb is no "to my".
TEST_F(Stage_3_4, WrongClassGivenUp) {
    Load_Fixture({{"tulli", 3, "customs"}, {"talo", 1, "house"}});
    Sentence(Words("tulleeni"), 1, "");
    const Result r = Run([this] { Analyse_Finnish_Word_3(E); });
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.output_moves, 0);
    EXPECT_EQ(r.pending, "");
    // The given-up slot keeps the text of its look-up.
    EXPECT_EQ(E.slot(1), "customs");
    // A noun with the same ending is "to my".
    Sentence(Words("taleeni"), 1, "");
    E.slot(1) = "";
    Load_Fixture({{"tali", 1, "tallow"}});
    Sentence(Words("taleeni"), 1, "");
    EXPECT_EQ(Run([this] { Analyse_Finnish_Word_3(E); }).pending, "to my");
}

// No word lets a fault out of the stages or leaves the slots out of step:
// odd words at the first and the last place of a sentence.
TEST_F(Stage_3_4, OddWordsStayInStep) {
    const char* words[] = {"", "a", "-", "--", "vat", "kin", "nsa", "ssaan", "?", "a b", "-kerroksinen", "t"};
    for (const char* w : words) {
        for (int n : {1, 2}) {
            Sentence(Words(n == 1 ? std::string("x") : std::string("talo x")), n, n == 1 ? "" : "01");
            E.Current_Word = w;
            const long before = E.Output_Index;
            EXPECT_NO_THROW(Analyse_Finnish_Word_3(E)) << w;
            EXPECT_TRUE(E.Output_Index == before || (E.Found_Flag > 0 && E.Output_Index == before + 1)) << w;
            EXPECT_GE(E.Output_Index, 0) << w;
        }
    }
}

}  // namespace
}  // namespace kv::test
