// The tenth stretch of the token rewrites: reorders, the punctuation split
// and negative-verb joins.
#include "tokeniser/tokens.h"

namespace kv::test {
namespace {

TEST(ReordersAndPunctuationSplit, SentencesToTokens) {
    const Token_Case cases[] = {
        {Dir::both, "Hän oli väsynyt ja oli ollut nyt", "[Hän][ ][oli][ ][väsynyt][ ][ja][ ][oli ollut][ ][nyt][.]"},
        {Dir::both, "ei esimerkiksi hän", "[esimerkiksi][ ][ei][ ][hän][.]"},
        {Dir::both, "ollut on nyt", "[][ ][on ollut][ ][nyt][.]"},
        {Dir::en_fi, "She will not be here", "[She][ ][not][ ][will][ ][be][ ][here][.]"},
        {Dir::en_fi, "will not be here", "[will][ ][not][ ][be][ ][here][.]"},
        {Dir::en_fi, "it is not being done", "[it][ ][not][ ][will][ ][be][ ][done][.]"},
        {Dir::en_fi, "we've done it", "[we][ ][have][ ][done][ ][it][.]"},
        {Dir::en_fi, "I'd done it", "[I][ ][had][ ][done][ ][it][.]"},
        // The punctuation split: the last closing mark follows the word.
        {Dir::both, "kotona. nyt", "[kotona][. ][nyt][.]"},
        // A second closing mark is taken off and not kept.
        {Dir::both, "kotona.) nyt", "[kotona][) ][nyt][.]"},
        {Dir::both, "asti?\" hän", "[asti][?][hän][.]"},
        // After the first word the closing quote has gone to the separator
        // already, and the question mark goes as the closing mark.
        {Dir::both, "hän sanoi asti?\" nyt", "[hän][ ][sanoi][ ][asti][\" ][nyt][.]"},
        {Dir::both, "kotona.\" hän", "[kotona][\" ][hän][.]"},
        // A modal stays apart from its "do" where the dictionary has no entry
        // for the two words (this engine has no dictionary).
        {Dir::en_fi, "I can do it", "[I][ ][can][ ][do][ ][it][.]"},
        // A leading mark goes into the separator before the word.
        {Dir::both, "sana ;esim nyt", "[sana][ ;][esim][ ][nyt][.]"},
        {Dir::both, "sana, (esim nyt", "[sana][, (][esim][ ][nyt][.]"},
        {Dir::both, "on ikävää nyt", "[on ikävää][ ][nyt][.]"},
        {Dir::both, "en ole ollut täällä", "[en ole ollut][ ][täällä][.]"},
        {Dir::both, "en ole ole täällä", "[en ole][ ][ole][ ][täällä][.]"},
        {Dir::en_fi, "how's it", "[how][ ][is][ ][it][.]"},
        {Dir::fi_en, "how's it", "[how's][ ][it][.]"},
        {Dir::both, "siitä että hän", "[että][ ][hän][.]"},
        {Dir::both, "eikä hän olisi tullut", "[ja][ ][hän][ ][ei olisi][ ][tullut][.]"},
        {Dir::both, "uus auto", "[uusi][ ][auto][.]"},
    };
    Expect_Tokens(cases);
}

TEST(ReordersAndPunctuationSplit, SplitMarksGoInFrontOfTheInput) {
    Fake_Host host;
    Engine E(host);
    Prepare_Direction(E, false);
    E.Source_Tokens.Size(2000);
    E.Text_Buffers.Size(6);
    E.Text_Buffers[1] = "rest";
    E.Source_Sentences.Size(0);
    E.Source_Sentences[0] = "kotona, hyvin! ja loppu.";
    E.Sentence_Index = 0;
    Tokenise_Sentence(E);
    // The last mark split off stands first.
    EXPECT_EQ(Shown(E), "[kotona][, ][hyvin][! ][ja][ ][loppu][.]");
    EXPECT_EQ(E.Text_Buffers[1], ".!,rest");
    // A closing quote that goes straight into the separator is not split off
    // (the comma before the quote comes from the sentence's preparation).
    E.Source_Sentences[0] = "ja \"loppu\" nyt.";
    Tokenise_Sentence(E);
    EXPECT_EQ(Shown(E), "[ja][ \"][loppu][\" ][nyt][.]");
    EXPECT_EQ(E.Text_Buffers[1], ".,.!,rest");
}

TEST(ReordersAndPunctuationSplit, PossessorIsDecidedByTheLastHeOrSe) {
    Fake_Host host;
    Engine E(host);
    E.Possessor_Pronoun = "its";
    Tokenise(E, "se ja he menivät", false);
    EXPECT_EQ(E.Possessor_Pronoun, "their");
    Tokenise(E, "he ja se menivät", true);
    EXPECT_EQ(E.Possessor_Pronoun, "its");
    Tokenise(E, "He menivät", false);
    EXPECT_EQ(E.Possessor_Pronoun, "its");
}

}  // namespace
}  // namespace kv::test
