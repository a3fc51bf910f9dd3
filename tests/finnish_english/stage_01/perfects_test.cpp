// Rule stage 1, rules 43 to 85: perfects, noun merges and verbal nouns.
#include "finnish_english/stage_1_cases.h"

namespace kv {
namespace {

using Stage_1_Perfects_Test = test::Stage_1_Scene;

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
    // Out, after the whole chain:
    const char* joined;
    const char* codes_out;
};

TEST_F(Stage_1_Perfects_Test, Rules) {
    const Rule_Case cases[] = {
        // Rule 44: a leading "not" becomes "no" in a slot of its own.
        {"rule 44", "ei mit\xE4\xE4n", 1, "", {}, "not any", 5, 0, "", "", "", "no any", "7888"},
        // Rule 46: "be" before a past participle (stage 4 lowers the first
        // slot's capital once the second word is reached; the joiner restores it).
        {"rule 46 am", "olen tullut", 2, "95", {"I am"}, "walk", 3, 3, "", "", "", "i have walked", "03"},
        {"rule 46 are", "ovat tulleet", 2, "95", {"they are"}, "walk", 3, 3, "", "", "", "they have walked", "03"},
        {"rule 46 is", "on tullut", 2, "95", {"is"}, "walk", 3, 3, "", "", "", "has walked", "9503"},
        // (Without a be word before it, stage 4 takes the participle as a modifier.)
        {"rule 46 exam", "koe tullut", 2, "01", {"exam"}, "walk", 3, 3, "", "", "", "exam, walked", "8805"},
        // Rule 47: two words back; a lone "is" agrees with its singular subject.
        {"rule 47 is", "on jo tullut", 3, "9508", {"is", "already"}, "walk", 3, 3, "", "", "", "has already walked",
         "958803"},
        {"rule 47 he is", "h\xE4n on jo tullut", 3, "9508", {"he is", "already"}, "walk", 3, 3, "", "", "",
         "he has already walked", "958803"},
        // Rule 52: a numeral and its noun after a preposition.
        {"rule 52", "kolmessa talossa", 2, "05", {"three"}, "house", 1, 0, "", "in", "Nu", "in three houses", "88"},
        // Rule 53: a participial attribute.
        {"rule 53", "lakia koskeva uusi s\xE4\xE4nt\xF6", 4, "010505", {"law", "concerning", "new"}, "rule", 1, 0, "", "",
         "  va", "new rule concerning law", "88"},
        // Rule 61: the possessor pronoun as the pending word.
        {"rule 61", "sen talo", 2, "08", {"x"}, "house", 1, 0, "", "its", "", "x the house", "0801"},
        // Rule 65: a genitive after a word that is not one.
        {"rule 66", "kirjan lukeminen", 2, "01", {"book"}, "reading", 1, 0, "lukeminen", "", "g1", "reading the book",
         "88"},
        {"rule 68", "kirjan lukemisesta", 2, "01", {"book"}, "reading", 1, 0, "lukeminen", "", "g1",
         "for reading the book", "88"},
        {"rule 85", "kirjan lukemiseen", 2, "01", {"book"}, "reading", 1, 0, "lukeminen", "", "", "to reading book",
         "88"},
        // Stage 3 joins a noun to the genitive before it with "'s".
        {"ihminen", "kirjan ihminen", 2, "01", {"book"}, "person", 1, 0, "ihminen", "", "g1", "book's person", "01"},
        // Rule 70: a negated perfect of "be".
        {"rule 70", "ei ole ollut", 2, "78", {"not"}, "be there", 3, 2, "", "", "", "has not been there", "8803"},
        // Rule 81: an infinitive after a modifier.
        {"rule 81", "hyv\xE4 tehd\xE4", 2, "05", {"good"}, "do", 3, 0, "", "", "", "good to do", "0503"},
    };
    Run_Cases(cases, [this](const Rule_Case&) { E.Possessor_Pronoun = "its"; });
}

TEST_F(Stage_1_Perfects_Test, WhenClauseCommaAfterTheWord) {
    At("kun poika tulee kotiin", 3, "0801", {"when", "boy"}, "come");
    Word(3, "tulla");
    E.Pending_Word = "when";
    Finnish_English_Rules_1(E);
    EXPECT_EQ(s(3), "when coming the boy");
    EXPECT_EQ(E.token(6), ", ");
    EXPECT_EQ(codes(), "0888");
}

}  // namespace
}  // namespace kv
