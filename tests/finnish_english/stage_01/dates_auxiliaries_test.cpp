// Rule stage 1, seventh and last blocks: genitive merges, dates, modal
// perfects, numbers joined by "ja", progressives, negated perfects, clock
// times and "while"/"when".
#include "finnish_english/stage_1_cases.h"

namespace kv {
namespace {

using Stage_1_Late_Test = test::Stage_1_Scene;

struct Rule_Case {
    const char* name;
    const char* words;
    int n;
    const char* codes;
    std::vector<std::string> before;
    const char* slot;
    long word_class;
    long verb_form;
    const char* headword;  // "=" : the word as written
    const char* pending;
    const char* marks;
    long genitive;
    // Out, after the whole chain:
    const char* joined;
    const char* codes_out;
    long source_index_out;  // 0: unchanged
};

TEST_F(Stage_1_Late_Test, Rules) {
    const Rule_Case cases[] = {
        // A pending preposition before a capitalised noun: the merge of the
        // seventh block comes before its "X's Y" rule.
        {"capitalised", "Matin iso", 2, "01", {"Matti"}, "big", 5, 0, "", "in", "g1", 0, "in the Matti big", "01", 0},
        // An infinitive after a noun of possibility.
        {"possibility", "mahdollisuus tulla", 2, "01", {"possibility"}, "come", 3, 0, "", "", "", 0,
         "possibility to come", "0103", 0},
        // A month takes the day number after it (before the date rule could).
        {"date", "on toukokuun 5 p\xE4iv\xE4n\xE4", 2, "95", {"is"}, "may", 1, 0, "", "", "", 0, "is may 5", "9505", 5},
        // Numbers joined by "ja" (stage 9 takes them into the slot before).
        {"numbers ja", "talossa 5 ja 6", 2, "01", {"house"}, "5", 5, 0, "", "in", "", 0, "house, 5 and 6", "88", 7},
        // A negated perfect: "I have not" (stage 4 lowers the first slot's
        // capital once the second word is reached; the joiner restores it).
        {"en", "en ole tullut", 2, "95", {"not"}, "walk", 3, 2, "", "", "", 0, "i have not walked", "03", 0},
        // "could not have" (a word as written other than its headword, which
        // rule 7 of the entry would finish first): the sentence's first
        // auxiliary, as the postposition rule took it, is absorbed; without
        // one only the two words change.
        {"could not have", "on ei voinut Tulla", 4, "950888", {"is", "", "could not"}, "come", 3, 0, "tulla", "", "",
         0, "  could not have Come", "88088803", 0},
        {"could not have, no auxiliary", "ei voinut Tulla", 3, "0888", {"", "could not"}, "come", 3, 0, "tulla", "",
         "", 0, " could not have Come", "088803", 0},
        // A clock time.
        {"clock", "kello 12 aikaan", 2, "08", {"clock"}, "12", 5, 0, "", "x", "", 0, "clock at 12:00", "0801", 5},
        // "when" with an -ing form after a word that is not a noun.
        {"when ing", "nyt kun tullessaan", 2, "08", {"now"}, "coming", 3, 0, "", "when", "", 0, "now when coming", "0803",
         0},
    };
    Run_Cases(cases, [this](const Rule_Case& c) {
        if (std::string(c.name) == "date") {
            E.Month_And_Day_Names = " January May ";
            // Mentioned before, the date takes no article in the later stage.
            E.Mentioned_Nouns = "*may 5*";
        }
    });
}

// Numbers joined by "ja" never take a token from past the sentence end.
TEST_F(Stage_1_Late_Test, NumbersJoinedOnlyInsideTheSentence) {
    At("5 ja", 1, "", {}, "5");
    Word(5);
    E.Pending_Word = "in";
    Finnish_English_Rules_1(E);
    EXPECT_EQ(j(), 1);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
}

}  // namespace
}  // namespace kv
