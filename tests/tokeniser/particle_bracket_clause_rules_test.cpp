// The fourth stretch of the token rewrites: particle joins, brackets and
// clause resets.
#include "tokeniser/tokens.h"

namespace kv::test {
namespace {

TEST(ParticleBracketAndClauseRules, SentencesToTokens) {
    const Token_Case cases[] = {
        {Dir::both, "tehdä töitä ja töitä", "[tehdä töitä][ ][ja][ ][töitä][.]"},
        {Dir::both, "ei hän pitäisi tulla", "[ei pitäisi][ ][hän][ ][tulla][.]"},
        {Dir::both, "jättää hänet väliin nyt", "[jättää väliin][ ][hänet][ ][nyt][.]"},
        {Dir::both, "päästä pakoon nyt", "[päästä pakoon][ ][nyt][.]"},
        {Dir::both, "päästä pakoon.", "[päästä][ ][pakoon][.]"},
        {Dir::en_fi, "part of it and some of that", "[part][ ][from][ ][it][ ][and][ ][some][ ][from][ ][that][.]"},
        {Dir::en_fi, "all of it", "[all][ ][of][ ][it][.]"},
        // A question word, then "on" put in from the end of the sentence.
        {Dir::both, "Mitä kello on?", "[Mitä][ ][on][ ][kello][ ][][?]"},
        {Dir::both, "Missä hän on?", "[Missä][ ][on][ ][hän][ ][][?]"},
        {Dir::both, "Kello on?", "[Kello][ ][on][?]"},
        {Dir::both, "a (b c", "[a][ (][b][ ][c][.]"},
        {Dir::both, "(a b c", "[(a][ ][b][ ][c][.]"},
        {Dir::both, "a (b) c", "[a][ (][b][) ][c][.]"},
        // The marks in the separator stay beside the bracket.
        {Dir::both, "a, (b c", "[a][, (][b][ ][c][.]"},
        {Dir::both, "x), y", "[x][), ][y][.]"},
        {Dir::both, "x). y", "[x][). ][y][.]"},
        {Dir::both, "x), (y", "[x][), (][y][.]"},
        {Dir::both, "ellei hän voi tulla", "[ellei][ ][hän][ ][voi][ ][tulla][.]"},
        {Dir::both, "eikä hän ole", "[eikä][ ][ole][ ][hän][.]"},
        {Dir::both, "noin 12?5 euroa", "[noin][ ][12,5][ ][euroa][.]"},
        {Dir::both, "noin 0?5 euroa", "[noin][ ][0?5][ ][euroa][.]"},
        {Dir::both, "noin a?b euroa", "[noin][ ][a?b][ ][euroa][.]"},
        {Dir::both, "noin 5? euroa", "[noin][ ][5][? ][euroa][.]"},
        // A comma ends the clause: no join reaches back across it.
        {Dir::both, "ei hän, pitäisi tulla", "[ei][ ][hän][, ][pitäisi][ ][tulla][.]"},
        // (The joins of the earlier stretches run before this reset.)
        {Dir::both, "eikä hän, ole kotona", "[ja][ ][hän][, ][ei ole][ ][kotona][.]"},
    };
    Expect_Tokens(cases);
}

TEST(ParticleBracketAndClauseRules, QuestionWordRewritesTheLastWord) {
    Fake_Host host;
    Engine E(host);
    Tokenise(E, "Mitä kello on?", false);
    ASSERT_FALSE(E.Sentence_Words.empty());
    EXPECT_EQ(E.Sentence_Words.back(), "?");
    // Only when the question word opens the sentence.
    EXPECT_EQ(Tokenise(E, "Sano mitä kello on?", false), "[Sano][ ][mitä][ ][kello][ ][on][?]");
}

}  // namespace
}  // namespace kv::test
