// Finishing an output slot: capitals, the consumed pending preposition,
// months and days, names and the plural.
#include "finnish_english/scene.h"

namespace kv {
namespace {

using test::Scene;

struct Finish_Case {
    const char* words;   // the sentence; the current word is word n
    int n;
    const char* codes;
    const char* slot;    // slot(p) before
    const char* pending;
    long plural;
    const char* as_written;  // Current_Word_As_Written ("" : the token)
    const char* marks;
    // Out:
    const char* slot_out;
    const char* pending_out;
    long class_out;  // Word_Class afterwards (it starts at 1)
    long plural_out;
};

using Finish_Word_Case_Test = Scene;

TEST_F(Finish_Word_Case_Test, Table) {
    const Finish_Case cases[] = {
        // Written in capitals or a number: left exactly as it is.
        {"EU on", 1, "", "european union", "in", 1, "", "", "european union", "in", 1, 1},
        {"2024 on", 1, "", "year", "", 1, "", "", "year", "", 1, 1},
        // The pending preposition already leads the slot.
        {"talossa on", 1, "", "in the house", "in", 0, "", "", "in the house", "", 9, 0},
        {"talossa on", 1, "", "in the house", "", 0, "", "", "In the house", "", 1, 0},
        // A one-word slot has no first word to match.
        {"kanssa on", 1, "", "with", "with", 0, "", "", "with", "with", 1, 0},
        {"olla iloinen", 1, "", "to be happy", "", 0, "", "", "To be happy", "", 1, 0},
        // A slot that begins with a blank has no first word either.
        {"talo on", 1, "", " house", "", 0, "", "", " house", "", 1, 0},
        // Months and days.
        {"tammikuu on", 2, "01", "january", "", 0, "", "", "January", "", 1, 0},
        {"vappu on", 2, "01", "may day", "", 0, "", "", "May day", "", 1, 0},
        // A short token for a multi-word name.
        {"US on", 1, "", "united states", "", 0, "United States", "", "United States", "", 1, 0},
        // A capitalised source word.
        {"Talo on", 1, "", "house", "", 0, "", "", "House", "", 1, 0},
    };
    for (const auto& c : cases) {
        At(c.words, c.n, c.codes, {}, c.slot, c.marks);
        E.Pending_Word = c.pending;
        E.Plural_Flag = c.plural;
        E.Word_Class = 1;
        if (*c.as_written) E.Current_Word_As_Written = c.as_written;
        const long p0 = p(), j0 = j();
        Finish_Word_Case(E);
        EXPECT_EQ(s(p()), c.slot_out) << c.words << " / " << c.slot;
        EXPECT_EQ(E.Pending_Word, c.pending_out) << c.slot;
        EXPECT_EQ(E.Word_Class, c.class_out) << c.slot;
        EXPECT_EQ(E.Plural_Flag, c.plural_out) << c.slot;
        EXPECT_EQ(p(), p0);
        EXPECT_EQ(j(), j0);
    }
}

TEST_F(Finish_Word_Case_Test, NameTitleCaseDependsOnThePosition) {
    // On the first word of a sentence only the first letter is capitalised.
    At("1Bc2 on", 1, "", {}, "bank of finland");
    E.Word_Class = 2;
    Finish_Word_Case(E);
    EXPECT_EQ(s(1), "Bank of finland");
    // Further on every word is.
    At("iso 1Bc2 on", 2, "05", {}, "bank of finland");
    E.Word_Class = 2;
    Finish_Word_Case(E);
    EXPECT_EQ(s(3), "Bank Of Finland");
}

TEST_F(Finish_Word_Case_Test, PluralAfterANumeral) {
    At("kaksi talo on", 2, "05", {"two"}, "house", "Nu");
    E.Word_Class = 1;
    Finish_Word_Case(E);
    EXPECT_EQ(E.Plural_Flag, 1);
    EXPECT_EQ(s(3), "houses");
    // A slot that already begins with a capital returns before the numeral.
    At("kaksi talo on", 2, "05", {"two"}, "House", "Nu");
    Finish_Word_Case(E);
    EXPECT_EQ(E.Plural_Flag, 0);
    EXPECT_EQ(s(3), "House");
}

TEST_F(Finish_Word_Case_Test, FirstWordWithoutCodesIsNotPlural) {
    // No code stands before the first word, so no numeral mark is read.
    At("talo on", 1, "", {}, "house", "Nu");
    Finish_Word_Case(E);
    EXPECT_EQ(E.Plural_Flag, 0);
    EXPECT_EQ(s(1), "house");
}

TEST_F(Finish_Word_Case_Test, PluralComesBeforeTheCapital) {
    At("Talot on", 1, "", {}, "house");
    E.Word_Class = 1;
    E.Plural_Flag = 1;
    Finish_Word_Case(E);
    EXPECT_EQ(s(1), "Houses");
}

// The tests for a lower-case letter read the text in place: each byte, and
// words with letters of both ranges, as UCase would judge them.
TEST(Finish_Word_Case_Letters, NoLowerAsUCase) {
    for (int c = 0; c < 256; ++c) {
        const Text one(1, static_cast<char>(c));
        EXPECT_EQ(shared::no_lower(one), UCase(one) == one) << c;
        EXPECT_EQ(shared::not_lower(one), UCase(one) == one) << c;
    }
    for (const char* w : {"", "EU", "Eu", "\xC4\xC4NI", "\xC4\xE4ni", "\x8A\x9A", "\x8A\x8C", "\x9F", "\xFF",
                          "ABC-123 \xD7\xF7", "TALO\xE9", "ABCDEFGHIJKLMNOPQRSTUVWXYz"})
        EXPECT_EQ(shared::no_lower(w), UCase(w) == w) << w;
}

}  // namespace
}  // namespace kv
