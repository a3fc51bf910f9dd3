// The everyday English constructions translated into Finnish on the real
// data, each whole sentence as it must come out: "have" as possession and as
// the perfect, numerals with the partitive singular, the progressive, plural
// subjects with their verb and possessed subjects, the imperative, the
// object case (partial after a negation and for mass nouns), "or" in
// questions, "going to",
// prepositions of place, "home" and expressions of time, predicate and
// attributive adjectives, languages, "here" and "there" of direction,
// everyday senses and phrases, the simple past, questions with "be",
// "nobody" and "nothing" as subjects, the infinitive after necessity and
// wishes, verbs in -s after a singular subject, progressive questions, the
// passive with "be", and "before" and "after" with an -ing verb; "there is",
// quantity words, what a place has, measures with "of", "dark", relative
// clauses and question words with "do"; present verbs after a plural or
// pronoun subject, pronoun subjects of the passive and pronoun objects in
// their verb's case, and years after prepositions; "next", "last" and
// "this" with a unit of time, the weather, adverbs of frequency, "should",
// calling, clock times, everyday compounds and "to work"; how often per
// unit of time.
// The words are ordinary ones of each kind, so that a case stands for its
// class of sentences.
#include <string>

#include "support/real_data.h"

namespace kv {
namespace {

struct Everyday_Constructions : test::Real_Data_Test<Everyday_Constructions> {
    static std::string Fi(const std::string& english) { return Trim(Go(english, true)); }
};

struct Case {
    const char* english;
    const char* finnish;
};

void Expect_All(const Case* cases, size_t n) {
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(Everyday_Constructions::Fi(cases[i].english), cases[i].finnish) << cases[i].english;
}

#define EXPECT_CASES(cases) Expect_All(cases, sizeof(cases) / sizeof(cases[0]))

// "I have" is the adessive possessor with "on" (the capital "I" is the
// pronoun, not a roman numeral); before a participle it is the perfect, in
// the number of its subject; negated, its object is in the partitive.
TEST_F(Everyday_Constructions, HaveAsPossessionAndAsThePerfect) {
    const Case cases[] = {
        {"I have a brother.", "Minulla on veli."},
        {"You have a nice car.", "Sinulla on mukava auto."},
        {"I have opened the door.", "Olen avannut oven."},
        {"She has opened the door.", "H\xE4n on avannut oven."},
        {"We have eaten the cake.", "Olemme sy\xF6neet kakun."},
        {"They have bought a car.", "He ovat ostaneet auton."},
        // A participle that has the form of the base form, or of the past.
        {"I have come.", "Olen tullut."},
        {"We have read the letter.", "Olemme lukeneet kirjeen."},
        // What a negated possessive clause has not is in the partitive.
        {"I have no money.", "Minulla ei ole rahaa."},
        {"We have no car.", "Meill\xE4 ei ole autoa."},
        {"He has no friends.", "H\xE4nell\xE4 ei ole yst\xE4vi\xE4."},
    };
    EXPECT_CASES(cases);
}

// A name that has something, negated or in the past, is the adessive
// possessor as a pronoun is; so is a noun that opens a clause after "that",
// "when" or "because". After "if" the past "had" is the conditional, and
// before a participle the pluperfect.
TEST_F(Everyday_Constructions, PossessionOfANameAndInAClause) {
    const Case cases[] = {
        {"Laura doesn't have a bicycle.", "Lauralla ei ole polkupy\xF6r\xE4\xE4."},
        {"Anna didn't have any sisters.", "Annalla ei ollut siskoja."},
        {"Laura had three cats.", "Lauralla oli kolme kissaa."},
        {"Anna had a small garden.", "Annalla oli pieni puutarha."},
        {"I knew that the farmer had a horse.", "Tiesin, ett\xE4 maanviljelij\xE4ll\xE4 oli hevonen."},
        {"She said that Tom had a boat.", "H\xE4n sanoi, ett\xE4 Tomilla oli vene."},
        {"She said that Tom had left.", "H\xE4n sanoi, ett\xE4 Tom oli l\xE4htenyt."},
        {"If you had a car, what would you do?", "Jos sinulla olisi auto, mit\xE4 tekisit?"},
    };
    EXPECT_CASES(cases);
}

// A clause of a subject pronoun right after a noun, with or without "that":
// the relative pronoun in the case its verb gives it, the perfect with
// "ever" ("jonka olen koskaan") or "never" ("jota en ole koskaan"). Without
// "that" it is read so after a superlative, "first" or "only" and its noun,
// and after an article and a noun before "have ever" or "have never"; not
// where the noun ends an opening phrase of time, nor before a modal.
TEST_F(Everyday_Constructions, ARelativeClauseWithAPerfect) {
    const Case cases[] = {
        {"This is the best song I have ever heard.", "T\xE4m\xE4 on paras laulu, jonka olen koskaan kuullut."},
        {"It was the best cake we've ever eaten.", "Se oli paras kakku, jonka olemme koskaan sy\xF6neet."},
        {"The first letter she wrote was short.", "Ensimm\xE4inen kirje, jonka h\xE4n kirjoitti, oli lyhyt."},
        {"The song that we have heard is sad.", "Laulu, jonka olemme kuulleet, on surullinen."},
        {"The song that we have never heard is sad.", "Laulu, jota emme ole koskaan kuulleet, on surullinen."},
        {"She is a woman I've never seen.", "H\xE4n on nainen, jota en ole koskaan n\xE4hnyt."},
        {"This is a city I have never visited.", "T\xE4m\xE4 on kaupunki, jota en ole koskaan k\xE4ynyt."},
        {"The car that we have is red.", "Auto, jonka meill\xE4 on, on punainen."},
        {"The bike that I have was cheap.", "Py\xF6r\xE4, jonka minulla on, oli halpa."},
    };
    EXPECT_CASES(cases);
}

// "there is" or "there was" after a word that opens a clause is the
// existential verb alone, in the singular; negated, what there is not is in
// the partitive.
TEST_F(Everyday_Constructions, ThereIsInsideAClause) {
    const Case cases[] = {
        {"If there was no bread, we ate rice.", "Jos ei ollut leip\xE4\xE4, s\xF6imme riisi\xE4."},
        {"He said that there was no milk.", "H\xE4n sanoi, ett\xE4 ei ollut maitoa."},
        {"I know that there were many cats here.", "Tied\xE4n, ett\xE4 oli monta kissaa t\xE4\xE4ll\xE4."},
        {"I will come, but there's one problem.", "Tulen, mutta on yksi ongelma."},
    };
    EXPECT_CASES(cases);
}

// A cardinal above one keeps its nominative and its noun (and an adjective
// before it) takes the partitive singular; as a subject the group takes the
// verb of one. "yksi" and the ordinals take their noun in its own case.
TEST_F(Everyday_Constructions, NumeralsTakeThePartitiveSingular) {
    const Case cases[] = {
        {"I have two dogs.", "Minulla on kaksi koiraa."},
        {"We bought five apples.", "Ostimme viisi omenaa."},
        {"We bought two new cars.", "Ostimme kaksi uutta autoa."},
        {"She has 3 dogs.", "H\xE4nell\xE4 on 3 koiraa."},
        {"Three men came.", "Kolme miest\xE4 tuli."},
        {"Two dogs live here.", "Kaksi koiraa asuu t\xE4\xE4ll\xE4."},
        {"I have one cat.", "Minulla on yksi kissa."},
        {"The third day was cold.", "Kolmas p\xE4iv\xE4 oli kylm\xE4."},
    };
    EXPECT_CASES(cases);
}

// The progressive is the Finnish simple verb, in the person and tense of the
// auxiliary: after a noun, a plural noun and a pronoun, present and past.
TEST_F(Everyday_Constructions, ProgressiveIsTheSimpleVerb) {
    const Case cases[] = {
        {"The cat is eating.", "Kissa sy\xF6."},
        {"She is sleeping.", "H\xE4n nukkuu."},
        {"The boys are running.", "Pojat juoksevat."},
        {"The dogs are sleeping.", "Koirat nukkuvat."},
        {"The girls were singing.", "Tyt\xF6t lauloivat."},
        {"She was reading a book.", "H\xE4n luki kirjaa."},
        {"I am reading.", "Luen."},
        {"We are waiting.", "Odotamme."},
        {"Two dogs are sleeping.", "Kaksi koiraa nukkuu."},
        // Also an -ing form that the dictionary holds as an adjective
        // ("fighting" taisteleva), before an object.
        {"Tom is fighting the illness.", "Tom taistelee sairautta."},
        {"We were fighting the enemy.", "Taistelimme vihollista."},
    };
    EXPECT_CASES(cases);
}

// A verb that governs its own case gives it to its whole object group, in
// the group's number: the elative of "pit\xE4\xE4" (only as "like") and
// "nauttia", the partitive of the verbs whose object is always partial. A
// pronoun after a verb of giving is the receiver, in the allative, and the
// thing given still takes the object case (but not a possessive pronoun,
// nor after the opening imperative).
TEST_F(Everyday_Constructions, VerbGovernment) {
    const Case cases[] = {
        {"He likes football.", "H\xE4n pit\xE4\xE4 jalkapallosta."},
        {"We like cold milk.", "Pid\xE4mme kylm\xE4st\xE4 maidosta."},
        {"They liked the film.", "He pitiv\xE4t elokuvasta."},
        {"I enjoy good food.", "Nautin hyv\xE4st\xE4 ruoasta."},
        {"Keep the door closed.", "Pid\xE4 ovi suljettuna."},
        {"Click the link.", "Napsauta linkki\xE4."},
        {"We love music.", "Rakastamme musiikkia."},
        {"She helped the boys.", "H\xE4n auttoi poikia."},
        {"Wait a moment.", "Odota hetki."},
        {"She sent us a letter.", "H\xE4n l\xE4hetti meille kirjeen."},
        {"Show them the picture.", "N\xE4yt\xE4 heille kuva."},
        {"They sold their car.", "He myiv\xE4t autonsa."},
    };
    EXPECT_CASES(cases);
}

// "olla" takes the person of its pronoun, and so does a predicate with a
// possessive suffix; after a plural form of "olla" the predicate is plural
// (the partitive), a singular subject keeps the singular. "was born" is the
// imperfect of "synty\xE4" in the subject's person.
TEST_F(Everyday_Constructions, PersonAndNumberOfThePredicate) {
    const Case cases[] = {
        {"I was tired.", "Olin v\xE4synyt."},
        {"They were hungry.", "He olivat n\xE4lk\xE4isi\xE4."},
        {"We are happy.", "Olemme onnellisia."},
        {"We are sorry.", "Olemme pahoillamme."},
        {"The cats are hungry.", "Kissat ovat n\xE4lk\xE4isi\xE4."},
        {"The dogs were hungry.", "Koirat olivat n\xE4lk\xE4isi\xE4."},
        {"The houses are big and white.", "Talot ovat isoja ja valkoisia."},
        {"The children are very happy.", "Lapset ovat hyvin onnellisia."},
        {"The room is warm.", "Huone on l\xE4mmin."},
        {"We were born in Finland.", "Synnyimme Suomessa."},
        {"She was born in Finland.", "H\xE4n syntyi Suomessa."},
        // The negated copula, which the look-up gives as one phrase ("were
        // not"), takes the person too; a plural subject before it is the
        // nominative, and an adverb the dictionary gives as a modifier keeps
        // its form.
        {"I was not tired.", "En ollut v\xE4synyt."},
        {"You were not ready.", "Et ollut valmis."},
        {"The cats are not hungry.", "Kissat eiv\xE4t ole n\xE4lk\xE4isi\xE4."},
        {"The plugins are generally small.", "Liit\xE4nn\xE4iset ovat yleens\xE4 pieni\xE4."},
        // Negated, "olla" is the negation verb in its person and "ole", in the
        // past the participle.
        {"We are not happy.", "Emme ole onnellisia."},
        {"I was not tired.", "En ollut v\xE4synyt."},
        {"We were not ready.", "Emme olleet valmiita."},
        {"The cats are not hungry.", "Kissat eiv\xE4t ole n\xE4lk\xE4isi\xE4."},
        // A predicate that the dictionary gives as a noun, and "ja" with the
        // second adjective in one slot.
        {"The apples are red.", "Omenat ovat punaisia."},
        {"The cars are red and blue.", "Autot ovat punaisia ja sinisi\xE4."},
        {"They are teachers.", "He ovat opettajia."},
        {"The dogs are big and the cats are small.", "Koirat ovat isoja ja kissat ovat pieni\xE4."},
        // The predicate is plural before the infinitive it governs and before
        // an adverb of time, though neither ends the clause.
        {"We are eager to learn.", "Olemme innokkaita oppimaan."},
        {"They are free to leave.", "He ovat vapaita l\xE4htem\xE4\xE4n."},
        {"The streets are wet today.", "Kadut ovat m\xE4rki\xE4 t\xE4n\xE4\xE4n."},
        {"They were tired yesterday.", "He olivat v\xE4syneit\xE4 eilen."},
        // The subject of a "when" clause gives its verb the person.
        {"When I saw the dog, I ran.", "Kun n\xE4in koiran, juoksin."},
        {"When we opened the door, the cat ran.", "Kun avasimme oven, kissa juoksi."},
    };
    EXPECT_CASES(cases);
}

// The English comparative is the Finnish one, from the genitive stem (a
// two-syllable a-stem with e, "pidempi" and "parempi" as they are), also of
// an adjective with a doubled consonant ("hotter"); a pronoun after "than"
// stands in the subject's case.
TEST_F(Everyday_Constructions, TheComparative) {
    const Case cases[] = {
        {"The box is smaller.", "Laatikko on pienempi."},
        {"The night is darker.", "Y\xF6 on pime\xE4mpi."},
        {"The tea is hotter.", "Tee on kuumempaa."},
        {"The bag is heavier.", "Laukku on painavampi."},
        {"The sea is deeper than the lake.", "Meri on syvempi kuin j\xE4rvi."},
        {"The tree is taller than the house.", "Puu on pidempi kuin talo."},
        {"She is younger than you.", "H\xE4n on nuorempi kuin sin\xE4."},
        // An adjective whose word has a noun or a verb as its first sense.
        {"The road is shorter.", "Tie on lyhyempi."},
        {"The train is slower than the car.", "Juna on hitaampi kuin auto."},
        {"The city is safer.", "Kaupunki on turvallisempi."},
    };
    EXPECT_CASES(cases);
}

// A plural subject is in the nominative plural and its verb in the third
// person plural, before "olla" too; the object after them takes its case.
TEST_F(Everyday_Constructions, PluralSubjectsAndTheirVerb) {
    const Case cases[] = {
        {"The girls sing.", "Tyt\xF6t laulavat."},
        {"The women work in the shop.", "Naiset ty\xF6skentelev\xE4t kaupassa."},
        {"The boxes are in the car.", "Laatikot ovat autossa."},
        {"The cars were in the garage.", "Autot olivat autotallissa."},
        {"The dogs see the cat.", "Koirat n\xE4kev\xE4t kissan."},
        {"The girls bought books.", "Tyt\xF6t ostivat kirjoja."},
        // A word in -s after "he", "she" or "it" (an adverb between or not)
        // is the verb, not the plural noun of the same spelling; "does" is
        // the auxiliary.
        {"He studies hard.", "H\xE4n opiskelee kovasti."},
        {"She always carries a bag.", "H\xE4n kantaa aina laukkua."},
        {"She does not live here.", "H\xE4n ei asu t\xE4\xE4ll\xE4."},
        // "people" is the plural of "person", as "children" is of "child".
        {"People say so.", "Ihmiset sanovat niin."},
        {"Some people think so.", "Jotkut ihmiset ajattelevat niin."},
        {"Old people need help.", "Vanhat ihmiset tarvitsevat apua."},
        {"People sang.", "Ihmiset lauloivat."},
        {"I saw three people.", "N\xE4in kolme ihmist\xE4."},
        {"We met people at school.", "Tapasimme ihmisi\xE4 koulussa."},
        // ("ihminen" is no verbal noun in -minen: no "of" as "from", no
        // genitive of a noun before it.)
        {"The boat was full of people.", "Vene oli t\xE4ynn\xE4 ihmisi\xE4."},
        {"We must not copy other people's work.", "Emme saa kopioida muuta ihmisten ty\xF6t\xE4."},
        // A place phrase between the subject and its verb.
        {"Children at school learn fast.", "Lapset koulussa oppivat nopeasti."},
        {"Women in Finland were happy.", "Naiset Suomessa olivat onnellisia."},
        {"Birds in the sky sing.", "Linnut taivaalla laulavat."},
        // A plural noun that opens a statement, which no other rule formed,
        // is its subject, in the nominative.
        {"The words cat and dog are short.", "Sanat kissa ja koira ovat lyhyit\xE4."},
        {"The cities Paris and Rome are old.", "Kaupungit Pariisi ja Rooma ovat vanhoja."},
        // After the copula of a question word's question it is the subject.
        {"Who were those children?", "Keit\xE4 olivat nuo lapset?"},
        // The modals hold no number: the negation verb takes the plural
        // subject's, and a past participle after it the plural.
        {"The boys can't swim.", "Pojat eiv\xE4t osaa uida."},
        {"The children won't come.", "Lapset eiv\xE4t tule."},
        {"My friends can't come.", "Yst\xE4v\xE4ni eiv\xE4t voi tulla."},
        {"The boys could not sleep.", "Pojat eiv\xE4t voineet nukkua."},
        {"The boy won't come.", "Poika ei tule."},
    };
    EXPECT_CASES(cases);
}

// An English preposition whose Finnish is a postposition: the noun in the
// genitive before it.
TEST_F(Everyday_Constructions, PostpositionsAfterTheGenitive) {
    const Case cases[] = {
        {"The cat is under the table.", "Kissa on p\xF6yd\xE4n alla."},
        {"The car is behind the house.", "Auto on talon takana."},
        {"The dog is sleeping under the bed.", "Koira nukkuu s\xE4ngyn alla."},
    };
    EXPECT_CASES(cases);
}

// An opening verb before its object is the imperative: the present stem in
// the weak grade of the first and second persons.
TEST_F(Everyday_Constructions, TheImperative) {
    const Case cases[] = {
        {"Open the door.", "Avaa ovi."},
        {"Close the window.", "Sulje ikkuna."},
        // The weak grade inside the part of the word that its forms keep.
        {"Pull the rope.", "Ved\xE4 k\xF6ytt\xE4."},
        {"Help me.", "Auta minua."},
        {"Take a book.", "Ota kirja."},
        {"Write a letter.", "Kirjoita kirje."},
        {"Wait a day.", "Odota p\xE4iv\xE4."},
        // Its definite plural object is the total object, the nominative
        // plural; an indefinite one is partial.
        {"Take the keys.", "Ota avaimet."},
        {"Close the doors.", "Sulje ovet."},
        {"Buy apples.", "Osta omenoja."},
    };
    EXPECT_CASES(cases);
}

// A plural object is in the partitive, never the genitive plural; a singular
// total object in the genitive, and the object of a progressive, which is
// partial, in the partitive; after a do-question's verb as after any other;
// a demonstrative before the object takes its case, except after the
// imperative.
TEST_F(Everyday_Constructions, TheObjectCase) {
    const Case cases[] = {
        {"We are building a new house.", "Rakennamme uutta taloa."},
        {"The boys are playing football.", "Pojat pelaavat jalkapalloa."},
        {"I am going to buy a car.", "Aion ostaa auton."},
        {"She bought apples.", "H\xE4n osti omenoja."},
        {"I need new shoes.", "Tarvitsen uusia kenki\xE4."},
        {"He sells old cars.", "H\xE4n myy vanhoja autoja."},
        {"She opened the window.", "H\xE4n avasi ikkunan."},
        {"Did you buy a car?", "Ostitko auton?"},
        {"We sold this house.", "Myimme t\xE4m\xE4n talon."},
        {"Open this window.", "Avaa t\xE4m\xE4 ikkuna."},
    };
    EXPECT_CASES(cases);
}

// "going to" is "aikoa" in the person and tense of the auxiliary, and the
// verb after it, as after "haluta" and "yritt\xE4\xE4", its first infinitive.
TEST_F(Everyday_Constructions, GoingToAndTheFirstInfinitive) {
    const Case cases[] = {
        {"We are going to eat.", "Aiomme sy\xF6" "d\xE4."},
        {"He is going to sleep.", "H\xE4n aikoo nukkua."},
        {"The women are going to cook.", "Naiset aikovat kokata."},
        {"She was going to leave.", "H\xE4n aikoi l\xE4hte\xE4."},
        {"We want to swim.", "Haluamme uida."},
        {"I tried to sleep.", "Yritin nukkua."},
        // "begin", "love" and "hate" take the first infinitive too; "like" is
        // "pit\xE4\xE4" with the elative of the verbal noun.
        {"We began to walk.", "Aloimme k\xE4vell\xE4."},
        {"I love to sing.", "Rakastan laulaa."},
        {"He hates to wait.", "H\xE4n vihaa odottaa."},
        {"She likes to read.", "H\xE4n pit\xE4\xE4 lukemisesta."},
        {"They liked to dance.", "He pitiv\xE4t tanssimisesta."},
        // After "going to" a word that is a noun and a verb is the verb, in
        // a question too ("cook" is not "kokki").
        {"Are you going to cook?", "Aiotko kokata?"},
        // "used to" after a subject pronoun is the past habit, "oli tapana"
        // with the adessive and the first infinitive.
        {"I used to swim.", "Minulla oli tapana uida."},
        {"They used to work in a bank.", "Heill\xE4 oli tapana ty\xF6skennell\xE4 pankissa."},
    };
    EXPECT_CASES(cases);
}

// A preposition of place is the case of its noun: "from" the elative, "to"
// after a verb of motion and "into" the illative, "to" elsewhere the
// allative; a surface or an open place takes the external cases. "by" with a
// means of travel is the adessive (after a simple past it is no agent). A
// verb with "from" or "to" is the verb itself: the preposition keeps its
// case.
TEST_F(Everyday_Constructions, PrepositionsOfPlaceAndMotion) {
    const Case cases[] = {
        {"They came from Tampere.", "He tulivat Tamperesta."},
        {"I came from work.", "Tulin ty\xF6st\xE4."},
        {"She went to Turku.", "H\xE4n meni Turkuun."},
        {"We walked to the shop.", "K\xE4velimme kauppaan."},
        {"The boys ran to the school.", "Pojat juoksivat kouluun."},
        {"They returned to the village.", "He palasivat kyl\xE4\xE4n."},
        {"I came to the house.", "Tulin taloon."},
        {"He fell into the lake.", "H\xE4n putosi j\xE4rveen."},
        {"The ball fell into the water.", "Pallo putosi veteen."},
        {"She gave the book to the girl.", "H\xE4n antoi kirjan tyt\xF6lle."},
        // A noun in "i": the illative on its strong stem (not "kaupungiin").
        {"We went to the city.", "Menimme kaupunkiin."},
        {"He went to the cities.", "H\xE4n meni kaupunkeihin."},
        {"The road to the city is long.", "Tie kaupunkiin on pitk\xE4."},
        {"They went to Pori.", "He meniv\xE4t Poriin."},
        // A surface or an open place takes the external cases.
        {"He took the book from the shelf.", "H\xE4n otti kirjan hyllylt\xE4."},
        {"We came from the station.", "Tulimme asemalta."},
        {"The children ran to the yard.", "Lapset juoksivat pihalle."},
        {"They came to the bench.", "He tulivat penkille."},
        {"We went by bus.", "Menimme bussilla."},
        {"They travelled by train.", "He matkustivat junalla."},
    };
    EXPECT_CASES(cases);
}

// "home" after a verb of motion is "kotiin", "at home" "kotona", "from home"
// "kotoa".
TEST_F(Everyday_Constructions, Home) {
    const Case cases[] = {
        {"The children came home.", "Lapset tulivat kotiin."},
        {"We walked home.", "K\xE4velimme kotiin."},
        {"They returned home.", "He palasivat kotiin."},
        {"He works at home.", "H\xE4n ty\xF6skentelee kotona."},
        {"They came from home.", "He tulivat kotoa."},
    };
    EXPECT_CASES(cases);
}

// Times: "every" with a unit of time is "joka", "on" with a day the essive,
// a full hour "kello" and the numeral, "for" with a length of time the
// numeral and the partitive, without a case.
TEST_F(Everyday_Constructions, TimeExpressions) {
    const Case cases[] = {
        {"Every day I read.", "Joka p\xE4iv\xE4 luen."},
        {"She swims every summer.", "H\xE4n ui joka kes\xE4."},
        {"They come home every evening.", "He tulevat kotiin joka ilta."},
        {"We met on Tuesday.", "Tapasimme tiistaina."},
        {"On Sunday we rest.", "Sunnuntaina lep\xE4\xE4mme."},
        {"The meeting ends at eleven o'clock.", "Kokous loppuu kello yksitoista."},
        {"The train leaves at six o'clock.", "Juna l\xE4htee kello kuusi."},
        {"He lived in Turku for two years.", "H\xE4n asui Turussa kaksi vuotta."},
        {"She slept for eight hours.", "H\xE4n nukkui kahdeksan tuntia."},
        {"I waited for two hours.", "Odotin kaksi tuntia."},
    };
    EXPECT_CASES(cases);
}

// How often, per unit of time: the unit after "a" or "per" and a count of
// times or of what is counted is in the inessive.
TEST_F(Everyday_Constructions, HowOftenPerUnitOfTime) {
    const Case cases[] = {
        {"She swims four times a week.", "H\xE4n ui nelj\xE4 kertaa viikossa."},
        {"We meet twice a year.", "Tapaamme kahdesti vuodessa."},
        {"I call my sister once a month.", "Soitan siskolleni kerran kuukaudessa."},
        {"The car goes ninety miles per hour.", "Auto menee yhdeks\xE4nkymment\xE4 mailia tunnissa."},
        // After a counted plural "a" and the unit are no second noun of a
        // pair, and the verb before keeps its person.
        {"He eats three apples a day.", "H\xE4n sy\xF6 kolme omenaa p\xE4iv\xE4ss\xE4."},
        {"She reads two books a month.", "H\xE4n lukee kaksi kirjaa kuukaudessa."},
        {"I sleep six hours a night.", "Nukun kuusi tuntia y\xF6ss\xE4."},
    };
    EXPECT_CASES(cases);
}

// The object's case by what bounds it: the object of a negated verb is
// always partial; a mass noun with no article or determiner names no bounded
// quantity and is partial too, while "the" or "this" before it makes it
// total again.
TEST_F(Everyday_Constructions, PartialObjects) {
    const Case cases[] = {
        {"I do not see the car.", "En n\xE4" "e autoa."},
        {"She did not open the window.", "H\xE4n ei avannut ikkunaa."},
        {"He drinks milk.", "H\xE4n juo maitoa."},
        {"We eat bread every day.", "Sy\xF6mme leip\xE4\xE4 joka p\xE4iv\xE4."},
        {"They play chess.", "He pelaavat shakkia."},
        {"She drank the milk.", "H\xE4n joi maidon."},
        {"She does not want this cake.", "H\xE4n ei halua t\xE4t\xE4 kakkua."},
        {"She drinks hot tea.", "H\xE4n juo kuumaa teet\xE4."},
    };
    EXPECT_CASES(cases);
}

// "do not" opening a sentence forbids: "\xE4l\xE4" and the verb in the form
// the negation verb gives it.
TEST_F(Everyday_Constructions, TheNegativeImperative) {
    const Case cases[] = {
        {"Do not wait.", "\xC4l\xE4 odota."},
        {"Do not go home.", "\xC4l\xE4 mene kotiin."},
        {"Do not be sad.", "\xC4l\xE4 ole surullinen."},
    };
    EXPECT_CASES(cases);
}

// "or" in a question offers a choice: "vai"; in a statement it stays "tai".
TEST_F(Everyday_Constructions, QuestionsWithOr) {
    const Case cases[] = {
        {"Do you want milk or juice?", "Haluatko maitoa vai mehua?"},
        {"I want milk or juice.", "Haluan maitoa tai mehua."},
    };
    EXPECT_CASES(cases);
}

// The negated perfect: the negation verb of the person, "ole" and the
// participle in the subject's number; the negated passive past: "ei", the
// passive past participle and its object in the partitive.
TEST_F(Everyday_Constructions, NegatedPerfectAndPassive) {
    const Case cases[] = {
        {"You have not eaten.", "Et ole sy\xF6nyt."},
        {"The key was not found.", "Avainta ei l\xF6ydetty."},
        {"The letters were not sent.", "Kirjeit\xE4 ei l\xE4hetetty."},
    };
    EXPECT_CASES(cases);
}

// A plural subject after a possessive pronoun takes the possessive suffix
// (its nominative plural before the suffix is that of the singular), and
// the verb still agrees with it.
TEST_F(Everyday_Constructions, PossessedPluralSubjects) {
    const Case cases[] = {
        {"Our friends live here.", "Yst\xE4v\xE4mme asuvat t\xE4\xE4ll\xE4."},
        {"His sisters sing.", "H\xE4nen siskonsa laulavat."},
    };
    EXPECT_CASES(cases);
}

// "would like" is the conditional of "haluta" with the first infinitive;
// "have to" is necessity, with the subject in the genitive; "when" opening a
// question is "milloin".
TEST_F(Everyday_Constructions, WouldLikeHaveToAndWhen) {
    const Case cases[] = {
        {"I would like to swim.", "Haluaisin uida."},
        {"We would like to buy a car.", "Haluaisimme ostaa auton."},
        {"She has to go.", "H\xE4nen t\xE4ytyy menn\xE4."},
        {"We have to wait.", "Meid\xE4n t\xE4ytyy odottaa."},
        {"When does the film start?", "Milloin elokuva alkaa?"},
        {"When did the bus leave?", "Milloin bussi l\xE4hti?"},
        {"When will you come?", "Milloin tulet?"},
        {"I sleep when it rains.", "Nukun kun sataa."},
    };
    EXPECT_CASES(cases);
}

// After "have to", "had to" and "would like to" (and "may I", "let me") a
// word that is a noun as well as a verb ("drink", "walk", "rest", "help")
// is the verb, in the first infinitive, also last in the sentence.
TEST_F(Everyday_Constructions, NecessityAndWishTakeTheInfinitive) {
    const Case cases[] = {
        {"He has to drink.", "H\xE4nen t\xE4ytyy juoda."},
        {"We had to walk.", "Meid\xE4n piti k\xE4vell\xE4."},
        {"They have to answer.", "Heid\xE4n t\xE4ytyy vastata."},
        {"We would like to rest.", "Haluaisimme lev\xE4t\xE4."},
        {"I would like to help.", "Haluaisin auttaa."},
        {"I would like to cook.", "Haluaisin kokata."},
        // "they" of a phrase keeps its Finnish "he".
        {"They would like to swim.", "He haluaisivat uida."},
        {"They could not come.", "He eiv\xE4t voineet tulla."},
        // "can not" written apart is "cannot"; "may I" asks for leave and
        // "let me" is "anna minun", both with the infinitive.
        {"I can not swim.", "En osaa uida."},
        // "can" after "I", "you" or "we" is "voida" in that person, also
        // with no verb after it.
        {"We can cook.", "Osaamme kokata."},
        {"She will stay if we can.", "H\xE4n j\xE4\xE4 jos voimme."},
        {"May I rest?", "Saanko lev\xE4t\xE4?"},
        {"Let me cook.", "Anna minun kokata."},
        {"Let me know.", "Kerro minulle."},
    };
    EXPECT_CASES(cases);
}

// After a form of "be" (also with a degree word between) an adjective that
// has a noun sense as well is the adjective, in the nominative, also one in
// -va or -v\xE4; between an article and its noun it is the adjective too.
TEST_F(Everyday_Constructions, PredicateAdjectivesKeepTheirSense) {
    const Case cases[] = {
        {"The cake is sweet.", "Kakku on makea."},
        {"My brother was sick.", "Veljeni oli sairas."},
        {"The table is too low.", "P\xF6yt\xE4 on liian matala."},
        {"The film was very long.", "Elokuva oli hyvin pitk\xE4."},
        {"The test is hard.", "Koe on vaikea."},
        {"The knife is sharp.", "Veitsi on ter\xE4v\xE4."},
        {"He is a kind man.", "H\xE4n on yst\xE4v\xE4llinen mies."},
        {"She gave the book to a young girl.", "H\xE4n antoi kirjan nuorelle tyt\xF6lle."},
        {"It is a fine day.", "Se on hieno p\xE4iv\xE4."},
    };
    EXPECT_CASES(cases);
}

// The irregular past of a verb right after its subject is that verb in the
// past, though the form has an entry of its own ("left" vasen, "rose"
// ruusu); a form that is also a base form keeps its ordinary reading.
TEST_F(Everyday_Constructions, AnIrregularPastAfterItsSubject) {
    const Case cases[] = {
        {"They left early.", "He l\xE4htiv\xE4t aikaisin."},
        {"The sun rose.", "Aurinko nousi."},
        {"She spoke slowly.", "H\xE4n puhui hitaasti."},
        {"I said yes.", "Sanoin kyll\xE4."},
        {"I read a book.", "Luen kirjan."},
    };
    EXPECT_CASES(cases);
}

// A language after speak, learn or understand is written small and, with
// no article, stands in the partitive; so do the objects of mass nouns in a
// do-question, whose object takes the case of a statement's.
TEST_F(Everyday_Constructions, LanguagesAreSpokenInThePartitive) {
    const Case cases[] = {
        {"I learn Finnish.", "Opin suomea."},
        {"She speaks German.", "H\xE4n puhuu saksaa."},
        {"Do you speak French?", "Puhutko ranskaa?"},
        {"We understand Estonian.", "Ymm\xE4rr\xE4mme viroa."},
        {"Do you drink milk?", "Juotko maitoa?"},
        {"Do you need a ticket?", "Tarvitsetko lipun?"},
        {"Do you play chess?", "Pelaatko shakkia?"},
    };
    EXPECT_CASES(cases);
}

// After a preposition the adjective takes the case of its noun, in its own
// number and vowel harmony; "as a" + noun is the essive of a role.
TEST_F(Everyday_Constructions, AModifierTakesTheCaseOfItsNoun) {
    const Case cases[] = {
        {"We live in a big city.", "Asumme isossa kaupungissa."},
        {"He sat on a big chair.", "H\xE4n istui isolla tuolilla."},
        {"We went into a small room.", "Menimme pieneen huoneeseen."},
        {"She came from a big city.", "H\xE4n tuli isosta kaupungista."},
        {"The keys are in the small boxes.", "Avaimet ovat pieniss\xE4 laatikoissa."},
        {"I wrote with a red pen.", "Kirjoitin punaisella kyn\xE4ll\xE4."},
        {"This is the second day of the month.", "T\xE4m\xE4 on kuukauden toinen p\xE4iv\xE4."},
        {"He works as a teacher.", "H\xE4n ty\xF6skentelee opettajana."},
        {"She worked as a driver.", "H\xE4n ty\xF6skenteli kuljettajana."},
    };
    EXPECT_CASES(cases);
}

// "here" and "there" after a verb of motion are the direction; "a friend
// of mine" is the possessive; what one thanks for is in the elative.
TEST_F(Everyday_Constructions, DirectionsPossessivesAndThanks) {
    const Case cases[] = {
        {"Go there.", "Mene sinne."},
        {"He came here yesterday.", "H\xE4n tuli t\xE4nne eilen."},
        {"Bring the book here.", "Tuo kirja t\xE4nne."},
        {"Wait here.", "Odota t\xE4\xE4ll\xE4."},
        {"A colleague of mine called.", "Minun ty\xF6toverini soitti."},
        {"I met a friend of hers.", "Tapasin h\xE4nen yst\xE4v\xE4ns\xE4."},
        {"Thank you for the food.", "Kiitos ruoasta."},
        {"Thanks for the coffee.", "Kiitos kahvista."},
    };
    EXPECT_CASES(cases);
}

// A machine or a program that works is "toimia", a person "ty\xF6skennell\xE4";
// a person who is right "on oikeassa", an answer "oikea"; "next door" and
// "it does not matter".
TEST_F(Everyday_Constructions, EverydaySensesAndPhrases) {
    const Case cases[] = {
        {"The computer works well.", "Tietokone toimii hyvin."},
        {"The program did not work.", "Ohjelma ei toiminut."},
        {"He works here.", "H\xE4n ty\xF6skentelee t\xE4\xE4ll\xE4."},
        {"You were right.", "Olit oikeassa."},
        {"She lives next door.", "H\xE4n asuu naapurissa."},
        {"It did not matter.", "Sill\xE4 ei ollut v\xE4li\xE4."},
        {"The answer is right.", "Vastaus on oikea."},
    };
    EXPECT_CASES(cases);
}

// An -ing form after "by" is the third infinitive in the adessive, after
// "without" in the abessive, in the place of the preposition; an -ing noun
// of the dictionary ("saying" sanonta, "working" toimiva) does not take it.
TEST_F(Everyday_Constructions, ByAndWithoutBeforeAnIngForm) {
    const Case cases[] = {
        {"We learn by doing.", "Opimme tekem\xE4ll\xE4."},
        {"He got rich by selling cars.", "H\xE4n rikastui myym\xE4ll\xE4 autoja."},
        {"By working hard, he succeeded.", "Ty\xF6skentelem\xE4ll\xE4 kovasti, h\xE4n onnistui."},
        {"He left without paying.", "H\xE4n l\xE4hti maksamatta."},
        {"They went out without asking.", "He meniv\xE4t ulos kysym\xE4tt\xE4."},
        {"Without thinking, she answered.", "Ajattelematta, h\xE4n vastasi."},
        // A noun in -ing of time or weather stays the noun.
        {"We will be there by evening.", "Olemme siell\xE4 illalla."},
    };
    EXPECT_CASES(cases);
}

// A past form after its subject and before an object or the end of its
// clause is the simple past, also where the dictionary holds the form as an
// adjective ("washed", "closed", "fixed", "broke"); after "have" it is the
// participle of the perfect; a thing as its subject with no object does it
// to itself (the intransitive verb). Where a verb or an auxiliary comes
// before it, it stays the participle.
TEST_F(Everyday_Constructions, ThePastAfterItsSubject) {
    const Case cases[] = {
        {"She washed the car.", "H\xE4n pesi auton."},
        {"He fixed the bike.", "H\xE4n korjasi py\xF6r\xE4n."},
        {"The children lost the ball.", "Lapset menettiv\xE4t pallon."},
        {"Yesterday I painted the fence.", "Eilen maalasin aidan."},
        {"I used the computer.", "K\xE4ytin tietokonetta."},
        {"She studied the map.", "H\xE4n opiskeli karttaa."},
        {"He never washed the car.", "H\xE4n ei koskaan pessyt autoa."},
        // An adverb between the subject and the past follows the verb.
        {"We also built a new house.", "Rakensimme my\xF6s uuden talon."},
        {"She suddenly closed the big door.", "H\xE4n sulki yht\xE4kki\xE4 ison oven."},
        // So does an adverb in -ly ("left" is no "vasen" there).
        {"He probably left his phone at home.", "H\xE4n j\xE4tti luultavasti puhelimensa kotona."},
        {"We slowly opened the door.", "Avasimme hitaasti oven."},
        {"They quickly found the answer.", "He l\xF6ysiv\xE4t nopeasti vastauksen."},
        {"I have washed the car.", "Olen pessyt auton."},
        {"She has closed the door.", "H\xE4n on sulkenut oven."},
        // A thing as the subject, with no object: the intransitive verb.
        {"The door opened.", "Ovi aukeni."},
        {"The weather changed.", "S\xE4\xE4 muuttui."},
        {"The room filled quickly.", "Huone t\xE4yttyi nopeasti."},
        {"The man opened the door.", "Mies avasi oven."},
        // The participle stays.
        {"Keep the window closed.", "Pid\xE4 ikkuna suljettuna."},
        {"The washed car is red.", "Pesty auto on punainen."},
        // A past that is also the base form may be the present.
        {"They read the letter.", "He lukevat kirjeen."},
    };
    EXPECT_CASES(cases);
}

// A possessive pronoun of the subject's own person is left out: the
// noun's suffix tells the person. Another person's stays.
TEST_F(Everyday_Constructions, TheSubjectsOwnPossessive) {
    const Case cases[] = {
        {"You forgot your bag.", "Unohdit laukkusi."},
        {"He lost his keys.", "H\xE4n hukkasi avaimensa."},
        {"We sold our car.", "Myimme automme."},
        {"They washed their hands.", "He pesiv\xE4t k\xE4tens\xE4."},
        {"Where is my phone?", "Miss\xE4 on minun puhelimeni?"},
        // "their" of a subject that English alone shows as plural, and of
        // "everyone".
        {"Tom and Mary sold their car.", "Tom ja Mary myiv\xE4t autonsa."},
        {"My friends sold their car.", "Yst\xE4v\xE4ni myiv\xE4t autonsa."},
        {"Few people admit their mistakes.", "Harva ihminen my\xF6nt\xE4\xE4 virheens\xE4."},
        {"Everyone loves their mother.", "Jokainen rakastaa \xE4iti\xE4\xE4n."},
        // A predicate noun of "be" has another owner; a noun in a case after
        // "on" is no predicate, nor "had" that gives "oli".
        {"She is his sister.", "H\xE4n on h\xE4nen siskonsa."},
        {"He was his best friend.", "H\xE4n oli h\xE4nen paras yst\xE4v\xE4ns\xE4."},
        {"He is in his room.", "H\xE4n on huoneessaan."},
        {"My brother sold his car.", "Veljeni myi autonsa."},
    };
    EXPECT_CASES(cases);
}

// A yes/no question that opens with "have", "has" or "had" and a subject
// pronoun asks in the perfect or the pluperfect: "olla" with "ko" in the
// pronoun's person, and the past form after it (an adverb may stand
// between) is the participle, also where the dictionary holds it as an
// adjective ("finished" valmis, "left" vasen); "have you got" is possession.
TEST_F(Everyday_Constructions, QuestionsInThePerfect) {
    const Case cases[] = {
        {"Have you read this book?", "Oletko lukenut t\xE4m\xE4n kirjan?"},
        {"Has he eaten?", "Onko h\xE4n sy\xF6nyt?"},
        {"Had you met him before?", "Olitko tavannut h\xE4net aiemmin?"},
        {"Has he closed the shop?", "Onko h\xE4n sulkenut kaupan?"},
        {"Have you finished the soup?", "Oletko lopettanut keiton?"},
        {"Have you already eaten?", "Oletko jo sy\xF6nyt?"},
        {"Have you got a car?", "Onko sinulla auto?"},
        // After a question word the question word alone asks.
        {"Why have you come?", "Miksi olet tullut?"},
        {"Where has she gone?", "Minne h\xE4n on mennyt?"},
        {"What has she eaten?", "Mit\xE4 h\xE4n on sy\xF6nyt?"},
    };
    EXPECT_CASES(cases);
}

// A yes/no question that opens with a form of "be" takes "olla" in the
// person, number and tense of its subject and "ko"; a pronoun whose person
// the ending tells is dropped, and a plural predicate takes the partitive.
// After a question word "olla" takes the person alone; before an -ing verb
// (or "going to") the verb carries the question.
TEST_F(Everyday_Constructions, QuestionsWithBe) {
    const Case cases[] = {
        {"Were you tired?", "Olitko v\xE4synyt?"},
        {"Am I late?", "Olenko my\xF6h\xE4ss\xE4?"},
        {"Is he ready?", "Onko h\xE4n valmis?"},
        {"Are they hungry?", "Ovatko he n\xE4lk\xE4isi\xE4?"},
        {"Were they happy?", "Olivatko he onnellisia?"},
        {"Are we there?", "Olemmeko siell\xE4?"},
        {"Was the bus late?", "Oliko bussi my\xF6h\xE4ss\xE4?"},
        {"Are the children ready?", "Ovatko lapset valmiita?"},
        {"Is this your bag?", "Onko t\xE4m\xE4 sinun laukkusi?"},
        // After a question word: the person alone.
        {"Where were you?", "Miss\xE4 olit?"},
        {"Why were they late?", "Miksi he olivat my\xF6h\xE4ss\xE4?"},
        {"Where are the keys?", "Miss\xE4 ovat avaimet?"},
        // Before an -ing verb the verb itself is the question.
        {"Are we leaving?", "L\xE4hdemmek\xF6?"},
        {"Were you sleeping?", "Nukuitko?"},
        {"Are you reading a book?", "Luetko kirjaa?"},
        {"Are you going to buy a car?", "Aiotko ostaa auton?"},
    };
    EXPECT_CASES(cases);
}

// "nobody" and "nothing" as a subject: the pronoun, the negation verb and
// the verb's negative form (the weak-grade present stem, the participle in
// the past), with a partial object; "olla" is "ole" and "ollut". As the
// object: the negation verb of the subject, the negative form and
// "mit\xE4\xE4n" or "ket\xE4\xE4n".
TEST_F(Everyday_Constructions, NobodyAndNothing) {
    const Case cases[] = {
        {"Nobody answered.", "Kukaan ei vastannut."},
        {"Nobody lives here.", "Kukaan ei asu t\xE4\xE4ll\xE4."},
        {"Nothing happens.", "Mik\xE4\xE4n ei tapahdu."},
        {"Nobody takes the bus.", "Kukaan ei ota bussia."},
        {"Nobody opened the door.", "Kukaan ei avannut ovea."},
        {"Nobody is here.", "Kukaan ei ole t\xE4\xE4ll\xE4."},
        {"Nothing was wrong.", "Mik\xE4\xE4n ei ollut v\xE4\xE4r\xE4."},
        // As the object: the negation verb in the subject's person.
        {"I heard nothing.", "En kuullut mit\xE4\xE4n."},
        {"He sees nobody.", "H\xE4n ei n\xE4" "e ket\xE4\xE4n."},
        {"She understands nothing.", "H\xE4n ei ymm\xE4rr\xE4 mit\xE4\xE4n."},
        {"They said nothing.", "He eiv\xE4t sanoneet mit\xE4\xE4n."},
        {"The children saw nothing.", "Lapset eiv\xE4t n\xE4hneet mit\xE4\xE4n."},
    };
    EXPECT_CASES(cases);
}

// After a negated perfect the participle takes the number of the person,
// and also a participle that has the form of the past ("met"); an object
// pronoun after a negation is partial, up to the end of its clause.
TEST_F(Everyday_Constructions, NegatedPerfectWithAPronounObject) {
    const Case cases[] = {
        {"We have not met them.", "Emme ole tavanneet heit\xE4."},
        {"We have not bought a car.", "Emme ole ostaneet autoa."},
        {"I did not see him, but she saw him.", "En n\xE4hnyt h\xE4nt\xE4, mutta h\xE4n n\xE4ki h\xE4net."},
        {"I saw him.", "N\xE4in h\xE4net."},
        // The third persons, whose "has" and "have" the look-up made
        // possession: the perfect, never "H\xE4nell\xE4 ei ole".
        {"She has not opened the window.", "H\xE4n ei ole avannut ikkunaa."},
        {"He has not come.", "H\xE4n ei ole tullut."},
        {"They have not cleaned the rooms.", "He eiv\xE4t ole siivonneet huoneita."},
        // The pluperfect: the participle in the subject's number, also of a
        // past form ("met") and after a pronoun the look-up joined.
        {"She had not called.", "H\xE4n ei ollut soittanut."},
        {"They had not arrived.", "He eiv\xE4t olleet saapuneet."},
        {"The children had not slept.", "Lapset eiv\xE4t olleet nukkuneet."},
        {"I had not opened it.", "En ollut avannut sit\xE4."},
        // "been" and a participle the look-up read as an adjective, and a
        // quantity subject before them in the plural.
        {"She has never experienced hunger.", "H\xE4n ei ole koskaan kokenut n\xE4lk\xE4\xE4."},
        {"Many children have never been abroad.", "Monet lapset eiv\xE4t ole koskaan olleet ulkomailla."},
    };
    EXPECT_CASES(cases);
}

// Two subjects that "ja" joins, one of them "I" or "you": the copula in the
// person of the pair.
TEST_F(Everyday_Constructions, ACoordinatedSubjectWithAPronoun) {
    const Case cases[] = {
        {"Tom and I are friends.", "Tom ja min\xE4 olemme yst\xE4vi\xE4."},
        {"My wife and I are tired.", "Vaimoni ja min\xE4 olemme v\xE4syneit\xE4."},
        {"His brother and you were there.", "H\xE4nen veljens\xE4 ja sin\xE4 olitte siell\xE4."},
        {"Tom and Mary are friends.", "Tom ja Mary ovat yst\xE4vi\xE4."},
        // A verb of their own, present or past, with its object.
        {"Tom and I saw the film.", "Tom ja min\xE4 n\xE4imme elokuvan."},
        {"My brother and I play tennis.", "Veljeni ja min\xE4 pelaamme tennist\xE4."},
        {"You and Mary live here.", "Sin\xE4 ja Mary asutte t\xE4\xE4ll\xE4."},
    };
    EXPECT_CASES(cases);
}

// "never" after an auxiliary, and "ever" or "even" after "not": the adverb
// follows the negation verb and its "ole", and the verb keeps the form the
// negation gives it.
TEST_F(Everyday_Constructions, NeverEverAndEvenInANegatedFrame) {
    const Case cases[] = {
        {"I have never seen a wolf.", "En ole koskaan n\xE4hnyt sutta."},
        {"We have never been there.", "Emme ole koskaan olleet siell\xE4."},
        {"He has never helped me.", "H\xE4n ei ole koskaan auttanut minua."},
        {"I haven't ever opened it.", "En ole koskaan avannut sit\xE4."},
        {"I will never forget it.", "En koskaan unohda sit\xE4."},
        {"He didn't even open the door.", "H\xE4n ei edes avannut ovea."},
        {"They don't even know it.", "He eiv\xE4t edes tied\xE4 sit\xE4."},
        {"Don't ever come back.", "\xC4l\xE4 koskaan palaa."},
        // "always", "really" and "just" in the same place; also after a "not"
        // that the look-up joined to its pronoun.
        {"He doesn't always eat breakfast.", "H\xE4n ei aina sy\xF6 aamiaista."},
        {"I don't really like it.", "En oikeastaan pid\xE4 siit\xE4."},
        {"Don't just sit there.", "\xC4l\xE4 vain istu siell\xE4."},
        {"We haven't even started.", "Emme ole edes alkaneet."},
        // "never" with a verb of its own: the negation verb in the person of
        // the subject, the verb in the form the negation gives it; opening
        // the sentence, it forbids.
        {"He never washed the car.", "H\xE4n ei koskaan pessyt autoa."},
        {"I never forget names.", "En koskaan unohda nimi\xE4."},
        {"She never locks the door.", "H\xE4n ei koskaan lukitse ovea."},
        {"You never helped us.", "Et koskaan auttanut meit\xE4."},
        {"They never came back.", "He eiv\xE4t koskaan palanneet."},
        {"We never saw the car.", "Emme koskaan n\xE4hneet autoa."},
        {"Never give up.", "\xC4l\xE4 koskaan luovuta."},
    };
    EXPECT_CASES(cases);
}

// A verb of thinking, knowing or saying and the clause after it, with or
// without "that": ", ett\xE4" joins the clause, whose noun subject keeps
// the nominative; the "think" of an opinion is "luulla". A comma stands
// before "ett\xE4", "koska" and "mutta" inside the sentence.
TEST_F(Everyday_Constructions, AClauseAfterAVerbOfThinkingOrSaying) {
    const Case cases[] = {
        {"I think you are right.", "Luulen, ett\xE4 olet oikeassa."},
        {"I think that you are right.", "Luulen, ett\xE4 olet oikeassa."},
        {"Do you think he is angry?", "Luuletko, ett\xE4 h\xE4n on vihainen?"},
        {"They thought the door was locked.", "He luulivat, ett\xE4 ovi oli lukittu."},
        {"She says Tom is ill.", "H\xE4n sanoo, ett\xE4 Tom on sairas."},
        {"I know he is here.", "Tied\xE4n, ett\xE4 h\xE4n on t\xE4\xE4ll\xE4."},
        {"We believe the story is true.", "Uskomme, ett\xE4 tarina on totta."},
        // A modal before the clause's verb; "has" there is possession.
        {"I think Tom can swim.", "Luulen, ett\xE4 Tom osaa uida."},
        {"I know Tom has a car.", "Tied\xE4n, ett\xE4 Tomilla on auto."},
        // No clause: the verb and its object as they were.
        {"I think about you.", "Ajattelen sinua."},
        {"I think so.", "Luulen niin."},
        {"He stayed at home because he was ill.", "H\xE4n j\xE4i kotiin, koska h\xE4n oli sairas."},
    };
    EXPECT_CASES(cases);
}

// "can" of a skill one has learnt is "osata", in every person, tense and
// question; "voida" stays for what one may do, and "play" or "speak" are
// skills only with an instrument or a language.
TEST_F(Everyday_Constructions, CanOfASkillIsOsata) {
    const Case cases[] = {
        {"I can't swim.", "En osaa uida."},
        {"We can dance.", "Osaamme tanssia."},
        {"Can you drive?", "Osaatko ajaa?"},
        {"Can he dance?", "Osaako h\xE4n tanssia?"},
        {"Can she come tomorrow?", "Voiko h\xE4n tulla huomenna?"},
        {"He can speak German.", "H\xE4n osaa puhua saksaa."},
        {"She couldn't drive a car.", "H\xE4n ei osannut ajaa autoa."},
        {"I can't come tomorrow.", "En voi tulla huomenna."},
    };
    EXPECT_CASES(cases);
}

// "unless" is "ellei" in the person of its subject pronoun, and the verb
// after it takes the form the negation verb gives it.
TEST_F(Everyday_Constructions, UnlessInThePersonOfItsSubject) {
    const Case cases[] = {
        {"I will not wait unless you call me.", "En odota ellet soita minulle."},
        {"She will not sleep unless they leave.", "H\xE4n ei nuku elleiv\xE4t he l\xE4hde."},
    };
    EXPECT_CASES(cases);
}

// "while" that opens a clause with its subject is "kun", the noun of time
// only after an article or a preposition; a modal that ends the sentence
// ("if I can") leaves the sentence its person endings.
TEST_F(Everyday_Constructions, WhileAndAModalThatEndsTheSentence) {
    const Case cases[] = {
        {"She sang while he played.", "H\xE4n lauloi kun h\xE4n pelasi."},
        {"While I was sleeping, he left.", "Kun nukuin, h\xE4n l\xE4hti."},
        {"Wait a while.", "Odota hetki."},
        {"I will help if I can.", "Autan jos voin."},
        {"Call me as soon as you can.", "Soita minulle heti kun voit."},
    };
    EXPECT_CASES(cases);
}

// "want" someone "to" do something: the person in the genitive, the verb
// in the genitive of its present active participle.
TEST_F(Everyday_Constructions, WantSomeoneToDoSomething) {
    const Case cases[] = {
        {"I want you to come.", "Haluan sinun tulevan."},
        {"We wanted them to stay.", "Halusimme heid\xE4n j\xE4\xE4v\xE4n."},
        {"I don't want them to leave.", "En halua heid\xE4n l\xE4htev\xE4n."},
        {"I want you to open the door.", "Haluan sinun avaavan oven."},
        {"I want to go.", "Haluan menn\xE4."},
        // "would like" so too, from the conditional of "haluta".
        {"I'd like you to stay.", "Haluaisin sinun j\xE4\xE4v\xE4n."},
        {"She would like them to leave.", "H\xE4n haluaisi heid\xE4n l\xE4htev\xE4n."},
        {"I would like to go.", "Haluaisin menn\xE4."},
    };
    EXPECT_CASES(cases);
}

// "if" with a past beside a "would" is unreal: its verb in the conditional
// too, in the person of its subject; a real condition keeps its tense.
TEST_F(Everyday_Constructions, AnUnrealIfTakesTheConditional) {
    const Case cases[] = {
        {"If I knew, I would come.", "Jos tiet\xE4isin, tulisin."},
        {"If they asked, I would help.", "Jos he kysyisiv\xE4t, auttaisin."},
        {"If Tom came, we would go.", "Jos Tom tulisi, menisimme."},
        {"If I had a car, I would drive.", "Jos minulla olisi auto, ajaisin."},
        // "would" after a pronoun that opens the sentence: its person too.
        {"I would come.", "Tulisin."},
        {"We would buy the house.", "Ostaisimme talon."},
        {"They would help.", "He auttaisivat."},
        {"If I see him, I will tell him.", "Jos n\xE4" "en h\xE4net, kerron h\xE4nelle."},
        // An adverb between "would" and its verb; "never" there is the
        // negation verb in the person.
        {"She would always help us.", "H\xE4n aina auttaisi meit\xE4."},
        {"He would often sing.", "H\xE4n usein laulaisi."},
        {"We would never leave.", "Emme koskaan l\xE4htisi."},
        {"You would never understand.", "Et koskaan ymm\xE4rt\xE4isi."},
        // A pronoun object after the conditional in the case the verb gives it.
        {"I would help you.", "Auttaisin sinua."},
        {"I would tell you.", "Kertoisin sinulle."},
    };
    EXPECT_CASES(cases);
}

// "was not" or "was never" and a participle: the negated passive past,
// whose English subject is its object, in the partitive the negation gives
// it, or the allative of one told something.
TEST_F(Everyday_Constructions, TheNegatedPassive) {
    const Case cases[] = {
        {"We were not invited.", "Meit\xE4 ei kutsuttu."},
        {"The door was not opened.", "Ovea ei avattu."},
        {"She was not told.", "H\xE4nelle ei kerrottu."},
        {"I was never told.", "Minulle ei koskaan kerrottu."},
        {"We were never invited.", "Meit\xE4 ei koskaan kutsuttu."},
        // A participle of a state stays with "olla".
        {"The door was not locked.", "Ovi ei ollut lukittu."},
    };
    EXPECT_CASES(cases);
}

// "have" a meal is to eat it, in the tense and person of "have", also where
// the look-up joined the pronoun and its "have"; "have" of a thing stays
// possession.
TEST_F(Everyday_Constructions, HavingAMealIsEatingIt) {
    const Case cases[] = {
        {"We are having dinner.", "Sy\xF6mme illallista."},
        {"He had breakfast.", "H\xE4n s\xF6i aamiaisen."},
        {"I have lunch at noon.", "Sy\xF6n lounaan keskip\xE4iv\xE4ll\xE4."},
        {"We had a big lunch.", "S\xF6imme ison lounaan."},
        {"They have breakfast at seven.", "He sy\xF6v\xE4t aamiaisen kello seitsem\xE4n."},
        {"I have a dog.", "Minulla on koira."},
    };
    EXPECT_CASES(cases);
}

// "would" in a question that a question word opens: the verb in the
// conditional of its subject's person, "what" as its object "mit\xE4"; the
// "please" of a polite question is no word, and "would you please" asks
// "voisitko" with the infinitive.
TEST_F(Everyday_Constructions, WouldInQuestions) {
    const Case cases[] = {
        {"Where would you go?", "Minne menisit?"},
        {"Why would he do that?", "Miksi h\xE4n tekisi sen?"},
        {"What would you eat?", "Mit\xE4 s\xF6isit?"},
        {"Would you please open the window?", "Voisitko avata ikkunan?"},
        {"Could you please help me?", "Voisitko auttaa minua?"},
    };
    EXPECT_CASES(cases);
}

// A question of the perfect: "olla" in the subject's person with "-ko",
// the participle in its number, an "ever" between them as "koskaan".
TEST_F(Everyday_Constructions, QuestionsOfThePerfect) {
    const Case cases[] = {
        {"Have you ever seen a wolf?", "Oletko koskaan n\xE4hnyt suden?"},
        {"Has he opened the box?", "Onko h\xE4n avannut laatikon?"},
        {"Have they found the key?", "Ovatko he l\xF6yt\xE4neet avaimen?"},
        {"Has she ever been here?", "Onko h\xE4n koskaan ollut t\xE4\xE4ll\xE4?"},
        // "got" asks what one has.
        {"Have you got a bike?", "Onko sinulla py\xF6r\xE4?"},
        {"Have they got any children?", "Onko heill\xE4 lapsia?"},
    };
    EXPECT_CASES(cases);
}

// A word in -s after a singular subject that opens the sentence (a noun
// with its determiner, or "she") is that subject's verb, last in the
// sentence or before a preposition, also when the word is a noun as well
// ("barks", "flows"); the subject stays in the nominative.
TEST_F(Everyday_Constructions, AVerbInSAfterASingularSubject) {
    const Case cases[] = {
        {"The dog barks.", "Koira haukkuu."},
        {"The cat sleeps.", "Kissa nukkuu."},
        {"She sleeps.", "H\xE4n nukkuu."},
        {"The water flows into the lake.", "Vesi virtaa j\xE4rveen."},
        {"The bird flies over the house.", "Lintu lent\xE4\xE4 talon yli."},
        // With no object a thing does the verb to itself: the intransitive.
        {"The glass breaks.", "Lasi rikkoutuu."},
        {"The water boils.", "Vesi kiehuu."},
        {"The water boiled.", "Vesi kiehui."},
        {"The door opens slowly.", "Ovi aukenee hitaasti."},
        {"The boy breaks the window.", "Poika rikkoo ikkunan."},
    };
    EXPECT_CASES(cases);
}

// The progressive in a question is the Finnish present: after a question
// word (also one the look-up gives with the copula, "where are you"), the
// verb in the subject's person; "where" before a verb of motion asks
// "minne". A third-person pronoun, whose person the ending does not show,
// follows the verb of a yes/no question.
TEST_F(Everyday_Constructions, ProgressiveQuestionsAndWhereTo) {
    const Case cases[] = {
        {"Where are you sleeping?", "Miss\xE4 nukut?"},
        {"Where are your parents going?", "Minne vanhempasi menev\xE4t?"},
        {"Where is she going?", "Minne h\xE4n menee?"},
        {"Where did they go?", "Minne he meniv\xE4t?"},
        {"Why are you crying?", "Miksi itket?"},
        {"Why is the baby crying?", "Miksi vauva itkee?"},
        {"Where is the bus going?", "Minne bussi menee?"},
        // "what" is then the verb's object.
        {"What is the dog eating?", "Mit\xE4 koira sy\xF6?"},
        {"What are you reading?", "Mit\xE4 luet?"},
        {"What is happening?", "Mit\xE4 tapahtuu?"},
        {"What are the boys doing?", "Mit\xE4 pojat tekev\xE4t?"},
        // "menossa" after a plural copula keeps its form.
        {"Where are the children going?", "Minne ovat lapset menossa?"},
        {"Where is the station?", "Miss\xE4 on asema?"},
        {"Is she cooking?", "Kokkaako h\xE4n?"},
        {"Are they swimming?", "Uivatko he?"},
        {"Is it raining?", "Sataako?"},
    };
    EXPECT_CASES(cases);
}

// "be" and a past participle is the Finnish passive, also of a participle
// the dictionary holds as a word of its own ("written", "stolen"); its
// subject is the passive's object, partial when it is a bare mass noun or
// a language. A participle that names a state stays the predicate.
TEST_F(Everyday_Constructions, ThePassiveWithBe) {
    const Case cases[] = {
        {"The letter was written yesterday.", "Kirje kirjoitettiin eilen."},
        {"The car was stolen.", "Auto varastettiin."},
        {"The song was sung.", "Laulu laulettiin."},
        {"English is spoken everywhere.", "Englantia puhutaan kaikkialla."},
        {"Milk is sold here.", "Maitoa myyd\xE4\xE4n t\xE4\xE4ll\xE4."},
        {"The window was broken.", "Ikkuna oli rikki."},
        {"He was born in Oulu.", "H\xE4n syntyi Oulussa."},
    };
    EXPECT_CASES(cases);
}

// "before" and "after" with an -ing verb: the verbal noun in -minen, in
// the partitive after "ennen" and in the genitive before "j\xE4lkeen", also
// where the dictionary has a noun for the -ing form ("eating" ruoka); the
// verb's object (with its modifiers, or "it") goes before it in the
// genitive.
TEST_F(Everyday_Constructions, BeforeAndAfterDoing) {
    const Case cases[] = {
        {"Close the door before leaving.", "Sulje ovi ennen l\xE4htemist\xE4."},
        {"Wash your hands before eating.", "Pese sinun k\xE4tesi ennen sy\xF6mist\xE4."},
        {"Think before speaking.", "Ajattele ennen puhumista."},
        {"Read the text before signing the new contract.",
         "Lue teksti ennen uuden sopimuksen allekirjoittamista."},
        {"Check the letter before sending it.", "Tarkista kirje ennen sen l\xE4hett\xE4mist\xE4."},
        {"Brush your teeth after eating.", "Harjaa sinun hampaasi sy\xF6misen j\xE4lkeen."},
        {"After reading the book, I slept.", "Kirjan lukemisen j\xE4lkeen, nukuin."},
    };
    EXPECT_CASES(cases);
}

// Each case: the Finnish word that the output must hold as a word of its
// own (the rest of the sentence is not judged here).
bool Has_Word(const std::string& finnish, const std::string& word) {
    std::string w;
    for (size_t i = 0; i <= finnish.size(); ++i) {
        const char c = i < finnish.size() ? finnish[i] : ' ';
        if (c == ' ' || c == '.' || c == ',' || c == ';' || c == ':' || c == '?' || c == '!') {
            if (w == word) return true;
            w.clear();
        } else {
            w += c;
        }
    }
    return false;
}

void Expect_Words(const Case* cases, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const std::string fi = Everyday_Constructions::Fi(cases[i].english);
        EXPECT_TRUE(Has_Word(fi, cases[i].finnish)) << cases[i].english << " -> " << fi << " (wants "
                                                     << cases[i].finnish << ")";
    }
}

#define EXPECT_WORDS(cases) Expect_Words(cases, sizeof(cases) / sizeof(cases[0]))

// An adverb or a particle that the lexicon gives for an English modifier
// keeps its form where the noun group's rules give the group a case or the
// plural; a noun that only looks like such an adverb (in -villa, -isti)
// still takes its case.
TEST_F(Everyday_Constructions, AdverbsAndParticlesTakeNoEndings) {
    const Case cases[] = {
        {"The available colors are shown in the list.", "Saatavilla"},
        {"The available brushes are listed here.", "Saatavilla"},
        {"You need more memory for large images.", "enemm\xE4n"},
        {"He bought cotton and wool.", "puuvillaa"},
        {"Changes the color of the currently selected layer.", "parhaillaan"},
    };
    EXPECT_WORDS(cases);
}

// The -ma forms of a verb ("for decreasing", "to know") are built on the
// strong grade of the stem, also where the present stem is weak
// (v\xE4henn\xE4-, tied\xE4-); a verb without grade alternation keeps its stem.
TEST_F(Everyday_Constructions, TheMaFormOnTheStrongGrade) {
    const Case cases[] = {
        {"This tool is used for decreasing the size.", "v\xE4hent\xE4m\xE4ss\xE4"},
        {"The button is used for minimizing the window.", "pienent\xE4m\xE4ss\xE4"},
        {"This tool is used for sending a circle.", "l\xE4hett\xE4m\xE4ss\xE4"},
        {"This filter is used for removing the layer.", "poistamassa"},
        // The same for -maan after "to".
        {"He came here to know that.", "tiet\xE4m\xE4\xE4n"},
        {"Press Enter to complete cropping.", "t\xE4ydent\xE4m\xE4\xE4n"},
        {"We went there to take the keys.", "ottamaan"},
    };
    EXPECT_WORDS(cases);
}

// A cardinal that the earlier rules left before its plural noun (after a
// verb with "of") keeps its nominative and the noun takes the partitive
// singular: no partitive plural of the numeral ("kakseja", "kolmeit\xE4").
TEST_F(Everyday_Constructions, ACardinalLeftBeforeItsPluralNoun) {
    const Case cases[] = {
        {"The brush is comprised of two shapes.", "muotoa"},
        {"The brush is comprised of two shapes.", "kaksi"},
        // After a word that governs "of" both take its case.
        {"The image consists of three layers.", "kerroksesta"},
        {"The image consists of three layers.", "kolmesta"},
    };
    EXPECT_WORDS(cases);
}

// An English word that the dictionary lacks is copied whole, not cut into a
// word and an English ending ("result" + "ing", "pixel" + "lated") nor into
// hyphenated parts some of which stay English ("click-and-" + "vet\xE4\xE4"); two
// words written together are still read part by part, in their noun senses
// also after "to". A name with the possessive "'s" is the name's genitive.
TEST_F(Everyday_Constructions, UnknownWordsAndNamesWithThePossessive) {
    const Case cases[] = {
        {"The resulting layer is hidden.", "Resulting"},
        {"The photo is pixellated.", "pixellated"},
        {"The filtering is slow.", "Filtering"},
        {"The colormap is shown.", "kartta"},
        {"Change the image to colormap.", "kartalle"},
        {"Open GIMP's menu.", "GIMPin"},
        // Hyphenated parts that the dictionary cannot render all: copied
        // whole, no part left with its hyphen ("click-and-").
        {"You can click-and-drag the color.", "click-and-drag"},
        {"The tool is easy-to-use.", "easy-to-use"},
    };
    EXPECT_WORDS(cases);
}

// "on" after "than" is the English preposition and gives its noun the case
// ("kuin n\xE4yt\xF6ll\xE4"); "when" with a continuous verb is the verb's form in
// -essa/-ess\xE4; the words of software manuals are common Finnish words
// ("%" is "prosentti").
TEST_F(Everyday_Constructions, ThanOnWhenDoingAndSoftwareWords) {
    const Case cases[] = {
        {"The text is bigger than on the screen.", "n\xE4yt\xF6ll\xE4"},
        {"The colors look better than on the old monitor.", "vanhalla"},
        {"Be careful when creating the selection.", "luodessa"},
        {"When exporting the file, the program shows a message.", "Viedess\xE4"},
        {"This tool is used for rendering a circle.", "piirt\xE4m\xE4ss\xE4"},
        {"The light brightens the room.", "kirkastaa"},
        {"The opacity is 26%.", "prosenttia"},
        // "from" and a noun in -ko: the ablative in the back vowel.
        {"Choose a color from the menu.", "valikolta"},
        {"The cat jumped from the roof.", "katolta"},
    };
    EXPECT_WORDS(cases);
}

// After a preposition a cardinal and its noun both take the case, in the
// singular ("kolmesta kirjasta", "kahteen osaan"); a number in digits keeps
// its form and its noun is singular too ("25 prosentilla").
TEST_F(Everyday_Constructions, ACardinalAfterAPreposition) {
    const Case cases[] = {
        {"We talked about three books.", "kolmesta"},
        {"We talked about three books.", "kirjasta"},
        {"The window is divided into two parts.", "kahteen"},
        {"The window is divided into two parts.", "osaan"},
        {"She gave it to two friends.", "kahdelle"},
        {"She gave it to two friends.", "yst\xE4v\xE4lle"},
        {"Reduce the size by 25%.", "prosentilla"},
    };
    EXPECT_WORDS(cases);
}

// Noun groups and clauses. "there is" is "on" (or "oli") in the singular with
// its place or time first; a plural subject without a numeral, a mass noun
// and "no" take the partitive; "is there" asks "onko".
TEST_F(Everyday_Constructions, ThereIsWithThePlaceFirst) {
    const Case cases[] = {
        {"There were two cars on the street.", "Kadulla oli kaksi autoa."},
        {"There is no milk in the fridge.", "J\xE4\xE4kaapissa ei ole maitoa."},
        {"There are big houses in the town.", "Kaupungissa on isoja taloja."},
        {"There is a dog under the table.", "P\xF6yd\xE4n alla on koira."},
        {"There is water in the glass.", "Lasissa on vett\xE4."},
        {"There was a storm yesterday.", "Eilen oli myrsky."},
        {"There are many people here.", "T\xE4\xE4ll\xE4 on monta ihmist\xE4."},
        {"There was a problem.", "Oli ongelma."},
        {"There is a problem.", "On ongelma."},
        {"There is some bread on the table.", "P\xF6yd\xE4ll\xE4 on leip\xE4\xE4."},
        {"There are some apples in the bag.", "Laukussa on joitakin omenoja."},
        {"There are no cars here.", "T\xE4\xE4ll\xE4 ei ole autoja."},
        {"I think that there is a problem.", "Luulen, ett\xE4 on ongelma."},
        // "nobody", "nothing" and "no" joined to their noun.
        {"There was nobody at home.", "Kotona ei ollut ket\xE4\xE4n."},
        {"There is nothing in the box.", "Laatikossa ei ole mit\xE4\xE4n."},
        // A question: "onko" or "oliko", the place after it, the subject in
        // the partitive.
        {"Is there milk in the fridge?", "Onko j\xE4\xE4kaapissa maitoa?"},
        {"Are there cats in the garden?", "Onko puutarhassa kissoja?"},
        {"Was there a bank in the village?", "Oliko kyl\xE4ss\xE4 pankkia?"},
        {"Are there any questions?", "Onko kysymyksi\xE4?"},
        {"There is a cat.", "On kissa."},
    };
    EXPECT_CASES(cases);
}

// "many", "several", "a few" and "few" before a plural noun: "monta" with the
// partitive singular, "useita", "muutamia" and "v\xE4h\xE4n" with the partitive
// plural; as a subject the group takes the verb of one. A place or a thing
// that has something has it in it (the inessive), a person or an animal on
// it (the adessive).
TEST_F(Everyday_Constructions, QuantityWordsAndWhatAPlaceHas) {
    const Case cases[] = {
        {"I have several books.", "Minulla on useita kirjoja."},
        {"We saw a few birds.", "N\xE4imme muutamia lintuja."},
        {"She bought many apples.", "H\xE4n osti monta omenaa."},
        {"Many people live here.", "Monta ihmist\xE4 asuu t\xE4\xE4ll\xE4."},
        {"He has few friends.", "H\xE4nell\xE4 on v\xE4h\xE4n yst\xE4vi\xE4."},
        // A degree word before "much" or "little" keeps the quantity.
        {"She has very little time.", "H\xE4nell\xE4 on hyvin v\xE4h\xE4n aikaa."},
        // After a preposition the group takes its case.
        {"She works in several shops.", "H\xE4n ty\xF6skentelee useissa kaupoissa."},
        {"The house has three rooms.", "Talossa on kolme huonetta."},
        {"The car has four doors.", "Autossa on nelj\xE4 ovea."},
        {"The book has many pages.", "Kirjassa on monta sivua."},
        {"The teacher has a car.", "Opettajalla on auto."},
        {"The dog has a ball.", "Koiralla on pallo."},
        // After a possessive pronoun the possessor takes its suffix.
        {"My house has a garden.", "Minun talossani on puutarha."},
        {"His sister has two children.", "H\xE4nen siskollaan on kaksi lasta."},
        {"Our city has a big park.", "Meid\xE4n kaupungissamme on iso puisto."},
        // A demonstrative before the possessor takes its case.
        {"This room has two beds.", "T\xE4ss\xE4 huoneessa on kaksi s\xE4nky\xE4."},
        {"This man has a dog.", "T\xE4ll\xE4 miehell\xE4 on koira."},
    };
    EXPECT_CASES(cases);
}

// A measure or a container with "of": the measure in the case of its place
// in the clause, what it holds in the partitive after it; other nouns with
// "of" keep the genitive before their head.
TEST_F(Everyday_Constructions, AMeasureOfWhatItHolds) {
    const Case cases[] = {
        {"I want a cup of coffee.", "Haluan kupin kahvia."},
        {"She drinks a cup of tea every morning.", "H\xE4n juo kupin teet\xE4 joka aamu."},
        {"I drank two cups of tea.", "Join kaksi kuppia teet\xE4."},
        {"He bought a pair of shoes.", "H\xE4n osti parin kenki\xE4."},
        {"We bought a bag of apples.", "Ostimme laukun omenoja."},
        {"The bottle of milk is empty.", "Pullo maitoa on tyhj\xE4."},
        {"There is a bottle of milk in the fridge.", "J\xE4\xE4kaapissa on pullo maitoa."},
        {"The color of the car is red.", "Auton v\xE4ri on punainen."},
    };
    EXPECT_CASES(cases);
}

// "dark" of a room, a night or a wood is "pime\xE4"; of a thing or a colour
// "tumma", the colour in its compound.
TEST_F(Everyday_Constructions, DarkAndItsColours) {
    const Case cases[] = {
        {"The room was dark and cold.", "Huone oli pime\xE4 ja kylm\xE4."},
        {"He walked in the dark forest.", "H\xE4n k\xE4veli pime\xE4ss\xE4 mets\xE4ss\xE4."},
        {"He bought a dark car.", "H\xE4n osti tumman auton."},
        {"We saw dark clouds.", "N\xE4imme tummia pilvi\xE4."},
        {"He wore a dark blue coat.", "H\xE4n k\xE4ytti tummansinist\xE4 takkia."},
    };
    EXPECT_CASES(cases);
}

// "that", "which" and "who" after a noun open a relative clause: "joka" as
// its subject, "jonka" as its object ("jota" when negated, "josta" after
// "pit\xE4\xE4"), "jotka" in the plural, with commas around it; a verb whose
// past is its present form takes the main clause's tense. "that" after a verb
// of saying or knowing, or after a noun such as "news", stays "ett\xE4".
TEST_F(Everyday_Constructions, RelativeClauses) {
    const Case cases[] = {
        {"The girl that I saw was happy.", "Tytt\xF6, jonka n\xE4in, oli onnellinen."},
        {"The letter that you wrote was long.", "Kirje, jonka kirjoitit, oli pitk\xE4."},
        {"The car which he bought is red.", "Auto, jonka h\xE4n osti, on punainen."},
        {"The film that we did not see was long.", "Elokuva, jota emme n\xE4hneet, oli pitk\xE4."},
        {"The woman who works here is my aunt.", "Nainen, joka ty\xF6skentelee t\xE4\xE4ll\xE4, on minun t\xE4tini."},
        {"The people who live here are nice.", "Ihmiset, jotka asuvat t\xE4\xE4ll\xE4, ovat mukavia."},
        // After "who" a word that is also a noun is the verb.
        {"The children who play outside are happy.", "Lapset, jotka leikkiv\xE4t ulkona, ovat onnellisia."},
        {"I like the song that she sang.", "Pid\xE4n laulusta, jonka h\xE4n lauloi."},
        {"The music that I love is old.", "Musiikki, jota rakastan, on vanha."},
        {"These are the rules that they follow.", "N\xE4m\xE4 ovat ne s\xE4\xE4nn\xF6t, joita he seuraavat."},
        {"I know that he is here.", "Tied\xE4n, ett\xE4 h\xE4n on t\xE4\xE4ll\xE4."},
        // "where" after a noun is "jossa", in a question too.
        {"The city where we lived was small.", "Kaupunki, jossa asuimme, oli pieni."},
        {"Where is the house where you live?", "Miss\xE4 on talo, jossa asut?"},
        {"He told the teacher that he was ill.", "H\xE4n kertoi opettajalle, ett\xE4 h\xE4n oli sairas."},
        {"We heard the news that she won.", "Kuulimme uutisen, ett\xE4 h\xE4n voitti."},
    };
    EXPECT_CASES(cases);
}

// A question word (of one or two words) with do, does or did: the do-word
// has no Finnish, the word after its subject is the verb, in the subject's
// person ("does" the third, "did" the past); "what" is the object "mit\xE4".
TEST_F(Everyday_Constructions, QuestionWordsWithDo) {
    const Case cases[] = {
        {"How much does the bread cost?", "Paljonko leip\xE4 maksaa?"},
        {"What does she want?", "Mit\xE4 h\xE4n haluaa?"},
        {"What did they buy?", "Mit\xE4 he ostivat?"},
        {"Where does your sister live?", "Miss\xE4 sinun siskosi asuu?"},
        {"When does the film start?", "Milloin elokuva alkaa?"},
        {"Where do they live?", "Miss\xE4 he asuvat?"},
        {"How much do the apples cost?", "Paljonko omenat maksavat?"},
        // "How many": the noun counted in the partitive singular; with
        // "have" the subject is the possessor.
        {"How many brothers do you have?", "Montako velje\xE4 sinulla on?"},
        {"How many cats do they have?", "Montako kissaa heill\xE4 on?"},
        {"How many books did you read?", "Montako kirjaa luit?"},
        {"How many people did you see?", "Montako ihmist\xE4 n\xE4it?"},
    };
    EXPECT_CASES(cases);
}

// A plural subject that opens the sentence (bare, or after a determiner and
// an adjective) takes the next word in its base form as its verb, also where
// the word is a noun as well ("bark", "run", "laugh"); the subject and its
// adjective are in the nominative plural, before "olla" too, and a second
// verb after "and" takes the person of the first. An opening
// "this" or "that" is the subject of a verb in -s, and "works" of a thing is
// "toimia"; an -ainen noun subject ("nainen") keeps its verb.
TEST_F(Everyday_Constructions, APresentVerbAfterAPluralOrPronounSubject) {
    const Case cases[] = {
        {"The boys run.", "Pojat juoksevat."},
        {"Dogs bark.", "Koirat haukkuvat."},
        {"The kids laugh.", "Lapset nauravat."},
        {"The students study.", "Opiskelijat opiskelevat."},
        {"The small children sleep.", "Pienet lapset nukkuvat."},
        {"All children sleep.", "Kaikki lapset nukkuvat."},
        // A second verb after "and" takes the same person.
        {"The students dance and sing.", "Opiskelijat tanssivat ja laulavat."},
        {"The boys ate and drank.", "Pojat s\xF6iv\xE4t ja joivat."},
        {"The big dogs are hungry.", "Isot koirat ovat n\xE4lk\xE4isi\xE4."},
        {"This works.", "T\xE4m\xE4 toimii."},
        {"That works.", "Se toimii."},
        {"This helps.", "T\xE4m\xE4 auttaa."},
        {"The woman sleeps.", "Nainen nukkuu."},
        // An adverb before the subject keeps its form.
        {"Here these dogs bark.", "T\xE4\xE4ll\xE4 n\xE4m\xE4 koirat haukkuvat."},
        // A number before a noun is a count, not the subject's verb's.
        {"The road is 2000 metres long.", "Tie on 2000 metri\xE4 pitk\xE4."},
    };
    EXPECT_CASES(cases);
}

// The pronoun subject of a passive past is the Finnish passive's object: the
// accusative, or the case the verb governs (the allative of telling and
// giving, the ablative of asking, the partitive of helping, the elative of
// liking). "it" and a predicate adjective stay as they are.
TEST_F(Everyday_Constructions, APronounSubjectOfThePassive) {
    const Case cases[] = {
        {"I was seen.", "Minut n\xE4htiin."},
        {"We were invited.", "Meid\xE4t kutsuttiin."},
        {"They were found in the forest.", "Heid\xE4t l\xF6ydettiin mets\xE4ss\xE4."},
        {"I was told.", "Minulle kerrottiin."},
        {"I was asked.", "Minulta kysyttiin."},
        {"He was helped.", "H\xE4nt\xE4 autettiin."},
        {"They were liked.", "Heist\xE4 pidettiin."},
        {"I was given a book.", "Minulle annettiin kirja."},
        {"It was found.", "Se l\xF6ydettiin."},
        {"I was tired.", "Olin v\xE4synyt."},
    };
    EXPECT_CASES(cases);
}

// A personal pronoun after a verb takes the case the verb governs: the
// allative after soittaa and vastata, the ablative after kysy\xE4, the
// illative after luottaa, the partitive after odottaa (its "for" goes, also
// before a noun) and kiitt\xE4\xE4, the elative after "like"; "her" before a noun stays the
// possessive, and in a question too the object takes the case.
TEST_F(Everyday_Constructions, APronounObjectTakesTheCaseOfItsVerb) {
    const Case cases[] = {
        {"She called him.", "H\xE4n soitti h\xE4nelle."},
        {"Call me tomorrow.", "Soita minulle huomenna."},
        {"Can you call me?", "Voitko soittaa minulle?"},
        {"She answered me.", "H\xE4n vastasi minulle."},
        {"Ask her today.", "Kysy h\xE4nelt\xE4 t\xE4n\xE4\xE4n."},
        {"I asked her name.", "Kysyin h\xE4nen nimens\xE4."},
        {"Trust me.", "Luota minuun."},
        {"I waited for you.", "Odotin sinua."},
        {"We waited for the train.", "Odotimme junaa."},
        {"I thanked him.", "Kiitin h\xE4nt\xE4."},
        {"I like him.", "Pid\xE4n h\xE4nest\xE4."},
    };
    EXPECT_CASES(cases);
}

// A year after a preposition of time: "vuosi" in the preposition's case
// before the number, which takes no ending, and the postposition after it.
TEST_F(Everyday_Constructions, YearsAfterPrepositionsOfTime) {
    const Case cases[] = {
        {"In 2015 they bought a house.", "Vuonna 2015 he ostivat talon."},
        {"The film was made in 1960.", "Elokuva tehtiin vuonna 1960."},
        {"She has worked here since 2012.", "H\xE4n on ty\xF6skennellyt t\xE4\xE4ll\xE4 vuodesta 2012 l\xE4htien."},
        {"We stayed until 2010.", "J\xE4imme vuoteen 2010 asti."},
        {"He worked there from 1990 to 2000.", "H\xE4n ty\xF6skenteli siell\xE4 vuodesta 1990 vuoteen 2000."},
        {"The house was built before 1950.", "Talo rakennettiin ennen vuotta 1950."},
        {"It happened after 2001.", "Se tapahtui vuoden 2001 j\xE4lkeen."},
        {"We will finish by 2030.", "Lopetamme vuoteen 2030 menness\xE4."},
    };
    EXPECT_CASES(cases);
}

// "next", "last" and "this" with a unit of time, a part of the day after
// "in" or "at" and a season: "ensi", "viime", "t\xE4n\xE4" with the essive or
// the adessive, never "seuraava" or the inessive.
TEST_F(Everyday_Constructions, TimeOfTheNextAndLastUnit) {
    const Case cases[] = {
        {"We will travel to Sweden next summer.", "Matkustamme Ruotsiin ensi kes\xE4n\xE4."},
        {"We will buy a house next year.", "Ostamme talon ensi vuonna."},
        {"I saw him last week.", "N\xE4in h\xE4net viime viikolla."},
        {"We ate pizza last night.", "S\xF6imme pizzan eilen illalla."},
        {"They came home yesterday evening.", "He tulivat kotiin eilen illalla."},
        {"I will call you this evening.", "Soitan sinulle t\xE4n\xE4 iltana."},
        {"The library is closed this week.", "Kirjasto on suljettu t\xE4ll\xE4 viikolla."},
        {"She works at night.", "H\xE4n ty\xF6skentelee y\xF6ll\xE4."},
        {"It snows in winter.", "Sataa lunta talvella."},
    };
    EXPECT_CASES(cases);
}

// The "it" of the weather has no Finnish word, in a statement as in a
// question, also inside the sentence.
TEST_F(Everyday_Constructions, TheWeatherHasNoSubject) {
    const Case cases[] = {
        {"It is raining again.", "Sataa taas."},
        {"It rained all day.", "Satoi koko p\xE4iv\xE4n."},
        {"I stay at home when it rains.", "J\xE4\xE4n kotiin kun sataa."},
    };
    EXPECT_CASES(cases);
}

// An adverb of frequency between a subject pronoun and its verb opens the
// clause, so that the verb takes the pronoun's person and the object its
// case ("usein juon kahvia", not "min\xE4 usein juoma kahvi").
TEST_F(Everyday_Constructions, AnAdverbOfFrequencyBeforeTheVerb) {
    const Case cases[] = {
        {"I often drink coffee in the morning.", "Usein juon kahvia aamulla."},
        {"We usually eat at home.", "Yleens\xE4 sy\xF6mme kotona."},
        {"I always forget my keys.", "Aina unohdan avaimeni."},
        {"We sometimes play football.", "Joskus pelaamme jalkapalloa."},
    };
    EXPECT_CASES(cases);
}

// "should" after a subject pronoun is "pit\xE4isi" with the pronoun in the
// genitive and the first infinitive after it; "soittaa" takes the one
// called in the allative, a noun as a pronoun.
TEST_F(Everyday_Constructions, ShouldAndCalling) {
    const Case cases[] = {
        {"You should rest.", "Sinun pit\xE4isi lev\xE4t\xE4."},
        {"She should sleep.", "H\xE4nen pit\xE4isi nukkua."},
        {"We should go home.", "Meid\xE4n pit\xE4isi menn\xE4 kotiin."},
        {"I called the doctor.", "Soitin l\xE4\xE4k\xE4rille."},
        {"I will call you tomorrow.", "Soitan sinulle huomenna."},
    };
    EXPECT_CASES(cases);
}

// A bare hour after "at" is the "kello" phrase; a time after a verb in -s
// that has an intransitive leaves no object ("Kauppa aukenee huomenna"),
// an object keeps the transitive; everyday compounds of two nouns are one
// Finnish word.
TEST_F(Everyday_Constructions, ClockTimesAndEverydayCompounds) {
    const Case cases[] = {
        {"I woke up at six.", "Her\xE4sin kello kuusi."},
        {"The meeting starts at ten.", "Kokous alkaa kello kymmenen."},
        {"What time is it?", "Paljonko kello on?"},
        {"The shop opens tomorrow.", "Kauppa aukenee huomenna."},
        {"The shop closes at six.", "Kauppa sulkeutuu kello kuusi."},
        {"The girl opens a new box.", "Tytt\xF6 avaa uuden laatikon."},
        {"Where is the train station?", "Miss\xE4 on rautatieasema?"},
        {"We met at the train station.", "Tapasimme rautatieasemalla."},
        {"I forgot my phone number.", "Unohdin puhelinnumeroni."},
    };
    EXPECT_CASES(cases);
}

// "to work" after a verb of motion is the place, "t\xF6ihin", in every tense.
TEST_F(Everyday_Constructions, ToWorkAfterAVerbOfMotion) {
    const Case cases[] = {
        {"We drive to work.", "Ajamme t\xF6ihin."},
        {"I walk to work every day.", "K\xE4velen t\xF6ihin joka p\xE4iv\xE4."},
        {"He returned to work on Monday.", "H\xE4n palasi t\xF6ihin maanantaina."},
        {"I will come to work tomorrow.", "Tulen t\xF6ihin huomenna."},
    };
    EXPECT_CASES(cases);
}

// The question clitic belongs to the finite verb of the main clause: a verb
// in a clause that a relative or subordinating word opens keeps its plain
// form, and a clause that opens the sentence ends at its comma.
TEST_F(Everyday_Constructions, TheQuestionCliticStaysOutOfOpenedClauses) {
    const Case cases[] = {
        {"Is this the letter that she wrote?", "Onko t\xE4m\xE4 kirje, jonka h\xE4n kirjoitti?"},
        {"Did you find the bag that I bought?", "L\xF6ysitk\xF6 laukun, jonka ostin?"},
        {"Is it true that they left?", "Onko se totta, ett\xE4 he l\xE4htiv\xE4t?"},
        {"Do you know where she lives?", "Tied\xE4tk\xF6 miss\xE4 h\xE4n asuu?"},
        {"Do they live here?", "Asuvatko he t\xE4\xE4ll\xE4?"},
        // "when" inside a question is "kun" but after a verb of knowing.
        {"Are you tired when you run?", "Oletko v\xE4synyt, kun juokset?"},
        {"Do you know when she comes?", "Tied\xE4tk\xF6 milloin h\xE4n tulee?"},
    };
    EXPECT_CASES(cases);
}

// A noun whose dictionary form is a nominative plural ("housut") takes the
// possessive suffix on that form less its "t", as subject and object alike.
TEST_F(Everyday_Constructions, APluralOnlyNounWithItsPossessiveSuffix) {
    const Case cases[] = {
        {"My trousers are dirty.", "Housuni ovat likaisia."},
        {"Your glasses are on the table.", "Silm\xE4lasisi ovat p\xF6yd\xE4ll\xE4."},
        {"I forgot my glasses.", "Unohdin silm\xE4lasini."},
        {"My beer is cold.", "Olueni on kylm\xE4\xE4."},
    };
    EXPECT_CASES(cases);
}

// Quantities: "none of" and its group in the elative before the negation
// verb; "we all" and "they all" with the verb in their plural person; a
// measure keeps the number of a plural-only noun; a two-syllable a-word
// with a, e or i in its first syllable takes "o" in the plural.
TEST_F(Everyday_Constructions, QuantitiesOfPersonsAndThings) {
    const Case cases[] = {
        {"None of us saw it.", "Kukaan meist\xE4 ei n\xE4hnyt sit\xE4."},
        {"None of them slept.", "Kukaan heist\xE4 ei nukkunut."},
        {"None of the cars was new.", "Mik\xE4\xE4n autoista ei ollut uusi."},
        {"Nobody knew it.", "Kukaan ei tiennyt sit\xE4."},
        {"We all sing here.", "Me kaikki laulamme t\xE4\xE4ll\xE4."},
        {"We all love you.", "Me kaikki rakastamme sinua."},
        {"They all live in Turku.", "He kaikki asuvat Turussa."},
        {"They all saw the car.", "He kaikki n\xE4kiv\xE4t auton."},
        {"A pair of scissors is on the table.", "Pari saksia on p\xF6yd\xE4ll\xE4."},
        {"We read the same books.", "Luemme samoja kirjoja."},
        {"We need some more milk.", "Tarvitsemme lis\xE4\xE4 maitoa."},
        {"She bought some more pears.", "H\xE4n osti lis\xE4\xE4 p\xE4\xE4ryn\xF6it\xE4."},
        {"I slept less than an hour.", "Nukuin v\xE4hemm\xE4n kuin tunnin."},
    };
    EXPECT_CASES(cases);
}

// "what" before a subject and its verb is the object of its clause,
// "mit\xE4"; before its own verb it is the subject, "mik\xE4".
TEST_F(Everyday_Constructions, WhatOpeningAClauseTakesTheCaseOfItsPlace) {
    const Case cases[] = {
        {"Do you know what he bought?", "Tied\xE4tk\xF6 mit\xE4 h\xE4n osti?"},
        {"I forgot what she wanted.", "Unohdin mit\xE4 h\xE4n halusi."},
        {"Tell me what you found.", "Kerro minulle mit\xE4 l\xF6ysit."},
        {"I know what is wrong.", "Tied\xE4n mik\xE4 on vialla."},
    };
    EXPECT_CASES(cases);
}

// After "was" with a name or a noun as its subject, an adjective and a noun
// are the predicate in the nominative, not an object.
TEST_F(Everyday_Constructions, APredicateNounGroupInThePast) {
    const Case cases[] = {
        {"Tom was a famous painter.", "Tom oli kuuluisa taidemaalari."},
        {"The man was a good cook.", "Mies oli hyv\xE4 kokki."},
        {"She was a young teacher.", "H\xE4n oli nuori opettaja."},
        {"That was not a good plan.", "Se ei ollut hyv\xE4 suunnitelma."},
    };
    EXPECT_CASES(cases);
}

// "this" and "that" as an object take the cases of "it": the accusative,
// the partitive under a negation and in a progressive, and the case a verb
// governs; before a noun they are its determiner.
TEST_F(Everyday_Constructions, ThisAndThatAsAnObject) {
    const Case cases[] = {
        {"I bought this.", "Ostin t\xE4m\xE4n."},
        {"I do not remember this.", "En muista t\xE4t\xE4."},
        {"She does not like this.", "H\xE4n ei pid\xE4 t\xE4st\xE4."},
        {"We need this.", "Tarvitsemme t\xE4t\xE4."},
        {"I like this car.", "Pid\xE4n t\xE4st\xE4 autosta."},
        {"Read this.", "Lue t\xE4m\xE4."},
    };
    EXPECT_CASES(cases);
}

}  // namespace
}  // namespace kv
