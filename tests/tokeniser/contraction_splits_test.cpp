// The eighth stretch of the token rewrites: contraction splits and negation
// joins.
#include "tokeniser/tokens.h"

namespace kv::test {
namespace {

TEST(ContractionSplits, SentencesToTokens) {
    const Token_Case cases[] = {
        {Dir::en_fi, "we're here", "[we][ ][are][ ][here][.]"},
        {Dir::en_fi, "so 'm here", "[so][ ][][ ][am][ ][here][.]"},
        {Dir::en_fi, "so 're here", "[so][ ][][ ][are][ ][here][.]"},
        {Dir::en_fi, "We'ream here", "[We'ream][ ][here][.]"},
        {Dir::both, "ei hän Olisi tullut", "[][ ][hän][ ][ei olisi][ ][tullut][.]"},
        // "ollut ... on" reads "... on ollut"; the copula and the inserted
        // "ollut" then become one token.
        {Dir::both, "ollut hän on täällä", "[][ ][hän][ ][on ollut][ ][täällä][.]"},
        {Dir::both, "ei hän ole täällä", "[][ ][hän][ ][ei ole][ ][täällä][.]"},
        {Dir::both, "ei hän ole täällä ollut nyt", "[][ ][hän][ ][ei ole ollut][ ][täällä][ ][nyt][.]"},
        {Dir::both, "ei hän kannata sitä", "[][ ][hän][ ][ei kannata][ ][sitä][.]"},
        {Dir::both, "aina asti nyt", "[aina asti][ ][nyt][.]"},
        {Dir::both, "aina siihen asti nyt", "[aina asti][ ][siihen][ ][nyt][.]"},
        // The sentence's full stop stays after the word now newest.
        {Dir::both, "aina siihen asti.", "[aina asti][ ][siihen][.]"},
        {Dir::both, "eivät he voi tulla", "[][ ][he][ ][ei voi][ ][tulla][.]"},
        {Dir::both, "ei se toimi", "[se][ ][ei][ ][toimi][.]"},
        {Dir::both, "ei koira se toimi", "[ei][ ][koira][ ][se][ ][toimi][.]"},
        {Dir::both, "Hän ei, se toimi", "[Hän][ ][ei][, ][se][ ][toimi][.]"},
        {Dir::both, "ei hän näe sitä", "[ei näe][ ][hän][ ][sitä][.]"},
        // The "ei" that went into "ei edes" is forgotten with it: the "ole"
        // after it stays a word of its own.
        {Dir::both, "edes ei ole", "[ei edes][ ][ole][.]"},
        {Dir::both, "edes ei ole totta", "[ei edes][ ][ole][ ][totta][.]"},
        {Dir::both, "edes ei saa tulla", "[ei edes][ ][saa][ ][tulla][.]"},
        {Dir::both, "pääse Mukaan nyt", "[pääse Mukaan][ ][nyt][.]"},
        {Dir::both, "Pääsee hän mukaan nyt", "[Pääsee][ ][hän][ ][mukaan][ ][nyt][.]"},
        {Dir::both, "eikä hän lainkaan tule", "[ja][ ][hän][ ][ei lainkaan][ ][tule][.]"},
        {Dir::both, "MiksEi hän tule", "[miksi][ ][ei][ ][hän][ ][tule][.]"},
        // A conditional with -pA opening the sentence is a wish: "kunpa" and
        // the conditional; elsewhere, or on no conditional, the word stays.
        {Dir::both, "Olisipa minulla auto", "[Kunpa][ ][olisi][ ][minulla][ ][auto][.]"},
        {Dir::both, "Tietäisinpä sen", "[Kunpa][ ][tietäisin][ ][sen][.]"},
        {Dir::both, "osaisimmepa uida", "[kunpa][ ][osaisimme][ ][uida][.]"},
        {Dir::both, "hän olisipa täällä", "[hän][ ][olisipa][ ][täällä][.]"},
        {Dir::both, "Laupa on", "[Laupa][ ][on][.]"},
    };
    Expect_Tokens(cases);
}

}  // namespace
}  // namespace kv::test
