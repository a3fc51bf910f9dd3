// The middle blocks of the stage: quotes, acronym endings and first names,
// English context look-ups, numbers, fixed Finnish words and obligation
// participles, long -vat words, partitives and number tokens, pronouns and
// "have to".
#include "lookup_fixture.h"

namespace kv {
namespace {

using test::Case;
using test::Lookup_Test;
using test::W;

using Middle_Rules = Lookup_Test;

TEST_F(Middle_Rules, AcronymEndingsAndFixedForms) {
    const Case cases[] = {
        {W("Sttk:hon se"), 1, "", "STTK", 8, 0},
        {W("nato:hon se"), 1, "", "NATO", 2, 0},
        {W("SDP:l\xE4isten kanta"), 1, "", "SDP", 8, 0},
        {W("Titanicin alusta"), 2, "01", "vessel", 1, 0},
        {W("alusta alkaen"), 1, "", nullptr, 0, 0},
    };
    for (const auto& c : cases) Expect(c);
    Sentence(W("nato:hon se"));
    Run();
    EXPECT_EQ(E.Pending_Word, "to");
}

TEST_F(Middle_Rules, OpeningQuoteLeavesWordAndToken) {
    English_Source();
    Sentence(W("\x91Hello there"));
    const auto o = Run();
    EXPECT_EQ(E.token(1), "Hello");
    EXPECT_EQ(o.slot, "hei");
}

TEST_F(Middle_Rules, EnglishFirstNames) {
    English_Source();
    const Case cases[] = {
        {W("Mary Smith came"), 1, "", "Mary Smith", 2, 2},
        {W("Mary 2020"), 1, "", "Mary 2020", 2, 2},
        {W("Mary came"), 1, "", "Mary", 2, 0},
        {W("Mary"), 1, "", "Mary", 2, 0},
    };
    for (const auto& c : cases) {
        const auto o = Expect(c);
        EXPECT_EQ(o.output_moves, 1);
    }
}

TEST_F(Middle_Rules, EnglishTwoWordKeysAndSenses) {
    English_Source();
    const Case cases[] = {
        {W("lots of dogs"), 1, "", "rutkasti", 8, 2},
        // A plural after the codes "6101" is looked up without its "s".
        {W("with big dogs bark"), 3, "6101", "koira", 1, 0},
        {W("will be there"), 1, "", "tulee olemaan", 95, 2},
        {W("or not"), 1, "", "tai", 8, 0},
        // Two capitalised words the dictionary does not know: names.
        {W("New York"), 1, "", "New", 2, 0},
        {W("New York"), 2, "01", "York", 2, 0},
    };
    for (const auto& c : cases) Expect(c);
    Sentence(W("with big dogs bark"), 3, "6101");
    Run();
    EXPECT_EQ(E.Plural_Flag, 1);
}

TEST_F(Middle_Rules, VerbAfterEttaMakesItARelativePronoun) {
    English_Source();
    // The quote keeps the word from the main look-up, so that the context
    // rule sees it.
    Sentence(W("man that \x91sing"), 3, "0108", {"mies", "ett\xE4"});
    auto o = Run();
    EXPECT_EQ(o.slot, "laulaa");
    EXPECT_EQ(E.slot(3), "joka");
    // A noun found instead leaves "että" as it is.
    Sentence(W("man that \x91table"), 3, "0108", {"mies", "ett\xE4"});
    o = Run();
    EXPECT_EQ(E.slot(3), "ett\xE4");
}

TEST_F(Middle_Rules, NumbersRunTogether) {
    const Case cases[] = {
        {W("10 000 mm"), 1, "", "10000mm", 5, 4},
        {W("15 mm pitk\xE4"), 1, "", "15mm", 5, 2},
        // Only one number join is made.
        {W("12 000 000"), 1, "", "12000", 5, 2},
    };
    for (const auto& c : cases) Expect(c);
}

TEST_F(Middle_Rules, FixedFinnishWordsAndNames) {
    const Case cases[] = {
        {W("al-Jazeeran uutiset"), 1, "", "al-jazeera", 2, 0},
        {W("iso hirve\xE4"), 2, "05", "elk", 1, 0},
        {W("Tarmo tuli"), 1, "", "Tarmo", 2, 0},
        {W("putinin puhe"), 1, "", "putin", 2, 0},
        {W("tuo mukaan"), 1, "", "brings along", 8, 2},
    };
    for (const auto& c : cases) Expect(c);
    Sentence(W("al-Jazeeran uutiset"));
    Run();
    EXPECT_EQ(E.flag(1), 1);
    Sentence(W("talo hirve\xE4"), 2, "01");
    EXPECT_NE(Run().slot, "elk");
    Sentence(W("tarmo tuli"));
    EXPECT_NE(Run().slot, "Tarmo");
}

TEST_F(Middle_Rules, ObligationParticiples) {
    // A -ttava participle after "is" (code "95") and another word makes the
    // "is" "has to" (directly after "is" the -ava rule has made it "have to").
    Sentence(W("h\xE4n on nyt sy\xF6tett\xE4v\xE4"), 4, "019508", {"he", "is", "now"});
    auto o = Run();
    EXPECT_EQ(o.slot, "feed");
    EXPECT_EQ(o.word_class, 8);
    EXPECT_EQ(E.slot(3), "has to");
    EXPECT_EQ(E.Class_Codes, "018808");
    EXPECT_EQ(E.Rule_Fired_Flag, 1);
    Sentence(W("he ovat nyt sy\xF6tett\xE4v\xE4"), 4, "019508", {"they", "are", "now"});
    Run();
    EXPECT_EQ(E.slot(3), "have to");
    // After "must" the participle is its verb.
    Sentence(W("sinun must sy\xF6tett\xE4v\xE4"), 3, "2988", {"you", "must"});
    o = Run();
    EXPECT_EQ(o.slot, "feed");
    EXPECT_EQ(o.word_class, 3);
    // A long -ttava participle right after "is" is "must" and its verb.
    Sentence(W("h\xE4n on ostettava"), 3, "0195", {"he", "is"});
    o = Run();
    EXPECT_EQ(o.slot, "buy");
    EXPECT_EQ(E.slot(3), "must");
}

TEST_F(Middle_Rules, LongVatWordsAfterACoordination) {
    // "ja" two words back: the -vat word is read as the verb "puhua".
    Sentence(W("Matti ja Liisa puhuvat hyvin"), 4, "010801", {"Matti", "and", "Liisa"});
    const auto o = Run();
    EXPECT_EQ(o.slot, "speak");
    EXPECT_EQ(o.word_class, 3);
}

TEST_F(Middle_Rules, EnglishThatDoesNot) {
    English_Source();
    Sentence(W("so that does not go"), 2, "08", {"niin"});
    auto o = Run();
    EXPECT_EQ(o.slot, "menn\xE4");
    EXPECT_EQ(o.source_moves, 6);
    EXPECT_EQ(E.slot(1), "niin ettei");
    EXPECT_EQ(E.Verb_Form_Code, 0);
    Sentence(W("so that did not go"), 2, "08", {"niin"});
    Run();
    EXPECT_EQ(E.Verb_Form_Code, 2);
    // At the end of a sentence nothing is consumed beyond it.
    Sentence(W("so that does not"), 2, "08", {"niin"});
    o = Run();
    EXPECT_LE(E.Source_Index, E.Source_Count);
    EXPECT_EQ(E.slot(1), "niin");
}

TEST_F(Middle_Rules, SkippedParticiplesPartitivesAndAbbreviations) {
    const Case cases[] = {
        {W("vr-junat kulkevat"), 1, "", "vr-trains", 2, 0},
        {W("olevia talot"), 1, "", "house", 1, 2},
        {W("tv2:n uutiset"), 1, "", "TV2", 9, 0},
    };
    for (const auto& c : cases) Expect(c);
    // A partitive after a genitive noun (mark "g1") is its base word.
    Sentence(W("miehen kirjaa"), 2, "01", {"man"});
    E.set_mark_at(1, "g1");
    EXPECT_EQ(Run().slot, "book");
    // "ym" after a noun is " etc" on the noun's slot.
    Sentence(W("kirja ym muut"), 2, "01", {"book"});
    auto o = Run();
    EXPECT_EQ(E.slot(1), "book etc");
    EXPECT_EQ(o.source_moves, 2);
    // At the end of a sentence "ym" keeps its place, with an empty slot.
    Sentence(W("kirja ym"), 2, "01", {"book"});
    o = Run();
    EXPECT_EQ(E.slot(1), "book etc");
    EXPECT_EQ(o.source_moves, 0);
    EXPECT_TRUE(o.found);
    EXPECT_EQ(o.slot, "");
}

TEST_F(Middle_Rules, PronounsVerbsAndHaveTo) {
    const Case cases[] = {
        {W("Se on"), 1, "", "it", 29, 0},
        {{"hyv\xE4", " -", "tapahtumaan", "."}, 2, "05", "event", 1, 0},
        {W("tapahtumaan"), 1, "", nullptr, 0, 0},
        // A verb of the -ata type after a modal.
        {W("h\xE4n voi pelaa"), 3, "2995", "play", 3, 0},
        // "oli" and "olisi" with an -ava participle.
        {W("oli maksettava"), 1, "", "had to pay", 8, 2},
        {W("olisi maksettava"), 1, "", "would have to pay", 8, 2},
        // At the start of a sentence the phrase is kept as well.
        {W("Oli maksettava"), 1, "", "had to pay", 8, 2},
    };
    for (const auto& c : cases) Expect(c);
    Sentence(W("yh kaksio"));
    Run();
    EXPECT_EQ(E.token(3), "yksi\xF6");
}

}  // namespace
}  // namespace kv
