// Rule stage 1: the senses of everyday verbs that their object or subject
// decides ("maksaa" pays or costs, "tehd\xE4 t\xF6it\xE4" works, "laittaa
// ruokaa" cooks) and a comparative after the partitive of what it is
// compared with ("minua vanhempi": "older than me").
#include <unordered_set>

#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_01/stage_01.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;

namespace {

// The partitives of the personal and demonstrative pronouns.
constexpr Literal_Words Partitive_Pronouns =
    " minua sinua h\xE4nt\xE4 meit\xE4 teit\xE4 heit\xE4 sit\xE4 t\xE4t\xE4 tuota niit\xE4 n\xE4it\xE4 noita ";


// Subjects that are things: "t\xE4m\xE4 maksaa" costs.
constexpr Literal_Words Thing_Subjects = " t\xE4m\xE4 tuo se n\xE4m\xE4 nuo ne ";

// Subjects that are persons: "h\xE4n maksaa" pays.
constexpr Literal_Words Person_Subjects = " min\xE4 sin\xE4 h\xE4n me te he ";

// The third-person forms of "maksaa".
constexpr Literal_Words Maksaa_Third_Person = " maksaa maksoi maksavat maksoivat maksaisi maksaisivat maksanut ";

// What a thing costs: "Lippu maksoi euron" (the ticket cost a euro).
constexpr Literal_Words Sums = " euro euros dollar dollars cent cents pound pounds crown crowns mark marks penny ";

// The first words of an amount: a number in figures or in words, "paljon",
// "liikaa", "v\xE4h\xE4n", or a sum of money.
bool Amount(const Text& w) {
    if (w.empty()) return false;
    if (w[0] >= '0' && w[0] <= '9') return true;
    if (in_words(w, " paljon liikaa v\xE4h\xE4n euron euroa dollarin dollaria ")) return true;
    static constexpr std::string_view Numerals[] = {"yksi", "kaksi", "kolme", "nelj\xE4", "viisi", "kuusi", "seitsem\xE4n",
                                               "kahdeksan", "yhdeks\xE4n", "kymmenen", "sata", "tuhat", "miljoona"};
    for (std::string_view n : Numerals)
        if (begins_with(w, n)) return true;
    return false;
}

// A letter of a Finnish word (not a mark or a digit), in Windows-1252.
bool Finnish_Letter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC0;
}

// The English forms of a verb replaced by the same forms of another.
struct Verb_Forms {
    std::string_view plain;
    std::string_view third;
    std::string_view past;
    std::string_view ing;
    std::string_view participle;
};
constexpr Verb_Forms Pay = {"pay", "pays", "paid", "paying", "paid"};
constexpr Verb_Forms Cost = {"cost", "costs", "cost", "costing", "cost"};
constexpr Verb_Forms Make = {"make", "makes", "made", "making", "made"};
constexpr Verb_Forms Do_Forms = {"do", "does", "did", "doing", "done"};
constexpr Verb_Forms Put = {"put", "puts", "put", "putting", "put"};
constexpr Verb_Forms Work = {"work", "works", "worked", "working", "worked"};
constexpr Verb_Forms Cook = {"cook", "cooks", "cooked", "cooking", "cooked"};
constexpr Verb_Forms Go = {"go", "goes", "went", "going", "gone"};
constexpr Verb_Forms Leave = {"leave", "leaves", "left", "leaving", "left"};
constexpr Verb_Forms English_Drive = {"drive", "drives", "drove", "driving", "driven"};
constexpr Verb_Forms English_Shave = {"shave", "shaves", "shaved", "shaving", "shaved"};
constexpr Verb_Forms English_Count = {"count", "counts", "counted", "counting", "counted"};
constexpr Verb_Forms English_Set = {"set", "sets", "set", "setting", "set"};
constexpr Verb_Forms English_Happen = {"happen", "happens", "happened", "happening", "happened"};
constexpr Verb_Forms English_Hurt = {"hurt", "hurts", "hurt", "hurting", "hurt"};
constexpr Verb_Forms English_Fill = {"fill", "fills", "filled", "filling", "filled"};
constexpr Verb_Forms English_Turn = {"turn", "turns", "turned", "turning", "turned"};
constexpr Verb_Forms English_Translate = {"translate", "translates", "translated", "translating", "translated"};

// A form of "k\xE4\xE4nt\xE4\xE4" (turn, translate: "k\xE4\xE4nn\xE4n",
// "k\xE4\xE4nsi", "k\xE4\xE4nnetty"), not of "k\xE4\xE4nty\xE4" (turn
// oneself: "k\xE4\xE4ntyi", "k\xE4\xE4nnyin").
bool Kaantaa_Form(std::string_view w) {
    if (w.size() < 6 || w.compare(0, 4, "k\xE4\xE4n") != 0) return false;
    const char c = w[4];
    if (c == 's') return true;
    return (c == 't' && w[5] != 'y') || (c == 'n' && w[5] != 'y');
}

// The forms of "parta" (beard) that "ajaa" shaves: "ajaa partansa", he
// shaves his beard.
constexpr Literal_Words Parta_Forms =
    " parta partaa parran partani partasi partansa partamme partanne partaansa parrat partoja ";

// The forms of "laskea" and "nousta" that a heavenly body does: "aurinko
// laski", the sun set (not counted).
constexpr Literal_Words Laskea_Forms = " laskee laski laskevat laskivat laskenut laskemassa laskisi ";
constexpr Literal_Words Heavenly_Bodies = " aurinko kuu ";

// "\xE4\xE4ni" of a person is a voice, "pituus" of a person a height (of a
// thing, a sound and a length).
struct Person_Sense_Row {
    Literal_Words forms;
    std::string_view thing;
    std::string_view person;
};
constexpr Person_Sense_Row Person_Senses[] = {
    {" \xE4\xE4ni \xE4\xE4nen \xE4\xE4nt\xE4 \xE4\xE4nell\xE4 ", "sound", "voice"},
    {" pituus pituuden pituutta pituutensa pituuteni pituutesi pituutemme pituutenne ", "length", "height"},
};
constexpr Literal_Words Person_Genitives = " minun sinun h\xE4nen meid\xE4n teid\xE4n heid\xE4n ";
constexpr Literal_Words Person_Adessives = " minulla sinulla h\xE4nell\xE4 meill\xE4 teill\xE4 heill\xE4 ";

// The word before a noun is a person's genitive: a personal pronoun's, or a
// name's, which keeps its first letters in the English ("Tomin" Tom; at the
// sentence's start a noun's genitive is capitalised too: "Joen" River's).
bool Person_Genitive(std::string_view before, std::string_view written, const Text& english) {
    if (in_words(before, Person_Genitives)) return true;
    if (written.size() < 3 || written.back() != 'n' || written[0] < 'A' || written[0] > 'Z') return false;
    return Len(english) > 1 && Left(english, 2) == Left(Text(written), 2);
}

// A name's adessive, the name kept in the English: "Marialla on" Mary has.
bool Person_Name_Adessive(std::string_view written, const Text& english) {
    if (written.size() < 5 || written[0] < 'A' || written[0] > 'Z' || !ends_in_list(written, 3, " lla ll\xE4 "))
        return false;
    return Len(english) > 1 && Left(english, 2) == Left(Text(written), 2);
}

// A form of a verb of going: "menn\xE4", "l\xE4hte\xE4", "matkustaa", "muuttaa",
// "p\xE4\xE4st\xE4" (the openings of their forms).
bool Going_Verb(std::string_view w) {
    for (std::string_view opening : {"men", "l\xE4ht", "l\xE4hd", "matkust", "muut", "p\xE4\xE4s"})
        if (begins_with(w, opening)) return true;
    return false;
}

// The plural elatives of the personal pronouns that a quantity before them
// takes a part of ("kaksi heist\xE4": two of them), with the English group.
struct Part_Of_Row {
    std::string_view finnish;
    std::string_view group;
};
constexpr Part_Of_Row Part_Of_Pronouns[] = {
    {"meist\xE4", "of us"}, {"teist\xE4", "of you"}, {"heist\xE4", "of them"}, {"niist\xE4", "of them"}};
// The quantities before the group, with the English each takes before "of"
// (empty: its own English stays: "kaksi" two, "kuinka moni" how many).
struct Part_Quantity_Row {
    std::string_view finnish;
    std::string_view english;
};
constexpr Part_Quantity_Row Part_Quantities[] = {
    {"yksi", "one"}, {"toinen", "one"}, {"jokainen", "each"}, {"kukin", "each"}, {"moni", "many"},
    {"monet", "many"}, {"monta", ""}, {"useat", "several"}, {"useimmat", "most"}, {"harva", "few"},
    {"harvat", "few"}, {"kaikki", "all"}, {"osa", "some"}, {"jotkut", "some"}, {"muutama", "a few"},
    {"kumpi", "which"}, {"kumpikin", "each"}, {"jompikumpi", "one"}, {"kuka", "which"}, {"ketk\xE4", "which"},
    {"tahansa", ""}, {"kaksi", ""}, {"kolme", ""}, {"nelj\xE4", ""}, {"viisi", ""}, {"kuusi", ""}};

// The titles before a name and their English abbreviations: "herra Smith"
// Mr. Smith, "rouva Smith" Mrs. Smith.
struct Title_Row {
    std::string_view finnish;
    std::string_view word;
    std::string_view title;
};
constexpr Title_Row Name_Titles[] = {{"herra", "mister", "Mr."}, {"rouva", "madam", "Mrs."}};

// The negation verbs that "vaan" after them makes "just" ("\xC4l\xE4 vaan
// seiso siin\xE4", don't just stand there).
constexpr Literal_Words Vaan_Negations = " \xE4l\xE4 \xE4lk\xE4\xE4 ";
// The everyday commands that "vaan" after them, the command opening the
// sentence, makes "just" before it ("Sano vaan", just say it); singular
// and plural, each form checked with voikko.
constexpr Literal_Words Vaan_Commands =
    " tule ota mene istu katso anna sano soita kysy odota sy\xF6 jatka "
    "tulkaa ottakaa menk\xE4\xE4 istukaa katsokaa antakaa sanokaa soittakaa kysyk\xE4\xE4 odottakaa "
    "sy\xF6k\xE4\xE4 jatkakaa ";
// The words of position that "siin\xE4" after them stands for a place, "there".
constexpr Literal_Words Siina_Place_Verbs =
    " seiso seisoa seison seisot seisoo seisomme seisotte seisovat seisoi seisoin istu istua istun istut istuu "
    "istumme istutte istuvat istui istuin odota odottaa odotan odotat odottaa odotti odotin pysy pysyn pysyt "
    "pysyy pysyi pysyin makaa makasi seisokaa istukaa odottakaa pysyk\xE4\xE4 ";

// The genitives of times that "sitten" before them counts from.
constexpr Literal_Words Time_Genitives =
    " maanantain tiistain keskiviikon torstain perjantain lauantain sunnuntain tammikuun helmikuun maaliskuun "
    "huhtikuun toukokuun kes\xE4kuun hein\xE4kuun elokuun syyskuun lokakuun marraskuun joulukuun vuoden kev\xE4\xE4n "
    "kes\xE4n syksyn talven joulun p\xE4\xE4si\xE4isen aamun illan eilisen lapsuuden lapsuuteni sodan ";

// The forms of "katsoa" and what one watches rather than looks at:
// "Katsoimme televisiota", "We watched the television"; "katsoa elokuva"
// watches a film; the spoken "telkkari" and "leffa" as well.
constexpr Literal_Words Katsoa_Forms =
    " katsoa katson katsot katsoo katsomme katsotte katsovat katsoin katsoit katsoi katsoimme katsoitte katsoivat "
    "katsonut katsoneet katsomaan katsomassa katsoisin katsoisit katsoisi katsotaan katsottiin katso katsokaa ";
constexpr Literal_Words Watched_Things =
    " televisio televisiota television tv tv:t\xE4 tv:n elokuva elokuvaa elokuvan elokuvia elokuvat ottelu ottelua "
    "ottelun otteluita ottelut peli\xE4 pelin pelej\xE4 uutiset uutisia uutisten sarjaa sarjan sarjoja video videota "
    "videon videoita jalkapalloa j\xE4\xE4kiekkoa telkkari telkkaria telkkarin leffa leffaa leffan leffoja leffat ";
constexpr Verb_Forms English_Look = {"look", "looks", "looked", "looking", "looked"};
constexpr Verb_Forms English_Watch = {"watch", "watches", "watched", "watching", "watched"};

// The forms of "sattua" that a body part in the illative feels: "selk\xE4\xE4ni
// sattuu", my back hurts (not happens).
constexpr Literal_Words Sattua_Forms = " sattuu sattui sattunut sattuisi ";

// The forms of "t\xE4ytt\xE4\xE4" that an age follows: "t\xE4ytt\xE4\xE4 viisikymment\xE4",
// turns fifty (not fills).
constexpr Literal_Words Tayttaa_Forms =
    " t\xE4yt\xE4n t\xE4yt\xE4t t\xE4ytt\xE4\xE4 t\xE4yt\xE4mme t\xE4yt\xE4tte t\xE4ytt\xE4v\xE4t t\xE4ytin t\xE4ytit t\xE4ytti "
    "t\xE4ytimme t\xE4ytitte t\xE4yttiv\xE4t t\xE4ytt\xE4nyt t\xE4ytt\xE4isi t\xE4ytt\xE4m\xE4\xE4n ";

// The forms of "saada" that "valmiiksi" (ready) makes "finish": "Sain
// ty\xF6n valmiiksi", I finished the work (not "got it for ready").
constexpr Literal_Words Saada_Finish_Forms =
    " saan saat saa saamme saatte saavat sain sait sai saimme saitte saivat saanut saaneet saada saadaan "
    "saatiin saisin saisit saisi saisimme saisitte saisivat saanko saatko saako saammeko saatteko saavatko sainko saitko "
    "saiko saimmeko saitteko saivatko saisitko ";
constexpr Verb_Forms English_Get = {"get", "gets", "got", "getting", "got"};
constexpr Verb_Forms English_Finish = {"finish", "finishes", "finished", "finishing", "finished"};
constexpr Verb_Forms English_Reach = {"reach", "reaches", "reached", "reaching", "reached"};
constexpr Verb_Forms English_Succeed = {"succeed", "succeeds", "succeeded", "succeeding", "succeeded"};
constexpr Verb_Forms English_Manage = {"manage", "manages", "managed", "managing", "managed"};

// The adverbs after an object "sen" (the object is then "it").
constexpr Literal_Words Adverbs_After_Object =
    " nyt heti jo viel\xE4 huomenna t\xE4n\xE4\xE4n eilen my\xF6hemmin aina taas uudelleen uudestaan kokonaan itse "
    "pois takaisin sitten ensin pian kohta my\xF6s kyll\xE4 ehk\xE4 hyvin huonosti yksin mukaan t\xE4nne sinne ";

// "pit\xE4\xE4" by its object: "pit\xE4\xE4 tauko" takes a break, "pit\xE4\xE4
// puhe" gives a speech, "pit\xE4\xE4 lupaus" keeps a promise (the dictionary's
// "hold" elsewhere: "pit\xE4\xE4 kokous", holds a meeting).
constexpr Verb_Forms Hold = {"hold", "holds", "held", "holding", "held"};
constexpr Verb_Forms English_Take = {"take", "takes", "took", "taking", "taken"};
constexpr Verb_Forms English_Keep = {"keep", "keeps", "kept", "keeping", "kept"};
constexpr Verb_Forms Give = {"give", "gives", "gave", "giving", "given"};
struct Pitaa_Object_Row {
    Literal_Words objects;
    const Verb_Forms* english;
};
constexpr Pitaa_Object_Row Pitaa_Objects[] = {
    {" tauko tauon taukoa taukoja tauot ", &English_Take},
    {" puhe puheen puhetta puheita ", &Give},
    {" lupaus lupauksen lupausta lupauksia lupaukseni lupauksesi lupauksensa lupauksemme lupauksenne lupaustani "
     "lupaustasi lupaustaan lupauksiaan ",
     &English_Keep},
};
constexpr Literal_Words Pitaa_Object_Verbs =
    " pit\xE4\xE4 pid\xE4n pid\xE4t pid\xE4mme pid\xE4tte pit\xE4v\xE4t pidin pidit piti pidimme piditte pitiv\xE4t pidet\xE4\xE4n "
    "pidettiin pit\xE4nyt pit\xE4neet pid\xE4 pit\xE4k\xE4\xE4 pit\xE4isi pit\xE4isin pit\xE4m\xE4\xE4n pid\xE4tk\xF6 pit\xE4\xE4k\xF6 ";

