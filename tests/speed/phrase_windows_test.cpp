// The window look-up of phrases, which reads each word after the current one
// once for all its windows, against the look-up that reads them again for
// each window: the same flag, place, current word, key and slot, over
// sentences of phrase words and separators drawn at random, in both
// directions.
#include <random>
#include <string>
#include <vector>

#include "handlers/handlers_fixture.h"
#include "lookup/lookup_rules.h"

namespace kv {
namespace {

using namespace lookup;

// The windows of five, four, three and two words, each word read anew.
void Plain_Window_Look_Up(Engine& E, long& flag) {
    flag = 0;
    Text first = E.Current_Word;
    for (long n = 4; n >= 1; --n) {
        if (!has_word(E, 2 * n)) continue;
        Text key = first;
        bool joined = true;
        for (long k = 1; k <= n; ++k) {
            DO(if (tok(E, 2 * k - 1) != " " || tok(E, 2 * k).empty()) joined = false;
               key += " " + LCase(tok(E, 2 * k)));
        }
        if (!joined) {
            if (n == 1) return;
            continue;
        }
        E.Current_Word = key;
        if (Phrase_May_Be_Found(E, key) && Look(E, 0)) {
            E.Source_Index += 2 * n;
            flag = 2;
            return;
        }
        DO(E.Current_Word = LCase(tok(E)));
        first = E.Current_Word;
    }
}

struct Phrase_Windows : test::Handlers_Test {
    struct Result {
        long flag, index, output, found;
        Text word, key, slot;
        bool operator==(const Result&) const = default;
    };
    Result Run(const std::vector<std::string>& tokens, int n, bool plain) {
        At(tokens, n);
        long flag = -1;
        if (plain) Plain_Window_Look_Up(E, flag);
        else Look_Up_Phrase(E, flag);
        return {flag, E.Source_Index, E.Output_Index, E.Found_Flag, E.Current_Word, E.Look_Up_Key, Now()};
    }
};

TEST_F(Phrase_Windows, EveryWindowIsLookedUpAsWhenItsWordsAreReadAnew) {
    std::mt19937 random(83);
    const std::vector<std::string> words = {"kiitos", "Oikein", "paljon", "iso", "talo", "on", "vesi", "",
                                            "above", "the", "law", "big", "dogs", "bark"};
    const std::vector<std::string> separators = {" ", " ", " ", ", ", " - "};
    int found = 0;
    for (int round = 0; round < 3000; ++round) {
        if (round == 0) Finnish_Source();
        if (round == 1500) English_Source();
        std::vector<std::string> tokens;
        const int count = 1 + static_cast<int>(random() % 7);
        for (int k = 0; k < count; ++k) {
            if (k > 0) tokens.push_back(separators[random() % separators.size()]);
            tokens.push_back(words[random() % words.size()]);
        }
        // Half the sentences hold a phrase of the lexicon.
        if (round % 2) {
            static const std::vector<std::vector<std::string>> phrases = {
                {"kiitos", " ", "oikein", " ", "paljon"}, {"kiitos", " ", "paljon"}, {"iso", " ", "talo"},
                {"above", " ", "the", " ", "law"}, {"big", " ", "dogs", " ", "bark"}};
            const auto& phrase = phrases[random() % phrases.size()];
            tokens.push_back(" ");
            tokens.insert(tokens.end(), phrase.begin(), phrase.end());
        }
        const int words_in = static_cast<int>(tokens.size() + 1) / 2;
        const int n = 1 + static_cast<int>(random() % words_in);
        const Result plain = Run(tokens, n, true);
        const Result windows = Run(tokens, n, false);
        std::string sentence;
        for (const auto& t : tokens) sentence += "[" + t + "]";
        ASSERT_TRUE(windows == plain) << sentence << " at " << n << ": " << windows.word << " / " << plain.word;
        if (plain.flag == 2) ++found;
    }
    EXPECT_GT(found, 20);
}

}  // namespace
}  // namespace kv
