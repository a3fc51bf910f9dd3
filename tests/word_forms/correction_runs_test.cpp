// The case-form corrections of the three runs with the program's own tables:
// one word for each ending whose rule gives it forms of its own, and the
// forms of the rows that rule writes. Every form here is one that voikko
// analyses as that case and number of the word (a stem through its
// inessive).
#include <utility>
#include <vector>

#include "word_forms/word_forms.h"

namespace kv {
namespace {

using test::Build;
using test::Forms;
using test::Program_Tables;

struct Correction_Case {
    const char* word;
    std::vector<std::pair<int, const char*>> forms;
};

void Expect_Forms(Engine& E, const std::vector<Correction_Case>& cases) {
    for (const auto& c : cases) {
        const Forms f = Build(E, c.word);
        for (const auto& rf : c.forms) EXPECT_EQ(f.forms[rf.first], rf.second) << c.word << " row " << rf.first;
    }
}

TEST_F(Program_Tables, FirstRunWordsTakeTheirOwnForms) {
    Expect_Forms(E, {
        // "-artaus": the -ude- forms; "kertaus" keeps the -ukse- forms.
        {"hartaus", {{1, "hartauden"}, {2, "hartauksien"}, {7, "hartautta"}, {8, "hartauteen"}}},
        {"iltahartaus", {{1, "iltahartauden"}, {8, "iltahartauteen"}}},
        {"kertaus", {{1, "kertauksen"}, {7, "kertausta"}, {8, "kertaukseen"}}},
        {"hiili", {{4, "hiili\xE4"}, {7, "hiilt\xE4"}, {1, "hiilen"}}},
        {"muutama", {{7, "muutamaa"}, {4, "muutamia"}, {9, "muutamiin"}}},
        {"selk\xE4", {{6, "seli"}}},
        {"yhteys", {{4, "yhteyksi\xE4"}, {7, "yhteytt\xE4"}, {5, "yhteyde"}}},
        {"konferenssi", {{7, "konferenssia"}, {4, "konferensseja"}}},
        {"kyvyt\xF6n", {{1, "kyvytt\xF6m\xE4n"}, {2, "kyvytt\xF6mien"}, {7, "kyvyt\xF6nt\xE4"},
                          {8, "kyvytt\xF6m\xE4\xE4n"}, {9, "kyvytt\xF6miin"}, {4, "kyvytt\xF6mi\xE4"}}},
    });
}

TEST_F(Program_Tables, SecondRunWordsTakeTheirOwnForms) {
    Expect_Forms(E, {
        {"korvaus", {{2, "korvauksien"}, {5, "korvaukse"}, {7, "korvausta"}}},
        {"hirve\xE4", {{3, "hirve\xE4t"}, {1, "hirve\xE4n"}, {9, "hirveihin"}}},
        {"vesi", {{9, "vesiin"}}},
        {"juomavesi", {{9, "juomavesiin"}}},
        {"j\xE4nnite", {{4, "j\xE4nnitteit\xE4"}, {7, "j\xE4nnitett\xE4"}, {1, "j\xE4nnitteen"}}},
        {"lanko", {{5, "lango"}}},
        {"pari", {{1, "parin"}, {3, "parit"}, {4, "pareja"}, {9, "pareihin"}}},
    });
}

TEST_F(Program_Tables, ThirdRunWordsTakeTheirOwnForms) {
    Expect_Forms(E, {
        {"meri", {{4, "meri\xE4"}, {7, "merta"}}},
        {"kev\xE4t", {{5, "kev\xE4\xE4"}, {6, "kev\xE4i"}}},
        {"automaattinen", {{7, "automaattista"}, {4, "automaattisia"}}},
        {"raskas", {{3, "raskaat"}, {7, "raskasta"}, {9, "raskaisiin"}, {1, "raskaan"}}},
        {"lahti", {{5, "lahde"}, {6, "lahdi"}}},
        {"patsas", {{3, "patsaat"}, {7, "patsasta"}, {9, "patsaisiin"}}},
        {"matta", {{1, "matan"}, {2, "mattojen"}, {3, "matat"}, {4, "mattoja"}, {5, "mata"}, {6, "matoi"},
                   {7, "mattaa"}, {8, "mattaan"}, {9, "mattoihin"}}},
        {"taivas", {{5, "taivaa"}, {9, "taivaisiin"}, {1, "taivaan"}}},
        {"ep\xE4ilty", {{1, "ep\xE4illyn"}, {2, "ep\xE4ilty" "jen"}, {3, "ep\xE4illyt"}, {4, "ep\xE4ilty" "j\xE4"},
                          {5, "ep\xE4illy"}, {6, "ep\xE4illyi"}, {7, "ep\xE4ilty\xE4"}}},
        {"n\xE4pp\xE4in", {{5, "n\xE4pp\xE4ime"}, {6, "n\xE4pp\xE4imi"}}},
        {"Ilomantsi", {{4, "Ilomantseja"}, {7, "Ilomantsia"}, {1, "Ilomantsin"}}},
    });
}

// Endings that no Finnish word of the dictionaries has: their rows give the
// forms of the word's type ("kone": "koneen"; "taksi": "taksien"; a name in
// a silent "e", "Steve": "Steven", "Stevejen").
TEST_F(Program_Tables, RulesOfEndingsWithoutAFinnishWord) {
    Expect_Forms(E, {
        {"heikkene", {{1, "heikkeneen"}}},
        {"sykydi", {{2, "sykydien"}}},
        {"love", {{1, "loven"}, {2, "lovejen"}}},
    });
}

}  // namespace
}  // namespace kv
