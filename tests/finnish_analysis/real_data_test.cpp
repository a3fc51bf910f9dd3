// Inflected Finnish words through the whole translation on the program's
// real data (the folder in KAVREL_DATA_DIR). Skipped when the data files are
// not there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "lexicon/lexicon.h"
#include "support/real_data.h"
#include "support/translate.h"

namespace kv {
namespace {

using test::Fake_Host;

struct Analyser_Real_Data : test::Real_Data_Test<Analyser_Real_Data> {
};

TEST_F(Analyser_Real_Data, InflectedWordsFindTheirBaseWords) {
    struct Case {
        const char* in;
        const char* part;
    } cases[] = {
        {"Tulin kaupungista.", "city"},
        {"Lapset ovat taloissa.", "house"},
        {"Menen kouluun.", "school"},
        {"H\xE4n juoksee.", "run"},
        {"Se tehd\xE4\xE4n.", "made"},
        {"Koirani on iso.", "dog"},
        {"Kirjoittaisin kirjeen.", "write"},
        {"Tuliko h\xE4n?", "id"},
        {"Onko h\xE4n kotona?", "Is"},
        {"Ostin ven\xE4l\xE4isen auton.", "Russian"},
        // The first word of a sentence: the word before it reads as empty.
        {"Avaimet ovat lattialla.", "keys"},
        {"He myiv\xE4t auton.", "sold"},
        {"Kaupungissa on monta puistoa.", "city"},
    };
    // The base word is sought in any case: the first word's capital may land
    // on the noun after a pending possessive ("my the Dog": stage 5 finishes
    // the slot's capitals before it puts the pending word in front).
    for (const auto& c : cases) {
        const std::string out = test::Translate(*E, *host, c.in);
        EXPECT_NE(LCase(out).find(LCase(c.part)), std::string::npos) << c.in << " -> " << out;
    }
}

// A form alone, where its letters are also another word's: the reading whose
// grade, suffix or mood the form can have.
TEST_F(Analyser_Real_Data, FormsAloneTakeTheReadingTheyCanHave) {
    struct Case {
        const char* in;
        const char* part;
    } cases[] = {
        // A closing case ending on a single stop: the noun with the stop
        // doubled ("kato" would be "kadon"); a word that keeps its stop.
        {"katon", "roof"},
        {"matolla", "carpet"},
        {"lokissa", "log"},
        // "-si" on a noun beside the present stem of a verb in -ttaa; the
        // past of a verb in -ta of its own stays.
        {"koulusi", "your school"},
        {"l\xE4ksysi", "your homework"},
        {"erosi", "separated"},
        // The conditional persons, of a changed stem too; the past of a verb
        // in -it\xE4 stays.
        {"tekisimme", "we would make"},
        {"j\xE4isitte", "you would stay"},
        {"h\xE4visi", "lost"},
    };
    for (const auto& c : cases) {
        const std::string out = test::Translate(*E, *host, c.in);
        EXPECT_NE(LCase(out).find(c.part), std::string::npos) << c.in << " -> " << out;
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The memory of missed look-ups only saves time: the translation is the same
// without it.
TEST_F(Analyser_Real_Data, MissMemoryChangesNoTranslation) {
    const std::string text =
        "Voit valita kuvan tasot ja tallentaa ne tiedostoon. Jos kuvassa on useita tasoja, ne "
        "yhdistet\xE4\xE4n ennen tallentamista. Siveltimen koko muuttuu, kun painat n\xE4pp\xE4int\xE4. "
        "Tuliko h\xE4n kaupungista kouluun? Koirani juoksee taloissa, joita ei ole viel\xE4 rakennettu.";
    E->Analysis_Miss_Memo_On = false;
    const std::string without = test::Translate(*E, *host, text);
    E->Analysis_Miss_Memo_On = true;
    const std::string with = test::Translate(*E, *host, text);
    EXPECT_EQ(with, without);
    EXPECT_FALSE(with.empty());
}

}  // namespace
}  // namespace kv
