// Rule stage 7: each block of its rule list on small sentences in the making
// (the block run alone, so that what a later stage does cannot blur what the
// block did), the is/are merge, and the stage as the chain runs it.
#include "finnish_english/stage_07/stage_07.h"
#include "finnish_english/stage_block_test.h"

namespace kv {
namespace {

using Case = test::Block_Case;
using Stage_7_Test = test::Stage_Block_Test;
using test::Genitive;
using test::Previous_Genitive;
using test::Previous_Plural;

using namespace stage_7;

// The stage's blocks as the tables name them.
constexpr test::Block First_Rules = test::On_View<&Stage_7::First_Rules>;
constexpr test::Block Auxiliaries_Possession_Coordination = test::On_View<&Stage_7::Auxiliaries_Possession_Coordination>;
constexpr test::Block Held_Verbs_Genitives_Negation = test::On_View<&Stage_7::Held_Verbs_Genitives_Negation>;

TEST_F(Stage_7_Test, FirstRules) {
    const Case cases[] = {
        // Rule 2: a verb before a comma or stop takes the third person.
        {"third person at the end", First_Rules, "poika laulaa", 2, "01", {"boy"}, "sing", "", 3, "laulaa", 0, 0, "",
         nullptr, true, "boy sings", "0103", 0},
        // ... but not before a blank and a further word.
        {"not before a further word", First_Rules, "poika laulaa kovaa", 2, "01", {"boy"}, "sing", "", 3, "laulaa", 0, 0,
         "", nullptr, false, "boy sing", "01", 0},
        // Rule 8: the word in front of the prepositional phrase before it.
        {"before a preposition phrase", First_Rules, "talossa mies", 2, "01", {"in a house"}, "man", "pr", 1, "mies", 0,
         0, "", [](Engine& E) { E.Previous_Pending_Word = "in"; }, true, "man in the house", "88", 0},
        // Rule 9 needs a third word before it reads mark(i-4).
        {"no merge from the second word", First_Rules, "iso miesm\xE4n", 2, "05", {"big"}, "man", "", 5, "mies", 0, 0,
         "", nullptr, false, "big man", "05", 0},
        // Rule 12: "At" then "up to": "until", the word dropped.
        {"until", First_Rules, "kello asti", 2, "01", {"At five"}, "up to", "", 81, "asti", 0, 0, "", nullptr, true,
         "until five", "01", 0},
        // Rule 13: "year" takes the number after it.
        {"year and number", First_Rules, "vuosi 1999", 1, "", {}, "the year", "", 1, "vuosi", 0, 0, "", nullptr, false,
         "the year 1999", "", 2},
        // Rule 14: after "have" the perfect.
        {"perfect after have", First_Rules, "x tehd\xE4", 2, "95", {"they have"}, "walk", "", 3, "k\xE4vell\xE4", 0, 0,
         "", nullptr, true, "they have walked", "9503", 0},
        // Rule 20: a genitive and its noun in one slot.
        {"genitive and noun", First_Rules, "talon ovi", 2, "01", {"house"}, "door", "g1", 1, "ovi", 0, 0, "", Genitive,
         true, "house door", "01", 0},
        // Rule 25: a participle of "olla" at the first word is emptied, coded.
        {"oleva at the first word", First_Rules, "oleva", 1, "", {}, "being", "", 5, "olla", 0, 0, "", nullptr, true, "",
         "88", 0},
        {"oleva later", First_Rules, "talo oleva", 2, "01", {"house"}, "being", "", 5, "olla", 0, 0, "", nullptr, true,
         "house", "01", 0},
        // Rule 39: a slot ending " do not" in two output words.
        {"do not split", First_Rules, "x", 1, "", {}, "you do not", "", 8, "", 0, 0, "", nullptr, true, "you do not",
         "8878", 0},
        // Rule 43: "be" after the negation verb, which is emptied.
        {"has not", First_Rules, "ei se ole", 3, "7829", {"not", "it"}, "be", "", 3, "olla", 0, 0, "", nullptr, true,
         " it has not", "882995", 0},
        {"have not", First_Rules, "ei ne ole", 3, "7829", {"not", "they"}, "be", "", 3, "olla", 0, 0, "", Previous_Plural,
         true, " they have not", "882995", 0},
        // Rule 44: a modal after the negation; its code stays "78".
        {"modal not", First_Rules, "ei h\xE4n voi", 3, "7829", {"not", "he"}, "can", "", 3, "voida", 0, 0, "", nullptr,
         true, " he can not", "782995", 0},
        // "97" then "88" is no negation verb: the modal alone.
        {"modal without a negation", First_Rules, "x y voi", 3, "9788", {"x", "y"}, "can", "", 3, "voi", 0, 0, "",
         nullptr, true, "x y can", "978895", 0},
        // Rule 50: "to" before a base-form verb after a word coded "88".
        {"to after 88", First_Rules, "jotta menn\xE4", 2, "88", {"so"}, "go", "", 3, "menn\xE4", 0, 0, "", nullptr, true,
         "so to go", "8803", 0},
        // Rule 53: "is" and a participle: "has", merged.
        {"is to has", First_Rules, "on tullut", 2, "95", {"is"}, "walk", "", 3, "k\xE4vell\xE4", 2, 0, "", nullptr,
         true, "has walked", "03", 0},
        // Rule 54: another auxiliary stays, the verb still merged.
        {"can stays", First_Rules, "voi tultu", 2, "95", {"can"}, "walk", "", 3, "k\xE4vell\xE4", 3, 0, "", nullptr,
         true, "can walked", "03", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_7_Test, FirstRulesWordsAhead) {
    // Rule 55: every "is " as a word; "this" stays.
    At("x y", 2, "01", {"is this is"}, "come");
    Word(3, "tulla", 2);
    Stage_7 R(E);
    R.First_Rules();
    EXPECT_EQ(s(1), "has this is");
    // Rule 21: a capitalised last word goes to the name phrase (nothing
    // after it counts as a capital) and the list goes on.
    At("Matti", 1, "", {}, "Matti");
    Word(2, "matti");
    Stage_7 R2(E);
    EXPECT_EQ(R2.First_Rules(), Flow::Go_On);
    EXPECT_EQ(s(1), "Matti");
    // Rule 42: "X- ja Y": the merged slot is the current word, uncoded.
    At("koti ja ty\xF6", 3, "0188", {"home", "and"}, "work");
    Word(1, "ty\xF6");
    E.token(2) = "- ";
    E.Pending_Word = "at";
    Stage_7 R3(E);
    R3.First_Rules();
    EXPECT_EQ(s(1), "home and work");
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(codes(), "");
}

TEST_F(Stage_7_Test, AuxiliariesPossessionCoordination) {
    const Case cases[] = {
        // Rule 3: " does not" split off.
        {"does not split", Auxiliaries_Possession_Coordination, "x", 1, "", {}, "he does not", "", 8, "", 0, 0, "",
         nullptr, true, "he does not", "8878", 0},
        // Rule 6: the first "95" far back takes the perfect.
        {"first auxiliary", Auxiliaries_Possession_Coordination, "on x tullut", 3, "9501", {"is", "x"}, "walk", "", 3,
         "k\xE4vell\xE4", 2, 0, "", nullptr, true, "has x walked", "958803", 0},
        // Rule 18: the last verb of the sentence takes "to".
        {"to at the end", Auxiliaries_Possession_Coordination, "menn\xE4", 1, "", {}, "go", "", 3, "menn\xE4", 0, 0, "",
         nullptr, true, "to go", "03", 0},
        // Rule 24: "ja" taken into the word's slot.
        {"and taken in", Auxiliaries_Possession_Coordination, "kissa ja koira", 1, "", {}, "cat", "", 1, "kissa", 0, 0, "",
         nullptr, false, "cat and", "", 2},
        // Rule 27: possession with "on".
        {"has", Auxiliaries_Possession_Coordination, "pojalla on", 1, "", {}, "boy", "", 1, "poika", 0, 0, "on", nullptr,
         true, "boy has", "88", 2},
        {"does not have", Auxiliaries_Possession_Coordination, "pojalla x", 1, "", {}, "boy", "", 1, "poika", 0, 0, "with",
         [](Engine& E) { E.token(3) = "ei ole"; }, true, "boy does not have", "88", 2},
        // Rule 30: a pending preposition before a lower-case word takes "the".
        {"preposition and the", Auxiliaries_Possession_Coordination, "x y talossa", 3, "0188", {"x", "y"}, "house", "", 1,
         "talo", 0, 0, "in", nullptr, true, "x y in the house", "018801", 0},
        {"preposition before a name", Auxiliaries_Possession_Coordination, "x y Turussa", 3, "0188", {"x", "y"}, "Turku",
         "", 2, "turku", 0, 0, "in", nullptr, true, "x y in Turku", "018801", 0},
        // Rule 40: the closing " of" alone goes before a verb.
        {"of before a verb", Auxiliaries_Possession_Coordination, "x tarjous tehd\xE4 nyt", 3, "0101", {"x", "offer of"}, "make",
         "", 3, "tehd\xE4", 0, 0, "", nullptr, false, "x offer make", "0101", 0},
        // Rule 43: "do" agrees with a singular noun.
        {"does", Auxiliaries_Possession_Coordination, "x kissa", 2, "95", {"Do"}, "cat", "", 1, "kissa", 0, 0, "", nullptr,
         false, "does cat", "95", 0},
        // Rule 54: a noun after an unmarked noun joins it.
        {"noun joins noun", Auxiliaries_Possession_Coordination, "auto talli", 2, "01", {"car"}, "garage", "", 1,
         "talli", 0, 0, "", nullptr, true, "car garage", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_7_Test, HeldVerbsGenitivesNegation) {
    const Case cases[] = {
        // Rule 5 at the first word: the flag two slots back cannot be read,
        // and the verb takes "to".
        {"to at the first word", Held_Verbs_Genitives_Negation, "menn\xE4 x", 1, "", {}, "go", "", 3, "menn\xE4", 0, 0,
         "", nullptr, true, "to go", "03", 0},
        // Rule 11: the word before the genitive with " of the ".
        {"of the", Held_Verbs_Genitives_Negation, "talon ovi", 2, "01", {"house"}, "door", "g1", 1, "ovi", 0, 0, "",
         nullptr, true, "door of the house", "88", 0},
        // Rule 21: a number, and an empty slot too.
        {"number", Held_Verbs_Genitives_Negation, "5", 1, "", {}, "5", "", 5, "", 0, 0, "", nullptr, true, "5", "05", 0},
        {"empty slot", Held_Verbs_Genitives_Negation, "x", 1, "", {}, "", "", 8, "", 0, 0, "", nullptr, true, "", "05", 0},
        // Rule 24: "per cent" after a number above 0.
        {"per cent", Held_Verbs_Genitives_Negation, "5 prosentin", 2, "05", {"5"}, "per cent", "", 1, "prosentti", 0, 0,
         "", Genitive, true, "5 per cent", "01", 0},
        {"per cent after 0", Held_Verbs_Genitives_Negation, "0 prosentin", 2, "05", {"0"}, "per cent", "", 1,
         "prosentti", 0, 0, "", Genitive, false, "0 per cent", "05", 0},
        // Rule 47: the adessive and "on": "has".
        {"adessive has", Held_Verbs_Genitives_Negation, "pojilla on", 1, "", {}, "boy", "", 1, "poika", 0, 1, "on",
         nullptr, true, "boys have", "88", 2},
        // Rule 48: a modal after "not" takes it.
        {"could not", Held_Verbs_Genitives_Negation, "ei h\xE4n voisi", 3, "7829", {"not", "he"}, "could", "", 3, "voida",
         1, 0, "", nullptr, false, " he could not", "8829", 0},
        // Rule 49: "does not" before a main verb.
        {"does not", Held_Verbs_Genitives_Negation, "ei h\xE4n laula", 3, "7829", {"not", "he"}, "sing", "", 3, "laulaa",
         0, 0, "", nullptr, true, " he does not sing", "882988", 0},
        {"do not", Held_Verbs_Genitives_Negation, "ei he laula", 3, "7829", {"not", "they"}, "sing", "", 3, "laulaa", 0,
         0, "", Previous_Plural, true, " they do not sing", "882988", 0},
        // Rule 58: "become" before an adverb in -sti; the verb coded "03".
        {"become", Held_Verbs_Genitives_Negation, "on nopeasti tullut", 3, "9505", {"is", "quickly"}, "become rich", "", 3,
         "tulla", 2, 0, "", [](Engine& E) { E.Found_Flag = 1; }, true, "has become quickly rich", "950503", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_7_Test, IsAreMerge) {
    // "are" after a singular noun reads "is", the noun in front of it.
    At("x y talo", 3, "8803", {"x", "are big"}, "house");
    Word(1, "talo");
    E.Previous_Verb_Form_Code = 2;
    Stage_7 R(E);
    EXPECT_EQ(R.Held_Verbs_Genitives_Negation(), Flow::Finished);
    EXPECT_EQ(s(3), "house is big");
    EXPECT_EQ(s(2), ", ");
    EXPECT_EQ(codes(), "8888");
    // A slot that begins with neither leaves everything, the flag too.
    At("x y talo", 3, "8803", {"x", "has big"}, "house");
    Word(1, "talo");
    long flag = 0;
    Merge_Is_Are(E, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(s(3), "has big");
    EXPECT_EQ(p(), 5);
    // A flag left set by a name phrase earlier in the chain does not make
    // the rule finish when the merge does nothing.
    At("x y talo", 3, "8803", {"x", "has big"}, "house");
    Word(1, "talo");
    E.Previous_Verb_Form_Code = 2;
    E.Rule_Fired_Flag = 1;
    Stage_7 R2(E);
    R2.Held_Verbs_Genitives_Negation();
    EXPECT_EQ(s(5), "house");
    EXPECT_EQ(E.Rule_Fired_Flag, 1);
}

TEST_F(Stage_7_Test, StageHandsOnToStageEight) {
    // A word that no rule of stage 7 finishes is coded by stage 8's head.
    At("talo", 1, "", {}, "house");
    Word(1, "talo");
    Finnish_English_Rules_7(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    // One that stage 7 finishes keeps its single code.
    At("menn\xE4", 1, "", {}, "go");
    Word(3, "menn\xE4");
    Finnish_English_Rules_7(E);
    EXPECT_EQ(codes(), "03");
    EXPECT_EQ(s(1), "to go");
}

}  // namespace
}  // namespace kv
