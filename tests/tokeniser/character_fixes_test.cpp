// The fifth stretch of the token rewrites: character fixes and remembered
// words.
#include "tokeniser/tokens.h"

namespace kv::test {
namespace {

TEST(CharacterFixes, SentencesToTokens) {
    const Token_Case cases[] = {
        // Soft hyphens: this stretch mends the first, the next one two more.
        {Dir::both, "sa\u00ADna\u00ADkir\u00ADja\u00ADsto on", "[sa-na-kir-ja\u00ADsto][ ][on][.]"},
        {Dir::both, "kohta 3)4 on", "[kohta][ ][3][) ][4][ ][on][.]"},
        {Dir::both, "kohta a)b on", "[kohta][ ][a)b][ ][on][.]"},
        {Dir::en_fi, "the US is big", "[the][ ][United States][ ][is][ ][big][.]"},
        {Dir::both, "Hän sanoi \"kyllä nyt", "[Hän][ ][sanoi][ \"][kyllä][ ][nyt][.]"},
        {Dir::both, "\"Kyllä nyt", "[Kyllä][ ][nyt][.]"},
        {Dir::both, "ei ole enää totta", "[ei ole enää][ ][totta][.]"},
        {Dir::both, "kutsui hänet kokoon nyt", "[kutsui kokoon][ ][hänet][ ][nyt][.]"},
        {Dir::both, "Ei hän tule", "[ei][ ][hän][ ][tule][.]"},
        {Dir::both, "En minä tule", "[en][ ][minä][ ][tule][.]"},
        {Dir::both, "Et sinä tule", "[et][ ][sinä][ ][tule][.]"},
        {Dir::both, "EI hän tule", "[EI][ ][hän][ ][tule][.]"},
        {Dir::both, "Rooma 500 eKr ja jKr", "[Rooma][ ][500][ ][BC][ ][ja][ ][jKr][.]"},
        {Dir::both, "etteivät he tule", "[että][ ][ei][ ][he][ ][tule][.]"},
        {Dir::both, "etteivät ole", "[että][ ][ei ole][.]"},
        {Dir::both, "ota se huomioon nyt", "[ottaa huomioon][ ][se][ ][nyt][.]"},
        {Dir::both, "talossa olevissa kirjoissa", "[talossa][ ][kirjoissa][.]"},
        {Dir::both, "olevissa kirjoissa", "[kirjoissa][.]"},
        {Dir::both, "mihin tahansa hän menee", "[mihin tahansa][ ][][ ][hän][ ][menee][.]"},
        // Any mark before the word makes the negation forget its word.
        {Dir::both, "ei (hän) voi tulla", "[ei][ (][hän][) ][voi][ ][tulla][.]"},
        {Dir::both, "ei hän voi tulla", "[ei voi][ ][hän][ ][tulla][.]"},
    };
    Expect_Tokens(cases);
}

}  // namespace
}  // namespace kv::test
