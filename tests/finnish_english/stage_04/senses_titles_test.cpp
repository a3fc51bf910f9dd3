// Rule stage 4, twelfth to nineteenth blocks: word senses and possessor
// phrases, negated perfects and objects, dates and coordination,
// auxiliaries and participle merges, possessive clean-up and word senses,
// negation and pending words, phrase fixes and titles, the last verb forms
// and merges; and the frame that runs them.
#include "finnish_english/stage_4_scene.h"

namespace kv {
namespace {

using Stage_4_Late_Test = test::Stage_4_Scene;
using L4 = Stage_4_Locals;

TEST_F(Stage_4_Late_Test, SensesHeldVerbs) {
    auto b = &Stage_4::Rules_4_Senses_Held_Verbs;
    Run_Cases({
        {"stays", b, "laiva j\xE4\xE4", 2, "01", {"ship"}, "ice", "", 1, "j\xE4\xE4", 0, "", 0, {}, false,
         "ship stays", "01", 0, [](Engine& E, L4&) { EXPECT_EQ(E.Word_Class, 8); }},
        {"remain", b, "j\xE4\xE4 t\xE4nne", 1, "", {}, "ice", "", 1, "j\xE4\xE4", 0, "", 0, {}, false, "remain", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Class, 3); }},
        {"J\xE4\xE4", b, "J\xE4\xE4 t\xE4nne", 1, "", {}, "ice", "", 1, "j\xE4\xE4", 0, "", 0, {}, false, "ice", "", 0},
        {"Se", b, "Se on", 1, "", {}, "finnish record", "", 1, "se", 0, "", 0, {}, false, "it", "", 0},
        // A verbal noun in -misen before a postposition.
        {"misen", b, "talon rakentamisen j\xE4lkeen", 2, "01", {"house"}, "building", "g1", 1, "rakentaminen", 0, "", 0, {},
         true, "building the house", "01", 0},
        // A held verb placed after the noun.
        {"held", b, "se iso", 2, "01", {"it"}, "big", "", 5, "iso", 0, "", 0, [](Engine& E, L4&) { E.Held_Verb = "worth"; },
         false, "it worth big", "01", 0, [](Engine& E, L4&) { EXPECT_EQ(E.Held_Verb, ""); }},
        // A figure joined to a figure by "and"; a number word is not.
        {"5 and 6", b, "5 ja 6", 3, "0588", {"5", "and"}, "6", "Nu", 5, "6", 0, "", 0, {}, true, "5 and 6", "05", 0},
        {"five and 6", b, "viisi ja kuusi", 3, "0588", {"5", "and"}, "six", "Nu", 5, "6", 0, "", 0, {}, false, nullptr, "0588",
         0},
        // Nouns after a negation verb and after a possessive.
        {"after 78", b, "ei talo", 2, "78", {"not"}, "house", "", 1, "talo", 0, "", 0, {}, true, "not house", "7801", 0},
        {"my house", b, "minun taloni", 2, "98", {"my"}, "house", "", 1, "talo", 0, "", 0, {}, true, "my house", "01", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Marks.substr(0, 2), "g1"); }},
        {"my big", b, "minun ison", 2, "98", {"my"}, "big", "", 5, "iso", 0, "", 1, {}, true, "my big", "98", 0},
    });
}

