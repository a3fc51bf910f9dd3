// The last stretch of the token rewrites: the particle move, the slash split
// and the end of the token step.
#include "tokeniser/tokens.h"

namespace kv::test {
namespace {

TEST(EndOfTokenStep, SentencesToTokens) {
    const Token_Case cases[] = {
        {Dir::both, "kotona.\" hän", "[kotona][\" ][hän][.]"},
        {Dir::both, "Lue huom:", "[Lue][ ][huom][]"},
        // The particle move: the particle comes next to its verb, the words
        // between move one place on.
        {Dir::both, "piti sen kiinni.", "[piti][ ][kiinni][ ][sen][.]"},
        {Dir::both, "piti sen ja tämän kiinni.", "[piti][ ][kiinni][ ][sen][ ][ja][ ][tämän][.]"},
        {Dir::both, "piti kiinni.", "[piti][ ][kiinni][.]"},
        {Dir::both, "vei sen kiinni.", "[vei][ ][sen][ ][kiinni][.]"},
        {Dir::both, "Se ei ole enää.", "[Se][ ][][ ][ei ole enää][.]"},
        {Dir::both, "hyökänneen hänen kimppuun.", "[hyökänneen kimppuun][ ][hänen][.]"},
        {Dir::both, "päästiin siitä eteenpäin nyt", "[päästiin eteenpäin][ ][siitä][ ][nyt][.]"},
        {Dir::both, "on saada hänet kiinni nyt", "[on][ ][saada kiinni][ ][hänet][ ][nyt][.]"},
        {Dir::en_fi, "70% of it", "[70][ ][per cent][ ][of][ ][it][.]"},
        {Dir::fi_en, "70% siitä", "[70%][ ][siitä][.]"},
        {Dir::both, "ja/tai nyt", "[ja][ / ][tai][ ][nyt][.]"},
        {Dir::both, "/x ja x/ nyt", "[/x][ ][ja][ ][x/][ ][nyt][.]"},
        {Dir::both, "Miun kirja ja SIUN ja meijän", "[minun][ ][kirja][ ][ja][ ][sinun][ ][ja][ ][meidän][.]"},
        // A leading mark of the run's punctuation set.
        {Dir::both, "ja «sana nyt", "[ja][ «][sana][ ][nyt][.]"},
        {Dir::en_fi, "ja <sana nyt", "[ja][ <][sana][ ][nyt][.]"},
        {Dir::fi_en, "ja <sana nyt", "[ja][ ][<sana][ ][nyt][.]"},
        {Dir::both, "«sana nyt", "[«sana][ ][nyt][.]"},
        // A word beginning with "\" after a blank goes into the separator; the
        // words after it stay on their places.
        {Dir::both, "katso \\koodi nyt", "[katso][ \\koodi ][nyt][.]"},
        {Dir::both, "katso \\koodi, nyt", "[katso][ \\koodi, ][nyt][.]"},
        {Dir::both, "katso \\koodi sitten \\toinen nyt", "[katso][ \\koodi ][sitten][ \\toinen ][nyt][.]"},
        {Dir::both, "katso \\koodi.", "[katso][\\koodi.]"},
        {Dir::both, "katso, \\koodi nyt", "[katso][, ][\\koodi][ ][nyt][.]"},
        {Dir::both, "\\koodi nyt", "[\\koodi][ ][nyt][.]"},
    };
    Expect_Tokens(cases);
}

TEST(EndOfTokenStep, BackslashWordSetsTheCaseFormCut) {
    Fake_Host host;
    Engine E(host);
    E.Case_Form_Cut = 3;
    Tokenise(E, "katso sana nyt", false);
    EXPECT_EQ(E.Case_Form_Cut, 3);
    Tokenise(E, "katso \\sana nyt", false);
    EXPECT_EQ(E.Case_Form_Cut, 1);
}

TEST(EndOfTokenStep, CommaEndsTheWaitOfNegationAndParticleVerb) {
    Fake_Host host;
    Engine E(host);
    Tokenise(E, "hän piti ei", false);
    EXPECT_EQ(E.Particle_Verb_Token, 3);
    Tokenise(E, "hän piti, ei", false);
    EXPECT_EQ(E.Particle_Verb_Token, 5);  // the "ei" after the comma waits now
    Tokenise(E, "hän ei, vaan", false);
    EXPECT_EQ(E.Ei_Token, 0);
    EXPECT_EQ(E.Particle_Verb_Token, 0);
}

TEST(EndOfTokenStep, YieldsOncePerWord) {
    Fake_Host host;
    Engine E(host);
    Tokenise(E, "yksi kaksi kolme", false);
    // Once before the replacements and once per word.
    EXPECT_EQ(host.yields, 4);
}

}  // namespace
}  // namespace kv::test
