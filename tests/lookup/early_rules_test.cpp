// The rules before the main look-up and the first blocks after it: fixed
// words and names, token repairs, "on" with participles, Finnish verb forms,
// genitives, and the capital-letter state and English function words.
#include "lookup_fixture.h"

namespace kv {
namespace {

using test::Case;
using test::Lookup_Test;
using test::W;

using Early_Rules = Lookup_Test;

TEST_F(Early_Rules, FixedWordsAndNumbersBeforeTheMainLookUp) {
    const Case cases[] = {
        {W("vi luku"), 1, "", "vi", 2, 0},
        {W("Muista se"), 1, "", "remember", 3, 0},
        {W("hyvin koske"), 2, "05", "touch", 3, 0},
        {W("IT on"), 1, "", "IT", 2, 0},
        {W("\xF6iden aikana"), 1, "", "nights", 4, 0},
        {W("Satu tuli"), 1, "", "Satu", 2, 0},
        {W("Elisabet tuli"), 1, "", "Elizabeth", 2, 0},
        {W("X-on-Y"), 1, "", "X-on-Y", 2, 0},
        {{"2", ", ", "talo", "."}, 1, "", "2", 5, 0},
        // The number followed by a blank goes on to the look-ups.
        {W("5 kertaa"), 1, "", "5", 8, 0},
        {W("x:ss\xE4 on"), 1, "", "X", 2, 0},
    };
    for (const auto& c : cases) Expect(c);
    Sentence(W("muista"));
    EXPECT_NE(Run().slot, "remember");
    Sentence(W("Satu on"));
    Run();
    EXPECT_EQ(E.Possessor_Pronoun, "her");
}

TEST_F(Early_Rules, RomanNumeralsInBothDirections) {
    English_Source();
    Expect({W("chapter iv"), 2, "01", "iv", 2, 0});
}

TEST_F(Early_Rules, TokenRepairs) {
    // A closing bracket goes to the separator, which keeps its comma.
    Sentence({"talo)", ", ", "on", "."});
    EXPECT_EQ(Run().slot, "house");
    EXPECT_EQ(E.token(1), "talo");
    EXPECT_EQ(E.token(2), "), ");
    Sentence({"talo)", " ", "on", "."});
    Run();
    EXPECT_EQ(E.token(2), ") ");
    // "M S": the stage goes on at the second token, now "M/S".
    Sentence(W("M S Viking"));
    auto o = Run();
    EXPECT_EQ(o.source_moves, 2);
    EXPECT_EQ(E.token(3), "M/S");
    // "US" is looked up as "united states" and its token spelled out.
    English_Source();
    Sentence(W("the US"), 2, "09");
    Run();
    EXPECT_EQ(E.token(3), "United States");
    // "a fix": the token is the Finnish noun, and no word is lost.
    Sentence(W("a fix for it"), 2, "09");
    o = Run();
    EXPECT_EQ(o.source_moves, 0);
    EXPECT_EQ(E.token(3), "korjaus");
    EXPECT_EQ(E.token(5), "for");
}

TEST_F(Early_Rules, ArticlesAreSkipped) {
    English_Source();
    Expect({W("the house is"), 1, "", "talo", 1, 2});
    // An article at the end of a sentence is not skipped out of it.
    Expect({W("the"), 1, "", nullptr, 0, 0});
}

TEST_F(Early_Rules, OnBeforeAParticipleAndMustParticiples) {
    const Case cases[] = {
        // "on" with punctuation after it before a -va/-vä word is "is".
        {{"on", ", ", "tekev\xE4", "."}, 1, "", "is", 95, 0},
        // With a single blank it is a preposition kept as it is.
        {W("on tekev\xE4"), 1, "", "on", 90, 0},
        // After "is" (code "95") a long -va participle is "must" and its verb.
        {W("h\xE4n on kirjoittava"), 3, "0195", "write", 8, 0, {"he", "is"}},
    };
    for (const auto& c : cases) Expect(c);
    EXPECT_EQ(E.slot(3), "must");
    EXPECT_EQ(E.Class_Codes, "0188");
    // A word last in the token array: the test of "on" reads past it and
    // faults, and a faulting test holds, so any word there is "is".
    Sentence(W("talo"), 1);
    E.Source_Tokens.Size(1);
    E.token(1) = "talo";
    const test::Outcome o = Run();
    EXPECT_EQ(o.slot, "is");
    EXPECT_EQ(o.word_class, 95);
}

TEST_F(Early_Rules, FirstRulesAfterTheMainLookUp) {
    const Case cases[] = {
        {W("kello 8 alkaen"), 1, "", "starting", 8, 0},
        {W("10:een asti"), 1, "", "10", 5, 0},
        {W("Suuri Maan"), 2, "05", "Earth", 2, 0},
        {W("Maan"), 1, "", nullptr, 0, 0},
        {W("aamulla Lataa"), 2, "05", nullptr, 0, 0},
        {W("Lataa se"), 1, "", "load", 3, 0},
        {W("seyn kokous"), 1, "", "SEY", 2, 0},
        {W("veikko tuli"), 1, "", "Veikko", 2, 0},
        {W("TUULI tuli"), 1, "", "Tuuli", 2, 0},
        {W("herra Kallio"), 2, "01", "Kallio", 2, 0},
        {W("Kallio"), 1, "", nullptr, 0, 0},
    };
    for (const auto& c : cases) Expect(c);
    Sentence(W("kello 8 alkaen"));
    Run();
    EXPECT_EQ(E.token(5), "");
    Sentence(W("10:een"));
    Run();
    EXPECT_EQ(E.Pending_Word, "to");
    // "kello puoli kolme": the clock time of talk takes its three words
    // into one slot ("at half past two"; the stage went on with "puoli",
    // which gave "the side, three").
    Sentence(W("kello puoli kolme"));
    EXPECT_EQ(Run().source_moves, 4);
    // "tammi-" before "- " is "tammikuu".
    Sentence({"tammi", "- ", "ja", "."});
    Run();
    EXPECT_EQ(E.token(1), "tammikuu");
}

TEST_F(Early_Rules, KorvaaAfterAGenitiveIsAnEar) {
    Sentence(W("koiran korvaa"), 2, "01", {"dog"});
    E.set_mark_at(1, "g1");
    auto o = Run();
    EXPECT_EQ(o.slot, "ear");
    EXPECT_EQ(o.word_class, 1);
    Sentence(W("koiran korvaa"), 2, "01", {"dog"});
    o = Run();
    EXPECT_NE(o.slot, "ear");
    // At the first word there is no mark to read.
    Sentence(W("korvaa"));
    EXPECT_NE(Run().slot, "ear");
}

TEST_F(Early_Rules, FinnishVerbForms) {
    const Case cases[] = {
        // -vat after a plural subject: the infinitive.
        {W("lapset puhuvat"), 2, "01", "speak", 3, 0, {"children"}},
        // At the first word the Finnish analysis takes the verb.
        {W("laulavat"), 1, "", "sing", 3, 0},
        // "on" with a -ttava participle: "must" and the verb.
        {W("on ostettava"), 1, "", "must buy", 3, 2},
        // The genitive of a foreign name with an apostrophe.
        {W("Smith'n talo"), 1, "", "Smith", 2, 0},
        // An -ava participle: the analyser's stage 4 takes it first, after
        // "is" as "must" and the verb, else as the present participle.
        {W("h\xE4n on maksava"), 3, "0195", "pay", 3, 0, {"he", "is"}},
        {W("h\xE4n oli maksava"), 3, "0195", "paying", 5, 0, {"he", "was"}},
        {W("nyt jotain maksava"), 3, "0801", "paying", 5, 0, {"now", "something"}},
        {W("maksava"), 1, "", "paying", 5, 0},
    };
    for (const auto& c : cases) {
        Expect(c);
        if (c.word_class == 5 && std::string(c.slot) != "paying") {
            EXPECT_EQ(E.Plural_Flag, 1);
        }
    }
    Sentence(W("h\xE4n on maksava"), 3, "0195", {"he", "is"});
    Run();
    EXPECT_EQ(E.slot(3), "must");
    Sentence(W("Smith'n talo"));
    Run();
    EXPECT_EQ(E.flag(1), 1);
}

TEST_F(Early_Rules, PluralSubjectVerbOfANounStemIsTheAnalysersNoun) {
    // "kirjavat" after a plural subject: the Finnish analysis takes the stem
    // "kirja" with the plural possessor "their", in one slot.
    Sentence(W("lapset kirjavat"), 2, "01", {"children"});
    const auto o = Run();
    EXPECT_EQ(o.output_moves, 1);
    EXPECT_EQ(o.slot, "book");
    EXPECT_EQ(E.Possessor_Pronoun, "their");
}

TEST_F(Early_Rules, FixedWordsNamesAndGenitives) {
    const Case cases[] = {
        {W("stt:lle se"), 1, "", "STT news agency", 2, 0},
        {W("t-paidan hinta"), 1, "", "T-shirt", 1, 0},
        {W("yli 10:een"), 1, "", "over 10", 2, 2},
        {W("5-metrinen"), 1, "", "5 metre", 5, 0},
        {W("Tuulia tuli"), 1, "", "Tuulia", 2, 0},
        {W("ja Kuussa"), 2, "08", "on the moon", 9, 0},
    };
    for (const auto& c : cases) Expect(c);
    Sentence(W("yli 10:een"));
    Run();
    EXPECT_EQ(E.Pending_Word, "to");
}

TEST_F(Early_Rules, MessunIsAMassOnceThePopeWasMentioned) {
    Sentence(W("messun aika"));
    EXPECT_NE(Run().slot, "mass");
    Sentence(W("paavi tuli"));
    Run();
    Sentence(W("messun aika"));
    const auto o = Run();
    EXPECT_EQ(o.slot, "mass");
    EXPECT_EQ(E.flag(1), 1);
}

TEST_F(Early_Rules, EnglishGenitives) {
    English_Source();
    Sentence(W("John's house"));
    auto o = Run();
    EXPECT_EQ(o.slot, "Jussi");
    EXPECT_EQ(E.flag(1), 1);
    EXPECT_EQ(E.mark_at(1), "g1");
    // The English word analysis takes the possessor without its "s'", as a
    // plural genitive.
    Sentence(W("the players' house"), 2, "09");
    o = Run();
    EXPECT_EQ(o.slot, "pelaaja");
    EXPECT_EQ(E.Plural_Flag, 1);
    EXPECT_EQ(E.flag(3), 1);
    EXPECT_EQ(E.mark_at(3), "  ");
}

TEST_F(Early_Rules, EnglishWillDoNotAndCapitals) {
    English_Source();
    const Case cases[] = {
        // "will" after the second word is dropped: "go" takes its place.
        {W("they say he will go"), 4, "292903", "menn\xE4", 3, 2},
        {W("now they will be here"), 3, "0829", "tulee", 95, 2},
        // "do not" is the Finnish negation verb and consumes "not".
        {W("they do not know"), 2, "29", "eiv\xE4t", 78, 2},
        {W("he does not know"), 2, "29", "ei", 78, 2},
        {W("NATO is"), 1, "", "NATO", 2, 0},
        {W("2020 was"), 1, "", "2020", 2, 0},
        {W("and so"), 1, "", "ja", 8, 0},
    };
    for (const auto& c : cases) Expect(c);
    // "will" as the second word, or after a determiner, stays.
    Sentence(W("he will go"), 2, "29");
    EXPECT_EQ(Run().source_moves, 0);
    Sentence(W("the last will"), 3, "0905");
    EXPECT_EQ(Run().source_moves, 0);
    // "do not" ends through the found tail with the token as it came.
    Sentence(W("they Do not"), 2, "29");
    Run();
    EXPECT_EQ(E.Current_Word, "Do");
}

TEST_F(Early_Rules, CapitalLetterState) {
    Sentence(W("Tuntematon sana"));
    Run();
    EXPECT_EQ(E.Word_Is_Capitalised, 1);
    EXPECT_EQ(E.Capitalised_Mid_Sentence, 0);
    EXPECT_EQ(E.Untouched_Source_Word, "Tuntematon");
    Sentence(W("iso Tuntematon"), 2, "05");
    Run();
    EXPECT_EQ(E.Capitalised_Mid_Sentence, 1);
    Sentence(W("iso tuntematon"), 2, "05");
    Run();
    EXPECT_EQ(E.Word_Is_Capitalised, 0);
}

}  // namespace
}  // namespace kv
