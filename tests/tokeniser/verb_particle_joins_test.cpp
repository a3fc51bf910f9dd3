// The sixth stretch of the token rewrites: verb and particle joins.
#include "tokeniser/tokens.h"

namespace kv::test {
namespace {

// A verb and its particle merge when the rule finds another word after the particle: "maksaa velka
// pois nyt" gives "[maksaa pois][ ][velka]", while "maksaa velka pois." keeps its three words
// apart. The joined pair takes the verb's place and the object moves behind it.
TEST(VerbAndParticleJoins, SentencesToTokens) {
    // Near misses stand next to the rows they resemble, as with "sekä A että B" and the same words
    // with a comma, which block the rewrite. The closing "[.]" is expected even where the sentence
    // has no stop of its own.
    const Token_Case cases[] = {
        {Dir::both, "heinä-sirkat ovat täällä", "[heinäsirkat][ ][ovat][ ][täällä][.]"},
        {Dir::both, "heinä-sirkat.", "[heinä-sirkat][.]"},
        {Dir::both, "he eivät ja ole kotona", "[he][ ][eivät][ ][ja][ ][ole][ ][kotona][.]"},
        {Dir::both, "sekä A että B on", "[molemmat][ ][A][ ][ja][ ][B][ ][on][.]"},
        {Dir::both, "sekä A, että B on", "[sekä][ ][A][, ][että][ ][B][ ][on][.]"},
        {Dir::both, "maksaa velka pois nyt", "[maksaa pois][ ][velka][ ][nyt][.]"},
        {Dir::both, "maksaa velka pois.", "[maksaa][ ][velka][ ][pois][.]"},
        {Dir::both, "Hän nostaa syytteen nyt", "[Hän][ ][nostaa syytteen][ ][nyt][.]"},
        {Dir::both, "ota se against nyt", "[ottaa vastaan][ ][se][ ][nyt][.]"},
        {Dir::both, "ottamaan se huomioon nyt", "[ottamaan huomioon][ ][se][ ][nyt][.]"},
        {Dir::both, "veti takin päälle nyt", "[veti päälle][ ][takin][ ][nyt][.]"},
        {Dir::en_fi, "Is it not true", "[it][ ][is][ ][not][ ][true][.]"},
        {Dir::en_fi, "Is it really not true", "[Is][ ][it][ ][really][ ][not][ ][true][.]"},
        {Dir::both, "kirjata se ylös nyt", "[kirjata ylös][ ][se][ ][nyt][.]"},
        {Dir::both, "pelastaa hänen hengen nyt", "[pelastaa hengen][ ][hänen][ ][nyt][.]"},
        {Dir::both, "pyytämään häneltä anteeksi nyt", "[pyytämään anteeksi][ ][häneltä][ ][nyt][.]"},
        {Dir::both, "päästä siitä eroon nyt", "[päästä eroon][ ][siitä][ ][nyt][.]"},
        {Dir::both, "olen minä ollut täällä", "[olen ollut][ ][minä][ ][täällä][.]"},
        {Dir::both, "kutsun heidät kokoon nyt", "[kutsun kokoon][ ][heidät][ ][nyt][.]"},
        // The first "välistä" is taken by an earlier stretch, and the second
        // one too, before the rule with the third "jättää" position sees it.
        {Dir::both, "jättää hänet välistä ja välistä nyt", "[jättää välistä välistä][ ][hänet][ ][ja][ ][nyt][.]"},
    };
    // The array overload takes the row count from the type, so a new row needs no count.
    Expect_Tokens(cases);
}

}  // namespace
}  // namespace kv::test
