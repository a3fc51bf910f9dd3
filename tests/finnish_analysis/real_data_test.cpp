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
        {"Se tehd\xE4\xE4n.", "done"},
        {"Koirani on iso.", "dog"},
        {"Kirjoittaisin kirjeen.", "write"},
        {"Tuliko h\xE4n?", "id"},
        {"Onko h\xE4n kotona?", "Is"},
        {"Ostin ven\xE4l\xE4isen auton.", "Russian"},
        // The first word of a sentence: the word before it reads as empty.
        {"Avaimet ovat lattialla.", "keys"},
        {"He myiv\xE4t auton.", "sold"},
        {"Kaupungissa on monta puistoa.", "city"},
        // The stem of "l\xE4mmin" in both numbers.
        {"Pid\xE4n l\xE4mpimist\xE4 p\xE4ivist\xE4.", "warm days"},
        {"Ostin l\xE4mpim\xE4n takin.", "warm coat"},
        {"Istuimme l\xE4mpim\xE4ss\xE4 huoneessa.", "warm room"},
        // The verbs of feeling in -UA are the feeling, not the causing.
        {"H\xE4n yll\xE4ttyi.", "was surprised"},
        {"H\xE4n hermostui.", "got nervous"},
        {"H\xE4n j\xE4rkyttyi uutisesta.", "was shocked"},
        // An adverb in a local case of a noun no longer used alone.
        {"Olin valveilla koko y\xF6n.", "was awake"},
        {"Yrit\xE4n pysy\xE4 valveilla.", "stay awake"},
        // The genitive of a noun whose "p" or "k" is "v" in the weak grade.
        {"Suvun kokous oli eilen.", "family"},
        {"Kylvyn j\xE4lkeen nukuin.", "bath"},
        // The instructive plural of a noun in -us or -e: "with" and the plural.
        {"H\xE4n selvisi vaikeuksin.", "difficulties"},
        {"H\xE4n vastasi kirjein.", "letters"},
        // An adjective of a language that the dictionary lacks, in its cases.
        {"Luin islanninkielisen kirjan.", "icelandic book"},
        {"Tanskankieliset sivut ovat t\xE4\xE4ll\xE4.", "danish"},
        // A noun used in the plural only in -aiset in its plural cases.
        {"Menimme hautajaisiin.", "to the funeral"},
        {"H\xE4n oli hautajaisissa.", "funeral"},
        {"Avajaisissa oli paljon v\xE4ke\xE4.", "opening"},
        // A verbal noun in -minen with a suffix, after a verb or opening.
        {"L\xE4htemisesi yll\xE4tti minut.", "your going"},
        {"Unohdin h\xE4nen l\xE4htemisens\xE4.", "going"},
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
        // The same where another word of the single stop was found: the
        // noun whose genitive the stem with "-n" is ("takin" takki, not the
        // fireplace "takka"; "ketun" kettu, not "ket\xE4"); a word whose own
        // partitive the form is keeps it.
        {"takissa", "coat"},
        {"kupista", "cup"},
        {"Ketun h\xE4nt\xE4 on pitk\xE4.", "fox"},
        {"entist\xE4", "former"},
        // The same on the plural stem in -Vi of a local case: the noun whose
        // plural stem it is ("kivui-" kipu, not "kivi"; "tavoi-" tapa).
        {"kivuista", "pain"},
        {"tavoista", "way"},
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
        // A plural in -sut, -nut is a noun's where no verb has the letters;
        // a plural partitive in -oja is of the noun in -o where there is one.
        {"norsut", "elephant"},
        {"tassut", "paw"},
        {"noussut", "rise"},
        {"poroja", "reindeer"},
        {"kaloja", "fish"},
        // A plural genitive is a noun's, not a verb stem's with "-jen".
        {"sanojen", "word"},
        {"neulojen", "needle"},
        // A case on the long-vowel stem of a word in -as, -is: that word, not
        // a word of the stem's letters less a vowel; a word whose own
        // illative or stem the form is stays.
        {"rikkaalle", "rich"},
        {"renkaan", "tire"},
        {"oppilaan", "student"},
        {"varpaat", "toe"},
        {"kauniilla", "beautiful"},
        {"oksaan", "branch"},
        {"vapaalla", "free"},
        // The same on the plural stem in -Vi.
        {"varpaita", "toe"},
        {"rikkaille", "rich"},
        {"kirveit\xE4", "axe"},
        {"valaihin", "whale"},
        {"harmaita", "gr"},
        {"kirjeit\xE4", "letter"},
        // A case no verb form has is a noun's where a verb was found: the
        // noun of that genitive stem or plural stem; the verb's own third
        // infinitive in a case stays.
        {"sanoista", "word"},
        {"sanoihin", "word"},
        {"kieless\xE4", "language"},
        {"puhelimessa", "phone"},
        {"laululla", "song"},
        {"Olen lukemassa kirjaa.", "reading"},
        // The passive past of a verb in -UA, -OA beside a verb in -ttaa of
        // the same letters; the passive of the verb in -ttaa stays its own.
        {"astuttiin", "step"},
        {"eksytty", "lost"},
        {"istutettiin", "plant"},
    };
    for (const auto& c : cases) {
        const std::string out = test::Translate(*E, *host, c.in);
        EXPECT_NE(LCase(out).find(c.part), std::string::npos) << c.in << " -> " << out;
    }
}

