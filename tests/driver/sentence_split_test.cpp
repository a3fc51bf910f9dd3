// Sentence splitting and the frame of the token split.
#include <gtest/gtest.h>

#include "segmentation/segmentation.h"
#include "support/fake_host.h"

namespace kv {
namespace {

std::vector<Text> Split_Of(const Text& text, bool english_source = false) {
    test::Fake_Host host;
    Engine E(host);
    E.Direction_Marker = english_source ? "KAVREL_ES" : "KAVREL_SE";
    E.Text_Buffers[1] = text + "@@";
    Split_Sentences(E);
    return std::as_const(E.Source_Sentences).Items();
}

TEST(SentenceSplit, SentenceEnds) {
    using V = std::vector<Text>;
    struct Case {
        const char* text;
        V sentences;
    } cases[] = {
        {"Hei. Mit\xE4 kuuluu?", V{"Hei.", " Mit\xE4 kuuluu?", "", ""}},
        {"esim. jotain", V{"esim  jotain", ""}},
        {"Odota... Tule t\xE4nne", V{"Odota...", " Tule t\xE4nne", ""}},
        {"Ks.kohta 3", V{"Ks.kohta 3", ""}},
        {"Mit\xE4?!", V{"Mit\xE4?", "!", "", ""}},
        {"Kello 5 - 6", V{"Kello 5.", " 6", ""}},
        {"5-6", V{"5\xFB\x36", ""}},
        {"-5 astetta", V{"-5 astetta", ""}},
        {"Huom: t\xE4rke\xE4\xE4", V{"Huom.", " t\xE4rke\xE4\xE4", ""}},
        {"klo 12:30", V{"klo 12:30", ""}},
        {"Yksi.\r\n\r\nKaksi.", V{"Yksi.", "Kaksi.", ""}},
        {"Yksi\r\n\r\n\r\nKaksi", V{"Yksi", "Kaksi", ""}},  // the marks collapse to one
        {"", V{"", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(Split_Of(c.text), c.sentences) << c.text;
    EXPECT_EQ(Split_Of("We are all set now", true), (V{"We are ready now", ""}));
    EXPECT_EQ(Split_Of("We are all set now", false), (V{"We are all set now", ""}));
}

// Into Finnish an English "'s" after a name, or after a determiner and a
// noun, is "is" before what only a verb takes, "has" before a participle
// that is no simple past (also after a pronoun) or before a participle and
// its object; before a noun, and after
// "Let", it stays. (An adjective after it
// needs the dictionary: the sentence table of the harness has those.)
TEST(SentenceSplit, EnglishApostropheSIsOrHas) {
    using V = std::vector<Text>;
    struct Case {
        const char* text;
        const char* sentence;
    } cases[] = {
        {"Anna's reading", "Anna is reading"},
        {"Anna's not here", "Anna is not here"},
        {"Anna's a nurse", "Anna is a nurse"},
        {"Anna's very tired", "Anna is very tired"},
        {"Anna's been away", "Anna is been away"},
        {"Anna's in Turku", "Anna is in Turku"},
        {"Anna's here", "Anna is here"},
        {"Anna's eaten it", "Anna has eaten it"},
        {"It's seen us", "It has seen us"},
        {"What's happened", "What has happened"},
        {"something's changed", "something has changed"},
        {"Anna's arrived", "Anna has arrived"},
        {"What's needed", "What's needed"},
        {"Anna's car", "Anna's car"},
        {"Anna's wedding was", "Anna's wedding was"},
        {"Anna's just left", "Anna has just left"},
        {"Anna's already eaten", "Anna has already eaten"},
        {"Anna's just here", "Anna's just here"},
        {"Let's go", "Let's go"},
        {"the dog's bowl", "the dog's bowl"},
        {"the dog's eaten", "the dog has eaten"},
        {"my aunt's not here", "my aunt is not here"},
        {"The bus's still here", "The bus is still here"},
        {"a dog's life", "a dog's life"},
        // (A participle that is also the simple past, or one in -ed, before
        // its object: the perfect; without an object it stays.)
        {"Anna's lost her keys", "Anna has lost her keys"},
        {"She's painted the fence", "She has painted the fence"},
        {"He's made it", "He has made it"},
        {"It's made of wood", "It's made of wood"},
        {"Anna's painted", "Anna's painted"},
        // (After "a" and a noun only "been" makes it a verb.)
        {"A guard's been hurt", "A guard is been hurt"},
        {"a friend's book", "a friend's book"},
    };
    for (const auto& c : cases) EXPECT_EQ(Split_Of(c.text, true), (V{c.sentence, ""})) << c.text;
    // From Finnish into English the text stays.
    EXPECT_EQ(Split_Of("Anna's reading", false), (V{"Anna's reading", ""}));
}

// Into Finnish an English "'d" after a subject pronoun is "would" before a
// verb in its base form, also past an adverb; before a past participle and
// "better" it stays (the token rewrites read it "had").
TEST(SentenceSplit, EnglishApostropheDIsWould) {
    using V = std::vector<Text>;
    struct Case {
        const char* text;
        const char* sentence;
    } cases[] = {
        {"I'd like a map", "I would like a map"},
        {"We'd need it", "We would need it"},
        {"I'd just like it", "I would just like it"},
        {"they'd be glad", "they would be glad"},
        {"I'd seen it", "I'd seen it"},
        {"He'd studied", "He'd studied"},
        {"I'd never met him", "I'd never met him"},
        {"You'd better go", "You'd better go"},
        {"Anna'd like", "Anna'd like"},
    };
    for (const auto& c : cases) EXPECT_EQ(Split_Of(c.text, true), (V{c.sentence, ""})) << c.text;
    EXPECT_EQ(Split_Of("I'd like a map", false), (V{"I'd like a map", ""}));
}

// Into Finnish an English "have got" before what is had is "have", and "have
// got to" is "have to"; before a pronoun object or a state, and without
// "have", "got" stays.
TEST(SentenceSplit, EnglishHaveGotIsHave) {
    using V = std::vector<Text>;
    struct Case {
        const char* text;
        const char* sentence;
    } cases[] = {
        {"I've got a car", "I've a car"},
        {"We have got two cats", "We have two cats"},
        {"She has got time", "She has time"},
        {"Anna's got a dog", "Anna has a dog"},
        {"You've got to wait", "You've to wait"},
        {"I've got it", "I've got it"},
        {"They have got married", "They have got married"},
        {"He got a dog", "He got a dog"},
        {"the dog's got a bone", "the dog has a bone"},
    };
    for (const auto& c : cases) EXPECT_EQ(Split_Of(c.text, true), (V{c.sentence, ""})) << c.text;
    EXPECT_EQ(Split_Of("I've got a car", false), (V{"I've got a car", ""}));
}

TEST(SentenceSplit, FullTextKeepsLineBreaksAndDigitDashes) {
    test::Fake_Host host;
    Engine E(host);
    E.Text_Buffers[1] = "Ensin 5-6 ker\xADtaa.\r\nSitten \x96 ei.@@";
    Split_Sentences(E);
    // No soft hyphen and no en dash is left (" - " ends a sentence).
    EXPECT_EQ(E.Text_Buffers[4], "Ensin 5\xFB\x36 kertaa.\r\nSitten. ei.@@");
}

std::vector<Text> Tokens_Of(const Text& sentence) {
    test::Fake_Host host;
    Engine E(host);
    E.Source_Sentences.Size(0);
    E.Source_Sentences[0] = sentence;
    E.Sentence_Index = 0;
    E.Text_Buffers[1] = sentence;
    Tokenise_Sentence(E);
    std::vector<Text> tokens;
    for (long i = 1; i <= E.Source_Count; ++i) tokens.push_back(E.Source_Tokens[i]);
    return tokens;
}

TEST(TokenSplit, WordsAndSeparators) {
    using V = std::vector<Text>;
    EXPECT_EQ(Tokens_Of("He said."), (V{"He", " ", "said", "."}));
    EXPECT_EQ(Tokens_Of("Hyv\xE4\xE4 p\xE4iv\xE4\xE4"), (V{"Hyv\xE4\xE4", " ", "p\xE4iv\xE4\xE4", "."}));
    EXPECT_EQ(Tokens_Of("Koira, kissa."), (V{"Koira", ", ", "kissa", "."}));
    EXPECT_EQ(Tokens_Of("   "), V{});
}

}  // namespace
}  // namespace kv
