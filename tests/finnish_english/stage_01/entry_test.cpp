// Rule stage 1: the entry and the first rules, and the hand-off of a word
// that none of them finished down the chain to its end.
#include "finnish_english/stage_1_cases.h"

namespace kv {
namespace {

using Stage_1_Test = test::Stage_1_Scene;

struct Rule_Case {
    const char* name;
    const char* words;
    int n;
    const char* codes;
    std::vector<std::string> before;
    const char* slot;
    long word_class;
    const char* headword;  // "=" : the word as written
    const char* pending;
    const char* marks;
    // Out, after the whole chain:
    const char* joined;
    const char* codes_out;
    const char* mark_out;  // mark of the last slot
    long source_index_out;  // 0: unchanged
};

TEST_F(Stage_1_Test, EntryAndFirstRules) {
    const Rule_Case cases[] = {
        // Entry: class 6 finishes at once; 61 runs as 81; 4 as a genitive noun.
        {"class 6", "iso talo", 1, "", {}, "big", 6, "", "", "", "big", "05", "g1", 0},
        {"class 61", "kanssa talo", 1, "", {}, "with", 61, "", "", "", "with", "88", "  ", 0},
        {"class 4", "talon katto", 1, "", {}, "house", 4, "", "", "", "house", "01", "g1", 0},
        {"genitive after numeral", "kolmen talon", 2, "05", {"three"}, "houses", 4, "", "", "Nu",
         "three houses", "01", "g1", 0},
        {"trimmed slot", "talo on", 1, "", {}, "  house ", 1, "", "", "", "house", "01", "  ", 0},
        // Fixed phrases.
        {"rule 1", "ei kannata", 1, "", {}, "not worth", 8, "", "", "", "not worth", "88", "  ", 0},
        {"rule 3", "ett\xE4 ei", 1, "", {}, "that not", 8, "", "", "", "that not", "8878", "  ", 0},
        // Rule 4: a pronoun before a verb in its dictionary form.
        {"rule 4 me", "minua k\xE4vell\xE4", 2, "98", {"me"}, "walk", 3, "=", "", "", "I am walked", "9803", "  ", 0},
        {"rule 4 its", "sen k\xE4vell\xE4", 2, "98", {"its"}, "walk", 3, "=", "", "", "it is walked", "9803", "  ", 0},
        // Rule 7.
        {"rule 7 not", "ei tulla", 2, "78", {"does not"}, "come", 3, "=", "", "", "does not come", "7803", "  ", 0},
        {"rule 7 able", "pystyy tulla", 2, "03", {"is able"}, "come", 3, "=", "", "", "is able to come", "0303", "  ", 0},
        // Rule 8: the company form is consumed.
        {"rule 8", "Nokia oy:n talo", 1, "", {}, "Nokia", 1, "", "", "", "Nokia Ltd", "01", "g1", 3},
        // Rule 10: a particle first in its sentence.
        {"rule 10", "kyll\xE4 on", 1, "", {}, "yes", 8, "", "", "", "yes", "88", "  ", 0},
        // Rules 29 and 30.
        {"rule 29", "yhti\xF6t ovat", 1, "", {}, "companies", 1, "", "", "", "companies", "01", "  ", 0},
        // Rule 33: the previous noun begins with the same preposition.
        {"rule 33", "Helsingiss\xE4 kaupungissa", 2, "01", {"in Helsinki"}, "city", 1, "", "in", "", "in Helsinki city",
         "01", "  ", 0},
        // Rule 37: two genitives joined by "and".
        {"rule 37", "Suomen ja Ruotsin", 3, "0188", {"Finland", "and"}, "Sweden", 4, "", "", "g1",
         "Finland and Sweden", "01", "g1", 0},
        // Rule 41: "about" takes the number after it.
        {"rule 41", "on noin 5 taloa", 2, "95", {"is"}, "about", 8, "", "", "", "is about 5", "9505", "Nu", 5},
        // Rule 42: a number.
        {"rule 42", "2000 taloa", 1, "", {}, "2000", 5, "", "", "", "2000", "05", "Nu", 0},
        // The hand-off: the chain end places the pending word.
        {"hand-off", "talossa on", 1, "", {}, "house", 1, "", "in", "", "in the house", "01", "pr", 0},
    };
    Run_Cases(cases);
}

TEST_F(Stage_1_Test, OneWordSentenceEndsInColon) {
    At("Kiitos", 1, "", {}, "thanks");
    E.Source_Count = 2;
    Word(8);
    Finnish_English_Rules_1(E);
    EXPECT_EQ(E.token(2), ":");
    EXPECT_EQ(E.Source_Count, 3);
    // A class-6 word leaves before the separator is touched.
    At("Iso", 1, "", {}, "big");
    E.Source_Count = 2;
    Word(6);
    Finnish_English_Rules_1(E);
    EXPECT_EQ(E.Source_Count, 2);
}

TEST_F(Stage_1_Test, ClassNineWithoutBlankIsAParticle) {
    At("ja talo", 1, "", {}, "and");
    Word(9);
    Finnish_English_Rules_1(E);
    EXPECT_EQ(codes(), "88");  // a particle first in its sentence
    // One with a blank keeps class 9 (and, led by a preposition, opens the
    // sentence with code "01" and mark "pr").
    At("jotta talo", 1, "", {}, "in order to");
    Word(9);
    Finnish_English_Rules_1(E);
    EXPECT_EQ(codes(), "01");
    EXPECT_EQ(mark(1), "pr");
}

TEST_F(Stage_1_Test, TokenPastTheSentenceIsEmptied) {
    At("talo on", 1, "", {}, "house");
    E.Source_Index = 5;
    E.Source_Count = 4;
    E.Pending_Word = "in";
    Word(1);
    Finnish_English_Rules_1(E);
    EXPECT_EQ(s(1), "");
    EXPECT_EQ(codes(), "05");
    EXPECT_EQ(mark(1), "Nu");
}

TEST_F(Stage_1_Test, PreviousNounWasTheLastPlural) {
    At("talot kaupungissa", 2, "01", {"houses"}, "city");
    E.Last_Plural_Noun_Slot = 1;
    E.Previous_Plural_Flag = 0;
    Word(1);
    Finnish_English_Rules_1(E);
    EXPECT_EQ(E.Previous_Plural_Flag, 1);
}

}  // namespace
}  // namespace kv