// The forms of "ottaa" before "mukaan" (along) and "rennosti" (it easy):
// "Otan sateenvarjon mukaan", "I take the umbrella along"; "Ota rennosti",
// "Take it easy".
constexpr Literal_Words Ottaa_Forms =
    " ota otan otat ottaa otamme otatte ottavat otin otit otti otimme otitte ottivat otetaan otettiin ottakaa "
    "ottanut ottaneet ottamaan ottaisin ottaisit ottaisi otatko otanko ottaako otetaanko ";

// The objects of "tehd\xE4" whose English the verb decides: "tehd\xE4 maali"
// scores a goal (the dictionary's "maali" leads with "paint"), "tehd\xE4
// virhe" makes a mistake (its "error" stays elsewhere: "lokissa on virhe").
// The forms of "tehd\xE4", then each object's forms, the English verb it
// takes (none: "make" stays) and its noun in the singular and the plural.
constexpr Verb_Forms English_Score = {"score", "scores", "scored", "scoring", "scored"};
constexpr Literal_Words Tehda_Goal_Forms =
    " teen teet tekee teemme teette tekev\xE4t tein teit teki teimme teitte tekiv\xE4t tehnyt tehneet tehd\xE4 tehd\xE4\xE4n "
    "tehtiin tee tehk\xE4\xE4 tekisi tekem\xE4\xE4n ";
struct Tehda_Object_Row {
    Literal_Words objects;
    const Verb_Forms* english;
    std::string_view singular_from, singular_to, plural_from, plural_to;
    // A modifier of any kind may stand between the verb and the object
    // ("teki suuren vaikutuksen"), not only a number.
    bool any_modifier = false;
};
constexpr Tehda_Object_Row Tehda_Objects[] = {
    {" maali maalin maalia maalit maaleja maalinsa ", &English_Score, "paint", "goal", "paints", "goals"},
    {" virhe virheen virhett\xE4 virheit\xE4 virheet virheens\xE4 virheeni virheesi ", nullptr, "error", "mistake", "errors",
     "mistakes"},
    // ("tehd\xE4 vaikutus" makes an impression: "impact" elsewhere.)
    {" vaikutus vaikutuksen vaikutusta vaikutuksia ", nullptr, "impact", "impression", "impacts", "impressions", true},
    // ("tehd\xE4 muistiinpanoja" takes notes.)
    {" muistiinpanoja muistiinpanot muistiinpanonsa muistiinpanon ", &English_Take, "note", "note", "notes", "notes", true},
};

// "kova" by the noun it qualifies, read from the noun's English: "kova
// \xE4\xE4ni" a loud voice, "kova kuume" a high fever, "kova tuuli" a strong
// wind, "kova sade" heavy rain, "kova kipu" severe pain; elsewhere hard.
struct Kova_Row {
    Literal_Words nouns;
    std::string_view english;
};
constexpr Kova_Row Kova_Senses[] = {
    {" voice voices noise noises sound sounds music bang ", "loud"},
    {" fever temperature temperatures price prices pressure speed ", "high"},
    {" wind winds storm storms current currents ", "strong"},
    {" rain rainfall snowfall traffic ", "heavy"},
    {" pain pains ache headache toothache ", "severe"},
};

// The illatives of the personal pronouns ("minuun sattui": I got hurt).
constexpr Literal_Words Illative_Pronouns = " minuun sinuun h\xE4neen meihin teihin heihin ";

// The words of time between "t\xE4ytt\xE4\xE4" and the age: "t\xE4ytti viime
// vuonna viisikymment\xE4".
constexpr Literal_Words Age_Time_Words =
    " pian ensi viime t\xE4n\xE4 viikolla kuussa vuonna kev\xE4\xE4ll\xE4 kes\xE4ll\xE4 syksyll\xE4 talvella huomenna t\xE4n\xE4\xE4n eilen "
    "juuri jo kohta ";

// An illative with a possessive suffix: "jalkaani", "p\xE4\xE4h\xE4ni",
// "selk\xE4\xE4ns\xE4" (the "n" of the illative gone before the suffix).
bool Illative_Possessive(std::string_view w) {
    long cut = 0;
    if (ends_in_list(w, 2, " ni si ")) cut = 2;
    else if (ends_in_list(w, 3, " nsa ns\xE4 mme nne ")) cut = 3;
    if (cut == 0 || Len(w) < cut + 4) return false;
    const std::string_view stem = w.substr(0, w.size() - static_cast<size_t>(cut));
    const long n = Len(stem);
    const auto vowel = [](char c) { return in_words(Text(1, c), " a e i o u y \xE4 \xF6 "); };
    return (stem[n - 1] == stem[n - 2] && vowel(stem[n - 1])) || (stem[n - 2] == 'h' && vowel(stem[n - 1]));
}

// A number that can be an age: in figures, or a numeral word.
bool Age_Number(std::string_view w) {
    if (w.empty()) return false;
    if (w[0] >= '0' && w[0] <= '9') return true;
    static constexpr std::string_view Numerals[] = {"yksi", "kaksi", "kolme", "nelj\xE4", "viisi", "kuusi", "seitsem\xE4n",
                                               "kahdeksan", "yhdeks\xE4n", "kymmenen", "sata"};
    for (std::string_view n : Numerals)
        if (w.substr(0, n.size()) == n) return true;
    return false;
}

// The adverbs that stand between the negation verb and "tee": "en koskaan
// tee", "ei en\xE4\xE4 tee".
constexpr Literal_Words Tee_Negated_Adverbs = " koskaan ikin\xE4 en\xE4\xE4 viel\xE4 edes kyll\xE4 nyt sit\xE4 siis itse ";
constexpr Literal_Words Tee_Negation_Verbs =
    " ei en et emme ette eiv\xE4t \xE4l\xE4 \xE4lk\xE4\xE4 etten ettet ettei ettemme ettette etteiv\xE4t ";

// Where "l\xE4hte\xE4" goes to: an illative, an allative or an adverb of
// direction ("l\xE4hti kotiin": went home); with none of them it leaves.
bool Destination(const Text& w) {
    if (in_words(w, " kotiin ulos pois sis\xE4\xE4n t\xE4nne sinne tuonne yl\xF6s alas takaisin matkaan johonkin jonnekin ")) return true;
    const long n = Len(w);
    if (n < 4) return false;
    if (ends_with(w, "lle") || ends_with(w, "seen") || ends_with(w, "siin") || ends_with(w, "hin")) return true;
    return w[n - 1] == 'n' && w[n - 2] == w[n - 3] && in_words(Text(1, w[n - 2]), " a e i o u y \xE4 \xF6 ");
}

// The last word of `slot` as a form of `from`: that word replaced by the same
// form of `to`; `past` picks the past where the plain form and the past are
// one ("put"). An empty result: the last word is no form of `from`.
Text Last_Verb_As(const Text& slot, const Verb_Forms& from, const Verb_Forms& to, bool past) {
    const long blank = InStrRev(slot, " ");
    const Text head = blank > 0 ? Left(slot, blank) : Text();
    const Text last = blank > 0 ? Mid(slot, blank + 1) : slot;
    if (past && last == from.past) return head + to.past;
    if (last == from.plain) return head + to.plain;
    if (last == from.third) return head + to.third;
    if (last == from.past) return head + to.past;
    if (last == from.ing) return head + to.ing;
    if (last == from.participle) return head + to.participle;
    return Text();
}

// The meals that "laittaa" prepares, in the partitive, and their English
// (none for "ruokaa": "laittaa ruokaa" is "cook").
struct Food_Row {
    std::string_view partitive;
    std::string_view english;
};
constexpr Food_Row Foods[] = {
    {"ruokaa", ""},           {"p\xE4iv\xE4llist\xE4", "dinner"}, {"illallista", "dinner"}, {"aamiaista", "breakfast"},
    {"aamupalaa", "breakfast"}, {"lounasta", "lunch"},             {"iltapalaa", "supper"},
};

// A word in the illative or the allative: where a thing is put ("Laitoin
// ruokaa j\xE4\xE4kaappiin": "I put food in the fridge").
bool Put_Into(const Text& w) {
    const long n = Len(w);
    if (n < 4) return false;
    if (ends_with(w, "lle") || ends_with(w, "seen") || ends_with(w, "siin")) return true;
    if (w[n - 1] != 'n') return false;
    return (w[n - 2] == w[n - 3] && in_words(Text(1, w[n - 2]), " a e i o u y \xE4 \xF6 ")) ||
           (w[n - 3] == 'h' && w[n - 2] != 'i');
}

// The forms of "k\xE4yd\xE4" (go, visit); not those of "k\xE4ytt\xE4\xE4" (use).
constexpr Literal_Words Kayda_Forms =
    " k\xE4yd\xE4 k\xE4yn k\xE4yt k\xE4y k\xE4ymme k\xE4ytte k\xE4yv\xE4t k\xE4vin k\xE4vit k\xE4vi k\xE4vimme "
    "k\xE4vitte k\xE4viv\xE4t k\xE4ynyt k\xE4yneet k\xE4ykk\xE4\xE4 k\xE4ydess\xE4\xE4n k\xE4yd\xE4\xE4n k\xE4ytiin ";

// What one goes to with "k\xE4yd\xE4" and no article: "k\xE4yd\xE4 koulua" is
// "go to school", "k\xE4yd\xE4 t\xF6iss\xE4" "go to work".
struct Visit_Row {
    std::string_view finnish;
    std::string_view english;
};
constexpr Visit_Row Visits[] = {
    {"koulua", "to school"},     {"yliopistoa", "to university"}, {"lukiota", "to high school"},
    {"t\xF6iss\xE4", "to work"}, {"kirkossa", "to church"},        {"kouluissa", "to school"},
};

// Verb government: the case of the word after a verb picks the English verb
// or the preposition before that word ("odotan bussia": i wait for the bus,
// "luotan sinuun": i trust you, "kirja kuuluu minulle": the book belongs to
// me). The cases, as the Finnish ending tells them.
enum class Governed { Elative, Illative, Allative, Partitive, Ablative };

// One verb and the case it governs: the openings of its Finnish forms (the
// strong and the weak grade), the English verb that the look-up gives it,
// the English verb it becomes (none: it stays) and the preposition before
// the governed word (empty: none, the case's own preposition goes).
struct Government_Row {
    Literal_Words openings;
    Governed governed;
    const Verb_Forms* english;
    const Verb_Forms* becomes;
    std::string_view preposition;
    // A verb of state: its English never in the progressive ("kuuluu": belongs).
    bool state = false;
    // The governed word must be a person: a personal pronoun or a name.
    bool person = false;
    // A noun: only in the nominative or partitive, not the genitive or
    // accusative in -n ("otin kirjan laukusta" took the book from the
    // bag), and not before a name (a place: "kuvia Pariisista").
    bool noun = false;
};
constexpr Verb_Forms Like = {"like", "likes", "liked", "liking", "liked"};
constexpr Verb_Forms Think = {"think", "thinks", "thought", "thinking", "thought"};
// Adjectives that govern a case, in one form.
constexpr Verb_Forms Proud = {"proud", "proud", "proud", "proud", "proud"};
constexpr Verb_Forms Interested = {"interested", "interested", "interested", "interested", "interested"};
constexpr Verb_Forms Angry = {"angry", "angry", "angry", "angry", "angry"};
constexpr Verb_Forms Happy = {"happy", "happy", "happy", "happy", "happy"};
constexpr Verb_Forms Worried = {"worried", "worried", "worried", "worried", "worried"};
constexpr Verb_Forms Enjoy = {"enjoy", "enjoys", "enjoyed", "enjoying", "enjoyed"};
constexpr Verb_Forms Wait = {"wait", "waits", "waited", "waiting", "waited"};
constexpr Verb_Forms Trust = {"trust", "trusts", "trusted", "trusting", "trusted"};
constexpr Verb_Forms Believe = {"believe", "believes", "believed", "believing", "believed"};
constexpr Verb_Forms Love = {"love", "love", "love", "love", "love"};
constexpr Verb_Forms Know = {"know", "know", "know", "know", "know"};
constexpr Verb_Forms Hear = {"hear", "hears", "heard", "hearing", "heard"};
constexpr Verb_Forms Belong = {"belong", "belongs", "belonged", "belonging", "belonged"};
constexpr Verb_Forms Answer = {"answer", "answers", "answered", "answering", "answered"};
constexpr Verb_Forms Care = {"care", "care", "care", "care", "care"};
constexpr Verb_Forms Tell = {"tell", "tells", "told", "telling", "told"};
constexpr Verb_Forms Talk = {"talk", "talks", "talked", "talking", "talked"};
constexpr Verb_Forms Speak = {"speak", "speaks", "spoke", "speaking", "spoken"};
constexpr Verb_Forms Listen = {"listen", "listens", "listened", "listening", "listened"};
constexpr Verb_Forms Look = {"look", "looks", "looked", "looking", "looked"};
constexpr Verb_Forms Search = {"search", "searches", "searched", "searching", "searched"};
constexpr Verb_Forms Help = {"help", "helps", "helped", "helping", "helped"};
constexpr Verb_Forms Say = {"say", "says", "said", "saying", "said"};
constexpr Verb_Forms Show = {"show", "shows", "showed", "showing", "shown"};
constexpr Verb_Forms Teach = {"teach", "teaches", "taught", "teaching", "taught"};
constexpr Verb_Forms Promise = {"promise", "promises", "promised", "promising", "promised"};
constexpr Verb_Forms Join = {"join", "joins", "joined", "joining", "joined"};
constexpr Verb_Forms Affect = {"affect", "affects", "affected", "affecting", "affected"};
constexpr Verb_Forms Touch = {"touch", "touches", "touched", "touching", "touched"};
constexpr Verb_Forms Concentrate = {"concentrate", "concentrates", "concentrated", "concentrating", "concentrated"};
constexpr Verb_Forms Disappointed = {"disappointed", "disappointed", "disappointed", "disappointed", "disappointed"};
constexpr Verb_Forms Laugh = {"laugh", "laughs", "laughed", "laughing", "laughed"};
constexpr Verb_Forms Shout = {"shout", "shouts", "shouted", "shouting", "shouted"};
constexpr Verb_Forms Smile = {"smile", "smiles", "smiled", "smiling", "smiled"};
constexpr Verb_Forms Fear = {"fear", "fears", "feared", "fearing", "feared"};
constexpr Verb_Forms Ask = {"ask", "asks", "asked", "asking", "asked"};
constexpr Verb_Forms Know_Of = {"know", "knows", "knew", "knowing", "known"};
constexpr Verb_Forms Borrow = {"borrow", "borrows", "borrowed", "borrowing", "borrowed"};
constexpr Verb_Forms Lend = {"lend", "lends", "lent", "lending", "lent"};
constexpr Verb_Forms Worry = {"worry", "worries", "worried", "worrying", "worried"};
constexpr Verb_Forms Afford = {"afford", "affords", "afforded", "affording", "afforded"};
constexpr Verb_Forms Late = {"late", "late", "late", "late", "late"};
constexpr Verb_Forms Chat = {"chat", "chats", "chatted", "chatting", "chatted"};
constexpr Verb_Forms Consist = {"consist", "consists", "consisted", "consisting", "consisted"};
constexpr Verb_Forms Blame = {"blame", "blames", "blamed", "blaming", "blamed"};
constexpr Verb_Forms Thank = {"thank", "thanks", "thanked", "thanking", "thanked"};
constexpr Verb_Forms Write = {"write", "writes", "wrote", "writing", "written"};
constexpr Verb_Forms Remind = {"remind", "reminds", "reminded", "reminding", "reminded"};
constexpr Verb_Forms Fight = {"fight", "fights", "fought", "fighting", "fought"};
constexpr Verb_Forms Punish = {"punish", "punishes", "punished", "punishing", "punished"};
constexpr Verb_Forms Refuse = {"refuse", "refuses", "refused", "refusing", "refused"};
// Nouns that govern an elative, in the singular and the plural (the other
// three forms repeat the singular): what a picture or a story is of.
constexpr Verb_Forms Image = {"image", "images", "image", "image", "image"};
constexpr Verb_Forms Picture = {"picture", "pictures", "picture", "picture", "picture"};
constexpr Verb_Forms Example = {"example", "examples", "example", "example", "example"};
constexpr Verb_Forms Story = {"story", "stories", "story", "story", "story"};
constexpr Verb_Forms Book = {"book", "books", "book", "book", "book"};
constexpr Verb_Forms Movie = {"movie", "movies", "movie", "movie", "movie"};
constexpr Verb_Forms Question = {"question", "questions", "question", "question", "question"};
constexpr Verb_Forms Information = {"information", "information", "information", "information", "information"};

