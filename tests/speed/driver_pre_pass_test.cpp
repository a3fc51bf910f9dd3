// The token pre-pass passes over the rules that cannot act on the word (by
// the word's first and last characters, its length, what it holds, and
// whether the tokens the rules read are in the array) and gives what the
// pre-pass with every rule tested gives: the tokens, the output slots, the
// class codes, Source_Index and Current_Word, over token lists drawn from the
// words the rules look for, in both directions, with the word anywhere from
// the first token to the last ones of arrays of every small size (so that
// the reads beyond the array fault where the plain rules fault).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "support/fake_host.h"

namespace kv {
namespace {

// Words of the rules, in both cases, with their marks; words of neither.
const char* const Pre_Pass_Words[] = {
    "Oy", "oy", "OY", "Ab", "ab", "abc", "Terve", "terve", "Matti", "min\xE4", "MIN\xC4", "Sin\xE4", "me", "Te",
    "olen", "olimme", "siit\xE4", "ett\xE4", ",", ", ", "v\xE4lisen\xE4", "aikana", "-sana", "-a", "--", "sytty\xE4",
    "syttyi", "tuleen", "minulla", "sinulla", "h\xE4nell\xE4", "ei", "eiv\xE4t", "on", "oli", "se", "ota", "vastaan",
    "sana\xFF", "\xFFsana", "\"sana", "sana\"", "sana-", "\r\n", "\\x", "\\'s", " \\x", " ", "  ", "", "http://a.fi",
    "HTTP", "www.a.fi", "WWW", "a@b.fi", "'sana", "'", "[1]", "[", "(sana", ".", "?", "talo", "kissa", "hw", "htt",
    "ww", "me te", "sytty\xE4 syttyi", "Oy Ab", "\x93sana", "sana)", "h", "w",
};

struct Pre_Pass_State {
    std::vector<Text> tokens;
    std::vector<Text> slots;
    long source_index = 0;
    long source_count = 0;
    long output_index = 0;
    Text codes;
    Text current_word;
    bool operator==(const Pre_Pass_State&) const = default;
};

Pre_Pass_State State_Of(const Engine& E) {
    Pre_Pass_State s;
    s.tokens = E.Source_Tokens.Items();
    s.slots = E.Output_Slots.Items();
    s.source_index = E.Source_Index;
    s.source_count = E.Source_Count;
    s.output_index = E.Output_Index;
    s.codes = E.Class_Codes;
    s.current_word = E.Current_Word;
    return s;
}

void Set_Up(Engine& E, bool finnish, const std::vector<Text>& tokens, long at, long slots) {
    E.Direction_Marker = finnish ? "KAVREL_SE" : "KAVREL_ES";
    const std::string quotes = "\x22\x94\xA0\x93";
    E.Punctuation_Marks = finnish ? "?.!:;,/()]\xBB\xAB{}\x94" + quotes : "?.!:;,/()]\xBB\xAB{}\x94'-<>" + quotes;
    E.Source_Tokens.Size(static_cast<long>(tokens.size()) - 1);
    for (size_t i = 0; i < tokens.size(); ++i) E.Source_Tokens.Items()[i] = tokens[i];
    E.Source_Count = static_cast<long>(tokens.size()) - 1;
    E.Source_Index = at;
    E.Output_Slots.Size(slots + 3);
    E.Output_Index = slots;
    for (long k = 1; k <= slots; ++k) E.Output_Slots[k] = k % 2 == 1 ? "sana" : " ";
    E.Class_Codes = "01";
    E.Current_Word = at <= E.Source_Count ? LCase(tokens[static_cast<size_t>(at)]) : Text("x");
}

TEST(Driver_Pre_Pass, TheRulesPassedOverGiveWhatEveryRuleTestedGives) {
    std::mt19937 random(2026);
    test::Fake_Host host_a, host_b;
    Engine fast{host_a}, plain{host_b};
    for (int round = 0; round < 60000; ++round) {
        const bool finnish = round % 3 != 0;
        // Token 0 and 1 to 2..14: words on the odd places, separators on the
        // even ones, mostly a blank.
        const size_t count = 2 + random() % 13;
        std::vector<Text> tokens(count + 1);
        for (size_t i = 1; i <= count; ++i) {
            if (i % 2 == 0 && random() % 4 != 0) tokens[i] = " ";
            else tokens[i] = Pre_Pass_Words[random() % std::size(Pre_Pass_Words)];
        }
        const long at = 1 + static_cast<long>(random() % count);
        const long slots = static_cast<long>(random() % 3);
        Set_Up(fast, finnish, tokens, at, slots);
        Set_Up(plain, finnish, tokens, at, slots);
        Pre_Process_Token(fast);
        Pre_Process_Token_Plain(plain);
        const Pre_Pass_State a = State_Of(fast), b = State_Of(plain);
        ASSERT_TRUE(a == b) << "word " << tokens[static_cast<size_t>(at)] << " at " << at << " of " << count
                            << (finnish ? " (fi-en)" : " (en-fi)") << ": Source_Index " << a.source_index << " / "
                            << b.source_index << ", Current_Word [" << a.current_word << "] / [" << b.current_word
                            << "], codes " << a.codes << " / " << b.codes;
    }
}

}  // namespace
}  // namespace kv