// The conditional question of a verb whose diphthong loses its first vowel
// before "-isi", or of a verb in -iA: "would you" and that verb, not a noun
// or another verb of nearby letters. "-kin" on an adverb of its own, and the
// postpositions of place in their cases with a possessive suffix.
TEST_F(Analyser_Real_Data, ConditionalQuestionsCliticsAndPostpositionsFindTheirWords) {
    struct Case {
        const char* in;
        const char* part;
    } cases[] = {
        {"Toisitko minulle kirjan?", "would you bring"},
        {"Veisitk\xF6 t\xE4m\xE4n kotiin?", "would you take"},
        {"Viitsisitk\xF6 auttaa minua?", "would you bother"},
        {"Joisitko kahvia?", "would you drink"},
        {"Ostaisitko uuden auton?", "would you buy"},
        // The past question of the third person plural: the verb in -UA or
        // -OA, not the present of a verb in -ttaa or -ita.
        {"Sanoivatko he mit\xE4\xE4n?", "did they say"},
        {"Asuivatko he Turussa?", "live"},
        {"Kuuluivatko kirjat sinulle?", "belong"},
        // The past plural of a verb of one syllable whose diphthong changed;
        // a present plural of the same letters keeps its verb.
        {"He toivat ruokaa.", "brought"},
        {"He l\xF6iv\xE4t pallon.", "hit"},
        {"Kellot soivat.", "ring"},
        // The plural partitive in -oja of a noun in -a.
        {"Sain lahjoja.", "gift"},
        {"Opin uusia sanoja.", "words"},
        {"Olen k\xE4ynyt siell\xE4 ennenkin.", "before"},
        {"Vihdoinkin on kes\xE4!", "at last"},
        {"Istu viereeni.", "next to me"},
        {"Kaikki ymp\xE4rill\xE4si nauroivat.", "around you"},
        {"Opettaja k\xE4\xE4ntyi puoleeni.", "to me"},
        {"En ole n\xE4hnyt tuollaista autoa.", "like that"},
        {"Kirje tuli kaukaa.", "from far away"},
    };
    for (const auto& c : cases) {
        const std::string out = test::Translate(*E, *host, c.in);
        EXPECT_NE(LCase(out).find(c.part), std::string::npos) << c.in << " -> " << out;
    }
}

// The present participle in a case form is the verb's -ing form, the second
// infinitive with a person's suffix is "when" and the person; a noun with the
// same letters keeps its own reading.
TEST_F(Analyser_Real_Data, ParticiplesAndInfinitivesInCaseFormsAreTheVerbs) {
    struct Case {
        const char* in;
        const char* part;
    } cases[] = {
        {"Tunnen monia maalla asuvia ihmisi\xE4.", "living"},
        {"Annoin omenan kirjaa lukevalle pojalle.", "reading"},
        {"He auttavat apua tarvitsevia vanhuksia.", "needing"},
        {"Ollessani lapsi asuin maalla.", "when i am a child"},
        {"Tullessamme kotiin satoi.", "when we are coming"},
        // The singular of a noun in -vi, the weak grade of a noun in -pa, a
        // plural of a noun in -vi.
        {"S\xF6in kiivi\xE4.", "kiwi"},
        {"H\xE4n sairastui sy\xF6v\xE4n takia.", "cancer"},
        {"Kivi\xE4 oli paljon.", "stone"},
    };
    for (const auto& c : cases) {
        const std::string out = test::Translate(*E, *host, c.in);
        EXPECT_NE(LCase(out).find(c.part), std::string::npos) << c.in << " -> " << out;
    }
}