// The governing verbs. Made by hand from the everyday verbs whose English
// takes another preposition than the case's own (or none), each Finnish
// form checked with voikko and each English text with hunspell.
constexpr Government_Row Governments[] = {
    {" tykk\xE4 tyk\xE4 ", Governed::Elative, &Like, nullptr, "", true},
    // ("pit\xE4\xE4" with an elative likes: "pid\xE4n siit\xE4", i like it, "en
    // pit\xE4nyt elokuvasta", i did not like the film.)
    {" pid pit ", Governed::Elative, &Hold, &Like, "", true},
    {" naut ", Governed::Elative, &Enjoy, nullptr, ""},
    {" odot ", Governed::Partitive, &Wait, nullptr, "for"},
    {" luot ", Governed::Illative, &Trust, nullptr, "", true},
    {" usko ", Governed::Illative, &Believe, nullptr, "in", true},
    {" rakastu ", Governed::Illative, &Love, nullptr, "with"},
    {" tutustu ", Governed::Illative, &Know, nullptr, ""},
    {" kuulu ", Governed::Allative, &Hear, &Belong, "to", true},
    {" kuulu ", Governed::Allative, &Belong, nullptr, "to", true},
    {" vastas vastaa vastat vastann vastaam vastaav ", Governed::Allative, &Answer, nullptr, ""},
    {" huoleh ", Governed::Elative, &Care, nullptr, "of"},
    // ("\xE4l\xE4 huolehdi" with an elative: "do not worry about it".)
    {" \xE4l\xE4 \xE4lk ", Governed::Elative, &Worry, nullptr, "about"},
    // ("minulla on varaa" with an illative affords it, with no "to":
    // "Meill\xE4 ei ole varaa autoon", we cannot afford a car.)
    {" minull sinull h\xE4nell meill teill heill ", Governed::Illative, &Afford, nullptr, ""},
    {" kert kerro ", Governed::Elative, &Tell, nullptr, "about"},
    {" puhu puhe ", Governed::Elative, &Talk, nullptr, "about"},
    {" puhu puhe ", Governed::Elative, &Speak, nullptr, "about"},
    // ("liitty\xE4 meihin": join us, "vaikuttaa minuun": affects me, "koskea
    // h\xE4neen": touch him, the first two with a person, "koskea siihen"
    // touch it with a thing too; "keskitty\xE4 ty\xF6h\xF6n":
    // concentrate on the work, "petty\xE4 h\xE4neen": disappointed in him;
    // "nauraa, huutaa, hymyill\xE4 jollekulle": laugh, shout, smile at
    // someone; "pel\xE4t\xE4" a verb of state: fears, not "is fearing".)
    {" liitt liity ", Governed::Illative, &Join, nullptr, "", false, true},
    {" vaikut vaikuta ", Governed::Illative, &Affect, nullptr, "", false, true},
    {" kosk ", Governed::Illative, &Touch, nullptr, "", false, false},
    {" keskit keskity ", Governed::Illative, &Concentrate, nullptr, "on"},
    {" pety pett ", Governed::Illative, &Disappointed, nullptr, "in"},
    {" naur ", Governed::Allative, &Laugh, nullptr, "at"},
    {" huud huut ", Governed::Allative, &Shout, nullptr, "at"},
    {" hymy ", Governed::Allative, &Smile, nullptr, "at"},
    {" pelk pel\xE4 ", Governed::Partitive, &Fear, nullptr, "", true},
    // ("kysy\xE4" asks the person in the ablative: "kysy opettajalta", ask
    // the teacher.)
    {" kysy kysee ", Governed::Ablative, &Ask, nullptr, ""},
    // ("tiet\xE4\xE4" with an elative knows about it: "tied\xE4n autoista",
    // i know about cars.)
    {" tied tiet ", Governed::Elative, &Know_Of, nullptr, "about", true},
    {" kuunte kuunne ", Governed::Partitive, &Listen, nullptr, "to"},
    {" kuunte kuunne ", Governed::Partitive, &Hear, &Listen, "to"},
    {" etsi ets ", Governed::Partitive, &Look, nullptr, "for"},
    {" etsi ets ", Governed::Partitive, &Search, nullptr, "for"},
    {" autt auta ", Governed::Partitive, &Help, nullptr, ""},
    {" ajatt ajatel ajattel ", Governed::Partitive, &Think, nullptr, "about"},
    // ("miett\xE4\xE4" with a partitive thinks about it: "mietin sit\xE4", i
    // thought about it.)
    {" miet ", Governed::Partitive, &Think, nullptr, "about"},
    // ("my\xF6h\xE4sty\xE4" with an elative is late for it: "my\xF6h\xE4styin
    // bussista", i was late for the bus.)
    {" my\xF6h\xE4st ", Governed::Elative, &Late, nullptr, "for"},
    // Verbs of giving and saying: the person in the allative is the English
    // indirect object, with no "to" ("kertoi minulle": told me, "antoi
    // Tomille": gave Tom); "sanoa" to a person tells.
    {" kert kerr ", Governed::Allative, &Tell, nullptr, "", false, true},
    {" sano san ", Governed::Allative, &Say, &Tell, "", false, true},
    {" ant ann ", Governed::Allative, &Give, nullptr, "", false, true},
    {" n\xE4yt ", Governed::Allative, &Show, nullptr, "", false, true},
    {" n\xE4yt ", Governed::Allative, &Look, &Show, "", false, true},
    {" opet ", Governed::Allative, &Teach, nullptr, "", false, true},
    {" lupa lupaa lupas ", Governed::Allative, &Promise, nullptr, "", false, true},
    // ("lainata" to a person lends: "Lainaan sinulle kirjan", I lend you a book.)
    {" laina lainas ", Governed::Allative, &Borrow, &Lend, "", false, true},
    // Adjectives with the case they govern ("ylpe\xE4 pojasta": proud of the
    // boy, "kiinnostunut kirjasta": interested in the book, "vihainen
    // opettajalle": angry with the teacher, "iloinen lahjasta": happy about
    // the gift, "huolissaan pojasta": worried about the boy).
    {" ylpe ", Governed::Elative, &Proud, nullptr, "of"},
    {" kiinnos ", Governed::Elative, &Interested, nullptr, "in"},
    {" viha ", Governed::Allative, &Angry, nullptr, "with"},
    {" iloi ", Governed::Elative, &Happy, nullptr, "about"},
    {" huoli ", Governed::Elative, &Worried, nullptr, "about"},
    // More verbs with an elative ("juttelimme elokuvasta": we chatted about
    // the film, "koostuu kolmesta osasta": consists of three parts,
    // "syytti minua siit\xE4": blamed me for it, "kiitin h\xE4nt\xE4
    // lahjasta": thanked him for the gift, "kysyin junasta": asked about the
    // train, "maksoin kirjasta": paid for the book).
    {" jut ", Governed::Elative, &Chat, nullptr, "about"},
    {" kysy kysee ", Governed::Elative, &Ask, nullptr, "about"},
    {" koost ", Governed::Elative, &Consist, nullptr, "of", true},
    {" syyt ", Governed::Elative, &Blame, nullptr, "for"},
    {" kiit ", Governed::Elative, &Thank, nullptr, "for"},
    {" kirjoit ", Governed::Elative, &Write, nullptr, "about"},
    {" muistut ", Governed::Elative, &Remind, nullptr, "of"},
    {" maks ", Governed::Elative, &Pay, nullptr, "for"},
    {" taist ", Governed::Elative, &Fight, nullptr, "for"},
    {" rangais rankais ", Governed::Elative, &Punish, nullptr, "for"},
    {" kielt\xE4yt kielt\xE4yd ", Governed::Elative, &Refuse, nullptr, ""},
    // Nouns in the nominative or partitive before an elative ("kuva
    // koirasta": a picture of a dog, "tarina kuninkaasta": a story about a
    // king, "tietoa autoista": information about cars).
    {" kuva ", Governed::Elative, &Image, &Picture, "of", false, false, true},
    {" esime ", Governed::Elative, &Example, nullptr, "of", false, false, true},
    {" tarin ", Governed::Elative, &Story, nullptr, "about", false, false, true},
    {" kirja ", Governed::Elative, &Book, nullptr, "about", false, false, true},
    {" elokuv ", Governed::Elative, &Movie, nullptr, "about", false, false, true},
    {" kysymy ", Governed::Elative, &Question, nullptr, "about", false, false, true},
    {" tieto tietoa ", Governed::Elative, &Information, nullptr, "about", false, false, true},
};

// The first letters of the openings above: a word before the object that
// opens with none of them governs nothing.
constexpr std::string_view Government_Firsts = "tnolurkvhpeas\xE4yimj";
// The words that may stand between a head above and its governed word, and
// their first letters.
constexpr Literal_Words Pronouns_Between =
    " minulle sinulle h\xE4nelle meille teille heille minulta sinulta h\xE4nelt\xE4 meilt\xE4 teilt\xE4 heilt\xE4 ";
constexpr Literal_Words Between_Head_And_Case =
    " minulle sinulle h\xE4nelle meille teille heille minulta sinulta h\xE4nelt\xE4 meilt\xE4 teilt\xE4 heilt\xE4 "
    "kanssani kanssasi kanssaan kanssamme kanssanne "
    "mit\xE4\xE4n jotain jotakin paljon lis\xE4\xE4 enemm\xE4n v\xE4h\xE4n aina usein taas jatkuvasti joskus ";
// (As written, in lower case: the list's own test of lengths and first and
// last letters turns most words away before a search.)
bool Between_Word(std::string_view w) { return in_words(w, Between_Head_And_Case); }

// Whether w is a form of the English verb of some row above (the forms
// gathered once): a verb of none is turned away before the rows are read.
bool Government_Verb_Form(std::string_view w) {
    static const std::unordered_set<std::string_view> Forms = [] {
        std::unordered_set<std::string_view> forms;
        for (const Government_Row& row : Governments)
            for (const std::string_view f : {row.english->plain, row.english->third, row.english->past, row.english->ing,
                                             row.english->participle})
                forms.insert(f);
        return forms;
    }();
    return Forms.count(w) != 0;
}

// The case of a Finnish word as its ending tells it, for the cases above.
bool Governed_Case(std::string_view w, Governed governed) {
    const long n = Len(w);
    if (n < 3) return false;
    switch (governed) {
        case Governed::Elative:
            return ends_in_list(w, 3, " sta st\xE4 ") || w == "siit\xE4" ||
                   (n > 5 && (ends_in_list(w, 5, " stani st\xE4ni stasi st\xE4si ") ||
                              ends_in_list(w, 4, " staan st\xE4\xE4n ")));
        case Governed::Illative:
            if (in_words(w, " minuun sinuun h\xE4neen meihin teihin heihin siihen t\xE4h\xE4n niihin n\xE4ihin ")) return true;
            if (n < 4) return false;
            if (ends_with(w, "seen") || ends_with(w, "siin")) return true;
            if (w[n - 1] != 'n') return false;
            if (w[n - 3] == 'h' && in_words(Text(1, w[n - 2]), " a e i o u y \xE4 \xF6 ")) return true;
            return w[n - 2] == w[n - 3] && in_words(Text(1, w[n - 2]), " a e i o u y \xE4 \xF6 ");
        case Governed::Allative:
            return ends_with(w, "lle") || (n > 5 && ends_in_list(w, 5, " lleni llesi lleen ")) ||
                   (n > 6 && ends_in_list(w, 6, " llemme llenne "));
        case Governed::Ablative:
            return ends_in_list(w, 3, " lta lt\xE4 ") ||
                   (n > 5 && ends_in_list(w, 5, " ltani lt\xE4ni ltasi lt\xE4si ltaan lt\xE4\xE4n ")) ||
                   (n > 6 && ends_in_list(w, 6, " ltamme lt\xE4mme ltanne lt\xE4nne "));
        case Governed::Partitive:
            // (-usta, -yst\xE4: the partitive of a noun in -us, "vastausta".)
            return (w[n - 1] == 'a' || w[n - 1] == '\xE4') &&
                   (!ends_in_list(w, 3, " ssa ss\xE4 lla ll\xE4 sta st\xE4 lta lt\xE4 ") ||
                    ends_in_list(w, 4, " usta yst\xE4 ")) &&
                   !ends_in_list(w, 2, " na n\xE4 ") &&
                   // (A participle with a person ending is a clause, no object:
                   // "pelk\xE4si voivansa", feared he could.)
                   !ends_in_list(w, 5, " vansa v\xE4ns\xE4 vamme v\xE4mme vanne v\xE4nne ");
    }
    return false;
}

// The necessive verbs after the genitive of the person, as the look-up
// writes them ("on pakko" one token), and the possessives that the genitive of a
// pronoun became, with the subject each stands for.
constexpr Literal_Words Necessive_Verbs = " t\xE4ytyy t\xE4ytyi pit\xE4\xE4 piti tarvitsee tarvitsi ";
constexpr Literal_Words Conditional_Necessive_Verbs = " t\xE4ytyisi tarvitsisi ";
constexpr const char* Necessive_Possessive_Subjects[][2] = {
    {"my", "i"}, {"your", "you"}, {"his", "he"}, {"her", "she"}, {"our", "we"}, {"their", "they"},
    {"this", "this"}, {"that", "that"}, {"its", "it"},
};
// A quantifier or indefinite pronoun in the genitive as the necessive's
// person, by its Finnish form: "Kaikkien t\xE4ytyy sy\xF6d\xE4" is "Everyone has
// to eat", not "Of all must eat"; the third column says the English verb
// takes "-s". After the genitive of a personal pronoun ("meid\xE4n
// kaikkien") the two are that pronoun and "all": "we all".
constexpr const char* Necessive_Quantifier_Subjects[][3] = {
    {"kaikkien", "everyone", "s"}, {"jokaisen", "everyone", "s"}, {"muiden", "the others", ""},
    {"molempien", "both", ""},     {"kummankin", "both", ""},
};
constexpr const char* Necessive_Pronoun_All[][2] = {
    {"meid\xE4n", "we all"}, {"teid\xE4n", "you all"}, {"heid\xE4n", "they all"},
};

// A genitive in the plural by its ending ("-den", "-tten", "-sten", "-ien",
// "-ojen" and the like: "opettajien", "lasten"); "veljen" is singular.
bool Plural_Genitive(const Text& genitive) {
    const Text w = LCase(genitive);
    return ends_in_list(w, 3, " den ien ") || ends_in_list(w, 4, " tten sten ojen \xF6jen ajen \xE4jen ujen yjen ");
}

// The prepositions that the look-up gives a word for its case.
constexpr Literal_Words Case_Prepositions = " from about of to into in on for at with ";

