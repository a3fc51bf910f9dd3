// No word lets a fault escape the analyser, leaves more than one new slot,
// or moves Output_Index or Source_Index outside the sentence.
#include <gtest/gtest.h>

#include "analyser_fixture.h"

namespace kv::test {
namespace {

using Analyser_Robustness = Analyser_Test;

std::vector<std::string> Odd_Words() {
    std::vector<std::string> words = {"", "a", "\xE4", "-", "--", "123ssa", "12n", "ko", "k\xF6", "n", "t",
                                      "aes", "\xE4" "es", "ssa", std::string(200, 'a'), std::string(200, 'n') + "ko"};
    const char* endings[] = {
        "tetaan", "taan", "nkatu", "kadulla", "joita", "teta", "essa", "joella", "ettuja", "uessa", "maiselta",
        "ttuaan", "ttua", "tomien", "neen", "seensa", "kseen", "mmista", "nneet", "sella", "nsa", "vansa",
        "eensa", "kaan", "nnut", "laisesta", "massa", "mansa", "mista", "mman", "maan", "vat", "ksia", "lla",
        "ttuja", "mien", "massaan", "iinkin", "miaan", "ema", "ttaisiin", "vat", "oimme", "tin", "isi",
        "neensa", "ilta", "etkin", "livat", "dettavaa", "dettava", "eta", "mia", "eeko", "isivatko",
        "lleen", "avissa", "laisisia", "kaa", "aisiinkin", "netun", "miin", "vaa", "tettuun", "ten",
        "ivat", "maksi", "essaan", "pasin", "pasimme", "ttamasta", "isinko", "isimmeko", "laitamme",
        "mmaksi", "jista", "tiinko", "taanko", "isiinko", "vatko", "tteko", "nko", "ihin", "isin", "ni"};
    for (const char* e : endings) {
        words.push_back(e);
        words.push_back(std::string("kala") + e);
    }
    return words;
}

TEST_F(Analyser_Robustness, NoWordEscapesTheSentence) {
    for (const std::string& w : Odd_Words()) {
        for (int n : {1, 2, 3}) {
            Sentence(Words("talo on sana"), n, n == 1 ? "" : n == 2 ? "01" : "0178");
            E.Current_Word = w;
            E.Current_Word_As_Written = w;
            E.token(E.Source_Index) = w;
            const long oi = E.Output_Index;
            Result r;
            EXPECT_NO_THROW(r = Analyse()) << w;
            EXPECT_GE(E.Output_Index, oi) << w << " at " << n;
            EXPECT_LE(E.Output_Index, oi + 1) << w << " at " << n;
            EXPECT_EQ(r.found, E.Output_Index == oi + 1) << w << " at " << n;
            EXPECT_GE(E.Source_Index, 1) << w;
            EXPECT_LE(E.Source_Index, E.Source_Count) << w << " at " << n;
            // No code is written beyond the codes of the words before.
            EXPECT_LE(static_cast<long>(E.Class_Codes.size()), 2L * (n - 1)) << w;
        }
    }
}

// A question verb that nothing finds leaves the slots and the next word as
// they were (no "would he" is written without a verb).
TEST_F(Analyser_Robustness, UnrecognisedQuestionWritesNothing) {
    Sentence(Words("talo xyzisik\xF6 h\xE4n"), 2, "01");
    E.slot(1) = "house";
    const Result r = Analyse();
    EXPECT_FALSE(r.found);
    EXPECT_EQ(E.slot(2), " ");
    EXPECT_EQ(r.source_moves, 0);
    EXPECT_EQ(E.token(5), "h\xE4n");
}

}  // namespace
}  // namespace kv::test
