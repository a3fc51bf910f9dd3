// Whole sentences through the translation on the program's real data (the
// folder in KAVREL_DATA_DIR), in both directions. Skipped when the data
// files are not there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "lexicon/lexicon.h"
#include "support/real_data.h"
#include "support/translate.h"

namespace kv {
namespace {

using test::Fake_Host;

struct Real_Data : test::Real_Data_Test<Real_Data> {
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Real_Data, InflectedFinnishWordsFindTheirBaseWords) {
    struct Case {
        const char* in;
        const char* part;
    } cases[] = {
        {"Koira on talossa.", "house"},
        {"Koira on talossa.", "dog"},
        {"Koirat juoksevat.", "og"},
        {"Luen kirjan.", "book"},
        {"Auto on talon edess\xE4.", "house"},
    };
    for (const auto& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_TRUE(Has(out, c.part)) << c.in << " -> " << out;
    }
}

// "keit\xE4" is the plural partitive of "kuka" when it opens a question, "who"
// with a plural of "olla", and the imperative of "keitt\xE4\xE4" (boil)
// elsewhere.
TEST_F(Real_Data, KeitaOpeningAQuestionIsThePronoun) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Keit\xE4 he ovat?", "Who are they", "ook"},
        {"Keit\xE4 te olette?", "Who are you", "hom"},
        {"Keit\xE4 sin\xE4 odotat?", "hom", "ook"},
        {"Keit\xE4?", "hom", "ook"},
        {"Keit\xE4 vett\xE4.", "ook", "hom"},
        {"Keit\xE4 kahvia!", "ook", "hom"},
    };
    for (const auto& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_TRUE(Has(out, c.part)) << c.in << " -> " << out;
        EXPECT_FALSE(Has(out, c.not_part)) << c.in << " -> " << out;
    }
}

// A pair of words that the tokeniser makes one token (the negation and its
// verb, a verb and its particle) is found as a whole, and never left as the
// Finnish it was.
TEST_F(Real_Data, JoinedVerbPairsAreTranslated) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Is\xE4 ei osaa uida.", "cannot swim", "osaa"},
        {"Lapset eiv\xE4t osaa lukea.", "cannot read", "osaa"},
        {"Kissa saattaa olla ulkona.", "may be", "saattaa"},
        {"Vartija sai varkaan kiinni.", "caught", "kiinni"},
        {"T\xE4m\xE4 ei kuulu sinulle.", "does not belong", "kuulu"},
        {"Is\xE4n olisi pit\xE4nyt soittaa.", "should have", "olisi"},
        {"Keiton pit\xE4isi olla kuuma.", "should be", "pit\xE4isi"},
        {"Veneen ei olisi ollut hyv\xE4 l\xE4hte\xE4.", "would not have been", "olisi"},
        {"Naapuri ei en\xE4\xE4 ole kotona.", "no longer", "ole"},
    };
    for (const auto& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_TRUE(Has(out, c.part)) << c.in << " -> " << out;
        EXPECT_FALSE(Has(out, c.not_part)) << c.in << " -> " << out;
    }
}

// Everyday expressions whose words alone mean something else: how often
// ("kuu" moon), one day, affording ("vara" backlog).
TEST_F(Real_Data, EverydayExpressionsOfTimeAndMeans) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Mummo soittaa kerran kuussa.", "once a month", "moon"},
        {"Er\xE4\xE4n\xE4 iltana satoi.", "One evening", " as "},
        {"Meill\xE4 ei ole varaa veneeseen.", "cannot afford", "backlog"},
        {"Heill\xE4 on varaa lomaan.", "can afford", "backlog"},
        {"Serkku suostui lopulta menem\xE4\xE4n naimisiin.", "get married", "lose"},
    };
    for (const auto& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_TRUE(Has(out, c.part)) << c.in << " -> " << out;
        EXPECT_FALSE(Has(out, c.not_part)) << c.in << " -> " << out;
    }
}

// After the negation verb (with an adverb or the subject between or not) a
// form that is also a pronoun, a noun or an adjective is the verb ("tuo"
// bring, not that; "pysty" can, not vertical); a function word or an adverb
// there keeps its own reading.
TEST_F(Real_Data, VerbAfterTheNegation) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Juna ei aina tuo kirjeit\xE4 ajoissa.", "bring", "that"},
        {"\xC4l\xE4 tuo kissaa sis\xE4\xE4n.", "bring", "that"},
        {"Emme pysty auttamaan.", "cannot help", "vertical"},
        {"Poika ei varasta.", "steal", "thief"},
        {"En usko tarinaa.", "I do not believe", "belief"},
        {"Ei mit\xE4\xE4n uutta.", "new", "extract"},
        {"He l\xE4htiv\xE4t eik\xE4 ilman syyt\xE4.", "without", "air"},
        {"En edes tied\xE4.", "know", "proceed"},
        {"H\xE4n ei halua teet\xE4.", "does not want", "to want"},
        // A name between the negation of a clause and its verb.
        {"Toivon ettei Liisa tee sit\xE4.", "does not do", "tea"},
        {"Ellei Pekka usko meit\xE4, l\xE4hdemme.", "believe", "belief"},
    };
    for (const auto& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_TRUE(Has(out, c.part)) << c.in << " -> " << out;
        EXPECT_FALSE(Has(out, c.not_part)) << c.in << " -> " << out;
    }
}

