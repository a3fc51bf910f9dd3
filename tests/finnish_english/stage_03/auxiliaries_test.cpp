// Rule stage 3, its seventh to ninth blocks: word senses and infinitives;
// auxiliaries, negation and agreement; word fixes, year phrases and
// numeral joins.
#include "finnish_english/stage_3_cases.h"

namespace kv {
namespace {

using Stage_3_Auxiliaries_Test = test::Stage_3_Scene;

// "takaa" is read by the word before it. After a genitive, flagged 1, it stays "from behind";
// after "he" it becomes "guarantee", and Word_Class changes from 8 to 3 so that the rules after
// this one treat it as a verb. Returning false is part of that, since the verb still needs its own
// handling.
TEST_F(Stage_3_Auxiliaries_Test, WordSensesAndInfinitives) {
    // A rule may also correct the word before: "older" turns into "parent" when a verb follows,
    // and its code changes from 05 to 01 because it is now a noun. The rows for translatives set
    // Current_Source_Token by hand; in "pojan x" the sentence itself has no form in -ksi.
    Run_Cases(&Stage_3::Rules_3_Word_Senses_Infinitives, {
        {"\"takaa\" after a word that is no genitive is a verb",
         [&] { Given("h\xE4n takaa", 2, "29", {"he"}, "from behind", 8); E.Previous_Word_Class = 29; }, false,
         [&] { EXPECT_EQ(s(3), "guarantee"); EXPECT_EQ(E.Word_Class, 3); EXPECT_EQ(E.Plural_Flag, 1); }},
        {"after a genitive it keeps its sense",
         [&] { Given("talon takaa", 2, "01", {"house"}, "from behind", 8); E.flag(1) = 1; }, false,
         [&] { EXPECT_EQ(s(3), "from behind"); }},
        {"a participle ending in \" by\" before its genitive",
         [&] { Given("pojan tekem\xE4", 2, "01", {"boy"}, "made by", 5, "g1"); }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "made by boy"); EXPECT_EQ(codes(), "88"); }},
        {"a verb after \"can\" is finished as it is",
         [&] {
             // "can", with code 95, stands two words before the verb, with its subject "he" in
             // between.
             Given("voi h\xE4n tulla", 3, "9501", {"can", "he"}, "come", 3, "", "", "tulla");
             // The next row has the same pending word and gets "to come". Here "can" needs the
             // bare verb, so "to" must not be added.
             E.Previous_Pending_Word = "to";
         },
         true, [&] { EXPECT_EQ(s(5), "come"); EXPECT_EQ(codes(), "950103"); }},
        {"a base-form verb after a pending word takes \"to\"",
         [&] {
             // None of the three words before the verb is "can", and all have code 01, so nothing
             // keeps "to" away.
             Given("x y h\xE4n tulla", 4, "010101", {"x", "y", "he"}, "come", 3, "", "", "tulla");
             E.Previous_Pending_Word = "to";
         },
         true, [&] { EXPECT_EQ(s(7), "to come"); }},
        {"an adjective in -ksi after a \"to be\" slot",
         [&] { Given("x isoksi", 2, "05", {"to be good"}, "big", 5, "", "to be"); E.Current_Source_Token = "isoksi"; }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "to be good big"); }},
        {"after an elative in -llista the word joins the previous slot and goes on",
         [&] { Given("kallista x", 2, "05", {"good"}, "house", 1, "", "from"); }, false,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "good house"); EXPECT_EQ(codes(), ""); }},
        {"a translative \"to be\" goes to the placing of its preposition",
         [&] { Given("pojan x", 2, "01", {"boy"}, "to be chair", 9, "g1"); E.Current_Source_Token = "tuoliksi"; }, true,
         [&] {
             // The placing puts "to be" in front of the genitive and finishes the word there.
             EXPECT_EQ(E.Rule_Fired_Flag, 1);
             // The word started in slot 3 and now shares slot 1 with the genitive.
             EXPECT_EQ(p(), 1);
             // The phrase "to be chair" is split: its "to be" opens the slot, "the boy" follows
             // and "chair" comes last.
             EXPECT_EQ(s(1), "to be the boy chair");
             // One slot is left, so there must be one code, although two words went into it.
             EXPECT_EQ(codes(), "01");
         }},
        {"\"older\" before a verb is \"parent\"",
         [&] { Given("vanhempi tulee", 2, "05", {"older"}, "comes", 3); }, false,
         [&] { EXPECT_EQ(s(1), "parent"); EXPECT_EQ(codes(), "01"); }},
        {"a noun with -nsa after a neutral word keeps a leading blank",
         [&] { Given("ja talonsa", 2, "88", {"and"}, "house", 1); }, true,
         [&] { EXPECT_EQ(s(3), " house"); EXPECT_EQ(codes(), "8801"); EXPECT_EQ(mark(3), "g1"); }},
    });
}

