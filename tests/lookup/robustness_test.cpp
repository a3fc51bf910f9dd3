// No token lets a fault escape the look-up stage or moves Source_Index or
// Output_Index outside the sentence, in either direction, at any place in the
// sentence and after any codes.
#include <random>

#include "lookup_fixture.h"
#include "support/translate.h"

namespace kv {
namespace {

using test::Lookup_Test;

using Robustness = Lookup_Test;

std::vector<std::string> Odd_Tokens() {
    return {
        "", " ", "-", "--", "'", "'s", ":", ":n", ":een", ")", "\xFB", "\x91", "?", ".", "%",
        std::string(200, 'a'), std::string(200, '\xE4'), std::string(200, '-'),
        "12abc", "5:ss\xE4", "5:s", "10", "3:n", "-20", "5-vuotias", "abc123", "1.5",
        "\xD0\x96\xD0\xB8\xD0\xB2", "\xE6\x97\xA5\xE6\x9C\xAC", "\x80\x81\xFF", "a\xE4\x39z",
        "kello", "kl", "on", "oli", "olisi", "the", "a", "will", "do", "does", "not", "and", "that", "with",
        "US", "M", "S", "ym", "mm", "yli", "vuonna", "tulevien", "oleva", "olevia", "olevien", "olivat",
        "laulavat", "puhuivat", "ostettava", "luettavaksi", "maksava", "kirjaa", "kaduille", "l\xE4htiv\xE4t",
        "al-", "al-n", "al-in", "vi", "x", "\xE4", "Se", "se", "Me", "me", "I", "SE", "iv.", "yle.fi",
        "-metrinen", "-junat", ":hon", ":laisten", "EU:n", "tv:n", "tammi", "tammi-", "yo-", "'n",
    };
}

// The contexts that the rules read: the class codes before the word, and
// whether the word before it is a genitive.
const char* const Codes[] = {"", "01", "05", "95", "78", "90", "98", "0190", "6101", "9001", "0195", "0390"};

void Check_Bounds(Engine& E, long source_before, long output_before, const std::string& what) {
    EXPECT_GE(E.Source_Index, source_before) << what;
    EXPECT_LE(E.Source_Index, std::max(E.Source_Count, source_before)) << what;
    EXPECT_GE(E.Output_Index, 0) << what;
    EXPECT_LE(E.Output_Index, E.Output_Slots.Hi()) << what;
    EXPECT_LE(E.Output_Index, output_before + 3) << what;
    if (E.Found_Flag > 0) {
        EXPECT_GT(E.Output_Index, output_before) << what;
    }
}

TEST_F(Robustness, NoTokenLeavesTheSentence) {
    const auto tokens = Odd_Tokens();
    for (int direction = 0; direction < 2; ++direction) {
        if (direction == 1) English_Source();
        for (const auto& t : tokens) {
            for (const char* codes : Codes) {
                // The word first, in the middle before another odd token,
                // and last; with a blank or punctuation after it.
                const std::vector<std::vector<std::string>> sentences = {
                    {t, "."},
                    {t, " ", t, ", ", t, "."},
                    {"x", " ", "y", " ", t},
                    {"talo", " -", t, " ", "kello", " ", t, " ", "not", " ", t},
                };
                for (const auto& s : sentences) {
                    for (int n = 1; 2 * n - 1 <= static_cast<int>(s.size()); ++n) {
                        Sentence(s, n, n > 1 ? codes : "");
                        if (n > 1) {
                            E.flag(2 * n - 3) = 1;
                            E.set_mark_at(2 * n - 3, "g1");
                        }
                        E.Previous_Plural_Flag = n % 2;
                        E.Previous_Pending_Word = n > 2 ? "in" : "";
                        const long si = E.Source_Index;
                        const long oi = E.Output_Index;
                        const std::string what = "[" + t + "] word " + std::to_string(n) + " codes " + codes;
                        EXPECT_NO_THROW(Run()) << what;
                        Check_Bounds(E, si, oi, what);
                    }
                }
            }
        }
    }
}

TEST_F(Robustness, WordsAtTheEndOfFullArrays) {
    // The last words of a sentence that fills the token array: reads and
    // moves past them stay inside it.
    for (const auto& t : Odd_Tokens()) {
        Reset_Sentence_State(E);
        E.Source_Count = 1999;
        for (long i = 1; i <= 1999; ++i) E.token(i) = i % 2 == 1 ? t : " ";
        E.Source_Index = 1997;
        E.Output_Index = 1998;
        E.Class_Codes = "0195";
        Reset_Word_State(E);
        E.Current_Source_Token = t;
        E.Current_Word = LCase(t);
        EXPECT_NO_THROW(Look_Up_Current_Word(E)) << t;
        EXPECT_LE(E.Source_Index, 1999) << t;
        EXPECT_LE(E.Output_Index, E.Output_Slots.Hi()) << t;
    }
}

TEST_F(Robustness, SentencesOfOddTokensTranslate) {
    // Whole runs of random sentences made of the odd tokens, both
    // directions: every run ends and gives some text back.
    const auto tokens = Odd_Tokens();
    std::mt19937 random(20240611);
    for (int run = 0; run < 60; ++run) {
        std::string text;
        const int words = 1 + static_cast<int>(random() % 12);
        for (int w = 0; w < words; ++w) {
            const auto& t = tokens[random() % tokens.size()];
            text += t.size() > 40 ? t.substr(0, 40) : t;
            text += random() % 5 == 0 ? ", " : " ";
        }
        text += ".";
        Engine e{host};
        e.Data_Folder = folder;
        Load_Dictionaries(e);
        e.Tables_Loaded = 1;
        EXPECT_NO_THROW(test::Translate(e, host, text, run % 2 == 1)) << text;
    }
}

}  // namespace
}  // namespace kv
