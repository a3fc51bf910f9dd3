// The sentence frame of post-editing: its steps in both directions, the final
// marks, the sentence start, and the "translate" verb.
#include <gtest/gtest.h>

#include "postedit/postedit.h"

namespace kv {
namespace {

struct Frame : ::testing::Test {
    Engine E;
    // Post-edits `sentence` for the direction "SE" (Finnish to English) or
    // "ES"; `last` is the last source token.
    std::string Edit(const std::string& sentence, const char* direction = "SE", const std::string& last = " ") {
        E.Direction_Marker = std::string("KAVREL_") + direction;
        E.Preposition_Columns = " in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
        E.Source_Count = 3;
        E.token(3) = last;
        E.Target_Sentence = sentence;
        Post_Edit_Sentence(E);
        return E.Target_Sentence;
    }
};

struct Case {
    const char* in;
    const char* last;  // the last source token
    const char* out;
};

TEST_F(Frame, CommonStepsInBothDirections) {
    const Case cases[] = {
        {"  kala  puu , lumi,", " ", "Kala puu, lumi."},  // trim, blanks, final comma, " ,"
        {"kala,, puu,. lumi", " ", "Kala, puu. lumi"},
        {".", " ", "-"},
        {".", ".", "-."},
        {"", ".", "."},
        {"kala and. puu and.", " ", "Kala. puu."},
        {"kala and puu and", " ", "Kala and puu"},
        {"kala \xDB puu \xDB lumi", " ", "Kala - puu \xDB lumi"},  // only the first
        {"kala fsb Fsb", " ", "Kala FSB FSB"},
        {"kala^puu", " ", "Kala^puu"},  // the user's own "^"
        {"\"kala\" puu", " ", "\"kala\" puu"},             // the first quote opens a word: quotes stay
        {"kala \" puu \" lumi", " ", "Kala puu lumi"},       // the first quote has a blank behind it
        {"kala\r\npuu", " ", "Kalapuu"},
        {"\"kala", " ", "\"kala"},  // no upper-case form: the letter behind stays
    };
    for (const char* direction : {"SE", "ES"}) {
        for (const auto& c : cases) EXPECT_EQ(Edit(c.in, direction, c.last), c.out) << direction << " " << c.in;
    }
    // The common step on "dropped to zero"; into Finnish the English "to"
    // then goes with the Finnish list.
    EXPECT_EQ(Edit("the income dropped to zero", "SE"), "The income calculated to zero");
    EXPECT_EQ(Edit("kala dropped to zero", "SE"), "Kala dropped to zero");
    EXPECT_EQ(Edit("the income dropped to zero", "ES"), "The income calculated zero");
}

TEST_F(Frame, NoSentenceGainsTwoFinalMarks) {
    const Case cases[] = {
        {"Is it big", ".", "Is it big."},
        {"It is big.", ".", "It is big."},
        {"Is it big?", ".", "Is it big?"},
        {"Look!", ".", "Look!"},
        {"As follows", ":", "As follows:"},
        {"As follows,", ":", "As follows:"},  // the "." of the final comma becomes the ":"
        {"As follows:", ":", "As follows:"},
    };
    for (const auto& c : cases) EXPECT_EQ(Edit(c.in, "SE", c.last), c.out) << c.in;
    // A last token outside the tokens asks for no mark (not both "." and ":").
    E.Direction_Marker = "KAVREL_SE";
    E.Source_Count = 5000;
    E.Target_Sentence = "Open it";
    Post_Edit_Sentence(E);
    EXPECT_EQ(E.Target_Sentence, "Open it");
}

TEST_F(Frame, APieceOfALongSentenceKeepsItsFirstLetter) {
    E.Continued_Sentences = {false, true};
    E.Sentence_Index = 1;
    EXPECT_EQ(Edit("kala puu", "SE"), "kala puu");
    E.Sentence_Index = 0;
    EXPECT_EQ(Edit("kala puu", "SE"), "Kala puu");
}

TEST_F(Frame, EnglishOutputSteps) {
    const Case cases[] = {
        {"The doctor made a cut in the arm", " ", "The doctor made a operation in the arm"},
        {"The hospital cut costs", " ", "The hospital operation costs"},
        {"The doctor was cutting bread", " ", "The doctor was cutting bread"},  // only the word itself
        {"He made a cut", " ", "He made a cut"},                                // no doctor, no hospital
        {"It is on the", " ", "It is on"},
        {"It is on the.", " ", "It is on."},
        {"John\"s car", " ", "John's car"},
        {"The Stone fell", " ", "The Kivi fell"},
        {"The Stone age and the Stone", " ", "The Stone age and the Stone"},
        {"It ends in 's", " ", "It ends in"},
        {"We we do not know", " ", "We do not know"},  // a pronoun written twice
        {"You you read", " ", "You read"},
        {"They they go and we we stay", " ", "They go and we stay"},
        {"we we know", " ", "We know"},
        {"Well we know", " ", "Well we know"},
        {"Itit is", " ", "Itit is"},
        {"I I know", " ", "I know"},
        {"So I I know and i I see", " ", "So I know and I see"},
        {"He he", " ", "He he"},                       // no blank behind the second
    };
    for (const auto& c : cases) EXPECT_EQ(Edit(c.in, "SE", c.last), c.out) << c.in;
}

TEST_F(Frame, EnglishToFinnishSteps) {
    const Case cases[] = {
        {"Into talo on iso", " ", "Talo on iso"},        // " into " and the first preposition
        {"menen into taloon", " ", "Menen taloon"},
        {"From kotoa", " ", "Kotoa"},
        {"talo on iso", " ", "Talo on iso"},
        {"upon", " ", "Upon"},                            // no blank: stays
        {"he ovat talossa", " ", "He ovat talossa"},
        {"They ovat talossa", " ", "He ovat talossa"},   // the Finnish list runs
    };
    for (const auto& c : cases) EXPECT_EQ(Edit(c.in, "ES", c.last), c.out) << c.in;
}

TEST_F(Frame, AClockTimeOfAtIsKelloAndTheTime) {
    const Case cases[] = {
        {"L\xE4hdimme 2:30ll\xE4.", " ", "L\xE4hdimme kello 2.30."},      // the minutes after a point
        {"Her\xE4t\xE4 minut 6:00ll\xE4, kiitos.", " ", "Her\xE4t\xE4 minut kello 6.00, kiitos."},
        {"Lentokone l\xE4htee 5:30 PM:ll\xE4.", " ", "Lentokone l\xE4htee kello 17.30."},  // "pm": twelve more
        {"Saavuin 4 pm:ll\xE4 kotiin", " ", "Saavuin kello 16 kotiin"},
        {"Saavuin 9 a.m:ll\xE4", " ", "Saavuin kello 9"},
        {"7:00ll\xE4 s\xF6imme", " ", "Kello 7.00 s\xF6imme"},             // the opening word
        {"Kello 17ill\xE4 menemme", " ", "Kello 17 menemme"},              // "kello" already there
        // An ordinal day: the essive of "p\xE4iv\xE4".
        {"Juhla on 24.ill\xE4.", " ", "Juhla on 24. p\xE4iv\xE4n\xE4."},
        {"Tulin 3.ll\xE4", " ", "Tulin 3. p\xE4iv\xE4n\xE4"},
        {"Se on 32.ill\xE4", " ", "Se on 32.ill\xE4"},
        // No clock time: a number with its case after a colon, a time out of
        // range, a word in -ll\xE4.
        {"Se on yht\xE4 suuri 15:lle", " ", "Se on yht\xE4 suuri 15:lle"},
        {"H\xE4n tuli 48:ll\xE4", " ", "H\xE4n tuli 48:ll\xE4"},
        {"Se on 25:70ll\xE4", " ", "Se on 25:70ll\xE4"},
        {"Olen 3 kertaa kadulla", " ", "Olen 3 kertaa kadulla"},
    };
    for (const auto& c : cases) EXPECT_EQ(Edit(c.in, "ES", c.last), c.out) << c.in;
}

TEST_F(Frame, TheStartIsTrimmedAndRaisedAfterTheLists) {
    // Pairs that write a small letter or a blank at the start.
    EXPECT_EQ(Edit("You has a car", "SE"), "You have a car");
    EXPECT_EQ(Edit("This are good", "SE"), "This is good");
    EXPECT_EQ(Edit("Their talo on iso", "ES"), "Heid\xE4n talo on iso");
    EXPECT_EQ(Edit("Our talo on iso", "ES"), "Meid\xE4n talo on iso");
    // Blanks that the pairs leave doubled are collapsed.
    EXPECT_EQ(Edit("The (on the right) party", "SE"), "The (right wing party) party");
    EXPECT_EQ(Edit("Formaatissa for kala", "ES"), "Formaatissa kala");
}

TEST_F(Frame, TranslateVerbInTextsAboutTexts) {
    const Case cases[] = {
        {"He turns the page over", " ", "He translates the page over"},
        {"The text turned into a song", " ", "The text translated into a song"},
        {"She returned the text later", " ", "She returned the text later"},   // "turned" inside a word
        {"Turns the page now", " ", "Turns the page now"},                       // no blank in front
        {"He turns the wheel", " ", "He turns the wheel"},                       // not about a text
        {"The word Turns is a verb", " ", "The word Translates is a verb"},
    };
    for (const auto& c : cases) EXPECT_EQ(Edit(c.in, "SE", c.last), c.out) << c.in;
}

}  // namespace
}  // namespace kv