// A present form that is also a noun's form is the verb after the pronoun of
// its person and, in the third person, before an infinitive; a form that the
// analysis already reads as the verb keeps its reading. The predicate after
// the infinitive "olla" is the adjective.
TEST_F(Real_Data, PresentFormsByTheirSubject) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Min\xE4 uskon h\xE4nt\xE4.", "I believe", "belief"},
        {"Miksi sin\xE4 uskot t\xE4m\xE4n?", "believe", "belief"},
        {"Me uskomme opettajaa.", "We believe", "our"},
        {"Is\xE4 osaa laulaa.", "can sing", "part"},
        // The persons of the modals keep their subject.
        {"Voimme auttaa huomenna.", "We can help", "Can help"},
        {"Luulen, ett\xE4 voit voittaa.", "you can win", "that can"},
        {"Osaatte laulaa hyvin.", "You can sing", "part"},
        {"Is\xE4 osaa h\xE4" "din tuskin uida.", "can barely swim", "part"},
        {"Laula niin kovaa kuin pystyt.", "as you can", "vertical"},
        {"Pystymme tekem\xE4\xE4n sen.", "We can", "vertical"},
        {"Voin hyvin.", "I am fine", "can well"},
        {"Min\xE4 luen.", "I read", "to read"},
        {"Uskon h\xE4neen.", "believe in", "elief"},
        {"Min\xE4 osaan laulaa.", "can sing", "part"},
        {"Talon katto on punainen.", "roof", "believe"},
        {"Soitin h\xE4nelle illalla.", "called", "nstrument"},
        {"Min\xE4 kerroin opettajalle.", "told", "oefficient"},
        {"Soitin on vanha.", "nstrument", "called"},
        {"Min\xE4 pystyn nostamaan sen.", "can", "vertical"},
        {"Veli osaa my\xF6s uida.", "can also swim", "part"},
        {"Is\xE4 osaa saksaa.", "German", "part"},
        {"Emme osaa ranskaa hyvin.", "We do not speak French", "to speak"},
        {"Osasimme espanjaa.", "We spoke Spanish", "part"},
        {"Osaatteko italiaa?", "Do you speak Italian", "Can you"},
        {"Veli ei osaa ruotsia.", "does not speak Swedish", "cannot"},
        {"Kaikki ansaitsevat lomaa.", "earn", "ansaitsevat"},
        {"Eilen soitin veljelle.", "I called", "nstrument"},
        {"Sade alkoi, joten l\xE4hetin kirjeen.", "I sent", "ransmitter"},
        {"Soitin soi hiljaa.", "nstrument", "called"},
        // The past third person that is also a noun, after its subject;
        // the noun after "on" stays.
        {"Sisko l\xE4hetti kortin.", "sent a card", "bishop"},
        {"Kuka l\xE4hetti paketin?", "sent", "bishop"},
        {"H\xE4n p\xE4\xE4si junaan.", "got", "head"},
        {"Se on l\xE4hetti.", "bishop", "sent"},
        // So is the past of a verb in -iA, its present stem ("etsi"); after
        // the negation verb or as a command it stays the stem.
        {"Koira etsi luuta.", "searched", "search for"},
        {"H\xE4n kosi tytt\xF6\xE4.", "proposed", "propose "},
        {"H\xE4n ei etsi avainta.", "does not search", "searched"},
        // The first person opening the sentence before an infinitive or a
        // place; the genitive before its noun stays.
        {"J\xE4\xE4n kotiin.", "stay", "Ice"},
        {"J\xE4\xE4n viel\xE4 hetkeksi.", "stay", "Ice"},
        {"Osaan piirt\xE4\xE4.", "I can draw", "part"},
        // A postposition that is also a first person gives way to the
        // verb after its pronoun or opening the sentence before a receiver;
        // after its partitive it stays.
        {"Min\xE4 vastaan kirjeeseen.", "I answer", "against"},
        {"Vastaan sinulle huomenna.", "answer you", "gainst"},
        {"Olen sit\xE4 vastaan.", "against", "answer"},
        // The weak grade "hd" of a verb in -hdata: "kohtaan" kohdata.
        {"Min\xE4 kohtaan h\xE4net.", "meet", "point"},
        // ... and "hk" of "uhkaan" uhata.
        {"Min\xE4 uhkaan h\xE4nt\xE4.", "threaten", "to threat"},
        // The first person plural after "me", and opening the sentence before
        // a pronoun object; a possessive before its verb stays.
        {"Me juoruamme paljon.", "We gossip", "our"},
        {"Maksamme sen huomenna.", "We will pay", "liver"},
        {"Talomme on iso.", "Our house", "We "},
        // ... or before "ett\xE4" and its negated persons.
        {"Toivon ettei h\xE4n my\xF6h\xE4sty.", "I hope", "Hope "},
        {"J\xE4\xE4n pinta on liukas.", "Ice", "stay"},
        {"Koira saattaa olla sairas.", "may be ill", "patient"},
        // ... and after the perfect's participle, joined to its "on" or not.
        {"Naapuri on ollut sairas.", "has been ill", "patient"},
        {"Lapset ovat olleet sairaita.", "been ill", "patient"},
        {"Oletko ollut sairas?", "been ill", "patient"},
    };
    for (const auto& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_TRUE(Has(out, c.part)) << c.in << " -> " << out;
        EXPECT_FALSE(Has(out, c.not_part)) << c.in << " -> " << out;
    }
}