// The partitive of a passive present participle (or of a verbal noun in
// -minen) after "olla" or a quantity is a thing to be done: "Minulla on
// paljon luettavaa" is "I have a lot to read", "Onko sinulla mit\xE4\xE4n
// juotavaa?" "Do you have anything to drink?". The participles of the everyday verbs, each checked with voikko,
// and the English infinitive after "to".
struct To_Do_Row {
    std::string_view partitive;
    std::string_view english;
};
constexpr To_Do_Row Things_To_Do[] = {
    {"sanottavaa", "say"},           {"teht\xE4v\xE4\xE4", "do"},           {"sy\xF6t\xE4v\xE4\xE4", "eat"},
    {"juotavaa", "drink"},           {"luettavaa", "read"},             {"kysytt\xE4v\xE4\xE4", "ask"},
    {"salattavaa", "hide"},          {"ajateltavaa", "think about"},    {"kerrottavaa", "tell"},
    {"menetett\xE4v\xE4\xE4", "lose"}, {"pel\xE4tt\xE4v\xE4\xE4", "fear"},  {"n\xE4ht\xE4v\xE4\xE4", "see"},
    {"katsottavaa", "watch"},        {"opittavaa", "learn"},            {"tarjottavaa", "offer"},
    {"annettavaa", "give"},          {"puettavaa", "wear"},             {"puhuttavaa", "talk about"},
    {"selitett\xE4v\xE4\xE4", "explain"}, {"lis\xE4tt\xE4v\xE4\xE4", "add"}, {"kirjoitettavaa", "write"},
    {"korjattavaa", "fix"},          {"siivottavaa", "clean"},          {"huolehdittavaa", "take care of"},
    {"h\xE4vett\xE4v\xE4\xE4", "be ashamed of"},
    // (The partitive of the verbal noun in -minen says the same: "paljon
    // tekemist\xE4", a lot to do.)
    {"tekemist\xE4", "do"}, {"sy\xF6mist\xE4", "eat"}, {"juomista", "drink"}, {"lukemista", "read"},
};
// The quantities before such a participle, and what each becomes before
// "to" (empty: its slot stays).
struct To_Do_Quantity {
    std::string_view finnish;
    std::string_view english;
};
constexpr To_Do_Quantity To_Do_Quantities[] = {
    {"paljon", "a lot"}, {"v\xE4h\xE4n", ""}, {"jotain", ""}, {"jotakin", ""}, {"mit\xE4\xE4n", ""},
    {"muuta", ""},       {"enemm\xE4n", ""},   {"tarpeeksi", ""}, {"liikaa", ""},  {"yht\xE4\xE4n", "anything"},
    {"hieman", ""},      {"kaikenlaista", ""},
};
// The forms of "olla" that own the thing to do, and the words that may stand
// between them and it ("on aina sanottavaa", "ei ole sinulle mit\xE4\xE4n
// sanottavaa").
constexpr Literal_Words To_Do_Olla = " on ole oli ollut olisi olla ";
constexpr Literal_Words To_Do_Between = " aina taas nyt viel\xE4 t\xE4n\xE4\xE4n huomenna usein ";

}  // namespace

namespace {
// LCase(w), made in place for a short w: a copy of its own, which no later
// write of the word or its token changes.
class Lowered {
  public:
    explicit Lowered(std::string_view w) {
        if (stage::lower_in_place(w, short_)) {
            view_ = std::string_view(short_, w.size());
        } else {
            long_ = LCase(w);
            view_ = long_;
        }
    }
    Lowered(const Lowered&) = delete;
    Lowered& operator=(const Lowered&) = delete;
    operator std::string_view() const { return view_; }
    std::string_view view() const { return view_; }

  private:
    char short_[48];
    Text long_;
    std::string_view view_;
};
// The first two characters of w in lower case, as LCase makes them.
class Opening {
  public:
    explicit Opening(std::string_view w) {
        if (w.size() >= 2 && static_cast<unsigned char>(w[0]) < 0x80 && static_cast<unsigned char>(w[1]) < 0x80) {
            // Two ASCII characters: A to Z by their offset, as LCase lowers them.
            for (int k = 0; k < 2; ++k) {
                const auto c = static_cast<unsigned char>(w[k]);
                pair_[k] = static_cast<char>(static_cast<unsigned>(c - 'A') < 26u ? c + 32 : c);
            }
        } else {
            stage::lower_in_place(w.substr(0, 2), pair_);
        }
    }
    // The word opens with the two characters p.
    bool is(const char (&p)[3]) const { return pair_[0] == p[0] && pair_[1] == p[1]; }

  private:
    char pair_[2] = {0, 0};
};
}  // namespace

// The adessive plural of a noun in -si with its stem in -se- ("lapsilla",
// "k\xE4sill\xE4"; the singular is "lapsella") before "on" or "oli": the look-up
// reads the singular, and the possessor's verb is "has" ("Lapsilla on
// koira": "The children have a dog"). Loan words in -ssi, -ksi, -isi and
// -ysi ("bussilla", "taksilla", "kriisill\xE4") are singular.
void Stage_1::Adessive_Plural_Possessor() {
    // (Told before the lower case is made: the word has seven letters or
    // more and its last three are "-lla" or "-ll\xE4" in any case.)
    if (E.Plural_Flag > 0 || word.size() < 7) return;
    {
        const auto lower = [&](size_t back) { return Lower_Byte(static_cast<unsigned char>(word[word.size() - back])); };
        if (lower(3) != 'l' || lower(2) != 'l' || (lower(1) != 'a' && lower(1) != 0xE4)) return;
    }
    const Text w = LCase(word);
    if (E.Plural_Flag > 0 || Len(w) < 7 || !ends_in_list(w, 5, " silla sill\xE4 ")) return;
    if (in_list(Mid(w, Len(w) - 5, 1), " s k i y ")) return;
    // A name ("Ruotsilla": "Sweden has") is of the i-stem.
    Text& slot = E.slot(O);
    if (E.Dictionary_Class == 2 || (!slot.empty() && slot[0] >= 'A' && slot[0] <= 'Z' && O > 1)) return;
    const Text senses = E.Slot_Sense_Lists.Get_Or(O, "");
    const size_t colon = senses.find(':');
    if (colon != Text::npos && colon + 1 < senses.size() && senses[colon + 1] == '2') return;
    for (const char* verb : {" has", " had"}) {
        if (!ends_with(slot, verb)) continue;
        const Text noun = Left(slot, Len(slot) - Len(Text(verb)));
        if (noun.empty() || shared::contains(noun, " ")) return;
        slot = noun;
        E.Plural_Flag = 1;
        DO(Make_English_Plural(E));
        E.slot(O) = E.slot(O) + (Text(verb) == " has" ? " have" : " had");
        return;
    }
}

// "jotain" or "mit\xE4\xE4n" before the partitive of an adjective that stands
// alone is "something", "anything" and the adjective ("Haluan jotain uutta":
// I want something new); the later rule that makes "something" before a
// modifier "some" is for a modifier before its noun.
Flow Stage_1::Something_Of_Kind() {
    if (O < 3 || word.empty() || tok_or(E, S - 1) != " ") return Flow::Go_On;
    const char last = word.back();
    if (last != 'a' && last != '\xE4') return Flow::Go_On;
    const std::string_view prior = tok_or(E, S - 2);
    if (prior.empty() || (prior[0] != 'j' && prior[0] != 'J' && prior[0] != 'm' && prior[0] != 'M')) return Flow::Go_On;
    if (E.Word_Class != 5 || !E.Pending_Word.empty()) return Flow::Go_On;
    const Lowered before(prior);
    if (!in_words(before.view(), " jotain jotakin mit\xE4\xE4n ")) return Flow::Go_On;
    if (!stage_1::in_words_lower(prev_at(), " something anything ")) return Flow::Go_On;
    // A noun in the partitive after the adjective is what it describes
    // ("jotain uutta ruokaa": some new food); the word goes on.
    const std::string_view next = tok_or(E, S + 2);
    if (tok_or(E, S + 1) == " " && !next.empty() && (next.back() == 'a' || next.back() == '\xE4')) return Flow::Go_On;
    return finish(E, "05");
}

// The elative after "puhumattakaan" (let alone), directly or after a
// genitive, takes no preposition: "puhumattakaan h\xE4nen rohkeudestaan" is
// "let alone his courage".
void Stage_1::Let_Alone_Elative() {
    if (E.Pending_Word.empty() || O < 3 || !in_words(E.Pending_Word, " from about of ")) return;
    const auto let_alone = [&](long k) { return k >= 1 && Lower_Case_Is(tok_or(E, k), "puhumattakaan"); };
    if (!let_alone(S - 2) && !(let_alone(S - 4) && ends_with(LCase(tok_or(E, S - 2)), "n"))) return;
    if (!Governed_Case(Lowered(word).view(), Governed::Elative)) return;
    E.Pending_Word.clear();
}

// The verb after a modal question verb or a negation verb and the
// pronoun that repeats its person is the plain verb, no progressive:
// "Voitteko te kirjoittaa?" can you write, "Mikset sin\xE4 kysy h\xE4nelt\xE4?"
// why don't you ask him.
constexpr Literal_Words Person_Pronouns = " min\xE4 sin\xE4 h\xE4n me te he ";
constexpr Literal_Words Plain_Verb_Heads =
    " voinko voitko voiko voimmeko voitteko voivatko voisinko voisitko voisiko voisimmeko voisitteko voisivatko "
    "osaanko osaatko osaako osaammeko osaatteko osaavatko ";
// (The negation verb after "miksi", as "mikset" is split: "miksi et".)
constexpr Literal_Words Negation_Verbs = " en et ei emme ette eiv\xE4t ";

Flow Stage_1::Plain_Verb_After_Pronoun() {
    if (E.Word_Class != 3 || O < 5 || S < 5 || tok_or(E, S - 1) != " " || tok_or(E, S - 3) != " ") return Flow::Go_On;
    if (!stage_1::in_words_lower(tok_or(E, S - 2), Person_Pronouns)) return Flow::Go_On;
    if (!stage_1::in_words_lower(tok_or(E, S - 4), Plain_Verb_Heads) &&
        !(S > 6 && stage_1::in_words_lower(tok_or(E, S - 4), Negation_Verbs) && Lower_Case_Is(tok_or(E, S - 6), "miksi")))
        return Flow::Go_On;
    const Text& slot = E.slot(O);
    if (slot.empty() || shared::contains(slot, " ") || !Lower_Case_Is(word, E.Headword)) return Flow::Go_On;
    return finish(E, "03");
}

// A genitive and the partitive of a passive past participle say when: "after"
// the genitive's owner did it ("Elokuvan loputtua": after the film ended,
// "Tomin saavuttua": after Tom arrived). The participle's English, a past
// or a plain verb, becomes the past.
Flow Stage_1::After_Genitive_Participle() {
    const long n = Len(word);
    if (E.Word_Class != 3 || n < 6 || O < 3 || tok_or(E, S - 1) != " ") return Flow::Go_On;
    const char last = word[static_cast<size_t>(n - 1)];
    if (last != 'a' && last != '\xE4') return Flow::Go_On;
    const Lowered source_text(word);
    const std::string_view source = source_text.view();
    if (!ends_in_list(source, 4, " ttua tty\xE4 ltua lty\xE4 ntua nty\xE4 rtua rty\xE4 stua sty\xE4 ")) return Flow::Go_On;
    const std::string_view genitive = tok_or(E, S - 2);
    if (Len(genitive) < 3 || genitive.back() != 'n' ||
        stage_1::in_words_lower(genitive, " minun sinun h\xE4nen meid\xE4n teid\xE4n heid\xE4n sen t\xE4m\xE4n tuon "))
        return Flow::Go_On;
    Text owner = prev_at();
    if (ends_with(owner, "'s")) owner = Left(owner, Len(owner) - 2);
    // (The look-up may have read the participle as "when" and a verb.)
    if (owner.empty() || shared::contains(owner, " ") || !(E.Pending_Word.empty() || E.Pending_Word == "when"))
        return Flow::Go_On;
    Text verb = E.slot(O);
    if (begins_with(verb, "when ")) verb = Mid(verb, 6);
    if (verb.empty() || shared::contains(verb, " ")) return Flow::Go_On;
    const Text past = ends_with(verb, "ed") ? verb : English_Past_Of(E, verb);
    if (past.empty() || (past == verb && !ends_with(verb, "ed"))) return Flow::Go_On;
    const bool name = owner[0] >= 'A' && owner[0] <= 'Z' && S > 3;
    DO(prev() = "after " + (name ? owner : "the " + LCase(owner)) + " " + past);
    DO(E.flag(O - 2) = 0);
    DO(E.set_mark_at(O - 2, "  "));
    DO(E.set_code_at(O - 2, "03"));
    E.Pending_Word.clear();
    E.Plural_Flag = 0;
    O -= 2;
    return Flow::Finished;
}

// "huvittaa" or "haluttaa" with a name, "ket\xE4\xE4n" or a pronoun the
// look-up read alone in the partitive before it, and an infinitive after
// it: the one in the partitive feels like doing it ("Tomia ei huvita
// opiskella": Tom does not feel like studying, "Ket\xE4\xE4n ei huvittanut
// tanssia": nobody felt like dancing). The verb's slot is made "feel like"
// (the person's slot the subject); the -ing form follows below. True when
// the slots were so made.
constexpr Literal_Words Feel_Like_Verbs = " huvittaa huvitti huvita huvittanut haluttaa halutti haluta haluttanut ";
constexpr const char* Partitive_Object_Subjects[][2] = {
    {"me", "I"}, {"you", "you"}, {"him", "he"}, {"her", "she"}, {"us", "we"}, {"them", "they"},
};
bool Stage_1::Feeling_Like_Of_Name() {
    const std::string_view verb_token = tok_or(E, S - 2);
    if (verb_token.size() < 5 || (verb_token[0] != 'h' && verb_token[0] != 'H')) return false;
    const Lowered verb(verb_token);
    if (!in_words(verb.view(), Feel_Like_Verbs) || O < 3) return false;
    const bool negated = S > 4 && stage_1::in_words_lower(tok_or(E, S - 4), " ei ") && tok_or(E, S - 3) == " ";
    const long person = negated ? S - 6 : S - 4;
    const long person_slot = negated ? O - 6 : O - 4;
    if (person < 1 || person_slot < 1 || tok_or(E, person + 1) != " ") return false;
    // (The verb's slot: "huvita" under "ei" takes the negation's slot into it.)
    if (negated) {
        const Text negation = LCase(Trim(slot_at(O - 4)));
        if (!negation.empty() && negation != "no" && negation != "not" && negation != "did not") return false;
    }
    const Text person_token = Text(tok_or(E, person));
    const Text person_lower = LCase(person_token);
    const Text english = Trim(slot_at(person_slot));
    if (english.empty() || shared::contains(english, " ")) return false;
    Text subject;
    bool nobody = false;
    if (person_lower == "ket\xE4\xE4n" && negated) {
        subject = "nobody";
        nobody = true;
    } else {
        for (const auto& row : Partitive_Object_Subjects)
            if (LCase(english) == row[0]) subject = row[1];
        // A name, in the partitive ("Tomia", "Mariaa": Tom, Mary).
        if (subject.empty() && capitalised(english) && capitalised(person_token) && ends_in_list(person_lower, 1, " a \xE4 "))
            subject = english;
    }
    if (subject.empty()) return false;
    const bool past = verb.view().find("tti") != std::string_view::npos || ends_with(verb.view(), "nut");
    const bool plural = in_list(subject, " I you we they ");
    Text feel;
    if (negated && !nobody) feel = past ? "did not feel like" : plural ? "do not feel like" : "does not feel like";
    else feel = past ? "felt like" : plural ? "feel like" : "feels like";
    DO(E.slot(person_slot) = person_slot == 1 ? shared::capitalise(subject) : subject);
    if (negated) DO(E.slot(O - 4).clear());
    DO(E.slot(O - 2) = feel);
    return true;
}