// Spoken forms of everyday talk read as their written forms: a table of
// words, a final "n" dropped, "-ki" for "-kin"; a conditional and a
// partitive with the same end stay themselves.
TEST_F(Analyser_Real_Data, SpokenFormsTakeTheirWrittenReading) {
    struct Case {
        const char* in;
        const char* part;
    } cases[] = {
        {"\xC4l\xE4 oo tyhm\xE4.", "be stupid"},
        {"Se on oikeesti vaikee.", "really difficult"},
        {"En tii\xE4.", "do not know"},
        {"Kyl m\xE4 tied\xE4n.", "yes"},
        {"M\xE4 tuun kans.", "also"},
        {"En n\xE4hnyt ket\xE4\xE4.", "anyone"},
        {"H\xE4n ei sy\xF6nyt mit\xE4\xE4.", "anything"},
        {"Otan jotaki juotavaa.", "take some"},
        {"Se oli ainaki hauskaa.", "at least"},
        {"H\xE4n tulisi.", "he would come"},
        {"He k\xE4veliv\xE4t pitk\xE4\xE4 tiet\xE4.", "long road"},
        // The spoken past participle without its "-t", and "ny", "ois".
        {"En oo tienny sit\xE4.", "have not known"},
        {"H\xE4n on kertonu sen.", "has told"},
        {"Olin tullu kotiin.", "had come"},
        {"Mit\xE4 s\xE4 ny teet?", "now"},
        {"Ois kiva n\xE4hd\xE4.", "would be nice"},
        // The short cases of "sin\xE4" and the short stem of "tuo".
        {"Pid\xE4n susta.", "like you"},
        {"Laita se tohon.", "to that"},
        {"Ota tota.", "take that"},
        // The spoken question's "-ks" and "-k", and "kaa" (kanssa).
        {"Onks se kiva?", "is it nice"},
        {"Voiks m\xE4 tulla?", "can i come"},
        {"Tykk\xE4\xE4k s\xE4 kahvista?", "do you like"},
        {"Menin Tomin kaa.", "with tom"},
    };
    for (const auto& c : cases) {
        const std::string out = test::Translate(*E, *host, c.in);
        EXPECT_NE(LCase(out).find(c.part), std::string::npos) << c.in << " -> " << out;
    }
}

// The present third person in -ee of a verb whose stem ends in -e is that
// verb, not a causative in -staa or -nt\xE4\xE4, a potential or another verb of
// like letters.
TEST_F(Analyser_Real_Data, PresentThirdPersonInEeIsItsOwnVerb) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"H\xE4n p\xE4\xE4see kotiin illalla.", "get", "let"},
        {"Ilta pimenee.", "dark", "darken"},
        {"Opettaja kohtelee oppilaita hyvin.", "treat", "scissors"},
        {"Poika vaikenee.", "silent", "difficult"},
        {"Juna l\xE4henee asemaa.", "approach", "send"},
        {"H\xE4n rohkenee puhua.", "dar", "brave"},
        {"Vesi kylmenee y\xF6ll\xE4.", "cold", "freez"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
    }
}

// A past person in -si is of the verb in -ta, -t\xE4 or -t\xE4\xE4 whose stem it
// has, not of a verb in -staa or an adjective with the same letters; a noun's
// genitive in -sin stays the noun's.
TEST_F(Analyser_Real_Data, PastPersonsInSiAreTheirVerbs) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Pelasimme jalkapalloa eilen.", "we played", "saved"},
        {"L\xF6ysimme avaimet sohvalta.", "we found", "loose"},
        {"Lasin reuna on ter\xE4v\xE4.", "glass", "load"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
    }
}

