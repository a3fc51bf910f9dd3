// Rule stage 13, its last four blocks (rules 247 to 304): each block run
// alone on small sentences in the making, with what it leaves in the slots,
// the codes, the marks, the genitive flags and the pending word; the faults
// that end the stage's list on purpose (a first word "kohti", a current
// token of two characters), and the word still coded by the chain end
// after them; the first word, the second word and the end of the token
// array.
#include "finnish_english/stage_13/stage_13.h"
#include "finnish_english/stage_13/stage_13_blocks.h"
#include "finnish_english/stage_block_test.h"
#include "lexicon/lexicon.h"

namespace kv {
namespace {

using Case = test::Block_Case;
using test::Block;
using test::Comma_Before;
using test::Genitive;
using test::Previous_Genitive;
using test::Previous_Noun;
using test::Previous_Pending_In;
using test::Previous_Plural;
using test::Question;

using namespace stage_13;
using namespace test::stage_13_blocks;

// A block case and, where given, what it leaves besides: the pending word,
// the mark and the genitive flag of the slot at Output_Index, the flag of
// the slot before it.
struct Late_Case {
    Case c;
    const char* pending = nullptr;
    const char* mark = nullptr;
    long flag = -1;
    long previous_flag = -1;
};

struct Stage_13_Late_Test : test::Stage_Block_Test {
    void SetUp() override {
        Stage_Block_Test::SetUp();
        Finnish_Source();
        Set_Finnish_Source_Lists(E);
        E.Finnish_Postpositions = " j\xE4lkeen alla edess\xE4 ";
    }
    void Run(std::initializer_list<Late_Case> cases) {
        for (const Late_Case& c : cases) {
            // The driver's mark of the slot a plural was last made in, per word.
            E.Slot_Before_Look_Up = 0;
            Expect(c.c);
            const long P = E.Output_Index;
            if (c.pending) {
                EXPECT_EQ(E.Pending_Word, c.pending) << c.c.what;
            }
            if (c.mark) {
                EXPECT_EQ(mark(P), c.mark) << c.c.what;
            }
            if (c.flag >= 0) {
                EXPECT_EQ(E.flag(P), c.flag) << c.c.what;
            }
            if (c.previous_flag >= 0) {
                EXPECT_EQ(E.flag(P - 2), c.previous_flag) << c.c.what;
            }
        }
    }
    // The block run as the stage runs it: false when a fault ended it.
    bool Runs_Whole(Block block) {
        Stage_13 R(E);
        return Run_Strict([&]() { block(R); });
    }
};

// The verb already has its form (Make_English_Verb_Form acts once per token).
void Verb_Formed(Engine& E) { E.Verb_Form_Token = E.Source_Index; }
void Held_Run(Engine& E) { E.Held_Verb = "run"; }
void Hyphen_After(Engine& E) { E.token(E.Source_Index + 1) = " -"; }
void Hyphen_Before(Engine& E) { E.slot(E.Output_Index - 1) = " -"; }
void Fired_Before(Engine& E) { E.Rule_Fired_Flag = 1; }

TEST_F(Stage_13_Late_Test, AuxiliaryFixesNounFinishing) {
    Run({
        // Rule 247: compared in lower case, written in lower case.
        {{"I do before a negation", Auxiliary_Fixes_Noun_Finishing, "min\xE4 en ole n\xE4hnyt", 3, "8878",
          {"I do", "not"}, "seen", "", 3, "n\xE4hd\xE4", 2, 0, "is", Verb_Formed, true, "i am not seen", "887803", 0},
         ""},
        {{"they do is none of them", Auxiliary_Fixes_Noun_Finishing, "he eiv\xE4t ole n\xE4hneet", 3, "8878",
          {"they do", "not"}, "seen", "", 3, "n\xE4hd\xE4", 2, 0, "are", Verb_Formed, false, "they do not seen", "8878",
          0},
         "are"},
        // Rule 248.
        {{"is before a plural noun", Auxiliary_Fixes_Noun_Finishing, "on talot", 2, "95", {"Is"}, "houses", "", 1,
          "talo", 0, 1, "in", nullptr, false, "are houses", "95", 0}},
        // Rule 249: the previous word keeps its code; a capital is no match.
        {{"are still being", Auxiliary_Fixes_Noun_Finishing, "rakennetaan edelleen", 2, "03", {"are being built"},
          "still", "", 8, "edelleen", 0, 0, "", nullptr, true, "are still being built", "03", 0}},
        {{"is being only where it stands as words", Auxiliary_Fixes_Noun_Finishing, "n\xE4ytet\xE4\xE4n edelleen", 2,
          "03", {"is being shown, this being the plan"}, "still", "", 8, "edelleen", 0, 0, "", nullptr, true,
          "is still being shown, this being the plan", "03", 0}},
        {{"Is being with a capital", Auxiliary_Fixes_Noun_Finishing, "rakennetaan edelleen", 2, "03",
          {"Is being built"}, "still", "", 8, "edelleen", 0, 0, "", nullptr, false, "Is being built still", "03", 0}},
        // Rule 250 on the second word.
        {{"towards after a noun", Auxiliary_Fixes_Noun_Finishing, "taloa kohti", 2, "01", {"house"}, "towards", "", 9,
          "kohti", 0, 0, "", nullptr, true, "house towards", "0188", 0}},
        // Rules 251 and 256: genitive chains.
        {{"genitive after a noun with a pending word", Auxiliary_Fixes_Noun_Finishing, "talossa kissan", 2, "01",
          {"in the house"}, "cat", "pr", 1, "kissa", 0, 0, "", [](Engine& E) { Genitive(E), Previous_Pending_In(E); },
          true, "in the house cat", "0101", 0},
         nullptr, "g1"},
        {{"genitive after an unmarked noun", Auxiliary_Fixes_Noun_Finishing, "yksi talon", 2, "01", {"x"}, "house", "",
          1, "talo", 0, 0, "", Genitive, true, "x house", "0101", 0},
         nullptr, "g1"},
        // Rule 252: "from" joins the "of" phrase; the joined slot is "88".
        {{"from after an of phrase", Auxiliary_Fixes_Noun_Finishing, "yksi kaupungista", 2, "01", {"of the towns"},
          "centre", "", 1, "keskusta", 0, 0, "from", nullptr, true, "of the towns centre", "88", 0},
         ""},
        // Rule 254: slot 5, slot 3 and slot 1 in one slot.
        {{"three first words reversed", Auxiliary_Fixes_Noun_Finishing, "yksi kaksi kolme", 3, "0105", {"cat", "big"},
          "house", "  va", 1, "kolme", 0, 0, "", nullptr, true, "house big cat", "88", 0}},
        // Rule 255.
        {{"to before a verb after a genitive", Auxiliary_Fixes_Noun_Finishing, "talon menee", 2, "01", {"house"}, "go",
          "", 3, "menee", 0, 0, "", Previous_Genitive, true, "house to go", "0103", 0}},
        // Rule 257.
        {{"the first word, a noun", Auxiliary_Fixes_Noun_Finishing, "talo on", 1, "", {}, "house", "", 1, "talo", 0, 0,
          "", nullptr, true, "house", "01", 0}},
        // Rules 258 and 259.
        {{"anna", Auxiliary_Fixes_Noun_Finishing, "sin\xE4 anna", 2, "29", {"you"}, "anna", "", 2, "anna", 0, 0, "",
          nullptr, true, "you give", "2903", 0}},
        {{"Anna with a capital is a name", Auxiliary_Fixes_Noun_Finishing, "sin\xE4 anna", 2, "29", {"you"}, "Anna", "",
          2, "anna", 0, 0, "", nullptr, false, "you Anna", "29", 0}},
        {{"seuraa first, whatever the codes held", Auxiliary_Fixes_Noun_Finishing, "seuraa", 1, "", {}, "follows", "", 3,
          "seurata", 0, 0, "", [](Engine& E) { E.Class_Codes = "01"; }, true, "follow", "03", 0}},
        // Rules 260 to 262: absorbed words.
        {{"to be before punctuation", Auxiliary_Fixes_Noun_Finishing, "yksi vapaa", 2, "01", {"x"}, "to be free", "", 5,
          "vapaa", 0, 0, "", nullptr, true, "x to be free", "0188", 0}},
        {{"to be without its blank", Auxiliary_Fixes_Noun_Finishing, "yksi vapaa", 2, "01", {"x"}, "to be", "", 5,
          "olla", 0, 0, "", nullptr, false, "x to be", "01", 0}},
        {{"particle after a negation", Auxiliary_Fixes_Noun_Finishing, "ei en\xE4\xE4", 2, "78", {"not"}, "anymore", "",
          8, "en\xE4\xE4", 0, 0, "", nullptr, true, "not anymore", "7888", 0}},
        {{"to be after a verb and a noun", Auxiliary_Fixes_Noun_Finishing, "haluaa talo olla kaksi", 3, "0301",
          {"wants", "house"}, "to be big", "", 5, "iso", 0, 0, "", nullptr, true, "wants house to be big", "030188", 0}},
        {{"to be after one noun only", Auxiliary_Fixes_Noun_Finishing, "talo olla kaksi", 2, "01", {"house"},
          "to be big", "", 5, "iso", 0, 0, "", nullptr, false, "house to be big", "01", 0}},
    });
}

TEST_F(Stage_13_Late_Test, KohtiAsTheFirstWordEndsTheListAndTheChainEndCodesIt) {
    // The flag before the sentence cannot be read: the block faults there.
    At("kohti kaupunkia", 1, "", {}, "towards");
    Word(9, "kohti");
    EXPECT_FALSE(Runs_Whole(Auxiliary_Fixes_Noun_Finishing));
    EXPECT_EQ(codes(), "");
    // The stage: the word is not coded "88" by the rule, but by the chain
    // end with its own class, once.
    At("kohti kaupunkia", 1, "", {}, "towards");
    Word(9, "kohti");
    Finnish_English_Rules_13(E);
    EXPECT_EQ(codes(), "09");
    EXPECT_EQ(s(1), "towards");
    // With a capital it is no match, and the list runs on.
    At("Kohti kaupunkia", 1, "", {}, "towards");
    Word(9, "kohti");
    EXPECT_TRUE(Runs_Whole(Auxiliary_Fixes_Noun_Finishing));
}

TEST_F(Stage_13_Late_Test, MergesPassivesQuestionsNumbers) {
    Run({
        // Rule 263.
        {{"their before -inen", Merges_Passives_Questions_Numbers, "heid\xE4n suomalainen", 1, "", {}, "their", "", 98,
          "he", 0, 0, "", Genitive, false, "them", "", 0},
         nullptr, nullptr, 1},
        // Rule 264: a digit counts as a capital.
        {{"capitalised genitive after a verb", Merges_Passives_Questions_Numbers, "n\xE4kee Matin", 2, "03", {"sees"},
          "Matti", "", 2, "matti", 0, 0, "", Genitive, true, "sees Matti", "0301", 0},
         nullptr, "g1"},
        {{"a genitive in digits after a verb", Merges_Passives_Questions_Numbers, "n\xE4kee 5:n", 2, "03", {"sees"}, "5",
          "", 1, "5", 0, 0, "", Genitive, true, "sees 5", "0301", 0},
         nullptr, "g1"},
        // Rule 266 when the clause is not restructured: the modifier and
        // the noun in one slot, made plural there.
        {{"modifier joined after a noun and a verb", Merges_Passives_Questions_Numbers, "talo on iso kissa", 4,
          "010305", {"house", "is", "big"}, "cat", "", 1, "kissa", 0, 1, "", nullptr, true, "house is big cats", "010301",
          0}},
        // Rule 267: the noun made plural before the join; a marked modifier
        // stays apart.
        {{"modifier joined to its noun", Merges_Passives_Questions_Numbers, "iso talo", 2, "05", {"big"}, "house", "", 1,
          "talo", 0, 1, "", nullptr, true, "big houses", "01", 0}},
        {{"a marked modifier stays apart", Merges_Passives_Questions_Numbers, "iso talo", 2, "05", {"big"}, "house",
          "pr", 1, "talo", 0, 0, "", nullptr, false, "big house", "05", 0}},
        // Rules 268, 271 and 272: participles.
        {{"are promised", Merges_Passives_Questions_Numbers, "luvataan", 1, "", {}, "are promised", "", 3, "luvata", 0,
          0, "", nullptr, true, "are promised", "03", 0},
         nullptr, "pp"},
        {{"a past participle is marked", Merges_Passives_Questions_Numbers, "tehty", 1, "", {}, "done", "", 3, "tehd\xE4",
          3, 0, "", nullptr, false, "done", "", 0},
         nullptr, "pp"},
        // Rule 269: the road number taken in.
        {{"highway and its number", Merges_Passives_Questions_Numbers, "valtatie 4:ll\xE4 on", 1, "", {}, "highway", "",
          1, "valtatie", 0, 0, "", nullptr, false, "highway 4", "", 2},
         "on"},
        // Rule 270.
        {{"plural noun after is", Merges_Passives_Questions_Numbers, "on taloissa", 2, "95", {"is"}, "house", "", 1,
          "talo", 0, 1, "in", nullptr, false, "is houses", "95", 0}},
        // Rule 273: the word "at" only.
        {{"trailing at", Merges_Passives_Questions_Numbers, "katso", 1, "", {}, "look at", "", 3, "katsoa", 0, 0, "",
          nullptr, false, "look", "", 0}},
        {{"trailing at after attic", Merges_Passives_Questions_Numbers, "ullakolla", 1, "", {}, "the attic at", "", 1,
          "ullakko", 0, 0, "", nullptr, false, "the attic", "", 0}},
        {{"at before a blank stays", Merges_Passives_Questions_Numbers, "katso t\xE4nne", 1, "", {}, "look at", "", 3,
          "katsoa", 0, 0, "", nullptr, false, "look at", "", 0}},
        // Rule 275.
        {{"question with a held verb", Merges_Passives_Questions_Numbers, "miksi kissa", 2, "95", {"do"}, "cat", "", 1,
          "kissa", 0, 0, "", [](Engine& E) { Question(E), Held_Run(E); }, true, "does the cat run", "9503", 0}},
        {{"a plural subject keeps do", Merges_Passives_Questions_Numbers, "miksi kissat", 2, "95", {"do"}, "cat", "", 1,
          "kissa", 0, 1, "", [](Engine& E) { Question(E), Held_Run(E); }, true, "do the cats run", "9503", 0}},
        // Rule 277.
        {{"pending as before a name", Merges_Passives_Questions_Numbers, "talossa Mattina", 2, "01", {"in the house"},
          "Matti", "", 2, "matti", 0, 0, "as", Previous_Pending_In, true, "in the house Matti", "0188", 0},
         ""},
        // Rule 278: "the X which has Y Z" in the slot two words back; the
        // article "a " of that slot dropped.
        {{"to have as which has", Merges_Passives_Questions_Numbers, "yksi kaksi kolme nelj\xE4", 4, "010101",
          {"x", "a car", "to have wheels"}, "bike", "ptprpr", 1, "nelj\xE4", 0, 0, "", Genitive, true,
          "x the bike which has wheels car", "0188", 0},
         nullptr, "  "},
        // Rule 279; an empty slot counts as a number.
        {{"only and a number", Merges_Passives_Questions_Numbers, "vain 5", 2, "05", {"Only"}, "5", "", 5, "5", 0, 0, "",
          nullptr, true, "Only 5", "05", 0},
         nullptr, "Nu"},
        {{"only and an empty slot", Merges_Passives_Questions_Numbers, "vain x", 2, "05", {"only"}, "", "", 5, "x", 0, 0,
          "", nullptr, true, "only ", "05", 0},
         nullptr, "Nu"},
    });
}

TEST_F(Stage_13_Late_Test, FinnishTakesTheClassOfTheNextWord) {
    // Found: at most class 2, the look-up's slot given up.
    At("h\xE4n on suomalainen kirjoittaa", 3, "0103", {"he", "is"}, "finnish");
    Word(5, "suomalainen");
    Stage_13 R(E);
    EXPECT_EQ(R.Merges_Passives_Questions_Numbers(), Flow::Go_On);
    EXPECT_EQ(p(), 5);
    EXPECT_EQ(E.Word_Class, 2);
    EXPECT_EQ(E.Current_Word, "kirjoittaa");
    At("h\xE4n on suomalainen talo", 3, "0103", {"he", "is"}, "finnish");
    Word(5, "suomalainen");
    Stage_13 R2(E);
    R2.Merges_Passives_Questions_Numbers();
    EXPECT_EQ(p(), 5);
    EXPECT_EQ(E.Word_Class, 1);
    // Not found: nothing moves, the class stays.
    At("h\xE4n on suomalainen xyzzy", 3, "0103", {"he", "is"}, "finnish");
    Word(5, "suomalainen");
    Stage_13 R3(E);
    R3.Merges_Passives_Questions_Numbers();
    EXPECT_EQ(p(), 5);
    EXPECT_EQ(E.Word_Class, 5);
    EXPECT_EQ(E.Found_Flag, 0);
}

TEST_F(Stage_13_Late_Test, ParticiplePhrasesPerfectsCodeRepairs) {
    Run({
        // Rules 280, 282, 287, 289 and 290: codes of earlier words.
        {{"from the young is a noun", Participle_Phrases_Perfects_Code_Repairs, "nuorista x", 2, "05",
          {"from the young"}, "x", "", 8, "x", 0, 0, "", nullptr, false, "from the young x", "01", 0}},
        {{"verb and capitalised genitive absorbed", Participle_Phrases_Perfects_Code_Repairs, "n\xE4kee Matin talossa", 3,
          "0301", {"sees", "Matti"}, "house", "ppg1", 1, "talo", 0, 0, "in", Previous_Genitive, false,
          "sees Matti house", "8888", 0},
         nullptr, nullptr, -1, 0},
        {{"been after has not", Participle_Phrases_Perfects_Code_Repairs, "ei ole ollut talon", 3, "8803",
          {"has not", "been seen"}, "house", "", 1, "talo", 0, 0, "", Genitive, false, "has not been seen house", "8888",
          0}},
        {{"been after have not", Participle_Phrases_Perfects_Code_Repairs, "eiv\xE4t ole olleet talon", 3, "8803",
          {"have not", "been seen"}, "house", "", 1, "talo", 0, 0, "", Genitive, false, "have not been seen house",
          "8888", 0}},
        {{"a noun and a verb before a modifier", Participle_Phrases_Perfects_Code_Repairs, "talot ovat isoja", 3, "0103",
          {"houses", "are"}, "big", "", 5, "iso", 0, 0, "", Previous_Plural, false, "houses are big", "8803", 0}},
        {{"a noun coded as a modifier before a verb", Participle_Phrases_Perfects_Code_Repairs, "x juoksee", 2, "05",
          {"x"}, "runs", "", 3, "juosta", 0, 0, "", Previous_Noun, false, "x runs", "01", 0}},
        // Rule 281.
        {{"a placed preposition ends the genitive", Participle_Phrases_Perfects_Code_Repairs, "talossa kissa", 2, "01",
          {"in the house"}, "cat", "pr", 1, "kissa", 0, 0, "", Previous_Genitive, false, "in the house cat", "01", 0},
         nullptr, nullptr, -1, 0},
        // Rule 283: the next word repeats "lu" of "tullut".
        {{"perfect behind its pending auxiliary", Participle_Phrases_Perfects_Code_Repairs, "talo tullut lukenut", 2,
          "01", {"house"}, "come", "", 3, "tulla", 2, 0, "has", [](Engine& E) { Verb_Formed(E), Previous_Pending_In(E); },
          true, "house has come", "0103", 0},
         "has", "pp"},
        {{"no perfect when the next word differs", Participle_Phrases_Perfects_Code_Repairs, "talo tullut mennyt", 2,
          "01", {"house"}, "come", "", 3, "tulla", 2, 0, "has", [](Engine& E) { Verb_Formed(E), Previous_Pending_In(E); },
          false, "house come", "01", 0}},
        // Rule 284: a flag left set before the block is no act of the
        // clause restructuring, and the word goes on to be coded.
        {{"a flag left set does not end the list", Participle_Phrases_Perfects_Code_Repairs, "talo on iso kissa", 4,
          "010305", {"house", "is", "big"}, "cat", "", 1, "kissa", 0, 0, "", Fired_Before, false, "house is big cat",
          "010305", 0}},
        // Rule 286: the comma closes the phrase, unless punctuation follows.
        {{"a participle phrase in one slot", Participle_Phrases_Perfects_Code_Repairs, "hallitus hyv\xE4ksym\xE4 t\xE4m\xE4 suunnitelma on", 4,
          "010388", {"board", "approved by", "this"}, "plan", "g1pp", 1, "suunnitelma", 0, 0, "", Previous_Genitive,
          true, "plan of this approved by board,", "88", 0},
         nullptr, "  "},
        {{"the phrase at the end of the sentence", Participle_Phrases_Perfects_Code_Repairs,
          "hallitus hyv\xE4ksym\xE4 t\xE4m\xE4 suunnitelma", 4, "010388", {"board", "approved by", "this"}, "plan", "g1pp",
          1, "suunnitelma", 0, 0, "", Previous_Genitive, true, "plan of this approved by board", "88", 0}},
        // Rule 288.
        {{"m\xE4\xE4r\xE4\xE4 as amount", Participle_Phrases_Perfects_Code_Repairs, "suuri m\xE4\xE4r\xE4\xE4", 2, "05",
          {"large"}, "define", "", 3, "m\xE4\xE4r\xE4t\xE4", 0, 0, "", nullptr, false, "large amount", "05", 0}},
        // Rule 291: " do" and " does" as words only.
        {{"what do with would", Participle_Phrases_Perfects_Code_Repairs, "mit\xE4 h\xE4n tekisi", 3, "8829",
          {"What do", "he"}, "do", "", 3, "tehd\xE4", 0, 0, "would", Question, false, "What would he do", "8829", 0},
         ""},
        {{"why does with would", Participle_Phrases_Perfects_Code_Repairs, "miksi h\xE4n tulisi", 3, "8829",
          {"Why does", "he"}, "come", "", 3, "tulla", 0, 0, "would", Question, false, "Why would he come", "8829", 0},
         ""},
        {{"door is not do", Participle_Phrases_Perfects_Code_Repairs, "mik\xE4 ovi aukeaisi", 3, "8829",
          {"What door do", "it"}, "open", "", 3, "aueta", 0, 0, "would", Question, false, "What door would it open", "8829",
          0},
         ""},
        {{"no would without the question mark", Participle_Phrases_Perfects_Code_Repairs, "miksi h\xE4n tulisi", 3,
          "8829", {"Why does", "he"}, "come", "", 3, "tulla", 0, 0, "would", nullptr, false, "Why does he come", "8829", 0},
         "would"},
    });
}

TEST_F(Stage_13_Late_Test, AShortCurrentTokenEndsTheListAtThePerfectRule) {
    // A token of two characters has no two characters before its last.
    At("talo on x lukenut", 2, "01", {"house"}, "been");
    Word(3, "olla", 2);
    E.Pending_Word = "has";
    E.Previous_Pending_Word = "in";
    EXPECT_FALSE(Runs_Whole(Participle_Phrases_Perfects_Code_Repairs));
    EXPECT_EQ(codes(), "01");
    // Three characters: the first two are taken.
    At("talo ole olet", 2, "01", {"house"}, "been");
    Word(3, "olla", 2);
    E.Pending_Word = "has";
    E.Previous_Pending_Word = "in";
    E.Verb_Form_Token = E.Source_Index;
    EXPECT_TRUE(Runs_Whole(Participle_Phrases_Perfects_Code_Repairs));
    EXPECT_EQ(s(3), "has been");
    // The stage: whichever rule ends the list, the word is coded once.
    At("talo on x lukenut", 2, "01", {"house"}, "been");
    Word(3, "olla", 2);
    E.Pending_Word = "has";
    E.Previous_Pending_Word = "in";
    Finnish_English_Rules_13(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
}

TEST_F(Stage_13_Late_Test, ClosingRules) {
    Run({
        // Rules 292 and 293.
        {{"a noun before a hyphen separator", Closing_Rules, "yksi koti x", 2, "01", {"x"}, "home", "", 1, "koti", 0, 0,
          "", Hyphen_After, true, "x home", "0101", 0}},
        {{"a word after a hyphen separator joins it", Closing_Rules, "koti sivu", 2, "01", {"home"}, "page", "", 1,
          "sivu", 0, 0, "", [](Engine& E) { Hyphen_Before(E), Genitive(E); }, false, "home -page", "", 0},
         nullptr, nullptr, 1},
        // Rule 294.
        {{"a count of years", Closing_Rules, "viisi vuotta asui", 2, "05", {"five years"}, "lived", "", 3, "asua", 0, 0,
          "", nullptr, false, "five years lived", "88", 0}},
        // Rule 295: " " before a capitalised or empty slot.
        {{"a modifier with a pending word", Closing_Rules, "isosta", 1, "", {}, "big", "", 5, "iso", 0, 0, "from",
          nullptr, true, "from the big", "05", 0},
         "from", "pr"},
        {{"a capitalised modifier", Closing_Rules, "suomalaisesta", 1, "", {}, "Finnish", "", 5, "suomalainen", 0, 0,
          "from", nullptr, true, "from Finnish", "05", 0},
         "from", "pr"},
        {{"an empty modifier", Closing_Rules, "x", 1, "", {}, "", "", 5, "x", 0, 0, "from", nullptr, true, "from ", "05",
          0}},
        // Rule 296.
        {{"a genitive before a postposition", Closing_Rules, "n\xE4ki talon j\xE4lkeen", 2, "03", {"saw"}, "house", "",
          1, "talo", 0, 0, "", Genitive, false, "saw house", "88", 0}},
        // Rule 297.
        {{"an as phrase after a comma", Closing_Rules, "talo opettajana", 2, "01", {"house"}, "as a teacher", "", 9,
          "opettaja", 0, 0, "", Comma_Before, false, "house, as a teacher", "88", 0}},
        {{"an as phrase after a blank", Closing_Rules, "talo opettajana", 2, "01", {"house"}, "as a teacher", "", 9,
          "opettaja", 0, 0, "", nullptr, false, "house as a teacher", "01", 0}},
        // Rules 298 and 299.
        {{"get after a plural word", Closing_Rules, "he saavat", 2, "01", {"they"}, "get", "", 3, "saada", 0, 0, "",
          Previous_Plural, true, "they get", "0103", 0}},
        {{"sitten as then", Closing_Rules, "sitten", 1, "", {}, "then", "", 8, "sitten", 0, 0, "", nullptr, true, "then",
          "09", 0}},
        // Rule 300.
        {{"a participle as a modifier", Closing_Rules, "tehnyt talot", 2, "03", {"done"}, "houses", "", 1, "talo", 0, 1,
          "", [](Engine& E) { E.Previous_Verb_Form_Code = 3; }, false, "done houses", "05", 0}},
        // Rule 301: the pending word takes the negation (and holds a blank).
        {{"a negated perfect", Closing_Rules, "ei h\xE4n tullut", 3, "7801", {"not", "he"}, "come", "", 3, "tulla", 2, 0,
          "", nullptr, false, " he come", "7801", 0},
         "has not"},
        {{"a negated perfect after a plural", Closing_Rules, "eiv\xE4t he tulleet", 3, "7801", {"not", "they"}, "come",
          "", 3, "tulla", 2, 0, "", Previous_Plural, false, " they come", "7801", 0},
         "have not"},
        // Rule 302.
        {{"are before a plural perfect", Closing_Rules, "ovat he tulleet", 3, "9501", {"are", "they"}, "come", "", 3,
          "tulla", 2, 0, "", nullptr, false, "have they come", "9501", 0}},
        // Rule 303: the month in lower case only.
        {{"then before a day name", Closing_Rules, "sitten maanantaina", 2, "09", {"then"}, "monday", "", 1,
          "maanantai", 0, 0, "", nullptr, false, "since monday", "09", 0}},
        {{"then before a capitalised day name", Closing_Rules, "sitten maanantaina", 2, "09", {"then"}, "Monday", "", 1,
          "maanantai", 0, 0, "", nullptr, false, "then Monday", "09", 0}},
        // Rule 304: "the " only before a slot of one word.
        {{"a genitive after a participle", Closing_Rules, "kirjoittanut kirjan sivulla", 3, "0301", {"written", "book"},
          "page", "ppg1", 1, "sivu", 0, 0, "on", nullptr, false, "written the book page", "0388", 0}},
        {{"a genitive of two words after a participle", Closing_Rules, "kirjoittanut kirjan sivulla", 3, "0301",
          {"written", "a book"}, "page", "ppg1", 1, "sivu", 0, 0, "on", nullptr, false, "written a book page", "0388",
          0}},
    });
}

TEST_F(Stage_13_Late_Test, AHyphenSeparatorFinishesOneWordAndJoinsTheNext) {
    // "koti -sivu": the first word finished before the separator " -", the
    // driver copies the separator after it, and the next word joins it.
    At("x koti sivu", 2, "01", {"x"}, "home");
    Word(1, "koti");
    E.token(4) = " -";
    Stage_13 R(E);
    ASSERT_EQ(R.Closing_Rules(), Flow::Finished);
    EXPECT_EQ(codes(), "0101");
    E.slot(4) = E.token(4);
    Reset_Word_State(E);
    E.Output_Index = 5;
    E.Source_Index = 5;
    E.slot(5) = "page";
    Word(1, "sivu");
    Stage_13 R2(E);
    EXPECT_EQ(R2.Closing_Rules(), Flow::Go_On);
    EXPECT_EQ(p(), 3);
    EXPECT_EQ(s(3), "home -page");
    EXPECT_EQ(codes(), "01");
}

TEST_F(Stage_13_Late_Test, FirstWordsAndTheEndOfTheTokenArray) {
    const Block blocks[] = {Auxiliary_Fixes_Noun_Finishing, Merges_Passives_Questions_Numbers,
                            Participle_Phrases_Perfects_Code_Repairs, Closing_Rules};
    for (Block block : blocks) {
        for (long word_class : {1L, 2L, 3L, 5L, 8L, 9L}) {
            // The first and the second word: nothing read before the sentence.
            At("talossa", 1, "", {}, "house");
            Word(word_class, "talossa", 2, 1);
            E.Pending_Word = "in";
            EXPECT_TRUE(Runs_Whole(block)) << word_class;
            EXPECT_GE(p(), 1);
            At("ja talossa", 2, "88", {"and"}, "house");
            Word(word_class, "talossa", 2, 1);
            EXPECT_TRUE(Runs_Whole(block)) << word_class;
            EXPECT_GE(p(), 1);
            // The last word of a sentence that fills the token array: the
            // reads ahead give "" past its end.
            At("talo", 1, "", {}, "highway");
            E.Source_Count = 2000;
            E.Source_Index = 1999;
            E.token(1999) = "valtatie";
            E.token(2000) = ".";
            E.Current_Source_Token = "valtatie";
            Word(word_class, "valtatie", 0, 1);
            EXPECT_TRUE(Runs_Whole(block)) << word_class;
            EXPECT_EQ(j(), 1999);
        }
    }
}

}  // namespace
}  // namespace kv
