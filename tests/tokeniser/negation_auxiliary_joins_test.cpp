// The seventh stretch of the token rewrites: negation and auxiliary joins.
#include "tokeniser/tokens.h"

namespace kv::test {
namespace {

TEST(NegationAndAuxiliaryJoins, SentencesToTokens) {
    const Token_Case cases[] = {
        // "ei ... saa" is joined by an earlier stretch, at the place of "ei".
        {Dir::both, "ei hän saa tulla", "[ei saa][ ][hän][ ][tulla][.]"},
        {Dir::both, "on hänen oltava täällä", "[on oltava][ ][hänen][ ][täällä][.]"},
        {Dir::both, "kutsu hänet kylään nyt", "[kutsu][ ][hänet][ ][vierailla][ ][nyt][.]"},
        {Dir::both, "ei hän olisi tullut", "[ei olisi][ ][hän][ ][tullut][.]"},
        {Dir::both, "pääsi hän suosioon nyt", "[pääsi suosioon][ ][hän][ ][nyt][.]"},
        {Dir::both, "mihin tahansa hän menee", "[mihin tahansa][ ][][ ][hän][ ][menee][.]"},
        {Dir::both, "ja sekä he", "[ja][ ][myös][ ][he][.]"},
        {Dir::both, "teki hyvän sopimuksen nyt", "[ ][ ][hyvän][ ][teki sopimuksen][ ][nyt][.]"},
        {Dir::both, "tehdä hyvän sopimuksen nyt", "[ ][ ][hyvän][ ][tehdä sopimuksen][ ][nyt][.]"},
        {Dir::both, "lähellä oleva sijaitsevan talon", "[ ][ ][oleva][ ][lähellä sijaitsevan][ ][talon][.]"},
        {Dir::both, "otti hänet mukaan nyt", "[otti mukaan][ ][hänet][ ][nyt][.]"},
        {Dir::both, "ottaa hänet mukaan nyt", "[ottaa mukaan][ ][hänet][ ][nyt][.]"},
        {Dir::both, "ei ole ollut täällä", "[ei ole ollut][ ][täällä][.]"},
        {Dir::both, "ei ole hän ollut täällä", "[ei ole ollut][ ][hän][ ][täällä][.]"},
        {Dir::both, "hyökätä hänen kimppuun nyt", "[hyökätä][ ][hänen][ ][nyt][.]"},
        // With its full stop the word escapes the drop, and the last stretch
        // joins it once the stop is off.
        {Dir::both, "hyökätä hänen kimppuun.", "[hyökätä kimppuun][ ][hänen][.]"},
        {Dir::both, "eikö hän ole täällä", "[eikö ole][ ][hän][ ][täällä][.]"},
        {Dir::both, "pitäisi hänen olla täällä", "[pitäisi olla][ ][hänen][ ][täällä][.]"},
        {Dir::both, "eivät he joudu tänne ollut nyt", "[][ ][he][ ][][ ][tänne][ ][ei olisi ollut][ ][nyt][.]"},
        {Dir::both, "eivät he joudu lähtemään, ollut", "[][ ][he][ ][eivät joudu][ ][lähtemään][, ][ollut][.]"},
        {Dir::both, "on hän ollut täällä", "[on ollut][ ][hän][ ][täällä][.]"},
        {Dir::both, "ei sitä voida tehdä", "[ei voida][ ][sitä][ ][tehdä][.]"},
        {Dir::both, "eikä hän enää tule", "[ja][ ][hän][ ][ei enää][ ][tule][.]"},
        {Dir::both, "he eivät ole täällä", "[he][ ][eivät ole][ ][täällä][.]"},
        // An "eivät" that opens the sentence is forgotten at "ole"; the
        // particle join then takes the "ole" all the same.
        {Dir::both, "eivät ole täällä", "[eivät ole][ ][täällä][.]"},
        {Dir::both, "\u2014 on se", "[-][ ][on][ ][se][.]"},
        {Dir::both, "a\u2014b on", "[a\u2014b][ ][on][.]"},
        {Dir::both, "ei ole täällä", "[ei ole][ ][täällä][.]"},
        // A later rule remembers the "sekä" again after the comma cleared it.
        {Dir::both, "A, sekä B että C", "[A][, ][molemmat][ ][B][ ][ja][ ][C][.]"},
    };
    Expect_Tokens(cases);
}

}  // namespace
}  // namespace kv::test
