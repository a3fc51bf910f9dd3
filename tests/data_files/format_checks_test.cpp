// The load-time checks of the data files: each damage gives its message, a
// sound file none.
#include <gtest/gtest.h>

#include <string>

#include "lexicon/data_file_checks.h"

namespace kv::test {
namespace {

// A word list of three lines: "house" at 1, "home" at 8, "big" at 14.
const std::string Words = "house\r\nhome\r\nbig\r\n";
// Positions are hexadecimal, so E is 14, "big". In "1,8:1E:5" the class digit is one character, so
// E begins the next position. "ab cd" stands before "ab", and "talo" next to "talot", because the
// checks want the blank key first and the lines of one key together.
const std::string Dictionary = "a;1:9\r\nab cd;8:1\r\nab;E:5\r\nabc;1,8:1E:5\r\ntalo;1,8:1\r\ntalot;8:1\r\n";

struct Case {
    const char* what;
    std::string bytes;
    const char* fault;  // a part of the message; "" for a sound file
};

TEST(Format_Checks, Dictionaries) {
    const Case cases[] = {
        {"sound", Dictionary, ""},
        {"empty", "", "the file is empty"},
        {"half", Dictionary.substr(0, Dictionary.size() / 2), "cut short"},
        {"one byte short", Dictionary.substr(0, Dictionary.size() - 1), "cut short: the file ends between CR and LF"},
        {"LF ends", "a;1:9\nab;E:5\n", "line 1 ends with LF alone"},
        {"random bytes", "a;1:9\r\nab\x01\x7F;E:5\r\n", "line 2 holds the control character 1"},
        {"position beyond the word list", "a;1:9\r\nab;FF:5\r\n", "line 2 points at position FF, beyond the end of W"},
        {"position inside a line", "a;1:9\r\nab;2:5\r\n", "not the start of a line of W"},
        {"no headword", "a;1:9\r\n;1:1\r\n", "line 2 is not a headword"},
        {"no semicolon", "talo 1:1\r\n", "line 1 is not a headword"},
        {"colon in the headword", "ta:lo;1:1\r\n", "\":\" in its headword"},
        {"no senses", "talo;\r\n", "no senses"},
        {"no class digit", "talo;1:\r\n", "\":\" and a class digit"},
        {"no position", "talo;:1\r\n", "without a hexadecimal position"},
        {"lower-case hexadecimal", "talo;e:1\r\n", "without a hexadecimal position"},
        {"blank first", " talo;1:1\r\n", "begins with a blank"},
        {"key in two runs", "talo;1:1\r\nvene;1:1\r\ntalot;1:1\r\n", "\"tal\", whose lines stand in two places"},
        {"blank key after its two letters", "ab;1:1\r\nab cd;1:1\r\n", "it must come first"},
    };
    for (const Case& c : cases) {
        const Text fault = Check_Dictionary_Bytes(c.bytes, Words, "W");
        // An empty part is found in any string, so a sound file is compared with "" instead;
        // otherwise a false alarm would pass.
        if (*c.fault == '\0') EXPECT_EQ(fault, "") << c.what;
        else EXPECT_NE(fault.find(c.fault), Text::npos) << c.what << ": " << fault;
    }
}

TEST(Format_Checks, MoreThanThirtyThousandKeys) {
    std::string d;
    const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Writing i in base 36 gives three-character headwords that all differ: 0 gives "000", 36
    // gives "010" and 30000 gives "n5c". That makes 30001 keys, one over the limit.
    for (int i = 0; i < 30001; ++i) d += std::string{digits[i / 1296], digits[i / 36 % 36], digits[i % 36]} + ";1:1\r\n";
    EXPECT_NE(Check_Dictionary_Bytes(d, Words, "W").find("more than 30000 keys"), Text::npos);
}

TEST(Format_Checks, WordLists) {
    const Case cases[] = {
        {"sound", Words, ""},
        {"empty", "", "the file is empty"},
        {"half", Words.substr(0, 9), "line 2 is cut short"},
        {"one byte short", Words.substr(0, Words.size() - 1), "between CR and LF"},
        {"LF ends", "house\nhome\n", "line 1 ends with LF alone"},
        {"lone CR", "house\rhome\r\n", "line 1 ends with CR alone"},
        {"random bytes", "house\r\nho\x1B\x02me\r\n", "line 2 holds the control character 27"},
    };
    for (const Case& c : cases) {
        const Text fault = Check_Word_List_Bytes(c.bytes);
        if (*c.fault == '\0') EXPECT_EQ(fault, "") << c.what;
        else EXPECT_NE(fault.find(c.fault), Text::npos) << c.what << ": " << fault;
    }
}

// Builds the sections in order: tables, synonyms, English and Finnish messages, English and
// Finnish help. The synonyms end at a zzzzz line, the others at an xxxxx line. The two counts let
// a test make the message blocks short or unequal.
std::string Settings(long english_messages, long finnish_messages) {
    std::string s = "scrambled table line\r\nxxxxx end of the tables\r\nbig (large)\r\nzzzzz end\r\n";
    for (long n = 0; n < english_messages; ++n) s += "message\r\n";
    s += "xxxxx end of the English messages\r\n";
    for (long n = 0; n < finnish_messages; ++n) s += "viesti\r\n";
    s += "xxxxx end of the Finnish messages\r\nHelp.\r\nxxxxx\r\nOhje.\r\nxxxxx\r\n";
    return s;
}

TEST(Format_Checks, SettingsFile) {
    const std::string sound = Settings(443, 443);
    // The message counts break one rule at a time: 443 and 444 reach the minimum but differ, while
    // 400 and 400 agree but fall short. Cutting at "Help." leaves whole lines, so the missing
    // section is the fault and not a cut line.
    const Case cases[] = {
        {"sound", sound, ""},
        {"empty", "", "the file is empty"},
        {"half", sound.substr(0, sound.size() / 2), "cut short"},
        {"one byte short", sound.substr(0, sound.size() - 1), "between CR and LF"},
        {"no help texts", sound.substr(0, sound.find("Help.")), "the end line of the English help is missing"},
        {"no synonym end", "xxxxx end of the tables\r\nbig (large)\r\n", "the end line of the synonyms is missing"},
        {"LF ends", "xxxxx\nzzzzz\n", "LF alone"},
        {"blocks of other lengths", Settings(443, 444), "differ in length (443 and 444 lines)"},
        {"too few messages", Settings(400, 400), "fewer than the 443"},
        {"a line after the last section", sound + "more\r\n", "follows the end of the Finnish help"},
    };
    for (const Case& c : cases) {
        const Text fault = Check_Settings_Bytes(c.bytes);
        if (*c.fault == '\0') EXPECT_EQ(fault, "") << c.what;
        else EXPECT_NE(fault.find(c.fault), Text::npos) << c.what << ": " << fault;
    }
}

}  // namespace
}  // namespace kv::test
