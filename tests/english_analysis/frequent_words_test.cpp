// The 2,000 most frequent English word forms of the development text (the
// English GIMP manual, tools/corpus/english_word_forms.py) through the whole
// English-to-Finnish translation on the program's real data: alone and in
// two sentence frames. No fault escapes, every word leaves a translation or
// its own text, and the words around it are kept. Skipped when the data
// files are not in KAVREL_DATA_DIR.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lexicon/lexicon.h"
#include "runtime/notation.h"
#include "support/real_data.h"
#include "support/translate.h"

namespace kv {
namespace {

using test::Fake_Host;

struct Frequent_Words : test::Real_Data_Test<Frequent_Words> {
    static std::string Go(const std::string& text) { return Real_Data_Test::Go(text, true); }
};

std::vector<std::string> Word_Forms() {
    std::ifstream in(std::string(KAVREL_SOURCE_DIR) + "/tests/english_analysis/frequent_word_forms.txt");
    std::vector<std::string> words;
    std::string word;
    long count = 0;
    while (in >> word >> count) words.push_back(word);
    return words;
}

bool Blank(const std::string& s) { return s.find_first_not_of(" \r\n.") == std::string::npos; }

TEST_F(Frequent_Words, NoFaultEscapesAndNoWordIsLost) {
    const auto words = Word_Forms();
    ASSERT_EQ(words.size(), 2000u);
    long lost_alone = 0, lost_neighbours = 0;
    for (const auto& w : words) {
        std::string alone, framed, after;
        ASSERT_NO_THROW(alone = Go(w + ".")) << w;
        ASSERT_NO_THROW(framed = Go("The " + w + " is good.")) << w;
        ASSERT_NO_THROW(after = Go("I " + w + " the house.")) << w;
        // Articles have no Finnish word, and a preposition alone waits for a
        // word to become its case ending.
        const bool left_out = in_list(w, " a an the ") || in_list(w, E->Preposition_Columns);
        if (Blank(alone) && !left_out) {
            ++lost_alone;
            ADD_FAILURE() << "\"" << w << "\" gives nothing";
        }
        // The words around it keep their translations (unless the word and
        // "the house" are a phrase of the dictionary: "on the house").
        if (in_list(w, " on bottom ")) continue;
        // The sentence start is capitalised by the post-editing.
        if (LCase(framed).find("hyv\xE4") == std::string::npos || LCase(after).find("talo") == std::string::npos) {
            ++lost_neighbours;
            ADD_FAILURE() << "\"" << w << "\": " << framed << " / " << after;
        }
    }
    EXPECT_EQ(lost_alone, 0);
    EXPECT_EQ(lost_neighbours, 0);
}

// (The sentence pass inflects the words found: a part of the stem is sought.)
TEST_F(Frequent_Words, HarnessExamplesFindTheirWords) {
    struct {
        const char* in;
        const char* part;
    } cases[] = {
        {"He walked home.", "k\xE4vel"},
        {"She went there.", "meni"},
        {"It is gone.", "poissa"},
        {"The children play.", "Lapset"},
        {"The wolves ran.", "Sude"},
        {"She is the happiest girl.", "onnellisin"},
        {"They stopped.", "pys\xE4hty"},
        // ("tottunut" agrees with the plural subject: "tottuneita".)
        {"We are used to swimming.", "tottune"},
        // "used to" after a subject pronoun is the past habit.
        {"I used to swim.", "tapana ui"},
        {"It is well-known.", "tunnettu"},
        {"Re-open the door.", "uudestaan"},
        {"The boys' room.", "Poj"},
        {"Come home at 5 pm.", "kello 17"},
        {"He is a 12-year-old boy.", "12 vuotia"},
    };
    for (const auto& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
    }
    // The English word is not left beside its translation.
    EXPECT_EQ(Go("He walked home.").find("walked"), std::string::npos);
}

}  // namespace
}  // namespace kv
