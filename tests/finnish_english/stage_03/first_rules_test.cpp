// Rule stage 3, its first three blocks: untranslated pairs, clock times,
// participles, genitive names and one-word fixes; pending prepositions,
// "of" phrases and "has"/"had"; names, comparisons, times and held verbs.
#include "finnish_english/stage_3_cases.h"

namespace kv {
namespace {

using Stage_3_First_Rules_Test = test::Stage_3_Scene;

// The same ending in " by" leads to two results. After a single noun, "made by" stays in slot 3
// with code 03 and the mark "pp". With "big" and "house" before it, it moves in front of the noun
// as "made by house", and "0501" becomes "0588": the noun's code is replaced, and the code of
// "big" is left alone.
TEST_F(Stage_3_First_Rules_Test, FirstRules) {
    // Rules that look ahead must stop at the end of the sentence: "vuosi 2020" takes the year and
    // moves Source_Index to 3, while "vuosi" alone stays at 1. Postpositions are written in front
    // of the word they follow, and "despite" replaces the "from" already there, so "from the
    // house" becomes "despite the house" and not "despite from the house".
    Run_Cases(&Stage_3::Rules_3_First_Rules, {
        {"a one-word function word opens the sentence",
         [&] { Given("ja talo", 1, "", {}, "and", 8); }, true, [&] { EXPECT_EQ(codes(), "88"); }},
        {"the same word starting with \"to \" goes on",
         [&] { Given("jotta talo", 1, "", {}, "to go", 8); }, false, [&] { EXPECT_EQ(codes(), ""); }},
        {"the second word after a \"01\" word ends in \" by\"",
         [&] { Given("talo tehty", 2, "01", {"house"}, "made by", 5); }, true,
         [&] { EXPECT_EQ(codes(), "0103"); EXPECT_EQ(mark(3), "pp"); }},
        {"with two words before it the participle goes before the noun instead",
         [&] { Given("iso talo tehty", 3, "0501", {"big", "house"}, "made by", 5); }, true,
         [&] { EXPECT_EQ(p(), 3); EXPECT_EQ(s(3), "made by house"); EXPECT_EQ(codes(), "0588"); }},
        {"two untranslated words share one slot and the first one's code",
         [&] { Given("Nokia Oyj", 2, "02", {"Nokia"}, "Oyj", 2); }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "Nokia Oyj"); EXPECT_EQ(codes(), "02"); }},
        {"the first word, left in slot 3, has no source word before it: the failing read lets the pair test hold",
         [&] {
             // Given puts "x" into slot 1 as the translation of the only source word.
             Given("Oyj", 1, "", {}, "x", 2);
             E.slot(2) = " ";
             E.slot(3) = "Oyj";
             // The output now stands on slot 3 while Source_Index is still 1. The word before
             // would have to be read from in front of the sentence, which is the failing read that
             // the title speaks of. No code was stored for slot 1, so the joined pair ends with
             // empty codes.
             E.Output_Index = 3;
         },
         true, [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "x Oyj"); EXPECT_EQ(codes(), ""); }},
        {"a clock time in the elative",
         [&] { Given("15:30sta", 1, "", {}, "At 15:30sta", 5); }, false, [&] { EXPECT_EQ(s(1), "from 15"); }},
        {"a clock time in the allative",
         [&] { Given("15:30lle", 1, "", {}, "At 15:30lle", 5); }, false, [&] { EXPECT_EQ(s(1), "to 15"); }},
        {"a clock time with neither ending",
         [&] { Given("15:30", 1, "", {}, "At 15:30", 5); }, false, [&] { EXPECT_EQ(s(1), "At 15:30"); }},
        {"a participle between two nouns, the sentence's full stop kept",
         [&] { Given("kaupunki rakentava koulu", 3, "0105", {"city", "building"}, "school", 1, "  va"); }, true,
         [&] {
             // Three slots become one, so Output_Index falls from 5 to 1.
             EXPECT_EQ(p(), 1);
             // The order is turned round: the noun from slot 5 comes first, then the participle,
             // then the noun from slot 1 with "the".
             EXPECT_EQ(s(1), "school building the city");
             // The codes 01 and 05 are both replaced by a single neutral one for the merged slot.
             EXPECT_EQ(codes(), "88");
             // Token 6 is the separator after the third word. At the end of the sentence it must
             // stay a full stop; the next row has a word after it and expects a comma.
             EXPECT_EQ(E.token(6), ".");
         }},
        {"the same with a word after it: the separator becomes a comma",
         [&] { Given("kaupunki rakentava koulu on", 3, "0105", {"city", "building"}, "school", 1, "  va"); }, true,
         [&] { EXPECT_EQ(E.token(6), ", "); EXPECT_EQ(marks(1, 4), "    "); }},
        {"a noun with a pending word joins two genitives before it",
         [&] {
             // The marks are read in pairs: blank for "x", then "g1" for each of the two
             // genitives. Both are joined to "house" in slot 3, and their codes are dropped, so
             // "880101" shrinks to "88". The word goes on, and its own code is still to be added.
             Given("x Suomen Pankin talossa", 4, "880101", {"x", "Finland", "Bank"}, "house", 1, "  g1g1", "in");
         },
         false, [&] { EXPECT_EQ(p(), 3); EXPECT_EQ(s(3), "Finland Bank house"); EXPECT_EQ(codes(), "88"); }},
        {"a genitive after a neutral word is finished as a genitive",
         [&] { Given("ja koiran", 2, "88", {"and"}, "dog", 4); E.flag(3) = 2; }, true,
         [&] { EXPECT_EQ(codes(), "8801"); EXPECT_EQ(mark(3), "g1"); EXPECT_EQ(E.Word_Class, 1); }},
        {"a genitive after another word goes on with class 1 and flag 1",
         [&] { Given("iso koiran", 2, "05", {"big"}, "dog", 4); E.flag(3) = 2; }, false,
         [&] { EXPECT_EQ(E.flag(3), 1); EXPECT_EQ(E.Word_Class, 1); EXPECT_EQ(codes(), "05"); }},
        {"\"next\" takes the number after it",
         [&] { Given("seuraavan 5 kohdan", 1, "", {}, "next", 5); }, false,
         [&] { EXPECT_EQ(s(1), "next 5"); EXPECT_EQ(j(), 3); }},
        {"\"year\" takes the year after it",
         [&] { Given("vuosi 2020", 1, "", {}, "year", 1); }, false,
         [&] { EXPECT_EQ(s(1), "year 2020"); EXPECT_EQ(j(), 3); }},
        {"\"year\" as the last word takes nothing",
         [&] { Given("vuosi", 1, "", {}, "year", 1); }, false, [&] { EXPECT_EQ(s(1), "year"); EXPECT_EQ(j(), 1); }},
        {"\"towards\" before the word it follows",
         [&] { Given("kaupunkia kohti", 2, "01", {"city"}, "towards", 81); }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "towards the city"); EXPECT_EQ(codes(), "01"); }},
        {"\"teille\" is \"you\"",
         [&] { Given("teille", 1, "", {}, "for you", 9); }, false, [&] { EXPECT_EQ(s(1), "you"); }},
        {"\"despite\" takes the place of \"from\"",
         [&] { Given("talosta huolimatta", 2, "01", {"from the house"}, "despite", 81); }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "despite the house"); }},
    });
}