TEST_F(Stage_4_Late_Test, NegatedPerfectsObjects) {
    auto b = &Stage_4::Rules_4_Negated_Perfects_Objects;
    auto neg3 = [](Engine&, L4& L) { L.Negation_Position = 3; };
    Run_Cases({
        {"also", b, "kavereiden kanssa my\xF6s", 2, "01", {"with friends"}, "x", "", 8, "x", 0, "also with", 0, {}, false,
         nullptr, "01", 0, [](Engine& E, L4&) { EXPECT_EQ(E.Pending_Word, "also"); }},
        // A negated participle before punctuation: "have not been".
        {"have not been", b, "h\xE4n ei tehty", 3, "2978", {"he", "not"}, "do", "", 3, "tehd\xE4", 3, "", 0, neg3, true,
         nullptr, "298803", 0, [](Engine& E, L4&) {
             EXPECT_EQ(E.slot(5).rfind("have not been ", 0), 0u) << E.slot(5);
             EXPECT_EQ(E.slot(3), "");
         }},
        {"not before blank", b, "h\xE4n ei tehty a", 3, "2978", {"he", "not"}, "do", "", 3, "tehd\xE4", 3, "", 0, neg3, false,
         nullptr, "2978", 0},
        // A perfect after the negation: "has not" or "have not" ("-eet").
        {"has not", b, "h\xE4n ei tullut", 3, "2978", {"he", "not"}, "come", "", 3, "tulla", 2, "", 0, {}, false,
         "he has not come", "2995", 0},
        {"have not", b, "he eiv\xE4t tulleet", 3, "2978", {"they", "not"}, "come", "", 3, "tulla", 2, "", 0, {}, false,
         "they have not come", "2995", 0},
        {"does not", b, "a tullut", 2, "29", {"he does not"}, "come", "", 3, "tulla", 2, "", 0, {}, false,
         "he has not come", "29", 0},
        // A singular partitive object after a verb takes "the".
        {"the object", b, "n\xE4kee taloa", 2, "03", {"sees"}, "house", "", 1, "talo", 0, "", 0, {}, true, "sees the house",
         "0301", 0},
        {"changed stem", b, "n\xE4kee kissoja", 2, "03", {"sees"}, "cats", "", 1, "kissa", 0, "", 0, {}, false,
         "sees cats", "03", 0},
    });
}

TEST_F(Stage_4_Late_Test, DatesAdverbsCoordination) {
    auto b = &Stage_4::Rules_4_Dates_Adverbs_Coordination;
    Run_Cases({
        {"About 5", b, "Noin 5", 2, "08", {"About"}, "5", "", 5, "5", 0, "", 0, {}, true, "About 5", "05", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Marks.substr(0, 2), "Nu"); }},
        {"in about 5", b, "noin 5:ss\xE4", 2, "08", {"about"}, "5", "", 5, "5", 0, "in", 0, {}, true, "in about 5", "05", 0},
        {"more than", b, "yli 5", 2, "08", {"more than"}, "5", "", 5, "5", 0, "", 0, {}, false, "more than 5", "", 0},
        {"Five", b, "noin Viisi", 2, "08", {"about"}, "Five", "", 5, "5", 0, "", 0, {}, false, nullptr, "08", 0},
        // A date with "lähtien".
        {"since", b, "toukokuun 5 l\xE4htien", 1, "", {}, "may", "", 1, "toukokuu", 0, "", 0, {}, true, "since may 5", "88",
         4},
        // An adjective in -lisen before a modifier becomes an adverb in "ly".
        {"ly", b, "todellisen ison", 2, "05", {"real"}, "big", "", 5, "iso", 0, "", 0, {}, true, "really big", "05", 0},
        {"ly twice", b, "todellisen ison", 2, "05", {"really"}, "big", "", 5, "iso", 0, "", 0, {}, false, "really big", "05", 0},
        // Two nouns coordinated by "and": both genitive or neither.
        {"dog and cat", b, "koira ja kissa", 3, "0188", {"dog", "and"}, "cat", "", 1, "kissa", 0, "", 0, {}, true,
         "dog and cat", "01", 0},
        {"genitive and plain", b, "koiran ja kissa", 3, "0188", {"dog", "and"}, "cat", "g1", 1, "kissa", 0, "", 0, {}, false,
         nullptr, "0188", 0},
        // Two nouns sharing a pending preposition.
        {"in house and garden", b, "talossa ja puutarhassa", 3, "0188", {"in house", "and"}, "garden", "pr", 1, "puutarha",
         0, "in", 0, {}, true, "in house and garden", "01", 0},
        {"Alan", b, "Nokia", 1, "", {}, "Nokia Alan", "", 2, "x", 0, "", 0, {}, false, "Nokia trade", "", 0},
    });
}

