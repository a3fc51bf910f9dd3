// The fall-backs for a word that the look-up stage did not find: every word
// gets a slot; a word still not found is listed once per run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "support/fake_host.h"

namespace kv {
namespace {

using Tokens = std::vector<std::string>;

struct Fall_Back_Run {
    test::Fake_Host host;
    Engine E{host};

    // Lays out a sentence whose word `at` (counted from 1) is not found; the
    // words before it were copied as they stand, with the code "01".
    void Sentence(const Tokens& words, int at, bool english_source) {
        E.Direction_Marker = english_source ? "KAVREL_ES" : "KAVREL_SE";
        if (english_source) {
            E.Case_Ending_Columns =
                " ssa ss\xE4 na sta  st\xE4  lla ll\xE4 lle ksi lta  lt\xE4  hin h\xF6n hun lla  lle  lla lla  lta lla  lla ";
            E.Preposition_Columns =
                " in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
        } else {
            E.Case_Ending_Columns =
                " sta  st\xE4  lla ll\xE4 lle ksi lta  lt\xE4  ssa ss\xE4 hin h\xF6n hun                     ssa       "
                "   lla ";
            E.Preposition_Columns =
                " from from on  on  to  for from from in  in  to  to  to  with as at by about into of with by  ";
        }
        long n = 0;
        for (const auto& w : words) {
            E.token(2 * n + 1) = w;
            E.token(2 * n + 2) = " ";
            ++n;
        }
        E.token(2 * n) = ".";
        E.Source_Count = 2 * n;
        E.Source_Index = 2 * at - 1;
        E.Output_Index = 0;
        E.Class_Codes.clear();
        for (int i = 1; i < at; ++i) {
            E.slot(++E.Output_Index) = words[static_cast<size_t>(i - 1)];
            E.slot(++E.Output_Index) = " ";
            E.Class_Codes += "01";
        }
        // The driver's reset of the word.
        E.Found_Flag = 0;
        E.Noun_Sense_Request = 0;
        E.Pending_Word.clear();
        E.flag(E.Output_Index + 1) = 0;
        E.Current_Word = LCase(E.token(E.Source_Index));
    }

