// Rule stage 2, seventh and eighth blocks: auxiliaries, progressive forms,
// person words, genitive joins, possessors and word repairs.
#include "finnish_english/stage_2_cases.h"

namespace kv {
namespace {

using Stage_2_Progressives_Test = test::Stage_2_Scene;
using test::word;
using test::word_and;

// The same verb "laulaa" gives "is singing" alone or with "nyt", but "sings" with "aina", so the
// word after the verb decides the tense. Two rows keep the text as it is: "is located" already
// contains its "is", and "write" after "can you" must stay a base form.
TEST_F(Stage_2_Progressives_Test, AuxiliariesProgressivesSenses) {
    // Some rules also change words other than the current one. In the "vastuun" row the object two
    // words ahead, token 5, is emptied because "take responsibility" already contains it. In the
    // perfect row "is" in slot 3 turns into "has" and its code 95 into 88, while the participle
    // gets 03 and the mark "pp" in slot 5.
    Run(&Stage_2::Rules_2_Auxiliaries_Progressives,
        {
            {"a postposition before its genitive after noun, verb, noun", "mies n\xE4kee talon takana", 4, "010301",
             {"man", "sees", "house"}, "behind", "    g1", word(81, "takana"), true, 5, "880301", 5,
             "behind the house"},
            {"a doubled-vowel verb as a progressive", "h\xE4n laulaa", 2, "29", {"he"}, "sing", "",
             word(3, "laulaa"), true, 3, "2903", 3, "is singing"},
            {"a habit: the simple present", "h\xE4n laulaa aina", 2, "29", {"he"}, "sing", "",
             word(3, "laulaa"), true, 3, "2903", 3, "sings"},
            {"a verb in -y as the simple present of a habit", "h\xE4n opiskelee usein", 2, "29", {"he"}, "study", "",
             word(3, "opiskelee"), true, 3, "2903", 3, "studies"},
            {"a phrase with \"is\" as the simple present stays", "se sijaitsee aina", 2, "29", {"it"}, "is located", "",
             word(3, "sijaitsee"), true, 3, "2903", 3, "is located"},
            {"a verb after a modal and \"you\" keeps its base form", "voitko kirjoittaa usein", 2, "29", {"can you"},
             "write", "", word(3, "kirjoittaa"), true, 3, "2903", 3, "write"},
            {"a doubled-vowel verb with \"nyt\" as a progressive", "h\xE4n laulaa nyt", 2, "29", {"he"}, "sing", "",
             word(3, "laulaa"), true, 3, "2903", 3, "is singing"},
            {"a person word leaves the previous slot", "helsinkil\xE4inen koira", 2, "01", {"Helsinki resident"}, "dog",
             "", word(1, "koira"), false, 3, "01", 1, "Helsinki"},
            {"a previous word in -lainen is a modifier", "espoolainen koira", 2, "01", {"Espoo resident"}, "dog", "",
             word(1, "koira"), false, 3, "05", 1, "Espoo"},
            {"\"take\" with \"vastuun\" two words on", "otti h\xE4n vastuun", 1, "", {}, "take", "",
             word(3, "ottaa", 1), false, 1, "", 1, "take responsibility",
             [](Engine& E) { EXPECT_EQ(E.token(5), ""); }},
            {"\"clock\" before a time is \"at\"", "se kello 5", 2, "29", {"it"}, "clock", "", word(1, "kello"), false, 3,
             "29", 3, "at"},
            {"\"clock\" as the last word stays", "kello", 1, "", {}, "clock", "", word(1, "kello"), false, 1, "", 1,
             "clock"},
            {"a perfect as the third word", "talo on tullut", 3, "0195", {"house", "is"}, "come", "",
             word(3, "tulla", 2), true, 5, "018803", 3, "has",
             [](Engine& E) { EXPECT_EQ(E.Word_Marks.substr(4, 2), "pp"); }},
        });
}

// A join writes the current word into the slot before it, so Output_Index falls from 3 to 1 and
// one code is left for both words: "wants" and "go" become "wants to go" with "03".
TEST_F(Stage_2_Progressives_Test, GenitiveJoinsAndRepairs) {
    // The sentence string has no brackets, so this setup writes them over the separators around
    // the current word. It works from Source_Index and therefore needs the sentence to be in
    // place; for the second word, at index 3, it changes tokens 2 and 4.
    auto brackets = [](Engine& E) {
        E.token(E.Source_Index - 1) = " (";
        // The rule has to turn this token back into a blank, because "union (EU)" already holds
        // the closing bracket and a second one would follow it.
        E.token(E.Source_Index + 1) = ") ";
    };
    // Not every genitive is joined: "kirjan" after the plain noun "talo" keeps its own slot and
    // gets the mark "g1", which lets a later word find it. "takana" as the first word has nothing
    // to be placed in front of and is finished as it stands, with 88.
    Run(&Stage_2::Rules_2_Genitive_Joins_Repairs,
        {
            {"an acronym in brackets", "unioni eu on", 2, "01", {"union"}, "eu", "", word_and(word(1, "eu"), brackets),
             true, 1, "01", 1, "union (EU)", [](Engine& E) { EXPECT_EQ(E.token(4), " "); }},
            {"\"to\" between two verbs", "haluaa menn\xE4", 2, "03", {"wants"}, "go", "", word(3, "menn\xE4"), true, 1,
             "03", 1, "wants to go"},
            {"a capitalised possessor takes \"'s\"", "Matin auto", 2, "01", {"Matti"}, "car", "g1", word(1, "auto"),
             true, 1, "88", 1, "Matti's car"},
            {"\"probably\" before a capitalised word", "kai Matti", 1, "", {}, "probably", "", word(8, "kai"), false, 1,
             "", 1, "kai   "},
            {"a genitive noun after a noun", "talo kirjan", 2, "01", {"house"}, "book", "",
             word_and(word(1, "kirja"), [](Engine& E) { E.flag(3) = 1; }), true, 3, "0101", 3, "book",
             [](Engine& E) { EXPECT_EQ(E.Word_Marks.substr(2, 2), "g1"); }},
            {"a postposition as the first word", "takana", 1, "", {}, "behind", "", word(81, "takana"), true, 1, "88", 1,
             "behind"},
        });
}

}  // namespace
}  // namespace kv