TEST_F(Stage_4_Late_Test, AuxiliariesParticiples) {
    auto b = &Stage_4::Rules_4_Auxiliaries_Participles;
    Run_Cases({
        {"pitää", b, "pit\xE4\xE4 tulla", 2, "03", {"keeps"}, "come", "", 3, "tulla", 0, "", 0, {}, true, "should come",
         "0303", 0},
        {"mahdollisuus", b, "mahdollisuus tulla", 2, "01", {"possibility"}, "come", "", 3, "tulla", 0, "", 0, {}, true,
         "possibility to come", "0103", 0},
        {"has not been", b, "ei ole tehty", 2, "95", {"is not"}, "x", "", 8, "x", 3, "", 0,
         [](Engine& E, L4&) { E.Word_Class = 3; }, false, nullptr, "95", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.slot(1), "has not been"); }},
        // A noun and a modifier as the whole sentence so far.
        {"0105", b, "talossa iso koira", 3, "0105", {"in house", "big"}, "dog", "pr  ", 1, "koira", 0, "", 0, {}, true,
         "big dog in house", "88", 0},
        {"is not", b, "h\xE4n ei ole", 2, "29", {"he"}, "is not", "", 8, "x", 0, "", 0, {}, true, "he is not", "2995", 0},
        {"would", b, "h\xE4n tulisi", 2, "29", {"he"}, "come", "", 3, "tulla", 0, "would", 0, {}, true, "he would come",
         "2903", 0},
        // A slot that begins with a preposition is put in lower case.
        {"In", b, "Helsingiss\xE4", 1, "", {}, "In Helsinki", "", 9, "x", 0, "", 0, {}, false, "in helsinki", "", 0},
        // A base-form verb after "this" or "possibility".
        {"this", b, "t\xE4m\xE4 tulla", 2, "29", {"This"}, "come", "", 3, "=", 0, "", 0, {}, false, nullptr, "01", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Plural_Flag, 1); }},
        {"past", b, "h\xE4n k\xE4veli", 2, "29", {"he"}, "walk", "", 3, "k\xE4vell\xE4", 1, "", 0, {}, true, "he walked",
         "2903", 0},
    });
}

