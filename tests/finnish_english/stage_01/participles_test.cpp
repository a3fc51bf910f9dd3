// Rule stage 1, fifth block: perfect participles, participle phrases and
// held question verbs.
#include "finnish_english/stage_1_cases.h"

namespace kv {
namespace {

using Stage_1_Participles_Test = test::Stage_1_Scene;

struct Rule_Case {
    const char* name;
    const char* words;
    int n;
    const char* codes;
    std::vector<std::string> before;
    const char* slot;
    long word_class;
    long verb_form;
    const char* headword;
    const char* previous_headword;
    const char* marks;
    // Out, after the whole chain:
    const char* joined;
    const char* codes_out;
    const char* mark_out;
};

TEST_F(Stage_1_Participles_Test, Rules) {
    const Rule_Case cases[] = {
        {"paloi", "talo paloi", 2, "01", {"house"}, "burnt", 3, 0, "", "", "", "house burnt", "0103", "pt"},
        // Rule 4: the auxiliary's whole slot becomes "has".
        {"auxiliary", "se on tullut", 3, "0195", {"it", "is"}, "walk", 3, 2, "", "", "", "it has walked", "019503", "pp"},
        // A negated auxiliary keeps its "not" ("Mies ei ole sy\xF6nyt.").
        {"negated auxiliary", "mies ei ole sy\xF6nyt", 3, "0195", {"man", "is not"}, "walk", 3, 2, "", "", "",
         "man has not walked", "018803", "pp"},
        {"negated auxiliary, plural", "miehet ei ole sy\xF6neet", 3, "0195", {"men", "are not"}, "walk", 3, 2, "", "",
         "", "men have not walked", "018803", "pp"},
        // ... and one with its person its pronoun ("Emme ole n\xE4hneet h\xE4nt\xE4.").
        {"negated auxiliary with its person", "emme n\xE4hneet", 2, "95", {"we are not"}, "walk", 3, 2, "", "", "",
         "we have not walked", "9503", "pp"},
        {"auxiliary with its person", "olen tullut", 2, "95", {"i am"}, "walk", 3, 2, "", "", "", "i have walked",
         "9503", "pp"},
        // Rule 20: a year and its number.
        {"year", "vuosi 2005", 2, "01", {"Year"}, "2005", 5, 0, "", "", "", "Year 2005", "01", "  "},
        // Rule 30: a -va participle phrase in English order.
        {"participle", "yrityst\xE4 johtava henkil\xF6", 3, "0105", {"company", "leading"}, "person", 1, 0, "",
         "johtava", "", "person leading company", "88", "  "},
        // Rule 32: a first word that is a preposition.
        {"first preposition", "ennen kuin", 1, "", {}, "in front of", 9, 0, "", "", "", "in front of", "01", "pr"},
        // Rule 25.
        {"is not", "ei ole", 1, "", {}, "is not", 95, 0, "", "", "", "is not", "95", "  "},
    };
    Run_Cases(cases, [this](const Rule_Case& c) {
        // A number with no pending word is finished as a numeral earlier.
        if (std::string(c.name) == "year") E.Pending_Word = "in";
        E.Preposition_Columns = " in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
    });
}

// A participle phrase with a placed preposition later in a sentence keeps
// the codes of the words before it.
TEST_F(Stage_1_Participles_Test, PlacedPrepositionPhraseMidSentence) {
    At("h\xE4n asuu talossa olevan kissan", 5, "030101", {"he", "lives", "in house", "being"}, "cat", "    prva");
    E.Class_Codes = "03010105";
    Word(1);
    Finnish_English_Rules_1(E);
    EXPECT_EQ(s(5), "cat being in house");
    EXPECT_EQ(codes(), "030188");
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    // At the start of the sentence the phrase holds the only code.
    At("talossa olevan kissan", 3, "0105", {"in house", "being"}, "cat", "prva");
    Word(1);
    Finnish_English_Rules_1(E);
    EXPECT_EQ(s(1), "cat being in house");
    EXPECT_EQ(codes(), "88");
    EXPECT_EQ(E.token(6), ", ");
}

// While a question verb is held, a noun after the subject joins the
// subject's slot (the do-question procedure comes first in the list), and a
// verb after it places the held verb behind the subject.
TEST_F(Stage_1_Participles_Test, HeldQuestionVerbAfterANoun) {
    At("tuleeko koira kotiin", 3, "0301", {"does", "the dog"}, "home");
    Word(1);
    E.Held_Question_Verb = "come";
    Finnish_English_Rules_1(E);
    EXPECT_EQ(s(3), "the dog home");
    EXPECT_EQ(E.Held_Question_Verb, "come");
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    At("tuleeko koira nyt", 3, "0301", {"does", "the dog"}, "now");
    Word(8);
    E.Held_Question_Verb = "come";
    Finnish_English_Rules_1(E);
    EXPECT_EQ(s(3), "the dog come");
    EXPECT_EQ(E.Held_Question_Verb, "");
    // Stage 9 codes a particle (class 8) "88" and finishes it.
    EXPECT_EQ(codes(), "038888");
}

}  // namespace
}  // namespace kv
