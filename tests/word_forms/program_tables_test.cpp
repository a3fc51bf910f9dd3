// The builder with the program's own tables: forms of common words as
// Finnish spells them.
#include "word_forms/word_forms.h"

namespace kv {
namespace {

using test::Build;
using test::Forms;
using test::Program_Tables;

// Rows 1 to 9: genitive, genitive plural, nominative plural, partitive
// plural, singular stem, plural stem, partitive, illative, illative plural.
struct Nominal_Case {
    const char* word;
    const char* forms[9];
};

TEST_F(Program_Tables, NominalsOfEveryKind) {
    const Nominal_Case cases[] = {
        {"iso talo", {"iso talon", "iso talojen", "iso talot", "iso taloja", "iso talo", "iso taloi", "iso taloa",
                      "iso taloon", "iso taloihin"}},
        {"kauppa", {"kaupan", "kauppojen", "kaupat", "kauppoja", "kaupa", "kaupoi", "kauppaa", "kauppaan",
                    "kauppoihin"}},
        {"housut", {"housujen", "housujen", "housut", "housuja", "housui", "housui", "housuja", "housuihin",
                    "housuihin"}},
        // Words used in the plural only take the plural forms of their singular.
        {"kasvot", {"kasvojen", "kasvojen", "kasvot", "kasvoja", "kasvoi", "kasvoi", "kasvoja", "kasvoihin",
                    "kasvoihin"}},
        {"uudet farkut", {"uudet farkkujen", "uudet farkkujen", "uudet farkut", "uudet farkkuja", "uudet farkui",
                          "uudet farkui", "uudet farkkuja", "uudet farkkuihin", "uudet farkkuihin"}},
        {"aurinkolasit", {"aurinkolasien", "aurinkolasien", "aurinkolasit", "aurinkolaseja", "aurinkolasei",
                          "aurinkolasei", "aurinkolaseja", "aurinkolaseihin", "aurinkolaseihin"}},
        {"hautajaiset", {"hautajaisten", "hautajaisten", "hautajaiset", "hautajaisia", "hautajaisi", "hautajaisi",
                         "hautajaisia", "hautajaisiin", "hautajaisiin"}},
        // A nominative plural that no list holds takes the plural forms of
        // the singular whose plural it is; a singular word in -t keeps its own.
        {"ihmiset", {"ihmisten", "ihmisten", "ihmiset", "ihmisi\xE4", "ihmisi", "ihmisi", "ihmisi\xE4", "ihmisiin",
                     "ihmisiin"}},
        {"vanhemmat", {"vanhempien", "vanhempien", "vanhemmat", "vanhempia", "vanhemmi", "vanhemmi", "vanhempia",
                       "vanhempiin", "vanhempiin"}},
        {"Yhdysvallat", {"Yhdysvaltojen", "Yhdysvaltojen", "Yhdysvallat", "Yhdysvaltoja", "Yhdysvalloi",
                         "Yhdysvalloi", "Yhdysvaltoja", "Yhdysvaltoihin", "Yhdysvaltoihin"}},
        {"keng\xE4t", {"kenkien", "kenkien", "keng\xE4t", "kenki\xE4", "kengi", "kengi", "kenki\xE4", "kenkiin",
                     "kenkiin"}},
        {"yritykset", {"yritysten", "yritysten", "yritykset", "yrityksi\xE4", "yrityksi", "yrityksi", "yrityksi\xE4",
                       "yrityksiin", "yrityksiin"}},
        // A long word whose singular adds the "t" alone, with no grade to change.
        {"olympiakisat", {"olympiakisojen", "olympiakisojen", "olympiakisat", "olympiakisoja", "olympiakisoi",
                          "olympiakisoi", "olympiakisoja", "olympiakisoihin", "olympiakisoihin"}},
        {"veronmaksajat", {"veronmaksajien", "veronmaksajien", "veronmaksajat", "veronmaksajia", "veronmaksaji",
                           "veronmaksaji", "veronmaksajia", "veronmaksajiin", "veronmaksajiin"}},
        // "kuin" takes no ending, alone or at the end of a phrase.
        {"v\xE4hemm\xE4n kuin", {"v\xE4hemm\xE4n kuin", "v\xE4hemm\xE4n kuin", "v\xE4hemm\xE4n kuin", "v\xE4hemm\xE4n kuin",
                            "v\xE4hemm\xE4n kuin", "v\xE4hemm\xE4n kuin", "v\xE4hemm\xE4n kuin", "v\xE4hemm\xE4n kuin",
                            "v\xE4hemm\xE4n kuin"}},
        // "lampi" is no comparative in -mpi: its singular is an e-stem.
        {"lampi", {"lammen", "lampien", "lammet", "lampia", "lamme", "lammi", "lampea", "lampeen", "lampiin"}},
        {"mets\xE4lampi", {"mets\xE4lammen", "mets\xE4lampien", "mets\xE4lammet", "mets\xE4lampia", "mets\xE4lamme",
                          "mets\xE4lammi", "mets\xE4lampea", "mets\xE4lampeen", "mets\xE4lampiin"}},
        // "sashimi" as a loan of the "salami" kind, not as "nimi".
        {"sashimi", {"sashimin", "sashimien", "sashimit", "sashimeja", "sashimi", "sashimei", "sashimia", "sashimiin",
                     "sashimeihin"}},
        // The cardinal "yksi" from its own rows.
        {"yksi", {"yhden", "yksien", "yhdet", "yksi\xE4", "yhde", "yksi", "yht\xE4", "yhteen", "yksiin"}},
        {"kev\xE4t", {"kev\xE4\xE4n", "kev\xE4iden", "kev\xE4\xE4t", "kev\xE4it\xE4", "kev\xE4\xE4", "kev\xE4i", "kev\xE4tt\xE4",
                   "kev\xE4\xE4seen", "kev\xE4ihin"}},
        {"kuollut", {"kuolleen", "kuolleiden", "kuolleet", "kuolleita", "kuollee", "kuollei", "kuollutta",
                     "kuolleeseen", "kuolleihin"}},
        // Nouns in -us: -ude- when made from an adjective, -ukse- when made from a verb.
        {"sananvapaus", {"sananvapauden", "sananvapauksien", "sananvapaudet", "sananvapauksia", "sananvapaude",
                         "sananvapauksi", "sananvapautta", "sananvapauteen", "sananvapauksiin"}},
        {"rikkaus", {"rikkauden", "rikkauksien", "rikkaudet", "rikkauksia", "rikkaude", "rikkauksi", "rikkautta",
                     "rikkauteen", "rikkauksiin"}},
        // The nouns of the adjectives in -as (puhdas, kirkas, rakas): -ude-.
        {"l\xE4himm\xE4isenrakkaus", {"l\xE4himm\xE4isenrakkauden", "l\xE4himm\xE4isenrakkauksien", "l\xE4himm\xE4isenrakkaudet",
                                "l\xE4himm\xE4isenrakkauksia", "l\xE4himm\xE4isenrakkaude", "l\xE4himm\xE4isenrakkauksi",
                                "l\xE4himm\xE4isenrakkautta", "l\xE4himm\xE4isenrakkauteen", "l\xE4himm\xE4isenrakkauksiin"}},
        {"puhtaus", {"puhtauden", "puhtauksien", "puhtaudet", "puhtauksia", "puhtaude", "puhtauksi", "puhtautta",
                     "puhtauteen", "puhtauksiin"}},
        {"kirkkaus", {"kirkkauden", "kirkkauksien", "kirkkaudet", "kirkkauksia", "kirkkaude", "kirkkauksi",
                      "kirkkautta", "kirkkauteen", "kirkkauksiin"}},
        {"tapaus", {"tapauksen", "tapausten", "tapaukset", "tapauksia", "tapaukse", "tapauksi", "tapausta",
                    "tapaukseen", "tapauksiin"}},
        {"veli", {"veljen", "veljien", "veljet", "velji\xE4", "velje", "velji", "velje\xE4", "veljeen", "veljiin"}},
        // "onni" is an e-stem, not a loan word in -i ("onnin").
        {"onni", {"onnen", "onnien", "onnet", "onnia", "onne", "onni", "onnea", "onneen", "onniin"}},
        {"suuri", {"suuren", "suurien", "suuret", "suuria", "suure", "suuri", "suurta", "suureen", "suuriin"}},
        {"tie", {"tien", "teiden", "tiet", "teit\xE4", "tie", "tei", "tiet\xE4", "tiehen", "teihin"}},
        {"ihminen", {"ihmisen", "ihmisten", "ihmiset", "ihmisi\xE4", "ihmise", "ihmisi", "ihmist\xE4", "ihmiseen",
                     "ihmisiin"}},
        {"hirve\xE4", {"hirve\xE4n", "hirveiden", "hirve\xE4t", "hirveit\xE4", "hirve\xE4", "hirvei",
                       "hirve\xE4\xE4", "hirve\xE4\xE4n", "hirveihin"}},
        {"Helsinki", {"Helsingin", "Helsinkien", "Helsingit", "Helsinkej\xE4", "Helsingi", "Helsingei",
                      "Helsinki\xE4", "Helsinkiin", "Helsinkeihin"}},
        // A word with only e and i takes the front vowels in every ending.
        {"sentti", {"sentin", "senttien", "sentit", "senttej\xE4", "senti", "sentei", "sentti\xE4", "senttiin",
                    "sentteihin"}},
        {"liikenne", {"liikenteen", "liikenteiden", "liikenteet", "liikenteit\xE4", "liikentee", "liikentei",
                      "liikennett\xE4", "liikenteeseen", "liikenteihin"}},
        {"pilvinen", {"pilvisen", "pilvisten", "pilviset", "pilvisi\xE4", "pilvise", "pilvisi", "pilvist\xE4",
                      "pilviseen", "pilvisiin"}},
        // "uusi": the partitive plural and the partitive singular in their rows.
        {"uusi", {"uuden", "uusien", "uudet", "uusia", "uude", "uusi", "uutta", "uuteen", "uusiin"}},
        // The cardinals take their own stems (kahde-, kahta, tuhanne-,
        // tuhansi-), also with a capital.
        {"kaksi", {"kahden", "kaksien", "kahdet", "kaksia", "kahde", "kaksi", "kahta", "kahteen", "kaksiin"}},
        {"kun kaksi", {"kun kahden", "kun kaksien", "kun kahdet", "kun kaksia", "kun kahde", "kun kaksi", "kun kahta",
                       "kun kahteen", "kun kaksiin"}},
        {"Viisi", {"Viiden", "Viisien", "Viidet", "Viisi\xE4", "Viide", "Viisi", "Viitt\xE4", "Viiteen", "Viisiin"}},
        {"seitsem\xE4n", {"seitsem\xE4n", "seitsemien", "seitsem\xE4t", "seitsemi\xE4", "seitsem\xE4", "seitsemi",
                          "seitsem\xE4\xE4", "seitsem\xE4\xE4n", "seitsemiin"}},
        {"tuhat", {"tuhannen", "tuhansien", "tuhannet", "tuhansia", "tuhanne", "tuhansi", "tuhatta", "tuhanteen",
                   "tuhansiin"}},
        // The superlatives: -imma-/-impa- (not the -ime- of the nouns in -in,
        // puhelin: puhelimen), and "paras".
        {"t\xE4rkein", {"t\xE4rkeimm\xE4n", "t\xE4rkeimpien", "t\xE4rkeimm\xE4t", "t\xE4rkeimpi\xE4",
                        "t\xE4rkeimm\xE4", "t\xE4rkeimmi", "t\xE4rkeint\xE4", "t\xE4rkeimp\xE4\xE4n",
                        "t\xE4rkeimpiin"}},
        {"alin", {"alimman", "alimpien", "alimmat", "alimpia", "alimma", "alimmi", "alinta", "alimpaan", "alimpiin"}},
        {"aika moni", {"aika monen", "aika monien", "aika monet", "aika monia", "aika mone", "aika moni", "aika monta",
                       "aika moneen", "aika moniin"}},
        {"paras", {"parhaan", "parhaiden", "parhaat", "parhaita", "parhaa", "parhai", "parasta", "parhaaseen",
                   "parhaisiin"}},
        // "l\xE4mmin": the strong "mm" in the partitive, "mp" elsewhere.
        {"l\xE4mmin", {"l\xE4mpim\xE4n", "l\xE4mpimien", "l\xE4mpim\xE4t", "l\xE4mpimi\xE4", "l\xE4mpim\xE4",
                      "l\xE4mpimi", "l\xE4mmint\xE4", "l\xE4mpim\xE4\xE4n", "l\xE4mpimiin"}},
        {"lentokonesuihkuturbiinimoottoriapumekaanikko",
         {"lentokonesuihkuturbiinimoottoriapumekaanikon", "lentokonesuihkuturbiinimoottoriapumekaanikkojen",
          "lentokonesuihkuturbiinimoottoriapumekaanikot", "lentokonesuihkuturbiinimoottoriapumekaanikkoja",
          "lentokonesuihkuturbiinimoottoriapumekaaniko", "lentokonesuihkuturbiinimoottoriapumekaanikoi",
          "lentokonesuihkuturbiinimoottoriapumekaanikkoa", "lentokonesuihkuturbiinimoottoriapumekaanikkoon",
          "lentokonesuihkuturbiinimoottoriapumekaanikkoihin"}},
    };
    for (const auto& c : cases) {
        const Forms f = Build(E, c.word);
        EXPECT_EQ(f.word, c.word);
        for (int r = 1; r <= 9; ++r) EXPECT_EQ(f.forms[r], c.forms[r - 1]) << c.word << " row " << r;
    }
    EXPECT_EQ(Build(E, "housut").cut, 5);
    // Comparatives, with the vowel harmony of the word in every row.
    const Nominal_Case comparatives[] = {
        {"parempi", {"paremman", "parempien", "paremmat", "parempia", "paremma", "paremmi", "parempaa", "parempaan",
                     "parempiin"}},
        {"pienempi", {"pienemm\xE4n", "pienempien", "pienemm\xE4t", "pienempi\xE4", "pienemm\xE4", "pienemmi",
                      "pienemp\xE4\xE4", "pienemp\xE4\xE4n", "pienempiin"}},
        {"t\xE4rke\xE4mpi", {"t\xE4rke\xE4mm\xE4n", "t\xE4rke\xE4mpien", "t\xE4rke\xE4mm\xE4t",
                               "t\xE4rke\xE4mpi\xE4", "t\xE4rke\xE4mm\xE4", "t\xE4rke\xE4mmi",
                               "t\xE4rke\xE4mp\xE4\xE4", "t\xE4rke\xE4mp\xE4\xE4n", "t\xE4rke\xE4mpiin"}},
    };
    for (const auto& c : comparatives) {
        const Forms f = Build(E, c.word);
        for (int r = 1; r <= 9; ++r) EXPECT_EQ(f.forms[r], c.forms[r - 1]) << c.word << " row " << r;
    }
    // "suurin" declines as the superlative it is, not as "suurempi".
    const Forms largest = Build(E, "suurin");
    EXPECT_EQ(largest.word, "suurin");
    EXPECT_EQ(largest.forms[1], "suurimman");
    EXPECT_EQ(largest.forms[4], "suurimpia");
    // A three-letter word and the empty word.
    EXPECT_EQ(Build(E, "maa").forms[1], "maan");
    EXPECT_EQ(Build(E, "maa").forms[8], "maahan");
    const Forms empty = Build(E, "");
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(empty.forms[r], "") << r;
}

TEST_F(Program_Tables, NamesAcronymsAndInvariableWords) {
    EXPECT_EQ(Build(E, "Hyvin").forms[1], "Hyvin");
    EXPECT_EQ(Build(E, "Boston").forms[1], "Bostonin");
    EXPECT_EQ(Build(E, "EU").forms[1], "EU:n");
    EXPECT_EQ(Build(E, "USA").forms[8], "USA:een");
    EXPECT_EQ(Build(E, "Mr Bob").forms[1], "Mr Bobin");
    EXPECT_EQ(Build(E, "Oslo").forms[8], "Osloon");
    EXPECT_EQ(Build(E, "Princeton").forms[8], "Princetoniin");
    EXPECT_EQ(Build(E, "me").forms[1], "meid\xE4n");
}

struct Verb_Case {
    const char* verb;
    const char* forms[7];   // rows 1 to 7
};

TEST_F(Program_Tables, Verbs) {
    const Verb_Case cases[] = {
        {"tiet\xE4\xE4", {"tied\xE4", "tiesi", "tiedetty", "tiennyt", "tienneet", "tiedettiin", "tiet\xE4isi"}},
        {"kirjoittaa", {"kirjoitta", "kirjoitti", "kirjoitettu", "kirjoittanut", "kirjoittaneet", "kirjoitettiin",
                        "kirjoittaisi"}},
        {"k\xE4ytt\xE4\xE4", {"k\xE4ytt\xE4", "k\xE4ytti", "k\xE4ytetty", "k\xE4ytt\xE4nyt", "k\xE4ytt\xE4neet",
                                "k\xE4ytettiin", "k\xE4ytt\xE4isi"}},
        {"tehd\xE4", {"teke", "teki", "tehty", "tehnyt", "tehneet", "tehtiin", "tekisi"}},
        {"juoda", {"juo", "joi", "juotu", "juonut", "juoneet", "juotiin", "joisi"}},
        {"olla", {"ole", "oli", "oltu", "ollut", "olleet", "oltiin", "olisi"}},
        // The past in -oi of verbs of two syllables with "a" in the first.
        {"auttaa", {"autta", "auttoi", "autettu", "auttanut", "auttaneet", "autettiin", "auttaisi"}},
        {"maistaa", {"maista", "maistoi", "maistettu", "maistanut", "maistaneet", "maistettiin", "maistaisi"}},
        {"lopettaa", {"lopetta", "lopetti", "lopetettu", "lopettanut", "lopettaneet", "lopetettiin", "lopettaisi"}},
        // The participle of the verb itself, not of a verb that looks like it (takuta).
        {"tajuta", {"tajua", "tajusi", "tajuttu", "tajunnut", "tajunneet", "tajuttiin", "tajuisi"}},
        {"analysoida", {"analysoi", "analysoi", "analysoitu", "analysoinut", "analysoineet", "analysoitiin",
                        "analysoisi"}},
        // Verbs in -vet\xE4: -vene- (levet\xE4, levenen, leveni), and -pe- in the
        // two of them that take it (kiivet\xE4, kiipe\xE4n; h\xE4vet\xE4).
        {"levet\xE4", {"levene", "leveni", "levetty", "levennyt", "levenneet", "levettiin", "levenisi"}},
        {"kiivet\xE4", {"kiipe\xE4", "kiipesi", "kiivetty", "kiivennyt", "kiivenneet", "kiivettiin", "kiipeisi"}},
        {"h\xE4vet\xE4", {"h\xE4pe\xE4", "h\xE4pesi", "h\xE4vetty", "h\xE4vennyt", "h\xE4venneet", "h\xE4vettiin", "h\xE4peisi"}},
        // "seist\xE4": the present, past, passive past and conditional of "seisoa".
        {"seist\xE4", {"seiso", "seisoi", "seisty", "seissyt", "seisseet", "seisottiin", "seisoisi"}},
    };
    for (const auto& c : cases) {
        const Forms f = Build(E, c.verb, Verb_Word);
        for (int r = 1; r <= 7; ++r) EXPECT_EQ(f.forms[r], c.forms[r - 1]) << c.verb << " row " << r;
    }
    E.Plural_Flag = 1;
    EXPECT_EQ(Build(E, "antaa", Verb_Word).forms[1], "antaa");
    E.Plural_Flag = 0;
    EXPECT_EQ(Build(E, "antaa", Verb_Word).forms[4], "antanut");
    EXPECT_EQ(Build(E, "antaa", Verb_Word).forms[2], "antoi");
    const Forms makaa = Build(E, "makaa", Verb_Word);
    EXPECT_EQ(makaa.forms[1], "makaa");
    EXPECT_EQ(makaa.forms[4], "maannut");
}

TEST_F(Program_Tables, NenWordsAndYield) {
    const int before = host.yields;
    Build(E, "talo");
    EXPECT_EQ(host.yields, before + 1);
    struct Case {
        const char* word;
        const char* affix;
    } cases[] = {{"talo", "mainen"}, {"lapsi", "mainen"}, {"kyl\xE4", "m\xE4inen"}, {"enkeli", "m\xE4inen"}};
    for (const auto& c : cases) {
        E.Output_Index = 1;
        E.slot(1) = c.word;
        std::string affix = "mainen";
        Inflect_Nen_Word(E, 1, affix, Nominal_Word);
        EXPECT_EQ(affix, c.affix) << c.word;
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

using test::Program_Tables;

// Any text of any length: the cut never reaches beyond the word, so that a
// caller's "word less the cut" always exists.
TEST_F(Program_Tables, CutNeverExceedsTheWord) {
    const std::string letters = "aeiouy\xE4\xF6kstlnmrpvhjdgAEKTS \"':-0123456789";
    unsigned seed = 23;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int n = 0; n < 3000; ++n) {
        std::string w;
        const unsigned length = next() % 45;
        for (unsigned i = 0; i < length; ++i) w += letters[next() % letters.size()];
        for (long kind : {Nominal_Word, Verb_Word, 3L}) {
            const test::Forms f = test::Build(E, w, kind);
            EXPECT_GE(f.cut, 0) << w;
            EXPECT_LE(f.cut, static_cast<long>(f.word.size())) << "'" << w << "' kind " << kind;
        }
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The index of the ending lists answers as a search of the list does, and
// follows the list when it changes.
TEST_F(Program_Tables, EndingIndexAnswersAsTheSearch) {
    Ending_Search_Index index;
    const Text& list = E.Stem_Endings_Short;
    index.Refresh(list, '/', {4, 5});
    long checked = 0;
    for (size_t p = 0; p + 5 <= list.size(); p += 5) {
        for (long n : {4L, 5L}) {
            const Text key = list.substr(p + 5 - static_cast<size_t>(n), static_cast<size_t>(n));
            EXPECT_EQ(index.Find(key), InStr(list, key)) << key;
            ++checked;
        }
    }
    EXPECT_GT(checked, 3000);
    EXPECT_EQ(index.Find("qqq/"), 0);
    // A word's forms before and after the list changes under the index.
    const Text talo = Build(E, "talo").forms[1];
    E.Stem_Endings_Short = "talo/" + E.Stem_Endings_Short;
    const Text other = E.Noun_Paradigms[1];
    E.Noun_Paradigms[1] = "#talox#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
    EXPECT_EQ(Build(E, "talo").forms[1], "talox");
    E.Stem_Endings_Short = E.Stem_Endings_Short.substr(5);
    E.Noun_Paradigms[1] = other;
    EXPECT_EQ(Build(E, "talo").forms[1], talo);
}

}  // namespace
}  // namespace kv
