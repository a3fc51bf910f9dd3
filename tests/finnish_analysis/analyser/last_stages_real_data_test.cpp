// The analyser's last two stages on the program's real data: place names,
// the jussive, and a text of some hundreds of words run word by word through
// stage 7, with no fault escaping and slots and codes kept in step.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver/driver.h"
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "support/real_data.h"
#include "support/translate.h"

namespace kv {
namespace {

struct Last_Stages_Real_Data : test::Real_Data_Test<Last_Stages_Real_Data> {
    void SetUp() override {
        test::Real_Data_Test<Last_Stages_Real_Data>::SetUp();
        if (!E) return;
        E->Direction_Marker = "KAVREL_SE";
        Set_Direction_Word_Lists(*E);
        if (!E->Target_Word_List.Open_Read(E->Data_Folder / "English.wds")) GTEST_SKIP() << "no English.wds";
    }
    // A new sentence of `words` with nothing analysed yet.
    void Sentence(const std::vector<std::string>& words) {
        Reset_Sentence_State(*E);
        E->Sentence_Index += 1;
        long i = 1;
        for (const auto& w : words) {
            E->token(i) = w;
            E->token(i + 1) = " ";
            i += 2;
        }
        E->token(i - 1) = ".";
        E->Source_Count = i - 1;
        E->Output_Index = 0;
        E->Class_Codes.clear();
    }
    // Word j of the sentence through stage 7, the earlier words in their
    // slots.
    void Analyse(long j) {
        Reset_Word_State(*E);
        E->Source_Index = j;
        E->Current_Source_Token = E->token(j);
        E->Current_Word_As_Written = E->token(j);
        E->Current_Word = LCase(E->token(j));
        E->Analysis_Start_Word = E->Current_Word;
        E->Found_Flag = 0;
        Analyse_Finnish_Word_7(*E);
    }
};

std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < s.size()) {
        size_t end = s.find(' ', start);
        if (end == std::string::npos) end = s.size();
        if (end > start) out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Place names with a locative ending: the place and the preposition of the
// ending.
TEST_F(Last_Stages_Real_Data, PlaceNamesWithLocativeEndings) {
    struct {
        const char* sentence;
        const char* slot;
        const char* pending;
    } cases[] = {
        {"Asun Keskikyl\xE4ss\xE4", "Keski village", "in"},
        {"Tulin Paham\xE4" "elt\xE4", "Paha hill", "from"},
        {"Menen Pitk\xE4j\xE4rvelle", "Pitk\xE4 lake", "to"},
        {"Asun Oulujoella", "oulu joki", "in"},
    };
    for (const auto& c : cases) {
        Sentence(Split(c.sentence));
        E->slot(1) = "live";
        E->slot(2) = " ";
        E->Output_Index = 2;
        E->Class_Codes = "03";
        E->Previous_Word_Class = 3;
        Analyse(3);
        EXPECT_GT(E->Found_Flag, 0) << c.sentence;
        EXPECT_EQ(E->slot(E->Output_Index), c.slot) << c.sentence;
        EXPECT_EQ(E->Pending_Word, c.pending) << c.sentence;
    }
}

// The jussive: "should" before the verb (the present stem "puhu" in the
// dictionary is no noun before "koko").
TEST_F(Last_Stages_Real_Data, Jussive) {
    for (const char* s : {"Puhukoon h\xE4n", "Tulkoon h\xE4n"}) {
        Sentence(Split(s));
        Analyse(1);
        ASSERT_GT(E->Found_Flag, 0) << s;
        EXPECT_EQ(E->slot(E->Output_Index).rfind("should ", 0), 0u) << s << " -> " << E->slot(E->Output_Index);
        EXPECT_EQ(E->Word_Class, 9) << s;
    }
}

// Whole sentences through the translation: common words that the stages'
// rules once took for other words, inflected words that find their words,
// place names with their prepositions, and a word that nothing finds, listed
// once.
TEST_F(Last_Stages_Real_Data, SentencesFindTheirWords) {
    struct {
        const char* in;
        std::vector<const char*> parts;
        std::vector<const char*> not_parts;
    } cases[] = {
        // "haluan" less "n" is the verb's present stem, not "haltia".
        {"Haluan kahvia.", {"I want"}, {"elf"}},
        {"H\xE4n juoksee kotiin.", {"running"}, {"juoksee"}},
        // A name in the genitive is no "virta" (current) nor "virrata".
        {"Matti Virtasen talo on iso.", {"Virtanen"}, {"Current", "current", "flow"}},
        {"Se on talossakin.", {"also", "house"}, {}},
        {"H\xE4n lukee kirjaansa.", {"book"}, {}},
        {"N\xE4hty\xE4\xE4n talon h\xE4n l\xE4hti.", {"After seeing"}, {}},
        {"H\xE4n on lukemassa.", {"reading"}, {}},
        {"H\xE4n asuu Helsingiss\xE4.", {"in Helsinki"}, {}},
        // "tuli" is the past of "tulla", not the noun "fire".
        {"H\xE4n tuli Tampereelta.", {"came from Tampere"}, {"fire"}},
        {"H\xE4n matkustaa Turkuun.", {"to Turku"}, {}},
        {"Huomenna menemme kauppaan.", {"we will go"}, {"nectar"}},
        {"En tied\xE4.", {"know"}, {}},
        // A failed try's "in" is not left behind for the acronym rules.
        {"Se on GIMPiss\xE4.", {"in GIMP"}, {"GIMPISS"}},
        {"1990-luvulla oli hyv\xE4.", {"1990s"}, {}},
        // The year phrase of the look-up stage, not "during" + "year".
        {"Vuonna 2020 hinta oli suuri.", {"In 2020"}, {}},
        // A plural genitive in -tien is no street.
        {"T\xE4m\xE4 on hy\xF6" "dyllist\xE4 kuvaelementtien sijoitteluun.", {"image elements"}, {"street"}},
        // The past in -ksi is no translative of "juo" (drink).
        {"Koira juoksi talon ymp\xE4ri.", {"ran"}, {"for", "drink"}},
        {"Lapset juoksivat kotiin.", {"ran"}, {"sweat", "drink"}},
        // The negation verb's imperative.
        {"\xC4l\xE4 k\xE4yt\xE4 jaettua muistia.", {"Don't use"}, {"El "}},
        // "osaan" is the illative of "osa", not a non-word "os".
        {"T\xE4ll\xF6in voit siirt\xE4\xE4 sen eri osaan kuvassa.", {"part"}, {" os "}},
        // A plural noun in -ot is no second person of the verb it comes from.
        {"Valikko sis\xE4lt\xE4\xE4 komennot.", {"orders"}, {"you"}},
        {"Kuvan asennot n\xE4kyv\xE4t.", {"positions"}, {"install"}},
        // -malla after a genitive object is "by" + -ing.
        {"Voit my\xF6s t\xE4ytt\xE4\xE4 valinnan napsauttamalla kuvaa.", {"by clicking"}, {"clicked"}},
        // "asun" is the verb "asua" before its noun "asu".
        {"Asun Helsingiss\xE4.", {"I live"}, {"outfit"}},
        // Conditional plurals and the jussive: the conditional is no past of
        // a verb stem in -ita ("tulita", "sanoita", "voita") nor the name
        // "Tula", its "would" is not lost after a plural verb, and a jussive
        // of a verb in -lla, -nna or -da takes "should".
        {"He tulisivat huomenna.", {"would come"}, {"shot", "Tula"}},
        {"Lapset tulisivat huomenna.", {"would come"}, {"shot", "Tula"}},
        {"He sanoisivat sen.", {"would say"}, {"lyrics"}},
        {"He voisivat tulla.", {"could come"}, {"won"}},
        {"He ottaisivat sen.", {"would take"}, {}},
        {"He menisiv\xE4t kotiin.", {"would go"}, {}},
        {"He hal" "usivat tulla.", {"wanted"}, {"would"}},
        {"H\xE4n tulkoon huomenna.", {"should come"}, {"to come"}},
        {"Tulkoon h\xE4n huomenna.", {"hould come"}, {}},
        {"H\xE4n menk\xF6\xF6n kotiin.", {"should go"}, {}},
        {"H\xE4n tehk\xF6\xF6n sen.", {"should make"}, {"You"}},
        {"H\xE4n sanokoon sen.", {"should say"}, {}},
    };
    for (const auto& c : cases) {
        const std::string out = test::Translate(*E, *host, c.in);
        for (const char* part : c.parts) EXPECT_NE(out.find(part), std::string::npos) << c.in << " -> " << out;
        for (const char* part : c.not_parts) EXPECT_EQ(out.find(part), std::string::npos) << c.in << " -> " << out;
    }
    host->words_not_found.clear();
    test::Translate(*E, *host, "Qwxzyplorb on hyv\xE4, ja qwxzyplorb on hyv\xE4.");
    EXPECT_EQ(std::count(host->words_not_found.begin(), host->words_not_found.end(), "qwxzyplorb"), 1);
}

// Every word of a text through stage 7: no fault escapes, the analyser adds
// one slot or none, moves the source index by no more than one word, and the
// codes stay in step with the slots.
TEST_F(Last_Stages_Real_Data, TextKeepsSlotsAndCodesInStep) {
    const char* text[] = {
        "Kes\xE4ll\xE4 asuimme pieness\xE4 kyl\xE4ss\xE4 j\xE4rven rannalla ja k\xE4vimme joka p\xE4iv\xE4 uimassa",
        ("Isois\xE4ni talo seisoi m\xE4" "en p\xE4\xE4ll\xE4 ja sen ikkunoista n\xE4kyi koko laakso"),
        "Aamuisin h\xE4n l\xE4hti kalastamaan veneell\xE4 ennen kuin aurinko nousi mets\xE4n takaa",
        "Naapurit kertoivat meille tarinoita vanhoista ajoista jolloin tiet olivat kapeita",
        "Kaupungista tulleet vieraat ihmetteliv\xE4t hiljaisuutta ja puhtaita vesi\xE4",
        "Lapset leikkiv\xE4t pihalla kunnes \xE4iti kutsui heid\xE4t sy\xF6m\xE4\xE4n l\xE4mmint\xE4 keittoa",
        "Illalla istuimme saunan kuistilla katsomassa kuinka linnut lensiv\xE4t etel\xE4\xE4n",
        "Syksyll\xE4 palasimme Helsinkiin jossa koulu alkoi taas ja p\xE4iv\xE4t lyheniv\xE4t",
        "Kirjastosta lainasin kirjoja joiden sivuilla kerrottiin kaukaisista maista",
        "Yst\xE4v\xE4ni muutti Tampereelle mutta h\xE4n kirjoittaa minulle kirjeit\xE4 joka kuukausi",
        "Tulkoon talvi pian sill\xE4 odotamme lunta ja pitki\xE4 hiihtoretki\xE4 metsiss\xE4",
        "Opettajamme sanoi ett\xE4 jokaisen pit\xE4isi lukea ainakin yksi kirja viikossa",
        "Mannerheimintiell\xE4 oli paljon autoja koska kaupungissa vietettiin juhlaa",
        "Emme ehtineet junaan joten jouduimme odottamaan asemalla kaksi tuntia",
        "Veljeni on t\xF6iss\xE4 satamassa ja h\xE4nen ty\xF6ns\xE4 alkaa aikaisin aamulla",
        "Mummon keitti\xF6ss\xE4 tuoksui aina pulla ja kahvi kun tulimme kyl\xE4\xE4n",
        "Kukaan ei tiennyt miksi vanha silta oli suljettu koko kes\xE4n ajan",
        "Turkuun matkustaessamme n\xE4imme junan ikkunasta peltoja ja punaisia taloja",
        "Kokouksessa p\xE4\xE4tettiin ett\xE4 uusi koulu rakennetaan joen toiselle puolelle",
        "H\xE4nkin halusi n\xE4hd\xE4 revontulet mutta taivas pysyi pilvisen\xE4 koko viikon",
        "Jos olisin rikas ostaisin m\xF6kin saaresta ja viett\xE4isin siell\xE4 kaikki kes\xE4t",
        "Kirjoittaessaan romaania h\xE4n asui yksin Lapissa kaukana kaupunkien melusta",
        "Sairaalassa ty\xF6skentelev\xE4t hoitajat tekev\xE4t pitki\xE4 p\xE4ivi\xE4 ilman valittamista",
        "Presidentin puhetta kuunneltiin tarkasti koska maan talous oli vaikeuksissa",
        "Voisitteko kertoa minulle miss\xE4 l\xE4hin posti sijaitsee t\xE4ss\xE4 kaupungissa",
    };
    long words = 0;
    for (const char* line : text) {
        const std::vector<std::string> tokens = Split(line);
        Sentence(tokens);
        for (long j = 1; j < E->Source_Count; j += 2) {
            const long p = E->Output_Index;
            ASSERT_NO_THROW(Analyse(j)) << E->token(j);
            ++words;
            const long added = E->Output_Index - p;
            EXPECT_TRUE(added == 0 || added == 1) << E->token(j) << " moved the output by " << added;
            EXPECT_LE(E->Source_Index - j, 2) << E->token(j);
            if (added != 1) {
                E->Output_Index = p + 1;
                E->slot(p + 1) = E->token(j);
                E->Word_Class = 2;
            }
            EXPECT_FALSE(E->slot(E->Output_Index).empty()) << E->token(j);
            E->Class_Codes += two_digit(E->Word_Class > 0 && E->Word_Class < 100 ? E->Word_Class : 1);
            EXPECT_EQ(Len(E->Class_Codes), E->Output_Index + 1) << E->token(j);
            E->Previous_Word_Class = E->Word_Class;
            E->Previous_Pending_Word = E->Pending_Word;
            E->Previous_Plural_Flag = E->Plural_Flag;
            j = E->Source_Index;
            E->Output_Index += 1;
            E->slot(E->Output_Index) = " ";
        }
    }
    EXPECT_GT(words, 200);
}

}  // namespace
}  // namespace kv
