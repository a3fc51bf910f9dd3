// The third stretch of the token rewrites: auxiliary joins, quotes, hyphens
// and thousands.
#include "tokeniser/tokens.h"

namespace kv::test {
namespace {

// Many rows stand in near pairs that pin down where a rule stops, so a changed rule has to satisfy
// both. "piti puheen" becomes one token before "eilen" but stays two words when "puheen" ends the
// sentence. "kimppuun" moves back to its verb, while "kimppuunsa" stays put. Letter case counts
// too: "support for" turns into "support to", but "Support for" is left as it is, and "von der"
// joins "Wald" but not "wald".
TEST(AuxiliaryQuoteAndHyphenJoins, SentencesToTokens) {
    // Each bracket pair is one token, and words alternate with the separators between them, so the
    // first, third and fifth brackets are words. In "Hän vetää hänet mukaan nyt" the word "mukaan"
    // moves back over "hänet" onto "vetää", and five words become four. A word emptied by a join
    // can keep its place: "Hän ei nuku nyt" has [] where "ei" stood, with its separator still
    // after it. Input without a full stop is still expected to end in [.].
    const Token_Case cases[] = {
        {Dir::both, "He kävivät hänen kimppuun eilen", "[He][ ][kävivät kimppuun][ ][hänen][ ][eilen][.]"},
        {Dir::both, "He kävivät hänen kimppuunsa eilen", "[He][ ][kävivät][ ][hänen][ ][kimppuunsa][ ][eilen][.]"},
        {Dir::both, "Hän ei ollut kotona", "[Hän][ ][ei ollut][ ][kotona][.]"},
        {Dir::both, "Se on ollut hyvä", "[Se][ ][on ollut][ ][hyvä][.]"},
        {Dir::both, "Hän olisi voinut tulla", "[Hän][ ][olisi voinut][ ][tulla][.]"},
        {Dir::both, "Hän olisi voinut päästä pois", "[Hän][ ][olisi voinut päästä][ ][pois][.]"},
        {Dir::both, "eikä hän ole kotona", "[ja][ ][hän][ ][ei ole][ ][kotona][.]"},
        {Dir::both, "eikä hän pysty siihen", "[ja][ ][hän][ ][ei pysty][ ][siihen][.]"},
        {Dir::both, "Hinta 5€ 500 kuussa", "[Hinta][ ][5€500][ ][kuussa][.]"},
        {Dir::both, "Hinta 5€ 000 kuussa", "[Hinta][ ][5€000][ ][kuussa][.]"},
        {Dir::both, "Hinta 5€ 000.", "[Hinta][ ][5€000][.]"},
        {Dir::en_fi, "He's here and he's there", "[He is][ ][here][ ][and][ ][he is][ ][there][.]"},
        {Dir::en_fi, "HE'S here", "[HE'S][ ][here][.]"},
        // The quotes of a quoted word go into the separators on each side.
        {Dir::both, "Hän sanoi \"kyllä\" ja lähti", "[Hän][ ][sanoi][ \"][kyllä][\" ][ja][ ][lähti][.]"},
        {Dir::both, "\"Kyllä\" hän sanoi", "[Kyllä][ ][hän][ ][sanoi][.]"},
        {Dir::both, "\"\"Kyllä\"\" hän sanoi", "[Kyllä][ ][hän][ ][sanoi][.]"},
        {Dir::both, "Ei kannata enää lähteä nyt", "[][ ][ei kannata lähteä][ ][enää][ ][nyt][.]"},
        {Dir::en_fi, "They lied about it", "[They][ ][lied][ ][from][ ][it][.]"},
        {Dir::both, "Hän ei liity siihen", "[Hän][ ][ei liity][ ][siihen][.]"},
        {Dir::both, "Hän piti puheen eilen", "[Hän][ ][piti puheen][ ][eilen][.]"},
        {Dir::both, "Hän piti puheen.", "[Hän][ ][piti][ ][puheen][.]"},
        {Dir::both, "Hän pitää puheen huomenna", "[Hän][ ][pitää puheen][ ][huomenna][.]"},
        {Dir::both, "Hän ei nuku nyt", "[Hän][ ][][ ][ei nuku][ ][nyt][.]"},
        // Only when the target is English.
        {Dir::fi_en, "Their comments on it", "[Their][ ][comments][ ][from][ ][it][.]"},
        {Dir::en_fi, "Their comments on it", "[Their][ ][comments][ ][on][ ][it][.]"},
        {Dir::both, "Kuka von der Wald on", "[Kuka][ ][Von der Wald][ ][on][.]"},
        {Dir::both, "von der wald tuli", "[von][ ][der][ ][wald][ ][tuli][.]"},
        {Dir::both, "Hän vetää hänet mukaan nyt", "[Hän][ ][vetää mukaan][ ][hänet][ ][nyt][.]"},
        {Dir::both, "Sinun pitää olla kiltti", "[Sinun][ ][pitää olla][ ][kiltti][.]"},
        {Dir::both, "Hän kaataa vettä lasiin", "[Hän][ ][kaataa vettä][ ][lasiin][.]"},
        {Dir::both, "mitä hänelle käy nyt", "[mitä käy][ ][hänelle][ ][nyt][.]"},
        {Dir::both, "pyytää häneltä selvityksen nyt", "[pyytää][ ][selvityksen][ ][häneltä][ ][nyt][.]"},
        {Dir::both, "A -B-C on", "[A][ -][BC][ ][on][.]"},
        {Dir::en_fi, "support for it", "[support][ ][to][ ][it][.]"},
        {Dir::en_fi, "Support for it", "[Support][ ][for][ ][it][.]"},
        {Dir::both, "heinä- ja elokuussa", "[heinä][- ][ja][ ][elokuussa][.]"},
        {Dir::both, "Hän tekee töitä nyt", "[Hän][ ][tekee töitä][ ][nyt][.]"},
        {Dir::both, "tehdä töitä ja töitä", "[tehdä töitä][ ][ja][ ][töitä][.]"},
        {Dir::both, "He päässeet pakoon nyt", "[He][ ][päässeet pakoon][ ][nyt][.]"},
    };
    // The array takes its length from the rows above, so a row can be added without changing a
    // count.
    Expect_Tokens(cases);
}

}  // namespace
}  // namespace kv::test