TEST_F(Stage_4_Late_Test, PossessiveCleanUpSenses) {
    auto b = &Stage_4::Rules_4_Possessive_Clean_Up;
    Run_Cases({
        {"olevien", b, "talo olevien", 1, "", {}, "house", "", 1, "talo", 0, "", 0, {}, false, "house", "", 2},
        {"his", b, "talo", 1, "", {}, "his house and his dog", "", 1, "talo", 0, "", 0, {}, false,
         "the house and the dog", "", 0},
        // ("his " inside "this " is no possessive.)
        {"this", b, "talo", 1, "", {}, "his this house", "", 1, "talo", 0, "", 0, {}, false, "the this house", "", 0},
        // A possessive at the front of the slot becomes "the" also on a word
        // with the suffix of the third person (the sentence end gives the
        // subject's possessive back; kept here, it lost the "to" of an
        // allative: "antoi lahjan yst\xE4v\xE4lleen"); the suffix on the last
        // word of a phrase found keeps the owner's "his" inside the slot.
        {"his, suffixed", b, "talonsa", 1, "", {}, "his house and his dog", "", 1, "talo", 0, "", 0, {}, false,
         "the house and the dog", "", 0},
        {"his, phrase", b, "muutti", 1, "", {}, "changed his mind", "", 9, "muutti mielt\xE4\xE4n", 0, "", 0, {}, false,
         "changed his mind", "", 0},
        {"she", b, "h\xE4n", 1, "", {}, "she said", "", 1, "x", 0, "", 0, [](Engine& E, L4&) { E.Possessor_Pronoun = "his"; },
         false, "he said", "", 0},
        // A female given name opens the slot: the lists hold their names in
        // lower case, as they are read from the program's folder, and the
        // name is found whatever its capitals; a male name, a longer word
        // that begins with the name, or a name of the other list is not.
        {"Maria", b, "Maria", 1, "", {}, "Maria", "", 2, "x", 0, "", 0,
         [](Engine& E, L4&) { E.Finnish_Female_Names = " maria "; }, false, "Maria", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Possessor_Pronoun, "her"); }},
        {"MARIA", b, "MARIA", 1, "", {}, "MARIA", "", 2, "x", 0, "", 0,
         [](Engine& E, L4&) { E.Finnish_Female_Names = " maria "; }, false, "MARIA", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Possessor_Pronoun, "her"); }},
        {"Maria's", b, "Marian", 1, "", {}, "Maria's", "", 2, "x", 0, "", 0,
         [](Engine& E, L4&) { E.Finnish_Female_Names = " maria "; }, false, "Maria's", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Possessor_Pronoun, "her"); }},
        {"woman", b, "nainen", 1, "", {}, "woman", "", 1, "nainen", 0, "", 0,
         [](Engine& E, L4&) { E.Finnish_Female_Names = " maria woman "; }, false, "woman", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Possessor_Pronoun, "her"); }},
        {"Marian", b, "Marian", 1, "", {}, "Marian", "", 2, "x", 0, "", 0,
         [](Engine& E, L4&) { E.Finnish_Female_Names = " maria "; }, false, "Marian", "", 0,
         [](Engine& E, L4&) { EXPECT_NE(E.Possessor_Pronoun, "her"); }},
        {"Pekka", b, "Pekka", 1, "", {}, "Pekka", "", 2, "x", 0, "", 0,
         [](Engine& E, L4&) { E.Finnish_Female_Names = " maria "; E.Finnish_Male_Names = " pekka "; }, false, "Pekka", "",
         0, [](Engine& E, L4&) { EXPECT_NE(E.Possessor_Pronoun, "her"); }},
        // Rule 22: "function" after a genitive is the noun "action"; the first
        // word has no genitive flag two slots back to read, and the test holds.
        {"toimia first", b, "toimia", 1, "", {}, "function", "", 3, "toimia", 0, "", 0, {}, false, "action", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Class, 1); EXPECT_EQ(E.Plural_Flag, 1); }},
        {"toimia after a noun", b, "talo toimia", 2, "01", {"house"}, "function", "", 3, "toimia", 0, "", 0, {}, false,
         "house function", "01", 0},
        // Word senses from their Finnish context.
        {"skip", b, "j\xE4tt\xE4\xE4 se v\xE4list\xE4", 1, "", {}, "leave", "", 3, "x", 0, "", 0, {}, false, "skip", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.token(5), ""); }},
        {"since the year", b, "vuodesta 2000 l\xE4htien", 1, "", {}, "from year", "", 9, "x", 0, "", 0, {}, true,
         "since the year", "05", 0, [](Engine& E, L4&) { EXPECT_EQ(E.token(5), ""); }},
        {"at about", b, "noin kello aikaan", 1, "", {}, "at about", "", 9, "x", 0, "", 0, {}, false, "at about", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.token(5), ""); }},
        {"get", b, "saa", 1, "", {}, "hundred", "", 5, "x", 0, "", 0, {}, false, "get", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Class, 3); }},
        {"oak", b, "tammi", 1, "", {}, "oak tree", "", 1, "x", 0, "", 0, {}, false, "oak tree", "", 0},
        {"January", b, "tammi-", 1, "", {}, "oak 5", "", 1, "x", 0, "", 0, {}, false, "January 5", "", 0},
        // The other rows, each on its own slot, and a slot that one row's
        // change leaves for no other row.
        {"threat", b, "uhkaa", 1, "", {}, "threaten", "", 3, "x", 0, "", 0,
         [](Engine& E, L4&) { E.Previous_Word_Class = 5; }, false, "threat", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Class, 1); }},
        {"threaten", b, "uhkaa", 1, "", {}, "threaten", "", 3, "x", 0, "", 0, {}, false, "threaten", "", 0},
        {"july", b, "olki", 1, "", {}, "straw", "", 1, "x", 0, "", 0,
         [](Engine& E, L4&) { E.token(E.Source_Index + 1) = "- "; }, false, "july", "", 0},
        {"break", b, "rikottu", 1, "", {}, "broken", "", 5, "x", 0, "", 0, {}, false, "break", "", 0,
         [](Engine& E, L4&) {
             EXPECT_EQ(E.Word_Class, 3);
             EXPECT_EQ(E.Verb_Form_Code, 3);
         }},
        {"KELA", b, "Kela", 1, "", {}, "coil", "", 1, "x", 0, "", 0, {}, false, "KELA", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Class, 2); }},
        {"coil", b, "kela", 1, "", {}, "coil", "", 1, "x", 0, "", 0, {}, false, "coil", "", 0},
        {"throw down", b, "heitti sen alas", 1, "", {}, "throw", "", 3, "x", 0, "", 0, {}, false, "throw down", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.token(5), ""); }},
        {"assess", b, "arvioi", 1, "", {}, "assess", "", 3, "x", 0, "", 0, {}, false, "assess", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Verb_Form_Code, 1); }},
        {"share", b, "jaa", 1, "", {}, "stretch", "", 1, "x", 0, "", 0, {}, false, "share", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Class, 3); }},
        {"that not", b, "joka ei", 1, "", {}, "that do not", "", 8, "x", 0, "", 0, {}, false, "that not", "", 0},
        {"flood", b, "tulvinut", 1, "", {}, "floods", "", 1, "x", 0, "", 0, {}, false, "flood", "", 0,
         [](Engine& E, L4&) {
             EXPECT_EQ(E.Word_Class, 3);
             EXPECT_EQ(E.Verb_Form_Code, 2);
         }},
        // An agent phrase in " by" before punctuation.
        {"by", b, "talon rakentama", 2, "01", {"house"}, "built by", "", 5, "x", 0, "", 0, {}, true, "built by the house",
         "88", 0},
        // "for long" before a verb.
        {"for long", b, "kauan tulla", 2, "08", {"for long"}, "come", "pr", 3, "x", 0, "", 0, {}, false, nullptr, "88", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Previous_Word_Class, 8); }},
    });
}

