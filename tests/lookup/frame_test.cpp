// The frame of the look-up stage: the main look-up (longest phrase, the word
// alone, the Finnish analysis), the base-form phrase of an inflected verb,
// the found tail, and a word that nothing finds.
#include "lookup_fixture.h"

namespace kv {
namespace {

using test::Case;
using test::Lookup_Test;
using test::W;

using Frame = Lookup_Test;

TEST_F(Frame, MainLookUpTakesTheLongestPhrase) {
    const Case cases[] = {
        {W("talo on iso"), 1, "", "house", 1, 0},
        {W("kiitos oikein paljon"), 1, "", "thank you very much", 8, 4},
        {W("kiitos paljon kaikille"), 1, "", "thanks a lot", 8, 2},
        {W("iso talo"), 1, "", "mansion", 1, 2},
        // A phrase does not reach over punctuation.
        {{"iso", ", ", "talo", "."}, 1, "", "big", 5, 0},
        {W("vanha iso talo"), 2, "05", "mansion", 1, 2},
        // The analysis finds an inflected noun.
        {W("talossa"), 1, "", "house", 1, 0},
        {W("koirat haukkuvat"), 1, "", "dog", 1, 0},
        {W("tuntematon"), 1, "", nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        Sentence(c.tokens, c.n, c.codes);
        const auto o = Run();
        SCOPED_TRACE(c.tokens[2 * c.n - 2]);
        EXPECT_EQ(o.found, c.slot != nullptr);
        if (c.slot) {
            EXPECT_EQ(o.slot, c.slot);
            EXPECT_EQ(o.word_class, c.word_class);
            EXPECT_EQ(o.output_moves, 1);
        } else {
            EXPECT_EQ(o.output_moves, 0);
        }
        EXPECT_EQ(o.source_moves, c.source_moves);
    }
}

TEST_F(Frame, AnalysedWordsKeepTheirCaseAndNumber) {
    Sentence(W("talossa"));
    Run();
    EXPECT_EQ(E.Pending_Word, "in");
    Sentence(W("koirat"));
    Run();
    EXPECT_EQ(E.Plural_Flag, 1);
    Sentence(W("kirjan"));
    const auto o = Run();
    EXPECT_EQ(o.slot, "book");
    EXPECT_EQ(E.flag(E.Output_Index), 1);
}

TEST_F(Frame, InflectedVerbIsTriedAsAPhraseFromItsBaseForm) {
    // "Laulaa" as written differs from its headword "laulaa": the phrase
    // from the headword with the next word is in the dictionary.
    Sentence(W("Laulaa kuorossa"));
    auto o = Run();
    EXPECT_EQ(o.slot, "sing in a choir");
    EXPECT_EQ(o.source_moves, 2);
    EXPECT_EQ(o.output_moves, 1);
    // Without the phrase the verb keeps its own slot.
    Sentence(W("Laulaa hyvin"));
    o = Run();
    EXPECT_EQ(o.slot, "sing");
    EXPECT_EQ(o.source_moves, 0);
    EXPECT_EQ(o.word_class, 3);
    EXPECT_EQ(o.output_moves, 1);
}

TEST_F(Frame, FoundTailRetriesAToHaveTranslationAsAPhrase) {
    // The opening quote keeps the main look-up from the word; the quote
    // removal's plain look-up finds it, and its translation begins with
    // "to have ": the found tail tries the phrase from its headword.
    Sentence(W("\x91hallussa kaikki"));
    auto o = Run();
    EXPECT_EQ(o.slot, "in possession of all");
    EXPECT_EQ(o.source_moves, 2);
    EXPECT_EQ(o.output_moves, 1);
    // Without the phrase after it the slot stays.
    Sentence(W("\x91hallussa on"));
    o = Run();
    EXPECT_EQ(o.slot, "to have in hand");
    EXPECT_EQ(o.source_moves, 0);
}

TEST_F(Frame, WordFoundThroughTheFoundTailGetsItsTokenBack) {
    // "Me" is placed by a rule that ends through the found tail.
    Sentence(W("Me laulamme"));
    const auto o = Run();
    EXPECT_EQ(o.slot, "we");
    EXPECT_EQ(o.word_class, 29);
    EXPECT_EQ(E.Current_Word, "Me");
}

TEST_F(Frame, DigitDashMarkIsAHyphenBeforeTheLookUp) {
    Sentence(W("5\xFB" "6"));
    const auto o = Run();
    EXPECT_EQ(E.token(1), "5-6");
    EXPECT_EQ(o.slot, "5-6");
    EXPECT_EQ(o.word_class, 5);
    EXPECT_EQ(E.Source_Word_At_Entry, "5\xFB" "6");
}

}  // namespace
}  // namespace kv
