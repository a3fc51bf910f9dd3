// Rule stage 8: each block of its rule list on small sentences in the making
// (the block run alone, so that what a later stage does cannot blur what the
// block did), and the stage as the chain runs it.
#include "finnish_english/stage_08/stage_08.h"
#include "finnish_english/stage_block_test.h"

namespace kv {
namespace {

using Block = test::Block;
using Case = test::Block_Case;
using Stage_8_Test = test::Stage_Block_Test;
using test::Previous_Genitive;
using test::Previous_Plural;

using namespace stage_8;

// The stage's blocks as the tables name them.
constexpr Block Head_And_First_Rules = test::On_View<&Stage_8::Head_And_First_Rules>;
constexpr Block Auxiliaries_Genitives_Question_Words = test::On_View<&Stage_8::Auxiliaries_Genitives_Question_Words>;
constexpr Block Phrases_Genitives_Infinitives = test::On_View<&Stage_8::Phrases_Genitives_Infinitives>;
constexpr Block Phrase_Joins_Subjects_Agreement = test::On_View<&Stage_8::Phrase_Joins_Subjects_Agreement>;
constexpr Block Number_Phrases_Auxiliaries = test::On_View<&Stage_8::Number_Phrases_Auxiliaries>;
constexpr Block Genitives_Coordination_Numbers = test::On_View<&Stage_8::Genitives_Coordination_Numbers>;
constexpr Block Modals_Verb_Forms_Word_Senses = test::On_View<&Stage_8::Modals_Verb_Forms_Word_Senses>;
constexpr Block Last_Rules = test::On_View<&Stage_8::Last_Rules>;

TEST_F(Stage_8_Test, HeadAndFirstRules) {
    const Case cases[] = {
        // The head: default codes by class.
        {"function word", Head_And_First_Rules, "ja", 1, "", {}, "and", "", 9, "ja", 0, 0, "", nullptr, true, "and", "88", 0},
        {"negation verb", Head_And_First_Rules, "ei", 1, "", {}, "not", "", 78, "ei", 0, 0, "", nullptr, true, "not", "78", 0},
        {"singular noun", Head_And_First_Rules, "talo", 1, "", {}, "house", "", 1, "talo", 0, 0, "", nullptr, true, "house",
         "01", 0},
        {"plural noun passes the head", Head_And_First_Rules, "talot", 1, "", {}, "house", "", 1, "talo", 0, 1, "",
         nullptr, false, "house", "", 0},
        {"simple past keeps its pending word", Head_And_First_Rules, "kun tuli", 2, "88", {"when"}, "walk", "", 3,
         "k\xE4vell\xE4", 1, 0, "when", nullptr, true, "when when walked", "8803", 0},
        {"a slot with an article", Head_And_First_Rules, "iso", 1, "", {}, "the big", "", 5, "iso", 0, 0, "", nullptr, true,
         "the big", "01", 0},
        {"no article without its blank", Head_And_First_Rules, "teoria", 1, "", {}, "theory", "", 5, "teoria", 0, 0, "",
         nullptr, false, "theory", "", 0},
        // Rule 10: "to" after a word coded "88".
        {"to after 88", Head_And_First_Rules, "jotta menn\xE4", 2, "88", {"so"}, "go", "", 3, "mennä", 0, 0, "", nullptr,
         true, "so to go", "8803", 0},
        // Rule 21: a slot ending in a digit after a noun.
        {"number after noun", Head_And_First_Rules, "asunto 5", 2, "01", {"flat"}, "5", "", 5, "5", 0, 0, "", nullptr, true,
         "flat 5", "0105", 0},
        // Rule 29: the negation verb two words back, a noun between.
        {"negated perfect", Head_And_First_Rules, "ei h\xE4n k\xE4vellyt", 3, "7801", {"not", "he"}, "walk", "", 3,
         "k\xE4vell\xE4", 2, 0, "", nullptr, true, " he has not walked", "  0103", 0},
        // Rule 41: a base-form verb after a verb joins it with "to".
        {"want to go", Head_And_First_Rules, "haluan menn\xE4", 2, "03", {"want"}, "go", "", 3, "menn\xE4", 0, 0, "",
         nullptr, true, "want to go", "03", 0},
        // Rule 19: "and" after a word coded "88" goes into its slot.
        {"and joins back", Head_And_First_Rules, "sitten ja", 2, "88", {"then"}, "and", "", 8, "ja", 0, 0, "", nullptr,
         true, "then and", "88", 0},
        // Rule 27: a noun after a genitive joins it.
        {"genitive and noun", Head_And_First_Rules, "talon ovi", 2, "01", {"house"}, "door", "g1", 1, "ovi", 0, 1, "",
         Previous_Genitive, true, "house doors", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_8_Test, FirstPersonPendingWordInEitherCase) {
    // Rule 160: "valvon" left as "supervise" (not taken for a verb) with the
    // pending subject of the first person, which the analyser writes "I" and
    // earlier rules "i".
    for (const char* pending : {"i", "I"}) {
        At("valvon", 1, "", {}, "supervise");
        Word(1, "valvoa");
        E.Pending_Word = pending;
        Stage_8 R(E);
        R.Phrase_Joins_Subjects_Agreement();
        EXPECT_EQ(s(1), "supervision") << pending;
        EXPECT_EQ(E.Pending_Word, "") << pending;
    }
}

TEST_F(Stage_8_Test, ArticlesAndNegationsAreFoundAtCodePositions) {
    // "97" and "88" hold the characters "78" at an even position: no
    // negation verb stands there, and rule 30 leaves the slots alone.
    At("x y tullut", 3, "9788", {"x", "y"}, "come");
    Word(3, "tulla", 2);
    Stage_8 R(E);
    R.Head_And_First_Rules();
    EXPECT_EQ(s(1), "x");
    EXPECT_EQ(s(3), "y");
    EXPECT_EQ(Left(codes(), 4), "9788");
    // A real negation code: its slot takes the auxiliary, its code is blanked.
    At("ei x tullut", 3, "7888", {"not", "x"}, "come");
    Word(3, "tulla", 2);
    Stage_8 R2(E);
    EXPECT_EQ(R2.Head_And_First_Rules(), Flow::Finished);
    EXPECT_EQ(s(1), "has not");
    EXPECT_EQ(codes(), "  8803");
    // A negated auxiliary phrase that an earlier rule built in the negation
    // verb's slot, its subject with it, is not overwritten.
    At("he eiv\xE4t tulleet", 2, "78", {"they have not"}, "come");
    Word(3, "tulla", 2);
    Stage_8 R3(E);
    R3.Head_And_First_Rules();
    EXPECT_EQ(s(1), "they have not");
}

TEST_F(Stage_8_Test, AuxiliariesGenitivesQuestionWords) {
    const Case cases[] = {
        // Rule 47: "that not" in three slots.
        {"that not", Auxiliaries_Genitives_Question_Words, "ettei", 1, "", {}, "that not", "", 8, "", 0, 0, "", nullptr,
         true, "that not", "8878", 0},
        // Rule 44: a modifier without a mark joins the noun; the rules go on.
        {"modifier joins noun", Auxiliaries_Genitives_Question_Words, "iso talo", 2, "05", {"big"}, "house", "", 1,
         "talo", 0, 0, "", nullptr, false, "big house", "", 0},
        // Rule 59: after a question word outside a question.
        {"after a question word", Auxiliaries_Genitives_Question_Words, "kun talo", 2, "88", {"when"}, "house", "", 1,
         "talo", 0, 0, "", [](Engine& E) { E.flag(E.Output_Index) = 1; }, true, "when the house", "8802", 0},
        // Rule 79: "over" a number "vuoteen": both consumed.
        {"for over years", Auxiliaries_Genitives_Question_Words, "yli 5 vuoteen", 1, "", {}, "over", "", 8, "yli", 0, 0,
         "", nullptr, true, "for over 5 years", "88", 4},
        // Rule 82: the first word of "X- ja Y".
        {"hyphen pair", Auxiliaries_Genitives_Question_Words, "koti- ja", 1, "", {}, "home", "", 1, "koti", 0, 0, "",
         [](Engine& E) { E.token(2) = "- "; }, true, "home- and", "01", 2},
        // Rule 63: "part of".
        {"part of", Auxiliaries_Genitives_Question_Words, "osa talosta", 2, "01", {"part"}, "house", "", 1, "talo", 0, 0,
         "", nullptr, true, "part of house", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 48: only the first "95" of the sentence is re-coded.
    At("on x on y", 4, "950195", {"is", "x", "is"}, "y", "", ",");
    Word(5, "y");
    Stage_8 R(E);
    R.Auxiliaries_Genitives_Question_Words();
    EXPECT_EQ(Left(codes(), 6), "880195");
}

TEST_F(Stage_8_Test, PhrasesGenitivesInfinitives) {
    const Case cases[] = {
        // Rule 87: a degree word takes the number after it in.
        {"over a number", Phrases_Genitives_Infinitives, "yli 50", 1, "", {}, "over", "", 8, "yli", 0, 0, "", nullptr, true,
         "over 50", "05", 2},
        // Rule 113: a pending preposition with " the ", or a blank before a capital.
        {"pending preposition", Phrases_Genitives_Infinitives, "on talossa", 2, "95", {"is"}, "house", "", 1, "talo", 0,
         0, "in", [](Engine& E) { E.flag(E.Output_Index) = 1; }, true, "is in the house", "9501", 0},
        {"pending preposition before a name", Phrases_Genitives_Infinitives, "on Helsingiss\xE4", 2, "95", {"is"},
         "Helsinki", "", 2, "helsinki", 0, 0, "in", [](Engine& E) { E.flag(E.Output_Index) = 1; }, true,
         "is in Helsinki", "9501", 0},
        // Rule 99: " of the " after a genitive.
        {"of the", Phrases_Genitives_Infinitives, "ja talon katto", 3, "8801", {"and", "house"}, "roof", "  g1", 1,
         "katto", 0, 0, "", nullptr, true, "and roof of the house", "8888", 0},
        // Rule 125: a slot ending in " by", the first word too.
        {"participle before by", Phrases_Genitives_Infinitives, "tekem\xE4", 1, "", {}, "made by", "", 3, "tehdä", 0, 0,
         "", nullptr, true, "made by", "03", 0},
        // Rules 92 to 98: a verb after a plural word coded "88".
        {"verb after 88", Phrases_Genitives_Infinitives, "ne menev\xE4t", 2, "88", {"they"}, "go", "", 3, "menev\xE4t",
         0, 0, "",
         [](Engine& E) {
             E.Previous_Word_Class = 1;
             E.Previous_Plural_Flag = 1;
         },
         true, "they go", "8803", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_8_Test, ThePossessorPronounOfTheText) {
    // Rules 119 to 121: with "her" as the possessor, "its " becomes "her ",
    // as a whole word only: the "its " that ends "units " stays.
    At("sen yksik\xF6t", 1, "", {}, "its units are its");
    Word(1, "yksikk\xF6", 0, 1);
    E.Pending_Word = "x";
    E.Possessor_Pronoun = "her";
    Stage_8 R(E);
    R.Phrases_Genitives_Infinitives();
    EXPECT_EQ(s(1), "her units are its");
    EXPECT_EQ(E.Possessor_Pronoun, "her");
    // A slot that begins with "their " makes "their" the possessor.
    At("heid\xE4n talonsa", 1, "", {}, "their house");
    Word(1, "talo", 0, 1);
    E.Pending_Word = "x";
    Stage_8 R2(E);
    R2.Phrases_Genitives_Infinitives();
    EXPECT_EQ(E.Possessor_Pronoun, "their");
}

TEST_F(Stage_8_Test, PhraseJoinsSubjectsAgreement) {
    const Case cases[] = {
        // Rule 145: a pending subject pronoun before its verb, on the first word too.
        {"pending subject", Phrase_Joins_Subjects_Agreement, "menen", 1, "", {}, "go", "", 3, "mennä", 0, 0, "i", nullptr,
         true, "i go", "03", 0},
        // Rule 139: a postposition moves in front of its genitive.
        {"postposition", Phrase_Joins_Subjects_Agreement, "talon edess\xE4 on", 2, "01", {"house"}, "in front of", "g1",
         81, "edess\xE4", 0, 0, "", nullptr, true, "in front of the house", "88", 0},
        // Rule 147: two words joined by "and"; the rules go on.
        {"and-pair", Phrase_Joins_Subjects_Agreement, "talo ja auto", 3, "0188", {"house", "and"}, "car", "", 1, "auto", 0,
         0, "", nullptr, false, "house and car", "", 0},
        // Rules 162 to 166: "was " agrees with a plural subject.
        {"plural subject", Phrase_Joins_Subjects_Agreement, "he olivat", 2, "88", {"they"}, "was here", "", 3, "olla", 0,
         0, "", Previous_Plural, false, "they were here", "88", 0},
        // Rule 156: "itsensä" leaves the output.
        {"himself dropped", Phrase_Joins_Subjects_Agreement, "n\xE4ki itsens\xE4", 2, "03", {"saw"}, "himself", "", 9,
         "itse", 0, 0, "", nullptr, true, "saw", "03", 0},
        // ... but not below slot 1.
        {"himself first", Phrase_Joins_Subjects_Agreement, "itsens\xE4", 1, "", {}, "himself", "", 9, "itse", 0, 0, "",
         nullptr, false, "himself", "", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_8_Test, APostpositionLeavesTheClosingPunctuationAlone) {
    // Rule 139 writes ", " after the word; at the end of the sentence the
    // full stop stays.
    At("talon edess\xE4", 2, "01", {"house"}, "in front of", "g1");
    Word(81, "edess\xE4");
    Stage_8 R(E);
    EXPECT_EQ(R.Phrase_Joins_Subjects_Agreement(), Flow::Finished);
    EXPECT_EQ(E.token(E.Source_Count), ".");
    // Inside the sentence the separator becomes a comma.
    At("talon edess\xE4 on", 2, "01", {"house"}, "in front of", "g1");
    Word(81, "edess\xE4");
    Stage_8 R2(E);
    R2.Phrase_Joins_Subjects_Agreement();
    EXPECT_EQ(E.token(4), ", ");
}

TEST_F(Stage_8_Test, NumberPhrasesAuxiliaries) {
    const Case cases[] = {
        // Rule 173: a number word after a degree word joins it and goes on as a modifier.
        {"over two", Number_Phrases_Auxiliaries, "yli kaksi", 2, "88", {"over"}, "two", "", 5, "kaksi", 0, 0, "", nullptr,
         true, "over two", "05", 0},
        // Rule 176: "up front" leaves the output.
        {"up front dropped", Number_Phrases_Auxiliaries, "h\xE4n etuk\xE4teen", 2, "01", {"he"}, "up front", "", 8, "", 0,
         0, "", nullptr, true, "he", "01", 0},
        // Rule 187: a modifier as the first word.
        {"first word modifier", Number_Phrases_Auxiliaries, "iso", 1, "", {}, "big", "", 5, "iso", 0, 0, "", nullptr, true,
         "big", "05", 0},
        // Rule 200: a second noun that shares the first one's preposition.
        {"shared preposition", Number_Phrases_Auxiliaries, "talossa ja autossa", 3, "0188", {"in the house", "and"},
         "car", "", 1, "auto", 0, 0, "in", nullptr, true, "in the house and car", "01", 0},
        // Rule 222: a numeral and its noun move in front of the placed preposition.
        {"numeral moves", Number_Phrases_Auxiliaries, "talossa kaksi huonetta", 3, "0105", {"in the house", "two"},
         "room", "prNu", 1, "huone", 0, 0, "", nullptr, true, "two rooms in the house", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_8_Test, GenitivesCoordinationNumbers) {
    const Case cases[] = {
        // Rule 253: an adverb moves after "is ", or before the verb.
        {"is now ready", Genitives_Coordination_Numbers, "on nyt", 2, "03", {"is ready"}, "now", "", 8, "nyt", 0, 0, "",
         nullptr, true, "is now ready", "03", 0},
        {"often works", Genitives_Coordination_Numbers, "toimii usein", 2, "03", {"works"}, "often", "", 8, "usein", 0, 0,
         "", nullptr, true, "often works", "03", 0},
        // Rule 254: "about" and a number.
        {"about a number", Genitives_Coordination_Numbers, "noin 5", 2, "88", {"about"}, "5 km", "", 5, "5", 0, 0, "",
         nullptr, true, "about 5 km", "05", 0},
        // Rule 234: the first word of "X- ja Y" takes " and", "ja" consumed.
        {"hyphen and", Genitives_Coordination_Numbers, "koti- ja", 1, "", {}, "home", "", 1, "koti", 0, 0, "",
         [](Engine& E) { E.token(2) = "- "; }, true, "home and", "01", 2},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 255: a preposition that opens the slot in lower case.
    At("Helsingist\xE4", 1, "", {}, "From Helsinki");
    Word(2, "helsinki");
    E.Pending_Word = "x";
    Stage_8 R(E);
    R.Genitives_Coordination_Numbers();
    EXPECT_EQ(s(1), "from Helsinki");
}

TEST_F(Stage_8_Test, ModalsVerbFormsWordSenses) {
    const Case cases[] = {
        // Rule 281: bare after a modal; "can be" makes the perfect and goes on.
        {"after a modal", Modals_Verb_Forms_Word_Senses, "voi tulla", 2, "95", {"can"}, "come", "", 3, "tulla", 0, 0, "",
         nullptr, true, "can come", "9503", 0},
        // Rule 288: a noun, "and", a modifier and a noun in one slot; the codes cut by three.
        {"noun and modifier noun", Modals_Verb_Forms_Word_Senses, "talo ja iso auto", 4, "018805",
         {"house", "and", "big"}, "car", "", 1, "auto", 0, 0, "", nullptr, false, "house and big car", "", 0},
        // Rule 294: the first word in lower case.
        {"first word lower case", Modals_Verb_Forms_Word_Senses, "Talo", 1, "", {}, "House", "", 1, "talo", 0, 1, "x",
         nullptr, false, "house", "", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 281: "can be" before the verb sets the perfect and does not finish.
    At("voi olla tullut", 3, "9595", {"can", "can be"}, "come");
    Word(3, "tulla", 0);
    E.Pending_Word.clear();
    Stage_8 R(E);
    EXPECT_EQ(R.Modals_Verb_Forms_Word_Senses(), Flow::Go_On);
    EXPECT_EQ(E.Verb_Form_Code, 2);
}

TEST_F(Stage_8_Test, SellOutKeepsTheClosingPunctuation) {
    // "loppuun" as the last word: the sentence ends before it, and its full
    // stop stands after the word before it.
    At("myi kaikki loppuun", 1, "", {}, "sell");
    Word(3, "myyd\xE4", 1);
    E.Pending_Word = "x";
    Stage_8 R(E);
    R.Modals_Verb_Forms_Word_Senses();
    EXPECT_EQ(E.Source_Count, 4);
    EXPECT_EQ(E.token(4), ".");
    EXPECT_EQ(E.token(5), " ");
    // Inside the sentence the blanked word stays and nothing moves.
    At("myi kaikki loppuun nopeasti", 1, "", {}, "sell");
    Word(3, "myyd\xE4", 1);
    E.Pending_Word = "x";
    Stage_8 R2(E);
    R2.Modals_Verb_Forms_Word_Senses();
    EXPECT_EQ(E.Source_Count, 8);
    EXPECT_EQ(s(1).substr(0, 8), "sell out");
}

TEST_F(Stage_8_Test, ANamePhraseFlagIsNotTakenForARestructuring) {
    // The fired flag set earlier in the word's chain (by a name phrase):
    // when the clause restructuring does nothing, the stage goes on and the
    // flag stays set.
    At("x y z w", 4, "010301", {"x", "y", "z"}, "5 times");
    Word(3, "kerta");
    E.Rule_Fired_Flag = 1;
    E.Pending_Word = "x";
    Stage_8 R(E);
    EXPECT_EQ(R.Phrases_Genitives_Infinitives(), Flow::Go_On);
    EXPECT_EQ(E.Rule_Fired_Flag, 1);
    EXPECT_TRUE(test::Codes_In_Step(E, false));
}

TEST_F(Stage_8_Test, LastRules) {
    const Case cases[] = {
        // Rule 315: a pending preposition after a word coded "88".
        {"preposition before a number", Last_Rules, "ja 5", 2, "88", {"and"}, "5", "", 1, "5", 0, 0, "in", nullptr, true,
         "and in the 5", "8801", 0},
        {"preposition before a word", Last_Rules, "ja talossa", 2, "88", {"and"}, "house", "", 1, "talo", 0, 0, "in",
         nullptr, true, "and in house", "8801", 0},
        // Rule 318: the pluperfect on the first auxiliary of the sentence.
        {"had", Last_Rules, "oli h\xE4n k\xE4vellyt", 3, "9501", {"was", "he"}, "walk", "", 3, "k\xE4vell\xE4", 2, 0,
         "", nullptr, true, "had he walked", "880103", 0},
        // Rule 337: "at about" a number "aikaan päivällä": both consumed.
        {"at about", Last_Rules, "kahdeksan aikaan p\xE4iv\xE4ll\xE4", 1, "", {}, "eight", "", 5, "kahdeksan", 0, 0, "",
         nullptr, true, "at about eight in the day", "88", 4},
        // Rule 326: a number after a number joins it.
        {"number after number", Last_Rules, "10 000", 2, "05", {"10"}, "000", "", 5, "000", 0, 0, "", nullptr, true,
         "10 000", "05", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rules 321 to 325: the negation on the first auxiliary; "did not" for a past verb.
    At("ei h\xE4n tullut", 3, "9501", {"not", "he"}, "come");
    Word(3, "tulla", 1);
    E.Pending_Word = "x";
    Stage_8 R(E);
    R.Last_Rules();
    EXPECT_EQ(s(1), "did not");
    EXPECT_EQ(E.Verb_Form_Code, 0);
}

TEST_F(Stage_8_Test, FaultsCountAsHeldAndSkipSteps) {
    // At the end of the token array the look-ahead of rule 39 faults: the
    // test holds, "more" becomes "additional".
    At("lis\xE4\xE4", 1, "", {}, "more");
    Word(5, "lis\xE4\xE4");
    E.Pending_Word = "x";
    E.Source_Index = E.Source_Tokens.Hi() - 1;
    Stage_8 R(E);
    R.Head_And_First_Rules();
    EXPECT_EQ(s(1), "additional");
    // The first word: rules that read slots before it do not fire through a
    // fault, and no step moves Output_Index below 1.
    At("talo", 1, "", {}, "house");
    Word(1, "talo", 0, 1);
    E.Pending_Word = "in";
    Stage_8 R2(E);
    for (Flow (Stage_8::*b)() : {&Stage_8::Head_And_First_Rules, &Stage_8::Auxiliaries_Genitives_Question_Words,
                                 &Stage_8::Phrases_Genitives_Infinitives, &Stage_8::Phrase_Joins_Subjects_Agreement})
        if ((R2.*b)() == Flow::Finished) break;
    EXPECT_GE(E.Output_Index, 1);
    EXPECT_EQ(s(1).find("house") != std::string::npos, true);
}

TEST_F(Stage_8_Test, TheStageTrimsItsSlotAndHandsOn) {
    // A word that no rule of the stage finishes reaches the later stages,
    // which give it its code.
    At("talot", 1, "", {}, "  houses  ");
    Word(1, "talo", 0, 1);
    E.Pending_Word = "x";
    Finnish_English_Rules_8(E);
    EXPECT_NE(s(1).find("houses"), std::string::npos);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    // A word the head finishes gets one code only.
    At("ja", 1, "", {}, " and ");
    Word(9, "ja");
    Finnish_English_Rules_8(E);
    EXPECT_EQ(s(1), "and");
    EXPECT_EQ(codes(), "88");
}

}  // namespace
}  // namespace kv