TEST_F(Stage_4_Late_Test, NegationPendingCleanUp) {
    auto b = &Stage_4::Rules_4_Negation_Pending_Clean_Up;
    Run_Cases({
        {"cannot", b, "ei voi tulla", 2, "95", {"cannot"}, "come", "", 3, "=", 0, "", 0, {}, true, "cannot come", "9503", 0},
        {"do not", b, "en", 1, "", {}, "i do not", "", 8, "x", 0, "", 0, {}, true, "i do not", "88", 0},
        {"oleva", b, "talo oleva", 1, "", {}, "house", "", 1, "talo", 0, "", 0, {}, false, "house", "", 2},
        {"possessor", b, "talonsa", 1, "", {}, "house", "", 1, "talo", 0, "its", 0, {}, false, "house", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Pending_Word, ""); }},
        // The negation into the pending auxiliary.
        {"could not", b, "h\xE4n ei voisi", 3, "2978", {"he", "not"}, "come", "", 3, "x", 0, "could", 0,
         [](Engine&, L4& L) { L.Negation_Position = 3; }, false, "he  come", "2988", 0,
         [](Engine& E, L4& L) {
             EXPECT_EQ(E.Pending_Word, "could not");
             EXPECT_EQ(L.Negation_Position, 0);
         }},
        {"sit\xE4", b, "n\xE4" "en sit\xE4", 2, "03", {"see"}, "it", "", 29, "se", 0, "", 0, {}, true, "see it", "03", 0},
        // A listed four-letter name that the dictionary renders "sector" keeps
        // its name, as written, found in the lower-case lists; written in
        // lower case it is the common word.
        {"sector", b, "Timo", 1, "", {}, "sector", "", 1, "x", 0, "", 0,
         [](Engine& E, L4&) { E.Finnish_Male_Names = " timo "; }, false, "Timo", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Class, 2); }},
        {"sector female", b, "Aino", 1, "", {}, "sector", "", 1, "x", 0, "", 0,
         [](Engine& E, L4&) { E.Finnish_Female_Names = " aino "; }, false, "Aino", "", 0},
        {"sector lower", b, "timo", 1, "", {}, "sector", "", 1, "x", 0, "", 0,
         [](Engine& E, L4&) { E.Finnish_Male_Names = " timo "; }, false, "sector", "", 0},
        {"sector unlisted", b, "Tomi", 1, "", {}, "sector", "", 1, "x", 0, "", 0,
         [](Engine& E, L4&) { E.Finnish_Male_Names = " timo "; }, false, "sector", "", 0},
        {"his inside", b, "a", 1, "", {}, "to his house", "", 9, "x", 0, "", 0, {}, false, "to the house", "", 0},
    });
}

