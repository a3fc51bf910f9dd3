// The token split: the sentence's preparation, the layout of the tokens and
// the fixes after the last word.
#include "tokeniser/tokens.h"

namespace kv::test {
namespace {

TEST(TokeniseSentence, SentencesToTokens) {
    const Token_Case cases[] = {
        {Dir::both, "He said.", "[He][ ][said][.]"},
        {Dir::both, "Hyvää päivää", "[Hyvää][ ][päivää][.]"},
        {Dir::both, "Mitä?", "[Mitä][?]"},
        // A digit right after a letter is parted from it; other numbers of
        // the sentence keep their digits together.
        {Dir::both, "talo3 on 13", "[talo][ ][3][ ][on][ ][13][.]"},
        {Dir::both, "F1 ja f1", "[F1][ ][ja][ ][f][ ][1][.]"},
        {Dir::both, "a+b ja c+d", "[a][ ][+][ ][b][ ][ja][ ][c][ ][+][ ][d][.]"},
        {Dir::both, "Hän sanoi \"kyllä\"", "[Hän][ ][sanoi][ \"][kyllä][.]"},
        {Dir::both, "Tiedän, ettei", "[Tiedän][, ][ettei][.]"},
        {Dir::both, ") alkaa tästä", "[alkaa][ ][tästä][.]"},
        {Dir::both, "\u201CHei hän sanoi", "[Hei][ ][hän][ ][sanoi][.]"},
        {Dir::both, "ei koskaan ole ollut", "[ei ole ollut][ ][koskaan][.]"},
        {Dir::both, "šakki on", "[sakki][ ][on][.]"},
        {Dir::both, "Hän asettaa hänet syytteeseen nyt",
         "[Hän][ ][asettaa][ ][syytteeseen][ ][hänet][ ][][ ][nyt][.]"},
        {Dir::en_fi, "I can't go and don't stay", "[I][ ][cannot][ ][go][ ][and][ ][do][ ][not][ ][stay][.]"},
        {Dir::en_fi, "He has had it", "[He][ ][had][ ][it][.]"},
        {Dir::en_fi, "They do have it", "[They][ ][have][ ][it][.]"},
        {Dir::both, "[x] on", "[(x][) ][on][.]"},
        {Dir::both, "sana ( x ) on", "[sana][ (][x][) ][on][.]"},
        {Dir::both, "Huom :", "[Huom][]"},
        {Dir::both, "Aloita *tästä* nyt", "[Aloita][ ][tästä][ ][nyt][.]"},
        // A last word followed by a blank, a quote and a full stop.
        {Dir::both, "Hän sanoi sana \".", "[Hän][ ][sanoi][ ][sana][\".]"},
        {Dir::both, "   ", ""},
    };
    Expect_Tokens(cases);
}

TEST(TokeniseSentence, StoredSentenceLosesItsLeadingDash) {
    Fake_Host host;
    Engine E(host);
    EXPECT_EQ(Tokenise(E, "  - 'Hei  ", false), "[Hei][.]");
    EXPECT_EQ(E.Source_Sentences[0], "Hei");
    Tokenise(E, "Huom :", false);
    EXPECT_EQ(E.Source_Sentences[0], "Huom:");
    EXPECT_EQ(E.Source_Count, 2);
}

TEST(TokeniseSentence, ResetsTheSentenceState) {
    Fake_Host host;
    Engine E(host);
    E.Class_Codes = "0101";
    E.Target_Sentence = "old";
    E.Word_Marks = "g1";
    E.Negation_Token = 5;
    E.Must_Verb_Token = 3;
    Tokenise(E, "Talo on", false);
    EXPECT_EQ(E.Class_Codes, "");
    EXPECT_EQ(E.Target_Sentence, "");
    EXPECT_EQ(E.Word_Marks, std::string(2000, ' '));
    EXPECT_EQ(E.Negation_Token, 0);
    EXPECT_EQ(E.Must_Verb_Token, 0);
    EXPECT_EQ(E.Source_Count, 4);
    // A sentence the run does not have is an empty one.
    E.Sentence_Index = 7;
    Tokenise_Sentence(E);
    EXPECT_EQ(E.Source_Count, 0);
}

struct Caret_Host : Fake_Host {
    std::vector<long> carets;
    void Place_Caret(int box, long pos) override {
        EXPECT_EQ(box, 1);
        carets.push_back(pos);
    }
};

TEST(TokeniseSentence, CaretOnlyMovesForward) {
    Caret_Host host;
    Engine E(host);
    E.Source_Box_Index = 1;
    E.Text_Buffers.Size(6);
    E.Text_Buffers[4] = "Eka. Toka. Eka.";
    E.Source_Sentences.Size(2);
    E.Source_Sentences[0] = "Eka.";
    E.Source_Sentences[1] = " Toka.";
    E.Source_Sentences[2] = " Eka.";
    E.Sentence_Search_Start = 1;
    for (E.Sentence_Index = 0; E.Sentence_Index <= 2; ++E.Sentence_Index) Tokenise_Sentence(E);
    // The first sentence stands at position 1: the caret does not move.
    EXPECT_EQ(host.carets, (std::vector<long>{6, 12}));
}

}  // namespace
}  // namespace kv::test
