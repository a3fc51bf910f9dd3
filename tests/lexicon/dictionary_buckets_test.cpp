// Loading the dictionaries into buckets and selecting the bucket of a word.
#include "lexicon_fixture.h"

namespace kv {
namespace {

using test::Crlf_Lines;
using test::Lexicon_Test;

struct Buckets : Lexicon_Test {
    // A Finnish dictionary sorted by its bytes: one-letter, two-letter and
    // phrase keys, and two headwords under one key.
    void Write_Finnish() {
        Write("Finnish.db", Crlf_Lines({"a;1:1", "ab cd;2:1", "ab;3:1", "abc;4:1", "abcd;5:3", "xy;6:5"}));
    }
    Text Select(const Text& word) {
        Select_Dictionary_Bucket(E, word);
        return E.Current_Dictionary_Bucket;
    }
};

TEST_F(Buckets, KeysIndexAndEachKeySelectsItsOwnRun) {
    Write_Finnish();
    Write("English.db", Crlf_Lines({"go;7:3", "going;8:3"}));
    Load_Dictionaries(E);
    EXPECT_EQ(E.Finnish_Bucket_Keys, "*a; *ab *ab;*abc*xy;*");
    EXPECT_EQ(E.English_Bucket_Keys, "*go;*goi*");
    EXPECT_EQ(E.Finnish_Buckets[4], "\r\nabc;4:1\r\nabcd;5:3");
    EXPECT_EQ(E.Finnish_Buckets[0], "");

    struct Case {
        const char* word;
        const char* bucket;
    } cases[] = {
        {"a", "\n\r\na;1:1\r"},
        {"ab", "\n\r\nab;3:1\r"},
        {"ab cd", "\n\r\nab cd;2:1\r"},  // the run whose key ends in a blank
        {"abcdef", "\n\r\nabc;4:1\r\nabcd;5:3\r"},
        {"xy", "\n\r\nxy;6:5\r"},
        {"zzz", "xxx"},
    };
    for (const auto& c : cases) EXPECT_EQ(Select(c.word), c.bucket) << c.word;

    E.Direction_Marker = "KAVREL_ES";
    EXPECT_EQ(Select("going"), "\n\r\ngoing;8:3\r");
    EXPECT_TRUE(host.warnings.empty());
}

TEST_F(Buckets, LoadingNoticeLinesAreHiddenInTurn) {
    Load_Dictionaries(E);
    const std::vector<std::pair<int, bool>> expected = {{1, false}, {1, true}, {0, false}, {1, false}};
    EXPECT_EQ(host.notices, expected);
}

TEST_F(Buckets, TheSelectionIsCachedByThreeCharactersAndLanguage) {
    Write_Finnish();
    Write("English.db", Crlf_Lines({"abc;9:1"}));
    Load_Dictionaries(E);
    EXPECT_EQ(Select("abc"), "\n\r\nabc;4:1\r\nabcd;5:3\r");
    // The same first three characters reuse the selection without a search.
    E.Current_Dictionary_Bucket = "kept";
    EXPECT_EQ(Select("abcd"), "kept");
    // An empty word, or one of blanks, leaves the bucket as it is.
    EXPECT_EQ(Select(""), "kept");
    EXPECT_EQ(Select("   "), "kept");
    // A change of direction selects in the other language's index.
    E.Direction_Marker = "KAVREL_ES";
    EXPECT_EQ(Select("abcd"), "\n\r\nabc;9:1\r");
    // Single-word mode never reuses the cache.
    E.Single_Word_Mode = 1;
    E.Current_Dictionary_Bucket = "kept";
    EXPECT_EQ(Select("abcd"), "\n\r\nabc;9:1\r");
    E.Current_Dictionary_Bucket = "kept";
    EXPECT_EQ(Select("xxxy"), "xxx");
}

TEST_F(Buckets, ReloadedDictionariesAreSelectedAfresh) {
    Write_Finnish();
    Load_Dictionaries(E);
    EXPECT_EQ(Select("abc"), "\n\r\nabc;4:1\r\nabcd;5:3\r");
    Write("Finnish.db", Crlf_Lines({"abc;7:2", "xy;8:1"}));
    Load_Dictionaries(E);
    EXPECT_EQ(Select("abc"), "\n\r\nabc;7:2\r");
}

TEST_F(Buckets, MalformedLinesAreSkippedAndLaterKeysStillFound) {
    // A line without ";", an empty headword and a headword beginning with
    // blanks would each put the index off its four-character steps.
    Write("Finnish.db", Crlf_Lines({"abc;1:1", "no semicolon here", ";2:1", "   k;3:1", "def;4:1", "ghi;5:1"}));
    Write("English.db", Crlf_Lines({";6:1", "one;7:1", "two;8:1"}));
    Load_Dictionaries(E);
    EXPECT_EQ(E.Finnish_Bucket_Keys, "*abc*def*ghi*");
    EXPECT_EQ(E.English_Bucket_Keys, "*one*two*");
    EXPECT_EQ(Select("ghi"), "\n\r\nghi;5:1\r");
    EXPECT_TRUE(Warned_About("Finnish.db: 3 lines"));
    EXPECT_TRUE(Warned_About("English.db: 1 lines"));
}

TEST_F(Buckets, AKeyWhoseLinesComeBackJoinsItsFirstBucket) {
    Write("Finnish.db", Crlf_Lines({"abc;1:1", "def;2:1", "abcd;3:1"}));
    Load_Dictionaries(E);
    EXPECT_EQ(E.Finnish_Bucket_Keys, "*abc*def*");
    EXPECT_EQ(Select("abcd"), "\n\r\nabc;1:1\r\nabcd;3:1\r");
}

TEST_F(Buckets, RunsBeyondThirtyThousandAreNotFound) {
    std::vector<std::string> lines;
    const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int n = 0; n < 30001; ++n) {
        std::string key = {digits[n / 1296], digits[n / 36 % 36], digits[n % 36]};
        lines.push_back(key + "x;1:1");
    }
    Write("Finnish.db", Crlf_Lines(lines));
    Load_Dictionaries(E);
    EXPECT_EQ(Len(E.Finnish_Bucket_Keys), 1 + 4 * 30001);
    EXPECT_EQ(Select(lines[0].substr(0, 4)), "\n\r\n" + lines[0] + "\r");
    EXPECT_EQ(Select(lines[29999].substr(0, 4)), "\n\r\n" + lines[29999] + "\r");
    EXPECT_EQ(Select(lines[30000].substr(0, 4)), "xxx");
    EXPECT_TRUE(Warned_About("more than 30000 keys"));
}

TEST_F(Buckets, AMissingDictionaryHasNoKeysAndIsReportedByName) {
    Write("English.db", Crlf_Lines({"go;1:3"}));
    Load_Dictionaries(E);
    EXPECT_EQ(E.Finnish_Bucket_Keys, "*");
    EXPECT_EQ(Select("talo"), "xxx");
    ASSERT_EQ(host.warnings.size(), 1u);
    EXPECT_NE(host.warnings[0].find("Finnish.db"), std::string::npos);
}

}  // namespace
}  // namespace kv
