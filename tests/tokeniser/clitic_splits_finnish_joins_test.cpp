// The ninth stretch of the token rewrites: clitic splits, Finnish joins and
// the particle join.
#include "tokeniser/tokens.h"

namespace kv::test {
namespace {

TEST(CliticSplitsAndFinnishJoins, SentencesToTokens) {
    const Token_Case cases[] = {
        {Dir::en_fi, "It's here", "[it][ ][is][ ][here][.]"},
        {Dir::en_fi, "IT'S here", "[it][ ][is][ ][here][.]"},
        {Dir::en_fi, "here's it", "[here][ ][is][ ][it][.]"},
        {Dir::en_fi, "there's a cat", "[there][ ][has][ ][a][ ][cat][.]"},
        {Dir::both, "sana \rsana on", "[sana][ ][ana][ ][on][.]"},
        {Dir::both, "ovat ne kesken nyt", "[][ ][ne][ ][ovat kesken][ ][nyt][.]"},
        {Dir::both, "ovat ne kesken ja kesken nyt", "[][ ][ne][ ][ovat kesken][ ][ja][ ][kesken][ ][nyt][.]"},
        {Dir::both, "eikä hän Ole kotona", "[ja][ ][hän][ ][ei ole][ ][kotona][.]"},
        // A modal stays apart from its "do" where the dictionary has no entry
        // for the two words (this engine has no dictionary).
        {Dir::en_fi, "I can do it", "[I][ ][can][ ][do][ ][it][.]"},
        {Dir::both, "on jo Saatu se", "[][ ][jo][ ][on saatu][ ][se][.]"},
        {Dir::both, "ei ehkä tule", "[ehkä][ ][ei][ ][tule][.]"},
        {Dir::both, "tuli ei ole", "[tulipalo][ ][ei ole][.]"},
        {Dir::both, "on hänet nähty", "[hän][ ][on][ ][nähty][.]"},
        {Dir::both, "sekä A Että B", "[molempi][ ][A][ ][ja][ ][B][.]"},
        // The particle join: the particle is joined onto the pending verb.
        {Dir::both, "piti sen kiinni nyt", "[piti kiinni][ ][sen][ ][nyt][.]"},
        {Dir::both, "Piti sen kiinni nyt", "[Piti kiinni][ ][sen][ ][nyt][.]"},
        {Dir::both, "piti sen ja tämän kiinni nyt", "[piti kiinni][ ][sen][ ][ja][ ][tämän][ ][nyt][.]"},
        {Dir::both, "vei sen kiinni nyt", "[vei][ ][sen][ ][kiinni][ ][nyt][.]"},
        {Dir::both, "piti sen, kiinni nyt", "[piti][ ][sen][, ][kiinni][ ][nyt][.]"},
        {Dir::both, "piti sen kiinni.", "[piti][ ][kiinni][ ][sen][.]"},
        {Dir::both, "vuoden alusta vuoden alusta", "[vuoden alusta][ ][vuoden][ ][alusta][.]"},
        {Dir::both, "meni naimisiin ja meni pieleen nyt", "[meni naimisiin][ ][ja][ ][meni pieleen][ ][nyt][.]"},
        // "on" stands in the verb list without a particle: nothing joins it,
        // and while it waits no other verb does.
        {Dir::both, "on piti sen kiinni nyt", "[on][ ][piti][ ][sen][ ][kiinni][ ][nyt][.]"},
    };
    Expect_Tokens(cases);
}

TEST(CliticSplitsAndFinnishJoins, ColumnsAreAligned) {
    Fake_Host host;
    Engine E(host);
    Tokenise(E, "Hei", false);
    ASSERT_EQ(E.Particle_Verb_Columns.size(), E.Particle_Columns.size());
    // Every verb stands over its particle, and only "on" has none.
    long entries = 0;
    for (size_t p = 1; p < E.Particle_Verb_Columns.size(); ++p) {
        if (E.Particle_Verb_Columns[p] != ' ' && E.Particle_Verb_Columns[p - 1] == ' ') {
            ++entries;
            const char particle_start = E.Particle_Columns[p];
            EXPECT_EQ(E.Particle_Columns[p - 1], ' ');
            if (E.Particle_Verb_Columns.str().compare(p, 3, "on ") == 0) {
                EXPECT_EQ(particle_start, ' ');
            } else {
                EXPECT_NE(particle_start, ' ') << "no particle at " << p;
            }
        }
    }
    EXPECT_EQ(entries, 222);
    EXPECT_EQ(E.Particle_Verb_Columns[0], ' ');
    EXPECT_EQ(E.Particle_Columns.str().back(), ' ');
}

}  // namespace
}  // namespace kv::test
