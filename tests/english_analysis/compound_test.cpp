// Hyphenated and prefixed compounds, and clock times and ages.
#include "analysis_fixture.h"

namespace kv {
namespace {

using test::Analysis_Test;
using test::W;

using Compounds = Analysis_Test;

struct Compound_Case {
    std::vector<std::string> tokens;
    int n;
    std::string codes;
    const char* slot;  // nullptr: nothing found
    long word_class;
    long source_moves;
};

TEST_F(Compounds, Table) {
    const Compound_Case cases[] = {
        {W("mother-in-law"), 1, "", "anoppi", 1, 0},
        {W("mother-in-law's house"), 1, "", "anoppi", 1, 0},
        {W("ex-wife"), 1, "", "ex-vaimo", 1, 0},
        {W("state-founded"), 1, "", "valtio-perustettu", 5, 0},
        {W("work-related"), 1, "", "ty\xF6-liittyv\xE4", 5, 0},
        {W("co-author"), 1, "", "yhteis-kirjailija", 1, 0},
        {W("all-in-one"), 1, "", "kaikki-osainen", 1, 0},
        {W("x-rays"), 1, "", "r\xF6ntgenkuva", 1, 0},
        {W("pop-up windows"), 1, "", "ponnahdusikkuna", 1, 2},
        {W("5-year-olds"), 1, "", "5 vuotiaita", 1, 0},
        {W("30-second"), 1, "", "30 sekuntia", 1, 0},
        {W("g-8"), 1, "", "G-8", 1, 0},
        {W("anti-war"), 1, "", "anti-sota", 1, 0},
        {W("re-elect"), 1, "", "valita uudestaan", 3, 0},
        {W("inter-party"), 1, "", "puolue kesken", 1, 0},
        {W("post-war"), 1, "", "j\xE4lki-sota", 1, 0},
        // Two nouns are one Finnish word, with a hyphen only where a vowel
        // meets the same vowel; a "-free" tail is the adjective "vapaa"; a
        // modifier before a noun or a modifier is a word of its own.
        {W("dog-house"), 1, "", "koiratalo", 1, 0},
        {W("art-organization"), 1, "", "taidej\xE4rjest\xF6", 1, 0},
        {W("wife-apple"), 1, "", "vaimo-omena", 1, 0},
        {W("dog-free"), 1, "", "koiravapaa", 5, 0},
        {W("good-house"), 1, "", "hyv\xE4 talo", 1, 0},
        {W("large-house"), 1, "", "suuri talo", 1, 0},
        {W("large-happy"), 1, "", "suuri onnellinen", 5, 0},
        {W("good-prove"), 1, "", "hyv\xE4-todistaa", 3, 0},
        // (A rest that is a number is joined to the first part as written.)
        {W("1990-2000"), 1, "", "1990-2000", 2, 0},
        {W("5th-floor"), 1, "", "5 kerros", 1, 0},
        {W("kung-fu"), 1, "", "kungfu", 1, 0},
        {W("64-bit"), 1, "", "64-bit", 2, 0},
        {W("Covid-19"), 1, "", "Covid-19", 2, 0},
        {W("Xyzzy-qwerty"), 1, "", "Xyzzy-qwerty", 0, 0},
        {W("xyzzy-qwerty-house"), 1, "", "xyzzy-qwerty-talo", 1, 0},
        {W("a xyzzy-"), 2, "05", "xyzzy", 0, 0},
        // A number pair whose rest is no word: digits at both ends.
        {W("10-0"), 1, "", "10-0", 2, 0},
        // A clock time after a number and a hyphen, at the end of a sentence.
        {W("5-pm"), 1, "", "kello 17", 1, 0},
        {W("e-mail"), 1, "", nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        At(c.tokens, c.n, c.codes);
        Translate_English_Compound(E);
        const auto b = Now();
        const std::string word = c.tokens[static_cast<size_t>(2 * c.n - 2)];
        ASSERT_EQ(b.found, c.slot != nullptr) << word;
        if (c.slot) {
            EXPECT_EQ(b.slot, c.slot) << word;
            EXPECT_EQ(b.word_class, c.word_class) << word;
            EXPECT_EQ(b.output_moves, 1) << word;
        } else {
            EXPECT_EQ(b.output_moves, 0) << word;
        }
        EXPECT_EQ(b.source_moves, c.source_moves) << word;
    }
}

TEST_F(Compounds, EndingsWithoutATranslation) {
    At(W("e-mail me"));
    Translate_English_Compound(E);
    EXPECT_EQ(E.token(1), "email");
    EXPECT_EQ(E.Current_Word, "email");
    // A first part found and a rest not found: nothing placed, the rest left.
    At(W("state-of-xyzzy"));
    Translate_English_Compound(E);
    EXPECT_EQ(E.Found_Flag, 0);
    EXPECT_EQ(E.Output_Index, oi);
    EXPECT_EQ(E.Current_Word, "of-xyzzy");
    // An all-capital first part stays with the previous word.
    At(W("the NATO-xyzzy plan"), 2, "01", {"liitto"});
    Translate_English_Compound(E);
    EXPECT_EQ(E.slot(1), "liitto NATO");
    EXPECT_EQ(E.token(3), "xyzzy");
    EXPECT_EQ(E.Current_Word, "xyzzy");
    // The part-by-part rule leaves the token as written and no slot filled
    // after the result.
    At(W("xyzzy-qwerty-house"));
    Translate_English_Compound(E);
    EXPECT_EQ(E.token(1), "xyzzy-qwerty-house");
    EXPECT_EQ(E.slot(E.Output_Index + 1), "");
}

TEST_F(Compounds, ClockTimesAndAges) {
    // "at 3pm": the slot of "at" is emptied and its code becomes "99"; the
    // word after the time becomes current.
    At(W("come at 3pm today"), 3, "0390", {"tulla", "at"});
    Translate_Time_And_Age(E);
    EXPECT_EQ(E.slot(3), "");
    EXPECT_EQ(E.Class_Codes, "039901");
    EXPECT_EQ(E.slot(5), "kello 15");
    EXPECT_EQ(E.Current_Word, "today");
    EXPECT_EQ(E.Source_Index, 7);
    // A number alone has digits at both ends: placed as written.
    At(W("3 pm"));
    Translate_Time_And_Age(E);
    EXPECT_EQ(E.slot(1), "3");
    EXPECT_EQ(E.Word_Class, 2);
    // A time at the end of the sentence is found in its own slot.
    At(W("come at 3pm"), 3, "0390", {"tulla", "at"});
    Translate_Time_And_Age(E);
    EXPECT_GT(E.Found_Flag, 0);
    EXPECT_EQ(E.slot(E.Output_Index), "kello 15");
    EXPECT_EQ(E.Source_Index, 5);
    struct {
        const char* word;
        const char* slot;
    } times[] = {{"12pm", "kello 24"}, {"12am", "kello 12"}, {"3.30pm", "kello 15.3"}, {"3:30pm", "kello 15"}};
    for (const auto& t : times) {
        At(W(std::string(t.word) + " now"));
        Translate_Time_And_Age(E);
        EXPECT_EQ(E.slot(1), t.slot) << t.word;
    }
    // "21st of May".
    At(W("21st of May"));
    Translate_Time_And_Age(E);
    EXPECT_EQ(E.slot(1), "21 p\xE4iv\xE4");
    EXPECT_EQ(E.slot(3), "of");
    EXPECT_EQ(E.Class_Codes, "0191");
    EXPECT_EQ(E.Current_Word, "may");
    // Ages.
    At(W("5-year-olds"));
    Translate_Time_And_Age(E);
    EXPECT_EQ(E.slot(1), "5 vuotias");
    EXPECT_EQ(E.Plural_Flag, 1);
    // A number before "pm" in running text is the time, "pm" consumed.
    At(W("at 5 pm today"), 2, "90", {"at"});
    Analyse_English_Form(E);
    EXPECT_EQ(E.slot(E.Output_Index), "kello 17");
    EXPECT_EQ(E.Source_Index, 5);
    EXPECT_EQ(E.slot(1), "");
}

}  // namespace
}  // namespace kv