// Whether the pending preposition is placed depends on the code before it: after "and" with 88 the
// result is "in house", while after a noun with 01 the word goes on unchanged. With a verbal noun
// in the genitive the order is reversed, and "reading" plus "house" becomes "in the house of
// reading".
TEST_F(Stage_3_First_Rules_Test, PendingWordsAndQuantities) {
    // When a rule puts a preposition into the text itself, it must clear Pending_Word. In the row
    // with "an one", "of" goes before "apple" and the pending "from" is emptied; otherwise it
    // could still be added to "tree". The "his" row shows that the word needs a blank on both
    // sides: the last one ends the slot and stays.
    Run_Cases(&Stage_3::Rules_3_Pending_Words_Quantities, {
        {"the pending preposition before a noun after a neutral word",
         [&] { Given("ja talossa", 2, "88", {"and"}, "house", 1, "", "in"); }, true,
         [&] { EXPECT_EQ(s(3), "in house"); EXPECT_EQ(codes(), "8801"); EXPECT_EQ(mark(3), "pr"); }},
        {"not after a \"01\" word",
         [&] { Given("koira talossa", 2, "01", {"dog"}, "house", 1, "", "in"); }, false,
         [&] { EXPECT_EQ(s(3), "house"); EXPECT_EQ(codes(), "01"); }},
        {"a verbal noun in the genitive and the noun after it",
         [&] { Given("lukemisen talossa", 2, "01", {"reading"}, "house", 1, "g1", "in"); }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "in the house of reading"); EXPECT_EQ(codes(), "88"); }},
        {"\"an one\" two words back takes \"of\" before the previous word",
         [&] { Given("yksi omena puusta", 3, "0501", {"an one", "apple"}, "tree", 1, "", "from"); }, false,
         [&] { EXPECT_EQ(s(1), "one"); EXPECT_EQ(s(3), "of apple"); EXPECT_EQ(E.Pending_Word, ""); }},
        {"an adessive before \"on\" has",
         [&] { Given("Matilla on auto", 1, "", {}, "Matti", 2, "", "with"); }, true,
         [&] {
             // "with" does not appear in the result, because owner and verb together now express
             // the possession.
             EXPECT_EQ(s(1), "Matti has");
             // "on" has been taken in as "has", so the source index must move past it or the verb
             // would be translated a second time.
             EXPECT_EQ(j(), 3);
             EXPECT_EQ(codes(), "88");
             EXPECT_EQ(E.Rule_Fired_Flag, 1);
         }},
        {"and before \"oli\" had",
         [&] { Given("Matilla oli auto", 1, "", {}, "Matti", 2, "", "with"); }, true,
         [&] { EXPECT_EQ(s(1), "Matti had"); }},
        {"\"of\" after a quantity word",
         [&] { Given("joukko koiria", 2, "01", {"group"}, "dog", 1); E.Plural_Flag = 1; }, false,
         [&] { EXPECT_EQ(s(1), "group of"); }},
        {"\"of\" after \"long list\"",
         [&] { Given("pitk\xE4 lista koiria", 2, "01", {"long list"}, "dog", 1); E.Plural_Flag = 1; }, false,
         [&] { EXPECT_EQ(s(1), "long list of"); }},
        {"a genitive takes \"tai\" as \"or\"",
         [&] { Given("koiran tai kissan", 1, "", {}, "dog", 4); E.flag(1) = 1; }, true,
         [&] { EXPECT_EQ(s(1), "dog or"); EXPECT_EQ(j(), 3); EXPECT_EQ(codes(), "01"); EXPECT_EQ(mark(1), "g1"); }},
        {"\" his \" inside the slot becomes \" the \", a final \"his\" stays",
         [&] { Given("x", 1, "", {}, "in his house of his", 9); }, false,
         [&] { EXPECT_EQ(s(1), "in the house of his"); }},
        {"\"is\" after a plural noun is \"are\"",
         [&] {
             // The verb waits as the pending word "is" and is not in a slot yet, so the agreement
             // is made in Pending_Word.
             Given("koirat ovat", 2, "01", {"dogs"}, "x", 9, "", "is");
             // Both fields describe the word before: class 1 makes it a noun, and the plural flag
             // turns "is" into "are".
             E.Previous_Word_Class = 1;
             E.Previous_Plural_Flag = 1;
         },
         false, [&] { EXPECT_EQ(E.Pending_Word, "are"); }},
        {"a sentence about texts",
         [&] { Given("kirja", 1, "", {}, "book", 1); }, false, [&] { EXPECT_EQ(E.Text_About_Texts, 1); }},
    });
}