// Numerals in case forms: an ordinal on its stem in -nne, the illative of
// "kaksi", and the teens and tens with their first part inflected.
TEST_F(Analyser_Real_Data, NumeralsInCaseFormsAreTheirNumbers) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Asun nelj\xE4nness\xE4 kerroksessa.", "fourth", "four e"},
        {"Jaoimme kakun kahteen osaan.", "two", "fetter"},
        {"Pojat tulivat kahdestatoista maasta.", "from twelve", "bring"},
        {"Kello on viitt\xE4toista vaille kaksi.", "fifteen", "this"},
        {"H\xE4n syntyi kahdennentoista p\xE4iv\xE4n\xE4.", "twelfth", "what about"},
        {"Lippu maksaa kolmekymment\xE4 euroa, ja se nousee nelj\xE4\xE4nkymmeneen.", "forty", "nelj"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
    }
}

// The superlative in -in of an adjective is its English superlative; a
// verb's past person, an adjective's genitive in -in and a pair of
// instructives keep their own reading.
TEST_F(Analyser_Real_Data, SuperlativesInInAreTheAdjectives) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"T\xE4m\xE4 on helpoin teht\xE4v\xE4.", "easiest", "reliev"},
        {"H\xE4n on luokan nopein juoksija.", "fastest", "nopein"},
        {"T\xE4m\xE4 on kylmin talvi.", "coldest", "cold winter"},
        {"L\xF6ysin kenk\xE4ni.", "i found", "loosest"},
        {"Saimme anonyymin kirjeen.", "anonymous", "most"},
        {"He kulkivat paljain jaloin.", "naked", "most"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
    }
}

// A form of the superlative of an adjective in "imm" or "imp" and an ending
// that asks no preposition (the genitive, the plural, the partitives) is
// that adjective's English superlative; a form in "imm" of no adjective
// keeps its reading.
TEST_F(Analyser_Real_Data, SuperlativesInCaseFormsAreTheAdjectives) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Kaupungissa on maan kauneimpia taloja.", "most beautiful", "kauneimpia"},
        {"N\xE4m\xE4 ovat t\xE4rkeimm\xE4t asiat.", "most important", "more important"},
        {"Tapasin maan rikkaimman miehen.", "richest", "richer"},
        {"Valitsin suurimpia omenoita.", "biggest", "bigger"},
        {"Annoin h\xE4nelle helpoimman teht\xE4v\xE4n.", "easiest", "easier"},
        {"Juoksin mahdollisimman nopeasti.", "quickly", "most"},
        {"Se oli ensimm\xE4inen kerta.", "first", "most"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
    }
}

// A noun with -ni or -si that the rules once cut to another word: a noun in
// -e with a doubled stem vowel ("koneeni"), and a noun in -mA where no agent
// participle stands (punctuation or "olla" after it, its genitive pronoun
// before it); an agent participle before its noun keeps its reading.
TEST_F(Analyser_Real_Data, PossessivesOfNounsCutToOtherWordsAreTheNouns) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Koneeni on rikki.", "my machine", "jade"},
        {"Miss\xE4 ohjeesi ovat?", "your instruction", "rein"},
        {"Se muutti el\xE4m\xE4ni.", "my life", "lived"},
        {"Sin\xE4 pilasit minun el\xE4m\xE4ni.", "my life", "lived"},
        {"El\xE4m\xE4ni on hyv\xE4.", "my life", "lived"},
        {"Lukemani kirja oli hyv\xE4.", "read", "reading"},
        // Before the negation verb or a plural verb, the subject with its
        // suffix; a past before its object stays.
        {"Kirjasi ei ole p\xF6yd\xE4ll\xE4.", "your book", "logged"},
        {"Ohjeesi eiv\xE4t auttaneet.", "your instruction", "rein"},
        {"Neuvosi auttavat aina.", "your advice", "advised"},
        {"H\xE4n neuvosi meit\xE4.", "advised", "your"},
        // A noun in -is with its suffix on the long-vowel stem; the plural
        // illative of a noun in -a with its suffix stays.
        {"Ruumiisi tarvitsee lepoa.", "your body", "cargo"},
        {"Lis\xE4sin vett\xE4 kukkiini.", "flower", "kukki"},
        // A noun used in the plural only, its suffix on the plural's stem;
        // a noun of the singular whose plural is a headword keeps its number.
        {"Tytt\xF6 pyyhki kasvonsa.", "face", "pile"},
        {"Housuni repesiv\xE4t.", "my trousers", "housuni"},
        {"H\xE4\xE4mme ovat kes\xE4kuussa.", "our wedding", "evict"},
        {"Nimeni on Aino.", "my name is", "names"},
        // The partitive plural of "neuvo" with its suffix is advice.
        {"Kuuntelin neuvojasi.", "your advice", "adviser"},
        // The last part of a compound with its suffix is a noun, not a past.
        {"Kotiovesi on auki.", "your home door", "wait"},
        {"Lempikielesi on vaikea.", "your favourite language", "grain"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
    }
}