// A word in -t that the analysis reads as a verb is the plural of the noun
// of its genitive before a plural verb or after a plural determiner; a
// second person before its infinitive, and a plural the analysis reads as a
// noun, stay.
TEST_F(Real_Data, PluralNounsByTheirNeighbours) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Tunnit alkavat aamulla.", "Hours", "felt"},
        {"Kokeet olivat helppoja.", "ests", "xperienc"},
        {"N\xE4m\xE4 kohdat ovat t\xE4rkeit\xE4.", "points", "meet"},
        {"Pelot eiv\xE4t auta.", "Fears", "righten"},
        // A plural of five letters in -vat is a noun's ("tavat" of "tapa"),
        // not a verb's.
        {"Tavat ovat t\xE4rkeit\xE4.", "Way", "Meet"},
        {"Voit tulla huomenna.", "can come", "butter"},
        {"Vuodet kuluivat nopeasti.", "ears", "Beds"},
        {"Kaikki uskovat siihen.", "believe", "believer"},
    };
    for (const auto& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_TRUE(Has(out, c.part)) << c.in << " -> " << out;
        EXPECT_FALSE(Has(out, c.not_part)) << c.in << " -> " << out;
    }
}

// A demonstrative or noun form opening the sentence that is also a verb's
// stem is the command before a pronoun object, a receiver or a place; before
// "on", or without those, it keeps its own reading.
TEST_F(Real_Data, CommandsOpeningTheSentence) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Tuo meille leip\xE4\xE4.", "Bring", "That"},
        {"Tuo lamppu takaisin!", "Bring", "That"},
        {"Tuo on minun kyn\xE4ni.", "That", "Bring"},
        {"Tuo koira on iloinen!", "That", "Bring"},
        {"Menen heti kotiin.", "go", "ose"},
        {"Tee se heti!", " it", "Tea"},
        {"L\xE4hde pois!", "Leave", "Source"},
        {"Tuo maitoa!", "Bring", "That"},
        {"Tee on kuumaa.", "Tea", "Make"},
        {"Tuo kala on iso.", "That", "Bring"},
        {"Poika, tee l\xE4ksysi.", "your homework", "Tea"},
        {"Hei, l\xE4hde heti.", "eave immediately", "ource"},
        {"Tuo poikasi on iso.", "That", "Bring"},
        {"Heit\xE4 se pois.", "Throw", "Them"},
        {"Heit\xE4 on kolme.", "hem", "Throw"},
        // ... and before a receiver or a noun object in the nominative.
        {"Heit\xE4 pallo.", "Throw", "heir"},
        {"Heit\xE4 kivi j\xE4rveen.", "Throw", "heir"},
        {"Heit\xE4 minulle pallo.", "Throw", "Them"},
        {"Heit\xE4 pelottaa.", "hey", "Throw"},
        {"Ala juosta!", "Begin", "ield"},
        {"Ala on suuri.", "area", "Begin"},
        {"L\xE4hde minun kanssani.", "with me", "ource"},
        {"Ole hyv\xE4 ja tuo kahvia.", "Please bring", "That"},
        {"Ole kiltti ja tule t\xE4nne.", "Please come", "kind"},
        // A form that the analysis reads as a noun's case is the command
        // before a pronoun object or a partitive; without one it stays.
        {"Syyt\xE4 h\xE4nt\xE4.", "Blame", "eason"},
        {"Osta maitoa kaupasta.", "Buy", "omega"},
        {"Syyt\xE4 ei ole.", "eason", "lame"},
        {"Se tuli samasta talosta.", "same", "dentif"},
    };
    for (const auto& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_TRUE(Has(out, c.part)) << c.in << " -> " << out;
        EXPECT_FALSE(Has(out, c.not_part)) << c.in << " -> " << out;
    }
}

// "tuntea" before a person, a name or a thing in the accusative is "know",
// in every person and tense and after the negation; before a feeling, "ett\xE4"
// or nothing it stays "feel", and the words that begin as its forms do
// ("tunnin", "tuntuu") keep their own.
TEST_F(Real_Data, TunteaKnowsPeopleAndPlaces) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"En tunne heit\xE4 hyvin.", "I do not know them", "feel"},
        {"Tunnetko Liisan?", "Do you know", "Tunnetko"},
        {"Is\xE4 tuntee t\xE4m\xE4n kaupungin.", "knows", "feel"},
        {"Olen tuntenut h\xE4net kauan.", "known", "felt"},
        {"Tunnen kipua jalassa.", "feel pain", "know"},
        {"Tunnen, ett\xE4 h\xE4n valehtelee.", "feel", "know"},
        {"Tuntuu kuin olisin unessa.", "Feel", "Know"},
        {"Tunnin p\xE4\xE4st\xE4 l\xE4hden.", "our", "know"},
    };
    for (const auto& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_TRUE(Has(out, c.part)) << c.in << " -> " << out;
        EXPECT_FALSE(Has(out, c.not_part)) << c.in << " -> " << out;
    }
}

