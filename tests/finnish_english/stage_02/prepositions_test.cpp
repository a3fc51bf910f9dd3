// Rule stage 2, ninth and last blocks: word, pronoun and tense repairs,
// negation and prepositions.
#include "finnish_english/stage_2_cases.h"

namespace kv {
namespace {

using Stage_2_Prepositions_Test = test::Stage_2_Scene;
using test::word;
using test::word_and;

// Puts the translator in the middle of a sentence, runs one rule block on the current word and
// compares the result. Words take the odd slots and separators the even ones, so the fourth word
// starts in slot 7. The codes hold two digits for a word, and the current word's code is added
// only where the row expects true: after "has not", "019588" becomes "01958803".
TEST_F(Stage_2_Prepositions_Test, WordPronounTenseRepairs) {
    // The "maata" row starts with the plural flag at 1, the last argument of word(), and expects
    // the rule to reset it to 0. The text "country" does not show that change, so the flag is
    // checked as well.
    Run(&Stage_2::Rules_2_Word_Pronoun_Tense_Repairs,
        {
            {"a noun after \"by\" takes \"the\"", "mies talo", 2, "01", {"by man"}, "house", "", word(1, "talo"), true,
             3, "0101", 3, "the house"},
            {"the participle after \"has not\" takes \"been\"", "h\xE4n ei ole n\xE4hty", 4, "019588",
             {"he", "has not", "x"}, "watch", "", word(3, "n\xE4hd\xE4", 3), true, 7, "01958803", 7, "been watched"},
            {"a source word in capitals", "talo EU", 2, "01", {"house"}, "eu", "", word(1, "eu"), false, 3, "01", 3, "EU"},
            {"\"eli\"", "eli", 1, "", {}, "eli", "", word(8, "eli"), false, 1, "", 1, "in order to"},
            {"a partitive singular is not plural", "maata", 1, "", {}, "country", "", word(1, "maa", 0, 1), false, 1, "",
             1, "country", [](Engine& E) { EXPECT_EQ(E.Plural_Flag, 0); }},
            {"a simple past", "talo tuli", 2, "01", {"house"}, "walk", "", word(3, "k\xE4vell\xE4", 1), true, 3, "0103", 3,
             "walked"},
        });
}

// Code 78 stands for the negation verb. When "not" is taken into the verb's phrase, its code
// becomes the neutral 88 and is not removed, so that codes and slots still line up: "0178" ends as
// "018803".
TEST_F(Stage_2_Prepositions_Test, NegationPrepositionsLastRules) {
    Run(&Stage_2::Rules_2_Negation_Prepositions,
        {
            {"a negated perfect", "h\xE4n ei tullut", 3, "0178", {"he", "not"}, "walk", "", word(3, "k\xE4vell\xE4", 2), true, 5,
             "018803", 5, "has not walked",
             [](Engine& E) {
                 // "not" now stands in slot 5 inside "has not walked"; left here as well, it would
                 // negate the sentence twice.
                 EXPECT_EQ(E.slot(3), "");
                 // Marks take two characters for each word, so the third word, in slot 5, has its
                 // mark at offset 4.
                 EXPECT_EQ(E.Word_Marks.substr(4, 2), "pp");
             }},
            {"a negated verb after a plural word", "he eiv\xE4t tule", 3, "0178", {"they", "not"}, "come", "",
             word_and(word(3, "tulla"), [](Engine& E) { E.Previous_Plural_Flag = 1; }), true, 5, "018803", 5,
             "do not come"},
            {"a negated \"be\" uses the negation up", "h\xE4n ei voi olla", 3, "0178", {"he", "not"}, "can be", "",
             word(3, "voida"), false, 5, "0188", 5, "can not be"},
            {"a preposition that opens the sentence", "talossa", 1, "", {}, "in the house", "", word(9, "talo"), true, 1,
             "01", 1, "in the house",
             [](Engine& E) { EXPECT_EQ(E.Word_Marks.substr(0, 2), "pr"); }},
            {"a modal auxiliary", "h\xE4n voisi", 2, "29", {"he"}, "could", "", word(95, "voida"), true, 3, "2903", 3,
             "could"},
            {"the subject before \"is coming\"", "kouluun tulee poika", 3, "0188", {"to the school", "is coming"}, "boy",
             "pr", word(1, "poika"), true, 1, "88", 1, "boy is coming to the school"},
            {"without the prepositional phrase only the number agrees", "talo tulee pojat", 3, "0188",
             {"house", "is coming"}, "boy", "", word(1, "poika", 0, 1), false, 5, "0188", 3, "are coming"},
        });
}

}  // namespace
}  // namespace kv