// The question in -ko/-k\xF6 of a past second person or of a present third
// person in -ee is the question of that verb.
TEST_F(Analyser_Real_Data, QuestionsOfPersonFormsAskWithTheirOwnVerb) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Saitko kirjeen eilen?", "did you get", "rain"},
        {"Pelasitko shakkia?", "did you play", "save"},
        {"Vahtisitko koiraa huomenna?", "would you", "did you"},
        {"Pesitk\xF6 auton?", "did you wash", "hire"},
        {"Nukuitko hyvin?", "did you sleep", "put to sleep"},
        {"Meneek\xF6 juna Turkuun?", "does the train go", "lose"},
        {"Olitko sin\xE4 kotona?", "were you at home", "you you"},
        {"Lukitseeko h\xE4n oven?", "lock", "does he do"},
        // A verb in -iA, whose past and present are one form; "voitko" is
        // the present of "voida".
        {"Etsitk\xF6 avainta?", "did you search", "etch"},
        {"Kositko h\xE4nt\xE4 eilen?", "did you propose", "avenge"},
        {"Voitko auttaa minua?", "can you help", "could"},
        // The same with the clitic "-han": the verb read, not the word copied,
        // and the question as what one wonders ("I wonder if he lives here").
        {"Asuukohan h\xE4n t\xE4\xE4ll\xE4?", "wonder if he lives", "asuukohan"},
        {"Ymm\xE4rr\xE4tk\xF6h\xE4n sin\xE4 minua?", "wonder if you understand", "ymm\xE4rr\xE4t"},
        {"Tuleekohan h\xE4n huomenna?", "wonder if he will come", "tuleekohan"},
        // The question of a present in -ii ("toimiiko") keeps its verb.
        {"Toimiikohan se nyt?", "wonder if it functions", "toimiikohan"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
    }
}

// A verb's first or second person with "-kin" keeps its person and its verb.
TEST_F(Analyser_Real_Data, PersonFormsWithKinKeepTheirPerson) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Tied\xE4nkin vastauksen.", "i know", "also know"},
        {"Tied\xE4ttekin h\xE4nen nimens\xE4.", "you know", "tied\xE4ttek"},
        {"Olinkin kotona.", "i was", "also i"},
        // A noun with "-kin" stays as it was.
        {"Kirjankin luin.", "book", "kirjankin"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
    }
}

// A capitalised word inside the sentence that is a listed given name, or a
// case form of one, keeps the name where its letters are also another
// word's; a name headword keeps its own reading, and a case form that the
// name cannot have, or a word found that holds more of its letters than the
// name, is the other word's.
TEST_F(Analyser_Real_Data, GivenNamesInCaseFormsStayNames) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Annoin kirjan Antille.", "to antti", "issue"},
        {"Sain kirjeen Riikalta.", "from riikka", "riga"},
        {"Hei Susan, mit\xE4 kuuluu?", "susan", "daub"},
        {"Menimme Riikaan lomalle.", "riga", "riikka"},
        {"Palautitko Tomin kirjan?", "tom", "tomi"},
        {"Punaista, vihre\xE4\xE4 ja Sinist\xE4 on paljon.", "blue", "sini"},
        {"Valitse Avaa-painike.", "open", "ava"},
        // Opening the sentence, a local case of a name that the rules read
        // as a verb's form; a noun's case stays the noun.
        {"Samilla on uusi py\xF6r\xE4.", "sami", "got"},
        {"Marista tuli opettaja.", "mari", "bleat"},
        {"Annalta sain lahjan.", "anna", "give"},
        {"Tuulella on suuri voima.", "wind", "tuuli"},
        // A country's elative after a verb is the country, not its language;
        // written in lower case it is the language.
        {"Tulen Suomesta.", "from finland", "finnish"},
        {"He l\xE4htiv\xE4t Suomesta eilen.", "finland", "finnish"},
        {"K\xE4\xE4nn\xE4 t\xE4m\xE4 suomesta englanniksi.", "from finnish", "finland"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
    }
}

