// The case-form corrections of the nominal path, second run: words whose
// plural forms and partitives differ from the paradigm of their ending.
#include "english_finnish/finnish_word_forms.h"

#include <iterator>

namespace kv::word_forms {

namespace {

// Test, its text (and the other ending of a test of two), what the rule does
// beyond its rows, the cut it sets (0 none), and its rows in writing order.
constexpr Case_Form_Rule Second_Run[] = {
    {Test::Ending, "kint\xE4", {}, Action::Rows, 0, {{2, "nt\xF6jen"}, {4, "nt\xF6j\xE4"}, {9, "nt\xF6ihin"}}},
    {Test::Ending, "voima", {}, Action::Rows, 0, {{7, "oimaa"}}},
    {Test::Ending, "kinta", {}, Action::Rows, 0, {{9, "intoihin"}}},
    {Test::Ending, "atinta", {}, Action::Rows, 0, {{1, "intan"}}},
    {Test::Ending, "urkka", {}, Action::Rows, 0, {{7, "rkkaa"}}},
    {Test::Ending, "oksa", {}, Action::Rows, 0, {{7, "oksaa"}}},
    {Test::Ending, "luomi", {}, Action::Rows, 0, {{7, "uomea"}}},
    {Test::Ending, "pakkaus", {}, Action::Rows, 0, {{1, "kauksen"}, {2, "kausten"}, {7, "kausta"}, {8, "kaukseen"}}},
    {Test::Ending, "umppa", {}, Action::Rows, 0, {{2, "ppien"}, {4, "ppia"}, {9, "ppiin"}}},
    {Test::Ending, "yllis", {}, Action::Rows, 0, {{2, "llisten"}}},
    {Test::Ending, "kuori", {}, Action::Rows, 0, {{2, "uorten"}}},
    {Test::Ending, "lvaus", {}, Action::Rows, 0, {{9, "vauksiin"}}},
    {Test::Ending, "allis", {}, Action::Rows, 0, {{2, "liiden"}, {4, "liita"}}},
    {Test::Ending, "aperi", {}, Action::Rows, 0, {{7, "eria"}, {4, "ereja"}}},
    {Test::Ending, "aines", {}, Action::Rows, 0, {{2, "inesten"}}},
    {Test::Ending, "torvi", {}, Action::Rows, 0, {{7, "orvea"}, {4, "orvia"}, {8, "orveen"}, {9, "orviin"}}},
    {Test::Ending, "ipuu", {}, Action::Rows, 0, {{8, "puuhun"}, {9, "puihin"}}},
    {Test::Ending, "unkki", {}, Action::Rows, 0, {{4, "kkeja"}, {7, "kkia"}}},
    {Test::Ending, "utinen", {}, Action::Rows, 0, {{4, "isia"}, {7, "ista"}}},
    {Test::Ending, "tuote", {}, Action::Rows, 0, {{6, "ottei"}}},
    {Test::Ending, "aava", {}, Action::Rows, 0, {{2, "aavojen"}, {4, "aavoja"}}},
    {Test::Ending, "raava", {}, Action::Rows, 0, {{2, "aavien"}, {4, "aavia"}, {7, "aavaa"}, {6, "aavi"}}},
    {Test::Ending, "orvaus", {}, Action::Rows, 0, {{1, "vauksen"}, {2, "vauksien"}, {4, "vauksia"}, {5, "vaukse"}, {6, "vauksi"}, {7, "vausta"}, {8, "vaukseen"}, {9, "vauksiin"}}},
    {Test::Ending, "s\xE4nky", {}, Action::Rows, 0, {{6, "ngyi"}}},
    {Test::Ending, "saava", {}, Action::Rows, 0, {{2, "aavien"}, {4, "aavia"}, {9, "aaviin"}}},
    {Test::Ending, "aisin", {}, Action::Rows, 0, {{1, "isimen"}, {2, "isimien"}, {4, "isimia"}, {8, "isimeen"}, {9, "isimiin"}}},
    {Test::Ending, "auppa", {}, Action::Rows, 0, {{9, "uppoihin"}}},
    {Test::Ending, "ailma", {}, Action::Rows, 0, {{2, "ilmojen"}, {4, "ilmoja"}, {7, "ilmaa"}}},
    {Test::Ending, "normi", {}, Action::Rows, 0, {{1, "ormin"}, {7, "ormia"}, {8, "ormiin"}, {4, "ormeja"}, {9, "ormeihin"}}},
    {Test::Ending, "iikka", {}, Action::Rows, 0, {{2, "ikoiden"}, {4, "ikoita"}}},
    {Test::Ending, "arssi", {}, Action::Rows, 0, {{4, "sseja"}, {7, "ssia"}}},
    {Test::Either_Ending, "miikka", "tiikka", Action::Rows, 0, {{2, "ikkojen"}, {4, "ikkoja"}}},
    {Test::Ending, "kil\xF6", {}, Action::Rows, 0, {{7, "il\xF6\xE4"}}},
    {Test::Ending, "overi", {}, Action::Rows, 0, {{4, "ereja"}}},
    {Test::Ending, "hkera", {}, Action::Rows, 0, {{2, "kerien"}, {4, "keria"}, {9, "keriin"}}},
    {Test::Ending, "hnas", {}, Action::Rows, 0, {{1, "naan"}, {8, "naaseen"}, {9, "naihin"}, {4, "naita"}}},
    {Test::Ending, "pyr\xE4", {}, Action::Rows, 0, {{2, "pyr\xF6iden"}, {9, "pyr\xF6ihin"}, {4, "pyr\xF6it\xE4"}}},
    {Test::Ending, "hnaus", {}, Action::Rows, 0, {{1, "nauden"}, {2, "nauksien"}, {7, "nautta"}, {8, "nauteen"}, {9, "nauksiin"}}},
    {Test::Ending, "pakka", {}, Action::Rows, 0, {{2, "akkojen"}, {4, "akkoja"}}},
    {Test::Ending, "artneri", {}, Action::Rows, 0, {{7, "eria"}, {4, "ereja"}}},
    {Test::Ending, "pila", {}, Action::Rows, 0, {{2, "piloiden"}, {4, "piloita"}}},
    {Test::Ending, "vesi", {}, Action::Rows, 0, {{9, "esiin"}}},
    {Test::Ending, "dunta", {}, Action::Rows, 0, {{2, "untojen"}, {4, "untoja"}, {9, "untoihin"}}},
    {Test::Ending, "ultti", {}, Action::Rows, 0, {{4, "tteja"}, {7, "ttia"}}},
    {Test::Ending, "perhe", {}, Action::Rows, 0, {{6, "rhei"}}},
    {Test::Ending, "ppale", {}, Action::Rows, 0, {{9, "aleihin"}}},
    {Test::Ending, "umala", {}, Action::Rows, 0, {{2, "malien"}, {4, "malia"}, {9, "maliin"}}},
    {Test::Ending, "kulta", {}, Action::Rows, 0, {{7, "ultaa"}}},
    {Test::Ending, "arjous", {}, Action::Rows, 0, {{3, "joukset"}, {5, "joukse"}}},
    {Test::Ending, "rve\xE4", {}, Action::Rows, 4, {{1, "rve\xE4n"}, {2, "rveiden"}, {4, "rveit\xE4"}, {3, "rve\xE4t"}, {5, "rve\xE4"}, {6, "rvei"}, {7, "rve\xE4\xE4"}, {8, "rve\xE4\xE4n"}, {9, "rveihin"}}},
    {Test::Ending, "muori", {}, Action::Rows, 0, {{1, "uorin"}, {2, "uorien"}, {3, "uorit"}, {4, "uoreja"}, {5, "uori"}, {6, "uorei"}, {7, "uoria"}, {8, "uoriin"}, {9, "uoreihin"}}},
    {Test::Ending, "aisa", {}, Action::Rows, 0, {{2, "isien"}, {4, "isia"}, {9, "isiin"}}},
    {Test::Ending, "leija", {}, Action::Rows, 0, {{2, "eijojen"}, {4, "eijoja"}}},
    {Test::Ending, "apseli", {}, Action::Rows, 0, {{7, "elia"}, {4, "eleja"}}},
    {Test::Ending, "uiske", {}, Action::Rows, 0, {{4, "skeita"}, {7, "sketta"}}},
    {Test::Ending, "rata", {}, Action::Rows, 0, {{1, "adan"}}},
    {Test::Ending, "inta", {}, Action::Rows, 0, {{6, "innoi"}}},
    {Test::Word_Any_Case, "palkka", {}, Action::Rows, 0, {{6, "lkoi"}}},
    {Test::Word_Any_Case, "viisi", {}, Action::Rows, 0, {{7, "iitt\xE4"}}},
    {Test::Ending, "kohta", {}, Action::Rows, 0, {{7, "htaa"}}},
    {Test::Ending, "ainen", {}, Action::Rows, 0, {{1, "sen"}}},
    {Test::Ending, "\xE4inen", {}, Action::Rows, 0, {{1, "sen"}}},
    {Test::Ending, "pari", {}, Action::Rows, 0, {{1, "parin"}, {2, "parien"}, {4, "pareja"}, {3, "parit"}, {5, "pari"}, {6, "parei"}, {7, "paria"}, {8, "pariin"}, {9, "pareihin"}}},
    {Test::Word_Any_Case, "presidentti", {}, Action::Rows, 0, {{7, "tti\xE4"}}},
    {Test::Word_Any_Case, "\xE4\xE4ri", {}, Action::Rows, 0, {{2, "\xE4\xE4rien"}}},
    {Test::Word_Any_Case, "vesi", {}, Action::Rows, 0, {{9, "esiin"}}},
    {Test::Word_Any_Case, "sata", {}, Action::Rows, 0, {{1, "adan"}, {5, "ada"}, {6, "adoi"}}},
    {Test::Word_Any_Case, "laaja", {}, Action::Rows, 0, {{4, "aajoja"}}},
    {Test::Word_Any_Case, "suhde", {}, Action::Rows, 0, {{4, "hteita"}, {7, "hdetta"}}},
    {Test::Word_Any_Case, "rae", {}, Action::Rows, 0, {{4, "rakeita"}}},
    {Test::Ending, "asukas", {}, Action::Rows, 0, {{6, "kkai"}}},
    {Test::Ending, "neet", {}, Action::Rows, 0, {{5, "nei"}, {6, "nei"}}},
    {Test::Ending, "unto", {}, Action::Rows, 0, {{6, "nnoi"}}},
    {Test::Ending, "poika", {}, Action::Rows, 0, {{6, "oji"}}},
    {Test::Ending, "love", {}, Action::Rows, 0, {{1, "oven"}, {2, "ovejen"}}},
    {Test::Ending, "ainti", {}, Action::Rows, 0, {{7, "intia"}, {4, "inteja"}}},
    {Test::Ending, "utti", {}, Action::Rows, 0, {{7, "ttia"}, {4, "tteja"}}},
    {Test::Ending, "ointi", {}, Action::Rows, 0, {{7, "intia"}, {4, "inteja"}}},
    {Test::Ending, "urismi", {}, Action::Rows, 0, {{7, "smia"}, {4, "smeja"}}},
    {Test::Ending, "huone", {}, Action::Rows, 0, {{6, "onei"}}},
    {Test::Ending, "toiminta", {}, Action::Rows, 0, {{1, "innan"}}},
    {Test::Ending, "kunta", {}, Action::Rows, 0, {{6, "unni"}}},
    {Test::Ending, "nite", {}, Action::Rows, 0, {{1, "itteen"}, {2, "itteiden"}, {4, "itteit\xE4"}, {5, "ittee"}, {6, "ittei"}, {7, "itett\xE4"}, {8, "itteeseen"}, {9, "itteisiin"}}},
    {Test::Word_Any_Case, "monta", {}, Action::Rows, 0, {{1, "onen"}, {2, "onein"}, {3, "onet"}, {4, "onia"}, {5, "one"}, {6, "oni"}, {7, "onta"}, {8, "oneen"}, {9, "oniin"}}},
    {Test::Ending, "lanko", {}, Action::Rows, 0, {{5, "ngo"}}},
};

}  // namespace

// Order in Second_Run matters where endings overlap, because the broader ending stands before the
// narrower one: "aava" gives row 2 "aavojen", and "raava" and "saava" further down give "aavien"
// for the same row; "inta" likewise precedes "toiminta". A new rule for a longer ending therefore
// belongs below the shorter ending it refines. Rows 3 and 5 are derived from row 1 in
// Select_And_Fill_Paradigm_Row, not here, so a rule that changes the stem in row 1 lists them
// itself where they must follow, as "monta" does with "onen", "onet" and "one".
void Case_Form_Corrections_Second_Run(Engine& E, Nominal_Call& call, const Text& word) {
    // A row text replaces as many final letters as Case_Form_Cut says, so it has to fit the cut in
    // force. With a cut of 4, "voima" keeps "v" and row 7 "oimaa" gives "voimaa". Only the "rveä"
    // rule sets a cut of its own, 4, and lists all nine rows to match: "hirveä" keeps "hi" and row
    // 1 gives "hirveän". The other rules carry 0 and rely on the cut chosen with the paradigm row.
    // The count is taken from the array itself, so adding or removing a rule needs no change here.
    // The word is const in this run, while the third run may put the prefix back into it.
    Run_Case_Form_Rules(E, call, word, Second_Run, static_cast<long>(std::size(Second_Run)));
}

}  // namespace kv::word_forms
