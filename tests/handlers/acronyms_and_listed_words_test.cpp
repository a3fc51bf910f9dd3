// Acronyms with their case endings and the glossary of each direction; the
// two lists of special words and idioms.
#include "handlers_fixture.h"

namespace kv {
namespace {

using test::Handlers_Test;
using test::W;

using Acronyms = Handlers_Test;
using Special_Words = Handlers_Test;

// The part after the colon leaves the slot and comes back as state. "YK:lle" gives slot "UN" with
// "to" pending, "EU:n" leaves nothing pending but sets the genitive flag of slot 1, and "XYZ:ta"
// leaves neither.
TEST_F(Acronyms, CaseEndingsBecomePrepositionsOrGenitives) {
    struct Row {
        const char* token;
        const char* slot;  // nullptr: nothing found
        long word_class;
        const char* pending;
        long genitive;
        // The source token loses its ending even when nothing is found: "Xyz:ta" is not taken as
        // an acronym, yet its token ends as "Xyz".
        const char* token_after;
    } rows[] = {
        {"EU:ssa", "EU", 2, "in", 0, "EU"},
        {"YK:lle", "UN", 2, "to", 0, "YK"},
        {"EU:n", "EU", 2, "", 1, "EU"},
        {"YK:ssa", "UN", 2, "in", 0, "YK"},
        {"XYZ:sta", "XYZ", 2, "from", 0, "XYZ"},
        {"XYZ:n", "XYZ", 2, "", 1, "XYZ"},
        {"XYZ:ta", "XYZ", 2, "", 0, "XYZ"},
        {"Xyz:ta", nullptr, 0, "", 0, "Xyz"},
        {"F16:ssa", "in F16", 9, "in", 0, "F16"},
        // A letter alone takes the endings as an acronym does.
        {"X:ssa", "X", 2, "in", 0, "X"},
        {"X:lle", "X", 2, "to", 0, "X"},
        {"B:st\xE4", "B", 2, "from", 0, "B"},
        {"A:n", "A", 2, "", 1, "A"},
        {"Q:ta", "Q", 2, "", 0, "Q"},
        {"ME", "World record", 2, "", 0, "ME"},
        {"me:ss\xE4", "ME", 2, "in", 0, "me"},
        {"ELAM", "ELAM", 2, "", 0, "ELAM"},
        {"EVA:n", "Finnish Business and Policy Forum", 2, "", 1, "EVA"},
    };
    for (const Row& r : rows) {
        At(W(std::string(r.token) + " on"));
        Translate_Acronym(E);
        EXPECT_EQ(E.Found_Flag > 0, r.slot != nullptr) << r.token;
        // The expectations do not stop the test, so a row that missed its acronym skips these
        // checks rather than adding follow-on failures.
        if (r.slot && E.Found_Flag > 0) {
            EXPECT_EQ(Now(), r.slot) << r.token;
            EXPECT_EQ(E.Word_Class, r.word_class) << r.token;
            EXPECT_EQ(E.Output_Index, 1) << r.token;
        }
        // These hold for the row that finds nothing too: no pending word, no genitive flag and no
        // move in the source.
        EXPECT_EQ(E.Pending_Word, r.pending) << r.token;
        EXPECT_EQ(E.flag(1), r.genitive) << r.token;
        EXPECT_EQ(E.token(1), r.token_after) << r.token;
        EXPECT_EQ(E.Source_Index, 1) << r.token;
    }
}

// The order matters: the Finnish rows run before English_Source() switches the direction for the
// rest of the test. "KKO" shows the difference, "Supreme court" from Finnish but unchanged from
// English.
TEST_F(Acronyms, EachDirectionHasItsOwnExpansions) {
    // Finnish source: English expansions only.
    const char* english_rows[][2] = {
        {"GP", "GP"}, {"NI", "Northern Ireland"}, {"SKVL", "Finnish Association of Real Estate Agents"},
        {"KKO", "Supreme court"}, {"USA", "United States of America"}};
    for (auto& r : english_rows) {
        At(W(std::string(r[0]) + " on"));
        Translate_Acronym(E);
        EXPECT_EQ(Now(), r[1]) << r[0];
    }
    // English source: no ending is cut, and no English expansion is written.
    English_Source();
    const char* finnish_rows[][2] = {{"KKO", "KKO"}, {"USA", "Yhdysvallat"}, {"NI", "Pohjois-Irlanti"}, {"VM", "VM"}};
    for (auto& r : finnish_rows) {
        At(W(std::string(r[0]) + " is"));
        Translate_Acronym(E);
        EXPECT_EQ(Now(), r[1]) << r[0];
    }
    // The English plural "s" is split off into Plural_Flag, and the slot holds the singular
    // Finnish noun.
    At(W("GPs are"));
    Translate_Acronym(E);
    EXPECT_EQ(Now(), "l\xE4\xE4k\xE4ri");
    EXPECT_EQ(E.Word_Class, 1);
    EXPECT_EQ(E.Plural_Flag, 1);
    // From English, ":ssa" is not read as a case ending, so the token is not found and no "in" is
    // left pending, unlike "EU:ssa" from Finnish.
    At(W("CNN:ssa is"));
    Translate_Acronym(E);
    EXPECT_EQ(E.Found_Flag, 0);
    EXPECT_EQ(E.Pending_Word, "");
    // "ME" is a Finnish abbreviation only.
    At(W("ME is"));
    Translate_Acronym(E);
    EXPECT_EQ(E.Found_Flag, 0);
}

TEST_F(Acronyms, ClosingBracketKeepsTheSeparatorAfterIt) {
    At({"(EU)", "."});
    // The token and its lower-case copy are changed together, so that both show the word with its
    // closing bracket still attached.
    E.token(1) = "EU)";
    E.Current_Word = "eu)";
    Translate_Acronym(E);
    // The bracket moves to the front of the next separator: "EU)" and "." become "EU" and ").", so
    // the output can still close it after the word.
    EXPECT_EQ(E.token(1), "EU");
    EXPECT_EQ(E.token(2), ").");
    EXPECT_EQ(Now(), "EU");
}

TEST_F(Special_Words, FixedWordsAndIdioms) {
    struct Row {
        std::vector<std::string> tokens;
        int n;
        const char* codes;
        const char* slot;  // nullptr: no rule applies
        long word_class;
        // Counted in tokens, where words and separators alternate, so each further word taken adds
        // 2: "vuoden 2000 j\xE4lkeen" takes two more words and moves 4.
        long source_moves;
        const char* pending;
    } rows[] = {
        {W("t\xE4ytt\xE4\xE4 t\xE4n\xE4\xE4n"), 1, "", "today becomes", 8, 2, ""},
        {W("talo vastaa"), 2, "01", "answer", 3, 0, ""},
        {W("ps voitti"), 1, "", "True Finns", 2, 0, ""},
        {W("he olivat kotona"), 2, "09", "were", 95, 0, ""},
        {W("1990-luvun alku"), 1, "", "1990's", 2, 0, ""},
        {W("vuoden 2000 j\xE4lkeen kaikki"), 1, "", "since the year 2000", 8, 4, ""},
        {W("talo on odotettava asia"), 2, "01", "is to be expected", 8, 2, ""},
        {W("on laulava asia"), 1, "", nullptr, 0, 0, ""},
        {W("2020:aan asti"), 1, "", "2020", 1, 0, "to"},
        {W("2020:lla on"), 1, "", "2020", 1, 0, "by"},
        {W("a-studiossa on"), 1, "", "a-studio", 1, 0, "in"},
        {W("Kolarissa on"), 1, "", "Kolari", 1, 0, "in"},
        {W("ex-talo on"), 1, "", "former house", 1, 0, ""},
        {W("ex-xyzzy on"), 1, "", nullptr, 0, 0, ""},
        {W("SDP:laisten kanta"), 1, "", "SDP people", 2, 0, ""},
        {W("sdp:laisten kanta"), 1, "", nullptr, 0, 0, ""},
    };
    for (const Row& r : rows) {
        At(r.tokens, r.n, r.codes);
        const long si = E.Source_Index;
        long flag = 0;
        Translate_Special_Words(E, flag);
        const std::string word = r.tokens[static_cast<size_t>(2 * r.n - 2)];
        EXPECT_EQ(flag > 0, r.slot != nullptr) << word;
        if (r.slot && flag > 0) {
            EXPECT_EQ(Now(), r.slot) << word;
            EXPECT_EQ(E.Word_Class, r.word_class) << word;
            EXPECT_EQ(E.Pending_Word, r.pending) << word;
        }
        // When no rule applies the current word must be left whole, so that "ex-xyzzy" does not
        // reach a later look-up without its prefix.
        if (!r.slot) {
            EXPECT_EQ(E.Current_Word, LCase(word)) << word;
        }
        EXPECT_EQ(E.Source_Index - si, r.source_moves) << word;
    }
    // "vastaa" after a plural noun with no pending word: no rule.
    At(W("talot vastaa"), 2, "01");
    // The same verb after singular "talo" gives "answer" in the table above; here the plural flag
    // of the previous word is what holds the rule back.
    E.Previous_Plural_Flag = 1;
    long flag = 0;
    Translate_Special_Words(E, flag);
    EXPECT_EQ(flag, 0);
}

TEST_F(Special_Words, SecondListReportsThroughFoundFlagOnly) {
    At(W("F16 on"));
    // A value that the function would not plausibly write, so that finding it unchanged shows the
    // argument was left alone.
    long flag = 7;
    Translate_Special_Words_2(E, flag);
    EXPECT_EQ(flag, 7);
    EXPECT_EQ(Now(), "F16");
    EXPECT_EQ(E.Word_Class, 5);
    // Already found: nothing more.
    const long o = E.Output_Index;
    // There is no At() in between, so Found_Flag still stands from the first call and must stop a
    // second slot from being added.
    Translate_Special_Words_2(E, flag);
    EXPECT_EQ(E.Output_Index, o);
    // One word between "l\xE4htiv\xE4t" and "kaduille" is translated after it.
    At(W("he l\xE4htiv\xE4t kaikki kaduille nyt"), 2, "09");
    Translate_Special_Words_2(E, flag);
    EXPECT_EQ(Now(), "took to the streets");
    // The verb is token 3 and the index ends on 5. The driver's two steps at the end of a word
    // then reach token 7, where "kaikki" now stands in place of "kaduille", so it is translated
    // next.
    EXPECT_EQ(E.Source_Index, 5);
    EXPECT_EQ(E.token(7), "kaikki");
    At(W("he l\xE4htiv\xE4t kaikki yhdess\xE4 kaduille"), 2, "09");
    // Cleared before the call, so that the zero checked below is this call's own result: with two
    // words in between, the idiom does not match.
    E.Found_Flag = 0;
    Translate_Special_Words_2(E, flag);
    EXPECT_EQ(E.Found_Flag, 0);
}

}  // namespace
}  // namespace kv
