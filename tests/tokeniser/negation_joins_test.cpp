// The first stretch of the token rewrites: negation joins, fixed phrases and
// remembered verbs.
#include "tokeniser/tokens.h"

namespace kv::test {
namespace {

TEST(NegationJoins, SentencesToTokens) {
    const Token_Case cases[] = {
        {Dir::both, "YH on hyvä", "[yksiö][ ][on][ ][hyvä][.]"},
        // "enää" leaves with the rest of its pass; "tule" takes its place.
        {Dir::both, "Hän ei enää tule", "[Hän][ ][ei enää][ ][tule][.]"},
        {Dir::both, "Hän ei, enää tule", "[Hän][ ][ei][, ][enää][ ][tule][.]"},
        {Dir::en_fi, "attack on it", "[attack][ ][to][ ][it][.]"},
        {Dir::en_fi, "The attacks on it", "[The][ ][attacks][ ][to][ ][it][.]"},
        {Dir::en_fi, "Attack on it", "[Attack][ ][on][ ][it][.]"},
        {Dir::both, "Se on kuitenkin hyvä", "[Se][ ][kuitenkin][ ][on][ ][hyvä][.]"},
        {Dir::both, "En pääse mukaan tänään", "[en][ ][päästä mukaan][ ][tänään][.]"},
        {Dir::both, "Hän ei voi tulla", "[Hän][ ][ei voi][ ][tulla][.]"},
        {Dir::both, "ettei hän enää tule", "[että][ ][hän][ ][ei enää][ ][tule][.]"},
        {Dir::both, "Talo, jolla on katto", "[Talo][, ][jolla on][ ][katto][.]"},
        {Dir::both, "S&P 500 nousi", "[S&P 500][ ][nousi][.]"},
        {Dir::both, "500 nousi", "[500][ ][nousi][.]"},
        {Dir::both, "talossa olevasta kirjasta", "[talossa][ ][kirjasta][.]"},
        {Dir::both, "talossa olleella kirjalla", "[talossa][ ][kirjalla][.]"},
        // A comma before "ei" clears it at once, but a later rule of the same
        // pass remembers it again, so "voi" still joins.
        {Dir::both, "Tiedän, ei hän voi tulla", "[Tiedän][, ][ei voi][ ][hän][ ][tulla][.]"},
        {Dir::both, "Hän kaivoi aarteen ulos maasta", "[Hän][ ][kaivoi ulos][ ][aarteen][ ][maasta][.]"},
        {Dir::both, "Kaivoi hän Ulos sen", "[Kaivoi ulos][ ][hän][ ][sen][.]"},
        {Dir::both, "Sinun olisi pitänyt tulla", "[Sinun][ ][olisi pitänyt][ ][tulla][.]"},
        {Dir::both, "He ottivat hänet kiinni eilen", "[He][ ][ottivat][ ][ kiinni][ ][hänet][ ][eilen][.]"},
        {Dir::both, "He ottivat hänet sen kiinni eilen", "[He][ ][ottivat][ ][hänet][ ][sen][ ][kiinni][ ][eilen][.]"},
        {Dir::both, "jättää hänet välistä tänään", "[jättää välistä][ ][hänet][ ][tänään][.]"},
        {Dir::both, "Hän voi hyvin tänään", "[Hän][ ][voi hyvin][ ][tänään][.]"},
        // Until the punctuation split the last word still has its full stop.
        {Dir::both, "Hän voi hyvin.", "[Hän][ ][voi][ ][hyvin][.]"},
        {Dir::en_fi, "attack on", "[attack][ ][on][.]"},
    };
    Expect_Tokens(cases);
}

TEST(NegationJoins, DroppingTheFirstWordEndsItsPass) {
    // The word leaves; the next one becomes the first token of the sentence.
    const Token_Case cases[] = {
        {Dir::both, "olevasta kirjasta", "[kirjasta][.]"},
        {Dir::both, "olleella talolla on katto", "[talolla][ ][on][ ][katto][.]"},
        {Dir::both, "olevasta olleella talosta", "[talosta][.]"},
    };
    Expect_Tokens(cases);
    Fake_Host host;
    Engine E(host);
    Tokenise(E, "olevasta ei hän enää tule", false);
    EXPECT_EQ(Shown(E), "[ei enää][ ][hän][ ][tule][.]");
    EXPECT_GE(Lowest_Remembered_Position(E), 0);
    EXPECT_LE(Highest_Remembered_Position(E), E.Source_Count);
}

TEST(NegationJoins, CaughtParticleIsTheLastKiinni) {
    Fake_Host host;
    Engine E(host);
    Tokenise(E, "Hän piti kiinni ja Kiinni pysyi", false);
    EXPECT_EQ(E.Caught_Particle_Token, 7);
    // The particle moved next to "ottivat": the position names the word moved.
    Tokenise(E, "He ottivat hänet kiinni eilen", false);
    EXPECT_EQ(E.Caught_Particle_Token, 7);
    EXPECT_EQ(E.token(7), "h\xE4net");
    // A "kiinni" joined into a phrase leaves no token "kiinni" behind.
    Tokenise(E, "Hän laittoi oven kiinni eilen", false);
    EXPECT_EQ(Shown(E), "[Hän][ ][laittaa kiinni][ ][oven][ ][eilen][.]");
    EXPECT_EQ(E.Caught_Particle_Token, 0);
    // Reset at every sentence.
    Tokenise(E, "Ei mitään", false);
    EXPECT_EQ(E.Caught_Particle_Token, 0);
}

}  // namespace
}  // namespace kv::test
