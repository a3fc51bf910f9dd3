// The BASIC semantics of the text functions that every rule relies on.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "runtime/runtime.h"

namespace kv {
namespace {

bool Faults(const std::function<void()>& f) {
    try {
        f();
    } catch (const Fault&) {
        return true;
    }
    return false;
}

TEST(TextFunctions, MidLeftRight) {
    struct Case {
        Text got, want;
    } cases[] = {
        {Mid("talossa", 1, 4), "talo"}, {Mid("talossa", 5), "ssa"},  {Mid("talo", 3, 99), "lo"},
        {Mid("talo", 5, 2), ""},        {Mid("talo", 99), ""},       {Mid("", 1, 1), ""},
        {Left("talo", 2), "ta"},        {Left("talo", 9), "talo"},   {Left("talo", 0), ""},
        {Right("talo", 2), "lo"},       {Right("talo", 9), "talo"},  {Right("", 2), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_TRUE(Faults([] { Mid("talo", 0, 1); }));
    EXPECT_TRUE(Faults([] { Mid("talo", -3); }));
    EXPECT_TRUE(Faults([] { Mid("talo", 1, -1); }));
    EXPECT_TRUE(Faults([] { Left("talo", -1); }));
    EXPECT_TRUE(Faults([] { Right("talo", -1); }));
}

TEST(TextFunctions, InStr) {
    struct Case {
        long got, want;
    } cases[] = {
        {InStr("kissa ja koira", "ja"), 7}, {InStr("kissa", "x"), 0},     {InStr(3, "aXaXa", "X"), 4},
        {InStr("kissa", ""), 1},            {InStr(4, "kissa", ""), 4},   {InStr("", ""), 0},
        {InStr("", "a"), 0},                {InStr(9, "kissa", "a"), 0},  {InStrRev("a.b.c", "."), 4},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_TRUE(Faults([] { InStr(0, "kissa", "a"); }));
}

TEST(TextFunctions, ReplaceAndMidStatement) {
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");  // left to right, no overlap
    EXPECT_EQ(Replace("   ", "  ", " "), "  ");  // one pass: three blanks become two
    EXPECT_EQ(Replace("talo", "", "x"), "talo");
    EXPECT_EQ(Replace("@@@@@@", "@@@@", "@@"), "@@@@");

    // Written back in place, the same as Replace over a table of texts that
    // hold the text sought at the start, the end, twice running, not at all,
    // or are shorter than it.
    const struct {
        const char* text;
        const char* find;
        const char* with;
    } in_place[] = {
        {"aaa", "aa", "b"},        {"   ", "  ", " "},     {"talo", "", "x"},      {"@@@@@@", "@@@@", "@@"},
        {"kissa", "x", "y"},       {"a", "ab", "c"},       {"", "a", "b"},         {".a.b.", ".", ".@@"},
        {"ab..cd..", "..", "."},   {"x  y  z", "  ", " "}, {"@@a@@", "@@", ""},    {"talo on", "talo", "koti"},
        {"on talo", "talo", "t"},  {"tt", "t", "tt"},      {"\xFF" "a\xFF", "\xFF", " "},
        // (Texts of one length, written over where they stand: what is
        // written is not searched again.)
        {"aaaa", "aa", "ab"},      {"abab", "ab", "ba"},   {"aaa", "aa", "ba"},    {"x.y..z", ".", ":"},
    };
    for (const auto& c : in_place) {
        Text t = c.text;
        Replace_In_Place(t, c.find, c.with);
        EXPECT_EQ(t, Replace(c.text, c.find, c.with)) << c.text << " / " << c.find;
    }
    // A find text or a replacing text that is a view of the text itself is
    // read as it was before the replacement.
    {
        Text t = "abcabc";
        Replace_In_Place(t, std::string_view(t).substr(0, 1), "z");
        EXPECT_EQ(t, "zbczbc");
        Text u = "a-b-c";
        Replace_In_Place(u, "-", std::string_view(u).substr(2, 1));
        EXPECT_EQ(u, "abbbc");
    }

    Text s = "abcdef";
    Mid_Set(s, 3, 2, "XYZ");
    EXPECT_EQ(s, "abXYef");
    Mid_Set(s, 5, "12345");  // never lengthens the string
    EXPECT_EQ(s, "abXY12");
    EXPECT_TRUE(Faults([&] { Mid_Set(s, 7, 1, "x"); }));
    EXPECT_TRUE(Faults([&] { Mid_Set(s, 0, 1, "x"); }));
    Text empty;
    EXPECT_TRUE(Faults([&] { Mid_Set(empty, 1, 1, "x"); }));
}

TEST(TextFunctions, Val) {
    struct Case {
        const char* text;
        double want;
    } cases[] = {
        {"12", 12},   {"  12 kpl", 12}, {"-3.5", -3.5}, {"1 2 3", 123}, {"2000-luvulla", 2000},
        {"abc", 0},   {"", 0},          {".5", 0.5},    {"1e3", 1000},  {"3e", 3},
        {"+7", 7},    {"-", 0},         {"1.2.3", 1.2}, {"9e999", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.want) << c.text;
    // The answer without a call, for a text whose first character opens no
    // number, is the full reading's for every first character.
    for (int b = 0; b < 256; ++b)
        for (const char* rest : {"", "7", "12.5", " 3", "e2"}) {
            const Text t = Text(1, static_cast<char>(b)) + rest;
            EXPECT_DOUBLE_EQ(Val(t), Val_Of(t)) << b << rest;
        }
    EXPECT_DOUBLE_EQ(Val("\t4"), 4);
    EXPECT_DOUBLE_EQ(Val("\n 5"), 5);
    // And for texts of every kind of opening, and random ones of signs.
    for (const char* t : {"", " ", "   ", "0", "00", "0.0", "12", " 12", "\t\t8", "+3", "- 4", "+ .5", " .5", "..5", ".",
                          "+", "-", " - 0", "-0.1", "1e-400", "0e5", "2e3", "1.5e-2", "e5", "E", "d2", "x9", "a1", "1a",
                          "klo", "kello 5", "5 kg", "1,5", "12,5", "9:00", "12:30", "(12)", "#1", "/5", "1-2",
                          "\xE4" "5", "\xA0" "5", "\r5"})
        EXPECT_DOUBLE_EQ(Val(t), Val_Of(t)) << '"' << t << '"';
    std::mt19937 random(13);
    const std::string signs = "0123456789 .,-+eEdDx\t\n&H";
    for (int round = 0; round < 40000; ++round) {
        std::string x;
        for (size_t n = random() % 7; n > 0; --n) x += signs[random() % signs.size()];
        ASSERT_DOUBLE_EQ(Val(x), Val_Of(x)) << '[' << x << ']';
        if (!May_Hold_Value(x)) {
            ASSERT_EQ(Val_Of(x), 0) << '[' << x << ']';
        }
    }
}

// A value goes into a long only where it fits: a number of thirty digits, or
// one spelt with an exponent, faults instead of being cut.
TEST(TextFunctions, ToLongTakesTheWholePartOrFaults) {
    EXPECT_EQ(To_Long(Val("12")), 12);
    EXPECT_EQ(To_Long(Val("-3.9")), -3);
    EXPECT_EQ(To_Long(Val("7 kg")), 7);
    EXPECT_EQ(To_Long(Val("")), 0);
    EXPECT_EQ(To_Long(Val("9000000000000000000")), 9000000000000000000L);
    for (const char* big : {"123456789012345678901234567890", "-99999999999999999999", "1e30", "5d19"})
        EXPECT_TRUE(Faults([&] { To_Long(Val(big)); })) << big;
}

TEST(TextFunctions, CaseMappingOfTheCodePage) {
    EXPECT_EQ(UCase("\xE4\xF6\xE5\xE9 abc"), "\xC4\xD6\xC5\xC9 ABC");  // äöåé
    EXPECT_EQ(LCase("\xC4\xD6\xC5\xC9 ABC"), "\xE4\xF6\xE5\xE9 abc");
    EXPECT_EQ(UCase("\xF7\xDF"), "\xF7\xDF");  // ÷ and ß have no other case
    EXPECT_EQ(UCase("\x9A"), "\x8A");          // š
    EXPECT_TRUE(capitalised("\xC4iti"));
    EXPECT_FALSE(capitalised("\xE4iti"));
    EXPECT_TRUE(capitalised("2000"));  // digits, signs and "" count as capitalised
    EXPECT_TRUE(capitalised(""));
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");  // only blanks are trimmed
}

// Short and long texts are mapped by different paths: every byte value, at
// every place of texts from 0 to 40 bytes, maps as the one-byte map says.
TEST(TextFunctions, LowerCaseOfEveryByteAtEveryLength) {
    for (size_t n = 0; n <= 40; ++n) {
        for (unsigned c = 0; c < 256; c += 1) {
            Text s(n, 'Q');
            if (n > 0) s[(c * 7) % n] = static_cast<char>(c);
            Text expected;
            for (char ch : s) expected += static_cast<char>(Lower_Byte(static_cast<unsigned char>(ch)));
            ASSERT_EQ(LCase(s), expected) << "length " << n << ", byte " << c;
        }
    }
}

TEST(Notation, ListsCodesAndColumns) {
    EXPECT_TRUE(in_list("on", " on oli "));
    EXPECT_FALSE(in_list("o", " on oli "));
    EXPECT_TRUE(in_star_list("book", "*text*book*"));
    EXPECT_TRUE(ends_in_list("talossa", 3, " ssa ss\xE4 "));
    EXPECT_EQ(two_digit(3), "03");
    EXPECT_EQ(two_digit(95), "95");
    // "97" followed by "88" is never read as "78".
    EXPECT_EQ(find_code("019788", "78"), 0);
    EXPECT_EQ(find_code("01978878", "78"), 7);
    EXPECT_EQ(find_code("7878", "78", 2), 3);
    Text value;
    ASSERT_TRUE(column_value("ssa", " lla ssa  ", " on  in   ", value));
    EXPECT_EQ(value, "in");
    EXPECT_FALSE(column_value("sta", " lla ssa ", " on  in  ", value));
}

TEST(ErrorConvention, StatementsTestsAndStrictProcedures) {
    Arr<Text> a(3);
    Text seen = "before";
    Do([&] { seen = a[4]; });  // a failing statement is skipped
    EXPECT_EQ(seen, "before");
    EXPECT_TRUE(When([&] { return a[-1] == "x"; }));  // a failing test holds
    EXPECT_FALSE(When([&] { return a[1] == "x"; }));
    // Every operand of one test is evaluated: a fault in a later operand holds.
    EXPECT_TRUE(When([&] { return all(a[1] == "x", a[9] == "y"); }));

    int reached = 0;
    EXPECT_FALSE(Run_Strict([&] {
        reached = 1;
        a[5] = "x";
        reached = 2;
    }));
    EXPECT_EQ(reached, 1);  // the first fault ends a strict procedure
    EXPECT_TRUE(Run_Strict([&] { a[3] = "x"; }));
}

TEST(Arrays, BoundsAndClearing) {
    Arr<Text> a(2000);
    EXPECT_EQ(a.Hi(), 2000);
    a[0] = "zero";
    a[2000] = "last";
    EXPECT_THROW(a[2001] = "x", Fault);
    EXPECT_THROW((void)a[-1], Fault);
    a[7] = "seven";
    a.Clear_Touched();
    EXPECT_EQ(a[2000], "");
    EXPECT_EQ(a[7], "");
    EXPECT_EQ(a.Get_Or(5000, "none"), "none");
    // The bounds follow every change of the number of elements.
    a.Push("pushed");
    EXPECT_EQ(a.Hi(), 2001);
    EXPECT_EQ(a[2001], "pushed");
    a.Size(3);
    EXPECT_EQ(a.Hi(), 3);
    EXPECT_FALSE(a.Has(4));
    EXPECT_THROW((void)a[4], Fault);
    EXPECT_EQ(a.Items().size(), 4u);
    const Arr<Text> none;
    EXPECT_EQ(none.Hi(), -1);
    EXPECT_FALSE(none.Has(0));
}

TEST(Encoding, Windows1252AndLineEnds) {
    EXPECT_EQ(Utf8_To_Cp1252("t\xC3\xA4m\xC3\xA4 \xE2\x80\x94 \xE2\x82\xAC"), "t\xE4m\xE4 \x97 \x80");
    EXPECT_EQ(Cp1252_To_Utf8("\x97\x93x\x94"), "\xE2\x80\x94\xE2\x80\x9Cx\xE2\x80\x9D");
    long lost = 0;
    EXPECT_EQ(Utf8_To_Cp1252("a\xE6\x97\xA5z", '?', &lost), "a?z");  // 日 has no byte
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(Looks_Like_Utf8("t\xC3\xA4m\xC3\xA4"));
    EXPECT_FALSE(Looks_Like_Utf8("t\xE4m\xE4"));
    EXPECT_EQ(To_Program_Line_Ends("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(From_Program_Line_Ends("a\r\nb", "\n"), "a\nb");
}

}  // namespace
}  // namespace kv
