// Everyday English and sentences of the GIMP manual translated into Finnish
// on the real data: the part of the Finnish that each must give (a word, a
// stem or a group), and the wrong rendering it once gave, which must not come
// back. The sentences stand for classes of words: the third person of a verb
// after a pronoun, the plural subject "they", and common words whose first
// dictionary sense was a rare one.
#include <string>

#include "support/real_data.h"

namespace kv {
namespace {

struct Everyday_Sentences : test::Real_Data_Test<Everyday_Sentences> {
    static std::string Fi(const std::string& english) { return Trim(Go(english, true)); }
};

struct Case {
    const char* english;
    const char* finnish_part;
    const char* wrong;         // "" for none
};

// "they": the plural subject and the plural person of its verb.
TEST_F(Everyday_Sentences, TheyTakesThePluralVerb) {
    const Case cases[] = {
        {"They stopped.", "He pys\xE4htyiv\xE4t", "H\xE4n"},
        {"They see the dog.", "He n\xE4kev\xE4t koiran", "H\xE4n"},
        {"They came home late.", "He tulivat", "H\xE4n"},
    };
    for (const auto& c : cases) {
        const std::string fi = Fi(c.english);
        EXPECT_NE(fi.find(c.finnish_part), std::string::npos) << c.english << " -> " << fi;
        EXPECT_EQ(fi.find(c.wrong), std::string::npos) << c.english << " -> " << fi;
    }
}

// The third person singular present after "he", "she", "it" and after a noun
// with an object: the stem with its vowel lengthened, never the bare stem.
TEST_F(Everyday_Sentences, ThirdPersonSingularPresent) {
    const Case cases[] = {
        {"He sees the dog.", "H\xE4n n\xE4kee koiran", "n\xE4ke "},
        {"She reads the book.", "H\xE4n lukee kirjan", "luke "},
        {"She wants a book.", "H\xE4n haluaa kirjan", "halua "},
        {"She speaks English well.", "H\xE4n puhuu", "puhu "},
        {"It opens the file.", "Se avaa tiedoston", ""},
        {"He gets a book.", "H\xE4n saa kirjan", "saaa"},
        {"The dog sees the cat.", "Koira n\xE4kee kissan", "n\xE4ke "},
        {"My mother works in a hospital.", "ty\xF6skentelee sairaalassa", ""},
    };
    for (const auto& c : cases) {
        const std::string fi = Fi(c.english);
        EXPECT_NE(fi.find(c.finnish_part), std::string::npos) << c.english << " -> " << fi;
        if (*c.wrong) {
            EXPECT_EQ(fi.find(c.wrong), std::string::npos) << c.english << " -> " << fi;
        }
    }
}

// The past before the first and second persons takes the weak grade of its
// stem; a sentence that comes out as one Finnish word keeps its period.
TEST_F(Everyday_Sentences, PastFirstPersonAndTheOneWordSentence) {
    const Case cases[] = {
        {"We stopped.", "Pys\xE4hdyimme.", "Pys\xE4htyimme"},
        {"I stopped.", "Pys\xE4hdyin.", "Pys\xE4htyin"},
        {"I saw the dog.", "N\xE4in koiran.", "N\xE4kin"},
        {"We saw many birds.", "N\xE4imme", "Saha"},
        {"I took the book.", "Otin kirjan.", "Ottin"},
        {"I slept well.", "Nukuin hyvin.", "Nukkuin"},
        {"I made a cake.", "Tein kakun.", "Tekin"},
        {"I waited.", "Odotin.", ""},
        {"I bought a car.", "Ostin auton.", ""},
    };
    for (const auto& c : cases) {
        const std::string fi = Fi(c.english);
        EXPECT_NE(fi.find(c.finnish_part), std::string::npos) << c.english << " -> " << fi;
        if (*c.wrong) {
            EXPECT_EQ(fi.find(c.wrong), std::string::npos) << c.english << " -> " << fi;
        }
    }
    // A one-word source keeps the period written after it.
    EXPECT_EQ(Fi("House."), "Talo.");
}

// "can" and "could" after a subject pronoun take its person ("osata" of a
// skill such as swimming, "voida" otherwise).
TEST_F(Everyday_Sentences, ModalTakesThePersonOfItsSubject) {
    const Case cases[] = {
        {"I can swim.", "Osaan uida.", "osaa uida"},
        {"You can create several nodes on the curve.", "Voit luoda", "Sin\xE4 voi"},
        {"We can swim.", "Osaamme uida.", "Me osaa"},
        {"They can swim.", "He osaavat uida.", "osaa uida"},
        {"He can swim.", "H\xE4n osaa uida.", ""},
        {"I could swim.", "Osaisin uida.", ""},
    };
    for (const auto& c : cases) {
        const std::string fi = Fi(c.english);
        EXPECT_NE(fi.find(c.finnish_part), std::string::npos) << c.english << " -> " << fi;
        if (*c.wrong) {
            EXPECT_EQ(fi.find(c.wrong), std::string::npos) << c.english << " -> " << fi;
        }
    }
}

// Common words take their everyday sense.
TEST_F(Everyday_Sentences, EverydaySenses) {
    const Case cases[] = {
        {"The weather is nice today.", "S\xE4\xE4 on mukava t\xE4n\xE4\xE4n", "Nizza"},
        {"The wolves were hungry.", "Sude", "Ahm"},
        {"The shop is closed on Sunday.", "Kauppa", "K\xE4sity\xF6"},
        {"The train leaves at noon.", "Juna l\xE4htee", "Ketju"},
        {"The door was open.", "Ovi oli", "Raja"},
        {"The water is cold.", "kylm\xE4", "nuha"},
        {"She speaks English well.", "hyvin", "kaivo"},
        {"We will go to the market tomorrow.", "huomenna", "markkinat"},
        {"The old man sat on the bench.", "istui", " la "},
        {"The original image remains unchanged.", "Alkuper\xE4inen kuva pysyy", "rippeet"},
        {"The book is on the table.", "Kirja on p\xF6yd\xE4ll\xE4.", "esill\xE4"},
        {"He reads a newspaper every morning.", "sanomalehden", "sanomalehtipaperi"},
    };
    for (const auto& c : cases) {
        const std::string fi = Fi(c.english);
        EXPECT_NE(fi.find(c.finnish_part), std::string::npos) << c.english << " -> " << fi;
        EXPECT_EQ(fi.find(c.wrong), std::string::npos) << c.english << " -> " << fi;
    }
}

// A compound numeral in a case has every part in it, and its noun in the
// singular of the case.
TEST_F(Everyday_Sentences, CompoundNumeralsInACase) {
    const Case cases[] = {
        {"He sat on thirty chairs.", "kolmellakymmenell\xE4 tuolilla", "kolmekymmen"},
        {"They live in twenty houses.", "kahdessakymmeness\xE4 talossa", "kaksikymmen"},
        {"She came with forty friends.", "nelj\xE4nkymmenen yst\xE4v\xE4n", "nelj\xE4kymmen"},
        {"We stayed in twenty-five hotels.", "kahdessakymmeness\xE4viidess\xE4 hotellissa", "viisiss"},
        {"The letter came from eleven countries.", "yhdest\xE4toista maasta", "yksitoista"},
    };
    for (const auto& c : cases) {
        const std::string fi = Fi(c.english);
        EXPECT_NE(fi.find(c.finnish_part), std::string::npos) << c.english << " -> " << fi;
        EXPECT_EQ(fi.find(c.wrong), std::string::npos) << c.english << " -> " << fi;
    }
}

}  // namespace
}  // namespace kv
