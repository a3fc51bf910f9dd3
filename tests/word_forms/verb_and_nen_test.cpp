// The verb path on records of its own, and the harmony of -nen words.
#include "word_forms/word_forms.h"

namespace kv {
namespace {

using test::Build;
using test::Fake_Host;
using test::Forms;

struct Verb_Records : ::testing::Test {
    Fake_Host host;
    Engine E{host};

    void SetUp() override {
        E.Finnish_Verb_Paradigms[2] =
            "/iet\xE4\xE4#ied\xE4#tiesi#iet\xE4isi#iennyt#ienneet#iedettiin#"
            "/ttaa#tta#tti#ttaisi#ttanut#ttaneet#tettiin#"
            "/ntaa#nta#ntoi#ntaisi#ntanut#ntaneet#nnettiin#"
            "/akaa#akaa#akasi#akaisi#akannut#akanneet#akattiin#"
            "/ehd\xE4#eke#eki#ekisi#ehnyt#ehneet#ehtiin#"
            "/ttua#ttu#ttui#ttuisi#ttunut#ttuneet#tuttiin#"
            "/rrota#rtoa#rtosi#rtoaisi#rronnut#rroneet#rrottiin#";
    }
};

TEST_F(Verb_Records, TietaaFromTheBuiltInRecord) {
    const Forms f = Build(E, "tiet\xE4\xE4", Verb_Word);
    EXPECT_EQ(f.cut, 5);
    const char* want[] = {"",          "tied\xE4",     "tiesi",       "tiedetty",    "tiennyt",
                          "tienneet", "tiedettiin", "tiet\xE4isi"};
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(f.forms[r], want[r]) << r;
    EXPECT_EQ(f.rows[8], "");
}

TEST_F(Verb_Records, EndingCorrections) {
    // -ttaa: the passive past "tettiin" and its participle.
    Forms f = Build(E, "kirjoittaa", Verb_Word);
    EXPECT_EQ(f.forms[6], "kirjoitettiin");
    EXPECT_EQ(f.forms[3], "kirjoitettu");
    EXPECT_EQ(f.forms[2], "kirjoitti");
    // -da/-d\xE4: row 3 derived again from row 6.
    f = Build(E, "tehd\xE4", Verb_Word);
    EXPECT_EQ(f.forms[1], "teke");
    EXPECT_EQ(f.forms[3], "tehty");
    EXPECT_EQ(f.forms[6], "tehtiin");
    // A verb in -ttua keeps its passive past "tuttiin".
    f = Build(E, "juuttua", Verb_Word);
    EXPECT_EQ(f.forms[6], "juututtiin");
}

TEST_F(Verb_Records, FrequentativesWhoseRecordGradesWrongly) {
    // The records "-tell\xE4" (ajatella: ajattele-) and "-ella" (kuunnella:
    // kuuntele-) would double the "t" of "-st-" and put a "t" after "rr".
    E.Finnish_Verb_Paradigms[2] = "/tell\xE4#ttele#tteli#ttelisi#tellyt#telleet#teltiin#"
                                  "/tella#ttele#tteli#ttelisi#tellut#telleet#teltiin#"
                                  "/ella#tele#teli#telisi#ellut#elleet#eltiin#";
    struct Case {
        const char* verb;
        const char* present;
        const char* past;
        const char* conditional;
        const char* passive_past;
    };
    const Case cases[] = {
        {"v\xE4\xE4ristell\xE4", "v\xE4\xE4ristele", "v\xE4\xE4risteli", "v\xE4\xE4ristelisi", "v\xE4\xE4risteltiin"},
        {"mielistell\xE4", "mielistele", "mielisteli", "mielistelisi", "mielisteltiin"},
        {"imarrella", "imartele", "imarteli", "imartelisi", "imarreltiin"},
    };
    for (const Case& c : cases) {
        const Forms f = Build(E, c.verb, Verb_Word);
        EXPECT_EQ(f.forms[1], c.present) << c.verb;
        EXPECT_EQ(f.forms[2], c.past) << c.verb;
        EXPECT_EQ(f.forms[7], c.conditional) << c.verb;
        EXPECT_EQ(f.forms[6], c.passive_past) << c.verb;
    }
    EXPECT_EQ(Build(E, "imarrella", Verb_Word).forms[3], "imarreltu");
    // The record's own verbs keep its grades.
    EXPECT_EQ(Build(E, "ajatella", Verb_Word).forms[1], "ajattele");
}

TEST_F(Verb_Records, AntaaAndMakaa) {
    E.Plural_Flag = 0;
    EXPECT_EQ(Build(E, "antaa", Verb_Word).forms[1], "anta");
    E.Plural_Flag = 1;
    EXPECT_EQ(Build(E, "antaa", Verb_Word).forms[1], "antaa");
    E.Plural_Flag = 0;
    Forms f = Build(E, "makaa", Verb_Word);
    EXPECT_EQ(f.forms[1], "makaa");
    EXPECT_EQ(f.forms[4], "maannut");
    // With a capital the exact corrections do not apply.
    f = Build(E, "Makaa", Verb_Word);
    EXPECT_EQ(f.forms[4], "Makannut");
}

TEST_F(Verb_Records, VerbsWithoutARecordAndShortRecords) {
    // Corrections with fixed participles.
    Forms f = Build(E, "irrota", Verb_Word);
    EXPECT_EQ(f.cut, 5);
    EXPECT_EQ(f.forms[1], "irtoa");
    EXPECT_EQ(f.forms[3], "irrottu");
    EXPECT_EQ(f.forms[5], "irronneet");
    f = Build(E, "hyppi\xE4", Verb_Word);
    EXPECT_EQ(f.cut, 4);
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(f.rows[r], "") << r;
    // A record with fewer fields fills what it holds; row 3 is never the
    // conditional stem.
    E.Finnish_Verb_Paradigms[2] = "/ppi\xE4#ppi#ppi#";
    f = Build(E, "hyppi\xE4", Verb_Word);
    EXPECT_EQ(f.forms[1], "hyppi");
    EXPECT_EQ(f.rows[3], "");
    EXPECT_EQ(f.rows[6], "");
}

// The affix after the word in slot 1, with row 4 of the table left by an
// earlier call for another word.
std::string Affix_After(Engine& E, const std::string& earlier, const std::string& word, long kind = Nominal_Word) {
    Build(E, earlier);
    E.Output_Index = 1;
    E.slot(1) = word;
    std::string affix = "mainen";
    Inflect_Nen_Word(E, 1, affix, kind);
    return affix;
}

TEST(NenWords, HarmonyFromTheLettersOrThePartitivePlural) {
    Fake_Host host;
    Engine E{host};
    E.Stem_Endings_Short = "talo/ kki/";
    E.Noun_Paradigms[1] = "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
    E.Noun_Paradigms[2] = "#ukin#ukkien#ukit#ukkej\xE4#uki#ukei#ukkia#ukkiin#ukkeihin#";
    struct Case {
        const char* word;
        const char* affix;
    } cases[] = {
        {"talo", "mainen"},              // partitive plural "taloja"
        {"kivikki", "m\xE4inen"},        // "kivikkej\xE4"
        {"kongressi", "mainen"},
        {"aurinkolinen", "mainen"},      // "nko" before "linen"
        {"kev\xE4tlinen", "m\xE4inen"},  // "v\xE4t" before "linen"
        {"p\xE4iv\xE4inen", "m\xE4inen"},
        {"sanainen", "mainen"},
    };
    for (const auto& c : cases) EXPECT_EQ(Affix_After(E, "kivikki", c.word), c.affix) << c.word;
    // The decision does not depend on the table of the previous call.
    EXPECT_EQ(Affix_After(E, "talo", "kev\xE4tlinen"), "m\xE4inen");
    EXPECT_EQ(Affix_After(E, "", "kev\xE4tlinen"), "m\xE4inen");
}

TEST(NenWords, TableAndCutAfterTheCall) {
    Fake_Host host;
    Engine E{host};
    E.Stem_Endings_Short = "talo/";
    E.Noun_Paradigms[1] = "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
    const Forms before = Build(E, "kaunis sana\"");
    E.Output_Index = 3;
    E.slot(3) = "talo";
    std::string affix = "mainen";
    Inflect_Nen_Word(E, 3, affix, Nominal_Word);
    EXPECT_EQ(affix, "mainen");
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(E.Case_Form_Table[r], before.rows[r]) << r;
    EXPECT_EQ(E.Case_Form_Cut, 4);  // the cut the builder gave "talo"
    // A slot outside the sentence leaves everything alone.
    affix = "mainen";
    Inflect_Nen_Word(E, 5000, affix, Nominal_Word);
    EXPECT_EQ(affix, "mainen");
}

}  // namespace
}  // namespace kv
