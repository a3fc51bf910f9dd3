// Rule stage 2, second and third blocks: infinitives, phrase joins, number
// joins, code repairs, coordination and the first word's code.
#include "finnish_english/stage_2_cases.h"

namespace kv {
namespace {

using Stage_2_Infinitives_Test = test::Stage_2_Scene;
using test::word;
using test::word_and;

// Sets the flag of the slot being written. In the "ison" row this is what turns "big" into a
// finished modifier with code 05 and the mark "g1".
auto genitive = [](Engine& E) { E.flag(E.Output_Index) = 1; };
// Words sit at odd token positions and separators at even ones, so Source_Index - 1 is the
// separator just before the current word. For a third word that is token 4. It needs a word before
// the current one.
auto comma_before = [](Engine& E) { E.token(E.Source_Index - 1) = ", "; };

// Literals such as "sy\xF6" "d\xE4" are split because a hex escape takes in every hex digit that
// follows, so an unsplit \xF6d would be read as one number.
TEST_F(Stage_2_Infinitives_Test, InfinitivesPhraseJoinsCodeRepairs) {
    // Runs this one block and not the whole stage, so a row with false shows the word as handed
    // on: its slot may have changed while its own code is still to come. Codes are two digits per
    // output word, and word n starts in slot 2n - 1. In the "million" row the second word leaves
    // slot 3 for slot 1, and the single code 05 then covers both.
    Run(&Stage_2::Rules_2_Infinitives_Phrase_Joins,
        {
            {"\"to\" after \"is not\"", "ei ole sy\xF6" "d\xE4", 3, "0195", {"it", "is not"}, "eat", "",
             word(3, "sy\xF6" "d\xE4"), true, 5, "019503", 5, "to eat"},
            {"a genitive adjective", "ison", 1, "", {}, "big", "", word_and(word(5, "iso"), genitive), true, 1, "05", 1,
             "big", [](Engine& E) { EXPECT_EQ(E.Word_Marks.substr(0, 2), "g1"); }},
            {"\"million\" joins its number", "kaksi miljoonaa", 2, "05", {"two"}, "million", "", word(5, "miljoona"),
             true, 1, "05", 1, "two million"},
            {"\"you are\" is two output words, the verb goes on", "kun olette", 2, "08", {"when"}, "you are", "",
             word(3, "olla"), false, 5, "0829", 5, "are",
             [](Engine& E) {
                 // One source word fills two slots here: "you" takes slot 3 with its code 29, and
                 // "are" moves on to slot 5. The codes "0829" therefore cover "when" and "you",
                 // while "are" still waits for its own.
                 EXPECT_EQ(E.slot(3), "you");
                 EXPECT_EQ(E.slot(4), " ");
                 // The word came in as class 3 and leaves as 95, so the rules that follow see a
                 // form of "be" and not an ordinary verb.
                 EXPECT_EQ(E.Word_Class, 95);
             }},
            // Split at the first word, the output would run ahead of the
            // source, and the later rules would read a source word before
            // the first ("I am's at home").
            {"\"you are\" as the first word stays one slot", "olette", 1, "", {}, "you are", "", word(3, "olla"), false,
             1, "", 1, "you are"},
            {"\"year\" takes its number", "vuonna 2024 tuli", 1, "", {}, "year", "", word(1, "vuosi"), false, 1, "", 1,
             "year 2024", [](Engine& E) { EXPECT_EQ(E.Source_Index, 3); }},
            {"the last word has no number after it", "vuonna", 1, "", {}, "year", "", word(1, "vuosi"), false, 1, "", 1,
             "year", [](Engine& E) { EXPECT_EQ(E.Source_Index, 1); }},
            {"\"over\" before 5 is a modifier and 5 stays a word", "yli 5", 1, "", {}, "over", "", word(8, "yli"), true,
             1, "05", 1, "over", [](Engine& E) { EXPECT_EQ(E.Source_Index, 1); }},
            {"\"over\" before 0,5 takes the number", "yli 0,5", 1, "", {}, "over", "", word(8, "yli"), true, 1, "05", 1,
             "over 0,5",
             [](Engine& E) {
                 // Moving from 1 to 3 shows that the number was consumed with "over", so the main
                 // loop won't translate it again. With the whole number 5 in the row above, the
                 // index stays at 1.
                 EXPECT_EQ(E.Source_Index, 3);
                 EXPECT_EQ(E.Word_Marks.substr(0, 2), "Nu");
             }},
            {"a second word goes before a first word with its preposition", "talossa koira", 2, "01",
             {"in the house"}, "dog", "pr", word(1, "koira"), true, 1, "88", 1, "dog in the house"},
            {"\"to\" after a function word", "ett\xE4 menn\xE4", 2, "88", {"that"}, "go", "", word(3, "menn\xE4"), true,
             3, "8803", 3, "to go"},
            {"a negation code is found only at a code position", "a b c", 3, "9788", {"x", "y"}, "z", "",
             word_and(word(1, "c"), comma_before), false, 5, "9788", 5, "z"},
            {"the negation's code before a comma", "a b c", 3, "0178", {"x", "not"}, "z", "",
             word_and(word(1, "c"), comma_before), false, 5, "0188", 5, "z"},
        });
}

TEST_F(Stage_2_Infinitives_Test, CoordinationGenitivesFirstWords) {
    // Joins must drop the codes of the slots they empty: "big dog in the house" goes from three
    // slots to one, and "0105" becomes "88". A split does the reverse, as "and not" ends in slot 5
    // with 88 for "and" and 78 for "not". In the last row the setup function replaces slot 3 with
    // "we have", because the rule is tried on a pronoun and "have" sharing one slot.
    Run(&Stage_2::Rules_2_Coordination_Genitives_Infinitives,
        {
            {"the first word's default code", "talo", 1, "", {}, "house", "", word(1, "talo"), true, 1, "01", 1,
             "house"},
            {"a plural first word is left to later rules", "talot", 1, "", {}, "house", "", word(1, "talo", 0, 1), false,
             1, "", 1, "house"},
            {"a modifier as the second word", "talo iso", 2, "01", {"house"}, "big", "", word(5, "iso"), true, 3, "0105",
             3, "big"},
            {"\"and not\" is two output words", "koira eik\xE4", 2, "01", {"dog"}, "and not", "", word(9, "eik\xE4"),
             true, 5, "018878", 5, "not", [](Engine& E) { EXPECT_EQ(E.slot(3), "and"); }},
            {"a noun after \" and\" joins it and takes the first word's code", "koirat kissat", 2, "01", {"dogs and"},
             "cats", "", word(1, "kissa"), true, 1, "01", 1, "dogs and cats"},
            {"a three-word sentence that opens with a prepositional phrase", "talossa iso koira", 3, "0105",
             {"in the house", "big"}, "dog", "pr  ", word(1, "koira"), true, 1, "88", 1, "big dog in the house"},
            {"\"reilu\" before a number", "reilut 100", 1, "", {}, "fair", "", word(5, "reilu"), true, 1, "05", 1,
             "well over 100", [](Engine& E) { EXPECT_EQ(E.Source_Index, 3); }},
            {"a decimal comma", "talo 3,5", 2, "01", {"house"}, "3,5", "", word(5, "3,5"), true, 3, "0105", 3, "3.5"},
            {"a verb after \"have\" takes its perfect", "me olemme tulleet", 3, "2995", {"we", "have"}, "walk", "",
             word_and(word(3, "k\xE4vell\xE4"), [](Engine& E) { E.slot(3) = "we have"; }), true, 5, "299503", 5, "walked"},
        });
}

}  // namespace
}  // namespace kv
