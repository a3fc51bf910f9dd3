// The windows of stages 3 and 4 in which a rule changes the word and a later
// rule puts it back (or takes it afresh), the probes of another word, and
// the reads before the first word that count as holding.
#include <gtest/gtest.h>

#include "finnish_analysis/analyser_blocks_fixture.h"

namespace kv::test {
namespace {

using namespace analysis;

struct Windows : Block_Test {
    // The blocks in order with one run, as the stage runs them.
    template <size_t N>
    Flow Run_Blocks_In_Order(const Block (&blocks)[N]) {
        S.Save(E);
        for (Block b : blocks) {
            Flow flow = Flow::Go_On;
            DO(flow = b(E, S));
            if (flow == Flow::Finished) return flow;
        }
        return Flow::Go_On;
    }
};

// Stage 3: the "kin" of six passive endings is cut for the rules of the next
// block, whose fifth rule puts the word back (as it was taken in the middle
// of the second block).
TEST_F(Windows, PassiveKinCutForTheNextBlock) {
    Sentence(Words("qxtetaankin"), 1, "");
    Flow flow;
    Run_Block(Stage3_Plurals_Partitives_Genitives, flow);
    EXPECT_EQ(flow, Flow::Go_On);
    EXPECT_EQ(E.Current_Word, "qxtetaan");
    EXPECT_EQ(E.Analyser_Saved_Word, "qxtetaankin");
    Run_Block(Stage3_Past_Conditional_Kin, flow, true);
    EXPECT_EQ(flow, Flow::Go_On);
    EXPECT_EQ(E.Current_Word, "qxtetaankin");
}

// Stage 3, last block: the word is taken afresh, a possessive suffix is cut
// for the rule of the perfect in -neen, and the word is put back after it.
TEST_F(Windows, PossessiveSuffixOffForThePerfect) {
    Load_Fixture({{"painaa", 3, "press"}});
    const char* words[] = {"painaneensa", "painaneens\xE4", "painaneesi", "painaneemme", "painaneeni"};
    for (const char* w : words) {
        Sentence(Words(w), 1, "");
        Flow flow;
        const Result r = Run_Block(Stage3_Participles_Passives_Negation, flow);
        EXPECT_EQ(flow, Flow::Finished) << w;
        EXPECT_EQ(r.slot, "to have pressed") << w;
        EXPECT_EQ(r.word_class, 8) << w;
        // The stop leaves the word as the cut made it.
        EXPECT_EQ(E.Current_Word, "painaneen") << w;
    }
    // Nothing found: the word is back whole for the rules after the window.
    Sentence(Words("qxneensa"), 1, "");
    Flow flow;
    EXPECT_FALSE(Run_Block(Stage3_Participles_Passives_Negation, flow).found);
    EXPECT_EQ(E.Current_Word, "qxneensa");
    // The word is taken afresh at the window's start: a saved word left by
    // earlier rules does not come back.
    Sentence(Words("qxneensa"), 1, "");
    S.Saved_Word = "qxstale";
    Run_Block(Stage3_Participles_Passives_Negation, flow, true);
    EXPECT_EQ(E.Current_Word, "qxneensa");
    EXPECT_EQ(S.Saved_Word, "qxneensa");
}

// Stage 3, last block: -ttuaan loses its suffix and waits with "after" for
// the next rule; the pending word is emptied for every word after it.
TEST_F(Windows, AfterHavingOpened) {
    Load_Fixture({{"avata", 3, "open"}});
    Sentence(Words("avattuaan"), 1, "");
    Flow flow;
    Result r = Run_Block(Stage3_Participles_Passives_Negation, flow);
    EXPECT_EQ(r.slot, "after opening");
    EXPECT_EQ(r.word_class, 8);
    EXPECT_EQ(r.pending, "");
    EXPECT_EQ(E.Current_Word, "avattu");
    // Without the suffix the same participle is a past participle.
    Sentence(Words("avattu"), 1, "");
    r = Run_Block(Stage3_Participles_Passives_Negation, flow);
    EXPECT_EQ(r.slot, "open");
    EXPECT_EQ(r.verb_form, 3);
    // Not found: whole again, with no pending word.
    Sentence(Words("qxttuaan"), 1, "");
    r = Run_Block(Stage3_Participles_Passives_Negation, flow);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.pending, "");
    EXPECT_EQ(E.Current_Word, "qxttuaan");
    Sentence(Words("qxzv"), 1, "");
    E.Pending_Word = "from";
    r = Run_Block(Stage3_Participles_Passives_Negation, flow);
    EXPECT_EQ(r.pending, "");
}

// Stage 4, fourth block: an illative plural with -nsa after -kse- is "to
// their", whatever possessor the sentence has named.
TEST_F(Windows, IllativePluralWithSuffixIsToTheir) {
    Load_Fixture({{"kokous", 1, "meeting"}});
    for (const char* possessor : {"its", "her"}) {
        Sentence(Words("kokouksiinsa"), 1, "");
        E.Possessor_Pronoun = possessor;
        Flow flow;
        const Result r = Run_Block(Stage4_Conditionals_Superlatives_Possessives, flow);
        EXPECT_EQ(flow, Flow::Finished);
        EXPECT_EQ(r.slot, "meeting");
        EXPECT_EQ(r.pending, "to their") << possessor;
        EXPECT_EQ(r.plural, 1);
    }
}

// Stage 4, fifth block: a possessive suffix after a case ending is cut for
// one rule and put back by the next; the checks halfway take the word
// afresh and read "?" as "\xE4".
TEST_F(Windows, SuffixAfterCaseAndTheChecksHalfway) {
    Load_Fixture({{"talo", 1, "house"}});
    Sentence(Words("talossansa"), 1, "");
    E.Possessor_Pronoun = "her";
    Flow flow;
    Result r = Run_Block(Stage4_Possessives_Participles_Checks, flow);
    EXPECT_EQ(r.slot, "house");
    EXPECT_EQ(r.pending, "in her");
    // No case ending found: the next rules see the whole word again.
    Sentence(Words("qxzvssansa"), 1, "");
    r = Run_Block(Stage4_Possessives_Participles_Checks, flow);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(E.Current_Word, "qxzvssansa");
    // "?" read as "\xE4" from there on, in the saved word too, so that a
    // later restore keeps the letter.
    Sentence(Words("qx?zv"), 1, "");
    r = Run_Block(Stage4_Possessives_Participles_Checks, flow);
    EXPECT_EQ(flow, Flow::Go_On);
    EXPECT_EQ(E.Current_Word, "qx\xE4zv");
    EXPECT_EQ(S.Saved_Word, "qx\xE4zv");
    Run_Block(Stage4_Questions_Perfects_Partitives, flow, true);
    EXPECT_EQ(E.Current_Word, "qx\xE4zv");
}

// Stage 4, last block: an elative after "from" is handed to the case
// endings; when they find nothing the word is put back for the next rule.
TEST_F(Windows, ElativeAfterFromPutBack) {
    Load_Fixture({{"talo", 1, "house"}});
    Sentence(Words("x qxzvsta"), 2, "01");
    E.slot(1) = "FROM the";
    Flow flow;
    const Result r = Run_Block(Stage4_Elatives_Illatives_Personal_Vat, flow);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(E.Current_Word, "qxzvsta");
}

// Stage 3 entered for the next source word (the indices still on the current
// word): the probe of the "next" word looks at the analysed word itself, and
// the hit that follows is the analysed word's, in the slot after the current
// word's.
TEST_F(Windows, ProbeWhenEnteredForTheNextWord) {
    Load_Fixture({{"asuva", 5, "resident"}});
    Sentence(Words("Talo Asuvat"), 1, "");
    E.Output_Index = 1;
    E.slot(1) = "talo";
    E.Class_Codes = "0103";
    E.Current_Word = "asuvat";
    Flow flow;
    const Result r = Run_Block(Stage3_Questions_Plural_Verbs_Passives, flow);
    EXPECT_EQ(flow, Flow::Finished);
    EXPECT_EQ(E.Output_Index, 2);
    EXPECT_EQ(r.slot, "resident");
    EXPECT_EQ(E.Output_Slots.Get_Or(1, ""), "talo");
    EXPECT_EQ(E.Current_Word, "asuvat");
}

// Stage 3, rule 22 of the sixth block: after a plural noun the next word is
// probed; when it is a noun the word itself is taken as a plural, and only
// its slot stands. The probe's translation is never kept.
TEST_F(Windows, NextWordProbedAfterAPluralNoun) {
    Load_Fixture({{"auto", 1, "car"}, {"asuva", 5, "resident"}, {"juoksu", 3, "run"}});
    Sentence(Words("talot asuvat autot"), 2, "01");
    E.Previous_Plural_Flag = 1;
    Flow flow;
    Result r = Run_Block(Stage3_Purpose_Participles_Personal_Possessives, flow);
    EXPECT_EQ(flow, Flow::Finished);
    EXPECT_EQ(r.slot, "resident");
    EXPECT_EQ(r.plural, 1);
    EXPECT_EQ(r.output_moves, 1);
    EXPECT_EQ(E.Current_Word, "asuvat");
    // A next word of another class: given up, the word as it was.
    Sentence(Words("talot asuvat juoksut"), 2, "01");
    E.Previous_Plural_Flag = 1;
    r = Run_Block(Stage3_Purpose_Participles_Personal_Possessives, flow);
    EXPECT_EQ(flow, Flow::Go_On);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.output_moves, 0);
    EXPECT_EQ(r.plural, 0);
    EXPECT_EQ(E.Current_Word, "asuvat");
    EXPECT_EQ(S.Saved_Word, "asuvat");
}

