// Rule stage 3, its fourth to sixth blocks: articles, genitive joins and
// one-word fixes; coordination and clause fixes; genitive merges,
// by-phrases and single-word fixes.
#include "finnish_english/stage_3_cases.h"

namespace kv {
namespace {

// Given places a word by its number, the third one in slot 5. Once "ja" has been taken into an
// earlier slot, the output lags behind the source, and Given alone cannot show that state.
// Second_Half builds it by moving the word that Given has placed, so it must be called after
// Given.
struct Stage_3_Articles_Joins_Test : test::Stage_3_Scene {
    // The second half of "X- ja Y" as the driver reaches it: "ja" was taken
    // into the first half's slot, so the current word stands in slot 3.
    void Second_Half() {
        // The separator after the first source word carries the hyphen of "X- ja Y"; the string
        // passed to Given has only blanks.
        E.token(2) = "- ";
        // The word must be copied before Output_Index changes, since that index still points to
        // the slot where Given put it, slot 5 for the third word.
        const std::string word = E.slot(E.Output_Index);
        // Only the output index moves back. Source_Index stays on the third source word, so the
        // two indexes differ by one word from here on.
        E.Output_Index = 3;
        E.slot(2) = " ";
        E.slot(3) = word;
    }
};

// The mark "g1" on the slot before is what lets a word join a genitive. "boy" and "house" become
// "boy's house" in slot 1, and the mark is blanked there, so the joined phrase no longer counts as
// an open genitive. The class of the joined word shows in the code: "01" stays for the noun
// "house", while the adjective "big" leaves "05".
TEST_F(Stage_3_Articles_Joins_Test, ArticlesAndGenitiveJoins) {
    // A case has a title, a setup, the expected return value and its checks. True means that the
    // word is finished and its code stored; false means that the rules go on with it and the code
    // is still to come. That is why "different house" starts with "05" and ends with no codes,
    // while "boy's house" ends with "01".
    Run_Cases(&Stage_3::Rules_3_Articles_Genitive_Joins, {
        {"the same pending word: only articles between blanks become \"the\"",
         [&] {
             Given("x talossa", 2, "01", {"a house in a  box"}, "garden", 1, "", "in");
             E.Previous_Pending_Word = "in";
             E.Plural_Flag = 1;
         },
         false, [&] { EXPECT_EQ(s(1), "a house in the the box"); }},
        {"a bare noun after a verb gets its article and \"01\"",
         [&] { Given("n\xE4kee talon nyt", 2, "03", {"sees"}, "house", 1); }, true,
         [&] { EXPECT_TRUE(ends_with(s(3), " house")); EXPECT_EQ(codes(), "0301"); }},
        {"not when the source word is capitalised",
         [&] { Given("n\xE4kee Talon nyt", 2, "03", {"sees"}, "house", 1); }, false,
         [&] { EXPECT_EQ(s(3), "house"); EXPECT_EQ(codes(), "03"); }},
        {"an adjective after a singular genitive joins it with \"'s\"",
         [&] { Given("pojan iso", 2, "01", {"boy"}, "big", 5, "g1"); E.flag(3) = 1; }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "boy's big"); EXPECT_EQ(codes(), "05"); }},
        {"after a plural one with \"'\"",
         [&] {
             // Given comes first because it builds the state that the two assignments after it
             // adjust.
             Given("poikien iso", 2, "01", {"boys"}, "big", 5, "g1");
             E.flag(3) = 1;
             // The number of the word before chooses the ending. The row above has the same mark
             // and flag without this line and gets "boy's big"; here the result is "boys' big".
             E.Previous_Plural_Flag = 1;
         },
         true, [&] { EXPECT_EQ(s(1), "boys' big"); }},
        {"\"eri\" joins the noun after it and the list goes on with it",
         [&] { Given("eri talo", 2, "05", {"different"}, "house", 1); }, false,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "different house"); EXPECT_EQ(codes(), ""); }},
        {"\"eri\" itself is finished with \"05\"",
         [&] { Given("eri", 1, "", {}, "different", 5); }, true, [&] { EXPECT_EQ(codes(), "05"); }},
        {"a numeral marked \"Nu\", \"in\" and a week",
         [&] { Given("kolmessa viikossa", 2, "05", {"three"}, "week", 1, "Nu", "in"); }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "three a week"); EXPECT_EQ(codes(), "05"); }},
        {"an empty slot before a full stop counts as ending in a digit",
         [&] { Given("x", 1, "", {}, "", 1); }, true, [&] { EXPECT_EQ(codes(), "05"); }},
        {"a noun after a genitive joins it with \"'s\" and keeps its code",
         [&] { Given("pojan talo on", 2, "01", {"boy"}, "house", 1, "g1"); }, true,
         [&] { EXPECT_EQ(s(1), "boy's house"); EXPECT_EQ(codes(), "01"); EXPECT_EQ(mark(1), "  "); }},
        {"a one-word function word first in the sentence",
         [&] { Given("koska on", 1, "", {}, "because", 9); }, true, [&] { EXPECT_EQ(codes(), "88"); }},
        {"a two-word one goes on",
         [&] { Given("koska on", 1, "", {}, "because of", 9); }, false, [&] { EXPECT_EQ(codes(), ""); }},
        {"\"shoot\" with \"alas\" two words ahead",
         [&] { Given("ampui koneen alas", 1, "", {}, "shoot", 3); }, false,
         [&] { EXPECT_EQ(s(1), "shoot down"); EXPECT_EQ(E.token(5), ""); }},
        {"\"do not\" of class 8",
         [&] { Given("x ei", 2, "01", {"x"}, "do not go", 8); }, true, [&] { EXPECT_EQ(codes(), "0188"); }},
        {"\"to be an\" before a genitive is \"to be the\"",
         [&] { Given("pojan x", 2, "01", {"boy"}, "to be an owner", 9, "g1"); }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "to be the boy owner"); EXPECT_EQ(codes(), "88"); }},
    });
}