// Everyday senses that the sentence chooses: "Maa" with its capital inside
// the sentence, or opening one about the sky, is the Earth; "aika" before an
// adjective is "quite"; "soi" rings; "ty\xF6p\xF6yt\xE4" is a desk; "minusta" holds
// an opinion; "juuri" after a verb takes no article.
TEST_F(Real_Data, EverydaySensesByTheSentence) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Maa kiert\xE4\xE4 aurinkoa.", "earth", "ountry"},
        {"El\xE4m\xE4\xE4 on vain Maassa.", "Earth", "ountry"},
        {"Ruotsi on kaunis maa.", "country", "arth"},
        {"Auto on aika kallis.", "quite expensive", "time"},
        {"Nyt on aika menn\xE4.", "time", "quite"},
        {"Ovikello soi.", "rang", "afford"},
        {"Avaimet ovat ty\xF6p\xF6yd\xE4ll\xE4.", "desk", "desktop"},
        {"Loma tuntui unelta.", "like a dream", "sleep"},
        {"Uni on t\xE4rke\xE4\xE4.", "sleep", "dream"},
        // The predicate after "olla" and one adverb keeps its adjective sense.
        {"Naapuri on aina sairas.", "always ill", "patient"},
        {"Kissa oli todella sairas.", "really ill", "patient"},
        {"Opettaja on muka sairas.", "supposedly ill", "patient"},
        {"Sain viestin siskolta.", "message", "medium"},
        {"Tuossa ei ole j\xE4rke\xE4.", "sense", "point"},
        // The elative of a pronoun opening its sentence holds an opinion,
        // after a verb of seeming the impression; before "tulla" it stays.
        {"Minusta elokuva oli hyv\xE4.", "I think movie", "bout"},
        {"Minusta on kiva lukea.", "I think it is nice", "bout"},
        {"Minusta tuli l\xE4\xE4k\xE4ri.", "I became", "think"},
        {"Laulu kuulostaa minusta kauniilta.", "sounds beautiful to me", "bout"},
        {"Mit\xE4 s\xE4 luet?", "you", "spa"},
        {"H\xE4n tuli juuri kotiin.", "came just home", "a just"},
        {"M\xE4 oon kotona.", "I am at home", "ooh"},
        // The suffix of the third person keeps the owner's "his" of a phrase
        // or a word that has it; the first and third persons as before.
        {"Is\xE4 muutti mielt\xE4\xE4n.", "changed his mind", "the mind"},
        {"Poika ei muuttanut mielt\xE4\xE4n.", "change his mind", "the mind"},
        {"Is\xE4 muutti nopeasti mielt\xE4\xE4n.", "his mind", "the mind"},
        {"Muutin mielt\xE4ni.", "my mind", "the mind"},
        {"Me emme oo kotona.", "We are not at home", "ooh"},
        // The other spoken short forms read as the written ones: the
        // adessive of a pronoun before its "on" or "ei oo" is possession.
        {"Sul on kiva takki.", "You have a", "Sul"},
        {"Meil ei oo autoa.", "We do not have", "With"},
        {"Mulla ei ollu rahaa.", "I did not have", "hill"},
        {"Emm\xE4 jaksa odottaa.", "I do not", "Emm"},
        {"Miks te nauratte?", "Why", "Miks"},
        // A verb's sense by its neighbour: "ladata" of a phone, "palaa" of
        // a fire; the past "paloi" burned; "kulua" of time passes.
        {"Is\xE4 lataa k\xE4nnyk\xE4n.", "charg", "load"},
        {"Lataa laiva.", "oad", "charge"},
        {"Nuotio palaa rannalla.", "burn", "return"},
        // "kaataa" of a tree fells it; of a drink it pours.
        {"Is\xE4 kaatoi vanhan koivun.", "cut down", "pour"},
        {"\xC4l\xE4 kaada sit\xE4 puuta.", "cut down", "pour"},
        {"Kaada maitoa lasiin.", "Pour", "cut"},
        // "soittaa" of an instrument plays it; of a person it calls.
        {"Eero soittaa selloa.", "playing the cello", "call"},
        {"Osaatko soittaa rumpuja?", "play the drums", "call"},
        {"He soittivat viulua.", "played", "call"},
        {"Is\xE4 soitti minulle.", "called", "play"},
        // Everyday forms: "siivoa" clean, "sairaana" ill, "ajallaan" on time.
        {"Siivoa keitti\xF6.", "Clean", "ecent"},
        {"Is\xE4 oli sairaana.", "ill", "patient"},
        {"Bussi l\xE4hti ajallaan.", "on time", "drive"},
        {"Is\xE4 palaa t\xF6ist\xE4.", "return", "burn"},
        {"Mets\xE4 paloi.", "burned", "return"},
        // The forms of burning with one "a" burn whatever the neighbours;
        // those of returning keep "return".
        {"Annoimme sen palamassa.", "burning", "return"},
        {"Kynttil\xE4t j\xE4iv\xE4t palamaan.", "burn", "return"},
        {"Ne palavat.", "burn", "return"},
        {"Ty\xF6ntekij\xE4t ovat palanneet.", "returned", "burn"},
        {"Pojat ovat palaamassa.", "returning", "burn"},
        // "\xE4\xE4ni" with a possessive suffix is a voice; without, a sound.
        {"Kuulin \xE4\xE4nesi puhelimessa.", "voice", "sound"},
        {"H\xE4nen \xE4\xE4nens\xE4 oli matala.", "voice", "sound"},
        {"Kuulimme kovan \xE4\xE4nen.", "sound", "voice"},
        // "poika" with a possessive suffix is a son; without, a boy.
        {"Poikamme opiskelee Oulussa.", "son", "boy"},
        {"Kirjoitin pojalleni kirjeen.", "son", "boy"},
        {"Pieni poika itki.", "boy", "son"},
        {"Viikot kuluivat.", "passed", "spent"},
        {"Punainen lippu liehui.", "flag", "ticket"},
        {"Lippu maksaa kymmenen euroa.", "ticket", "flag"},
        // "k\xE4\xE4nt\xE4\xE4" of a text or into a language translates, and the
        // language is then "into" it; a head or a key is turned.
        {"Opettaja k\xE4\xE4nsi runon ruotsiksi.", "translated a poem into Swedish", "turn"},
        {"K\xE4\xE4nn\xE4n tekstin huomenna.", "translate the text", "turn"},
        {"Kirja k\xE4\xE4nnettiin saksaksi.", "translated into", "turned"},
        {"H\xE4n k\xE4\xE4nsi p\xE4\xE4ns\xE4.", "turned his head", "translat"},
        {"H\xE4n kirjoitti kirjeen ruotsiksi.", "letter in Swedish", "into"},
        // "kone" that lands or leaves is a plane; else a machine.
        {"Koneemme laskeutui Helsinkiin.", "plane", "machine"},
        {"Kone on rikki.", "machine", "plane"},
        // "virhe" that one makes or admits is a mistake; a program's error.
        {"Is\xE4 teki pahan virheen.", "mistake", "error"},
        {"Ohjelma antaa virheen.", "error", "mistake"},
        // "kerros" above the third is a floor of a building; else a layer.
        {"Iso\xE4iti asuu kolmannessa kerroksessa.", "floor", "layer"},
        {"Lis\xE4\xE4 uusi kerros.", "layer", "floor"},
        // "sill\xE4" after a comma opens a reason; else "with it".
        {"Emme l\xE4hteneet ulos, sill\xE4 satoi.", "because", "with it"},
        {"Leikimme sill\xE4 koko p\xE4iv\xE4n.", "with it", "because"},
        {"Pid\xE4n koirasta, sill\xE4 on pehme\xE4 turkki.", "it has", "because"},
        // "kello" with a possessive suffix is a watch; "uni" that one sees
        // a dream.
        {"Kelloni on pys\xE4htynyt.", "My watch has stopped", "clock"},
        {"Kello on kolme.", "three o'clock", "watch"},
        {"H\xE4n n\xE4ki pahaa unta.", "dream", "sleep"},
        {"Tarvitsen unta.", "sleep", "dream"},
        // "pidempi" of a person is "taller", also with what he is compared
        // with and a degree before it; of a thing "longer".
        {"Is\xE4ni on paljon minua pidempi.", "much taller than me", "longer"},
        {"Tie on paljon pidempi.", "longer", "taller"},
        {"Veljeni on ik\xE4isekseen pitk\xE4.", "tall", "aged"},
        // "polttaa" of tobacco smokes; "puhua" to a person talks, a
        // language is spoken; "puhuminen" of a language is speaking;
        // "kuluttaa" time or money spends it.
        {"Is\xE4 poltti savukkeen.", "smoked", "burn"},
        {"He polttivat roskat.", "burned", "smok"},
        {"Puhu minulle.", "Talk to me", "Speak"},
        {"Puhuin h\xE4nelle suomea.", "spoke", "talk"},
        {"Saksan puhuminen on hauskaa.", "Speaking German", "Talking"},
        {"He kuluttivat kaikki rahansa.", "spent all their money", "consum"},
        {"Auto kuluttaa paljon.", "consum", "spend"},
        // "anteeksi" opening a question asks "excuse me"; else "sorry".
        {"Anteeksi, miss\xE4 on asema?", "Excuse me", "Sorry"},
        {"Anteeksi, my\xF6h\xE4styin.", "Sorry", "Excuse"},
        // "kiitos" closing a request after a comma is "please"; after a
        // reply or alone it thanks.
        {"Tee, kiitos.", "Tea, please.", "thank"},
        {"Voisitko odottaa hetken, kiitos?", "please?", "thank"},
        {"Hyvin, kiitos.", "thank you", "please"},
        {"Ei, kiitos.", "thank you", "please"},
        // "tyyppi" that is nice or pointed at is a guy; a file's a type.
        {"H\xE4n on todella mukava tyyppi.", "nice guy", "type"},
        {"Valitse tiedoston tyyppi.", "type", "guy"},
        // "kurkku" that is one's own or sore is the throat, and a sore part
        // of the body is "sore"; a person is sick.
        {"Kurkkuni on kipe\xE4.", "My throat is sore", "cucumber"},
        {"Ostin kurkun ja tomaatin.", "cucumber", "throat"},
        {"Selk\xE4ni on kipe\xE4.", "sore", "sick"},
        {"Lapsi on kipe\xE4.", "sick", "sore"},
        // Everyday idioms: "olla pihkassa" in love, "pysy\xE4 hiljaa" keep
        // quiet, "saako olla" would you like.
        {"H\xE4n on aivan pihkassa.", "in love", "resin"},
        {"Pysyimme hiljaa koko illan.", "We kept quiet", "quietly"},
        {"Saako olla kahvia?", "Would you like coffee", "Can"},
        {"He aloittivat alusta.", "They started over", "platform"},
        {"Menetk\xF6 kanssani naimisiin?", "Will you marry me?", "married"},
        {"Haluan menn\xE4 kanssasi naimisiin.", "I want to marry you", "married"},
        // A price or a temperature that "laskee" falls; money is counted,
        // and a value that a program "laskee" is too. A guest is invited.
        {"Hinnat laskivat.", "rices fell", "count"},
        {"L\xE4mp\xF6tila laski y\xF6ll\xE4.", "fell", "count"},
        {"Laske rahat.", "Count", "fall"},
        {"Ohjelma laskee arvon.", "count", "fall"},
        {"Kutsuimme yst\xE4v\xE4t kyl\xE4\xE4n.", "invited", "called"},
        {"H\xE4n kutsui koiraa.", "called", "invit"},
        // "ty\xF6" that is new or looked for is a job; one's work stays.
        {"Sain uuden ty\xF6n.", "a new job", "work"},
        {"Rakastan ty\xF6t\xE4ni.", "my work", "job"},
        // "poliisi" that a person is, is a police officer.
        {"Is\xE4ni on poliisi.", "a police officer", "is police."},
        {"Poliisi tuli.", "The police came", "officer"},
        // "herra", "rouva" and "neiti" before a name are its title.
        {"Herra Virtanen on t\xE4\xE4ll\xE4.", "Mr. Virtanen", "mister"},
        {"Neiti Brown on opettaja.", "Miss Brown", "young"},
        {"Herra tuli sis\xE4\xE4n.", "mister", "Mr."},
        // "pist\xE4\xE4" puts; an insect stings.
        {"Pist\xE4 takki naulaan.", "Put", "sting"},
        {"Mehil\xE4inen pisti poikaa.", "stung", "put"},
        // "n\xE4in" opening its clause before an object is "I saw".
        {"N\xE4in heid\xE4t eilen illalla.", "I saw them", "how"},
        // "toimia" of a machine, a plan or "it" works; a person acts as
        // the rules read it.
        {"Puhelimeni ei toimi.", "My phone does not work", "function"},
        {"Se toimii hyvin.", "It works well", "function"},
        {"Suunnitelma toimi.", "The plan worked", "function"},
        // "k\xE4ytt\xE4\xE4" clothes or glasses wears them; a tool is used.
        {"Isois\xE4 k\xE4ytt\xE4\xE4 silm\xE4laseja.", "wear", "us"},
        {"K\xE4ytin eilen villapaitaa.", "wore", "used"},
        {"K\xE4yt\xE4n vasaraa.", "use", "wear"},
        // "sulkea" and "avata" a television or a radio turn it off and on;
        // a door is closed.
        {"Sulje radio.", "Turn off", "Close"},
        {"H\xE4n avasi television.", "turned on the television", "opened"},
        {"Sulje ikkuna.", "Close the window", "Turn"},
    };
    for (const auto& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_TRUE(Has(out, c.part)) << c.in << " -> " << out;
        EXPECT_FALSE(Has(out, c.not_part)) << c.in << " -> " << out;
    }
}

