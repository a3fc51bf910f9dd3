// The case-form builder on small tables of its own: the special words, the
// choice and fill of a paradigm row, the correction mechanisms, the fallback.
#include <utility>
#include <vector>

#include "word_forms/word_forms.h"

namespace kv {
namespace {

using test::Build;
using test::Fake_Host;
using test::Forms;

// Short list: "talo", "uppa", " ika" (a three-letter ending), "pari";
// long list: "kunta".
struct Small_Tables : ::testing::Test {
    Fake_Host host;
    Engine E{host};

    void SetUp() override {
        E.Stem_Endings_Short = "talo/uppa/ ika/pari/akka/ikka/";
        E.Noun_Paradigms[1] = "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
        E.Noun_Paradigms[2] = "#upan#uppojen#upat#uppoja#upa#upoi#uppaa#uppaan#uppoihin#";
        E.Noun_Paradigms[3] = "#ajan#aikojen#ajat#aikoja#aja#ajoi#aikaa#aikaan#aikoihin#";
        E.Noun_Paradigms[4] = "#parin#parien#parit#pareja#pari#parei#paria#pariin#pareihin#";
        E.Noun_Paradigms[5] = "#akan#akkojen#akat#akkoja#aka#akoi#akkaa#akkaan#akkoihin#";
        E.Noun_Paradigms[6] = "#ikan#ikkojen#ikat#ikkoja#ika#ikoi#ikkaa#ikkaan#ikkoihin#";
        E.Stem_Endings_Long = "kunta/";
        E.Noun_Paradigms[1951] = "#unnan#untien#unnat#untia#unna#unni#untaa#untaan#untiin#";
    }