// Codes are pairs of digits, so a negation verb counts only where 78 starts at an even offset. In
// "978801" the digits 7 and 8 meet at offset 1, across the codes 97 and 88, and the verb still
// becomes "to come". In "017801" the pair starts at offset 2, is a code of its own, and the verb
// stays "come".
TEST_F(Stage_3_Articles_Joins_Test, CoordinationAndClauseFixes) {
    // "X- ja Y" takes two passes. The first writes "book and" and moves Source_Index from 1 to 3,
    // past "ja"; the second starts from that text and joins "magazine" to it. The two rows must
    // therefore agree on "book and". A pending "in" goes in front of the whole pair, not between
    // its halves, and slot 1 is then marked "pr".
    Run_Cases(&Stage_3::Rules_3_Coordination_Clause_Fixes, {
        {"the first half of \"X- ja Y\" takes \"and\" and skips \"ja\"",
         [&] { Given("kirja ja lehti", 1, "", {}, "book", 1); E.token(2) = "- "; }, true,
         [&] { EXPECT_EQ(s(1), "book and"); EXPECT_EQ(j(), 3); EXPECT_EQ(codes(), "01"); }},
        {"the second half is joined to it",
         [&] { Given("kirja ja lehti", 3, "01", {"book and"}, "magazine", 1); Second_Half(); }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "book and magazine"); EXPECT_EQ(codes(), "01"); }},
        {"a second half with a pending word puts it in front",
         [&] { Given("kirja ja lehdess\xE4", 3, "01", {"book and"}, "magazine", 1, "", "in"); Second_Half(); },
         true, [&] { EXPECT_EQ(s(1), "in book and magazine"); EXPECT_EQ(mark(1), "pr"); }},
        {"\"ensi\" joins the noun after it",
         [&] { Given("ensi vuonna", 2, "05", {"next"}, "year", 1); }, false,
         [&] { EXPECT_EQ(s(1), "next year"); EXPECT_EQ(codes(), ""); }},
        {"\"to\" before a base-form verb after a genitive",
         [&] { Given("pojan tulla", 2, "01", {"boy"}, "come", 3, "g1"); }, true,
         [&] { EXPECT_EQ(s(3), "to come"); EXPECT_EQ(codes(), "0103"); }},
        {"a \"78\" that straddles two codes is no negation verb",
         [&] { Given("a b pojan tulla", 4, "978801", {"a", "b", "boy"}, "come", 3, "    g1"); }, true,
         [&] { EXPECT_EQ(s(7), "to come"); }},
        {"a negation verb among the codes stops it",
         [&] { Given("a ei pojan tulla", 4, "017801", {"a", "not", "boy"}, "come", 3, "    g1"); }, false,
         [&] { EXPECT_EQ(s(7), "come"); }},
        {"\"is not\" before a verb: \"will not\"",
         [&] { Given("ei tule", 2, "95", {"is not there"}, "come", 3); }, true,
         [&] { EXPECT_EQ(s(1), " there"); EXPECT_EQ(s(3), "will not come"); EXPECT_EQ(codes(), "9503"); }},
        {"not with another separator between them",
         [&] { Given("ei tule", 2, "95", {"is not there"}, "come", 3); E.slot(2) = ", "; }, false,
         [&] { EXPECT_EQ(s(3), "come"); }},
        {"a noun before \"ja\" after a genitive: the genitive takes \"'s\"",
         [&] { Given("pojan talo ja", 2, "01", {"boy"}, "house", 1, "g1"); }, true,
         [&] { EXPECT_EQ(s(1), "boy's"); EXPECT_EQ(s(3), "house and"); EXPECT_EQ(j(), 5); EXPECT_EQ(codes(), "0101"); }},
    });
}

