// The find-and-replace lists: how one pair replaces, the order-dependent
// cases, the masks, and sentences through each list.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "postedit/post_edit_pairs.h"
#include "postedit/postedit.h"

namespace kv {
namespace {

std::string Pair(const std::string& s, const char* find, const char* with, unsigned char how = Match::Anywhere,
                 const char* after = nullptr) {
    std::string t = s;
    Apply_Pair(t, Post_Edit_Pair{find, with, how, after});
    return t;
}

TEST(Replacement, ScansOnBehindEachOccurrence) {
    EXPECT_EQ(Pair("a in in in b", " in in ", " in "), "a in in b");   // shared blank: once
    EXPECT_EQ(Pair("x the y the z", " the ", " "), "x y z");
    EXPECT_EQ(Pair("aaaa", "aa", "a"), "aa");                          // the replacement is not scanned again
    EXPECT_EQ(Pair("a.b.c", ".", ""), "abc");                          // empty replacement deletes
    EXPECT_EQ(Pair("abc", "x", "y"), "abc");
    EXPECT_EQ(Pair("", "x", "y"), "");
}

TEST(Replacement, NarrowedPairsSkipOccurrencesInsideWords) {
    EXPECT_EQ(Pair("the cut, the cutting", " cut", " operation", Match::Word_End), "the operation, the cutting");
    EXPECT_EQ(Pair("demigod god x", "god ", "God ", Match::Word_Start), "demigod God x");
    EXPECT_EQ(Pair("fbi surfbird fbi.", "fbi", "FBI", Match::Whole_Word), "FBI surfbird FBI.");
    EXPECT_EQ(Pair("Light up the Light now", "Light ", "Valo ", Match::Word_Start | Match::Not_First),
              "Light up the Valo now");
    EXPECT_EQ(Pair("Kanadassa Toyotsdassa", "dassa", "tassa", Match::Anywhere, "*s*t*"),
              "Kanadassa Toyotstassa");
    // A rejected occurrence does not hide the next one.
    EXPECT_EQ(Pair("xcut cut", " cut", " op", Match::Word_End), "xcut op");
    EXPECT_EQ(Pair("cutcut cut", "cut", "op", Match::Whole_Word), "cutcut op");
}

TEST(Lists, HoldEveryPairOfTheirRuns) {
    // One row per pair in list order, repeats included; no find text empty.
    EXPECT_EQ(English_First_Run().count, 752);
    EXPECT_EQ(English_Second_Run().count, 859);
    EXPECT_EQ(Finnish_List().count, 160);
    for (const auto& list : {English_First_Run(), English_Second_Run(), Finnish_List()})
        for (long i = 0; i < list.count; ++i) EXPECT_NE(std::string(list.rows[i].find), "") << i;
    EXPECT_EQ(std::string(English_First_Run().rows[0].find), " large part of ");
    EXPECT_EQ(std::string(English_Second_Run().rows[English_Second_Run().count - 1].find), " shxw ");
    EXPECT_EQ(std::string(Finnish_List().rows[Finnish_List().count - 1].find), " Iii ");
}

std::string English(const std::string& s) {
    Engine E;
    E.Target_Sentence = s;
    Post_Edit_English(E);
    return E.Target_Sentence;
}

std::string Finnish(const std::string& s) {
    Engine E;
    E.Target_Sentence = s;
    Post_Edit_Finnish(E);
    return E.Target_Sentence;
}

struct Case {
    const char* in;
    const char* out;
};

TEST(EnglishList, OrderDependentCases) {
    const Case cases[] = {
        // A repeat takes the second of two occurrences that share a blank.
        {"We live in in in Oulu.", "We live in Oulu."},
        {"We saw the the the car.", "We saw the car."},
        // " Beginning" becomes the name Alku, and " Alku " then "start".
        {"It was the Beginning of it.", "It was the start of it."},
        {"It was the Beginning.", "It was the Alku."},
        // Of two places of one find text the first wins.
        {"They sign from the deal.", "They sign for the deal."},
        {"If their would go.", "If they could go."},
        // " to is " feeds the "to be" pairs.
        {"He wants my to is here.", "He wants me to be here."},
        // " no " becomes " not ", the mask keeps " no information ", and a
        // "no information" before a mark is mended afterwards.
        {"He has no car.", "He has not car."},
        {"There is no information here.", "There is no information here."},
        {"There is no information.", "There is no information."},
        {"It is no longer is here.", "It is no longer here."},
        // " me has " ends as " I have ".
        {"And me has it.", "And I have it."},
        {"The a car.", "The car."},
        {"Wait..... now", "Wait now"},
        // "YEAR" becomes "year" before the year pairs.
        {"He earns it in a YEAR.", "He earns it per year ."},
        // "YIT" survives the later "IT " -> "it ".
        {"The firm Yit is big.", "The firm YIT is big."},
        {"The IT department.", "The it department."},
        {"Who is he? Ask the Who now.", "Who is he? Ask the WHO now."},
    };
    for (const auto& c : cases) EXPECT_EQ(English(c.in), c.out) << c.in;
}

TEST(EnglishList, MasksSurviveAndAreLifted) {
    const Case cases[] = {
        {"A large part of these people.", "A large part of these people."},
        {"Part of these people.", "Some of them people."},
        {"It is on show to be seen.", "It is on show to be seen."},
        {"It is said to show to be true.", "It is said to seem to be true."},
        {"One of them is here.", "One of them is here."},
        {"Two them is here.", "Two they are here."},
        {"He is changing to be a man.", "He is changing to be a man."},
        {"He is changing to Oulu.", "He is moving to Oulu."},
        {"Meet Ann today.", "Meet Ann today."},
        {"Meet Glenn today.", "Meet Glen today."},
        {"Its relations to be good.", "Its relations to be good."},
        {"Its relations to Oulu.", "Its relations with Oulu."},
        // An earlier copy of " the in " stands before this mask.
        {"The case the in question.", "The case in question."},
        // Masks written by the rule stages.
        {"there is nox money.", "there is no money."},
        {"Yes there is nox money.", "Yes there is no money."},
        {"He has nox car.", "He has no car."},
        {"It has nx the car.", "It has no car."},
        {"A xonth old baby.", "A month old baby."},
        // A mask text that stood in the sentence before the list is lifted too.
        {"One ff them xx fun.", "One of them no fun."},
    };
    for (const auto& c : cases) EXPECT_EQ(English(c.in), c.out) << c.in;
    // No mask reaches the user.
    for (const auto& c : cases)
        for (const char* mask : {"shxw", "themxis", " ff ", " tz ", "Anx", " xx ", " nx ", " nox ", "xonth"})
            EXPECT_EQ(English(c.in).find(mask), std::string::npos) << c.in << " " << mask;
}

TEST(EnglishList, Sentences) {
    const Case cases[] = {
        {"So they does not know.", "So they do not know."},
        {"We talked from the weather.", "We talked about the weather."},
        {"He was afraid from the dark.", "He was afraid of the dark."},
        {"They thank from the help.", "They thank for the help."},
        {"She is interested to art.", "She is interested in art."},
        {"It is based to facts.", "It is based on facts."},
        {"He came on monday and friday.", "He came on Monday and Friday."},
        {"The eu and the usa met.", "The EU and the USA met."},
        {"The people was there.", "The people were there."},
        {"It is with her can go.", "It is with she can go."},
        {"I saw Mr Virtanen and the Bay.", "I saw Mr Virtanen and the Lahti."},
        {"The Bayer matrix.", "The Bayer matrix."},
        {"Light is fast, Light said.", "Light is fast, Valo said."},
        {"The usage is USAble here.", "The usage is USAble here."},
        {"A hour later.", "A hour later."},
        {"In an hour, a hour later.", "In an hour, an hour later."},
        {"Kela paid it.", "Social Security Office paid it."},
        {"I went to the h\xE4vitt\xE4j\xE4.", "I went to the fighter plane."},
        {"Price was 5.000 euros.", "Price was 5,000 euros."},
        {"The (on the right) party.", "The (right wing party)  party."},  // the frame collapses the blanks
        {"A house that contains none of the texts.", "A house that contains none of the texts."},
        // Replacements written correctly.
        {"We saw a kokko there.", "We saw a bonfire there."},
        {"The phone of Huawe is new.", "The phone of Huawei is new."},
        {"He made the suicide in 1990.", "He committed suicide in 1990."},
        {"The danishes won.", "The Danes won."},
        // Narrowed pairs leave the words that merely contain them.
        {"Who came home?", "Who came home?"},
        {"YIT builds houses.", "YIT builds houses."},
    };
    for (const auto& c : cases) EXPECT_EQ(English(c.in), c.out) << c.in;
}

TEST(FinnishList, Sentences) {
    const Case cases[] = {
        {"They ovat kotona.", "He ovat kotona."},
        {"He ovat kotona.", "He ovat kotona."},
        {"He on kotona.", "H\xE4n on kotona."},
        {"Talo as puu.", "Talo puu."},
        {"Se on been.", "Se on ollut."},
        {"Hoii kala.", "Hoi kala."},
        {"I am.", "min\xE4 am."},
        {"Kaarle XII oli kuningas.", "Kaarle XII oli kuningas."},
        {"Kanadassa on kylm\xE4\xE4.", "Kanadassa on kylm\xE4\xE4."},
        {"Kohdassa on kuva.", "Kohdassa on kuva."},
        {"Kun kuullessaan sen.", "Kun kuullessaan sen."},
        {"Toukokuulle asti.", "Toukokuun asti."},
        {"Kirjasta ja sarjasta.", "Kirjasta ja sarjasta."},
        {"Puhuimme kirjoittajasta.", "Puhuimme kirjoittajasta."},  // the elative of an agent noun stays
        {"Tekstin loppu on nopeastin tehty.", "Tekstin loppu on nopeasti tehty."},
        {"Formaatissa for kala.", "Formaatissa  kala."},  // the frame collapses the blanks
        {"Se mitattaan.", "Se mitataan."},
        {"Kartassa ja karttaan.", "Kartassa ja karttaan."},
        {"T\xE4m\xE4 ei on hyv\xE4.", "T\xE4m\xE4 ei ole hyv\xE4."},
        {"Tuli usan presidentti.", "Tuli USA:n presidentti."},
        {"Luku Iii alkaa.", "Luku III alkaa."},
        {"Talo on iso.", "Talo on iso."},
        // Replacements written correctly.
        {"Sain sen miehesta.", "Sain sen miehelt\xE4."},
        // Narrowed pairs leave the words that merely contain them.
        {"Omenapuu kasvaa.", "Omenapuu kasvaa."},
        {"Kohdissa on kuvia.", "Kohdissa on kuvia."},
        {"Se koodaa nyt.", "Se koodaa nyt."},
        {"Menin kentt\xE4\xE4n nyt.", "Menin kentt\xE4\xE4n nyt."},
        {"Ty\xF6lleen h\xE4n meni.", "Ty\xF6lleen h\xE4n meni."},
        {"Lihaksessa on vika.", "Lihaksessa on vika."},
        {"Joutsenen muna.", "Joutsenen muna."},
        {"Lammen ranta.", "Lammen ranta."},
        {"Pid\xE4n myyj\xE4st\xE4 ja kyl\xE4st\xE4.", "Pid\xE4n myyj\xE4st\xE4 ja kyl\xE4st\xE4."},
        {"Se on fromagea.", "Se on fromagea."},
        // English words between Finnish ones go ("is" is "on"); the letters
        // inside a word stay.
        {"En ole niin tyhm\xE4 kuin to uskoa.", "En ole niin tyhm\xE4 kuin uskoa."},
        {"Miksi did teit sen?", "Miksi teit sen?"},
        {"Tom on viel\xE4 in toimistossaan.", "Tom on viel\xE4 toimistossaan."},
        {"Olen h\xE4mmentynyt by reaktiostasi.", "Olen h\xE4mmentynyt reaktiostasi."},
        {"Mik\xE4 is helppo?", "Mik\xE4 on helppo?"},
        {"Kiinassa ja Intiassa on tofua.", "Kiinassa ja Intiassa on tofua."},
    };
    for (const auto& c : cases) EXPECT_EQ(Finnish(c.in), c.out) << c.in;
}

// Listed personal names: put back where they came out as the common noun
// they also mean, given their usual written form or their capital; a name at
// the very start, where the capital is the sentence's own, is left alone
// when the common noun can stand there.
TEST(Lists, PersonalNames) {
    const Case english[] = {
        {"Yesterday Old Maid came home.", "Yesterday Pekka came home."},
        {"Old Maid's car is red.", "Pekka's car is red."},
        {"Speak with the Yucca.", "Speak with the Jukka."},
        {"Yucca is a plant.", "Yucca is a plant."},
        {"Yesterday Hero Kekkonen spoke.", "Yesterday Urho Kekkonen spoke."},
        {"Yesterday I Lead spoke.", "Yesterday John spoke."},
        {"Yesterday Kimi Raikkonen spoke.", "Yesterday Kimi R\xE4ikk\xF6nen spoke."},
        {"Yesterday frederica bite spoke.", "Yesterday Riikka Purra spoke."},
        {"Yesterday Magnus Primorsk spoke.", "Yesterday Mauno Koivisto spoke."},
        {"Ground frost's dog is little.", "Ground frost's dog is little."},
        {"I saw Ground frost's dog.", "I saw Kirsi's dog."},
        {"Offspring's house is big, said Offspring.", "Offspring's house is big, said Vesa."},
        {"Yesterday sirpa and jari spoke.", "Yesterday Sirpa and Jari spoke."},
        {"The Yuccas and the hero stay.", "The Yuccas and the hero stay."},
    };
    for (const auto& c : english) EXPECT_EQ(English(c.in), c.out) << c.in;
    EXPECT_EQ(Finnish("N\xE4in Matti'sin auton."), "N\xE4in Matin auton.");
}

// The pass-over of pairs that cannot occur, and the index of the pairs by
// their first characters, give exactly the plain loop's result: over the
// spelling fixtures and over sentences made of find texts.
TEST(Lists, PassOverGivesThePlainResult) {
    std::vector<std::string> sentences;
    for (const char* name : {"english_sentences.txt", "finnish_sentences.txt"}) {
        std::ifstream in(std::string(KAVREL_SOURCE_DIR) + "/tests/postedit/" + name, std::ios::binary);
        for (std::string line; std::getline(in, line) && sentences.size() < 4000;) sentences.push_back(line);
    }
    std::mt19937 random(27);
    for (const auto& list : {English_First_Run(), English_Second_Run(), Finnish_List()}) {
        for (int n = 0; n < 1500; ++n) {
            std::string s;
            const int parts = 1 + static_cast<int>(random() % 6);
            for (int k = 0; k < parts; ++k) {
                s += list.rows[random() % list.count].find;
                if (random() % 2) s += " ";
            }
            sentences.push_back(s);
        }
    }
    ASSERT_GT(sentences.size(), 5000u);
    std::vector<Pair_Index> indexes;
    for (const auto& original : sentences) {
        for (const auto& list : {English_First_Run(), English_Second_Run(), Finnish_List()}) {
            std::string fast = original, plain = original, indexed = original;
            Apply_Pairs(fast, list);
            Apply_Pairs_Plain(plain, list);
            Apply_Pairs(indexed, list, indexes);
            ASSERT_EQ(fast, plain) << original;
            ASSERT_EQ(indexed, plain) << original;
        }
    }
}

// Every find text of every list through the index as the plain loop takes it:
// alone, inside a word, and with a blank inside it (its pieces of three
// characters then stand apart, so only the plain search can tell), so that a
// find text of one or two characters, looked for as it stands, and each
// longer one, filed by one of its pieces of three, meet both paths.
TEST(Lists, EveryFindTextThroughTheIndex) {
    std::vector<Pair_Index> indexes;
    for (const auto& list : {English_First_Run(), English_Second_Run(), Finnish_List()}) {
        for (long i = 0; i < list.count; ++i) {
            const std::string find = list.rows[i].find;
            std::vector<std::string> sentences = {find, "Xx" + find + "yY", "a " + find + " b."};
            for (size_t k = 1; k < find.size(); ++k) sentences.push_back(find.substr(0, k) + " " + find.substr(k));
            for (const auto& original : sentences) {
                std::string plain = original, indexed = original;
                Apply_Pairs_Plain(plain, list);
                Apply_Pairs(indexed, list, indexes);
                ASSERT_EQ(indexed, plain) << list.rows[i].find << " in \"" << original << "\"";
            }
        }
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The lists run one after the other over a sentence with the places of its
// pieces kept from one list to the next (and from one sentence to the next,
// a sentence the same text as the one before among them) give what the plain
// loops give. The sentences are made of find texts and replacing texts side
// by side and of pieces of them, so that a replacement makes a find text of
// a later pair across its edges or inside what it wrote.
TEST(Lists, KeptPiecesGiveThePlainResult) {
    const std::vector<Pair_List> lists = {English_First_Run(), English_Second_Run(), Finnish_List()};
    std::mt19937 random(91);
    std::vector<Pair_Index> indexes;
    Sentence_Pieces pieces;
    std::string last;
    for (int n = 0; n < 6000; ++n) {
        std::string s;
        if (n % 7 == 3) {
            s = last;
        } else {
            const int parts = 1 + static_cast<int>(random() % 6);
            for (int k = 0; k < parts; ++k) {
                const Pair_List& list = lists[random() % lists.size()];
                const Post_Edit_Pair& pair = list.rows[random() % list.count];
                std::string part = random() % 3 == 0 ? pair.with : pair.find;
                if (random() % 4 == 0 && part.size() > 2) part = part.substr(random() % (part.size() - 1));
                s += part;
                if (random() % 2) s += " ";
            }
        }
        std::string plain = s, kept = s;
        // English runs both lists, Finnish its one; some sentences run all three.
        const int first = n % 3 == 2 ? 2 : 0, end = n % 5 == 4 ? 3 : n % 3 == 2 ? 3 : 2;
        for (int k = first; k < end; ++k) {
            Apply_Pairs_Plain(plain, lists[static_cast<size_t>(k)]);
            Apply_Pairs(kept, lists[static_cast<size_t>(k)], indexes, pieces);
            ASSERT_EQ(kept, plain) << "\"" << s << "\" through list " << k;
        }
        last = kept;
    }
}

}  // namespace
}  // namespace kv
