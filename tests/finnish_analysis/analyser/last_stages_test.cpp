// The analyser's last two stages, called directly on a sentence in the
// making: one case for each family of rules, the edge cases that show a
// behaviour, the fallback with and without a compound analysis under way,
// and the first word, the second word and the end of the arrays.
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "finnish_analysis/analyser/last_stages.h"
#include "finnish_analysis/analyser_fixture.h"

namespace kv::test {
namespace {

std::vector<Analyser_Entry> Entries() {
    auto entries = Analyser_Entries();
    for (const Analyser_Entry& e : std::vector<Analyser_Entry>{
             {"kirjoittava", 5, "writing"}, {"maa", 1, "land"}, {"lukea", 3, "read"}, {"sanoa", 3, "say"},
             {"kirist\xC3\xA4\xC3\xA4", 3, "tighten"}, {"ajatella", 3, "think"}, {"y\xC3\xB6", 1, "night"}})
        entries.push_back(e);
    return entries;
}

struct Last_Stages : Analyser_Test {
    void SetUp() override {
        Lexicon_Test::SetUp();
        Load_Fixture(Entries());
        E.Verb_Stem_Rules[1] = "/kse#sta/a#ta/le#lla/";
        E.Noun_Stem_Rules[5] = "/gi#ki/";
    }
    // The driver's step for a word that the analyser left not found.
    void Not_Found_Step() {
        if (E.Found_Flag > 0) return;
        E.Current_Word = LCase(E.token(E.Source_Index));
        Handle_Word_Not_Found(E);
    }
    // Stage 7 (and through it stage 8) on word n of the sentence.
    Result Seven(const char* sentence, int n, const char* codes = "") {
        Sentence(Words(sentence), n, codes);
        E.Analysis_Start_Word = E.Current_Word;
        return Run([this] { Analyse_Finnish_Word_7(E); });
    }
    void Expect(const Case& c) {
        const Result r = Seven(c.sentence, c.n, c.codes);
        const std::string word = c.sentence;
        EXPECT_EQ(r.found, c.slot != nullptr) << word << " -> " << r.slot;
        if (!c.slot) return;
        EXPECT_EQ(r.slot, c.slot) << word;
        EXPECT_EQ(r.output_moves, 1) << word;
        EXPECT_EQ(r.word_class, c.word_class) << word;
        EXPECT_EQ(r.pending, c.pending) << word;
        EXPECT_EQ(r.verb_form, c.verb_form) << word;
        EXPECT_EQ(r.plural, c.plural) << word;
        EXPECT_EQ(r.genitive, c.genitive) << word;
        EXPECT_EQ(r.source_moves, c.source_moves) << word;
    }
};

// Stage 7: genitives, the clitic -kin, person endings and partitives.
TEST_F(Last_Stages, GenitivesCliticsPersonEndingsAndPartitives) {
    const Case cases[] = {
        // The -van block: a genitive whatever the class of the hit.
        {"kirjoittavan", 1, "", "writing", 5, "", 0, 0, 1},
        // -n: a noun is a genitive.
        {"talon", 1, "", "house", 1, "", 0, 0, 1},
        // -kin on an adjective: "also".
        {"isokin", 1, "", "big", 5, "also"},
        // -n and -t of the verb: "i" and "you".
        {"min\xE4 tulen", 2, "29", "come", 3, "i"},
        {"tulet", 1, "", "come", 3, "you"},
        // The partitive after a number is plural.
        {"3 maata", 2, "05", "land", 1, "", 0, 1},
        // A capitalised -nen after a capitalised word is a name, as written
        // in lower case.
        {"Matti Virtanen", 2, "02", "virtanen", 2},
    };
    for (const auto& c : cases) Expect(c);
}

// Stage 7's first-person verbs: the pending subject written "I", as the
// post-edit would write it.
TEST_F(Last_Stages, FirstPersonVerbsWaitForI) {
    const Case cases[] = {
        // -oin: the past.
        {"sanoin", 1, "", "say", 3, "I", 1},
        // -stan/-st\xE4n, -n of the stem, the conditional -isin
        // (with -kin: "also") and -telisin.
        {"kirist\xE4n", 1, "", "tighten", 3, "I"},
        {"sanon", 1, "", "say", 3, "I"},
        // A verb that only the look-ups of the whole word find keeps "i".
        {"kirjoitan", 1, "", "write", 3, "i"},
        {"kirjoittaisin", 1, "", "write", 3, "I would "},
        {"kirjoittaisinkin", 1, "", "write", 3, "I would also"},
        {"ajattelisin", 1, "", "think", 3, "I would"},
    };
    for (const auto& c : cases) Expect(c);
}

// The temporal form with a possessive suffix: the subject of the possessor,
// "she" for "her" (any other possessor is "it").
TEST_F(Last_Stages, TemporalFormTakesTheSubjectOfThePossessor) {
    struct {
        const char* possessor;
        const char* slot;
    } cases[] = {
        {"her", "when she was reading"},
        {"their", "when they were reading"},
        {"its", "when it was reading"},
    };
    for (const auto& c : cases) {
        Sentence(Words("lukiessaan"), 1);
        E.Analysis_Start_Word = E.Current_Word;
        E.Possessor_Pronoun = c.possessor;
        const Result r = Run([this] { Analyse_Finnish_Word_7(E); });
        EXPECT_EQ(r.slot, c.slot) << c.possessor;
        EXPECT_EQ(r.word_class, 81);
    }
}

// The jussive -koon, -kaan and compounds of "koko".
TEST_F(Last_Stages, JussiveKaanAndSize) {
    const Case cases[] = {
        {"puhukoon", 1, "", "should speak", 9},
        // A -kaan word keeps the verb as it is.
        {"puhukaan", 1, "", "speak", 3},
        // "koko" in -koon: " size", the genitive.
        {"talokoon", 1, "", "house size", 1, "", 0, 0, 1},
    };
    for (const auto& c : cases) Expect(c);
}

// Stage 8: the elative, place names with a locative ending, streets and
// geographic head words.
TEST_F(Last_Stages, ElativesPlaceNamesStreetsAndHeadWords) {
    const Case cases[] = {
        {"talosta", 1, "", "house", 1, "from"},
        // A head word with a locative ending: the name as written, the
        // English head word, the preposition of the ending.
        {"iso Keskikyl\xE4ss\xE4", 2, "05", "Keski village", 2, "in"},
        {"iso Keskikyl\xE4ss\xE4kin", 2, "05", "Keski village", 2, "also in"},
        {"iso Seutulanseudulla", 2, "05", "Seutulan region", 2, "on"},
        // Streets keep the capitals of the source word.
        {"iso H\xE4meenkatua", 2, "05", "H\xE4meen Street", 2, "", 0, 0, 1},
        {"iso Kalliopolku", 2, "05", "Kallio path", 2, "", 0, 0, 1},
        // The head words of the two tables.
        {"iso Oulujoessa", 2, "05", "oulujoki", 2, "in"},
        {"iso Pyh\xE4j\xE4rven", 2, "05", "pyh\xE4 j\xE4rvi", 2, "", 0, 0, 1},
        {"iso Porkkalanniemen", 2, "05", "porkkalanniemi", 2, "", 0, 0, 1},
        {"iso Imatrankoskella", 2, "05", "imatrankoski", 2, "in"},
        // A locative ending of a street is a place name; its genitive takes the
        // head word of the second table.
        {"iso Kotikadulla", 2, "05", "Koti road", 2, "on"},
        {"iso Kotikadun", 2, "05", "koti  road", 2, "", 0, 0, 1},
    };
    for (const auto& c : cases) Expect(c);
}

// The place-name rules take the word as the rules before them left it, and
// every later restore goes back to that word, not to the stage's entry word.
TEST_F(Last_Stages, PlaceNamesRenewTheWordThatRestoresGoBackTo) {
    Sentence(Words("iso Keskikyl\xE4ss\xE4"), 2, "05");
    analysis::Stage8_Call S;
    S.W0 = "keskikyl\xE4ss\xE4kin";  // the entry word, before a cut
    const Result r = Run([&] { analysis::Stage8_Place_Names_Streets(E, S); });
    EXPECT_EQ(S.W0, "keskikyl\xE4ss\xE4");
    EXPECT_EQ(r.slot, "Keski village");
    EXPECT_EQ(r.pending, "in");
}

// A name of the second table followed by "liikenteen" takes that word in.
TEST_F(Last_Stages, NameTakesTheTrafficWordIn) {
    const Case c = {"iso Hakamaantien liikenteen", 2, "05", "hakamaan  street traffic", 9, "", 0, 0, 1, "", 2};
    Expect(c);
}

// A capitalised genitive that nothing found is a name from the third word
// on; at the first and second word the analyser leaves it to the driver,
// which hands it to the analysis of words not in the dictionary.
TEST_F(Last_Stages, CapitalisedGenitiveIsANameFromTheThirdWord) {
    E.Compound_Analysed_Token = 0;
    const Case third = {"iso talo Jacksonin", 3, "0501", "Jackson", 2, "", 0, 0, 1};
    Expect(third);
    EXPECT_EQ(E.Compound_Analysed_Token, 0);
    // A hit that a rule left standing is the word's translation: the name
    // is not put into a second slot after it.
    Sentence(Words("iso talo Jacksonin"), 3, "0501");
    E.Output_Index += 1;
    E.slot(E.Output_Index) = "jackson's";
    E.Found_Flag = 1;
    analysis::Stage8_Call S;
    S.W0 = E.Current_Word;
    const long p = E.Output_Index;
    analysis::Stage8_Head_Words_Fallback(E, S);
    EXPECT_EQ(E.Output_Index, p);
    EXPECT_EQ(E.slot(p), "jackson's");
    for (int n : {1, 2}) {
        E.Compound_Analysed_Token = 0;
        Seven(n == 1 ? "Jacksonin talo" : "iso Jacksonin", n, n == 1 ? "" : "05");
        EXPECT_EQ(E.Found_Flag, 0) << n;
        EXPECT_EQ(E.Compound_Analysed_Token, 0) << n;
        Not_Found_Step();
        EXPECT_EQ(E.Compound_Analysed_Token, 2 * n - 1) << n;
    }
}

// The fallback: a word that nothing found is left to the driver, which hands
// it on to the analysis of words not in the dictionary; the analyser never
// calls that analysis itself (inside a compound's analysis no driver step
// follows, so the word stays unanalysed there).
TEST_F(Last_Stages, FallbackHandsTheWordOnUnlessACompoundIsAnalysed) {
    for (bool compound : {false, true}) {
        Sentence(Words("iso xyzzyplorbit"), 2, "05");
        E.Compound_Analysed_Token = 0;
        E.In_Compound_Analysis = compound;
        Run([this] { Analyse_Finnish_Word_7(E); });
        EXPECT_EQ(E.Found_Flag, 0) << compound;
        EXPECT_EQ(E.Compound_Analysed_Token, 0) << compound;
        if (!compound) {
            Not_Found_Step();
            EXPECT_EQ(E.Compound_Analysed_Token, 3);
        }
        // The token is as written afterwards.
        EXPECT_EQ(E.token(3), "xyzzyplorbit");
    }
}

// A word looked at ahead (the analyser entered at its third stage for the
// next word) is not handed on as if it were the current token.
TEST_F(Last_Stages, WordAheadIsNotHandedOnForTheCurrentToken) {
    Sentence(Words("iso talo xyzzyplorbit"), 2, "05");
    E.Analysis_Start_Word = "xyzzyplorbit";
    E.Current_Word = "xyzzyplorbit";
    E.Compound_Analysed_Token = 0;
    Run([this] { Analyse_Finnish_Word_7(E); });
    EXPECT_EQ(E.Compound_Analysed_Token, 0);
    // Nor is a genitive looked at ahead made a name cut from the current
    // token.
    Sentence(Words("iso talo Jacksonin"), 3, "0501");
    E.Analysis_Start_Word = "xyzzyplorbin";
    E.Current_Word = "xyzzyplorbin";
    const Result r = Run([this] { Analyse_Finnish_Word_7(E); });
    EXPECT_FALSE(r.found) << r.slot;
    EXPECT_EQ(r.output_moves, 0);
}

// The last stage ends at a read before the start of a word, with what it
// had done kept and no further rule tried: the case consonants of a next
// word of two letters (a -ma case form), the letters before a person ending
// of a short word. The driver's step for words not found then has the word.
TEST_F(Last_Stages, ShortWordsEndTheLastStageAtItsReads) {
    const Case cases[] = {
        // A next word of three letters or more: the -malla verb is found.
        {"iso lukemalla talossa", 2, "05", "by reading", 81},
        {"iso lukemalla ja talo", 2, "05", nullptr},
    };
    for (const auto& c : cases) Expect(c);

    // Each block that holds such a read ends at it for a short word, and
    // runs through for a longer one.
    using Block = Flow (*)(Engine&, analysis::Stage8_Call&);
    const struct {
        Block block;
        const char* sentence;
        bool ends;
    } reads[] = {
        {analysis::Stage8_Person_Endings, "iso amme", true},  // -mme: the letters before it
        {analysis::Stage8_Person_Endings, "iso xyzamme", false},
        {analysis::Stage8_Ma_Infinitive, "iso blarpomalla ja", true},  // the next word's consonants
        {analysis::Stage8_Ma_Infinitive, "iso blarpomalla talossa", false},
        {analysis::Stage8_Place_Names_Streets, "iso mill\xE4", true},  // "kse" before a case ending
        {analysis::Stage8_Place_Names_Streets, "iso xyzmill\xE4", false},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.sentence);
        Sentence(Words(r.sentence), 2, "05");
        analysis::Stage8_Call S;
        S.W0 = E.Current_Word;
        EXPECT_EQ(Run_Strict([&] { r.block(E, S); }), !r.ends);
    }