// Besides changing the text, this block records in call where the clause has its auxiliary and its
// negation verb. Slots start at 1, so 0 means that none was found. In "9788" the digits 7 and 8
// belong to two codes, and both fields stay 0; in "talo on rakennettu" the "is" in slot 3 becomes
// "has been" and Auxiliary_Slot becomes 3.
TEST_F(Stage_3_Auxiliaries_Test, AuxiliariesAndNegation) {
    // "are not" is the one row here where the output grows: "are" stays in slot 3, a blank goes
    // into 4 and "not" into 5, so "29" gains two codes, 95 and 78, and the negation can be found
    // by its own code. For "lisää" the position decides: it is "is adding" at the end of the
    // sentence and "adds" before "vettä".
    Run_Cases(&Stage_3::Rules_3_Auxiliaries_Negation, {
        {"\"have\" after a singular word is \"has\"",
         [&] { Given("x", 1, "", {}, "have come", 3); }, false, [&] { EXPECT_EQ(s(1), "has come"); }},
        {"\"tammi-\" and \"ja\" is January and",
         [&] { Given("tammi ja helmikuussa", 1, "", {}, "oak", 1); E.token(2) = "- "; }, false,
         [&] { EXPECT_EQ(s(1), "january and"); EXPECT_EQ(j(), 3); }},
        {"a pending \"I\" before a past verb",
         [&] { Given("tulin", 1, "", {}, "come", 3, "", "I", "tulla"); E.Verb_Form_Code = 1; }, true,
         [&] { EXPECT_TRUE(begins_with(s(1), "I ")); EXPECT_EQ(codes(), "03"); EXPECT_EQ(mark(1), "pt"); }},
        {"two numbers joined by \"and\"",
         [&] {
             // The mark "Nu" belongs to "two" in slot 1; "and" lies between the numbers with the
             // neutral code 88.
             Given("kaksi ja kolme", 3, "0588", {"two", "and"}, "three", 5, "Nu");
             // The row brings its own list of number words, with a blank on both sides of each.
             // Both "two" and "three" have to be in it for this case.
             E.Number_Words = " two three ";
         },
         true, [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "two and three"); EXPECT_EQ(codes(), "05"); }},
        {"a \"78\" that straddles two codes is no negation verb",
         [&] { Given("a b c", 3, "9788", {"a", "b"}, "x", 9); }, false,
         [&] { EXPECT_EQ(call.Negation_Slot, 0); EXPECT_EQ(call.Auxiliary_Slot, 0); }},
        {"a past participle after the clause's \"is\"",
         [&] { Given("talo on rakennettu", 3, "0195", {"house", "is"}, "built", 3); E.Verb_Form_Code = 3; }, false,
         [&] { EXPECT_EQ(s(3), "has been"); EXPECT_EQ(codes(), "0188"); EXPECT_EQ(call.Auxiliary_Slot, 3); }},
        {"\"are not\" becomes two words",
         [&] { Given("ne eiv\xE4t", 2, "29", {"they"}, "are not", 95); }, true,
         [&] { EXPECT_EQ(p(), 5); EXPECT_EQ(s(3), "are"); EXPECT_EQ(s(4), " "); EXPECT_EQ(s(5), "not"); EXPECT_EQ(codes(), "299578"); }},
        {"the negation verb taken into \"has been\"",
         [&] { Given("ei ole ollut", 2, "78", {"not"}, "has been", 3); }, false,
         [&] {
             // "not" goes between the two words of "has been", taken over from slot 1.
             EXPECT_EQ(s(3), "has not been");
             EXPECT_EQ(s(1), "");
             // The emptied slot keeps a code, now 88, so the codes still match the slots and no 78
             // is left to be found again.
             EXPECT_EQ(codes(), "88");
             // The recorded slot must be cleared too. Rules_3_Year_Phrases_Numerals reads this
             // field, and a value of 1 there keeps "made by" from being finished as a passive
             // participle.
             EXPECT_EQ(call.Negation_Slot, 0);
         }},
        {"\"lisää\" as the last word is \"is adding\"",
         [&] { Given("h\xE4n lis\xE4\xE4", 2, "29", {"he"}, "more", 5); E.Previous_Word_Class = 1; }, true,
         [&] { EXPECT_EQ(s(3), "is adding"); EXPECT_EQ(codes(), "2903"); }},
        {"elsewhere \"adds\"",
         [&] { Given("h\xE4n lis\xE4\xE4 vett\xE4", 2, "29", {"he"}, "more", 5); E.Previous_Word_Class = 1; }, true,
         [&] { EXPECT_EQ(s(3), "adds"); }},
        {"a -va participle in -ing after a noun",
         [&] { Given("mies laulava", 2, "01", {"man"}, "singing", 5); }, true,
         [&] { EXPECT_EQ(codes(), "0105"); EXPECT_EQ(mark(3), "va"); }},
        {"not after a source word ending in \"t\"",
         [&] { Given("miehet laulava", 2, "01", {"men"}, "singing", 5); }, false, [&] { EXPECT_EQ(codes(), "01"); }},
    });
}

