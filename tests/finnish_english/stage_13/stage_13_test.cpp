// Rule stage 13: each block of its rule list on small sentences in the
// making (the block run alone, so that what the chain end does cannot blur
// what the block did), and the stage as the chain runs it: strict, its first
// fault ends the list and the word's chain, and a word it did not finish
// gets its code from the chain end, or after a fault the code of its class.
#include "finnish_english/stage_13/stage_13.h"
#include "finnish_english/stage_13/stage_13_blocks.h"
#include "finnish_english/stage_block_test.h"
#include "lexicon/lexicon.h"

namespace kv {
namespace {

using Case = test::Block_Case;
using test::Genitive;
using test::Her;
using test::Previous_Genitive;
using test::Previous_Pending_His;
using test::Previous_Pending_In;
using test::Previous_Plural;
using test::Previous_Verb;
using test::Question;

using namespace stage_13;
using namespace test::stage_13_blocks;

// GoogleTest builds a new fixture for each test, so the dictionaries and word lists are made anew
// every time. The engine E is shared by the setup functions, the blocks and the checks. Words and
// separators alternate in it: word n of a sentence is token 2n-1 and the separator after it token
// 2n, and slots are numbered the same way, so the second word has j() and p() equal to 3. Codes
// and marks take two characters for each word.
struct Stage_13_Test : test::Stage_Block_Test {
    void SetUp() override {
        // The base fixture sets itself up first; the larger dictionary and the word lists below
        // are then put on top of it, so this call must stay ahead of them.
        Stage_Block_Test::SetUp();
        // A comparative (class 5) and a word in -mpi that is none.
        auto entries = test::Finnish_Entries();
        // An entry is a Finnish word with its list of class and translation pairs. The look two
        // words ahead in MuchAndAComparativeTwoWordsOn needs both new words: "isompi" must be
        // found as a modifier, and "lampi" must be found too, but as a noun.
        entries.push_back({"isompi", {{5, "bigger"}}});
        entries.push_back({"lampi", {{1, "pond"}}});
        // The two entries were appended at the end, out of order, so the list is sorted again
        // before it is written.
        test::Sort_Entries(entries);
        Write_Dictionary("Finnish.db", "English.wds", entries);
        // The files must be written before this call, because the engine takes its dictionary from
        // them.
        Load_Dictionaries(E);
        Finnish_Source();
        // The word lists of a Finnish-to-English translation.
        Set_Finnish_Source_Lists(E);
        // The strings hold one byte for each letter, \xE4 being the a with dots. A hex escape
        // swallows all hex digits after it, so a letter from a to f right behind one would need
        // the literal split in two. Every word of the list has a blank on both sides, the first
        // and the last included. The assignment follows the call that fills the lists, so this
        // value is the one that holds.
        E.Finnish_Postpositions = " j\xE4lkeen alla edess\xE4 ";
    }
    // Takes a half-open range: end points one past the last row and is not read. The rows run in
    // table order on the same engine, so a row must set all the state it depends on and not count
    // on the row before it.
    void Run(const Case* begin, const Case* end) {
        for (const Case* c = begin; c != end; ++c) Expect(*c);
    }
};

// The setup functions have the plain signature that a table row can store as a pointer; a row with
// nothing more to set holds nullptr. This one gives the engine a verb that still waits for its
// place: with "go" in the slot the block writes "want to go".
void Held_Verb_Want(Engine& E) { E.Held_Verb = "want"; }

// Many rows come in pairs that differ in one condition, so that both sides of a rule are held. "on
// talolla" becomes "does the car have" only with the question set, and stays "is on car" without
// it. A noun after "ja" gets its code at once, but not with a word pending, after a modifier or as
// the first word.
TEST_F(Stage_13_Test, OpeningRules) {
    // A row gives its name, the block, the sentence, the number of the word in the making, the
    // codes and slots before it, then its slot, marks, class, headword, verb form, plural flag,
    // pending word and setup function. The results follow: whether the block finishes the word,
    // the text, the codes and how far the source index moved. For "talolla on" that last number is
    // 2: "on" and one separator are used up, so the index goes from 1 to 3 and the driver does not
    // meet "on" again.
    const Case cases[] = {
        {"former before a comparative", Opening_Rules, "entinen isompi", 2, "05", {"former"}, "bigger", "", 5, "isompi",
         0, 0, "", nullptr, false, "even more bigger", "05", 0},
        {"untranslated word before a plural verb", Opening_Rules, "xyz juoksevat", 2, "01", {"xyz"}, "run", "", 3,
         "juosta", 0, 1, "", nullptr, false, "xyz run", "88", 0},
        {"held verb with to", Opening_Rules, "talo menee", 2, "01", {"house"}, "go", "", 3, "menn\xE4", 0, 0, "",
         Held_Verb_Want, true, "house want to go", "0103", 0},
        {"is on as does have", Opening_Rules, "on talolla", 2, "95", {"is"}, "on car", "", 1, "talo", 0, 0, "", Question,
         true, "does the car have", "9588", 0},
        {"is with a phrase as does have", Opening_Rules, "on talolla", 2, "95", {"Is"}, "with red car", "", 9, "talo", 0,
         0, "", Question, true, "does red car have", "9588", 0},
        {"no question without its mark", Opening_Rules, "on talolla", 2, "95", {"is"}, "on car", "", 2, "talo", 0, 0, "",
         nullptr, false, "is on car", "95", 0},
        {"auxiliary", Opening_Rules, "on", 1, "", {}, "is", "", 95, "olla", 0, 0, "", nullptr, true, "is", "95", 0},
        // Rules 9 to 12: default codes after a function word only.
        {"noun after a function word", Opening_Rules, "ja talo", 2, "88", {"and"}, "house", "", 1, "talo", 0, 0, "",
         nullptr, true, "and house", "8801", 0},
        {"genitive after a function word", Opening_Rules, "ja talon", 2, "88", {"and"}, "house", "", 1, "talo", 0, 0,
         "", Genitive, true, "and house", "8801", 0},
        {"modifier after a pronoun", Opening_Rules, "h\xE4n iso", 2, "29", {"he"}, "big", "", 5, "iso", 0, 0, "",
         nullptr, true, "he big", "2905", 0},
        {"particle after an auxiliary", Opening_Rules, "on usein", 2, "95", {"is"}, "often", "", 8, "usein", 0, 0, "",
         nullptr, true, "is often", "9588", 0},
        {"no default code after a modifier", Opening_Rules, "iso talo", 2, "05", {"big"}, "house", "", 1, "talo", 0, 0,
         "", nullptr, false, "big house", "05", 0},
        {"no default code for the first word", Opening_Rules, "talo", 1, "", {}, "house", "", 1, "talo", 0, 0, "",
         nullptr, false, "house", "", 0},
        {"a pending word keeps it", Opening_Rules, "ja talossa", 2, "88", {"and"}, "house", "", 1, "talo", 0, 0, "in",
         nullptr, false, "and house", "88", 0},
        // Rules 14 to 17: "on" and "oli" consumed.
        {"X has", Opening_Rules, "talolla on", 1, "", {}, "house", "", 1, "talo", 0, 0, "on", nullptr, false,
         "house has", "", 2},
        {"Xs have", Opening_Rules, "taloilla on", 1, "", {}, "houses", "", 1, "talo", 0, 1, "on", nullptr, false,
         "houses have", "", 2},
        {"X had", Opening_Rules, "talolla oli", 1, "", {}, "house", "", 1, "talo", 0, 0, "on", nullptr, false,
         "house had", "", 2},
        {"on X before on", Opening_Rules, "talolla on", 1, "", {}, "on house", "", 1, "talo", 0, 0, "", nullptr, false,
         "house has", "", 2},
    };
    Run(std::begin(cases), std::end(cases));
}

// The block has to look past "kissa" to decide about "paljon", and the lookup of the third word
// overwrites the engine's current word data. Both outcomes are therefore checked: the find, which
// keeps the new data, and the failure, which must put the old data back.
TEST_F(Stage_13_Test, MuchAndAComparativeTwoWordsOn) {
    // Found as a modifier: one slot "much bigger than"; the word between
    // moves to the comparative's place, which the driver reaches next.
    At("paljon kissa isompi", 1, "", {}, "much");
    Word(8, "paljon");
    // The stage object is made after At and Word have prepared the engine, and every further
    // sentence in a test gets an object of its own, so nothing held in one carries over to the
    // next.
    Stage_13 R(E);
    EXPECT_EQ(R.Opening_Rules(), Flow::Go_On);
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(s(1), "much bigger than");
    // The index went from token 1 to token 3. The driver's next step of two leads to token 5,
    // where "isompi" stood and "kissa" stands now, so the noun is still translated and the
    // comparative is not translated twice.
    EXPECT_EQ(j(), 3);
    EXPECT_EQ(E.token(5), "kissa");
    // The slot now ends in a comparative, so the word goes on with the class found for "isompi",
    // 5, and no longer with the 8 it came in with.
    EXPECT_EQ(E.Word_Class, 5);
    // Found as something else: given up, and the word stays as it was.
    At("paljon kissa lampi", 1, "", {}, "much");
    Word(8, "paljon");
    Stage_13 R2(E);
    EXPECT_EQ(R2.Opening_Rules(), Flow::Go_On);
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(s(1), "much");
    EXPECT_EQ(j(), 1);
    // "lampi" is in the dictionary with class 1, so the lookup itself succeeds. Class and headword
    // must come back to those of "paljon", or the later rules would treat "much" as the noun
    // "pond".
    EXPECT_EQ(E.Word_Class, 8);
    EXPECT_EQ(E.Headword, "paljon");
    // The successful lookup must leave no trace here either: the flag has to read 0 once the
    // attempt is given up.
    EXPECT_EQ(E.Found_Flag, 0);
}

// Works from Source_Index, so it can run only when the sentence and the word's position are in
// place. For the second word the index is 3 and the separator changed is token 2, the one between
// the two words.
void Split_Hyphen_Before(Engine& E) { E.token(E.Source_Index - 1) = " -"; }

TEST_F(Stage_13_Test, CoordinationGenitiveNumberMerges) {
    // Merging shows in the codes, since an absorbed slot takes its code with it. "big", "and" and
    // "beautiful" start with "0188" before the third word; all three end up in one slot, and "05"
    // is the only code left. Where the codes end up empty and the word is not finished, as in "5
    // hundred", the merge is done but the code is still to come from a later rule. With "five" in
    // place of the digits the slots stay apart and "05" remains.
    const Case cases[] = {
        {"verb after an -ing verb", Coordination_Genitive_Number_Merges, "alkaa menn\xE4", 2, "03", {"starting"}, "go",
         "", 3, "menn\xE4", 0, 0, "", Previous_Verb, true, "starting to go", "0303", 0},
        {"modifier and modifier", Coordination_Genitive_Number_Merges, "iso ja kaunis", 3, "0188", {"big", "and"},
         "beautiful", "", 5, "kaunis", 0, 0, "", nullptr, true, "big and beautiful", "05", 0},
        {"a marked modifier stays apart", Coordination_Genitive_Number_Merges, "iso ja kaunis", 3, "0188",
         {"big", "and"}, "beautiful", "pr", 5, "kaunis", 0, 0, "", nullptr, false, "big and beautiful", "0188", 0},
        {"in terms of", Coordination_Genitive_Number_Merges, "kulujen kannalta", 2, "01", {"costs"}, "in terms of", "",
         9, "kannalta", 0, 0, "", nullptr, true, "in terms of costs", "88", 0},
        {"trailing by", Coordination_Genitive_Number_Merges, "iso tekem\xE4", 2, "05", {"big"}, "made by", "", 5, "x", 0,
         0, "", nullptr, false, "big made", "05", 0},
        {"genitive pair", Coordination_Genitive_Number_Merges, "kissan ja koiran", 3, "0188", {"cat", "and"}, "dog",
         "g1", 1, "koira", 0, 0, "", Genitive, true, "cat and dog", "01", 0},
        {"capitalised genitive after a verb", Coordination_Genitive_Number_Merges, "n\xE4kee Matin", 2, "03", {"sees"},
         "Matti", "", 2, "matti", 0, 0, "", Genitive, true, "sees Matti", "8801", 0},
        {"clause-final word before a placed preposition", Coordination_Genitive_Number_Merges, "talossa kissa", 2, "01",
         {"In the house"}, "cat", "pr", 1, "kissa", 0, 0, "", nullptr, true, "cat in the house", "01", 0},
        {"genitive after a genitive and a modifier", Coordination_Genitive_Number_Merges, "yksi kaksi kolme", 3, "0105",
         {"x", "big"}, "door", "  g1", 1, "kolme", 0, 0, "", Genitive, true, "x big door", "0101", 0},
        {"digits and a number word", Coordination_Genitive_Number_Merges, "5 sataa", 2, "05", {"5"}, "hundred", "", 5,
         "sata", 0, 0, "", nullptr, false, "5 hundred", "", 0},
        {"a number word after a number word", Coordination_Genitive_Number_Merges, "viisi sataa", 2, "05", {"five"},
         "hundred", "", 5, "sata", 0, 0, "", nullptr, false, "five hundred", "05", 0},
        {"after a split-off hyphen", Coordination_Genitive_Number_Merges, "koti talo", 2, "01", {"home"}, "house", "", 1,
         "talo", 0, 0, "", Split_Hyphen_Before, false, "home house", "", 0},
    };
    Run(std::begin(cases), std::end(cases));
    // Rule 23: the next word loses its hyphen; the separator before it says so.
    At("talo -kissa", 1, "", {}, "house");
    Word(1, "talo");
    Stage_13 R(E);
    R.Coordination_Genitive_Number_Merges();
    // "-kissa" was token 3. The hyphen moves into token 2, which then looks just as
    // Split_Hyphen_Before leaves it. That separator is what makes the second word join the first
    // when its own turn comes, as "home house" does in the table.
    EXPECT_EQ(E.token(3), "kissa");
    EXPECT_EQ(E.token(2), " -");
}

// The rule goes by the ending of the previous headword, which the sentence alone does not put into
// the engine, so it is set here to a word in -yys.
void Previous_Uus(Engine& E) { E.Previous_Headword = "yst\xE4vyys"; }
// Replaces the separator right after the word in the making. For the second and last word of
// "miksi tuli" that is token 4, the closing full stop, so the sentence turns into a question.
void Question_After(Engine& E) { E.token(E.Source_Index + 1) = "?"; }
// The held verb is already inflected, and the expected texts show it unchanged between the subject
// and the next word: "he waits car". Two blocks are tested with it, each with a pending "in" on
// the current word.
void Held_Verb_Waits(Engine& E) { E.Held_Verb = "waits"; }

TEST_F(Stage_13_Test, VerbsTitlesQuestions) {
    // Most of these rules correct a slot written earlier, once a later word shows that it was
    // wrong. "Does" becomes "Do" when the subject turns out plural, "thousands of" loses its "of"
    // before a verb, and "Why do" becomes "Why did" when the verb is past. The codes then stay as
    // they were and the word goes on. "sit\xE4" is different: its slot is given up, so its code
    // "29" goes and the verb takes its place.
    const Case cases[] = {
        {"verb after a noun in -yys", Verbs_Titles_Questions, "yst\xE4vyys kest\xE4\xE4", 2, "01", {"friendship"},
         "lasts", "", 3, "kest\xE4\xE4", 0, 0, "", Previous_Uus, true, "friendship lasts", "0103", 0},
        {"base form after many", Verbs_Titles_Questions, "monet tulla", 2, "05", {"many"}, "come", "", 3, "tulla", 0, 0,
         "", nullptr, true, "many come", "0503", 0},
        {"se after is", Verbs_Titles_Questions, "on se", 2, "95", {"is"}, "it", "", 9, "se", 0, 0, "", nullptr, false,
         "is the", "95", 0},
        {"Does for a plural subject", Verbs_Titles_Questions, "yksi kaksi kolme", 3, "9501", {"Does", "x"}, "cats", "",
         1, "kolme", 0, 1, "", nullptr, false, "Do x cats", "9501", 0},
        {"from here", Verbs_Titles_Questions, "yksi kaksi", 2, "01", {"from here"}, "road", "", 1, "kaksi", 0, 0, "from",
         nullptr, false, "from this road", "01", 0},
        {"sit\xE4 gives its slot up", Verbs_Titles_Questions, "sit\xE4 tekee", 2, "29", {"it"}, "does", "", 3,
         "tehd\xE4", 0, 0, "", nullptr, false, "does ", "", 0},
        {"first of two nouns absorbed", Verbs_Titles_Questions, "yksi kaksi kolme", 3, "0101", {"x", "y"}, "z", "", 1,
         "kolme", 0, 0, "of", nullptr, false, "x y z", "8801", 0},
        {"thousands of is", Verbs_Titles_Questions, "tuhannet on", 2, "01", {"thousands of"}, "is", "", 95, "olla", 0, 0,
         "", nullptr, false, "thousands are", "01", 0},
        {"a past question", Verbs_Titles_Questions, "miksi tuli", 2, "88", {"Why do"}, "come", "", 3, "tulla", 1, 0, "",
         Question_After, false, "Why did come", "88", 0},
        {"held verb after the previous word", Verbs_Titles_Questions, "yksi kaksi", 2, "01", {"he"}, "car", "", 1,
         "kaksi", 0, 0, "in", Held_Verb_Waits, false, "he waits car", "01", 0},
    };
    Run(std::begin(cases), std::end(cases));
    // Rules 34 and 41: "be" and modal words become auxiliaries but go on.
    At("voi", 1, "", {}, "can");
    Word(3, "voida");
    Stage_13 R(E);
    EXPECT_EQ(R.Verbs_Titles_Questions(), Flow::Go_On);
    // The class came in as 3. Since the block goes on, the rules after it already see 95 and treat
    // "can" as an auxiliary.
    EXPECT_EQ(E.Word_Class, 95);
}

// Slot 2 is the separator between the first and the second word, so this fits only rows whose
// current word is the third. It is the one difference between "x, house is running" and "x house
// run".
void Comma_Before_Previous(Engine& E) { E.slot(2) = ", "; }
// Marks the word as one with an -ing form. The slot still holds the bare "sing"; the rule builds
// "is singing" from it.
void Ing_Form(Engine& E) { E.Ing_Form_Flag = 1; }

TEST_F(Stage_13_Test, AfterNounRules) {
    // The marks belong to the words in order, two characters each, so "g1" stands for the first
    // word. With it "John" becomes "John's", or "boys'" when the previous word is set as plural.
    // Over three words the marked phrase moves behind its noun: "house", "big" and "door" become
    // "big door of the house" in one slot, and the codes "0105" shrink to "88", because a noun
    // phrase with a preposition in it no longer counts as a plain noun.
    const Case cases[] = {
        {"base form after a noun after punctuation", After_Noun_Rules, "yksi talo juosta", 3, "8801", {"x", "house"},
         "run", "", 3, "juosta", 0, 0, "", Comma_Before_Previous, true, "x, house is running", "880103", 0},
        {"no -ing form without the comma", After_Noun_Rules, "yksi talo juosta", 3, "8801", {"x", "house"}, "run", "", 3,
         "juosta", 0, 0, "", nullptr, false, "x house run", "8801", 0},
        {"to after an auxiliary and a noun", After_Noun_Rules, "on aika menn\xE4", 3, "9501", {"is", "time"}, "go", "",
         3, "menn\xE4", 0, 0, "", nullptr, true, "is time to go", "950103", 0},
        {"couple of", After_Noun_Rules, "pari taloa", 2, "05", {"couple"}, "house", "", 1, "talo", 0, 0, "", nullptr,
         false, "couple of house", "05", 0},
        {"-minen after a genitive", After_Noun_Rules, "Matin kirjoittamisen", 2, "01", {"John"}, "writing", "g1", 1,
         "kirjoittaminen", 0, 0, "", nullptr, true, "John's writing", "01", 0},
        {"-minen after plural genitives", After_Noun_Rules, "poikien kirjoittamisen", 2, "01", {"boys"}, "writing", "g1",
         1, "kirjoittaminen", 0, 0, "", Previous_Plural, true, "boys' writing", "01", 0},
        {"is still before a participle", After_Noun_Rules, "on yh\xE4 x n\xE4hty", 3, "9588", {"is still", "x"}, "seen",
         "", 3, "n\xE4hd\xE4", 3, 0, "", nullptr, false, "has still x seen", "9588", 0},
        {"number word after digits", After_Noun_Rules, "5 sataa", 2, "05", {"5"}, "hundred", "", 5, "sata", 0, 0, "",
         nullptr, true, "5 hundred", "05", 0},
        {"passive agent after a genitive", After_Noun_Rules, "Matin kirjoittama", 2, "01", {"John"}, "written by", "", 3,
         "kirjoittaa", 0, 0, "", Previous_Genitive, true, "John written by", "0103", 0},
        {"genitive, modifier, noun", After_Noun_Rules, "talon iso ovi", 3, "0105", {"house", "big"}, "door", "g1", 1,
         "ovi", 0, 0, "", nullptr, true, "big door of the house", "88", 0},
        {"preposition phrase, modifier, noun", After_Noun_Rules, "talossa iso ovi", 3, "0105", {"in the house", "big"},
         "door", "pr", 1, "ovi", 0, 0, "", nullptr, true, "big door in the house", "88", 0},
        {"genitive after an unmarked noun", After_Noun_Rules, "yksi talon", 2, "01", {"x"}, "house", "", 1, "talo", 0, 0,
         "", Genitive, true, "x house", "0101", 0},
    };
    Run(std::begin(cases), std::end(cases));
    // Rules 64 and 65 make a blank after the word a comma, and leave the
    // sentence's closing punctuation alone.
    At("talon iso ovi on", 3, "0105", {"house", "big"}, "door", "g1");
    Word(1, "ovi");
    Stage_13 R(E);
    EXPECT_EQ(R.After_Noun_Rules(), Flow::Finished);
    // "ovi" is the third word, token 5, so token 6 is the separator behind it. It was a blank,
    // since "on" follows.
    EXPECT_EQ(E.token(6), ", ");
    At("talon iso ovi", 3, "0105", {"house", "big"}, "door", "g1");
    Word(1, "ovi");
    Stage_13 R2(E);
    EXPECT_EQ(R2.After_Noun_Rules(), Flow::Finished);
    // Without "on" the same token holds the full stop that ends the sentence, and it must come
    // through unchanged.
    EXPECT_EQ(E.token(6), ".");
}

// For the row where only punctuation follows: the held verb has no later word to wait for, so it
// goes behind the noun as "house stands". The slot now ends in a verb and gets 88, not the noun's
// 01.
void Held_Verb_Stands(Engine& E) { E.Held_Verb = "stands"; }
// The previous word's preposition is already written into its slot, "from the house". The engine
// also keeps it by itself, and the rule for "pois" needs it there to see that "away" belongs in
// front.
void From_Before(Engine& E) { E.Previous_Pending_Word = "from"; }

TEST_F(Stage_13_Test, PossessivesNamesWordChoices) {
    // A word can be finished without a code of its own. "away" goes in front of "from the house"
    // in the previous slot, whose "01" then stands for both, so the codes do not grow. The
    // opposite happens with "own house": the previous slot is merged and its "05" removed, but the
    // word goes on, so the codes are empty for the moment.
    const Case cases[] = {
        {"own after a possessive", Possessives_Names_Word_Choices, "oma talo", 2, "05", {"own"}, "house", "", 1, "talo",
         0, 0, "his", nullptr, false, "own house", "", 0},
        {"a participle in to be", Possessives_Names_Word_Choices, "yksi tehtyn", 2, "03", {"x"}, "to be done", "", 3,
         "x", 0, 0, "", nullptr, false, "x done", "03", 0},
        {"lis\xE4\xE4 after a modifier", Possessives_Names_Word_Choices, "paljon lis\xE4\xE4", 2, "05", {"much"}, "add",
         "", 3, "lis\xE4t\xE4", 0, 0, "", nullptr, false, "much more", "05", 0},
        {"has after a plural noun", Possessives_Names_Word_Choices, "yksi kaksi", 2, "01", {"cats"}, "has eaten", "", 3,
         "kaksi", 0, 0, "", Previous_Plural, false, "cats have eaten", "01", 0},
        {"held verb before punctuation", Possessives_Names_Word_Choices, "yksi talo", 2, "01", {"x"}, "house", "", 1,
         "talo", 0, 0, "", Held_Verb_Stands, true, "x house stands", "0188", 0},
        {"pois after from", Possessives_Names_Word_Choices, "talosta pois", 2, "01", {"from the house"}, "away", "", 8,
         "pois", 0, 0, "", From_Before, true, "away from the house", "01", 0},
        {"persons before a plural noun", Possessives_Names_Word_Choices, "yksi kaksi", 2, "05", {"young persons"}, "men",
         "", 1, "kaksi", 0, 1, "", nullptr, false, "young men", "05", 0},
        {"-ing of a -minen word after -mista", Possessives_Names_Word_Choices, "kirja kirjoittamista", 2, "01", {"book"},
         "writing", "", 1, "kirjoittaminen", 0, 0, "", nullptr, true, "writing of the book", "88", 0},
        {"with before on", Possessives_Names_Word_Choices, "kanssa on", 1, "", {}, "with friend", "", 9, "kanssa", 0, 0,
         "", nullptr, false, "on friend", "", 0},
    };
    Run(std::begin(cases), std::end(cases));
    // Rule 76 is written in lower case only.
    At("h\xE4net", 1, "", {}, "Me");
    Word(1, "h\xE4n");
    Stage_13 R(E);
    R.Possessives_Names_Word_Choices();
    // "Me" must not match, so the class stays 1; the word "him" below is changed to 98. A
    // comparison that ignored case would make both of them 98.
    EXPECT_EQ(E.Word_Class, 1);
    At("h\xE4net", 1, "", {}, "him");
    Word(1, "h\xE4n");
    Stage_13 R2(E);
    R2.Possessives_Names_Word_Choices();
    EXPECT_EQ(E.Word_Class, 98);
}

TEST_F(Stage_13_Test, PerfectsCapitalsTitles) {
    // The last two rows differ only in the pending word. Without one the name merges with the
    // adjective, its code goes ("8801" to "88") and the word goes on. With "in" pending the
    // preposition must stand before the name, so the block writes "in Matti's big" itself and
    // finishes the word with "05". Their marks begin with two blanks because the genitive is the
    // second word.
    const Case cases[] = {
        {"to be from a -van participle", Perfects_Capitals_Titles, "yksi tekev\xE4n", 2, "01", {"x"}, "to be doing", "",
         3, "tehd\xE4", 0, 0, "", nullptr, true, "x to be doing", "0188", 0},
        {"capital second letter", Perfects_Capitals_Titles, "ABB", 1, "", {}, "ABB", "", 1, "abb", 0, 0, "", nullptr,
         true, "ABB", "01", 0},
        {"a lower-case word is no name", Perfects_Capitals_Titles, "talo", 1, "", {}, "house", "", 1, "talo", 0, 0, "",
         nullptr, false, "house", "", 0},
        {"has been", Perfects_Capitals_Titles, "yksi kaksi", 2, "01", {"he"}, "has been seen", "", 3, "kaksi", 0, 0, "",
         nullptr, true, "he has been seen", "0103", 0},
        {"to have before a genitive noun", Perfects_Capitals_Titles, "yksi kaksi kolme", 3, "0103", {"x", "to have big"},
         "house", "", 1, "kolme", 0, 0, "", Genitive, false, "x big house", "0105", 0},
        {"without is a modifier", Perfects_Capitals_Titles, "ilman taloa", 2, "08", {"without"}, "house", "", 1, "talo",
         0, 0, "", nullptr, false, "without house", "05", 0},
        {"name in the genitive before an adjective", Perfects_Capitals_Titles, "ja Matin iso", 3, "8801",
         {"and", "Matti"}, "big", "  g1", 5, "iso", 0, 0, "", nullptr, false, "and Matti's big", "88", 0},
        {"the same with a pending word", Perfects_Capitals_Titles, "ja Matin iso", 3, "8801", {"and", "Matti"}, "big",
         "  g1", 5, "iso", 0, 0, "in", nullptr, true, "and in Matti's big", "8805", 0},
    };
    Run(std::begin(cases), std::end(cases));
}


TEST_F(Stage_13_Test, SentencePatternsPostpositionsDates) {
    // Several rows depend on the word that comes next in the source. "talo" is finished as a noun
    // at once because "j\xE4lkeen" is in the postposition list filled by SetUp, and "toukokuun"
    // takes the 5 with it and moves the index by 2. "j\xE4tti" came from the dictionary as the
    // noun "giant"; after "he" it is rewritten as a verb, so it gets 03 and not the 01 of the
    // class it came in with.
    const Case cases[] = {
        {"wait for", Sentence_Patterns_Postpositions_Dates, "odottaa bussia", 2, "03", {"wait"}, "bus", "", 1, "bussi", 0,
         0, "", nullptr, false, "wait for bus", "03", 0},
        {"j\xE4tti as left", Sentence_Patterns_Postpositions_Dates, "h\xE4n j\xE4tti", 2, "01", {"he"}, "giant", "", 1,
         "j\xE4tti", 0, 0, "", nullptr, true, "he left", "0103", 0},
        {"a noun before a postposition", Sentence_Patterns_Postpositions_Dates, "iso talo j\xE4lkeen", 2, "01", {"big"},
         "house", "", 1, "talo", 0, 0, "", nullptr, true, "big house", "0101", 0},
        {"a by phrase moved forward", Sentence_Patterns_Postpositions_Dates, "talo rakentamalla", 2, "01", {"house"},
         "by building", "", 1, "x", 0, 0, "", nullptr, true, "by building house", "88", 0},
        {"there is no", Sentence_Patterns_Postpositions_Dates, "rahaa ei ole", 1, "", {}, "money", "", 5, "raha", 0, 0,
         "", nullptr, false, "there is no money", "", 0},
        {"to be after a to infinitive", Sentence_Patterns_Postpositions_Dates, "yksi kaksi", 2, "01", {"to go"},
         "to be free", "", 5, "kaksi", 0, 0, "", nullptr, true, "to go, to be free", "0188", 0},
        {"month and day number", Sentence_Patterns_Postpositions_Dates, "toukokuun 5", 1, "", {}, "may", "", 1,
         "toukokuu", 0, 0, "", Genitive, false, "may 5", "", 2},
    };
    Run(std::begin(cases), std::end(cases));
    // Rule 109 makes the separator a comma, but never the closing punctuation.
    At("talo rakentamalla on", 2, "01", {"house"}, "by building");
    Word(1, "x");
    Stage_13 R(E);
    EXPECT_EQ(R.Sentence_Patterns_Postpositions_Dates(), Flow::Finished);
    // The word is the second, so the separator behind it is token 4. The phrase now stands in
    // front of "house", and the comma takes the place of the blank before "on".
    EXPECT_EQ(E.token(4), ", ");
    At("talo rakentamalla", 2, "01", {"house"}, "by building");
    Word(1, "x");
    Stage_13 R2(E);
    EXPECT_EQ(R2.Sentence_Patterns_Postpositions_Dates(), Flow::Finished);
    EXPECT_EQ(E.token(4), ".");
    // Rule 104: "yhä" and "on" leave the sentence to "there is still".
    At("talo kissa yh\xE4 on", 2, "01", {"house"}, "cat");
    Word(1, "kissa");
    Stage_13 R3(E);
    R3.Sentence_Patterns_Postpositions_Dates();
    EXPECT_EQ(s(1), "there is still house");
    // The two words are used up by emptying their tokens, 5 and 7, and not by moving the index
    // past them. "kissa" itself stands between "talo" and these words and is still in the making.
    EXPECT_EQ(E.token(5), "");
    EXPECT_EQ(E.token(7), "");
}

TEST_F(Stage_13_Test, WordSensesNegatedPerfects) {
    // The capital in the source decides about listed names, whatever the dictionary gave: "lumi"
    // turns a name into "snow", and "Lumi" turns "snow" into the name. For "ei tullut kukaan" the
    // subject comes last, so the block looks ahead, writes "nobody came" over the "not" in the
    // previous slot, changes its code from 78 to 01 and uses up "kukaan", which moves the index by
    // 2.
    const Case cases[] = {
        {"Onni", Word_Senses_Negated_Perfects, "Onni", 1, "", {}, "luck", "", 1, "onni", 0, 0, "", nullptr, false, "Onni",
         "", 0},
        {"older after a numeral", Word_Senses_Negated_Perfects, "kaksi vanhemmasta", 2, "05", {"two"}, "older", "Nu", 5,
         "vanhempi", 0, 0, "", nullptr, true, "two of parents", "0588", 0},
        {"-massa as a progressive", Word_Senses_Negated_Perfects, "mies laulamassa", 2, "01", {"man"}, "sing", "", 3,
         "laulaa", 0, 0, "", Ing_Form, true, "man is singing", "0188", 0},
        {"do not before a perfect", Word_Senses_Negated_Perfects, "ei h\xE4n tullut", 3, "7801", {"do not", "he"},
         "come", "", 3, "tulla", 2, 0, "", nullptr, false, "have not he come", "7801", 0},
        {"postposition before its nouns", Word_Senses_Negated_Perfects, "yksi talon edess\xE4", 3, "0101",
         {"in", "house"}, "front", "pr", 81, "edess\xE4", 0, 0, "", nullptr, true, "front the house in", "88", 0},
        {"listed name as a common noun", Word_Senses_Negated_Perfects, "lumi", 1, "", {}, "lumi", "", 2, "lumi", 0, 0, "",
         nullptr, false, "snow", "", 0},
        {"listed name with a capital", Word_Senses_Negated_Perfects, "Lumi", 1, "", {}, "snow", "", 1, "lumi", 0, 0, "",
         nullptr, false, "Lumi", "", 0},
        {"nobody", Word_Senses_Negated_Perfects, "ei tullut kukaan", 2, "78", {"not"}, "came", "", 3, "tulla", 0, 0, "",
         nullptr, false, "nobody came", "01", 2},
        {"two modifiers", Word_Senses_Negated_Perfects, "hyvin iso", 2, "05", {"very"}, "big", "", 5, "iso", 0, 0, "",
         nullptr, true, "very big", "05", 0},
        {"paikkaa as a verb", Word_Senses_Negated_Perfects, "yksi paikkaa", 2, "01", {"x"}, "place", "", 1, "paikka", 0,
         0, "", nullptr, false, "x patch up", "01", 0},
    };
    Run(std::begin(cases), std::end(cases));
}

TEST_F(Stage_13_Test, VerbFinishingAuxiliaryRepairs) {
    // The first two rows show what counts as a base form: the source word "juosta" equals its
    // headword, so the verb is finished with 03, while "juoksi" has the same headword but another
    // form and goes on without a code. The row with "mies" needs the "on" that follows it, which
    // shows that the clause is not over and that the noun may keep a slot of its own.
    const Case cases[] = {
        {"base-form verb after -sti", Verb_Finishing_Auxiliary_Repairs, "nopeasti juosta", 2, "05", {"quickly"}, "run",
         "", 3, "juosta", 0, 0, "", nullptr, true, "quickly run", "0503", 0},
        {"an inflected verb goes on", Verb_Finishing_Auxiliary_Repairs, "nopeasti juoksi", 2, "05", {"quickly"}, "run",
         "", 3, "juosta", 0, 0, "", nullptr, false, "quickly run", "05", 0},
        {"genitive after be and a modifier", Verb_Finishing_Auxiliary_Repairs, "on iso talon", 3, "9505", {"is", "big"},
         "house", "", 1, "talo", 0, 0, "", Genitive, true, "is big house", "950501", 0},
        {"word joined to a to be phrase", Verb_Finishing_Auxiliary_Repairs, "yksi kaksi", 2, "01", {"to be free"}, "man",
         "", 1, "kaksi", 0, 0, "to be", nullptr, true, "to be free man", "01", 0},
        {"am before a past participle", Verb_Finishing_Auxiliary_Repairs, "olen n\xE4hty", 2, "95", {"I am"}, "seen", "",
         3, "n\xE4hd\xE4", 3, 0, "", nullptr, false, "I have been seen", "95", 0},
        {"base form after a negation", Verb_Finishing_Auxiliary_Repairs, "ei juosta", 2, "78", {"do not"}, "run", "", 3,
         "juosta", 0, 0, "", nullptr, true, "do not run", "7803", 0},
        {"a noun after a placed phrase, the clause going on", Verb_Finishing_Auxiliary_Repairs, "talossa mies on", 2,
         "01", {"in the house"}, "man", "pr", 1, "mies", 0, 0, "", Previous_Pending_In, true, "in the house man", "0101", 0},
        {"she for a female possessor", Verb_Finishing_Auxiliary_Repairs, "h\xE4n", 1, "", {}, "he is", "", 29, "h\xE4n",
         0, 0, "", Her, false, "she is", "", 0},
        {"taken advantage of", Verb_Finishing_Auxiliary_Repairs, "yst\xE4v\xE4n k\xE4ytt\xE4m\xE4", 2, "01", {"friend"},
         "to be taken advantage of by", "", 3, "x", 0, 0, "", Previous_Pending_His, true, "to be taken advantage of by friend",
         "88", 0},
    };
    Run(std::begin(cases), std::end(cases));
}

TEST_F(Stage_13_Test, WordFixesQuantitiesFirstWord) {
    // The first word gets its capital here and is finished, but not when the next source word
    // starts with a capital, as "Helsinki" does: then "house" stays in lower case and is left to
    // later rules. Digits and number words differ again, since "per cent" joins "5" but not
    // "five". In the row with "maksan" the second word corrects the first, "liver" becoming "i
    // pay", and so its code changes from 01 to 03.
    const Case cases[] = {
        {"children, the first word", Word_Fixes_Quantities_First_Word, "lapset", 1, "", {}, "children", "", 1, "lapsi", 0,
         0, "", nullptr, true, "Children", "01", 0},
        {"the first word", Word_Fixes_Quantities_First_Word, "talo on", 1, "", {}, "house", "", 1, "talo", 0, 0, "",
         nullptr, true, "House", "01", 0},
        {"the first word before a capital", Word_Fixes_Quantities_First_Word, "talo Helsinki", 1, "", {}, "house", "", 1,
         "talo", 0, 0, "", nullptr, false, "house", "", 0},
        {"maksan as i pay", Word_Fixes_Quantities_First_Word, "maksan laskun", 2, "01", {"liver"}, "bill", "", 1,
         "lasku", 0, 0, "", nullptr, false, "i pay bill", "03", 0},
        {"per cent joins its number", Word_Fixes_Quantities_First_Word, "5 prosenttia", 2, "05", {"5"}, "per cent", "",
         1, "prosentti", 0, 0, "", nullptr, true, "5 per cent", "88", 0},
        {"no per cent after a number word", Word_Fixes_Quantities_First_Word, "viisi prosenttia", 2, "05", {"five"},
         "per cent", "", 1, "prosentti", 0, 0, "", nullptr, false, "five per cent", "05", 0},
        {"a comparative after the other", Word_Fixes_Quantities_First_Word, "toista nopeammin", 2, "01",
         {"the other man"}, "faster", "", 5, "nopeasti", 0, 0, "", nullptr, true, "faster than the other man", "01", 0},
        {"take with yhteen", Word_Fixes_Quantities_First_Word, "ottaa x yhteen", 1, "", {}, "take", "", 3, "ottaa", 0, 0,
         "", nullptr, false, "clash", "", 0},
    };
    Run(std::begin(cases), std::end(cases));
}

// Used with a pending "would". The verb in the expected texts is the one from the slot, "come";
// the held verb must not turn up in them.
void Held_Verb_Attack(Engine& E) { E.Held_Verb = "attack"; }

TEST_F(Stage_13_Test, FinalFunctionWordsNounMergesByClass) {
    // The length of the text and the place in the sentence both count for function words: "of it"
    // is finished only as the last word, and "it" goes on even there. A noun joins the slot before
    // it and the pair keeps one code, so "cat" with "01" and "house" give "01", not "0101". After
    // digits the noun is made plural on the way, "5 houses", although its plural flag is 0.
    const Case cases[] = {
        {"function word at the end", Final_Function_Words_Noun_Merges_By_Class, "yksi siit\xE4", 2, "88", {"x"},
         "of it", "", 9, "se", 0, 0, "", nullptr, true, "x of it", "8809", 0},
        {"a one-word function word goes on", Final_Function_Words_Noun_Merges_By_Class, "yksi siit\xE4", 2, "88", {"x"},
         "it", "", 9, "se", 0, 0, "", nullptr, false, "x it", "88", 0},
        {"not at the end", Final_Function_Words_Noun_Merges_By_Class, "yksi siit\xE4 kaksi", 2, "88", {"x"}, "of it", "",
         9, "se", 0, 0, "", nullptr, false, "x of it", "88", 0},
        {"slot led by a subject pronoun", Final_Function_Words_Noun_Merges_By_Class, "yksi h\xE4n", 2, "01", {"x"},
         "he said", "", 3, "x", 0, 0, "", nullptr, true, "x he said", "0188", 0},
        {"kuin after a comparative", Final_Function_Words_Noun_Merges_By_Class, "isompi kuin", 2, "05", {"bigger"}, "as",
         "", 8, "kuin", 0, 0, "", nullptr, false, "bigger than", "05", 0},
        {"modifier", Final_Function_Words_Noun_Merges_By_Class, "yksi iso", 2, "01", {"x"}, "big", "", 5, "iso", 0, 0, "",
         nullptr, true, "x big", "0105", 0},
        {"noun after a noun", Final_Function_Words_Noun_Merges_By_Class, "kissa talo", 2, "01", {"cat"}, "house", "", 1,
         "talo", 0, 0, "", nullptr, true, "cat house", "01", 0},
        {"noun after a number", Final_Function_Words_Noun_Merges_By_Class, "5 talo", 2, "01", {"5"}, "house", "", 1,
         "talo", 0, 0, "", nullptr, true, "5 houses", "01", 0},
        {"noun after a modifier", Final_Function_Words_Noun_Merges_By_Class, "iso talo", 2, "05", {"the big"}, "house",
         "", 1, "talo", 0, 0, "", nullptr, true, "big house", "01", 0},
        {"plural verb", Final_Function_Words_Noun_Merges_By_Class, "he juoksevat", 2, "29", {"they"}, "run", "", 3,
         "juosta", 0, 1, "", nullptr, true, "they run", "2903", 0},
        {"noun merged into a capitalised genitive", Final_Function_Words_Noun_Merges_By_Class, "Matin talossa", 2, "01",
         {"Matti's"}, "house", "g1", 1, "talo", 0, 0, "in", nullptr, false, "Matti's house", "", 0},
        {"would not", Final_Function_Words_Noun_Merges_By_Class, "ei h\xE4n tulisi", 3, "7801", {"not", "he"}, "come",
         "", 3, "tulla", 0, 0, "would", Held_Verb_Attack, false, " he come", "8801", 0},
        {"muuta as change", Final_Function_Words_Noun_Merges_By_Class, "ei mik\xE4\xE4n muuta", 3, "7801",
         {"not", "nothing"}, "other", "", 8, "muu", 0, 0, "", nullptr, false, "not the nothing change", "7801", 0},
    };
    Run(std::begin(cases), std::end(cases));
    // Rule 177 moves the negation into the pending word.
    At("ei h\xE4n tulisi", 3, "7801", {"not", "he"}, "come");
    Word(3, "tulla");
    E.Pending_Word = "would";
    E.Held_Verb = "x";
    Stage_13 R(E);
    R.Final_Function_Words_Noun_Merges_By_Class();
    // The table compares only the text of the slots, where the negation merely disappears. That it
    // is kept has to be checked on the pending word itself; if it were lost, the sentence would
    // say the opposite.
    EXPECT_EQ(E.Pending_Word, "would not");
    // Rule 182 puts a comma after " of them", but never over the closing
    // punctuation.
    At("kaksi niist\xE4 on", 1, "", {}, "two of them");
    Word(8, "x");
    Stage_13 R2(E);
    R2.Final_Function_Words_Noun_Merges_By_Class();
    // The word is the first, so the separator behind it is token 2, here the blank before
    // "niist\xE4".
    EXPECT_EQ(E.token(2), ", ");
    At("kaksi", 1, "", {}, "two of them");
    Word(8, "x");
    Stage_13 R3(E);
    R3.Final_Function_Words_Noun_Merges_By_Class();
    EXPECT_EQ(E.token(2), ".");
}

TEST_F(Stage_13_Test, WithoutPhrasesHeldWordsEarlyMerges) {
    // "air" is the same text in the first two rows, so the slot cannot tell the two apart; the
    // source word does. "ilman" gives "without money" and changes the code to 88, while "ilma"
    // keeps its noun. In the last rows the pending "for" and the new noun go in front of the
    // previous slot, and the word is finished without adding a code.
    const Case cases[] = {
        {"ilman before a noun", Without_Phrases_Held_Words_Early_Merges, "ilman rahaa", 2, "01", {"air"}, "money", "", 1,
         "raha", 0, 0, "", nullptr, false, "without money", "88", 0},
        {"air alone is not ilman", Without_Phrases_Held_Words_Early_Merges, "ilma rahaa", 2, "01", {"air"}, "money", "",
         1, "raha", 0, 0, "", nullptr, false, "air money", "01", 0},
        {"ilmeist\xE4 after a genitive", Without_Phrases_Held_Words_Early_Merges, "h\xE4nen ilmeist\xE4", 2, "01",
         {"his"}, "obvious", "", 5, "ilmeinen", 0, 0, "", Previous_Genitive, false, "his expression", "01", 0},
        {"service after you move", Without_Phrases_Held_Words_Early_Merges, "siirr\xE4t palvelun", 2, "03",
         {"you move the"}, "service", "", 1, "palvelu", 0, 0, "", nullptr, true, "you move the service", "03", 0},
        {"held verb after the previous word", Without_Phrases_Held_Words_Early_Merges, "yksi kaksi kolme", 3, "0101",
         {"x", "he"}, "car", "", 1, "kolme", 0, 0, "in", Held_Verb_Waits, false, "x he waits car", "0101", 0},
        {"a -misesta noun after -nsa", Without_Phrases_Held_Words_Early_Merges, "kykyns\xE4 kirjoittamisesta", 2,
         "01", {"his ability"}, "writing", "", 1, "kirjoittaminen", 0, 0, "for", nullptr, true,
         "for writing his ability", "01", 0},
        {"a -miseksi noun after a genitive", Without_Phrases_Held_Words_Early_Merges, "talon rakentamiseksi", 2, "01",
         {"House"}, "building", "", 1, "rakentaminen", 0, 0, "for", Previous_Genitive, true, "for building House", "88",
         0},
    };
    Run(std::begin(cases), std::end(cases));
}

TEST_F(Stage_13_Test, NegationCoordinationGenitiveMerges) {
    // The lambda captures nothing, so it can stand where the other rows give a plain function.
    // Joining by "and" takes like with like: "cat and dog" becomes one slot and its codes "0188"
    // are cleared, while "Matti and dog" keeps its slots because only one side is a name. In "on
    // the house's roof" the pending preposition has to go before the genitive, not before the
    // noun, and the merged slot changes from 01 to 88.
    const Case cases[] = {
        {"did not before a perfect", Negation_Coordination_Genitive_Merges, "ei h\xE4n tullut", 3, "7801",
         {"did not", "he"}, "come", "", 3, "tulla", 2, 0, "", nullptr, false, "had not he come", "7801", 0},
        {"like words joined by and", Negation_Coordination_Genitive_Merges, "kissa ja koira", 3, "0188", {"cat", "and"},
         "dog", "", 1, "koira", 0, 0, "", nullptr, false, "cat and dog", "", 0},
        {"a name and a common word stay apart", Negation_Coordination_Genitive_Merges, "Matti ja koira", 3, "0188",
         {"Matti", "and"}, "dog", "", 1, "koira", 0, 0, "", nullptr, false, "Matti and dog", "0188", 0},
        {"genitive phrase under a pending preposition", Negation_Coordination_Genitive_Merges, "n\xE4kyi talon katolla",
         3, "0301", {"was seen", "house"}, "roof", "", 1, "katto", 0, 0, "on",
         [](Engine& E) { E.Previous_Headword = "talo"; }, true, "was seen on the house's roof", "0388", 0},
        {"genitive phrase", Negation_Coordination_Genitive_Merges, "talon katto", 2, "01", {"house"}, "roof", "g1", 1,
         "katto", 0, 0, "", nullptr, true, "house's roof", "01", 0},
        {"plural genitive phrase", Negation_Coordination_Genitive_Merges, "talojen katot", 2, "01", {"houses"}, "roofs",
         "g1", 1, "katto", 0, 0, "", Previous_Plural, true, "houses' roofs", "01", 0},
        {"the after a question word", Negation_Coordination_Genitive_Merges, "miksi kissa juoksi", 3, "8801",
         {"why", "cat"}, "ran", "", 3, "juosta", 0, 0, "", nullptr, false, "why the cat ran", "8801", 0},
    };
    Run(std::begin(cases), std::end(cases));
    // Rule 200 on the second word: the four marks from position -1 cannot
    // be written, the stage ends there, and the word keeps the one code
    // already appended.
    At("talon ison", 2, "01", {"house"}, "big");
    Word(5, "iso");
    // The whole stage runs here and not one block from a table row, so the setup functions are
    // called by hand, after Word has set the word they add to.
    Genitive(E);
    Previous_Genitive(E);
    Finnish_English_Rules_13(E);
    // Two words make four digits: 01 for "house" and 05 for the modifier. A second code for the
    // same word would show up as two more digits.
    EXPECT_EQ(codes(), "0105");
}

TEST_F(Stage_13_Test, PassivesMergesCoordination) {
    // For "iso ja suomalainen" the block works two words ahead and writes the whole phrase into
    // the first slot. "ja", "suomalainen" and their separators are then used up, so the index
    // moves by 4, from 1 to 5. If the word after "ja" is no modifier, nothing is joined and the
    // index stays where it was.
    const Case cases[] = {
        {"an -ing form put first", Passives_Merges_Coordination, "kykyns\xE4 kirjoittamista", 2, "01",
         {"his ability"}, "writing", "", 1, "x", 0, 0, "", nullptr, true, "writing his ability", "88", 0},
        {"a preposition with a possessive", Passives_Merges_Coordination, "h\xE4nen talossaan", 2, "01", {"his"}, "house",
         "", 1, "talo", 0, 0, "in", Previous_Pending_His, true, "in his house", "01", 0},
        {"out of", Passives_Merges_Coordination, "kaksi viidest\xE4", 2, "05", {"two"}, "five", "", 5, "viisi", 0, 0,
         "from", nullptr, true, "two out of five", "05", 0},
        {"modifiers joined by ja", Passives_Merges_Coordination, "iso ja suomalainen", 1, "", {}, "big", "", 5, "iso", 0,
         0, "", nullptr, true, "big and Finnish", "05", 4},
        {"modifiers joined by tai", Passives_Merges_Coordination, "iso tai suomalainen", 1, "", {}, "big", "", 5, "iso",
         0, 0, "", nullptr, true, "big or Finnish", "05", 4},
        {"no modifier after ja", Passives_Merges_Coordination, "iso ja talo", 1, "", {}, "big", "", 5, "iso", 0, 0, "",
         nullptr, false, "big", "", 0},
        {"a preposition placed", Passives_Merges_Coordination, "yksi kanssa", 2, "01", {"x"}, "with friend", "", 9,
         "kanssa", 0, 0, "", nullptr, true, "x with friend", "0101", 0},
    };
    Run(std::begin(cases), std::end(cases));
    // A modifier that "ja" would join to a noun keeps its own class.
    At("iso ja talo", 1, "", {}, "big");
    Word(5, "iso");
    Stage_13 R(E);
    R.Passives_Merges_Coordination();
    EXPECT_EQ(E.Word_Class, 5);
    EXPECT_EQ(E.Headword, "iso");
    // Class and headword are put back after the failed attempt, but Current_Word still holds the
    // word that was tried. Code that runs after this block must not take it for the word in the
    // making.
    EXPECT_EQ(E.Current_Word, "talo");
}

TEST_F(Stage_13_Test, InfinitivesNegatedFuturesAgreement) {
    // The pending "would" replaces the "does" already written in an earlier slot, "why does he"
    // becoming "why would he", so no second auxiliary appears. "his" counts as a genitive only
    // with something behind it: "his house" is finished as a noun, and "his" alone goes on. In
    // "they run here" the verb is the first word of its slot, and what follows it must survive the
    // rewriting.
    const Case cases[] = {
        {"to before a verb phrase after 88", Infinitives_Negated_Futures_Agreement, "jotta tehd\xE4 ty\xF6t\xE4", 2,
         "88", {"so"}, "do work", "", 3, "tehd\xE4", 0, 0, "", nullptr, true, "so to do work", "8803", 0},
        {"would into does", Infinitives_Negated_Futures_Agreement, "miksi h\xE4n tulisi", 2, "88", {"why does he"},
         "come", "", 3, "tulla", 0, 0, "would", Held_Verb_Attack, false, "why would he come", "88", 0},
        {"his phrase as a genitive", Infinitives_Negated_Futures_Agreement, "h\xE4nen talonsa", 1, "", {},
         "his house", "", 1, "talo", 0, 0, "", nullptr, true, "his house", "01", 0},
        {"his alone is none", Infinitives_Negated_Futures_Agreement, "h\xE4nen", 1, "", {}, "his", "", 98, "h\xE4n",
         0, 0, "", nullptr, false, "his", "", 0},
        {"a capitalised genitive joins his", Infinitives_Negated_Futures_Agreement, "h\xE4nen Matin", 2, "01",
         {"his friend"}, "matti", "", 2, "matti", 0, 0, "", Genitive, true, "his friend Matti", "01", 0},
        {"comes", Infinitives_Negated_Futures_Agreement, "tulee", 1, "", {}, "comes", "", 3, "tulla", 0, 0, "", nullptr,
         true, "comes", "03", 0},
        {"a plural verb phrase keeps its rest", Infinitives_Negated_Futures_Agreement, "he juoksevat", 2, "29", {"they"},
         "run here", "", 3, "juosta", 0, 1, "", nullptr, true, "they run here", "2903", 0},
    };
    Run(std::begin(cases), std::end(cases));
}

TEST_F(Stage_13_Test, ANounAfterANumberWordIsPlural) {
    // The slot before it holds "two" and no digits, so this checks the number word by itself. The
    // two slots become one, and the noun's 01 replaces the 05 of the number.
    const Case c = {"noun after a number word", Final_Function_Words_Noun_Merges_By_Class, "kaksi talo", 2, "05",
                    {"two"}, "house", "", 1, "talo", 0, 0, "", nullptr, true, "two houses", "01", 0};
    Expect(c);
}

TEST_F(Stage_13_Test, TheStageRunsStrictAndAlwaysCodesItsWord) {
    // No rule finishes the word: the chain end does.
    At("talossa on", 1, "", {}, "house");
    Word(1, "talo");
    E.Pending_Word = "in";
    Finnish_English_Rules_13(E);
    // The pending word is still placed although no rule finished the word: the chain end puts "in"
    // before the slot and adds the article.
    EXPECT_EQ(s(1), "in the house");
    EXPECT_EQ(codes(), "01");
    // A rule finishes it: the chain end adds nothing.
    At("ja talo", 2, "88", {"and"}, "house");
    Word(1, "talo");
    Finnish_English_Rules_13(E);
    // If the chain end also coded a word that a rule had finished, this would read "880101".
    EXPECT_EQ(codes(), "8801");
    // A fault ends the list and the chain: the word before a placed
    // preposition is moved by rule 26 only when that slot has a first
    // character to lower; on an empty one the write faults, no later rule
    // and no chain end runs (it would mark the word's past form "pt"), and
    // the word still gets the code of its class.
    At("talossa kissa", 2, "01", {"x"}, "cat", "pr");
    Word(1, "kissa");
    E.slot(1) = "";
    // Set only as a trap: a chain end that ran after the fault would leave "pt" in the marks,
    // which the check below would see.
    E.Verb_Form_Code = 1;
    Finnish_English_Rules_13(E);
    // The position is still that of the second word, so the move was not carried out and the two
    // slots were not merged.
    EXPECT_EQ(p(), 3);
    EXPECT_EQ(codes(), "0101");
    // Characters 2 and 3 are the marks of the second word; the first two belong to "talossa" and
    // hold its "pr".
    EXPECT_EQ(E.Word_Marks.substr(2, 2), "  ");
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    // A fault after the word got its code (its mark written outside the
    // marks): no second code.
    At("ja talon", 2, "88", {"and"}, "house");
    Word(1, "talo");
    Genitive(E);
    // With no marks at all, the genitive mark for the second word has nowhere to go. The rule
    // gives the code before it writes the mark, so the fault comes when "01" is already there, and
    // the code given after a fault must notice that.
    E.Word_Marks = "";
    Finnish_English_Rules_13(E);
    EXPECT_EQ(codes(), "8801");
}

TEST_F(Stage_13_Test, FirstAndSecondWordsNeverReadBeforeTheSentence) {
    // Every class on the first and the second word: no rule reads slots or
    // marks before slot 1, and each word ends with exactly one code.
    for (long word_class : {1L, 2L, 3L, 5L, 8L, 9L, 81L, 95L, 98L}) {
        // Nine classes, two plural values and two sentences make 36 runs of the whole stage. The
        // word is the same each time, so a failure points to the class, which the checks print.
        for (long plural : {0L, 1L}) {
            At("talossa", 1, "", {}, "house");
            Word(word_class, "talossa", 0, plural);
            Finnish_English_Rules_13(E);
            EXPECT_GE(p(), 1) << word_class;
            EXPECT_TRUE(test::Codes_In_Step(E, true)) << word_class;
            At("ja talossa", 2, "88", {"and"}, "house");
            Word(word_class, "talossa", 0, plural);
            Finnish_English_Rules_13(E);
            // Merging takes the second word back from position 3 to 1. A rule that merged once too
            // often would land below 1, in front of the sentence.
            EXPECT_GE(p(), 1) << word_class;
            EXPECT_TRUE(test::Codes_In_Step(E, true)) << word_class;
        }
    }
}

}  // namespace
}  // namespace kv