    // A word built, in the order of the table: its cut (-1: not checked)
    // and the forms of some of its rows.
    struct Word_Forms {
        const char* word;
        long cut;
        std::vector<std::pair<int, const char*>> forms;
    };
    void Expect(const std::vector<Word_Forms>& words) {
        for (const auto& w : words) {
            const Forms f = Build(E, w.word);
            if (w.cut >= 0) {
                EXPECT_EQ(f.cut, w.cut) << w.word;
            }
            for (const auto& rf : w.forms) EXPECT_EQ(f.forms[rf.first], rf.second) << w.word << " row " << rf.first;
        }
    }
};

TEST_F(Small_Tables, InvariableAndPronounWords) {
    struct Case {
        const char* word;
        long cut;
        const char* row1;
        const char* genitive;
    } cases[] = {
        {"Hyvin", 1, "n", "Hyvin"},   {"yli", 1, "i", "yli"},        {"ett\xE4", 1, "\xE4", "ett\xE4"},
        {"me", 2, "meid\xE4n", "meid\xE4n"}, {"h\xE4n", 3, "h\xE4nen", "h\xE4nen"},
        {"min\xE4", 3, "inun", "minun"}, {"Sin\xE4", 3, "inun", "Sinun"},
        {"paljon", 2, "on", "paljon"}, {"Main Drive", 2, "ve", "Main Drive"},
    };
    for (const auto& c : cases) {
        const Forms f = Build(E, c.word);
        EXPECT_EQ(f.cut, c.cut) << c.word;
        EXPECT_EQ(f.rows[1], c.row1) << c.word;
        EXPECT_EQ(f.forms[1], c.genitive) << c.word;
    }
    // Only row 1 of an invariable word is set.
    const Forms f = Build(E, "hyvin");
    for (int r = 2; r <= 9; ++r) EXPECT_EQ(f.rows[r], "") << r;
}

TEST_F(Small_Tables, NamesAcronymsAndNumbers) {
    Expect({
        {"Boston", 2, {{1, "Bostonin"}, {5, "Bostoni"}, {2, "Bostonien"}, {7, "Bostonia"}, {8, "Bostoniin"}}},
        {"EU", 2, {{1, "EU:n"}, {2, "EU:ien"}, {5, "EU:"}}},
        {"USA", 3, {{1, "USA:n"}, {8, "USA:een"}}},
        {"2024", 3, {{1, "2024"}}},
    });
    // The empty word counts as a number: nine empty rows.
    const Forms f = Build(E, "");
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(f.rows[r], "") << r;
    EXPECT_EQ(f.word, "");
}

TEST_F(Small_Tables, SpecialWordsThatChangeTheSlot) {
    EXPECT_EQ(Build(E, "Suurin").word, "Suurin");
    EXPECT_EQ(Build(E, "vaatteet").word, "vaate");
    EXPECT_EQ(Build(E, "paljon lis\xE4\xE4").word, "paljon lis\xE4");
    EXPECT_EQ(Build(E, "talo\"").word, "talo");
    EXPECT_EQ(Build(E, "Joka").word, "jokainen");
    // After a quote mark, "joka" also turns the earlier slots that are "joka".
    E.Output_Index = 5;
    E.slot(1) = "joka";
    E.slot(3) = "jokin";
    const Forms f = Build(E, "joka\"");
    EXPECT_EQ(f.word, "jokainen");
    EXPECT_EQ(E.slot(1), "jokainen");
    EXPECT_EQ(E.slot(3), "jokin");
    // A trailing colon leaves a nominal, which is then invariable.
    const Forms c = Build(E, "talo:");
    EXPECT_EQ(c.word, "talo");
    EXPECT_EQ(c.forms[1], "talo");
}

TEST_F(Small_Tables, KindRestrictedSpecialWords) {
    // "Uusi" with a capital does not meet the exact entry "uusi".
    EXPECT_EQ(Build(E, "uusi").forms[1], "uuden");
    EXPECT_NE(Build(E, "Uusi").forms[1], "Uuden");
    // "oida" verbs are answered by the special words, on the verb path only.
    Forms f = Build(E, "analysoida", Verb_Word);
    EXPECT_EQ(f.forms[4], "analysoinut");
    EXPECT_EQ(f.forms[7], "analysoisi");
    // A verb shorter than four letters: its own letters, never a cut beyond it.
    f = Build(E, "sy\xF6", Verb_Word);
    EXPECT_EQ(f.cut, 3);
    EXPECT_EQ(f.forms[1], "sy\xF6");
}

TEST_F(Small_Tables, ParadigmRowChoiceAndFill) {
    // Four letters of the short list.
    Forms f = Build(E, "iso talo");
    EXPECT_EQ(f.word, "iso talo");  // the part before the blank is put back
    EXPECT_EQ(f.cut, 4);
    EXPECT_EQ(f.forms[1], "iso talon");
    EXPECT_EQ(f.forms[9], "iso taloihin");
    // Five letters of the long list: the forms replace four letters.
    f = Build(E, "maakunta");
    EXPECT_EQ(f.cut, 4);
    EXPECT_EQ(f.forms[1], "maakunnan");
    EXPECT_EQ(f.forms[2], "maakuntien");
    // Three letters: the row's forms lose their first letter.
    f = Build(E, "laika");
    EXPECT_EQ(f.cut, 3);
    EXPECT_EQ(f.rows[1], "jan");
    EXPECT_EQ(f.forms[1], "lajan");
    // A three-letter word takes its own three letters even where a longer
    // search could match.
    f = Build(E, "ika");
    EXPECT_EQ(f.cut, 3);
    EXPECT_EQ(f.forms[1], "jan");
}

TEST_F(Small_Tables, DerivedRowsAndThePluralStem) {
    const Forms f = Build(E, "kauppa");
    EXPECT_EQ(f.forms[5], "kaupa");   // from row 1
    EXPECT_EQ(f.forms[3], "kaupat");  // from row 1
    // The plural stem is the row's own (weak grade), not the illative's.
    EXPECT_EQ(f.forms[6], "kaupoi");
    // Without a row 6 of its own it is derived from row 9.
    E.Noun_Paradigms[2] = "#upan#uppojen#upat#uppoja#upa##uppaa#uppaan#uppoihin#";
    EXPECT_EQ(Build(E, "kauppa").forms[6], "kauppoi");
}

TEST_F(Small_Tables, RowsThatEndEarlyOrLieOutsideTheTable) {
    // A row with three forms fills three rows and no more.
    E.Noun_Paradigms[1] = "#talon#talojen#talot";
    Forms f = Build(E, "talo");
    EXPECT_EQ(f.forms[2], "talojen");
    EXPECT_EQ(f.rows[4], "");
    // A long list naming a row beyond 3000 finds no row (the fallback answers).
    E.Stem_Endings_Long = std::string(6 * 1060, 'x') + "kunta/";
    f = Build(E, "maakunta");
    EXPECT_EQ(f.cut, 2);
    EXPECT_EQ(f.forms[1], "maakuntan");
    // A three-letter word is never matched inside a four-letter entry, nor
    // a four-letter word inside a five-letter one.
    E.Stem_Endings_Long = "akuta/";
    E.Stem_Endings_Short = "mato/";
    f = Build(E, "uta");
    EXPECT_EQ(f.cut, 2);
    f = Build(E, "kuta");
    EXPECT_EQ(f.cut, 2);
}

TEST_F(Small_Tables, FallbackForWordsWithoutARow) {
    Expect({
        // A foreign name in a consonant no Finnish word ends in: a stem in
        // -i in every row, in the name's own harmony.
        {"Bob", 0, {{1, "Bobin"}, {8, "Bobiin"}, {9, "Bobeihin"}, {5, "Bobi"}, {7, "Bobia"}, {4, "Bobeja"}}},
        {"Fred", 0, {{7, "Fredi\xE4"}, {4, "Fredej\xE4"}, {3, "Fredit"}}},
        // A foreign name with a back vowel in a consonant and "y": the
        // endings on the name, in the back vowels.
        {"Harry", 1, {{1, "Harryn"}, {7, "Harrya"}, {8, "Harryyn"}, {4, "Harryja"}, {5, "Harry"}}},
        {"Oslo", -1, {{1, "Oslon"}, {8, "Osloon"}}},
    });
    const Forms f = Build(E, "Mr Bob");
    EXPECT_EQ(f.word, "Mr Bob");
    EXPECT_EQ(f.forms[1], "Mr Bobin");
    Expect({
        // A capital A is no vowel of the list.
        {"ABBA", -1, {{1, "ABBAin"}}},
        // One letter: the rows replace the whole word, not more.
        {"x", 1, {{1, "xin"}, {9, "xeihin"}}},
    });
}

TEST_F(Small_Tables, CutIsDefinedAtEveryCall) {
    Build(E, "maakunta");
    // Word kind 3: no rows; the cut of the previous call does not survive,
    // so the form of an empty row is the word itself.
    const Forms f = Build(E, "talo", 3);
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(f.rows[r], "") << r;
    EXPECT_EQ(f.cut, 0);
    EXPECT_EQ(Case_Form(E, f.word, 1), "talo");
}

TEST_F(Small_Tables, HousutTakesItsPluralForms) {
    Expect({{"housut", 5, {{2, "housujen"}, {4, "housuja"}, {6, "housui"}}}});
}

TEST_F(Small_Tables, OrdinalsInSTakeTheirStemsInTheWordsHarmony) {
    Expect({
        {"kolmas", 1, {{1, "kolmannen"}, {7, "kolmatta"}, {8, "kolmanteen"}, {4, "kolmansia"}, {5, "kolmanne"}}},
        {"nelj\xE4s", 1, {{7, "nelj\xE4tt\xE4"}, {4, "nelj\xE4nsi\xE4"}, {9, "nelj\xE4nsiin"}}},
        {"kymmenes", 1, {{1, "kymmenennen"}, {7, "kymmenett\xE4"}}},
        {"tuhannes", 1, {{1, "tuhannennen"}, {7, "tuhannetta"}}},
    });
    // A word that merely ends in the letters of an ordinal is none.
    EXPECT_NE(Build(E, "akolmas").forms[1], "akolmannen");
}

TEST_F(Small_Tables, WordsUsedInThePluralOnlyTakeTheirOwnPluralForms) {
    // Also as the last part of a compound; no row of the table is asked.
    Expect({
        {"sakset", 6, {{1, "saksien"}, {4, "saksia"}, {6, "saksi"}, {9, "saksiin"}}},
        {"puutarhasakset", 14, {{4, "puutarhasaksia"}, {8, "puutarhasaksiin"}}},
        {"h\xE4\xE4t", 4, {{2, "h\xE4iden"}, {7, "h\xE4it\xE4"}, {9, "h\xE4ihin"}}},
        {"bileet", 6, {{1, "bileiden"}, {9, "bileisiin"}}},
    });
}

TEST_F(Small_Tables, CorrectionsLaterRulesWin) {
    // "apaus": "paus", then both "apaus" rules.
    Forms f = Build(E, "tapaus");
    EXPECT_EQ(f.rows[7], "pausta");
    EXPECT_EQ(f.rows[5], "paukse");
    EXPECT_EQ(f.rows[1], "pauksen");
    // "lakka" meets "akka" and then "lakka".
    f = Build(E, "kalakka");
    EXPECT_EQ(f.rows[2], "akoiden");
    EXPECT_EQ(f.rows[4], "akoita");
    // "miikka" meets "iikka" and then the rule of two endings.
    EXPECT_EQ(Build(E, "kemiikka").rows[2], "ikkojen");
    EXPECT_EQ(Build(E, "keriikka").rows[2], "ikoiden");
    // Whole-word rules heed capitals as told: "nato" in any capitals,
    // "hiili" only as a lower-case ending.
    EXPECT_EQ(Build(E, "NATO").rows[1], "aton");
    EXPECT_NE(Build(E, "Hiili").rows[4], "iili\xE4");
    EXPECT_EQ(Build(E, "puuhiili").rows[4], "iili\xE4");
}

// A plural word in "neet" with a row of its own: both stems are the plural
// stem. (The program's tables give such words no row, so that the fallback
// replaces these rows.)
TEST_F(Small_Tables, PluralWordInNeetTakesThePluralStems) {
    E.Stem_Endings_Short += "neet/";
    E.Noun_Paradigms[7] = "#neetin#neetin#neet#neet#neeti#neeti#neet#neetiin#neeteihin#";
    Expect({{"koneet", 4, {{5, "konei"}, {6, "konei"}}}});
}

TEST_F(Small_Tables, CorrectionsOfWordsWithoutARow) {
    // "rae" in lower case without a row: its own forms, cut 3.
    Expect({
        {"rae", 3, {{1, "rakeen"}, {8, "rakeeseen"}}},
        // "Rae" does not meet it and takes the fallback.
        {"Rae", -1, {{1, "Raen"}}},
        // "leve\xE4" gets cut 3 whatever row it has.
        {"leve\xE4", 3, {{2, "leveiden"}}},
    });
}

TEST_F(Small_Tables, CorrectionsThatBuildRowsFromRows) {
    // "kansleri": the first "\xE4" of each row becomes "a".
    E.Stem_Endings_Short += "leri/";
    E.Noun_Paradigms[7] = "#lerin#lerien#lerit#ler\xE4j\xE4#leri#lerei#leri\xE4#leriin#lereihin#";
    Forms f = Build(E, "kansleri");
    EXPECT_EQ(f.rows[4], "leraj\xE4");
    EXPECT_EQ(f.rows[7], "leria");
    EXPECT_EQ(f.rows[1], "lerin");
    // "mpi": rows 5 and 6 from row 1; row 9 of the second rule.
    E.Stem_Endings_Short += "empi/";
    E.Noun_Paradigms[8] = "#emman#empien#emmat#empi\xE4#emma#emmi#emp\xE4\xE4#emp\xE4\xE4n#empiin#";
    f = Build(E, "parempi");
    EXPECT_EQ(f.forms[5], "paremma");
    EXPECT_EQ(f.forms[6], "paremmi");
    EXPECT_EQ(f.rows[9], "mpiin");
    // "rata": row 1 in "dan" makes row 5 "ada".
    E.Stem_Endings_Short += "rata/";
    E.Noun_Paradigms[9] = "#ratan#ratojen#ratat#ratoja#rata#radoi#rataa#rataan#ratoihin#";
    EXPECT_EQ(Build(E, "rata").rows[5], "rada");
}

TEST_F(Small_Tables, HarmonyRules) {
    E.Stem_Endings_Short += " nen/";
    E.Noun_Paradigms[7] = "#isen#isten#iset#isia#ise#isi#ista#iseen#isiin#";
    struct Case {
        const char* word;
        const char* row4;
        const char* row7;
    } cases[] = {
        {"ajaminen", "sia", "sta"},       // "minen": back vowels in the word
        {"sy\xF6minen", "si\xE4", "st\xE4"},   // front
        {"kala\xE4minen", "si\xE4", "st\xE4"},  // "\xE4minen" follows "minen"
        {"kouluy\xF6llinen", "si\xE4", "st\xE4"},  // "llinen", then "y\xF6l" before "linen"
        {"taloudellinen", "sia", "sta"},  // "del" shows no harmony: rows stay
        {"h\xE4m\xE4l\xE4inen", "si\xE4", "st\xE4"},  // the letters before "nen"
        {"kirjainen", "sia", "sta"},
    };
    for (const auto& c : cases) {
        const Forms f = Build(E, c.word);
        EXPECT_EQ(f.rows[4], c.row4) << c.word;
        EXPECT_EQ(f.rows[7], c.row7) << c.word;
    }
}

// A compound numeral: every part in the row's case, "toista" as it is; the
// stem rows leave the parts before the last in the base form.
TEST_F(Small_Tables, CompoundNumeralsInflectEveryPart) {
    struct Case {
        const char* word;
        int row;
        const char* form;
    } cases[] = {
        {"kaksikymment\xE4viisi", 1, "kahdenkymmenenviiden"},
        {"kaksikymment\xE4viisi", 7, "kahtakymment\xE4viitt\xE4"},
        {"kaksikymment\xE4viisi", 8, "kahteenkymmeneenviiteen"},
        {"kaksikymment\xE4viisi", 5, "kaksikymment\xE4viide"},
        {"kolmekymment\xE4", 1, "kolmenkymmenen"},
        {"Kolmesataa", 1, "kolmensadan"},
        {"yksitoista", 1, "yhdentoista"},
        {"yksitoista", 8, "yhteentoista"},
        {"viisituhatta", 7, "viitt\xE4tuhatta"},
    };
    for (const auto& c : cases) {
        const Forms f = Build(E, c.word);
        EXPECT_EQ(f.forms[c.row], c.form) << c.word << " row " << c.row;
    }
    EXPECT_TRUE(Cardinal_Word("kolmekymment\xE4"));
    EXPECT_FALSE(Cardinal_Word("kolmekymmenen talo"));
    EXPECT_FALSE(Cardinal_Word("viisikuusi"));  // units alone
}

TEST(Compound_Numerals, AnEndingOnTheLastPartGoesToEveryPart) {
    const std::pair<const char*, const char*> cases[] = {
        {"kaksikymmeness\xE4", "kahdessakymmeness\xE4"},
        {"Kolmekymmenell\xE4", "Kolmellakymmenell\xE4"},
        {"kaksikymment\xE4viidest\xE4", "kahdestakymmenest\xE4viidest\xE4"},
        {"yksitoistassa", "yhdess\xE4toista"},
        {"kuusitoistalle", "kuudelletoista"},
        {"sataviidelle", "sadalleviidelle"},
        {"kolmekymmenen\xE4", "kolmenakymmenen\xE4"},
        {"kaksisadaksi", "kahdeksisadaksi"},
    };
    for (const auto& c : cases) {
        Text word = c.first;
        EXPECT_TRUE(Inflect_Numeral_Parts(word)) << c.first;
        EXPECT_EQ(word, c.second) << c.first;
    }
    // One part, a word of no numeral parts, or a base form: unchanged.
    for (const char* same : {"kolmessa", "kuusessa", "talossa", "kolmekymment\xE4", "kahdessakymmeness\xE4",
                             "kaksikymment\xE4kaksi"}) {
        Text word = same;
        EXPECT_FALSE(Inflect_Numeral_Parts(word)) << same;
        EXPECT_EQ(word, same);
    }
}

}  // namespace
}  // namespace kv