// Phrases with "asti" and "alkaen" are read ahead and taken in as a whole. For "vuosia 2020 asti"
// Source_Index goes from 1 to 5, so neither the year nor "asti" is translated again. The row with
// "not" sets call.Negation_Slot itself, because this block only reads what an earlier one has
// recorded.
TEST_F(Stage_3_Auxiliaries_Test, YearPhrasesAndNumerals) {
    // Numerals join a noun in two ways. "5" is read as a number and gives "5 residents"; "five"
    // reads as 0 and leaves "resident" in slot 3. "three" joins "dog" through its mark "Nu", which
    // is blank afterwards. The last row guards the start of the sentence: in slot 1 there is no
    // slot before to look at, and the word must stay unchanged.
    Run_Cases(&Stage_3::Rules_3_Year_Phrases_Numerals, {
        {"a fraction in any letter case",
         [&] { Given("puolet", 1, "", {}, "Half", 1); }, true, [&] { EXPECT_EQ(codes(), "01"); }},
        {"with a pending word it goes on",
         [&] { Given("puolessa", 1, "", {}, "half", 1, "", "in"); }, false, [&] { EXPECT_EQ(codes(), ""); }},
        {"a slot ending in \" by\" is a passive participle",
         [&] { Given("x", 1, "", {}, "made by", 5); }, true, [&] { EXPECT_EQ(codes(), "03"); EXPECT_EQ(mark(1), "pp"); }},
        {"not with a negation verb recorded",
         [&] { Given("ei x", 2, "78", {"not"}, "made by", 5); call.Negation_Slot = 1; }, false,
         [&] { EXPECT_EQ(codes(), "78"); }},
        {"\"makes\" leaves no headword to match",
         [&] { Given("tekee", 1, "", {}, "makes", 3); }, false,
         [&] { EXPECT_EQ(s(1), "make"); EXPECT_EQ(E.Headword, "xxx"); EXPECT_EQ(E.Plural_Flag, 1); }},
        {"\"kello ... asti\": up to a clock time",
         [&] { Given("kello 15 asti", 2, "01", {"clock"}, "At 15", 5); }, false,
         [&] { EXPECT_EQ(s(3), "up to 15"); EXPECT_EQ(j(), 5); }},
        {"\"for years\", a year and \"asti\"",
         [&] { Given("vuosia 2020 asti", 1, "", {}, "for years", 1); }, false,
         [&] { EXPECT_EQ(s(1), "until the year 2020"); EXPECT_EQ(j(), 5); }},
        {"\"from year\" and \"alkaen\"",
         [&] { Given("vuodesta 2020 alkaen", 1, "", {}, "from year", 1); }, false,
         [&] { EXPECT_EQ(s(1), "starting from the year 2020"); EXPECT_EQ(E.Word_Class, 8); }},
        {"a number in digits and \"resident\"",
         [&] { Given("5 asukasta", 2, "05", {"5"}, "resident", 1); }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "5 residents"); EXPECT_EQ(codes(), "01"); }},
        {"a number word reads as 0 and joins nothing here",
         [&] { Given("viisi asukasta", 2, "05", {"five"}, "resident", 1); }, false, [&] { EXPECT_EQ(p(), 3); }},
        {"a noun after a numeral marked \"Nu\"",
         [&] { Given("kolme koiraa", 2, "05", {"three"}, "dog", 1, "Nu"); }, true,
         [&] { EXPECT_TRUE(begins_with(s(1), "three dog")); EXPECT_EQ(p(), 1); EXPECT_EQ(E.Plural_Flag, 1); EXPECT_EQ(codes(), "01"); EXPECT_EQ(mark(1), "  "); }},
        {"the same pending word twice: \" persons\" dropped",
         [&] {
             Given("x y", 2, "01", {"in the persons"}, "house", 1, "", "in");
             // The rule needs the same pending word twice, here and in the setup's "in"; only then
             // is " persons" cut from the slot before.
             E.Previous_Pending_Word = "in";
         },
         false, [&] { EXPECT_EQ(s(1), "in the"); }},
        {"the first word reads no slot before it",
         [&] { Given("talo", 1, "", {}, "house", 1); }, false, [&] { EXPECT_EQ(s(1), "house"); EXPECT_EQ(p(), 1); }},
    });
}

}  // namespace
}  // namespace kv