TEST_F(Stage_4_Late_Test, PhraseFixesTitles) {
    auto b = &Stage_4::Rules_4_Phrase_Fixes_Titles;
    Run_Cases({
        {"to person", b, "henkil\xF6lle", 1, "", {}, "from to person", "", 1, "x", 0, "", 0, {}, true, "from to person", "88",
         0},
        {"decision", b, "teki t\xE4rke\xE4n p\xE4\xE4t\xF6ksen", 1, "", {}, "made", "", 3, "x", 0, "", 0, {}, true,
         "made the decision", "88", 0, [](Engine& E, L4&) { EXPECT_EQ(E.token(5), ""); }},
        {"decision 78", b, "ei teki t\xE4rke\xE4n p\xE4\xE4t\xF6ksen", 2, "78", {"not"}, "made", "", 3, "x", 0, "", 0, {},
         false, "not made", "78", 0},
        {"worth", b, "kannattaako", 1, "", {}, "is it worth", "", 3, "x", 0, "", 0, {}, true, "is", "88", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Held_Verb, "worth"); }},
        {"in other words", b, "toisin sanoen 5", 1, "", {}, "in other words", "", 8, "x", 0, "", 0,
         [](Engine& E, L4&) { E.token(3) = "5"; }, true, "in other words", "88", 0},
        {"Aalto", b, "Aalto", 1, "", {}, "wave", "", 1, "x", 0, "", 0, {}, false, "Aalto", "", 0},
        {"kello 5", b, "kello 5", 2, "01", {"clock"}, "5", "", 5, "5", 0, "", 0, {}, true, "clock at 5", "0188", 0},
        // A title after a genitive becomes a possessive.
        {"minister", b, "Suomen ministeri sanoi", 2, "01", {"Finland"}, "minister", "g1", 1, "ministeri", 0, "", 0, {}, true,
         "Finland's minister", "01", 0},
        {"minister 5", b, "Suomen ministeri 5", 2, "01", {"Finland"}, "minister", "g1", 1, "ministeri", 0, "", 0, {}, false,
         nullptr, "01", 0},
    });
}