// A third person's suffix after a local case: the owner is the pronoun
// subject of its clause; without one, no owner is guessed.
TEST_F(Analyser_Real_Data, ThirdPersonSuffixAfterALocalCaseTakesItsOwner) {
    struct Case {
        const char* in;
        const char* part;
    } cases[] = {
        {"H\xE4n nukkuu kodissaan.", "in his home"},
        {"H\xE4n kirjoitti is\xE4lleen.", "his father"},
        {"Eilen h\xE4n soitti yst\xE4v\xE4lleen.", "called his friend"},
        {"Se asuu kodissaan.", "in the home"},
    };
    for (const auto& c : cases) {
        const std::string out = test::Translate(*E, *host, c.in);
        EXPECT_NE(LCase(out).find(c.part), std::string::npos) << c.in << " -> " << out;
    }
}

// Forms that a rare headword took: the common word's reading.
TEST_F(Analyser_Real_Data, RareHeadwordsGiveWayToTheCommonWord) {
    struct Case {
        const char* in;
        const char* part;
    } cases[] = {
        {"Ymm\xE4rr\xE4n sen jossain m\xE4\xE4rin.", "to some extent"},
        {"H\xE4nell\xE4 on kysymys t\xE4t\xE4 asiaa koskien.", "concerning"},
    };
    for (const auto& c : cases) {
        const std::string out = test::Translate(*E, *host, c.in);
        EXPECT_NE(LCase(out).find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find("Moravia"), std::string::npos) << c.in << " -> " << out;
    }
}

// A noun in -e in a case on its stem in -ee- or its plural stem in -ei-, the
// consonant in the strong grade ("taide" taitee-, "aarre" aartee-, "tunne"
// tuntei-): that noun, not a word of the stem's letters ("taite" fold, the
// name "Aarne", "tunti" hour, the verb "taittaa"); a word whose own form it is
// stays ("taite" in "taitteessa", "kaappi" in "kaappeihin", "perhe", the
// partitive "mausteista" of "mausteinen").
TEST_F(Analyser_Real_Data, ENounsOnTheirStrongStemAreTheNouns) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"H\xE4n pit\xE4\xE4 taiteesta.", "art", "fold"},
        {"Annoin rahaa taiteelle.", "art", "fold"},
        {"Puhuimme tunteista.", "feeling", "hour"},
        {"H\xE4n l\xF6ysi aarteen.", "treasure", "aarne"},
        {"Kirja kertoo aarteista.", "treasure", "aarne"},
        {"Taitteessa on kuva.", "fold", "art"},
        {"Laitoin vaatteet kaappeihin.", "cupboard", "scraping"},
        {"Perheess\xE4 on viisi lasta.", "family", "perhees"},
        {"Ruoka on mausteista.", "spicy", "spice"},
        // The plural elative on the stem in -ke-: "koe" tests, not "kokki".
        {"Puhuimme kokeista.", "tests", "cook"},
        {"Kokeista puhuttiin.", "tests", "cook"},
        // The plural stem "velji-" of "veli", with its plural: not "velli"
        // (gruel), nor a singular's article.
        {"Annoin lahjat veljille.", "brothers", "gruel"},
        {"Veljien huone on pieni.", "brothers", "velj"},
        {"H\xE4nell\xE4 ei ole velji\xE4.", "have brothers", "a brothers"},
        {"Puhuin veljieni kanssa.", "brothers", "velj"},
        // The plural stem "usei-" of the pronoun "usea", with its case's
        // preposition before it.
        {"Olen asunut useissa maissa.", "in several countries", "usei"},
        {"Kirjoitin useille ystäville.", "to several", "usei"},
        {"H\xE4n j\xE4i sinne useiksi viikoiksi.", "for", "usei"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
    }
}