// Fixed everyday idioms, in the person and tense of the sentence.
TEST_F(Real_Data, EverydayIdiomsInTheirPersons) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Pid\xE4 silm\xE4ll\xE4 koiraa.", "Keep an eye on", "Hold"},
        // The pronoun of "pit\xE4\xE4 huolta", "pysy\xE4 erossa" and "p\xE4\xE4st\xE4 eroon"
        // before the fixed word as well as after it.
        {"Pid\xE4n sinusta huolta.", "I take care of you", "like"},
        {"Is\xE4 pit\xE4\xE4 meist\xE4 huolta.", "care of us", "like"},
        {"Pysy h\xE4nest\xE4 erossa.", "Stay away from him", "about"},
        {"P\xE4\xE4simme heist\xE4 eroon.", "got rid of them", "about"},
        // "joutua" into a place or a state ends up there; "joutua" with a
        // verb still has to; "menn\xE4 pilalle" gets ruined.
        {"Naapuri joutui vankilaan.", "went to prison", "had to"},
        {"Joudumme vaikeuksiin.", "We get into trouble", "had to"},
        {"Jouduitko tappeluun?", "Did you get into a fight?", "have to"},
        {"H\xE4n joutui l\xE4htem\xE4\xE4n.", "had to leave", "ended"},
        {"Lomamme meni pilalle.", "got ruined", "joke"},
        // Idioms whose persons the table makes, with no progressive of a past
        // and no "to" after "h\xE4n".
        {"Poliisi ajoi takaa varasta.", "chased", "chaseding"},
        {"H\xE4n asettui ehdolle.", "He ran for office", "to ran"},
        {"H\xE4n ei halunnut ottaa kantaa.", "take a stand", "carry"},
        {"Panitko merkille h\xE4nen hattunsa?", "Did you notice", "sign"},
        {"H\xE4n teki maalin.", "He scored a goal.", "to scored"},
        {"H\xE4n pani vastaan.", "He resisted.", "to resisted"},
        {"H\xE4n piti silm\xE4ll\xE4 taloa.", "kept an eye on", "eye on a house in"},
        {"Lapset panivat vastaan.", "resisted", "against"},
        {"Olemme vapaalla.", "We are off", "free"},
        {"H\xE4nen teki mieli j\xE4\xE4tel\xF6\xE4.", "felt like", "mind"},
        {"Tekeek\xF6 sinun mieli teet\xE4?", "Do you feel like tea?", "your"},
        {"Tekisik\xF6 teid\xE4n mieli l\xE4hte\xE4 uimaan?", "Would you feel like", "mind"},
        {"Meid\xE4n ei tee mieli tanssia.", "We do not feel like", "mind"},
        {"Heit\xE4 kiinnostaa historia.", "They are interested in", "interest "},
        {"Pid\xE4 kiinni.", "Hold on", "closed"},
        {"Pid\xE4 kivaa!", "Have fun", "nice"},
        {"Lapset antoivat periksi.", "gave up", "periksi"},
        {"Is\xE4 piti lupauksensa.", "kept his promise", "held"},
        {"Pid\xE4 suusi kiinni!", "Keep your mouth shut", "closed"},
        {"Koirat pit\xE4v\xE4t \xE4\xE4nt\xE4.", "make noise", "sound"},
        {"Hissi on jumissa.", "is stuck", "freeze"},
        {"Viha p\xE4\xE4si valloilleen.", "broke loose", "reached"},
        {"Kolme plus yksi on yht\xE4 kuin nelj\xE4.", "equals four", " as "},
        {"Is\xE4 sai tiet\xE4\xE4 salaisuuden.", "found out", "got to know"},
        {"Emme saa koskaan tiet\xE4\xE4.", "We will never know", "never knows"},
        {"T\xE4m\xE4 ei k\xE4y j\xE4rkeen.", "does not make sense", "point"},
        {"Me tulemme hyvin toimeen.", "get along well", "toimeen"},
        {"Olen sit\xE4 mielt\xE4, ett\xE4 sataa.", "I think", "mind"},
        {"Mit\xE4 mielt\xE4 olet t\xE4st\xE4?", "What do you think about this", "mind"},
        {"Nyt on my\xF6h\xE4ist\xE4 muuttaa mielt\xE4\xE4n.", "change his mind", "consider"},
        {"Apteekki menee kiinni yhdeks\xE4lt\xE4.", "closes at nine", "going"},
        {"Sinulla menee hyvin.", "You are doing well", "going"},
        {"K\xE4yn uimassa kaksi kertaa viikossa.", "times a week", "in week"},
        {"N\xE4in meren ensimm\xE4ist\xE4 kertaa.", "for the first time", "first times"},
        {"Itse asiassa pid\xE4n kahvista.", "Actually", "thing"},
        {"Oletteko tosissanne?", "serious", "very"},
        {"Leivon mielell\xE4ni kakkuja.", "like to bake", "mind"},
        {"H\xE4nell\xE4 ei ole aavistustakaan.", "any idea", "hunch"},
        {"Onko leip\xE4\xE4 j\xE4ljell\xE4?", "left", "to go"},
        {"Oli mahdollista, ett\xE4 satoi.", "possible", "enable"},
        {"Poika ei tajunnut vitsi\xE4.", "understand", "dig"},
        // Intent, habit, advice, truth, bedtime and hearsay.
        {"Olin aikeissa soittaa sinulle.", "I was about to call", "intention"},
        {"Naapuri on aikeissa myyd\xE4 talonsa.", "is about to sell", "intention"},
        {"Oletko aikeissa muuttaa pois?", "Are you about to", "intention"},
        {"Sinun olisi parempi lev\xE4t\xE4.", "You had better rest", "better to"},
        {"Meid\xE4n olisi parasta l\xE4hte\xE4.", "We had better leave", "best"},
        {"H\xE4nell\xE4 oli tapana laulaa.", "used to sing", "way"},
        {"Minulla on tapana her\xE4t\xE4 aikaisin.", "I tend to", "way"},
        {"Olemme eri mielt\xE4.", "We disagree", "mind"},
        {"Pit\xE4\xE4k\xF6 t\xE4m\xE4 paikkansa?", "Is this true?", "place"},
        {"Se ei pid\xE4 paikkaansa.", "is not true", "hold"},
        {"Otin selv\xE4\xE4 aikataulusta.", "I found out", "clear"},
        {"J\xE4imme kiinni.", "We got caught", "closed"},
        {"Lapset meniv\xE4t nukkumaan.", "went to bed", "sleep"},
        {"Mene nukkumaan!", "Go to bed", "sleep"},
        {"Anna kun kannan laukkua.", "Let me carry", "give"},
        {"Ei haittaa.", "It does not matter", "hinder"},
        {"Sanotaan, ett\xE4 talvi on kylm\xE4.", "They say", "said"},
        {"Miten sanotaan hyv\xE4\xE4 y\xF6t\xE4 saksaksi?", "How do you say", "said"},
        {"Kuulemma kauppa on kiinni.", "Apparently", "heard"},
        {"Juna l\xE4hti vasta illalla.", "left only", "a just"},
        {"Valvoimme koko y\xF6n.", "all night", "whole"},
        {"Sade jatkui koko viikon.", "all week", "whole"},
        {"Veljet eiv\xE4t tule toimeen kesken\xE4\xE4n.", "get along with each other", "themselves"},
        {"T\xE4m\xE4 on t\xE4ysin sinun syyt\xE4si.", "completely your fault", "reason"},
        {"Kanna laatikkoa molemmin k\xE4sin.", "with both hands", "molemmin"},
        {"Mit\xE4 h\xE4nelle k\xE4vi?", "What happened to him", "went"},
        {"Saatat olla oikeassa.", "may be right", "in right"},
        // Feelings with the one who feels in the partitive; lengths of time.
        {"Meit\xE4 pelotti.", "We were scared", "frighten"},
        {"Sinua ei janota.", "You are not thirsty", "to be"},
        {"Heit\xE4 ei huvita l\xE4hte\xE4.", "They do not feel like", "amuse"},
        {"Juttelimme hetken aikaa.", "for a while", "moment's"},
        {"Sill\xE4 aikaa kun s\xF6it, h\xE4n l\xE4hti.", "While you", "when"},
        {"Odotamme innolla kes\xE4\xE4.", "We are looking forward to", "enthusiasm"},
        {"Poliisi sai selville nimen.", "found out", "clear"},
        {"Olemme matkalla kouluun.", "We are on our way", "trip"},
        {"Putki on tukossa.", "blocked", "shag"},
        {"Sain potkut.", "I got fired", "dismissal"},
        {"Is\xE4 oli raivoissaan.", "furious", "rage"},
        {"Mist\xE4 t\xE4ss\xE4 on kyse?", "What is this about", "question"},
        {"Olet minulle velkaa.", "You owe me", "debt"},
        {"Kenell\xE4 on jotain sanottavaa?", "to say", "mentionable"},
        {"Lapsi joutui menem\xE4\xE4n kotiin.", "go home", "lose"},
        {"Naapuri oli humalassa.", "drunk", "hop"},
        {"Mik\xE4 on h\xE4t\xE4n\xE4?", "What is wrong", "hurry"},
        {"Autamme kernaasti.", "gladly", "soon"},
        {"Pid\xE4n thaimaalaisesta ruuasta.", "food", "rue"},
        {"Olin vakuuttunut siit\xE4.", "convinced", " set"},
    };
    for (const auto& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_TRUE(Has(out, c.part)) << c.in << " -> " << out;
        EXPECT_FALSE(Has(out, c.not_part)) << c.in << " -> " << out;
    }
}