TEST_F(Stage_4_Late_Test, VerbFormsLastMerges) {
    auto b = &Stage_4::Rules_4_Verb_Forms_Last_Merges;
    Run_Cases({
        {"to after verb", b, "haluaa tulla", 2, "03", {"wants"}, "come", "", 3, "=", 0, "", 0, {}, true, "wants to come",
         "0303", 0},
        {"no longer", b, "on ei en\xE4\xE4", 1, "", {}, "be", "", 3, "x", 2, "is", 0,
         [](Engine& E, L4&) { E.token(3) = "ei en\xE4\xE4"; }, true, nullptr, "88", 2,
         [](Engine& E, L4&) { EXPECT_EQ(E.slot(1).rfind("will no longer be ", 0), 0u) << E.slot(1); }},
        // A prepositional phrase moved behind an adjective and its noun.
        {"moved", b, "talossa iso koira", 3, "0105", {"in house", "big"}, "dog", "pr  ", 1, "koira", 0, "", 0, {}, true,
         "big dog in house", "88", 0},
        // A lone noun and a verb in its dictionary form.
        {"is coming", b, "koira tulla", 2, "01", {"dog"}, "come", "", 3, "=", 0, "", 0, {}, true, "dog is coming", "0103", 0},
        {"are now", b, "koirat tulla nyt", 2, "01", {"dogs"}, "come", "", 3, "=", 0, "", 0,
         [](Engine& E, L4&) { E.Previous_Plural_Flag = 1; }, true, "dogs are  now coming", "0103", 2},
        {"as the", b, "isona", 1, "", {}, "big", "", 5, "x", 0, "as", 0, {}, true, "as the big", "05", 0},
        {"something", b, "jotain uutta on", 2, "05", {"Something"}, "new", "", 5, "x", 0, "", 0, {}, false, "Some new", "05", 0},
        {"is not", b, "x ei tullut", 3, "0178", {"x", "not"}, "come", "", 3, "tulla", 2, "", 0, {}, true, nullptr, "0103", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.slot(3).rfind("is not ", 0), 0u) << E.slot(3); }},
        {"year", b, "viiden vuoden 2010", 2, "05", {"five"}, "year", "", 1, "vuosi", 0, "", 0, {}, true, "five year 2010",
         "0501", 2},
        {"way", b, "sill\xE4 tapaa", 2, "01", {"that"}, "way", "", 1, "tapa", 0, "", 0,
         [](Engine& E, L4&) { E.Previous_Pending_Word = "in"; }, true, "way that", "88", 0},
        {"same pending", b, "talossa, kodissa", 2, "01", {"in house"}, "home", "", 1, "koti", 0, "in", 0,
         [](Engine& E, L4&) {
             E.Previous_Pending_Word = "in";
             E.slot(2) = ", ";
         },
         true, "in house, home", "01", 0},
    });
}

// The frame: a word no rule finishes goes on (the chain end finishes it); a
// word finished here keeps what the rule made.
TEST_F(Stage_4_Late_Test, FrameHandsOn) {
    At("talo", 1, "", {}, "house");
    Word(8, "talo");
    Finnish_English_Rules_4(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    EXPECT_EQ(s(1), "house");

    At("talon ja koiran", 1, "", {}, "house");
    Word(1, "talo");
    E.flag(1) = 1;
    Finnish_English_Rules_4(E);
    EXPECT_EQ(s(1), "house and");
    EXPECT_EQ(codes(), "01");
    EXPECT_EQ(j(), 3);
}

// A fired flag left set earlier for the word does not leave it without a code.
TEST_F(Stage_4_Late_Test, FlagLeftSetKeepsTheWordInStep) {
    At("h\xE4n ei tule", 3, "2978", {"he", "not"}, "come");
    Word(3, "tulla");
    E.Pending_Word = "will";
    E.Rule_Fired_Flag = 1;
    Finnish_English_Rules_4(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true)) << codes();
}

// The end of the token array: the stage's look-ahead past it reads nothing.
// (Its rules alone: a later stage's test that faults there holds, as every
// faulting test does.)
TEST_F(Stage_4_Late_Test, EndOfTokenArray) {
    for (long k = 1; k <= 1999; ++k) E.token(k) = k % 2 ? "talo" : " ";
    E.token(2000) = ".";
    E.Source_Count = 2000;
    E.Source_Index = 1999;
    E.Output_Index = 3;
    E.slot(1) = "house";
    E.slot(2) = " ";
    E.slot(3) = "ample";
    E.Class_Codes = "01";
    Word(5, "x");
    Stage_4 L(E);
    const bool finished = Stage_4_Rules(L) == Flow::Finished;
    EXPECT_TRUE(test::Codes_In_Step(E, finished)) << codes();
    EXPECT_LE(j(), 2000);
}

}  // namespace
}  // namespace kv
