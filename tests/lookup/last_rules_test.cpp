// The last blocks of the stage: the last fixed words and the late look-up,
// token fixes and kept abbreviations, numbers with case endings and web
// names, "kl" with an hour and colloquial pronouns, word pairs and plural
// verb forms, and the last attempts.
#include "lookup_fixture.h"

namespace kv {
namespace {

using test::Case;
using test::Lookup_Test;
using test::W;

using Last_Rules = Lookup_Test;

TEST_F(Last_Rules, LastFixedWordsAndTheLateLookUp) {
    const Case cases[] = {
        {W("P\xC4IV\xC4T ovat"), 1, "", "day", 1, 0},
        {W("kela maksaa"), 1, "", "KELA", 2, 0},
        {W("sauli tuli"), 1, "", "sauli", 2, 0},
        {W("saulin talo"), 1, "", "sauli", 4, 0},
        {W("trumpin talo"), 1, "", "trump", 2, 0},
        {W("vei sen"), 1, "", "take", 3, 0},
        {W("palasivat kotiin"), 1, "", "return", 3, 0},
        // The genitive of an acronym in capitals.
        {W("EU:n kanta"), 1, "", "EU", 2, 0},
        {W("eu:n kanta"), 1, "", "EU", 2, 0},
    };
    for (const auto& c : cases) Expect(c);
    Sentence(W("P\xC4IV\xC4T ovat"));
    Run();
    EXPECT_EQ(E.Plural_Flag, 1);
    Sentence(W("EU:n kanta"));
    Run();
    EXPECT_EQ(E.flag(1), 1);
    Sentence(W("vei sen"));
    Run();
    EXPECT_EQ(E.Verb_Form_Code, 2);
}

TEST_F(Last_Rules, TokenFixesAndKeptAbbreviations) {
    const Case cases[] = {
        {W("TAK kertoi"), 1, "", "TAK", 2, 0},
        {W("Tak kertoi"), 1, "", nullptr, 0, 0},
        {W("vkk ajan"), 1, "", "vkk", 2, 0},
        {W("Kolarissa asui"), 1, "", "Kolari", 1, 0},
        {W("mies Kolarissa"), 2, "01", "Kolari", 2, 0},
        {W("he olivat"), 2, "29", "were", 8, 0},
        {W("Istuin alas"), 1, "", "I sat", 8, 0},
        {W("Varmaan mukaan"), 1, "", "Varma", 2, 0},
        {{"vanhempaa", ", ", "ja", "."}, 1, "", "parent", 1, 0},
        {W("3 vuoroa"), 2, "05", "shift", 1, 0},
    };
    for (const auto& c : cases) Expect(c);
    // "tammi-" in a token is spelled out.
    Sentence(W("tammi-helmikuussa"));
    Run();
    EXPECT_EQ(E.token(1), "tammikuu-helmikuussa");
}

TEST_F(Last_Rules, NumbersWithCaseEndingsAbbreviationsAndWebNames) {
    const Case cases[] = {
        {W("10:ll\xE4 voitti"), 1, "", "10", 5, 0},
        {W("10:tt\xE4 on"), 1, "", "10", 5, 0},
        {W("10:aa kohti"), 1, "", "10", 5, 0},
        {W("EU:aa koskee"), 1, "", nullptr, 0, 0},
        {{"elo", "- ", "ja", " ", "syyskuussa", "."}, 1, "", "August", 2, 0},
        {W("elo on"), 1, "", nullptr, 0, 0},
        {W("vihr. kanta"), 1, "", "Green", 8, 0},
        {W("PS voitti"), 1, "", "Finns Party", 2, 0},
        {W("SE rikkoutui"), 1, "", "Finnish record", 2, 0},
        {W("von Trier"), 1, "", "Von", 1, 0},
        {W("yle.fi kertoi"), 1, "", "yle.fi", 8, 0},
    };
    for (const auto& c : cases) Expect(c);
    Sentence(W("10:ll\xE4 voitti"));
    Run();
    EXPECT_EQ(E.Pending_Word, "by");
    Sentence(W("10:tt\xE4 on"));
    Run();
    EXPECT_EQ(E.Pending_Word, "");
    // A full stop and "yo-" are cleaned out of the word and the token.
    Sentence({"Esim.", " ", "se", "."});
    Run();
    EXPECT_EQ(E.token(1), "esim");
    Sentence(W("yo-opiskelija tuli"));
    Run();
    EXPECT_EQ(E.token(1), "yliopisto-opiskelija");
}

TEST_F(Last_Rules, KlWithAnHourAndColloquialPronouns) {
    const Case cases[] = {
        {W("kl 9 alkaa"), 1, "", "at 09:00", 8, 2},
        {W("kl 14"), 1, "", "at 14:00", 8, 2},
        {W("kl 14:30"), 1, "", "at 14:30", 8, 2},
    };
    for (const auto& c : cases) Expect(c);
    Sentence(W("m\xE4 tulen"));
    Run();
    EXPECT_EQ(E.token(1), "min\xE4");
    Sentence(W("s\xE4 tulet"));
    Run();
    EXPECT_EQ(E.token(1), "sin\xE4");
}

TEST_F(Last_Rules, FinnishWordPairsAndFixedWords) {
    const Case cases[] = {
        {W("bidenin puhe"), 1, "", "Biden", 2, 0},
        {W("Setan kanta"), 1, "", "SETA", 2, 0},
        {W("t\xE4m\xE4n talon"), 1, "", "this", 5, 0},
        {W("siirry eteenp\xE4in"), 1, "", "transfer", 3, 0},
        // A word in -aa is looked up as a verb of the -ata type.
        {W("pelaa hyvin"), 1, "", "play", 3, 0},
    };
    for (const auto& c : cases) Expect(c);
    Sentence(W("ent ministeri"));
    Run();
    EXPECT_EQ(E.token(1), "entinen");
    // Only Finnish source runs these rules.
    English_Source();
    Expect({W("bidenin speech"), 1, "", nullptr, 0, 0});
}

TEST_F(Last_Rules, ParityRepairKeepsWordsOnOddSlots) {
    Sentence(W("iso tuntematon"), 2, "05");
    E.Output_Index = 3;
    Reset_Word_State(E);
    E.Current_Source_Token = E.token(3);
    E.Current_Word = "tuntematon";
    Look_Up_Current_Word(E);
    EXPECT_EQ(E.Found_Flag, 0);
    EXPECT_EQ(E.Output_Index, 4);
    EXPECT_EQ(E.slot(4), " ");
}

TEST_F(Last_Rules, LastAttempts) {
    // A participle in -v\xE4 after "is": the analyser's stage 4 takes it
    // first, as the present participle.
    Sentence(W("se on teht\xE4v\xE4"), 3, "2995", {"it", "is"});
    const auto o = Run();
    EXPECT_EQ(o.slot, "doing");
    EXPECT_EQ(o.word_class, 5);
    EXPECT_EQ(E.slot(3), "is");
    EXPECT_EQ(E.Class_Codes, "2995");
    // A roman numeral that lost its full stop.
    Expect({{"iv.", " ", "luku", "."}, 1, "", "iv", 2, 0});
    // A word nothing finds: no slot, no pending word, the key its token.
    Sentence(W("tuntematon sana"));
    const auto n = Run();
    EXPECT_FALSE(n.found);
    EXPECT_EQ(n.output_moves, 0);
    EXPECT_EQ(E.Pending_Word, "");
    EXPECT_EQ(E.Current_Word, "tuntematon");
}

}  // namespace
}  // namespace kv