// "suuremmaksi" depends on the word before it. After "earlier" the two share slot 1 with "even"
// added. After "big" nothing is joined: "to be" is cut off and kept in Pending_Word, "bigger"
// stays in slot 3 and the rules go on. The hour must be full for "after 15:00"; "15:30" is left as
// it is.
TEST_F(Stage_3_First_Rules_Test, NamesComparisonsTimes) {
    // "a little after" empties "jälkeen" two words ahead but leaves Source_Index at 1, because
    // "kello" between them still has to be translated. The held verb is cleared once it is
    // written: "want" and "come" give "want to come", and a verb left in Held_Verb could be
    // written again.
    Run_Cases(&Stage_3::Rules_3_Names_Comparisons_Times, {
        {"\"to be even more\" after \"former\"",
         [&] { Given("entist\xE4 suuremmaksi", 2, "05", {"former"}, "to be bigger", 9); }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "to be even more bigger"); EXPECT_EQ(codes(), "05"); }},
        {"\"to be even\" before \"more\" after \"earlier\"",
         [&] { Given("aiempaa suuremmaksi", 2, "05", {"earlier"}, "to be more big", 9); }, true,
         [&] { EXPECT_EQ(s(1), "to be even more big"); }},
        {"after any other word only the pending \"to be\" is left",
         [&] { Given("iso suuremmaksi", 2, "05", {"big"}, "to be bigger", 9); }, false,
         [&] { EXPECT_EQ(s(3), "bigger"); EXPECT_EQ(E.Pending_Word, "to be"); }},
        {"a full hour before \"after\"",
         [&] { Given("15:00 j\xE4lkeen", 2, "05", {"at 15:00"}, "after", 9); }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "after 15:00"); }},
        {"a time that is no full hour goes on",
         [&] { Given("15:30 j\xE4lkeen", 2, "05", {"at 15:30"}, "after", 9); }, false,
         [&] { EXPECT_EQ(s(1), "at 15:30"); EXPECT_EQ(p(), 3); }},
        {"a capitalised genitive after a pending word stands on its own",
         [&] {
             Given("Talossa Virtasen", 2, "01", {"in house"}, "Virtanen", 2);
             // The flag makes the second word a genitive. The next row sets it too, so it does not
             // decide between the two results.
             E.flag(3) = 1;
             // This line does. With a pending word before it, the name keeps slot 3 and gets its
             // own code and "g1"; without one it joins the capitalised word in slot 1, which then
             // carries the mark.
             E.Previous_Pending_Word = "in";
         },
         true, [&] { EXPECT_EQ(codes(), "0101"); EXPECT_EQ(mark(3), "g1"); }},
        {"without one it joins the capitalised word before it",
         [&] { Given("Pekka Virtasen", 2, "01", {"Pekka"}, "Virtanen", 2); E.flag(3) = 1; }, true,
         [&] { EXPECT_EQ(p(), 1); EXPECT_EQ(s(1), "Pekka Virtanen"); EXPECT_EQ(mark(1), "g1"); }},
        {"the first slot becomes \"has\" before a perfect",
         [&] { Given("On h\xE4n tullut", 3, "9529", {"Is", "he"}, "come", 3, "", "", "tulla"); E.Verb_Form_Code = 2; },
         false, [&] { EXPECT_EQ(s(1), "has"); }},
        {"\"a little after\" empties the \"jälkeen\" two words ahead",
         [&] { Given("hieman kello j\xE4lkeen", 1, "", {}, "slightly", 8); }, true,
         [&] { EXPECT_EQ(s(1), "a little after"); EXPECT_EQ(E.token(5), ""); EXPECT_EQ(j(), 1); EXPECT_EQ(codes(), "05"); }},
        {"a held verb before an infinitive",
         [&] { Given("x tulla", 2, "01", {"x"}, "come", 3); E.Held_Verb = "want"; }, true,
         [&] { EXPECT_EQ(s(3), "want to come"); EXPECT_EQ(E.Held_Verb, ""); EXPECT_EQ(codes(), "0103"); }},
        {"the article inside the previous slot after the same pending word",
         [&] {
             Given("x y", 2, "05", {"in a house an  x"}, "garden", 1, "", "in");
             // The rule compares this with the current pending word, also "in". Because they are
             // equal, it changes the article inside the slot before, and "in a house" becomes "in
             // the house".
             E.Previous_Pending_Word = "in";
             E.Plural_Flag = 1;
         },
         false, [&] { EXPECT_EQ(s(1), "in the house the the x"); }},
    });
}

}  // namespace
}  // namespace kv