    // Runs the fall-backs for the word; returns its slot, or "(none)".
    std::string Fall(const Tokens& words, int at, bool english_source = false) {
        Sentence(words, at, english_source);
        const long before = E.Output_Index;
        EXPECT_FALSE(Handle_Word_Not_Found(E));
        if (E.Output_Index == before) return "(none)";
        EXPECT_EQ(E.Output_Index, before + 1);
        EXPECT_EQ(E.Found_Flag, 1);
        return E.slot(E.Output_Index);
    }
};

struct Fall_Back : Fall_Back_Run, ::testing::Test {};

TEST_F(Fall_Back, CapitalsAndNames) {
    struct Case {
        const char* what;
        Tokens words;
        int at;
        bool english;
        const char* slot;
        long word_class;
    } cases[] = {
        {"acronym, English source", {"NATO", "met"}, 1, true, "NATO", 1},
        {"acronym, Finnish source", {"NATO", "kokoontui"}, 1, false, "NATO", 2},
        {"second word in capitals is an ordinary word", {"ABC", "DEF", "ok"}, 2, false, "def", 2},
        {"after a number it stays an acronym", {"2019", "DEF", "ok"}, 2, false, "DEF", 2},
        {"English to Finnish: a name inside the sentence", {"we", "met", "John", "today"}, 3, true, "John:", 1},
        {"English to Finnish: a name first", {"John", "came"}, 1, true, "John", 2},
        {"English to Finnish: a token with a leading digit is no name", {"we", "saw", "5th", "one"}, 3, true, "5th", 2},
        {"Finnish: a genitive name", {"ja", "Obamain", "kirja"}, 2, false, "Obama", 2},
        {"Finnish: a word that is only the ending is no name", {"ja", "In", "kirja"}, 2, false, "In", 2},
        {"Finnish: a name with a case ending", {"olin", "Pariisissa", "eilen"}, 2, false, "Pariis", 2},
        {"Finnish: the ending and its i alone are no name", {"olin", "Issa", "eilen"}, 2, false, "Issa", 2},
        {"Finnish: a capitalised word inside the sentence", {"ja", "Kekkonen", "tuli"}, 2, false, "Kekkonen", 2},
        {"English of", {"the", "of", "it"}, 2, true, " ", 9},
        {"English eg", {"some", "eg", "these"}, 2, true, " ", 9},
        {"in", {"olen", "in", "nyt"}, 2, false, "in", 90},
        {"a lower-case word is copied", {"olen", "kotona"}, 2, false, "kotona", 2},
        // A common word of fewer than eight letters keeps its letters: no
        // final "n" is cut from it as a genitive, in either direction.
        {"a lower-case word in -n is copied whole", {"olen", "kotonan"}, 2, false, "kotonan", 2},
        {"English: no Finnish genitive is cut", {"the", "begin", "it"}, 2, true, "begin", 2},
    };
    for (const auto& c : cases) {
        Fall_Back_Run run;
        EXPECT_EQ(run.Fall(c.words, c.at, c.english), c.slot) << c.what;
        EXPECT_EQ(run.E.Word_Class, c.word_class) << c.what;
    }
}

TEST_F(Fall_Back, NameMarksAndPendingPrepositions) {
    EXPECT_EQ(Fall({"ja", "Obamain", "kirja"}, 2), "Obama");
    EXPECT_EQ(E.flag(E.Output_Index), 1) << "the genitive waits for its head";
    EXPECT_EQ(E.Pending_Word, "");

    EXPECT_EQ(Fall({"olin", "Pariisissa", "eilen"}, 2), "Pariis");
    EXPECT_EQ(E.Pending_Word, "in");
    EXPECT_EQ(E.flag(E.Output_Index), 0);

    EXPECT_EQ(Fall({"we", "met", "John", "today"}, 3, true), "John:");
    EXPECT_EQ(E.token(5), "John:") << "the token carries the mark too";
}

TEST_F(Fall_Back, ListsEachWordNotFoundOncePerRun) {
    E.Reported_Words_Not_Found = "*";
    Fall({"olen", "kissa"}, 2);
    Fall({"olen", "Kissa", "nyt"}, 1 + 1);  // a name inside the sentence: not listed
    Fall({"kissa", "on"}, 1);
    Fall({"kiss", "on"}, 1);
    Fall({"5kpl", "on"}, 1);
    EXPECT_EQ(host.words_not_found, (Tokens{"kissa", "kiss"}));
    EXPECT_EQ(E.Reported_Words_Not_Found, "**kissa*kiss");
}

// The words already listed are those of the list as it stands, also after it
// was written other than by a listing: set anew, or given a word that holds
// a "*" (two words of the list).
TEST_F(Fall_Back, TheListAsItStandsDecidesWhatIsListedAgain) {
    E.Reported_Words_Not_Found = "*";
    Fall({"olen", "kissa"}, 2);
    E.Reported_Words_Not_Found = "**koira";
    Fall({"olen", "koira"}, 2);
    Fall({"olen", "kissa"}, 2);
    EXPECT_EQ(host.words_not_found, (Tokens{"kissa", "kissa"}));
    Fall({"olen", "hiiri*rotta"}, 2);
    Fall({"olen", "hiiri*rotta"}, 2);
    Fall({"olen", "rotta"}, 2);
    Fall({"olen", "hiiri"}, 2);
    Fall({"olen", "rott"}, 2);
    // (The analysis itself lists a word with a "*" that reaches its last
    // resort: the run's list is what tells.)
    EXPECT_EQ(E.Reported_Words_Not_Found, "**koira*kissa*hiiri*rotta*rott");
}

// A word that the look-up found is left as it is; a step whose test reads a
// token past the array holds, as every test that faults does, found or not.
TEST_F(Fall_Back, AFoundWordIsLeftAndATestReadingPastTheTokensHolds) {
    Sentence({"the", "MAKING", "of", "it"}, 2, true);
    E.Found_Flag = 1;
    E.slot(++E.Output_Index) = "making";
    EXPECT_FALSE(Handle_Word_Not_Found(E));
    EXPECT_EQ(E.Output_Index, 3);
    EXPECT_EQ(E.slot(3), "making");
    EXPECT_EQ(E.Noun_Sense_Request, 0);
    EXPECT_EQ(E.token(3), "MAKING");

    E.Source_Index = E.Source_Tokens.Hi() - 1;
    E.token(E.Source_Index) = "making";
    E.Current_Word = "making";
    E.Found_Flag = 1;
    EXPECT_FALSE(Handle_Word_Not_Found(E));
    EXPECT_EQ(E.Noun_Sense_Request, 1) << "the token after the next one is past the array";
}

TEST_F(Fall_Back, IngWordBeforeAPrepositionAsksForTheNoun) {
    Fall({"the", "making", "of", "it"}, 2, true);
    EXPECT_EQ(E.Noun_Sense_Request, 1);
    Fall({"the", "making", "it"}, 2, true);
    EXPECT_EQ(E.Noun_Sense_Request, 0);
}

TEST_F(Fall_Back, SingleWordModeReturnsBeforeTheCopy) {
    E.Single_Word_Mode = 1;
    Sentence({"kotona"}, 1, false);
    EXPECT_TRUE(Handle_Word_Not_Found(E));
    EXPECT_EQ(E.Found_Flag, 0);
    EXPECT_EQ(E.Output_Index, 0);
    EXPECT_TRUE(host.words_not_found.empty());

    Sentence({"NATO"}, 1, false);
    EXPECT_TRUE(Handle_Word_Not_Found(E));
    EXPECT_EQ(E.Found_Flag, 1);
    EXPECT_EQ(E.slot(1), "NATO");
}

TEST_F(Fall_Back, FoundWordIsLeftAlone) {
    Sentence({"olen", "kotona"}, 2, false);
    E.Found_Flag = 5;
    E.slot(++E.Output_Index) = "at home";
    E.Word_Class = 5;
    EXPECT_FALSE(Handle_Word_Not_Found(E));
    EXPECT_EQ(E.Output_Index, 3);
    EXPECT_EQ(E.slot(3), "at home");
    EXPECT_EQ(E.Word_Class, 5);
}

}  // namespace
}  // namespace kv