// A word that is both a name and a common noun (a country and its
// language) is the name when written with its capital inside the sentence,
// the noun in lower case; a given name with a case ending stays the name
// where the form is also a common word ("Marista", not "marista" bleat).
TEST_F(Real_Data, CapitalisedNamesInsideTheSentence) {
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Veljeni asuu Saksassa.", "in Germany", "in German."},
        {"Is\xE4 oli Kiinassa.", "China", "hinese"},
        {"Liisa ostaa italian sanakirjan.", "Italian", "Italy"},
        {"Opettaja kysyi ranskan kielest\xE4.", "French", "France"},
        {"Kerroin is\xE4lle Marista.", "Mari", "leat"},
        {"Me pid\xE4mme Marista.", "Mari", "leat"},
        // A listed given name is kept as written: inside the sentence also
        // where it is a common word, opening it where it is no other word;
        // the imported dictionary's English names are gone.
        {"Eilen Jussi osti auton.", "Jussi", "Jack"},
        {"Annoin kukat Tuomolle.", "to Tuomo", "Thomas"},
        {"Ari sy\xF6 puuroa.", "Ari", "Adrian"},
        {"Marko lukee kirjaa.", "Marko", "Does"},
        {"Kirjeen kirjoitti Toivo.", "Toivo", "ope"},
        {"Toivo on t\xE4rke\xE4\xE4.", "Hope", "Toivo"},
        // A name whose stem changes its grade, in its cases: the name, and an
        // adessive owner opening the sentence takes no "the".
        {"Pekalla on polkupy\xF6r\xE4.", "Pekka has a", "he pekka"},
        {"Heikill\xE4 oli kiire.", "Heikki was in a hurry", "he heikki"},
        {"Jukalla on kaksi kissaa.", "Jukka has", "ucca"},
        {"Kirjoitin kirjeen Heikille.", "to Heikki", "Henry"},
        {"Se on Mikon polkupy\xF6r\xE4.", "Mikko's", "Michael"},
        {"Markku laulaa.", "Markku", "Mark "},
        // A common noun opening the sentence keeps its article.
        {"Pojalla on koira.", "The boy has", "Boy has"},
    };
    for (const auto& c : cases) {
        const std::string out = Go(c.in);
        EXPECT_TRUE(Has(out, c.part)) << c.in << " -> " << out;
        EXPECT_FALSE(Has(out, c.not_part)) << c.in << " -> " << out;
    }
}

