// The token pre-pass: a token list and the output so far go in; the tokens,
// the output slots, the class codes, Source_Index and Current_Word come out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "support/fake_host.h"

namespace kv {
namespace {

using Tokens = std::vector<std::string>;

// One table row: the engine state before a single call and the state expected after it. Designated
// initializers must follow the declaration order of the fields, so moving a field here breaks the
// rows that name it.
struct Pass {
    const char* what;
    Tokens tokens;          // from index 1: word, separator, word, ...
    // Counts from 1 like the tokens, so with words at odd indices 3 is the second word.
    long at = 1;            // Source_Index
    bool finnish = true;    // Finnish source, else English source
    Tokens slots = {};      // output slots 1 to Output_Index
    // Each address or bracketed token copied in the rows adds two characters: "01" becomes "0109",
    // and two bracketed tokens turn "" into "0909".
    const char* codes = "";
    // Expected:
    Tokens tokens_after = {};  // empty: unchanged
    // Zero is free to mean this because indices start at 1.
    long at_after = 0;         // 0: unchanged
    // A row therefore cannot express that filled slots end up empty.
    Tokens slots_after = {};   // empty: unchanged
    // A null pointer rather than "" stands for unchanged, so an expected empty string can still be
    // written.
    const char* codes_after = nullptr;
    // Needed where the pass changes the token or the index but leaves Current_Word behind: "'said"
    // becomes the token "said" while Current_Word stays "'said".
    const char* word_after = nullptr;  // Current_Word; nullptr: the token at Source_Index in lower case
};

// Reads up to the engine's own count, so a wrong Source_Count shows up as a list of another
// length.
Tokens Tokens_Of(Engine& E) {
    Tokens t;
    for (long i = 1; i <= E.Source_Count; ++i) t.push_back(E.token(i));
    return t;
}
// Output_Index is the last slot in use, so this compares the count along with the texts; text left
// in a slot beyond it goes unnoticed.
Tokens Slots_Of(Engine& E) {
    Tokens t;
    for (long i = 1; i <= E.Output_Index; ++i) t.push_back(E.slot(i));
    return t;
}

// Each row gets a new host and engine, so nothing carries over from one row to the next and their
// order is free.
void Check_Pass(const Pass& p) {
    test::Fake_Host host;
    Engine E{host};
    // The marker selects the source language: KAVREL_SE for Finnish, KAVREL_ES for English.
    E.Direction_Marker = p.finnish ? "KAVREL_SE" : "KAVREL_ES";
    const std::string quotes = "\x22\x94\xA0\x93";
    // The English set also holds the apostrophe, the hyphen and the angle brackets; otherwise the
    // two sets are the same.
    E.Punctuation_Marks = p.finnish ? "?.!:;,/()]\xBB\xAB{}\x94" + quotes : "?.!:;,/()]\xBB\xAB{}\x94'-<>" + quotes;
    // The vector counts from 0 and the engine from 1, hence the shift by one.
    for (size_t i = 0; i < p.tokens.size(); ++i) E.token(static_cast<long>(i) + 1) = p.tokens[i];
    E.Source_Count = static_cast<long>(p.tokens.size());
    E.Source_Index = p.at;
    for (size_t i = 0; i < p.slots.size(); ++i) E.slot(static_cast<long>(i) + 1) = p.slots[i];
    E.Output_Index = static_cast<long>(p.slots.size());
    E.Class_Codes = p.codes;
    E.Current_Word = LCase(E.token(E.Source_Index));

    // One call may pass several tokens: with "[1]" and "[2]" in a row, Source_Index goes from 1 to
    // 5 and four slots are filled.
    Pre_Process_Token(E);

    // EXPECT rather than ASSERT, so one run reports every part of the state that differs, and the
    // row's text tells which row it was.
    EXPECT_EQ(Tokens_Of(E), p.tokens_after.empty() ? p.tokens : p.tokens_after) << p.what;
    EXPECT_EQ(E.Source_Index, p.at_after ? p.at_after : p.at) << p.what;
    EXPECT_EQ(Slots_Of(E), p.slots_after.empty() ? p.slots : p.slots_after) << p.what;
    EXPECT_EQ(E.Class_Codes, p.codes_after ? p.codes_after : p.codes) << p.what;
    // The default uses Source_Index as the pass left it, not the starting index: after the web
    // address it is 5, so "nyt" is expected.
    EXPECT_EQ(E.Current_Word, p.word_after ? std::string(p.word_after) : LCase(E.token(E.Source_Index))) << p.what;
}

// Two kinds of result recur. A copied token goes to the slots with its separator and the index
// moves on by 2. A mark taken off a word leaves the index alone and lands elsewhere: the quote of
// "\"hei" joins the previous word's slot, giving "sanoi \"", while a closing quote joins the
// separator after it.
TEST(PreProcessToken, BothDirections) {
    // Rows without .finnish run as Finnish source. The last row is the counterpart of a Finnish
    // one: "minä olen" stays put here, but moves the index to 3 there.
    const Pass passes[] = {
        {.what = "company name",
         .tokens = {"Oy", " ", "Hartwall", " ", "Ab", "."},
         .tokens_after = {"Oy", " ", "Hartwall", " ", "Oy Hartwall Ab", "."},
         .at_after = 5},
        {.what = "backslash token behind blanks is copied with its separator",
         .tokens = {" \\x", " ", "talo", "."},
         .at_after = 3,
         .slots_after = {" \\x", " "}},
        {.what = "backslash alone between blanks is copied",
         .tokens = {"  \\ ", " ", "talo", "."},
         .at_after = 3,
         .slots_after = {"  \\ ", " "}},
        {.what = "backslash and apostrophe behind a blank stay",
         .tokens = {" \\'s", " ", "talo", "."}},
        {.what = "web address in capitals",
         .tokens = {"Katso", " ", "WWW.Example.COM", " ", "nyt", "."},
         .at = 3,
         .slots = {"Katso", " "},
         .codes = "01",
         .at_after = 5,
         .slots_after = {"Katso", " ", "www.example.com", " "},
         .codes_after = "0109"},
        {.what = "bracketed tokens one after the other",
         .tokens = {"[1]", " ", "[2]", " ", "teksti", "."},
         .at_after = 5,
         .slots_after = {"[1]", " ", "[2]", " "},
         .codes_after = "0909"},
        {.what = "e-mail address, English source",
         .tokens = {"write", " ", "Foo@Bar.fi", ", ", "please", "."},
         .at = 3,
         .finnish = false,
         .slots = {"kirjoita", " "},
         .codes = "03",
         .at_after = 5,
         .slots_after = {"kirjoita", " ", "foo@bar.fi", ", "},
         .codes_after = "0309"},
        {.what = "opening quote goes to the previous word",
         .tokens = {"h\xE4n", " ", "sanoi", " ", "\"hei", " ", "kaikki", "."},
         .at = 5,
         .slots = {"h\xE4n", " ", "sanoi", " "},
         .codes = "0103",
         .tokens_after = {"h\xE4n", " ", "sanoi", " ", "hei", " ", "kaikki", "."},
         .slots_after = {"h\xE4n", " ", "sanoi \"", " "}},
        {.what = "opening quote of the first word gets a slot of its own",
         .tokens = {"\"hei", " ", "kaikki", "."},
         .tokens_after = {"hei", " ", "kaikki", "."},
         .slots_after = {"\""}},
        {.what = "closing quote goes to the separator",
         .tokens = {"hei\"", " ", "sanoi", "."},
         .tokens_after = {"hei", "\" ", "sanoi", "."}},
        {.what = "trailing hyphen goes to the separator",
         .tokens = {"koti-", " ", "ja", " ", "puutarha", "."},
         .tokens_after = {"koti", "- ", "ja", " ", "puutarha", "."}},
        {.what = "line break and its separator are copied without codes",
         .tokens = {"\r\n", " ", "uusi", "."},
         .at_after = 3,
         .slots_after = {"\r\n", " "}},
        {.what = "leading apostrophe, English source",
         .tokens = {"he", " ", "'said", " ", "no", "."},
         .at = 3,
         .finnish = false,
         .slots = {"h\xE4n", " "},
         .codes = "29",
         .tokens_after = {"he", " ", "said", " ", "no", "."},
         .slots_after = {"h\xE4n", " '"},
         .word_after = "'said"},
        {.what = "leading hyphen, English source: a slot of its own",
         .tokens = {"house", " ", "-like", "."},
         .at = 3,
         .finnish = false,
         .slots = {"talo", " "},
         .codes = "01",
         .tokens_after = {"house", " ", "like", "."},
         .slots_after = {"talo", " ", "-"},
         .word_after = "-like"},
        {.what = "English source stops before the Finnish rules",
         .tokens = {"min\xE4", " ", "olen", "."},
         .finnish = false},
    };
    for (const auto& p : passes) Check_Pass(p);
}

// Rules that apply to Finnish source, each beside near misses that must not trigger it. "Terve"
// before "Matti" writes "Dear" and moves the index only to 2, so the separator is still to be
// handled; lower case, "kaikki", a comma or a place later in the sentence prevents this.
TEST(PreProcessToken, FinnishSource) {
    // Reordering moves words while separators keep their places: "minulla iso kissa on" becomes
    // "minulla on iso kissa". With "syttyi eilen tuleen" the index stays at 3, where "eilen" now
    // stands, yet Current_Word is still "syttyi". The literal "a\xFF" "b" is split because b is a
    // hex digit and would otherwise be read as part of the escape.
    const Pass passes[] = {
        {.what = "Terve before a name",
         .tokens = {"Terve", " ", "Matti", ", ", "mit\xE4", " ", "kuuluu", "?"},
         .at_after = 2,
         .slots_after = {"Dear"},
         .codes_after = "99"},
        {.what = "terve in lower case", .tokens = {"terve", " ", "Matti", ", ", "mit\xE4", "?"}},
        {.what = "Terve kaikki", .tokens = {"Terve", " ", "kaikki", "."}},
        {.what = "Terve alone", .tokens = {"Terve", "!"}},
        {.what = "Terve and a comma before the name", .tokens = {"Terve", ", ", "Matti", "!"}},
        {.what = "Terve later in the sentence",
         .tokens = {"no", " ", "Terve", " ", "Matti", "."},
         .at = 3,
         .slots = {"well", " "},
         .codes = "08"},
        {.what = "the pronoun before olla's person is left out",
         .tokens = {"min\xE4", " ", "olen", " ", "kotona", "."},
         .at_after = 3},
        {.what = "me olimme", .tokens = {"Me", " ", "olimme", " ", "siell\xE4", "."}, .at_after = 3},
        {.what = "min\xE4 olla stays", .tokens = {"min\xE4", " ", "olla", "."}},
        {.what = "minulla X on",
         .tokens = {"minulla", " ", "kissa", " ", "on", "."},
         .tokens_after = {"minulla", " ", "on", " ", "kissa", "."}},
        {.what = "minulla X Y on",
         .tokens = {"minulla", " ", "iso", " ", "kissa", " ", "on", "."},
         .tokens_after = {"minulla", " ", "on", " ", "iso", " ", "kissa", "."}},
        {.what = "minulla X on se", .tokens = {"minulla", " ", "kissa", " ", "on", " ", "se", "."}},
        {.what = "minulla ei ole", .tokens = {"minulla", " ", "ei", " ", "on", "."}},
        {.what = "ota X vastaan",
         .tokens = {"ota", " ", "kirja", " ", "vastaan", "."},
         .tokens_after = {"ota", " ", "vastaan", " ", "kirja", "."}},
        {.what = "siit\xE4, ett\xE4",
         .tokens = {"siit\xE4", ", ", "ett\xE4", " ", "h\xE4n", " ", "tuli", "."},
         .tokens_after = {"siit\xE4", ", ", "siit\xE4", " ", "h\xE4n", " ", "tuli", "."},
         .at_after = 3},
        {.what = "v\xE4lisen\xE4 aikana",
         .tokens = {"sodan", " ", "v\xE4lisen\xE4", " ", "aikana", "."},
         .at = 3,
         .slots = {"war", " "},
         .codes = "01",
         .at_after = 5,
         .word_after = "v\xE4lisen\xE4"},
        {.what = "leading hyphen goes to the previous word",
         .tokens = {"talo", " ", "-kin", "."},
         .at = 3,
         .slots = {"house", " "},
         .codes = "01",
         .tokens_after = {"talo", " ", "kin", "."},
         .slots_after = {"house-", " "}},
        {.what = "leading hyphen of the first word",
         .tokens = {"-kin", " ", "talo", "."},
         .tokens_after = {"kin", " ", "talo", "."}},
        {.what = "the verb before tuleen",
         .tokens = {"talo", " ", "syttyi", " ", "eilen", " ", "tuleen", "."},
         .at = 3,
         .slots = {"house", " "},
         .codes = "01",
         .tokens_after = {"talo", " ", "eilen", " ", "syttyi", " ", "tuleen", "."},
         .word_after = "syttyi"},
        {.what = "a held blank becomes a point in the token",
         .tokens = {"a\xFF" "b", "."},
         .tokens_after = {"a.b", "."},
         .word_after = "a\xFF" "b"},
    };
    // A row with no expected fields, such as "Terve alone", still checks something: that the call
    // changes nothing at all.
    for (const auto& p : passes) Check_Pass(p);
}

}  // namespace
}  // namespace kv