// Stage 4, rule 22 of the fourth block: a word of two letters cannot lose
// three; the cut is passed over and the look-ups take the whole word.
TEST_F(Windows, CutLongerThanTheWordIsPassedOver) {
    Load_Fixture({{"at", 1, "hat"}});
    Sentence(Words("talo at autot"), 2, "01");
    Flow flow;
    const Result r = Run_Block(Stage4_Conditionals_Superlatives_Possessives, flow);
    EXPECT_EQ(flow, Flow::Finished);
    EXPECT_EQ(r.slot, "hat");
    EXPECT_EQ(E.Current_Word, "at");
}

// At the first word of a sentence the previous source word cannot be read;
// the test that reads it counts as holding, so the rule's look-ups are made.
TEST_F(Windows, PreviousWordBeforeTheSentenceStartCountsAsHeld) {
    Load_Fixture({{"asua", 3, "live"}, {"ostaa", 3, "buy"}, {"talo", 1, "house"}});
    // -vat: "Asuvat ..." is taken as a verb.
    Sentence(Words("Asuvat talossa"), 1, "");
    Flow flow;
    Result r = Run_Block(Stage4_Elatives_Illatives_Personal_Vat, flow);
    EXPECT_EQ(flow, Flow::Finished);
    EXPECT_EQ(r.slot, "live");
    // Not so at a later word after a word that does not end in "t".
    Sentence(Words("talo asuvat"), 2, "01");
    r = Run_Block(Stage4_Elatives_Illatives_Personal_Vat, flow);
    EXPECT_EQ(flow, Flow::Go_On);
    // -stivat: a past at the first word whatever follows.
    Sentence(Words("Ostivat talo"), 1, "");
    r = Run_Block(Stage4_Questions_Perfects_Partitives, flow);
    EXPECT_EQ(flow, Flow::Finished);
    EXPECT_EQ(r.slot, "buy");
    EXPECT_EQ(r.verb_form, 1);
}

}  // namespace
}  // namespace kv::test