TEST_F(Real_Data, FinnishNumbersAndTimes) {
    const std::string out = Go("Vuonna 2020 hinta oli 10:ll\xE4.");
    EXPECT_TRUE(Has(out, "In 2020")) << out;
    EXPECT_TRUE(Has(out, "by 10")) << out;
    // The clock times of talk: "puoli" counts to the next hour, the
    // ablative is "at", a genitive hour before "maissa" is "about".
    struct Case {
        const char* in;
        const char* part;
        const char* not_part;
    } cases[] = {
        {"Bussi l\xE4htee puoli nelj\xE4lt\xE4.", "at half past three", "side"},
        {"Nukahdin kello puoli kaksitoista.", "at half past eleven", "clock"},
        {"Soitan varttia vaille yhdeks\xE4n.", "at a quarter to nine", "vaille"},
        {"Kokous alkaa viitt\xE4 yli kymmenelt\xE4.", "at five past ten", "over"},
        {"Is\xE4 her\xE4\xE4 viiden maissa.", "at about five", "countries"},
        {"Nyt on puoli kuusi.", "half past five", "at half"},
        {"Kello on varttia vaille kolme.", "a quarter to three", "at a"},
    };
    for (const auto& c : cases) {
        const std::string o = Go(c.in);
        EXPECT_TRUE(Has(o, c.part)) << c.in << " -> " << o;
        EXPECT_FALSE(Has(o, c.not_part)) << c.in << " -> " << o;
    }
}

TEST_F(Real_Data, EnglishToFinnish) {
    const std::string out = Go("The dog is in the house.", true);
    EXPECT_TRUE(Has(out, "oira")) << out;
    EXPECT_TRUE(Has(out, "talo")) << out;
    const std::string names = Go("Mary went home.", true);
    EXPECT_FALSE(names.empty());
}

}  // namespace
}  // namespace kv
