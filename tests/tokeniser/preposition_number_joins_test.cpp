// The second stretch of the token rewrites: preposition fixes, verb-phrase
// joins and number joins.
#include "tokeniser/tokens.h"

namespace kv::test {
namespace {

TEST(PrepositionAndNumberJoins, SentencesToTokens) {
    const Token_Case cases[] = {
        {Dir::both, "Hän ei saa tulla", "[Hän][ ][ei saa][ ][tulla][.]"},
        {Dir::both, "Hän ei Saa tulla", "[Hän][ ][ei saa][ ][tulla][.]"},
        // The join comes first, so a later "saa" rule finds no "ei" left.
        {Dir::both, "ei hän saa tulla", "[ei saa][ ][hän][ ][tulla][.]"},
        {Dir::en_fi, "The Discussion ON it ended", "[The][ ][Discussion][ ][from][ ][it][ ][ended][.]"},
        {Dir::en_fi, "They talked about it", "[They][ ][talked][ ][from][ ][it][.]"},
        {Dir::en_fi, "They heard about it", "[They][ ][heard][ ][from][ ][it][.]"},
        {Dir::en_fi, "They heard for it", "[They][ ][heard][ ][for][ ][it][.]"},
        {Dir::en_fi, "I know for sure", "[I][ ][know][ ][from][ ][sure][.]"},
        {Dir::en_fi, "It was for me", "[It][ ][was][ ][for][ ][me][.]"},
        {Dir::en_fi, "I Reckon so", "[I][ ][believe][ ][so][.]"},
        {Dir::both, "Se näyttää minusta hyvältä tänään", "[Se][ ][näyttää][ ][hyvältä][ ][minusta][ ][tänään][.]"},
        {Dir::both, "Hän peri rahat takaisin nyt", "[Hän][ ][peri takaisin][ ][rahat][ ][nyt][.]"},
        {Dir::both, "He sytyttivät talon tuleen eilen", "[He][ ][sytyttivät][ ][talon][ ][eilen][.]"},
        {Dir::both, "He sytyttäneet talon tuleen eilen", "[He][ ][sytyttäneet][ ][talon][ ][eilen][.]"},
        // Every later "tuleen" goes too; a comma that went with one stays.
        {Dir::both, "He sytyttivät talon tuleen, ja tuleen taas", "[He][ ][sytyttivät][ ][talon][, ][ja][ ][taas][.]"},
        {Dir::both, "He sytyttivät talon tuleen.", "[He][ ][sytyttivät][ ][talon][ ][tuleen][.]"},
        {Dir::both, "Minun on pakko mennä", "[Minun][ ][][ ][on pakko][ ][mennä][.]"},
        {Dir::both, "Hän oli väsynyt, oli ollut kauan", "[Hän][ ][oli][ ][väsynyt][, ][oli ollut][ ][kauan][.]"},
        {Dir::both, "Hän laittoi oven kiinni eilen", "[Hän][ ][laittaa kiinni][ ][oven][ ][eilen][.]"},
        {Dir::both, "Laki astuu huomenna voimaan taas", "[Laki][ ][astuu voimaan][ ][huomenna][ ][taas][.]"},
        {Dir::both, "ettei hän ole kotona", "[että][ ][hän][ ][ei ole][ ][kotona][.]"},
        // Not right after "ettei"; there the particle join takes "ole".
        {Dir::both, "ettei ole kotona", "[ettei ole][ ][kotona][.]"},
        {Dir::both, "1 000 000 asukasta", "[1000000][ ][asukasta][.]"},
        {Dir::both, "Hinta on 12 500 euroa", "[Hinta][ ][on][ ][12500][ ][euroa][.]"},
        {Dir::both, "Yli €5 000 kuussa", "[Yli][ ][€5000][ ][kuussa][.]"},
        // Two numbers side by side stay two numbers.
        {Dir::both, "vuonna 2019 3 kertaa", "[vuonna][ ][2019][ ][3][ ][kertaa][.]"},
        {Dir::both, "vuonna 2019 300 kertaa", "[vuonna][ ][2019][ ][300][ ][kertaa][.]"},
        {Dir::both, "luvut 10 20 30 ja 1 3", "[luvut][ ][10][ ][20][ ][30][ ][ja][ ][1][ ][3][.]"},
        {Dir::both, "auto1 2019 ajoi", "[auto][ ][1][ ][2019][ ][ajoi][.]"},
        // A last group with the sentence's full stop is joined by the rule
        // for groups that begin with "000".
        {Dir::both, "Asukkaita on 1 000 000.", "[Asukkaita][ ][on][ ][1000000][.]"},
        {Dir::en_fi, "she'll come", "[she][ ][come][.]"},
        {Dir::en_fi, "no longer here", "[no longer][ ][here][.]"},
        {Dir::en_fi, "No longer here", "[No][ ][longer][ ][here][.]"},
        // The hyphen of "heinä-" reaches the separator only later in the pass.
        {Dir::both, "heinä- ja elokuussa", "[heinä][- ][ja][ ][elokuussa][.]"},
    };
    Expect_Tokens(cases);
}

}  // namespace
}  // namespace kv::test
