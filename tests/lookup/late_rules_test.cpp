// The later blocks of the stage: the second special-word handler and number
// splits, skipped forms of "olla" and Finnish context, third-person plural
// verbs, questions, ordinals and clock times, postpositions, and English
// verbs and nouns by context.
#include "lookup_fixture.h"

namespace kv {
namespace {

using test::Case;
using test::Lookup_Test;
using test::W;

using Late_Rules = Lookup_Test;

TEST_F(Late_Rules, SecondSpecialWords) {
    const Case cases[] = {
        {W("suuri valtaa"), 2, "05", "power", 2, 0},
        {W("katsoi kartan"), 2, "03", "map", 1, 0},
        {W("l\xE4htiv\xE4t kaikki kaduille"), 1, "", "took to the streets", 8, 2},
    };
    for (const auto& c : cases) Expect(c);
    // The word between is translated next, in place of "kaduille".
    Sentence(W("l\xE4htiv\xE4t kaikki kaduille"));
    Run();
    EXPECT_EQ(E.token(5), "kaikki");
    Sentence(W("katsoi kartan"), 2, "03");
    Run();
    EXPECT_EQ(E.flag(3), 1);
    // After another word "valtaa" is left to the later rules.
    Sentence(W("talo valtaa"), 2, "01");
    EXPECT_NE(Run().slot, "power");
}

TEST_F(Late_Rules, EnglishNumberBeforeAHyphenGetsASlotOfItsOwn) {
    English_Source();
    // (The English form analysis of the compound gives the number its slot
    // and code "01"; the rest, not in the dictionary, stands as written.)
    Sentence(W("a 5-year plan"), 2, "09");
    const auto o = Run();
    EXPECT_EQ(E.slot(3), "5");
    EXPECT_EQ(E.slot(4), " ");
    EXPECT_EQ(E.Class_Codes, "0901");
    EXPECT_EQ(E.token(3), "year");
    EXPECT_EQ(o.slot, "year");
    EXPECT_EQ(o.output_moves, 3);
}

TEST_F(Late_Rules, FinnishGenitiveOfAnAdjective) {
    Sentence(W("suomalaisen kirjan"));
    const auto o = Run();
    EXPECT_EQ(o.slot, "Finnish");
    EXPECT_EQ(E.flag(1), 1);
}

TEST_F(Late_Rules, SkippedOllaFormsAndFixedWords) {
    const Case cases[] = {
        {W("vuonna 2020 oli"), 1, "", "in 2020", 8, 2},
        {W("tulevien 5 vuoden"), 1, "", "coming 5", 5, 2},
        {W("ne ovat"), 2, "29", "are", 95, 0},
        {W("Helmi tuli"), 1, "", "helmi", 2, 0},
        {W("Tarja Halonen"), 1, "", "Tarja", 2, 0},
        {W("he ovat tue"), 3, "2995", "support", 3, 0},
    };
    for (const auto& c : cases) Expect(c);
    // A past plural of "olla" gives its place to the word after it.
    Sentence(W("he olivat laulaneet"), 2, "29");
    EXPECT_EQ(Run().source_moves, 2);
    Sentence({"he", " ", "olivat", ".", ""}, 2, "29");
    EXPECT_EQ(Run().source_moves, 0);
    Sentence(W("tulevien 5 vuoden"));
    Run();
    EXPECT_EQ(E.flag(1), 1);
    Sentence(W("Helmi tuli"));
    Run();
    EXPECT_EQ(E.Possessor_Pronoun, "her");
}

TEST_F(Late_Rules, EroaAfterAGenitiveIsSeparation) {
    Sentence(W("EU:n eroa"), 2, "01", {"EU"});
    E.flag(1) = 1;
    const auto o = Run();
    EXPECT_EQ(o.slot, "separation");
    EXPECT_EQ(E.Rule_Fired_Flag, 1);
    Sentence(W("iso eroa"), 2, "05", {"big"});
    EXPECT_NE(Run().slot, "separation");
}

TEST_F(Late_Rules, ThirdPersonPluralVerbs) {
    const Case cases[] = {
        // "he" (they) before a past plural: the verb in the simple past.
        {W("He puhuivat"), 2, "29", "speak", 3, 0, {"they"}},
        // A coordinated verb after "ja".
        {W("he laulavat ja tanssivat"), 4, "290308", "dance", 3, 0, {"they", "sing", "and"}},
    };
    for (const auto& c : cases) Expect(c);
    Sentence(W("He puhuivat"), 2, "29", {"they"});
    Run();
    EXPECT_EQ(E.Verb_Form_Code, 1);
}

TEST_F(Late_Rules, QuestionsOrdinalsAndColonEndings) {
    // A question with "is" first and a participle: the first word is a
    // particle.
    Sentence({"onko", " ", "h\xE4n", " ", "hypp\xE4\xE4v\xE4", " ", "?"}, 3, "9529", {"is", "he"});
    Run();
    EXPECT_EQ(E.Class_Codes.substr(0, 2), "08");
    Sentence({"onko", " ", "h\xE4n", " ", "hypp\xE4\xE4v\xE4", "."}, 3, "9529", {"is", "he"});
    Run();
    EXPECT_EQ(E.Class_Codes.substr(0, 2), "95");
    // An ordinal before a blank: the number, a separator slot and the code
    // "88"; the stage ends on the next word, not found.
    Sentence(W("5:s kerta"));
    auto o = Run();
    EXPECT_FALSE(o.found);
    EXPECT_EQ(E.slot(1), "5");
    EXPECT_EQ(E.slot(2), " ");
    EXPECT_EQ(E.Class_Codes, "88");
    EXPECT_EQ(o.source_moves, 2);
    EXPECT_EQ(o.output_moves, 2);
    EXPECT_EQ(E.Current_Word, "kerta");
    // Before punctuation the number alone.
    Expect({W("5:s"), 1, "", "5", 8, 0});
    // The illative after a colon.
    Expect({W("EU:aan asti"), 1, "", "eu", 1, 0});
    EXPECT_EQ(E.Pending_Word, "to");
    // A -vaa word at the start of a sentence is its participle.
    Expect({W("laulavaa"), 1, "", "singing", 5, 0});
}

TEST_F(Late_Rules, KelloWithATimeInDigits) {
    const Case cases[] = {
        {W("kello 5 tulee"), 1, "", "at 05:00", 8, 2},
        {W("kello 14:n j\xE4lkeen"), 1, "", "at 14:00", 8, 2},
        {W("kello 12:een asti"), 1, "", "to 12:00", 8, 2},
        {W("kello 123"), 1, "", "at 123", 8, 2},
        {W("kello 8 aikaan"), 1, "", "at 08:00", 8, 2},
        // "kello" with a time in the genitive written out.
        {W("kello kuusi:n"), 1, "", "at kuusi", 8, 2},
    };
    for (const auto& c : cases) Expect(c);
    EXPECT_EQ(E.Pending_Word, "");
    Sentence(W("kello 8 aikaan"));
    Run();
    EXPECT_EQ(E.token(5), "");
    Sentence(W("kello 12:een"));
    Run();
    EXPECT_EQ(E.Pending_Word, "to");
    // "kello" at the end of a sentence stays inside it.
    Sentence(W("kello"));
    EXPECT_EQ(Run().source_moves, 0);
}

TEST_F(Late_Rules, FixedWordsFlagsAndPostpositions) {
    const Case cases[] = {
        {W("tuo se"), 1, "", "bring", 3, 0},
        {W("cnn kertoi"), 1, "", "CNN", 2, 0},
        {W("Sakon tehdas"), 1, "", "Sako", 2, 0},
        {W("Suomen liput"), 2, "01", "flag", 1, 0},
        {W("3 liput"), 2, "05", nullptr, 0, 0},
        // "olevasta" is skipped; the postposition after it has class 81.
        {W("olevasta j\xE4lkeen"), 1, "", "after", 81, 2},
    };
    for (const auto& c : cases) Expect(c);
    Sentence(W("Sakon tehdas"));
    Run();
    EXPECT_EQ(E.flag(1), 1);
    Sentence(W("sakon tehdas"));
    EXPECT_NE(Run().slot, "Sako");
}

TEST_F(Late_Rules, EnglishVerbsAndNounsByContext) {
    English_Source();
    // After a plural noun the word is a verb (the quote keeps it from the
    // main look-up, so that the context rules see it).
    Sentence(W("the dogs \x91" "bark"), 3, "0901", {"", "koirat"});
    E.Previous_Plural_Flag = 1;
    auto o = Run();
    EXPECT_EQ(o.slot, "haukkua");
    EXPECT_EQ(o.word_class, 3);
    // After an adjective a plural noun.
    Sentence(W("big \x91" "dogs"), 2, "01", {"iso"});
    E.Previous_Word_Class = 5;
    o = Run();
    EXPECT_EQ(o.slot, "koira");
    EXPECT_EQ(E.Plural_Flag, 1);
    // An -ing form after "is" still in English: the "is" gives way.
    Sentence(W("he is singing"), 3, "2995", {"h\xE4n", "is"});
    o = Run();
    EXPECT_EQ(o.slot, "laulaa");
    EXPECT_EQ(E.slot(3), "");
    EXPECT_EQ(E.Class_Codes, "2988");
    EXPECT_EQ(E.Plural_Flag, 1);
    // "by" with an -ing form: the Finnish verbal noun, class 61, after "by".
    Sentence(W("by singing"), 2, "90", {"by"});
    o = Run();
    EXPECT_EQ(o.slot, "laulaminen");
    EXPECT_EQ(o.word_class, 61);
    // English "has" is kept with class 95 as its own headword.
    Sentence(W("he has"), 2, "29");
    o = Run();
    EXPECT_EQ(o.slot, "has");
    EXPECT_EQ(o.word_class, 95);
    EXPECT_EQ(E.Headword, "has");
}

TEST_F(Late_Rules, ClosingFixedWords) {
    const Case cases[] = {
        {{"mm", ". ", "talot", "."}, 1, "", "for instance", 8, 0},
        {W("pilvi Nokia"), 1, "", "pilvi", 2, 0},
        {W("pilvi"), 1, "", nullptr, 0, 0},
        {W("virtanen Anna-Liisa tuli"), 1, "", "Virtanen Anna-Liisa", 2, 2},
    };
    for (const auto& c : cases) Expect(c);
    Sentence({"mm", ". ", "talot", "."});
    Run();
    EXPECT_EQ(E.token(2), " ");
}

}  // namespace
}  // namespace kv