// The infinitive after "feel like" (the look-up's "minua ei huvita": i do
// not feel like) is the -ing form: "Minua ei huvita l\xE4hte\xE4" is "I do not
// feel like leaving".
Flow Stage_1::Feel_Like_Ing() {
    if (E.Word_Class != 3 || O < 3 || tok_or(E, S - 1) != " ") return Flow::Go_On;
    if (!ends_with(prev_at(), "feel like")) {
        if (!Feeling_Like_Of_Name()) return Flow::Go_On;
    }
    const char last = word.empty() ? ' ' : word.back();
    if (last != 'a' && last != '\xE4') return Flow::Go_On;
    Text& slot = E.slot(O);
    if (begins_with(slot, "to ")) DO(slot = Mid(slot, 4));
    if (slot.empty() || shared::contains(slot, " ")) return Flow::Go_On;
    E.Ing_Form_Flag = 1;
    DO(Make_Ing_Form(E));
    E.Ing_Form_Flag = 0;
    return finish(E, "03");
}

// A thing to be done after "olla" or a quantity (the table above).
Flow Stage_1::Thing_To_Do() {
    // Only a word in "-vaa", "-v\xE4\xE4" or "-mistA" can be one.
    const long n = Len(word);
    if (n < 8 || O < 3 ||
        !(ends_with(word, "vaa") || ends_with(word, "v\xE4\xE4") || ends_with(word, "mist\xE4") || ends_with(word, "mista")))
        return Flow::Go_On;
    const Lowered source_text(word);
    const std::string_view source = source_text.view();
    const To_Do_Row* row = nullptr;
    for (const To_Do_Row& r : Things_To_Do)
        if (source == r.partitive) row = &r;
    if (row == nullptr) return Flow::Go_On;
    // The owner's "olla" or a quantity before it, over at most two words
    // between (an allative person, an adverb of time).
    const To_Do_Quantity* quantity = nullptr;
    bool owned = false;
    bool next_to = false;
    long k = S - 2;
    for (int between = 0; k >= 1 && between <= 2; ++between, k -= 2) {
        const Lowered before(tok_or(E, k));
        for (const To_Do_Quantity& q : To_Do_Quantities)
            if (before.view() == q.finnish) quantity = &q;
        next_to = between == 0;
        if (quantity != nullptr) break;
        // (The owner and "on" may stand in one slot, "he has", the owner's
        // token before the word.)
        if (in_words(before.view(), To_Do_Olla) || stage::Ends_In_Be_Or_Have(E, O - 2 * (between + 1))) {
            owned = true;
            break;
        }
        if (!in_words(before.view(), To_Do_Between) && !ends_with(before.view(), "lle")) break;
    }
    if (quantity == nullptr && !owned) return Flow::Go_On;
    const Text to_do = "to " + Text(row->english);
    // Anything where the clause is negated or asked, something elsewhere
    // ("Minulla ei ole salattavaa": I do not have anything to hide).
    bool any = tok_or(E, E.Source_Count) == "?";
    for (long j = 1; j < S && !any; j += 2)
        any = stage_1::in_words_lower(shared::first_word(tok_or(E, j)), " ei en et emme ette eiv\xE4t onko oliko ");
    // (The negation may stand in the owner's slot already: "he does not have".)
    for (long j = 1; j < O && !any; ++j) any = shared::contains(" " + E.slot(j) + " ", " not ");
    const Text thing = any ? "anything" : "something";
    if (quantity != nullptr && next_to) {
        // The quantity's slot with "to" and the verb: "a lot to read",
        // "nothing else" as "anything else" after the negation.
        // (A degree before the quantity keeps it: "liian paljon", too much.)
        const bool degree = S > 4 && stage_1::in_words_lower(tok_or(E, S - 4), " liian niin kovin aika ");
        const Text amount = quantity->finnish == "muuta" ? thing + " else"
                            : quantity->english.empty() || degree ? Text(prev_at())
                                                                  : Text(quantity->english);
        DO(prev() = amount + " " + to_do);
        // (The whole is the object, a noun phrase: no later rule takes the
        // article of "a lot" for a modifier's.)
        DO(E.set_code_at(O - 2, "01"));
        E.Pending_Word.clear();
        E.Plural_Flag = 0;
        O -= 2;
        return Flow::Finished;
    }
    // "olla" alone before it: something to do; a quantity further back
    // keeps its own slot.
    DO(E.slot(O) = quantity != nullptr ? to_do : thing + " " + to_do);
    E.Pending_Word.clear();
    E.Plural_Flag = 0;
    return finish(E, "05");
}

