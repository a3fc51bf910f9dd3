// Everyday Finnish sentences translated into English on the real data, one
// table for each kind of sentence that once came out wrong: the English each
// must give.
#include <string>

#include "support/real_data.h"

namespace kv {
namespace {

struct Everyday_Faults : test::Real_Data_Test<Everyday_Faults> {
    static std::string En(const std::string& finnish) { return Trim(Go(finnish)); }
};

struct Case {
    const char* finnish;
    const char* english;
};

void Expect_All(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) EXPECT_EQ(Everyday_Faults::En(c->finnish), c->english) << c->finnish;
}

// A subject pronoun before a verb that has its own person ending is written
// once, at the start of a sentence as elsewhere.
TEST_F(Everyday_Faults, ASubjectPronounIsWrittenOnce) {
    const Case cases[] = {
        {"Me emme tied\xE4.", "We do not know."},
        {"Te ette lue.", "You do not read."},
        {"Sin\xE4 et tied\xE4.", "You do not know."},
        {"Me tied\xE4mme.", "We know."},
        {"Me asumme t\xE4\xE4ll\xE4.", "We live here."},
        {"Te puhutte hyvin.", "You speak well."},
        {"Min\xE4 en lue.", "I do not read."},
        {"Kun me emme tied\xE4, me kysymme.", "When we do not know, we ask."},
    };
    Expect_All(std::begin(cases), std::end(cases));
}

// A number word after a verb is no bare noun: it takes no article and the
// partitive noun after it is plural.
TEST_F(Everyday_Faults, ANumberWordBeforeAPartitiveNoun) {
    const Case cases[] = {
        {"N\xE4imme kolme lintua.", "We saw three birds."},
        {"Ostin nelj\xE4 omenaa.", "I bought four apples."},
        {"H\xE4n osti kaksi kirjaa.", "He bought two books."},
        {"H\xE4n luki viisi kirjaa.", "He read five books."},
        {"Tarvitsen kaksi tuolia.", "I need two chairs."},
        {"Ostimme kuusi munaa.", "We bought six eggs."},
        // Partitives in -ta, -tä, -tta, -ttä after a numeral, in words and
        // in figures.
        {"H\xE4n kirjoitti 3 kirjett\xE4.", "He wrote 3 letters."},
        {"Pihalla on viisi puuta.", "There are five trees in the yard."},
        // "lippu" after a numeral is a ticket.
        {"Ostin kaksi lippua.", "I bought two tickets."},
        {"H\xE4n osti kolme lippua.", "He bought three tickets."},
        {"Ostin 2 lippua.", "I bought 2 tickets."},
    };
    Expect_All(std::begin(cases), std::end(cases));
    // Without a numeral the partitive stays singular, and "lippu" after a
    // name is still a flag.
    EXPECT_EQ(En("Luen hyv\xE4\xE4 kirjett\xE4."), "I read good letter.");
    EXPECT_NE(En("Suomen lippu on sininen ja valkoinen.").find("flag"), std::string::npos);
}

// The partitive plural of an i-word looks like the headword and "a" or "ä"
// ("lapsia" of "lapsi"), as the singular of other i-words does ("kahvia").
TEST_F(Everyday_Faults, AnIWordPartitivePluralIsPlural) {
    const Case cases[] = {
        {"Minulla on lapsia.", "I have children."},
        {"Heill\xE4 on lapsia.", "They have children."},
        {"Juon kahvia.", "I drink coffee."},
        {"Ostin paperia.", "I bought paper."},
        {"Minulla on rahaa.", "I have money."},
    };
    Expect_All(std::begin(cases), std::end(cases));
}

// "Onko sinulla ...?" and "Oliko sinulla ...?" ask whether someone has.
TEST_F(Everyday_Faults, APossessionQuestionIsDoYouHave) {
    const Case cases[] = {
        {"Onko sinulla lapsia?", "Do you have children?"},
        {"Onko sinulla aikaa?", "Do you have time?"},
        {"Onko heill\xE4 lapsia?", "Do they have children?"},
        {"Oliko sinulla hauskaa?", "Did you have fun?"},
    };
    Expect_All(std::begin(cases), std::end(cases));
}

// A place name in the adessive at the end of a clause takes "in"; other
// words keep "on".
TEST_F(Everyday_Faults, AnAdessivePlaceNameLastInAClauseTakesIn) {
    const Case cases[] = {
        {"H\xE4n asuu Tampereella.", "He lives in Tampere."},
        {"Asumme Tampereella, mutta ty\xF6skentelemme Helsingiss\xE4.", "We live in Tampere, but we work in Helsinki."},
        {"Olin Lahdella eilen.", "I was in Lahti yesterday."},
    };
    Expect_All(std::begin(cases), std::end(cases));
    EXPECT_NE(En("Kirja on p\xF6yd\xE4ll\xE4.").find(" on the table"), std::string::npos);
    // A common noun capitalised at the start of the sentence is no name.
    EXPECT_NE(En("Pikselitasolla, katkoviiva piirret\xE4\xE4n joukkona.").find(" on the pixel level"), std::string::npos);
}

// A vehicle in the adessive is the means, "by", also last in a clause; a
// vehicle that possesses keeps "has".
TEST_F(Everyday_Faults, AnAdessiveVehicleIsTheMeans) {
    const Case cases[] = {
        {"H\xE4n tuli junalla.", "came by "},
        {"Matkustimme bussilla.", "travelled by "},
        {"H\xE4n tuli bussilla kouluun.", "came by "},
    };
    for (const Case& c : cases) EXPECT_NE(En(c.finnish).find(c.english), std::string::npos) << c.finnish;
    EXPECT_NE(En("Autolla on nelj\xE4 py\xF6r\xE4\xE4.").find(" has "), std::string::npos);
}

// A place name in a local case after a verb takes its preposition and no
// article, with its capital; an acronym keeps "the".
TEST_F(Everyday_Faults, APlaceNameAfterAVerbTakesNoArticle) {
    const Case cases[] = {
        {"Asumme Helsingiss\xE4.", "We live in Helsinki."},
        {"H\xE4n meni Helsinkiin.", "He went to Helsinki."},
        {"Olin Turussa eilen.", "I was in Turku yesterday."},
        {"H\xE4n tuli Oulusta.", "He came from Oulu."},
        {"H\xE4n tuli Tampereelta.", "He came from Tampere."},
        {"Matkustimme Ruotsiin.", "We travelled to Sweden."},
        {"Asun kaupungissa.", "I live in the city."},
        {"H\xE4n asuu EU:ssa.", "He lives in the EU."},
    };
    Expect_All(std::begin(cases), std::end(cases));
    // At the start of a sentence as well (the rest of these sentences is
    // not yet right).
    const Case starts[] = {
        {"Tampereella sataa.", "In Tampere "},
    };
    for (const Case& c : starts) EXPECT_EQ(En(c.finnish).rfind(c.english, 0), 0u) << c.finnish << " -> " << En(c.finnish);
    // After "there is" the place closes the sentence, with the same article
    // or none.
    const Case ends[] = {
        {"Helsingiss\xE4 on paljon ihmisi\xE4.", " in Helsinki."},
        {"Kaupungissa on monta puistoa.", " in the city."},
    };
    for (const Case& c : ends) {
        const std::string english = En(c.finnish);
        const std::string place = c.english;
        EXPECT_TRUE(english.size() >= place.size() &&
                    english.compare(english.size() - place.size(), place.size(), place) == 0)
            << c.finnish << " -> " << english;
    }
}

// "joka" before a word of time in its base form is "every"; before a verb,
// and before other nouns, it stays the relative pronoun.
TEST_F(Everyday_Faults, JokaBeforeANounIsEvery) {
    const Case cases[] = {
        {"Luen sanomalehden joka aamu.", "I read the newspaper every morning."},
        {"K\xE4yn uimassa joka p\xE4iv\xE4.", "I go swimming every day."},
        {"Joka p\xE4iv\xE4 h\xE4n lukee.", "Every day he reads."},
        {"Sy\xF6mme kalaa joka perjantai.", "We eat fish every Friday."},
    };
    Expect_All(std::begin(cases), std::end(cases));
    // The relative pronoun is "who" after a person, "which" after a thing.
    EXPECT_NE(En("Mies, joka asuu naapurissa, on maalari.").find("who lives"), std::string::npos);
    EXPECT_NE(En("Talo, joka on tuolla, on vanha.").find("which is"), std::string::npos);
    EXPECT_EQ(En("Fontti on tiedosto, joka kuva on.").find("every"), std::string::npos);
}

// A third-person plural past in -livat after a plural noun keeps its tense;
// the present in -levat stays present.
TEST_F(Everyday_Faults, APastPluralAfterAPluralNounKeepsItsTense) {
    const Case cases[] = {
        {"Lapset tulivat koulusta.", "The children came from school."},
        {"Pojat kuulivat \xE4\xE4nen.", "The boys heard a sound."},
        {"Tyt\xF6t ajattelivat.", "The girls thought."},
        {"Naiset opiskelivat.", "The women studied."},
        {"Lapset tulevat koulusta.", "Children come from school."},
        {"Pojat kuulevat \xE4\xE4nen.", "Boys hear a sound."},
    };
    Expect_All(std::begin(cases), std::end(cases));
}

// A verb whose third person is written as its headword ("tiet\xE4\xE4",
// "kest\xE4\xE4", "juo") right after "h\xE4n" or "se" is that third person, not
// an infinitive; an infinitive after another verb keeps its "to".
TEST_F(Everyday_Faults, AVerbAfterHanOrSeIsTheThirdPerson) {
    const Case cases[] = {
        {"H\xE4n tiet\xE4\xE4.", "He knows."},
        {"H\xE4n tiet\xE4\xE4 sen.", "He knows it."},
        {"Se kest\xE4\xE4 kauan.", "It lasts long."},
        {"H\xE4n alkaa laulaa.", "He begins to sing."},
        {"H\xE4n voi tulla.", "He can come."},
        // The one-syllable third persons, their own present stems.
        {"H\xE4n juo teet\xE4 joka ilta.", "He drinks tea every evening."},
        {"H\xE4n sy\xF6 leip\xE4\xE4.", "He eats bread."},
        {"H\xE4n vie kirjat.", "He takes the books."},
        {"H\xE4n juo.", "He drinks."},
        {"H\xE4n ei juo.", "He does not drink."},
        {"Me juomme.", "We drink."},
        {"Juo vett\xE4.", "Drink water."},
    };
    Expect_All(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace kv