    Sentence(Words("iso blarpomalla ja talo"), 2, "05");
    E.Compound_Analysed_Token = 0;
    Run([this] { Analyse_Finnish_Word_7(E); });
    EXPECT_EQ(E.Found_Flag, 0);
    Not_Found_Step();
    EXPECT_EQ(E.Compound_Analysed_Token, 3);

    // At the end of the arrays no next word is read.

    // The last word of a sentence that fills the arrays.
    std::string words;
    for (int k = 1; k < 1000; ++k) words += "talo ";
    words += "blarpomalla";
    Sentence(Words(words), 1000, "");
    ASSERT_EQ(E.Source_Index, 1999);
    E.Compound_Analysed_Token = 0;
    Run([this] { Analyse_Finnish_Word_7(E); });
    EXPECT_EQ(E.Found_Flag, 0);
    Not_Found_Step();
    EXPECT_EQ(E.Compound_Analysed_Token, 1999);
}

// A word that no stage finds reaches the analysis of words not in the
// dictionary once and is listed once among the words not found.
TEST_F(Last_Stages, WordNotFoundIsListedOnce) {
    host.words_not_found.clear();
    Sentence(Words("iso xyzzyplorbit"), 2, "05");
        E.Analysis_Start_Word = E.Current_Word;
    E.Compound_Analysed_Token = 0;
    Run([this] { Analyse_Finnish_Word_7(E); });
    if (E.Found_Flag == 0) {
        E.Current_Word = "xyzzyplorbit";
        Handle_Word_Not_Found(E);
    }
    EXPECT_EQ(host.words_not_found, std::vector<std::string>{"xyzzyplorbit"});
}

}  // namespace
}  // namespace kv::test