Flow Stage_1::Everyday_Senses() {
    if (Verb_Government() == Flow::Finished) return Flow::Finished;
    if (Thing_To_Do() == Flow::Finished) return Flow::Finished;
    if (After_Genitive_Participle() == Flow::Finished) return Flow::Finished;
    if (Something_Of_Kind() == Flow::Finished) return Flow::Finished;
    Let_Alone_Elative();
    Adessive_Plural_Possessor();
    Text& slot = E.slot(O);
    const std::string_view prior = O > 2 ? tok_or(E, S - 2) : std::string_view();
    const bool joined = O > 2 && tok_or(E, S - 1) == " ";
    // Each rule below holds only for a word or a word before it that begins
    // with one of a few pairs of letters (or, for a modifier, ends in "-mpi"), and
    // none of the tests before those letters can fault: any other word goes
    // on without its lower cases made.
    {
        const Opening src(word);
        const Opening bef(prior);
        const long c = E.Word_Class;
        const bool joined_word =
            joined && (src.is("te") || bef.is("se") || bef.is("ko") || bef.is("pi") || src.is("mu") || src.is("re") || src.is("ma") || src.is("vi") ||
                       ((src.is("ta") || src.is("pu") || src.is("lu")) && Opening(tok_or(E, S - 4)).is("pi")) || src.is("sa") || src.is("va") || src.is("vu") || bef.is("t\xE4") ||
                       (src.is("pa") && bef.is("aj")) || (src.is("la") && (bef.is("au") || bef.is("ku"))) || (bef.is("te") && (src.is("t\xF6") || src.is("ty"))) || bef.is("k\xE4") ||
                       (bef.is("so") && (c < 3 || c == 9)) || (bef.is("ma") && c < 3) || (bef.is("ka") && c < 3) || src.is("ky") || bef.is("yh") || src.is("jo") || bef.is("si") || src.is("\xE4\xE4") || src.is("pi") || bef.is("la") ||
                       (c == 5 && !word.empty() && (word.back() == 'i' || word.back() == 'I')) || src.is("n\xE4") || bef.is("n\xE4") ||
                       src.is("me") || src.is("he") || src.is("ni") || bef.is("he") || bef.is("ro") || src.is("si") || src.is("yh"));
        // (An age after "t\xE4ytt\xE4\xE4" and words of time.)
        const bool age = joined && (c == 5 || (!word.empty() && word[0] >= '0' && word[0] <= '9')) && S > 4 &&
                         (Opening(tok_or(E, S - 4)).is("t\xE4") || Opening(tok_or(E, S - 6)).is("t\xE4"));
        if (!joined_word && !age && !(src.is("l\xE4") && (c == 3 || c == 9)) && !(src.is("ma") && c == 3) &&
            !(src.is("p\xE4") && c == 3) && !(bef.is("on") && c == 3) && !(O == 1 && (src.is("se") || src.is("si") || src.is("te"))) && !src.is("sy"))
            return Flow::Go_On;
    }
    const Lowered source_text(word);
    const Lowered before_text(prior);
    const std::string_view source = source_text.view();
    const std::string_view before = before_text.view();

    // "tee" after the negation verb is the verb "tehd\xE4", not the noun "tee"
    // (tea): "En tee sit\xE4" is "I do not do it".
    if (joined && source == "tee" && E.Word_Class != 3 && in_words(before, Tee_Negation_Verbs)) {
        DO(slot = "do");
        E.Word_Class = 3;
        E.Plural_Flag = 0;
    }
    // "tee" after the negation verb and an adverb is "tehd\xE4" too: "He
    // eiv\xE4t koskaan tee sit\xE4", "They never do it".
    // (The look-up may join the two in one token: "ei en\xE4\xE4".)
    const size_t joint = before.find(' ');
    if (joined && source == "tee" && E.Word_Class != 3 &&
        (joint != std::string_view::npos
             ? in_words(before.substr(0, joint), Tee_Negation_Verbs) && in_words(before.substr(joint + 1), Tee_Negated_Adverbs)
             : in_words(before, Tee_Negated_Adverbs) && S > 4 && tok_or(E, S - 3) == " " &&
                   stage_1::in_words_lower(tok_or(E, S - 4), Tee_Negation_Verbs))) {
        DO(slot = "do");
        E.Word_Class = 3;
        E.Plural_Flag = 0;
    }
    // "sen" before an adverb is the object "it", no possessive: "Teen sen
    // nyt" is "I do it now", "Korjaan sen huomenna" "I fix it tomorrow".
    if (joined && before == "sen" && Lower_Case_Is(prev_at(), "its") &&
        (in_words(source, Adverbs_After_Object) || (Len(source) > 4 && ends_with(source, "sti")) ||
         // (or before its verb: "Noin sen tekisin", "That is how I would do
         // it"; an agent participle is the possessive's, "sen tekem\xE4"; a
         // verb in its dictionary form is left to the rules of the
         // pronoun before it.)
         (E.Word_Class == 3 && !Lower_Case_Is(E.Headword, source) && !ends_in_list(source, 2, " ma m\xE4 ") &&
          !ends_in_list(source, 3, " man m\xE4n mat m\xE4t "))))
        DO(prev() = Left(prev_at(), 1) == "I" ? Text("It") : Text("it"));
    // "kova" before a noun of sound, heat, weather or pain: "Tomilla on
    // kova \xE4\xE4ni", "Tom has a loud voice".
    if (joined && E.Word_Class < 3 && begins_with(before, "kov") && ends_with(prev_at(), "hard")) {
        const long blank = InStrRev(slot, " ");
        const Text noun = LCase(blank > 0 ? Mid(slot, blank + 1) : slot);
        for (const Kova_Row& row : Kova_Senses)
            if (in_words(noun, row.nouns)) {
                DO(prev() = Left(prev_at(), Len(prev_at()) - 4) + Text(row.english));
                break;
            }
    }
    // "pit\xE4\xE4" with a break, a speech or a promise as its object, the
    // object right after it or after one modifier: "Pidet\xE4\xE4n pitk\xE4
    // tauko", "Let's take a long break".
    if (joined && E.Word_Class < 3) {
        const bool next_to = in_words(before, Pitaa_Object_Verbs);
        const bool one_between = !next_to && S > 4 && tok_or(E, S - 3) == " " && O > 4 &&
                                 stage_1::in_words_lower(tok_or(E, S - 4), Pitaa_Object_Verbs);
        if (next_to || one_between) {
            for (const Pitaa_Object_Row& row : Pitaa_Objects) {
                if (!in_words(source, row.objects)) continue;
                const long at = next_to ? O - 2 : O - 4;
                const Text verb = Last_Verb_As(slot_at(at), Hold, *row.english, false);
                if (!verb.empty()) DO(E.slot(at) = verb);
                break;
            }
        }
    }
    // "tehd\xE4 maali" scores a goal, "tehd\xE4 virhe" makes a mistake, also
    // with a number between: "H\xE4n teki kaksi maalia", "He scored two
    // goals".
    if (joined && E.Word_Class < 3 &&
        (begins_with(source, "ma") || begins_with(source, "vi") || begins_with(source, "va") || begins_with(source, "mu"))) {
        const bool next_to = in_words(before, Tehda_Goal_Forms);
        const bool word_between = !next_to && S > 4 && tok_or(E, S - 3) == " " && O > 4 &&
                                  stage_1::in_words_lower(tok_or(E, S - 4), Tehda_Goal_Forms);
        const bool one_between = word_between && Age_Number(before);
        for (const Tehda_Object_Row& row : Tehda_Objects) {
            if (!(next_to || one_between || (word_between && row.any_modifier)) || !in_words(source, row.objects)) continue;
            const long at = next_to ? O - 2 : O - 4;
            Text verb = Last_Verb_As(slot_at(at), Make, row.english != nullptr ? *row.english : Make, false);
            if (verb.empty()) verb = Last_Verb_As(slot_at(at), Do_Forms, row.english != nullptr ? *row.english : Make, false);
            if (!verb.empty()) {
                DO(E.slot(at) = verb);
                DO(slot = stage::replace_whole_words(stage::replace_whole_words(slot, row.plural_from, row.plural_to),
                                                     row.singular_from, row.singular_to));
            }
            break;
        }
    }
    // "ottaa mukaan" takes along, "ottaa rennosti" takes it easy: "mukaan"
    // after the verb or its object is no "according to".
    if (joined && (source == "mukaan" || source == "rennosti")) {
        const bool next_to = in_words(before, Ottaa_Forms);
        const bool one_between = !next_to && S > 4 && tok_or(E, S - 3) == " " &&
                                 stage_1::in_words_lower(tok_or(E, S - 4), Ottaa_Forms);
        if (source == "rennosti" && next_to) {
            DO(slot = "it easy");
        } else if (source == "mukaan" && (next_to || one_between)) {
            if (begins_with(slot, "according to")) DO(slot = "along" + Mid(slot, 13));
            else if (begins_with(prev_at(), "according to ")) DO(prev() = Mid(prev_at(), 14) + " along");
            else if (slot == "according") DO(slot = "along");
        }
    }
    // "ajaa" with the beard shaves: "H\xE4n ajoi partansa", "He shaved his
    // beard".
    if (joined && begins_with(before, "aj") && in_words(source, Parta_Forms)) {
        const Text shave = Last_Verb_As(prev_at(), English_Drive, English_Shave, begins_with(before, "ajoi"));
        if (!shave.empty()) DO(prev() = shave);
    }
    // The sun or the moon sets: "Aurinko laski" is "The sun set", not
    // "counted".
    if (joined && E.Word_Class == 3 && in_words(before, Heavenly_Bodies) && in_words(source, Laskea_Forms)) {
        const Text set = Last_Verb_As(slot, English_Count, English_Set, false);
        if (!set.empty()) DO(slot = set);
    }
    // "yhdess\xE4" before an elative plural is "in one of", not "together":
    // "Yhdess\xE4 taloista asuu mies", "In one of the houses lives a man";
    // "yhdess\xE4 niist\xE4" in one of them.
    if (joined && before == "yhdess\xE4" && E.Word_Class != 5 && ends_with(LCase(prev_at()), "together") &&
        (ends_in_list(source, 4, " ista ist\xE4 ") || in_words(source, " niist\xE4 heist\xE4 meist\xE4 teist\xE4 n\xE4ist\xE4 noista "))) {
        // (An article a rule put before "together" goes with it.)
        DO(prev() = O == 3 ? Text("In one of") : Text("in one of"));
        for (const char* preposition : {"from ", "about ", "of ", "out of "})
            if (begins_with(slot, preposition)) {
                DO(slot = Mid(slot, Len(Text(preposition)) + 1));
                break;
            }
        if (slot == "they") DO(slot = "them");
        // (A pronoun holds its "of": a later rule drops an "of" that ends
        // the slot before a pronoun.)
        if (E.Word_Class > 2) {
            DO(prev() = Left(prev_at(), Len(prev_at()) - 3));
            DO(slot = "of " + slot);
        }
    }
    // A quantity before the plural elative of a personal pronoun takes a
    // part of the group: "Kaksi heist\xE4 tuli", "Two of them came";
    // "jokainen meist\xE4" each of us, "toinen heist\xE4" one of them.
    if (joined && (begins_with(source, "me") || begins_with(source, "te") || begins_with(source, "he") || begins_with(source, "ni"))) {
        for (const Part_Of_Row& group : Part_Of_Pronouns) {
            if (source != group.finnish) continue;
            for (const Part_Quantity_Row& quantity : Part_Quantities) {
                if (before != quantity.finnish) continue;
                // ("kuka" asks: "kuka meist\xE4" which of us; "kuka tahansa"
                // is anyone: any one of us.)
                const bool anyone = Lower_Case_Is(prev_at(), "anyone");
                if ((before == "kuka" || before == "ketk\xE4") && !anyone && !Lower_Case_Is(prev_at(), "who") &&
                    !Lower_Case_Is(prev_at(), "which"))
                    break;
                if (anyone) {
                    DO(prev() = Left(prev_at(), 3) + " one");
                    DO(slot = Text(group.group));
                    E.Plural_Flag = 0;
                    return finish(E, "09");
                }
                if (!quantity.english.empty()) {
                    const bool capital = capitalised(prev_at()) && O == 3;
                    DO(prev() = capital ? UCase(Left(Text(quantity.english), 1)) + Mid(Text(quantity.english), 2)
                                        : Text(quantity.english));
                }
                DO(slot = Text(group.group));
                // (A group of more than one takes the plural verb: "two of
                // us are", "one of us is"; after "monta" a question's "how
                // many" takes the word after it for its noun.)
                E.Plural_Flag = in_words(quantity.english, " one each which ") || before == "monta" ? 0 : 1;
                return finish(E, "09");
            }
            break;
        }
    }
    // A title before a name is the English title: "Herra Smith tuli", "Mr.
    // Smith came" (the look-up's "mister" and its article go).
    if (joined && !word.empty() && word[0] >= 'A' && word[0] <= 'Z') {
        for (const Title_Row& row : Name_Titles) {
            if (before != row.finnish) continue;
            const Text english = LCase(prev_at());
            if (english == row.word || english == "the " + Text(row.word) || english == "a " + Text(row.word))
                DO(prev() = Text(row.title));
            break;
        }
    }
    // "vaan" after the negation of a command is "just": "\xC4l\xE4 vaan
    // seiso siin\xE4", "Don't just stand there" (after a negated verb it is
    // "but": "Se ei ole punainen vaan sininen").
    if (joined && source == "vaan" && in_words(before, Vaan_Negations)) DO(slot = "just");
    // After a command that opens the sentence it is "just" before the
    // command: "Tule vaan sis\xE4\xE4n", "Just come in" (a plural's "please"
    // goes with it).
    if (joined && source == "vaan" && O == 3 && in_words(before, Vaan_Commands)) {
        Text command = LCase(prev_at());
        if (begins_with(command, "please ")) command = Mid(command, 8);
        if (!command.empty() && !shared::contains(command, " ")) {
            DO(prev() = "Just");
            DO(slot = command);
        }
    }
    // The plural of "syntym\xE4p\xE4iv\xE4" is one person's birthday party:
    // "Tervetuloa syntym\xE4p\xE4ivilleni", "Welcome to my birthday party"
    // (the singular stays "birthday": "Hyv\xE4\xE4 syntym\xE4p\xE4iv\xE4\xE4").
    // (A compound keeps its plural: "syntym\xE4p\xE4iv\xE4juhlat" birthday parties.)
    if (E.Plural_Flag > 0 && begins_with(source, "syntym\xE4p\xE4iv") &&
        (ends_with(slot, "birthday") || ends_with(slot, "birthdays"))) {
        DO(slot = stage::replace_whole_words(stage::replace_whole_words(slot, "birthdays", "birthday"), "birthday",
                                             "birthday party"));
        E.Plural_Flag = 0;
    }
    // "vain" right after the negation verb is "just", before the negation:
    // "En vain ymm\xE4rr\xE4 sit\xE4", "I just do not understand it" (word by
    // word "I do not only understand"); with "vaan" or "my\xF6s" later in the
    // sentence it is "not only ... but also" and stays. (Where the negation's
    // slot holds no "do not" yet, "ei" after its subject, it stays too.)
    if (joined && source == "vain" && in_words(before, Negation_Verbs)) {
        bool only = false;
        for (long k = S + 2; k <= E.Source_Count && !only; k += 2)
            only = stage_1::in_words_lower(tok_or(E, k), " vaan my\xF6s mutta ");
        Text negated = prev_at();
        bool placed = false;
        for (const char* negation : {"do not", "does not", "did not", "cannot", "could not", "will not", "would not"}) {
            const long at = InStr(LCase(negated), Text(negation));
            if (at == 0 || placed) continue;
            negated = Left(negated, at - 1) + "just " + Mid(negated, at);
            placed = true;
        }
        // (A past participle after it makes the negation's tense later:
        // "En vain voinut", "I just could not".)
        const Lowered next(tok_or(E, S + 2));
        if (ends_in_list(next.view(), 3, " nut nyt eet ")) placed = false;
        if (!only && placed) {
            DO(prev() = negated);
            DO(slot.clear());
            E.Plural_Flag = 0;
            O -= 2;
            return Flow::Finished;
        }
    }
    // "siin\xE4" after a verb of standing, sitting, waiting or staying is
    // the place, "there": "Seiso siin\xE4!", "Stand there!" ("Mit\xE4 siin\xE4
    // on?": what is in it, stays).
    if (joined && source == "siin\xE4" && in_words(before, Siina_Place_Verbs)) DO(slot = "there");
    // "Siin\xE4 on" opening a statement points at a place: "Siin\xE4 on
    // kirja", "There is a book" (a question keeps "in it": "Mit\xE4 siin\xE4
    // on?").
    if (O == 1 && source == "siin\xE4" && tok_or(E, S + 1) == " " && in_list(LCase(tok_or(E, S + 2)), " on oli ") &&
        tok_or(E, E.Source_Count) != "?")
        DO(slot = "there");
    // "yht\xE4\xE4n" before a participle or closing its clause is "at all":
    // "Et ole yht\xE4\xE4n muuttunut", "You have not at all changed" (before a
    // noun it is "any": "yht\xE4\xE4n rahaa"); "sitten" before it goes with
    // it ("Et ole sitten yht\xE4\xE4n muuttunut").
    if (joined && source == "yht\xE4\xE4n") {
        const std::string_view after = tok_or(E, S + 1) == " " ? tok_or(E, S + 2) : std::string_view();
        const Lowered next(after);
        // ("jos yht\xE4\xE4n" is "if any".)
        if (before != "jos" && (after.empty() || ends_in_list(next.view(), 3, " nut nyt eet ttu tty "))) {
            if (before != "sitten" || !in_words(LCase(prev_at()), " then since ")) {
                DO(slot = "at all");
            } else {
                DO(prev() = "at all");
                DO(slot.clear());
                E.Plural_Flag = 0;
                O -= 2;
                return Flow::Finished;
            }
        }
    }
    // "Selv\xE4" alone opening the sentence, before its mark, is the reply
    // "OK": "Selv\xE4, tulen huomenna", "OK, I will come tomorrow" (a clause
    // goes on after it: "Selv\xE4 asia", "Onko selv\xE4?" stay "clear").
    if (O == 1 && source == "selv\xE4" && in_list(Trim(tok_or(E, S + 1)), " . ! , ")) DO(slot = "OK");
    // "Terve" alone opening the sentence, before its mark, is the greeting
    // "Hi": "Terve!", "Terve, Matti!" ("Olen terve" stays "healthy").
    if (O == 1 && source == "terve" && in_list(Trim(tok_or(E, S + 1)), " . ! , ")) DO(slot = "Hi");
    // "\xE4\xE4ni" and "pituus" of a person: after a person's genitive
    // ("Tomin \xE4\xE4ni" Tom's voice, "h\xE4nen pituutensa" his height), or
    // what a person has ("H\xE4nell\xE4 on kaunis \xE4\xE4ni": a beautiful voice,
    // with at most two modifiers between).
    if (joined && E.Word_Class < 3 && (begins_with(source, "\xE4\xE4n") || begins_with(source, "pituu"))) {
        for (const Person_Sense_Row& row : Person_Senses) {
            if (!in_words(source, row.forms)) continue;
            // (A first or second person's suffix is a person's: "pituutesi".)
            bool person = in_words(source, " pituuteni pituutesi pituutemme pituutenne ") ||
                          Person_Genitive(before, prior, prev_at());
            // (The look-up joins "on" to the person's slot: "he has".)
            for (long k = 2; !person && k <= 6 && S - k >= 1; k += 2)
                person = (stage_1::in_words_lower(tok_or(E, S - k), Person_Adessives) ||
                          Person_Name_Adessive(tok_or(E, S - k), slot_at(O - k))) &&
                         (ends_with(LCase(slot_at(O - k)), " has") || ends_with(LCase(slot_at(O - k)), " have"));
            if (person) DO(slot = stage::replace_whole_words(slot, Text(row.thing), Text(row.person)));
            break;
        }
    }
    // "johonkin" after a verb of going is "somewhere": "Menn\xE4\xE4nk\xF6
    // johonkin?", "Shall we go somewhere?" (elsewhere "to something"; before
    // its noun in the illative it is "some": "johonkin kaupunkiin").
    if (joined && source == "johonkin" && Going_Verb(before) && !ends_with(tok_or(E, S + 2), "n"))
        DO(slot = "somewhere");
    // "sitten" before the genitive of a time is "since": "sitten maanantain"
    // since Monday, "sitten vuoden 2010" since the year 2010 (elsewhere
    // "then", and "ago" after a length of time).
    // ("sitten viime kerran" since the last time, "sitten viime vuoden".)
    if (joined && before == "sitten" && Lower_Case_Is(prev_at(), "then") &&
        (in_words(source, Time_Genitives) || source == "viime"))
        DO(prev() = O == 3 ? Text("Since") : Text("since"));
    // "kyll\xE4" inside its clause, after a word of it, stresses what the
    // clause says and is no answer: "P\xE4rj\xE4\xE4n kyllä" is "I will manage", "Tom
    // ei kyllä tule" "Tom is not coming" (a "yes" only opens a clause).
    // (Not after an interjection or a mark: "No kyll\xE4", "well, yes"; nor
    // before a comma, where it is the answer: "Vastaus on kyll\xE4, ...".) The
    // word goes with the slot before it, as if it were not there.
    if (joined && source == "kyll\xE4" && !prior.empty() && Finnish_Letter(prior[0]) &&
        !stage_1::in_words_lower(prior, " ja mutta vaan niin no joo jaa aivan ai oi ") &&
        !begins_with(tok_or(E, S + 1), ",")) {
        DO(slot.clear());
        E.Plural_Flag = 0;
        O -= 2;
        return Flow::Finished;
    }
    // "n\xE4in" closing its clause after what it tells of is "like this":
    // "Tee se n\xE4in", "Do it like this" (after "min\xE4" it is the verb,
    // "Min\xE4 n\xE4in", "I saw").
    if (joined && source == "n\xE4in" && Lower_Case_Is(slot, "such") && before != "min\xE4" &&
        !tok_or(E, S + 1).empty() && tok_or(E, S + 1) != " " && !begins_with(tok_or(E, S + 1), "-"))
        DO(slot = "like this");
    // After "n\xE4in": a partitive plural or a pronoun's partitive is what was
    // seen ("N\xE4in kauheita unia", "I saw terrible dreams"; "n\xE4in h\xE4nt\xE4"
    // I saw him); a modifier or an adverb without a preposition is measured
    // by it: "n\xE4in kauan" this long, "n\xE4in kallis" this expensive.
    if (joined && before == "n\xE4in" && ends_with(LCase(prev_at()), "such")) {
        if (in_words(source, Partitive_Pronouns) ||
            ((E.Word_Class < 3 || E.Word_Class == 5) && ends_in_list(source, 3, " ita it\xE4 ") && Len(source) > 5))
            DO(prev() = "i saw");
        else if ((E.Word_Class == 5 || (E.Word_Class == 8 && (ends_with(source, "sti") || in_words(source, " kauan paljon pitk\xE4\xE4n usein my\xF6h\xE4\xE4n ")))) &&
                 !stage::holds_blank(slot) && O > 2 &&
                 // (A modifier in a local case takes its preposition later:
                 // "n\xE4in kalliissa", in such an expensive.)
                 !ends_in_list(source, 3, " ssa ss\xE4 sta st\xE4 lla ll\xE4 lta lt\xE4 lle "))
            DO(prev() = O == 3 ? Text("This") : Text("this"));
    }
    // "katsoa" with a film, a match or the television as its object
    // watches it: "Katsoin elokuvan", "I watched a film" (not "looked").
    if (joined && E.Word_Class < 3 && in_words(source, Watched_Things) && in_words(before, Katsoa_Forms)) {
        const Text watch = Last_Verb_As(prev_at(), English_Look, English_Watch, begins_with(before, "katsoi"));
        if (!watch.empty()) DO(prev() = watch);
    }
    // "sattua" after a body part in the illative hurts: "Selk\xE4\xE4ni sattuu"
    // is "My back hurts", not "To my back happens"; the body part is the
    // subject, with no preposition ("minuun sattui": I got hurt, stays).
    if (joined && E.Word_Class == 3 && in_words(source, Sattua_Forms) && (Governed_Case(before, Governed::Illative) || Illative_Possessive(before)) &&
        !in_words(before, Illative_Pronouns)) {
        const Text hurt = Last_Verb_As(slot, English_Happen, English_Hurt, begins_with(source, "sattui"));
        if (!hurt.empty()) {
            DO(slot = hurt);
            for (const char* preposition : {"to ", "into ", "To ", "Into "})
                if (begins_with(prev_at(), preposition)) {
                    DO(prev() = Mid(prev_at(), Len(Text(preposition)) + 1));
                    break;
                }
        }
    }
    // "t\xE4ytt\xE4\xE4" with a number is an age turned: "H\xE4n t\xE4ytti
    // kolmekymment\xE4" is "He turned thirty".
    // (Words of time may stand between: "T\xE4ytin viime viikolla 30".)
    if (joined && Age_Number(source)) {
        for (long k = 2; k <= 6 && k < S; k += 2) {
            const Text verb = LCase(tok_or(E, S - k));
            if (in_words(verb, Tayttaa_Forms)) {
                // (The words of time may share a slot: "last week".)
                for (long m = 2; m <= k && m < O; m += 2) {
                    const Text turn = Last_Verb_As(slot_at(O - m), English_Fill, English_Turn, true);
                    if (turn.empty()) continue;
                    DO(E.slot(O - m) = turn);
                    break;
                }
                break;
            }
            // (A token may hold two words of time: "viime vuonna".)
            const long blank = InStrRev(verb, " ");
            if (!in_words(blank > 0 ? Mid(verb, blank + 1) : verb, Age_Time_Words) || tok_or(E, S - k - 1) != " ") break;
        }
    }
    // "k\xE4\xE4nt\xE4\xE4" with a language in the translative translates
    // into it: "H\xE4n k\xE4\xE4nsi kirjeen ranskaksi" is "He translated the
    // letter into French" (an object or words of time may stand between).
    if (joined && E.Word_Class == 5 && ends_with(source, "ksi") && begins_with(slot, "in ") && Len(slot) > 3) {
        for (long k = 2; k <= 8 && k < S; k += 2) {
            const Lowered verb(tok_or(E, S - k));
            if (!Kaantaa_Form(verb.view())) continue;
            for (long m = 2; m <= k && m < O; m += 2) {
                // (The look-up may have made it "translate" already, by a text
                // beside it: "k\xE4\xE4nsi runon".)
                const bool past = begins_with(verb.view(), "k\xE4\xE4ns");
                Text translate = Last_Verb_As(slot_at(O - m), English_Turn, English_Translate, past);
                if (translate.empty()) translate = Last_Verb_As(slot_at(O - m), English_Translate, English_Translate, past);
                if (translate.empty()) continue;
                DO(E.slot(O - m) = translate);
                DO(slot = "into " + UCase(Mid(slot, 4, 1)) + Mid(slot, 5));
                break;
            }
            break;
        }
    }
    // "vuotta" after the age that "t\xE4ytt\xE4\xE4" turns goes: "H\xE4n t\xE4ytti
    // viisikymment\xE4 vuotta" is "He turned fifty", not "fifty years".
    if (joined && source == "vuotta" && Age_Number(before) && O > 4) {
        for (long k = 4; k <= 8 && k < S; k += 2) {
            if (stage_1::in_words_lower(tok_or(E, S - k), Tayttaa_Forms)) {
                // (The rule above made the verb "turn"; the words of time
                // may share a slot, so the verb is looked for back to it.)
                bool turned = false;
                for (long m = 2; m <= k && m < O && !turned; m += 2) turned = shared::contains(LCase(slot_at(O - m)), "turn");
                if (!turned) break;
                if (E.Pending_Word == "for") E.Pending_Word.clear();
                O -= 2;
                return Flow::Finished;
            }
            if (tok_or(E, S - k - 1) != " ") break;
        }
    }
    // "saada" with "valmiiksi" after it or after its object finishes:
    // "Saan raportin valmiiksi huomenna" is "I will finish the report
    // tomorrow" (an adverb may stand between: "Saan sen jo valmiiksi");
    // "valmiiksi" and its "for" go.
    if (joined && source == "valmiiksi") {
        for (long k = 2; k <= 6 && k < S && k < O; k += 2) {
            if (!stage_1::in_words_lower(tok_or(E, S - k), Saada_Finish_Forms)) {
                if (tok_or(E, S - k - 1) != " ") break;
                continue;
            }
            const Text finish_verb = Last_Verb_As(slot_at(O - k), English_Get, English_Finish, true);
            if (finish_verb.empty()) break;
            DO(E.slot(O - k) = finish_verb);
            for (long m = O - k + 2; m < O; m += 2)
                if (begins_with(slot_at(m), "for ")) DO(E.slot(m) = Mid(slot_at(m), 5));
            if (begins_with(E.Pending_Word, "for")) E.Pending_Word.clear();
            if (begins_with(E.Previous_Pending_Word, "for")) E.Previous_Pending_Word.clear();
            O -= 2;
            return Flow::Finished;
        }
    }
    // "k\xE4yd\xE4" with a place in a local case goes there ("K\xE4yn kaupassa":
    // "I go to the shop", "H\xE4n k\xE4vi Tampereella": "He went to
    // Tampere"); with "koulua", "t\xF6iss\xE4" and the like it goes to school,
    // to work.
    if (joined && in_words(before, Kayda_Forms)) {
        for (const Visit_Row& visit : Visits)
            if (source == visit.finnish) {
                DO(prev() = prev_at() + " " + visit.english);
                E.Pending_Word.clear();
                E.Plural_Flag = 0;
                O -= 2;
                return Flow::Finished;
            }
        if (E.Word_Class < 3 && in_words(E.Pending_Word, " in on at ") && ends_in_list(source, 3, " ssa ss\xE4 lla ll\xE4 "))
            E.Pending_Word = "to";
    }
    // "soittaa" with an allative calls the person, with no "to" ("Soitin
    // \xE4idilleni": "I called my mother", "Soita minulle": "Call me"). The
    // endings are read only after "soit-" (none of these tests can fault).
    if (joined && (E.Word_Class < 3 || E.Word_Class == 9) && begins_with(before, "soit") &&
        (ends_with(source, "lle") || ends_in_list(source, 5, " lleni llesi lleen ") ||
         ends_in_list(source, 6, " llemme llenne "))) {
        const Text last = LCase(Mid(prev_at(), InStrRev(prev_at(), " ") + 1));
        if (in_words(last, " call calls called calling ")) {
            if (E.Pending_Word == "to") E.Pending_Word.clear();
            else if (begins_with(E.Pending_Word, "to ")) E.Pending_Word = Mid(E.Pending_Word, 4);
            else if (begins_with(slot, "to ")) DO(slot = Mid(slot, 4));
        }
    }
    // "p\xE4\xE4st\xE4" with a place to go to gets there, not "reaches" it:
    // "P\xE4\xE4sin kotiin my\xF6h\xE4\xE4n" is "I got home late", "Miten
    // p\xE4\xE4sen asemalle?" "How do I get to the station?".
    if (E.Word_Class == 3 && begins_with(source, "p\xE4\xE4s") && Destination(LCase(tok_or(E, S + 2)))) {
        const Text get = Last_Verb_As(slot, English_Reach, English_Get, false);
        if (!get.empty()) DO(slot = get);
    }
    // "onnistua" with a third infinitive in -maan manages to do it:
    // "Onnistuin korjaamaan sen" is "I managed to fix it", not "succeeded to
    // fix it".
    if (joined && E.Word_Class == 3 && begins_with(before, "onnist") && ends_in_list(source, 4, " maan m\xE4\xE4n ")) {
        const Text manage = Last_Verb_As(prev_at(), English_Succeed, English_Manage, false);
        if (!manage.empty()) DO(prev() = manage);
    }
    // "l\xE4hte\xE4" with nowhere to go to leaves ("Juna l\xE4htee asemalta": the
    // train leaves from the station, "Miksi l\xE4hdit?": why did you leave);
    // with a destination, or asked where to, it goes ("H\xE4n l\xE4hti
    // kotiin": he went home; "Minne l\xE4hdit?": where did you go).
    if ((E.Word_Class == 3 || E.Word_Class == 9) && (begins_with(source, "l\xE4ht") || begins_with(source, "l\xE4hd")) &&
        !Destination(LCase(tok_or(E, S + 2))) &&
        // ("Mihin aikaan juna l\xE4htee?" asks the hour: the train leaves.)
        (begins_with(LCase(E.slot(1)), "what time") ||
         (!stage_1::in_words_lower(tok_or(E, 1), " mihin minne ") && !in_words(before, " mihin minne ")))) {
        const bool past = begins_with(source, "l\xE4hti") || begins_with(source, "l\xE4hdi");
        const Text leave = Last_Verb_As(slot, Go, Leave, past);
        if (!leave.empty()) DO(slot = leave);
    }
    // "maksaa" with a thing as its subject, or asked of with "paljonko",
    // "mit\xE4" or "kuinka paljon" and no person as subject, costs: "Paljonko
    // t\xE4m\xE4 maksaa?", "Lippu maksoi kymmenen euroa". A person pays.
    if (E.Word_Class == 3 && in_words(source, Maksaa_Third_Person)) {
        const Text opening = LCase(tok_or(E, 1));
        const bool asked = opening == "paljonko" || opening == "mit\xE4" ||
                           (opening == "kuinka" && Lower_Case_Is(tok_or(E, 3), "paljon"));
        const bool thing = in_words(before, Thing_Subjects) || (asked && !in_words(before, Person_Subjects));
        if (thing) {
            const Text cost = Last_Verb_As(slot, Pay, Cost, false);
            if (!cost.empty()) DO(slot = cost);
        }
        // The question word and the verb alone: "Paljonko maksaa?" is "How
        // much does it cost?".
        if (asked && in_words(before, " paljonko mit\xE4 paljon ") && tok_or(E, S + 1) == "?" &&
            in_words(source, " maksaa maksoi ")) {
            DO(slot = source == "maksaa" ? "does it cost" : "did it cost");
            return finish(E, "03");
        }
    }
    // A noun subject and an amount after "maksaa": the price in the simple
    // tense, never the progressive ("Kirja maksaa kymmenen euroa": "Book
    // costs ten euros").
    if (joined && E.Word_Class == 3 && stage::tail_is(E, "01") && in_words(source, Maksaa_Third_Person) &&
        tok_or(E, S + 1) == " " && Amount(LCase(tok_or(E, S + 2)))) {
        const Text form = in_words(source, " maksaa ") ? "costs" : begins_with(source, "maksaisi") ? "would cost" : "cost";
        DO(slot = form);
        return finish(E, "03");
    }
    // A total object that is no sum ("laskun", "vuokran") after a "maksaa"
    // that a noun subject made "cost" is paid: "\xC4iti maksoi laskun" is
    // "Mother paid the bill"; "Lippu maksoi euron" keeps "cost".
    if (joined && E.Word_Class < 3 && E.Pending_Word.empty() && in_words(before, Maksaa_Third_Person) &&
        ends_with(source, "n") && source != LCase(E.Headword) && !stage_1::in_words_lower(slot, Sums)) {
        const Text pay = Last_Verb_As(prev_at(), Cost, Pay, begins_with(before, "maksoi"));
        if (!pay.empty()) DO(prev() = pay);
    }
    // "tehd\xE4 t\xF6it\xE4" is "to work": the object joins the verb's slot
    // ("teen t\xF6it\xE4" i work, "minun on teht\xE4v\xE4 t\xF6it\xE4" i have to work).
    if (joined && (source == "t\xF6it\xE4" || source == "ty\xF6t\xE4") && begins_with(before, "te")) {
        Text work = Last_Verb_As(prev_at(), Make, Work, true);
        if (work.empty()) work = Last_Verb_As(prev_at(), Do_Forms, Work, true);
        if (!work.empty()) {
            DO(prev() = work);
            O -= 2;
            return Flow::Finished;
        }
    }
    // "laittaa ruokaa", "laittaa p\xE4iv\xE4llist\xE4": "laittaa" with a meal
    // makes it, with "ruokaa" it cooks, unless a place follows where it is put ("Is\xE4 laittaa p\xE4iv\xE4llist\xE4": "Father is making dinner").
    if (joined && begins_with(before, "lait") && !Put_Into(LCase(tok_or(E, S + 2)))) {
        // The past in "laitto-" (laittoi) or, in the weak grade, "laito-" (laitoin).
        const bool past = begins_with(before, "laitto") || begins_with(before, "laito");
        for (const Food_Row& food : Foods) {
            if (source != food.partitive) continue;
            const bool cook = food.english.empty();
            const Text make = Last_Verb_As(prev_at(), Put, cook ? Cook : Make, past);
            if (make.empty()) break;
            DO(prev() = cook ? make : make + " " + food.english);
            O -= 2;
            return Flow::Finished;
        }
    }
    // A comparative after the partitive of what it is compared with:
    // "H\xE4n on minua pidempi" is "He is taller than me", "Auto on bussia
    // nopeampi" "The car is faster than the bus".
    if (joined && E.Word_Class == 5 && ends_with(source, "mpi") && E.Pending_Word.empty() &&
        (E.Previous_Pending_Word.empty() || in_words(E.Previous_Pending_Word, English_Possessives))) {
        const bool pronoun = in_words(before, Partitive_Pronouns);
        const bool noun = !pronoun && stage::tail_is(E, "01") && in_words(Right(before, 1), " a \xE4 ") &&
                          !Lower_Case_Is(E.Previous_Headword, before);
        if (pronoun || noun) {
            DO(Strip_Article(E, O - 2));
            Text other = prev_at();
            const long blank = stage::blank_at(other);
            const bool owned = blank > 0 && in_words(Left(other, blank - 1), English_Possessives);
            if (noun && !owned && Left(other, 1) == LCase(Left(other, 1)))
                other = (in_words(E.Previous_Pending_Word, " my your our his her their ") ? E.Previous_Pending_Word
                                                                                         : Text("the")) +
                        " " + other;
            DO(prev() = slot + " than " + other);
            O -= 2;
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

// The verbs whose object's case picks the English verb or its preposition
// (the table above): the verb's slot takes the English verb the case asks
// for, and the object the preposition, in place of its case's own.
// Adverbs of time that may open a sentence before a necessive with no
// person.
constexpr Literal_Words Necessive_Openers = " nyt huomenna t\xE4n\xE4\xE4n sitten pian heti taas kohta ";

Flow Stage_1::Verb_Government() {
    // A verb phrase of two source words that the look-up gave in the past
    // ("meni naimisiin": "got married") is the finite verb: no rule after
    // this one makes it an infinitive ("He to got married").
    if (O > 2 && S > 2 && E.Word_Class == 3 && shared::contains(E.Headword, " ") && shared::contains(E.slot(O), " ") &&
        stage_1::in_words_lower(shared::first_word(E.slot(O)), stage_1::Past_Phrase_Openings) &&
        Lower_Case_Is(Text(tok_or(E, S - 2)) + " " + word, E.Headword))
        return finish(E, "03");
    // The necessive with no person at the start of a sentence, before an
    // infinitive: "T\xE4ytyy l\xE4hte\xE4" is "I have to go", as "minun
    // t\xE4ytyy" with the speaker.
    // So too after an adverb of time that opens it ("Nyt t\xE4ytyy l\xE4hte\xE4":
    // "Now I have to leave"), and for "pit\xE4\xE4" and "piti" before an
    // infinitive that is no elative ("Pit\xE4\xE4 siivota": "I have to clean").
    const bool opening = O == 1 || (O == 3 && S == 3 && tok_or(E, S - 1) == " " &&
                                    stage_1::in_words_lower(tok_or(E, S - 2), Necessive_Openers));
    if (opening && E.Word_Class == 3 && tok_or(E, S + 1) == " " && stage_1::opens_lower(word, "tp") &&
        stage_1::in_words_lower(word, " t\xE4ytyy t\xE4ytyi pit\xE4\xE4 piti ")) {
        const Text next = LCase(tok_or(E, S + 2));
        const bool elative = ends_in_list(next, 3, " sta st\xE4 ");
        if (!elative && ends_in_list(next, 2, " da d\xE4 ta t\xE4 la l\xE4 ra r\xE4 na n\xE4 ea e\xE4 ia i\xE4 oa ua y\xE4 \xF6\xE4 aa \xE4\xE4 ")) {
            // ("T\xE4ytyy olla" with a partitive says what must be so:
            // "T\xE4ytyy olla hauskaa", "It must be fun"; with a nominative,
            // what the speaker has to be: "I have to be careful".)
            const bool present = stage_1::in_words_lower(word, " t\xE4ytyy pit\xE4\xE4 ");
            const Text after = LCase(tok_or(E, S + 4));
            const bool so = next == "olla" && tok_or(E, S + 3) == " " && ends_in_list(after, 2, " aa \xE4\xE4 ta t\xE4 ");
            DO(E.slot(O) = so ? (present ? "it must" : "it had to") : present ? "i have to" : "i had to");
            E.Word_Class = 9;
            return Flow::Go_On;
        }
    }
    // "Ei ole pakko" with no person opening a sentence, before an infinitive,
    // is said to anyone: "Ei ole pakko tulla" is "You do not have to come".
    if (O == 1 && tok_or(E, S + 1) == " " && (Lower_Case_Is(word, "ei ole") || Lower_Case_Is(word, "ei ollut"))) {
        const Text english = LCase(Trim(E.slot(O)));
        const Text next = LCase(tok_or(E, S + 2));
        if ((english == "need not" || english == "did not need to") && ends_in_list(next, 1, " a \xE4 ")) {
            DO(E.slot(O) = english == "need not" ? "you do not have to" : "you did not have to");
            E.Word_Class = 9;
            return Flow::Go_On;
        }
    }
    // The necessive with a name or a noun in the genitive: "Tomin t\xE4ytyy
    // l\xE4hte\xE4" is "Tom has to leave", not "Tom to must leave"; with the
    // genitive of a pronoun made a possessive, "Meid\xE4n on pakko" is "We
    // have to". (A name the look-up does not know stays as written: its
    // genitive "n" goes.)
    if (O > 2 && S > 2 && tok_or(E, S - 1) == " " && stage_1::opens_lower(word, "tpoe") &&
        (stage_1::in_words_lower(word, Necessive_Verbs) || stage_1::in_words_lower(word, " on oli ei ") ||
         stage_1::in_words_lower(word, Conditional_Necessive_Verbs) ||
         Lower_Case_Is(word, "on pakko") || Lower_Case_Is(word, "oli pakko") || Lower_Case_Is(word, "ei tarvitse") ||
         Lower_Case_Is(word, "ei tarvinnut") || Lower_Case_Is(word, "ei ole") || Lower_Case_Is(word, "ei ollut"))) {
        Text lower = LCase(word);
        // ("on" or "oli" alone: "pakko" taken into it; "ei" alone:
        // "tarvitse" taken into it; "ei ole" and "ei ollut": "pakko" taken
        // into it, "Tomin ei ole pakko": "Tom does not have to"; the slot tells.)
        if (lower == "ei ole" || lower == "ei ollut") {
            const Text english = LCase(Trim(E.slot(O)));
            if (english != "need not" && english != "did not need to") return Flow::Go_On;
            lower = lower == "ei ole" ? "ei tarvitse" : "ei tarvinnut";
        }
        if (lower == "on" || lower == "oli" || lower == "ei") {
            const Text english = LCase(Trim(E.slot(O)));
            if (lower == "ei" ? english != "need not" : english != "must" && english != "had to") return Flow::Go_On;
            lower += lower == "ei" ? " tarvitse" : " pakko";
        }
        // "pit\xE4\xE4" and "piti" with an elative after them like ("Tom pit\xE4\xE4
        // kirjoista"): the necessive only before a word that can be an
        // infinitive.
        if (in_words(lower, " pit\xE4\xE4 piti ")) {
            const Text next = LCase(tok_or(E, S + 2));
            if (!ends_in_list(next, 1, " a \xE4 ") || ends_in_list(next, 3, " sta st\xE4 ")) return Flow::Go_On;
        }
        const bool negated = begins_with(lower, "ei ");
        const bool past = in_words(lower, " t\xE4ytyi piti tarvitsi ") || lower == "oli pakko" || lower == "ei tarvinnut";
        const Text before = LCase(prev_at());
        // (A token the look-up took into the next one is empty: "on" of "on
        // pakko".)
        Text genitive(tok_or(E, S - 2));
        if ((genitive.empty() || Lower_Case_Is(genitive, word)) && S > 4 && tok_or(E, S - 3) == " ")
            genitive = tok_or(E, S - 4);
        Text subject;
        for (const auto& pair : Necessive_Possessive_Subjects)
            if (before == pair[0]) subject = pair[1];
        bool quantifier_third = false;
        if (subject.empty() && genitive == tok_or(E, S - 2)) {
            const Text finnish = LCase(genitive);
            for (const auto& row : Necessive_Quantifier_Subjects)
                if (finnish == row[0]) {
                    subject = row[1];
                    quantifier_third = *row[2] != '\0';
                }
            // "meid\xE4n kaikkien": the pronoun's slot goes into the subject.
            if (finnish == "kaikkien" && O > 4 && S > 4 && tok_or(E, S - 3) == " ")
                for (const auto& pair : Necessive_Pronoun_All)
                    if (LCase(tok_or(E, S - 4)) == pair[0]) {
                        subject = pair[1];
                        quantifier_third = false;
                        DO(E.slot(O - 4) = "");
                    }
        }
        const bool third = quantifier_third || (subject.empty() && !Plural_Genitive(genitive)) ||
                           in_words(subject, " he she this that it ");
        if (subject.empty() && mark_in(O - 2) == "g1" && !shared::contains(before, " "))
            subject = ends_with(prev_at(), "'s") ? Left(prev_at(), Len(prev_at()) - 2) : prev_at();
        if (subject.empty() && Len(genitive) > 3 && genitive[0] >= 'A' && genitive[0] <= 'Z' && prev_at() == genitive &&
            ends_with(genitive, "n"))
            subject = Left(genitive, Len(genitive) - 1);
        if (!subject.empty() && ends_with(LCase(genitive), "n")) {
            // (The conditional: "Minun t\xE4ytyisi soittaa", I would have to call.)
            const bool conditional = in_words(lower, Conditional_Necessive_Verbs);
            const Text need = conditional ? (begins_with(lower, "tarvi") ? "would need to" : "would have to")
                              : negated ? (past ? "did not have to" : third ? "does not have to" : "do not have to")
                              : begins_with(lower, "tarvi") ? (past ? "needed to" : third ? "needs to" : "need to")
                                                            : (past ? "had to" : third ? "has to" : "have to");
            // "t\xE4ytyy olla" says what must be so: "Tomin t\xE4ytyy olla
            // v\xE4synyt" is "Tom must be tired".
            const Text must = lower == "t\xE4ytyy" && Lower_Case_Is(tok_or(E, S + 2), "olla") ? "must" : need;
            if (subject != prev_at()) DO(prev() = subject);
            DO(E.slot(O) = must);
            if (E.Pending_Word == "to") E.Pending_Word.clear();
            E.Word_Class = 9;
            return finish(E, "95");
        }
    }
    // The necessive asked with -ko and a name or noun in the genitive, before
    // an infinitive: "Pit\xE4\xE4k\xF6 Tomin l\xE4hte\xE4?" is "Does Tom have to
    // leave?", not "Should Tom to leave?".
    if (O > 4 && S > 4 && E.Word_Class == 3 && tok_or(E, S - 1) == " " && tok_or(E, S - 3) == " " &&
        stage_1::opens_lower(tok_or(E, S - 4), "pt") &&
        stage_1::in_words_lower(tok_or(E, S - 4), " pit\xE4\xE4k\xF6 t\xE4ytyyk\xF6 tarvitseeko ") && mark_in(O - 2) == "g1" &&
        ends_with(LCase(tok_or(E, S - 2)), "n") && !shared::contains(prev_at(), " ")) {
        const Text asked = LCase(tok_or(E, S - 4));
        const bool plural = Plural_Genitive(Text(tok_or(E, S - 2)));
        const Text subject = ends_with(prev_at(), "'s") ? Left(prev_at(), Len(prev_at()) - 2) : prev_at();
        const bool capital = Left(slot_at(O - 4), 1) != LCase(Left(slot_at(O - 4), 1));
        const Text auxiliary = plural ? "do" : "does";
        DO(E.slot(O - 4) = capital ? UCase(Left(auxiliary, 1)) + Mid(auxiliary, 2) : auxiliary);
        DO(prev() = subject + (asked == "tarvitseeko" ? " need to" : " have to"));
        E.Previous_Pending_Word.clear();
        E.Pending_Word.clear();
        return Flow::Go_On;
    }
    // "pit\xE4\xE4k\xF6" or "pitik\xF6", a subject and an elative asks whether
    // the subject likes it: "Pit\xE4\xE4k\xF6 Tom kahvista?" is "Does Tom like
    // coffee?", not "Should Tom from coffee?".
    if (O > 4 && S > 4 && E.Word_Class < 3 && tok_or(E, S - 1) == " " && tok_or(E, S - 3) == " " &&
        stage_1::opens_lower(tok_or(E, S - 4), "p") && stage_1::in_words_lower(tok_or(E, S - 4), " pit\xE4\xE4k\xF6 pitik\xF6 ") &&
        Governed_Case(Lowered(word).view(), Governed::Elative)) {
        const std::string_view who = tok_or(E, S - 2);
        const Text person = LCase(who);
        const bool name = !who.empty() && who[0] >= 'A' && who[0] <= 'Z';
        const bool pronoun = in_words(person, " h\xE4n sin\xE4 te he me ");
        const bool past = stage_1::in_words_lower(tok_or(E, S - 4), " pitik\xF6 ");
        // (In the past the look-up may hold "hold" back, "did" alone in the
        // slot, the name after a blank.)
        if ((name || pronoun) && (Lower_Case_Is(slot_at(O - 4), past ? "did hold" : "should") ||
                                  (past && Lower_Case_Is(slot_at(O - 4), "did")))) {
            if (begins_with(prev_at(), " ")) DO(prev() = Trim(prev_at()));
            for (Text* held : {&E.Held_Verb, &E.Held_Question_Verb})
                if (Lower_Case_Is(*held, "hold")) held->clear();
            const Text auxiliary = past ? "did" : in_words(person, " sin\xE4 te he me ") ? "do" : "does";
            const bool capital = Left(slot_at(O - 4), 1) != LCase(Left(slot_at(O - 4), 1));
            DO(E.slot(O - 4) = capital ? UCase(Left(auxiliary, 1)) + Mid(auxiliary, 2) : auxiliary);
            DO(prev() = prev_at() + " like");
            if (E.Pending_Word == "from") E.Pending_Word.clear();
            else if (begins_with(E.Pending_Word, "from ")) E.Pending_Word = Mid(E.Pending_Word, 6);
            else if (begins_with(E.slot(O), "from ")) DO(E.slot(O) = Mid(E.slot(O), 6));
            return Flow::Go_On;
        }
    }
    // (The partitive of a personal or demonstrative pronoun may come with the
    // class 8 of its entry: "sinua", "minua", "sit\xE4".)
    // (First, before the word is lowered: its place and a class that can
    // be either.)
    if (O <= 2 || !(E.Word_Class < 3 || E.Word_Class == 8 || E.Word_Class == 9) || tok_or(E, S - 1) != " ")
        return Flow::Go_On;
    const Lowered source(word);
    const bool pronoun = E.Word_Class == 9 ||
                         (E.Word_Class == 8 && (in_words(Left(source.view(), 3), " min sin h\xE4n mei tei hei ") ||
                                                in_words(source.view(), " sit\xE4 niit\xE4 t\xE4t\xE4 n\xE4it\xE4 ")));
    if (O <= 2 || !(E.Word_Class < 3 || pronoun) || tok_or(E, S - 1) != " ") return Flow::Go_On;
    // (A demonstrative before an elative noun is its determiner: "pit\xE4v\xE4t
    // siit\xE4 laulajasta", like that singer; the noun is the governed word.)
    // (No row's verb opens with another letter: the word after is lowered
    // only past that test.)
    std::string_view prior = tok_or(E, S - 2);
    // A personal pronoun in the allative, a quantity or a frequent adverb
    // may stand between the head and its elative or illative: "puhui
    // minulle politiikasta" talked to me about politics, "tied\xE4tk\xF6 mit\xE4\xE4n
    // autoista" do you know anything about cars; up to two such words.
    // (The words between, as written in lower case, told by a set; only a
    // word in the elative or the illative looks past them.)
    long back = 2;
    if (Between_Word(prior) &&
        (Governed_Case(source.view(), Governed::Elative) || Governed_Case(source.view(), Governed::Illative)))
        while (back < 6 && S > back + 2 && O > back + 2 && tok_or(E, S - back - 1) == " " && Between_Word(prior)) {
            back += 2;
            prior = tok_or(E, S - back);
        }
    if (!stage_1::opens_lower(prior, Government_Firsts)) return Flow::Go_On;
    const bool pronoun_between = back > 2 && stage_1::in_words_lower(tok_or(E, S - 2), Pronouns_Between);
    // (The verb's form is told before the word after is lowered.)
    const Text& verb_slot = slot_at(O - back);
    const long blank = InStrRev(verb_slot, " ");
    const Text last = LCase(blank > 0 ? Mid(verb_slot, blank + 1) : verb_slot);
    if (!Government_Verb_Form(last)) return Flow::Go_On;
    const Text after = LCase(tok_or(E, S + 2));
    if (in_words(source.view(), " siit\xE4 t\xE4st\xE4 tuosta ") && ends_in_list(after, 3, " sta st\xE4 ")) return Flow::Go_On;
    const Lowered before(prior);
    for (const Government_Row& row : Governments) {
        // (The English verb first, which most rows fail: then the openings of
        // the Finnish word, its first three to seven letters.)
        const Verb_Forms& from = *row.english;
        if (last != from.plain && last != from.third && last != from.past && last != from.ing && last != from.participle)
            continue;
        bool opens = false;
        for (long k = 1; k <= 5 && !opens; ++k)
            opens = Len(before.view()) > k + 1 && in_words(before.view().substr(0, static_cast<size_t>(k + 2)), row.openings);
        if (!opens) continue;
        if (!Governed_Case(source.view(), row.governed)) continue;
        if (back > 2 && row.governed != Governed::Elative && row.governed != Governed::Illative) continue;
        if (row.noun && (ends_with(before.view(), "n") || (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') ||
                         mark_in(O - back) == "g1"))
            continue;
        // (An infinitive "to hold" is left to the rule of "pit\xE4\xE4" with an
        // elative noun, which makes it the person's "likes".)
        if (row.english == &Hold && begins_with(verb_slot, "to ")) continue;
        // (With an essive after it "pit\xE4\xE4" considers: "pit\xE4v\xE4t ihmist\xE4
        // vaarallisena", the partitive in -st\xE4 no elative.)
        if (row.english == &Hold && ends_in_list(after, 2, " na n\xE4 ")) continue;
        // (A participle after "ajatella" is what one thinks: "ajatteli
        // saavansa", thought he would get; no governed word.)
        if (row.english == &Think && begins_with(E.slot(O), "to ")) continue;
        if (row.person && !(pronoun ? in_words(Left(source.view(), 3), " min sin h\xE4n mei tei hei ")
                                              : !word.empty() && word[0] >= 'A' && word[0] <= 'Z' && O > 2))
            continue;
        // The verb: a verb of state in the simple tense ("is belonging to
        // me": belongs to me).
        if (row.state && last == from.ing) {
            const Verb_Forms& to = row.becomes != nullptr ? *row.becomes : from;
            const Text head = blank > 0 ? LCase(Left(verb_slot, blank - 1)) : Text();
            const long be = InStrRev(head, " ");
            const Text auxiliary = be > 0 ? Mid(head, be + 1) : head;
            const Text rest = be > 0 ? Left(verb_slot, be - 1) : Text();
            const Text simple = auxiliary == "is" ? Text(to.third) : auxiliary == "are" || auxiliary == "am" ? Text(to.plain)
                                : auxiliary == "was" || auxiliary == "were" ? Text(to.past) : Text();
            if (!simple.empty()) DO(E.slot(O - back) = rest.empty() ? simple : rest + " " + simple);
        } else if (row.becomes != nullptr) {
            // (A verb that opens the sentence in a capital: "Sano": "Tell".)
            const bool capital = Left(verb_slot, 1) != LCase(Left(verb_slot, 1));
            Text becomes = Last_Verb_As(capital ? LCase(verb_slot) : verb_slot, from, *row.becomes, false);
            if (becomes.empty()) continue;
            if (capital) becomes = UCase(Left(becomes, 1)) + Mid(becomes, 2);
            DO(E.slot(O - back) = becomes);
        }
        // The preposition: the case's own one goes, the verb's comes.
        const Text preposition(row.preposition);
        // (The "to" of a pronoun between is that pronoun's own, placed: it
        // is no preposition that the governed word shares.)
        if (back > 2 && E.Previous_Pending_Word == "to") E.Previous_Pending_Word.clear();
        // (What one can afford is a thing of its kind: "a car".)
        if (row.english == &Afford && !pronoun && E.Plural_Flag == 0) {
            Text& noun = E.slot(O);
            const long cut = InStr(noun, " ");
            const Text bare = cut > 0 && in_words(Left(noun, cut - 1), Case_Prepositions) ? Mid(noun, cut + 1) : noun;
            if (!bare.empty() && !shared::contains(bare, " ") && bare == LCase(bare) && Countable_Singular_Noun(bare))
                DO(noun = Indefinite_Article(bare) + " " + bare);
        }
        if (!E.Pending_Word.empty()) {
            const long cut = InStr(E.Pending_Word, " ");
            const Text first = cut > 0 ? Left(E.Pending_Word, cut - 1) : E.Pending_Word;
            const Text rest = cut > 0 ? Mid(E.Pending_Word, cut + 1) : Text();
            if (!in_words(first, Case_Prepositions)) return Flow::Go_On;
            E.Pending_Word = preposition.empty() ? rest : rest.empty() ? preposition : preposition + " " + rest;
            // (After a pronoun object between, the preposition goes on the
            // governed word itself: a pending one would be placed before
            // that pronoun, "thanked for him gift".)
            if (pronoun_between && !pronoun && !E.Pending_Word.empty() && !shared::contains(E.Pending_Word, " ") &&
                !begins_with(prev_at(), "to ")) {
                DO(E.slot(O) = E.Pending_Word + " " + E.slot(O));
                E.Pending_Word.clear();
            }
            return Flow::Go_On;
        }
        Text& slot = E.slot(O);
        const long cut = InStr(slot, " ");
        if (cut > 0 && in_words(Left(slot, cut - 1), Case_Prepositions)) DO(slot = Mid(slot, cut + 1));
        if (preposition.empty()) return Flow::Go_On;
        if (pronoun || (pronoun_between && !begins_with(prev_at(), "to "))) DO(slot = preposition + " " + slot);
        else E.Pending_Word = preposition;
        return Flow::Go_On;
    }
    return Flow::Go_On;
}

}  // namespace kv
