// Rule stage 1, third and fourth blocks: genitives, coordination, names,
// clause patterns, "do" questions, quantities and comparatives.
#include "finnish_english/stage_1_cases.h"

namespace kv {
namespace {

using Stage_1_Clauses_Test = test::Stage_1_Scene;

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
    long genitive;  // Genitive_Flags(p)
    // Out, after the whole chain:
    const char* joined;
    const char* codes_out;
    long source_index_out;  // 0: unchanged
};

TEST_F(Stage_1_Clauses_Test, Rules) {
    const Rule_Case cases[] = {
        // -misena after a genitive.
        {"misena", "kirjan lukemisena", 2, "01", {"book"}, "reading", 1, "lukeminen", "", "g1", 0,
         "as reading book", "88", 0},
        // Three slots X, "and", Y: "and" joins the first slot and Y goes on
        // as the current word; stage 5 (rule 5) then merges Y into the slot
        // ending in " and", which keeps its code.
        {"and join", "talo ja koira", 3, "0188", {"house", "and"}, "dog", 1, "", "", "", 0, "house and dog", "01", 0},
        // A negated perfect after "eiv\xE4t".
        {"eivat", "eiv\xE4t tulleet", 2, "78", {"not"}, "walk", 3, "", "", "", 0, "have not walked", "8803", 0},
        {"don't", "he eiv\xE4t tulleet", 2, "78", {"they don't"}, "walk", 3, "", "", "", 0, "they have not walked",
         "8803", 0},
        // A noun after a "pr" slot before "ja": " and" appended, "ja" consumed.
        {"noun ja", "talossa kissa ja koira", 2, "01", {"in the house"}, "cat", 1, "", "", "pr", 0, "in the house cat and",
         "0101", 5},
        // Two modifiers with the same pending preposition.
        {"same pending", "isossa kauniissa", 2, "05", {"big"}, "beautiful", 5, "", "in", "", 0, "big beautiful", "05", 0},
        // A genitive name after a capitalised name.
        {"name genitive", "on Matti Virtasen", 3, "9501", {"is", "Matti"}, "Virtanen", 1, "", "", "  g1", 1,
         "is Matti Virtanen", "9501", 0},
        // The first noun of a sentence gets no article.
        {"first noun", "talo on", 1, "", {}, "house", 1, "", "", "", 0, "house", "01", 0},
        // A singular noun after a verb gets its article.
        {"article", "n\xE4kee talon nyt", 2, "03", {"sees"}, "house", 1, "", "", "", 0, "sees a house", "0301", 0},
        // "has got" with a plural subject.
        {"has got", "heill\xE4 on", 2, "01", {"they"}, "has got", 3, "", "", "", 0, "they have got", "0103", 0},
        // A number in digits after a numeral.
        {"digits", "noin 5", 2, "05", {"about"}, "5", 5, "", "", "", 1, "about 5", "05", 0},
        // Two comparatives.
        {"than", "isompi kauniimpi", 2, "05", {"bigger"}, "more beautiful", 5, "kauniimpi", "", "", 0,
         "more beautiful than bigger", "05", 0},
        // A noun, "or" and a noun with the pending word on the first.
        {"or pending", "talossa tai koirassa", 3, "0188", {"in house", "or"}, "dog", 1, "", "in", "", 0,
         "in house or dog", "01", 0},
    };
    Run_Cases(cases, [this](const Rule_Case& c) {
        if (std::string(c.name) == "than") E.Previous_Headword = "isompi";
        if (std::string(c.name) == "has got") E.Previous_Plural_Flag = 1;
        if (std::string(c.name) == "same pending") E.Previous_Pending_Word = "in";
        if (std::string(c.name) == "eivat" || std::string(c.name) == "don't") E.Verb_Form_Code = 2;
    });
}

// "X, ja Y": the comma stays before "and".
TEST_F(Stage_1_Clauses_Test, CommaBeforeAndStaysBeforeIt) {
    At("talo, ja koira", 3, "0188", {"house", "and"}, "dog");
    E.slot(2) = ", ";
    Word(1);
    Finnish_English_Rules_1(E);
    // Stage 5 (rule 5) merges "dog" into the slot ending in " and".
    EXPECT_EQ(test::Joined(E), "house, and dog");
    EXPECT_TRUE(test::Codes_In_Step(E, true));
}

// The auxiliary of a question is finished by stage 1; a plural subject after
// it goes to the do-question procedure (a singular one takes its article
// first); the held verb lands after the subject.
TEST_F(Stage_1_Clauses_Test, DoQuestionThroughTheStage) {
    At("tulevatko koirat", 1, "", {}, "does", "", "?");
    Word(3);
    E.Held_Question_Verb = "come";
    Finnish_English_Rules_1(E);
    EXPECT_EQ(codes(), "03");
    E.Output_Index += 1;
    E.slot(E.Output_Index) = " ";
    E.Source_Index += 2;
    E.Output_Index += 1;
    E.slot(E.Output_Index) = "dogs";
    E.Current_Word_As_Written = E.token(E.Source_Index);
    Word(1, "", 0, 1);
    Finnish_English_Rules_1(E);
    EXPECT_EQ(s(1), "do");
    EXPECT_EQ(s(3), "dogs come");
    EXPECT_EQ(codes(), "0301");
    EXPECT_EQ(E.Held_Question_Verb, "");
}

// A 1 left in the fired flag earlier in the word (by a name phrase) must not
// end the word at the clause patterns without its code.
TEST_F(Stage_1_Clauses_Test, StaleFiredFlagDoesNotLoseTheCode) {
    At("poika n\xE4kee koiran", 3, "0103", {"boy", "sees"}, "dog", "", ".");
    Word(1);
    E.Rule_Fired_Flag = 1;
    Finnish_English_Rules_1(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
}

}  // namespace
}  // namespace kv
