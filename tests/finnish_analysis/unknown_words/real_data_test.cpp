// Words not in the dictionary through the whole translation on the
// program's real data (the folder in KAVREL_DATA_DIR). Skipped when the data
// files are not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "lexicon/lexicon.h"
#include "support/real_data.h"
#include "support/translate.h"

namespace kv {
namespace {

using test::Fake_Host;

struct Unknown_Real_Data : test::Real_Data_Test<Unknown_Real_Data> {
    static long Listed(const std::string& word) {
        return std::count(host->words_not_found.begin(), host->words_not_found.end(), word);
    }
    // The headword that the word alone is found with ("" when it was found
    // with none); a word not found fails the test.
    static std::string Headword_Alone(const char* word) {
        E->Headword.clear();
        E->Found_Flag = 0;
        E->Single_Word_Mode = 1;
        E->Input_Text = word;
        Translate_Text(*E);
        E->Single_Word_Mode = 0;
        EXPECT_GT(E->Found_Flag, 0) << word;
        return E->Headword;
    }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Unknown_Real_Data, CompoundsAndDerivations) {
    EXPECT_TRUE(Has(Go("Ven\xE4l\xE4iskone lensi."), "Russian plane"));
    const std::string trip = Go("Junamatka oli pitk\xE4.");
    EXPECT_TRUE(Has(trip, "rain journey") || Has(trip, "rain trip")) << trip;
    EXPECT_TRUE(host->words_not_found.empty()) << host->words_not_found.front();
}

TEST_F(Unknown_Real_Data, NamesStayNamesAndCapitalisedCompoundsAreSplit) {
    for (const char* s : {"Matti Virtasen auto on uusi.", "Kysy Virtaselta."}) {
        const std::string out = Go(s);
        EXPECT_TRUE(Has(out, "Virtanen") || Has(out, "Virtase")) << s << " -> " << out;
    }
    // A compound written with a capital letter inside the sentence.
    const std::string out = Go("H\xE4n oli Urheilutapahtumassa eilen.");
    EXPECT_TRUE(Has(LCase(out), "sport event")) << out;
}

TEST_F(Unknown_Real_Data, EnglishAndUnknownWordsAreCopiedAndListedOnce) {
    // A short English word is kept as a name with all its letters ("can" is
    // no genitive); a long one is copied and listed.
    std::string out = Go("T\xE4m\xE4 kitchen on hyv\xE4 ja keyboard on uusi. Sin\xE4 can.");
    EXPECT_TRUE(Has(out, "kitchen")) << out;
    EXPECT_TRUE(Has(out, "keyboard")) << out;
    EXPECT_TRUE(Has(out, " can")) << out;
    EXPECT_EQ(Listed("keyboard"), 1);
    out = Go("Xyzzyplugh on outo, ja xyzzyplugh on outo.");
    EXPECT_TRUE(Has(out, "Xyzzyplugh")) << out;
    EXPECT_TRUE(Has(out, "xyzzyplugh")) << out;
    EXPECT_EQ(Listed("xyzzyplugh"), 1);
}

// A compound read part by part keeps the Finnish base form it was read as:
// the word as written up to its last part, then that part's headword (the
// translation stays what the parts give). Rules that compare the word with
// its headword then see a compound in its base form as one.
TEST_F(Unknown_Real_Data, ACompoundKeepsItsFinnishBaseForm) {
    struct Case {
        const char* word;
        const char* headword;
    };
    for (const Case& c : {Case{"metallilaatikot", "metallilaatikko"}, Case{"kuoroharjoitukset", "kuoroharjoitus"},
                          Case{"lohik\xE4\xE4rmekuninkaan", "lohik\xE4\xE4rmekuningas"},
                          Case{"tekohampaita", "tekohammas"}, Case{"huomisaamua", "huomisaamu"},
                          // A word copied as it stands stays its own headword.
                          Case{"viherkaihille", "viherkaihille"}}) {
        const std::string headword = Headword_Alone(c.word);
        EXPECT_EQ(headword.empty() ? std::string(c.word) : headword, c.headword) << c.word;
    }
    // A last part found of two letters far from the word's end is no last
    // part: the plural name is not made "yhdy" of a "dy" inside it.
    E->Headword.clear();
    E->Found_Flag = 0;
    E->Single_Word_Mode = 1;
    E->Input_Text = "Yhdysvaltoihin";
    Translate_Text(*E);
    E->Single_Word_Mode = 0;
    EXPECT_NE(E->Headword, "yhdy");
    // In a sentence: a plural subject compound takes the English plural, a
    // partitive of a mass compound stays singular, and a compound complement
    // in its base form takes an article.
    struct Sentence {
        const char* text;
        const char* part;
    };
    for (const Sentence& c : {Sentence{"Lasikuvat ovat kauniita.", "glass images are"},
                              Sentence{"He tuottavat sata megawattia tuulienergiaa.", "wind energy."},
                              Sentence{"H\xE4n s\xF6i lammashakkelusta.", "sheep hash."},
                              Sentence{"Minulla on homeallergia.", "a mold allergy"}}) {
        const std::string out = Go(c.text);
        EXPECT_TRUE(Has(LCase(out), c.part)) << c.text << " -> " << out;
    }
}

// The case forms of the numerals stand on stems that the dictionary holds
// ("seitsem\xE4-lt\xE4", "kahte-en", "nelj\xE4nne-ss\xE4"): a form found through
// one has the numeral itself as its headword, and still translates as it.
TEST_F(Unknown_Real_Data, ANumeralsCaseFormHasTheNumeralAsItsHeadword) {
    struct Case {
        const char* word;
        const char* headword;
    };
    for (const Case& c : {Case{"seitsem\xE4lt\xE4", "seitsem\xE4n"}, Case{"kymmenelt\xE4", "kymmenen"},
                          Case{"kahdeksalle", "kahdeksan"}, Case{"tuhannesta", "tuhat"}, Case{"kahteen", "kaksi"},
                          Case{"kolmannella", "kolmas"}, Case{"nelj\xE4nness\xE4", "nelj\xE4s"}}) {
        EXPECT_EQ(Headword_Alone(c.word), c.headword) << c.word;
    }
    for (const char* s : {"Juna l\xE4htee seitsem\xE4lt\xE4.", "Tapaamme yhdeks\xE4lt\xE4."}) {
        const std::string out = Go(s);
        EXPECT_TRUE(Has(out, "at seven") || Has(out, "at nine")) << s << " -> " << out;
    }
}

// The case forms of the superlative "paras" found through its stems have
// "paras" as their headword, in both numbers and with a possessive suffix.
TEST_F(Unknown_Real_Data, TheSuperlativeParasHasItsBaseFormAsItsHeadword) {
    for (const char* word : {"parhaan", "parhaassa", "parhaani", "parhaita", "parhaille"})
        EXPECT_EQ(Headword_Alone(word), "paras") << word;
}

// A word that the analyser does not find is left to the look-up stage's
// later handlers and the driver's steps before the analysis of words not in
// the dictionary has it: the separators after an empty token stay.
TEST_F(Unknown_Real_Data, WordsNotFoundByTheAnalyserKeepTheirSeparators) {
    const std::string out = Go("\x94 Union \x94 option example");
    EXPECT_TRUE(Has(out, " option example")) << out;
}

}  // namespace
}  // namespace kv