// A noun, adjective or numeral in -i in the illative or essive on its stem in
// -e, of a word in -si on the stem in -te: that word, not a word of the stem's
// letters ("vee", "viite" reference, "t\xE4yte" filling, "lapa"); a word whose
// own genitive the form is stays ("vuoteen" of "vuode"), as does "tiede".
TEST_F(Analyser_Real_Data, INounsInTheIllativeOnTheirStemInEAreTheNouns) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Hypp\xE4sin veteen.", "water", "vee"},
        {"Kauppa on auki viiteen asti.", "five", "reference"},
        {"Kaadoin lasin t\xE4yteen.", "full", "filling"},
        {"H\xE4n tuli kotiin t\xE4yten\xE4 miehen\xE4.", "full", "filling"},
        {"H\xE4n rakastui lapseen.", "child", "blade"},
        {"Menin vuoteeseen.", "bed", "year"},
        {"Tieteen maailma on suuri.", "science", "knew"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
    }
}

// Everyday words and forms whose readings a rare stem or a missing headword
// took: "tavan" of "tapa" (not the stem "tavaa" of "tavata" spell), the
// adverbs "aikoinaan" and "pahoin", the verb "hankkiutua" and its phrase.
TEST_F(Analyser_Real_Data, EverydayWordsTheStemRulesMissedAreFound) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Opin uuden tavan tehd\xE4 sen.", "way", "meet"},
        {"Tapaan h\xE4net huomenna.", "meet", "way"},
        {"H\xE4n asui aikoinaan Turussa.", "once", "times"},
        {"H\xE4n k\xE4ytt\xE4ytyi pahoin.", "badly", "cauldron"},
        {"Haluan hankkiutua eroon autostani.", "get rid of", "fog"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
    }
}

// The superlative "paras" in its cases and with a possessive suffix, on its
// stems "parhaa-" and "parhai-": "best", not the form copied.
TEST_F(Analyser_Real_Data, TheSuperlativeParasInItsCasesIsBest) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Teen parhaani.", "my best", "parhaani"},
        {"Teimme parhaamme.", "our best", "parhaamme"},
        {"H\xE4n teki parhaansa.", "best", "parhaansa"},
        {"He ovat parhaita yst\xE4vi\xE4ni.", "best", "parhaita"},
        {"Parhaat kirjat ovat vanhoja.", "best", "parhaat"},
        {"Asumme kaupungin parhaassa talossa.", "best house", "parhaassa"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
    }
}

// Headwords that are no Finnish words (foreign words, interjections, names in
// lower case) give way to the everyday word whose forms the stem rules took to
// them; the verbal noun in -misen is of its verb whatever its infinitive.
TEST_F(Analyser_Real_Data, FormsOfEverydayWordsFindThemOverForeignHeadwords) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Meill\xE4 oli paljon hommia.", "job", "haoma"},
        {"H\xE4n ei puhunut erostaan.", "difference", "eros"},
        {"L\xE4hdemme Intiaan.", "india", "inti"},
        {"Pid\xE4n pienist\xE4 autoista.", "car", "motorize"},
        {"Muuttava lintu lensi etel\xE4\xE4n.", "chang", "mwah"},
        {"H\xE4n tuli h\xE4ihin.", "wedding", " eh"},
        {"Ostin pieni\xE4 omenoita.", "small", "rung"},
        {"Lopetin sy\xF6misen.", "eating", "eat go"},
        {"Pelaamisen j\xE4lkeen menimme kotiin.", "playing", "play go"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
    }
}

