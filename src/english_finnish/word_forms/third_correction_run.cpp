// The case-form corrections of the nominal path, third run, with the rules
// that build rows from rows and choose by vowel harmony, and the fallback
// for a word without a paradigm row: rows made from its last two letters.
#include "english_finnish/finnish_word_forms.h"

#include <iterator>

namespace kv::word_forms {

namespace {

// Test, its text (and the other ending of a test of two), what the rule does
// beyond its rows, the cut it sets (0 none), and its rows in writing order.
constexpr Case_Form_Rule Third_Run[] = {
    {Test::Word_Any_Case, "luku", {}, Action::Rows, 0, {{6, "luvui"}}},
    {Test::Ending, "mpi", {}, Action::Stems_From_Row_1, 0, {}},
    {Test::Ending, "ampere", {}, Action::Rows, 0, {{4, "erea"}, {5, "eree"}, {6, "eree"}}},
    {Test::Ending, "arkka", {}, Action::Rows, 0, {{7, "kkaa"}, {4, "kkoja"}}},
    {Test::Ending, "korea", {}, Action::Rows, 0, {{2, "oreiden"}, {6, "orei"}}},
    {Test::Ending, "porras", {}, Action::Rows, 0, {{1, "rtaan"}}},
    {Test::Ending, "urkki", {}, Action::Rows, 0, {{7, "rkkia"}, {4, "rkkeja"}}},
    {Test::Ending, "osentti", {}, Action::Rows, 0, {{7, "ttia"}, {4, "tteja"}}},
    {Test::Ending, "minen", {}, Action::Suffix_By_Vowels, 0, {}},
    {Test::Ending, "\xE4minen", {}, Action::Rows, 0, {{7, "st\xE4"}, {4, "si\xE4"}}},
    {Test::Word_Exactly, "henkil\xF6", {}, Action::Rows, 0, {{4, "il\xF6it\xE4"}}},
    {Test::Word_Exactly, "piste", {}, Action::Rows, 0, {{4, "steit\xE4"}}},
    {Test::Word_Exactly, "meri", {}, Action::Rows, 0, {{4, "meri\xE4"}, {7, "merta"}}},
    {Test::Ending, "rampi", {}, Action::Rows, 0, {{1, "amman"}, {3, "ammat"}}},
    {Test::Ending, "mutteri", {}, Action::Rows, 0, {{7, "teria"}, {4, "tereja"}}},
    {Test::Ending, "kev\xE4t", {}, Action::Rows, 0, {{5, "ev\xE4\xE4"}, {6, "ev\xE4i"}}},
    {Test::Ending, "vuosi", {}, Action::Rows, 0, {{6, "osi"}}},
    {Test::Ending, "llinen", {}, Action::Suffix_By_Vowels, 0, {}},
    {Test::Ending, "onen", {}, Action::Rows, 0, {{7, "sta"}, {4, "sia"}}},
    {Test::Ending, "attinen", {}, Action::Rows, 0, {{7, "ista"}, {4, "isia"}}},
    {Test::Ending, "unki", {}, Action::Rows, 0, {{7, "nkia"}, {4, "nkeja"}}},
    {Test::Ending, "raide", {}, Action::Rows, 0, {{6, "itei"}}},
    {Test::Ending, "rata", {}, Action::D_Into_Row_5, 0, {}},
    {Test::Ending, "skas", {}, Action::Rows, 0, {{1, "kaan"}, {2, "kaiden"}, {3, "kaat"}, {4, "kaita"}, {5, "kaa"}, {6, "kai"}, {7, "kasta"}, {8, "kaaseen"}, {9, "kaisiin"}}},
    {Test::Word_Any_Case, "oma", {}, Action::Rows, 3, {{1, "oman"}, {2, "omien"}, {5, "oma"}, {6, "omi"}, {8, "omaan"}, {9, "omiin"}}},
    {Test::Word_Any_Case, "suuri", {}, Action::Rows, 4, {{4, "uuria"}}},
    {Test::Ending, "kymmenen", {}, Action::Rows, 0, {{3, "net"}, {4, "ni\xE4"}, {5, "ne"}, {6, "ne"}}},
    {Test::Ending, "yst\xE4v\xE4", {}, Action::Rows, 0, {{9, "t\xE4viin"}}},
    {Test::Ending, "suhde", {}, Action::Rows, 0, {{7, "hdetta"}, {4, "hteita"}}},
    {Test::Ending, "antti", {}, Action::Rows, 0, {{7, "ttia"}}},
    {Test::Ending, "binetti", {}, Action::Rows, 0, {{4, "tteja"}, {7, "ttia"}}},
    {Test::Word_Exactly, "korut", {}, Action::Rows, 0, {{1, "rujen"}, {2, "rujen"}}},
    {Test::Ending, "osti", {}, Action::Rows, 0, {{4, "steja"}, {7, "stia"}}},
    {Test::Ending, "ulppa", {}, Action::Rows, 0, {{6, "pi"}}},
    {Test::Ending, "luoto", {}, Action::Rows, 0, {{6, "odoi"}}},
    {Test::Ending, "mpi", {}, Action::Rows, 0, {{9, "mpiin"}}},
    {Test::Word_Any_Case, "poliisi", {}, Action::Rows, 0, {{7, "iisia"}, {4, "iiseja"}}},
    {Test::Word_Any_Case, "lis\xE4", {}, Action::Rows, 0, {{7, "is\xE4\xE4"}}},
    {Test::Word_Any_Case, "vantaa", {}, Action::Rows, 0, {{1, "taan"}, {5, "taa"}, {6, "taa"}}},
    {Test::Word_Exactly, "lis\xE4\xE4", {}, Action::Rows, 0, {{4, "is\xE4\xE4"}, {7, "is\xE4\xE4"}}},
    {Test::Ending, "muoto", {}, Action::Rows, 0, {{6, "odoi"}}},
    {Test::Ending, "antsi", {}, Action::Rows, 0, {{4, "tseja"}, {7, "tsia"}}},
    {Test::Word_Any_Case, "lahti", {}, Action::Rows, 0, {{5, "ahde"}, {6, "ahdi"}}},
    {Test::Ending, "koti", {}, Action::Rows, 0, {{5, "kodi"}, {6, "kodei"}}},
    {Test::Ending, "patsas", {}, Action::Rows, 0, {{1, "saan"}, {2, "saiden"}, {3, "saat"}, {4, "saita"}, {5, "saa"}, {6, "sai"}, {7, "sasta"}, {8, "saaseen"}, {9, "saisiin"}}},
    {Test::Ending, "aeli", {}, Action::Rows, 0, {{7, "eli\xE4"}, {4, "elej\xE4"}}},
    {Test::Ending, "nnite", {}, Action::Rows, 0, {{4, "itteit\xE4"}, {7, "itett\xE4"}}},
    {Test::Ending, "matta", {}, Action::Rows, 4, {{1, "atan"}, {2, "attojen"}, {3, "atat"}, {4, "attoja"}, {5, "ata"}, {6, "atoi"}, {7, "attaa"}, {8, "attaan"}, {9, "attoihin"}}},
    {Test::Word_Any_Case, "lupa", {}, Action::Rows, 0, {{6, "luvi"}}},
    {Test::Word_Any_Case, "katu", {}, Action::Rows, 0, {{6, "adui"}}},
    {Test::Ending, "aivas", {}, Action::Rows, 4, {{1, "ivaan"}, {2, "ivaiden"}, {3, "ivaat"}, {4, "ivaita"}, {5, "ivaa"}, {6, "ivai"}, {7, "ivasta"}, {8, "ivaaseen"}, {9, "ivaisiin"}}},
    {Test::Ending, "m\xE4tt\xE4", {}, Action::Rows, 4, {{1, "\xE4tt\xE4m\xE4n"}, {2, "\xE4tt\xE4mien"}, {3, "\xE4tt\xE4m\xE4t"}, {4, "\xE4tt\xE4mi\xE4"}, {5, "\xE4tt\xE4m\xE4"}, {6, "\xE4tt\xE4mi"}, {7, "\xE4tt\xE4m\xE4\xE4"}, {8, "\xE4tt\xE4m\xE4\xE4n"}, {9, "\xE4tt\xE4miin"}}},
    {Test::Either_Ending, "linen", "ginen", Action::Last_Vowel_Before_5, 0, {}},
    {Test::Either_Ending, "nen", "mpi", Action::Last_Vowel_Before_3, 0, {}},
    // "lampi" is no comparative: an e-stem in the singular (lammen, lampea,
    // lampeen), as "kampi" and "sampi".
    // "sashimi" is a loan of the "salami" kind (sashimin, sashimia), not of the
    // native e-stems in -mi ("nimi", "lumi").
    {Test::Ending, "sashimi", {}, Action::Rows, 1, {{1, "in"}, {2, "ien"}, {3, "it"}, {4, "eja"}, {5, "i"}, {6, "ei"}, {7, "ia"}, {8, "iin"}, {9, "eihin"}}},
    {Test::Ending, "lampi", {}, Action::Rows, 4, {{1, "ammen"}, {2, "ampien"}, {3, "ammet"}, {4, "ampia"}, {5, "amme"}, {6, "ammi"}, {7, "ampea"}, {8, "ampeen"}, {9, "ampiin"}}},
    {Test::Ending, "p\xE4ilty", {}, Action::Rows, 4, {{1, "illyn"}, {2, "iltyjen"}, {3, "illyt"}, {4, "iltyj\xE4"}, {5, "illy"}, {6, "illyi"}, {7, "ilty\xE4"}}},
    {Test::Ending, "p\xE4in", {}, Action::Rows, 4, {{5, "p\xE4ime"}, {6, "p\xE4imi"}}},
    // Nouns in -us made from adjectives take -ude- in the singular (vapaus,
    // vapauden; puhtaus, kirkkaus, hitaus, rakkaus from puhdas, kirkas, hidas,
    // rakas) where the nouns of their ending made from verbs take -ukse- (tapaus,
    // tapauksen).
    {Test::Ending, "vapaus", {}, Action::Rows, 4, {{1, "pauden"}, {2, "pauksien"}, {3, "paudet"}, {4, "pauksia"}, {5, "paude"}, {6, "pauksi"}, {7, "pautta"}, {8, "pauteen"}, {9, "pauksiin"}}},
    {Test::Ending, "rikkaus", {}, Action::Rows, 4, {{1, "kauden"}, {2, "kauksien"}, {3, "kaudet"}, {4, "kauksia"}, {5, "kaude"}, {6, "kauksi"}, {7, "kautta"}, {8, "kauteen"}, {9, "kauksiin"}}},
    {Test::Ending, "rakkaus", {}, Action::Rows, 4, {{1, "kauden"}, {2, "kauksien"}, {3, "kaudet"}, {4, "kauksia"}, {5, "kaude"}, {6, "kauksi"}, {7, "kautta"}, {8, "kauteen"}, {9, "kauksiin"}}},
    {Test::Ending, "varkaus", {}, Action::Rows, 4, {{1, "kauden"}, {2, "kauksien"}, {3, "kaudet"}, {4, "kauksia"}, {5, "kaude"}, {6, "kauksi"}, {7, "kautta"}, {8, "kauteen"}, {9, "kauksiin"}}},
    {Test::Ending, "vauraus", {}, Action::Rows, 4, {{1, "rauden"}, {2, "rauksien"}, {3, "raudet"}, {4, "rauksia"}, {5, "raude"}, {6, "rauksi"}, {7, "rautta"}, {8, "rauteen"}, {9, "rauksiin"}}},
    {Test::Ending, "puhtaus", {}, Action::Rows, 4, {{1, "tauden"}, {2, "tauksien"}, {3, "taudet"}, {4, "tauksia"}, {5, "taude"}, {6, "tauksi"}, {7, "tautta"}, {8, "tauteen"}, {9, "tauksiin"}}},
    {Test::Ending, "kirkkaus", {}, Action::Rows, 4, {{1, "kauden"}, {2, "kauksien"}, {3, "kaudet"}, {4, "kauksia"}, {5, "kaude"}, {6, "kauksi"}, {7, "kautta"}, {8, "kauteen"}, {9, "kauksiin"}}},
    {Test::Ending, "hitaus", {}, Action::Rows, 4, {{1, "tauden"}, {2, "tauksien"}, {3, "taudet"}, {4, "tauksia"}, {5, "taude"}, {6, "tauksi"}, {7, "tautta"}, {8, "tauteen"}, {9, "tauksiin"}}},
    {Test::Ending, "raskaus", {}, Action::Rows, 4, {{1, "kauden"}, {2, "kauksien"}, {3, "kaudet"}, {4, "kauksia"}, {5, "kaude"}, {6, "kauksi"}, {7, "kautta"}, {8, "kauteen"}, {9, "kauksiin"}}},
    {Test::Ending, "hauraus", {}, Action::Rows, 4, {{1, "rauden"}, {2, "rauksien"}, {3, "raudet"}, {4, "rauksia"}, {5, "raude"}, {6, "rauksi"}, {7, "rautta"}, {8, "rauteen"}, {9, "rauksiin"}}},
    {Test::Ending, "valppaus", {}, Action::Rows, 4, {{1, "pauden"}, {2, "pauksien"}, {3, "paudet"}, {4, "pauksia"}, {5, "paude"}, {6, "pauksi"}, {7, "pautta"}, {8, "pauteen"}, {9, "pauksiin"}}},
    {Test::Ending, "kiivaus", {}, Action::Rows, 4, {{1, "vauden"}, {2, "vauksien"}, {3, "vaudet"}, {4, "vauksia"}, {5, "vaude"}, {6, "vauksi"}, {7, "vautta"}, {8, "vauteen"}, {9, "vauksiin"}}},
    {Test::Ending, "viekkaus", {}, Action::Rows, 4, {{1, "kauden"}, {2, "kauksien"}, {3, "kaudet"}, {4, "kauksia"}, {5, "kaude"}, {6, "kauksi"}, {7, "kautta"}, {8, "kauteen"}, {9, "kauksiin"}}},
};

}  // namespace

bool Case_Form_Corrections_Third_Run(Engine& E, Nominal_Call& call, Text& word) {
    call.harmony_decided = false;
    Run_Case_Form_Rules(E, call, word, Third_Run, static_cast<long>(std::size(Third_Run)));
    auto& table = E.Case_Form_Table;
    // "housut" has plural forms only, which replace its last five letters
    // (the common end gives it that cut); the tables hold no row for it.
    if (LCase(word) == "housut") {
        const char* forms[10] = {"",       "ousujen", "ousujen", "ousut",    "ousuja",
                                 "ousui", "ousui",   "ousuja",  "ousuihin", "ousuihin"};
        for (long i = 1; i <= 9; ++i) table[i] = forms[i];
        return false;
    }
    // The fallback.
    if (!table[1].empty() || call.paradigm_position != 0) return false;
    const Text L = Right(word, 2);
    const Text last = Right(L, 1);
    const bool vowel = !last.empty() && InStr("aeiou\xE4\xF6y", last) > 0;
    table[1] = L + (vowel ? "n" : "in");
    table[2] = L + (vowel ? "n" : "in");
    table[3] = L;
    table[4] = L;
    table[5] = L + (vowel ? "" : "i");
    table[6] = L + (vowel ? "" : "i");
    table[7] = L;
    table[8] = vowel ? L + last + "n" : L + "iin";
    table[9] = vowel ? L + last + "n" : L + "eihin";
    // The rows replace the word's last two letters, or the whole word when
    // it is shorter.
    E.Case_Form_Cut = Len(L);
    word = call.prefix + word;
    return true;
}

}  // namespace kv::word_forms
