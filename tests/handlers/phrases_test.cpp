// The three phrase look-ups: the longest phrase wins, articles as "#",
// separators that end a phrase, the plural retry of English source, phrases
// at the end of the sentence and of the token array.
#include "handlers_fixture.h"

namespace kv {
namespace {

using test::Case;
using test::Handlers_Test;
using test::W;

using Phrases = Handlers_Test;

TEST_F(Phrases, LongestPhraseWinsOverItsWordsThroughTheStage) {
    const Case cases[] = {
        // Three words, also when a two-word phrase begins the same way.
        {W("kiitos oikein paljon"), 1, "", "thank you very much", 8, 4},
        {W("kiitos paljon"), 1, "", "thanks a lot", 8, 2},
        // A phrase at the sentence end, then with words after it.
        {W("talo on iso talo"), 3, "0195", "mansion", 1, 2},
        {W("iso talo on vesi"), 1, "", "mansion", 1, 2},
        // Punctuation ends a phrase: the word alone.
        {{"kiitos", ", ", "paljon", "."}, 1, "", "thanks", 8, 0},
        {{"iso", " - ", "talo", "."}, 1, "", "big", 5, 0},
    };
    for (const auto& c : cases) {
        const auto o = Expect(c);
        EXPECT_EQ(o.output_moves, 1) << c.tokens[0];
    }
}

TEST_F(Phrases, PhraseAtTheEndOfTheTokenArray) {
    // The phrase's last word is the array's last element: no token after it.
    Reset_Sentence_State(E);
    const long hi = E.Source_Tokens.Hi();
    E.token(hi - 2) = "iso";
    E.token(hi - 1) = " ";
    E.token(hi) = "talo";
    E.Source_Count = hi;
    E.Source_Index = hi - 2;
    E.Output_Index = 10;
    const long si = E.Source_Index;
    Reset_Word_State(E);
    E.Current_Word_As_Written = "iso";
    E.Current_Word = "iso";
    long flag = 0;
    Look_Up_Longest_Phrase(E, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(E.slot(11), "mansion");
    EXPECT_EQ(E.Source_Index, si + 2);
    // The window look-up there: no window reaches past the array.
    E.Source_Index = hi;
    E.Output_Index = 10;
    E.Current_Word = "talo";
    Look_Up_Phrase(E, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(E.Output_Index, 10);
}

TEST_F(Phrases, ArticlesAreHashesForTheLongestLookUpOnly) {
    English_Source();
    At(W("above the law"));
    long flag = 0;
    Look_Up_Longest_Phrase(E, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(Now(), "lain yl\xE4puolella");
    EXPECT_EQ(E.Source_Index, 5);
    // The window look-up keeps the article as written.
    At(W("above the law"));
    Look_Up_Phrase(E, flag);
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(Now(), "lain yl\xE4puolella (sellaisenaan)");
    // A capitalised article is not written "#": the key holds it as a word.
    At(W("above The law"));
    Look_Up_Longest_Phrase(E, flag);
    EXPECT_EQ(Now(), "lain yl\xE4puolella (sellaisenaan)");
}

TEST_F(Phrases, PluralRetryOnlyForEnglishAndOnlyFromTheWinningHit) {
    English_Source();
    At(W("big dogs run"));
    long flag = 0;
    Look_Up_Longest_Phrase(E, flag);
    EXPECT_EQ(Now(), "iso koira");
    EXPECT_EQ(E.Plural_Flag, 1);
    // The longer phrase is found as it is: no plural left from the retry.
    At(W("big dogs bark"));
    Look_Up_Longest_Phrase(E, flag);
    EXPECT_EQ(Now(), "isot koirat haukkuvat");
    EXPECT_EQ(E.Plural_Flag, 0);
    EXPECT_EQ(E.Source_Index, 5);
}

TEST_F(Phrases, WindowLookUpTestsEverySeparatorOfItsWindow) {
    // "kiitos oikein paljon" is a window of three; a comma inside a window
    // stops it, and the two-word window after a comma is not tried.
    At(W("kiitos oikein paljon"));
    long flag = 0;
    Look_Up_Phrase(E, flag);
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(E.Source_Index, 5);
    At({"kiitos", ", ", "oikein", " ", "paljon", "."});
    Look_Up_Phrase(E, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(E.Source_Index, 1);
    EXPECT_EQ(E.Current_Word, "kiitos");
}

TEST_F(Phrases, BaseFormPhraseReplacesTheVerbsSlot) {
    At(W("lauloi kuorossa"));
    E.Output_Index += 1;
    E.slot(E.Output_Index) = "sang";
    E.Headword = "laulaa";
    E.Word_Class = 3;
    long flag = 0;
    Look_Up_Base_Form_Phrase(E, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(E.Output_Index, 1);
    EXPECT_EQ(Now(), "sing in a choir");
    EXPECT_EQ(E.Source_Index, 3);
    // No phrase: the verb's own slot stays.
    At(W("lauloi hyvin"));
    E.Output_Index += 1;
    E.slot(E.Output_Index) = "sang";
    E.Headword = "laulaa";
    Look_Up_Base_Form_Phrase(E, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(E.Found_Flag, 1);
    EXPECT_EQ(Now(), "sang");
    EXPECT_EQ(E.Source_Index, 1);
}

TEST_F(Phrases, ParticleAfterAShortObjectIsMovedToItsVerb) {
    English_Source();
    struct Particle_Case {
        std::vector<std::string> tokens;
        const char* headword;
        const char* slot;    // the slot after the look-up
        long source_index;   // Source_Index after it
        std::vector<std::string> after;  // the words after the verb, as the tokens then stand
    };
    const Particle_Case cases[] = {
        // A determiner and a noun, a pronoun, a name: the particle follows
        // the verb, and the phrase is found.
        {W("turned the lamp off"), "turn", "sammuttaa", 3, {"off", "the", "lamp"}},
        {W("turned it off now"), "turn", "sammuttaa", 3, {"off", "it", "now"}},
        {W("put Anna on"), "put", "pukea", 3, {"on", "Anna"}},
        // A preposition particle before a noun phrase is the preposition:
        // the words stay.
        {W("put the cup on the table"), "put", "kept", 1, {"the", "cup", "on", "the", "table"}},
        // No phrase of the verb with the particle: the tokens are put back.
        {W("turned the lamp over"), "turn", "kept", 1, {"the", "lamp", "over"}},
        // An object longer than a determiner and two words.
        {W("turned the old red lamp off"), "turn", "kept", 1, {"the", "old", "red", "lamp", "off"}},
    };
    for (const auto& c : cases) {
        At(c.tokens);
        E.Output_Index += 1;
        E.slot(E.Output_Index) = "kept";
        E.Headword = c.headword;
        E.Word_Class = 3;
        long flag = 0;
        Look_Up_Base_Form_Phrase(E, flag);
        EXPECT_EQ(flag, 1) << c.tokens[0];
        EXPECT_EQ(Now(), c.slot) << c.tokens[0];
        EXPECT_EQ(E.Source_Index, c.source_index) << c.tokens[0];
        for (size_t k = 0; k < c.after.size(); ++k) EXPECT_EQ(E.token(3 + 2 * static_cast<long>(k)), c.after[k]) << c.tokens[0];
    }
}

TEST_F(Phrases, PunctuationBeforeAnAnalysedWordIsKept) {
    At({"talo", " - ", "taloissa", "."}, 2, "01", {"house"});
    E.slot(2) = " - ";
    long flag = 0;
    Look_Up_Longest_Phrase(E, flag);
    EXPECT_EQ(E.slot(2), " - ");
    At({"talo", "   ", "taloissa", "."}, 2, "01", {"house"});
    E.slot(2) = "   ";
    Look_Up_Longest_Phrase(E, flag);
    if (E.Found_Flag > 0) {
        EXPECT_EQ(E.slot(2), " ");
    }
}

}  // namespace
}  // namespace kv