// A merge has to move everything that belongs to the word. When "sen talon" becomes "the house",
// the text goes from slot 5 to slot 3 over "it", code 98 is dropped so that "03" is left, and the
// genitive flag moves from 5 to 3. A flag left at 5 would no longer belong to the word.
TEST_F(Stage_3_Articles_Joins_Test, GenitiveMergesAndByPhrases) {
    // Two translatives arrive with the same class 9 and part by their base form: "isoksi" comes
    // from an adjective and is finished with 88, while "taloksi" comes from a noun and goes on
    // with class 1. The rows with "jälkeen" look one word ahead: the code of the word before the
    // noun changes from 01 to 88, except when that word is "and".
    Run_Cases(&Stage_3::Rules_3_Genitive_Merges_By_Phrases, {
        {"a verb after \"to be ...\" takes \"to\"",
         [&] { Given("x tulla", 2, "09", {"to be able"}, "come", 3); }, true,
         [&] { EXPECT_EQ(s(3), "to come"); EXPECT_EQ(codes(), "0903"); }},
        {"a verb, an object pronoun and a genitive noun",
         [&] { Given("n\xE4kee sen talon", 3, "0398", {"sees", "it"}, "house", 1); E.flag(5) = 1; }, false,
         [&] { EXPECT_EQ(p(), 3); EXPECT_EQ(s(3), "the house"); EXPECT_EQ(codes(), "03"); EXPECT_EQ(E.flag(3), 1); }},
        {"\"is not\" before a comma after a noun",
         [&] { Given("talo ei", 2, "01", {"house"}, "is not", 95); E.token(4) = ", "; }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "there is nx house"); EXPECT_EQ(codes(), "01"); }},
        {"a translative whose base form is an adjective",
         [&] { Given("pojan isoksi", 2, "01", {"boy"}, "to be big", 9, "g1"); }, true,
         [&] { EXPECT_EQ(p(), 3); EXPECT_EQ(s(3), "to be big"); EXPECT_EQ(codes(), "0188"); EXPECT_EQ(E.Current_Word, "isoksi"); }},
        {"one whose base form is a noun goes on with the noun's class",
         [&] { Given("pojan taloksi", 2, "01", {"boy"}, "to be house", 9, "g1"); }, false,
         [&] { EXPECT_EQ(p(), 3); EXPECT_EQ(E.Word_Class, 1); EXPECT_EQ(s(4), ""); }},
        {"a genitive noun merged into the genitive before it",
         [&] { Given("pojan koiran", 2, "01", {"boy"}, "dog", 1, "g1"); E.flag(3) = 1; }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "boy dog"); EXPECT_EQ(codes(), "01"); }},
        {"a company name before \"Oy:n\"",
         [&] { Given("Nokia Oy:n", 1, "", {}, "Nokia", 2); }, false,
         [&] { EXPECT_EQ(s(1), "Nokia Ltd"); EXPECT_EQ(j(), 3); EXPECT_EQ(E.flag(1), 1); }},
        {"a word in parentheses",
         [&] {
             Given("talo kirja", 2, "01", {"house"}, "book", 1);
             // The opening bracket is already in the output, between the two words, while the
             // closing one is still a source separator after the current word.
             E.slot(2) = " (";
             // The expected text is "house (book", so this join does not write the closing bracket
             // into the slot.
             E.token(4) = ") ";
         },
         true, [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "house (book"); }},
        {"the word before a noun that a postposition follows is made neutral",
         [&] { Given("iso talo j\xE4lkeen", 2, "01", {"big"}, "house", 1); }, false,
         [&] { EXPECT_EQ(codes(), "88"); }},
        {"unless it is \"and\"",
         [&] { Given("ja talo j\xE4lkeen", 2, "01", {"and"}, "house", 1); }, false,
         [&] { EXPECT_EQ(codes(), "01"); }},
    });
}

}  // namespace
}  // namespace kv