// Forms that a rule or a rare headword read as another word: the questions of
// a verb of one syllable whose stem is a noun or a pronoun ("j\xE4\xE4" ice, "tuo"
// that) are of the verb in -dA, not of "j\xE4tt\xE4\xE4" or the pronoun; the verbal
// noun in -neminen, -eleminen, -\xE4\xE4minen is of the verb whose stem it shows,
// not "-min" nor the verb in -ntaa; the elative of a noun is not the
// partitive of its diminutive in -nen ("kirjanen", "vihkonen"; "ukkosta" stays
// thunder); "jalkaan", "jalasta" are of "jalka" (not "jalas" runner),
// "laissa" of "laki" (not the word part "lainen"); the plural name
// "Yhdysvallat" in its cases is the United States; the translative "hyv\xE4ksi"
// is good (not "hyv\xE4ksy\xE4"), "omin" with a means no "on"; the plural imperative
// of a verb in -sta is that verb (not a name); a compound in -sy\xF6minen is eating.
TEST_F(Analyser_Real_Data, FormsReadAsAnotherWordFindTheirOwn) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"J\xE4\xE4nk\xF6 min\xE4 t\xE4nne?", "stay", "leave"},
        // An adjective's own plural stem stays with it ("korkei-" of "korkea"
        // high, not of "korkki" cork); the noun keeps its own forms.
        {"Kiipesimme korkeille vuorille.", "high", "cork"},
        {"Puhuimme korkeista hinnoista.", "high", "cork"},
        {"H\xE4n ker\xE4si korkkeja.", "cork", "high"},
        {"J\xE4\xE4ttek\xF6 te kotiin?", "stay", "leave"},
        {"Tuotko kirjan huomenna?", "bring", "that"},
        {"Saatko sin\xE4 tulla?", "get", "leave"},
        {"Ilman l\xE4mpeneminen jatkuu.", "warm", " min"},
        {"H\xE4nen terveytens\xE4 heikkeneminen huolestutti meit\xE4.", "deteriorating", "min"},
        {"V\xE4" "est\xF6n v\xE4heneminen on ongelma.", "diminishing", "reduc"},
        {"Meneminen sinne oli vaikeaa.", "going", "min"},
        {"Musiikin kuunteleminen rentouttaa minua.", "listening", "min"},
        {"Pime\xE4n pelk\xE4\xE4minen on tavallista.", "fearing", "min"},
        {"Pid\xE4n t\xE4st\xE4 kirjasta.", "book", "booklet"},
        {"Luin sen vihkosta.", "notebook", "booklet"},
        {"Pelk\xE4\xE4n ukkosta.", "thunder", "old man"},
        {"K\xE4vely on hyv\xE4ksi syd\xE4melle.", "good", "accept"},
        {"H\xE4n korjasi auton omin k\xE4sin.", "by hand", " is "},
        {"He kuulivat sen omin korvin.", "firsthand", " is "},
        {"Juoskaa kotiin!", "run", "juoskaa"},
        {"Karkinsy\xF6minen on pahaksi hampaille.", "eating", "min"},
        {"Nouskaa heti.", "rise", "nouskaa"},
        {"Sain haavan jalkaan.", "leg", "runner"},
        {"Kenk\xE4 putosi jalasta.", "foot", "runner"},
        {"T\xE4m\xE4 on kielletty laissa.", "law", "like"},
        {"Veljeni asuu Yhdysvalloissa.", "united states", "yhdysvallo"},
        {"Kaupan tuotteet tulevat Yhdysvalloista.", "united states", "yhdysvallo"},
        // A noun in -ma of the dictionary, in the forms of an agent
        // participle.
        {"Kerro el\xE4m\xE4si tarinasta.", "life", "live"},
        {"Juhlassa oli monia tapahtumia.", "event", "happen"},
        {"Ihmisten el\xE4mien arvo on suuri.", "li", "lived"},
        {"Syntym\xE4ni oli kev\xE4\xE4ll\xE4.", "birth", "born"},
        // A form in -sta/-st\xE4 after another word is a noun's case, not the
        // imperative of a verb in -staa/-st\xE4\xE4; opening the sentence, after
        // "ja" or a negation verb the verb stays.
        {"Pid\xE4n kahvin mausta.", "taste", "season"},
        {"Lapset nauttivat juhlista.", "part", "grace"},
        {"Leikkaa leip\xE4\xE4 veist\xE4 k\xE4ytt\xE4" "en.", "knife", "carv"},
        {"Mausta kastike pippurilla.", "season", "taste"},
        {"Sy\xF6 ja mausta ruokaa.", "season", "taste"},
        {"En juhlista syntym\xE4p\xE4iv\xE4\xE4ni.", "grace", "part"},
        // The imperative of "ostaa" is no letter's case.
        {"Osta se huomenna.", "buy", "omega"},
    };
    for (const auto& c : cases) {
        const std::string out = LCase(test::Translate(*E, *host, c.in));
        EXPECT_NE(out.find(c.part), std::string::npos) << c.in << " -> " << out;
        EXPECT_EQ(out.find(c.not_part), std::string::npos) << c.in << " -> " << out;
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
