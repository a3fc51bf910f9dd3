// Rule stage 5 and its two procedures (the pending preposition placed, the
// -minen verbal nouns) on small sentences in the making, each run alone so
// that what a later stage does cannot blur what it did; and stage 6 as far as
// it is written (the slot trimmed, a leading article taken out).
#include "finnish_english/stage_05/stage_05.h"
#include "finnish_english/stage_block_test.h"

namespace kv {
namespace {

using Case = test::Block_Case;
using Stage_5_Test = test::Stage_Block_Test;
using test::Previous_Plural;

using namespace stage_5;

// The stage's blocks as the tables name them.
constexpr test::Block First_Rules = test::On_View<&Stage_5::First_Rules>;
constexpr test::Block Joins_Verb_Phrases_Pending_Words = test::On_View<&Stage_5::Joins_Verb_Phrases_Pending_Words>;
constexpr test::Block Numbers_Participles_Verb_Codes = test::On_View<&Stage_5::Numbers_Participles_Verb_Codes>;
constexpr test::Block Negation_Auxiliaries_Word_Senses = test::On_View<&Stage_5::Negation_Auxiliaries_Word_Senses>;
constexpr test::Block Agreement_Genitives_Questions = test::On_View<&Stage_5::Agreement_Genitives_Questions>;
constexpr test::Block Pronouns_Possessives_Verb_Phrases = test::On_View<&Stage_5::Pronouns_Possessives_Verb_Phrases>;
constexpr test::Block Possessives_Questions_Last_Rules = test::On_View<&Stage_5::Possessives_Questions_Last_Rules>;

// A procedure that takes the fired flag, on one sentence: what it leaves.
struct Flag_Case {
    const char* what;
    const char* words;
    int n;
    const char* codes;
    std::vector<std::string> before;
    const char* slot;
    const char* marks;
    long word_class;
    const char* headword;
    const char* pending;
    const char* previous_pending;
    std::function<void(Engine&)> set_up;
    // What it leaves: fired or not, the output from slot 1 to Output_Index
    // joined, the codes, the pending word.
    bool fired;
    const char* out;
    const char* codes_after;
    const char* pending_after;
};

struct Flag_Procedure_Test : test::Stage_Block_Test {
    void Expect(void (*procedure)(Engine&, long&), const Flag_Case& c) {
        At(c.words, c.n, c.codes, c.before, c.slot, c.marks);
        Word(c.word_class, c.headword);
        E.Pending_Word = c.pending;
        E.Previous_Pending_Word = c.previous_pending;
        if (c.set_up) c.set_up(E);
        procedure(E, E.Rule_Fired_Flag);
        EXPECT_EQ(E.Rule_Fired_Flag > 0, c.fired) << c.what;
        EXPECT_EQ(test::Joined(E), c.out) << c.what;
        EXPECT_EQ(codes(), c.codes_after) << c.what;
        EXPECT_EQ(E.Pending_Word, c.pending_after) << c.what;
        EXPECT_TRUE(test::Codes_In_Step(E, c.fired)) << c.what;
    }
};

TEST_F(Flag_Procedure_Test, PlacePendingPreposition) {
    const Flag_Case cases[] = {
        // Rule 3: a lead word that is no preposition: nothing changes.
        {"no preposition leads", "nopeasti iso", 2, "08", {"quickly"}, "big house", "", 9, "iso", "", "", nullptr, false,
         "quickly big house", "08", ""},
        // Rule 11: after a word coded above 5 (and not 98).
        {"after an adverb", "nopeasti talossa", 2, "08", {"quickly"}, "in the house", "", 9, "talo", "", "", nullptr,
         true, "quickly in the house", "0801", ""},
        // Rule 11 comes before the coordination rule and the 78 and 88
        // rules: a word after "and" is coded in place.
        {"after and", "puistossa ja puutarhassa", 3, "0188", {"In the park", "and"}, "in the garden", "pr", 9, "puutarha",
         "", "", nullptr, true, "In the park and in the garden", "018801", ""},
        // Rule 2: "from X" and "to Y" become one slot, with no code of its own.
        {"from and to", "Helsingist\xE4 Turkuun", 2, "01", {"from Helsinki"}, "to Turku", "", 9, "Turku", "", "",
         nullptr, true, "from Helsinki to Turku", "01", ""},
        // Rule 1: after a word with "to" whose ending differs.
        {"after to", "kouluun talossa", 2, "01", {"to school"}, "in the house", "", 9, "talo", "", "to", nullptr, true,
         "to school in the house", "0101", ""},
        // Rule 12: after a verb the lead word becomes the pending word ...
        {"after a verb", "menee taloon", 2, "03", {"goes"}, "to the house", "", 9, "talo", "", "", nullptr, true,
         "goes to the house", "0301", "to"},
        // ... but not "from" after "vaikuttaa".
        {"vaikuttaa from", "vaikuttaa talosta", 2, "03", {"affects"}, "from the house", "", 1, "talo", "", "", nullptr,
         true, "affects from the house", "0301", ""},
        // Rule 14: an adessive after an inessive.
        {"adessive after inessive", "talossa p\xF6yd\xE4ll\xE4", 2, "01", {"in the house"}, "on the table", "", 9,
         "p\xF6yt\xE4", "", "", nullptr, true, "in the house on the table", "0101", ""},
        // Rule 4: "with" before the verb "on" is that verb's: the flag stays.
        {"with before on", "Maijalla on", 1, "", {}, "with Maija", "", 9, "Maija", "", "", nullptr, false, "Maija", "",
         "on"},
        // The first word: no rule needs what stands before it; it returns.
        // (The degree rules move its leading preposition into the pending word.)
        {"first word", "talossa", 1, "", {}, "in the house", "", 9, "talo", "", "", nullptr, false, "house", "", "in"},
        // The last word: "with" before the closing point is not "on".
        {"with at the end", "talo Maijalla", 2, "08", {"house"}, "with Maija", "", 9, "Maija", "", "", nullptr, true,
         "house with Maija", "0801", ""},
    };
    for (const Flag_Case& c : cases) Expect(Place_Pending_Preposition, c);
}

TEST_F(Flag_Procedure_Test, AFlagSetBeforeTheCallStays) {
    At("talossa", 1, "", {}, "big house");
    Word(9, "talo");
    E.Rule_Fired_Flag = 1;
    Place_Pending_Preposition(E, E.Rule_Fired_Flag);
    EXPECT_EQ(E.Rule_Fired_Flag, 1);
}

TEST_F(Flag_Procedure_Test, VerbalNounPhrase) {
    const Flag_Case cases[] = {
        // Rule 3: the -ing word, " of the " and the genitive.
        {"genitive, no preposition", "kirjan lukeminen", 2, "01", {"book"}, "reading", "g1", 1, "lukeminen", "", "",
         nullptr, true, "reading of the book", "88", ""},
        // Rule 5: with a preposition, the genitive the first word.
        {"preposition, first word", "kirjan lukemisessa", 2, "01", {"book"}, "reading", "g1", 1, "lukeminen", "in", "",
         nullptr, true, "in reading of the book", "01", "in"},
        // Rule 5 further on: the article text between blanks of its own (the
        // post-editing closes them up) ...
        {"preposition, later word", "h\xE4n kirjan lukemisessa", 3, "0301", {"he", "book"}, "reading", "  g1", 1,
         "lukeminen", "in", "", nullptr, true, "he in reading  the  book", "0301", "in"},
        // ... and none before a capitalised genitive.
        {"capitalised genitive", "h\xE4n Helsingin lukemisessa", 3, "0301", {"he", "Helsinki"}, "reading", "  g1", 1,
         "lukeminen", "in", "", nullptr, true, "he in reading   Helsinki", "0301", "in"},
        // Rule 4: after a verb and a noun, a -misen word.
        {"after verb and noun", "h\xE4n kirjan lukemisen", 3, "0301", {"he", "book"}, "reading", "", 1, "lukeminen", "",
         "", nullptr, true, "he reading book", "0388", ""},
        // Rules 1 and 2: the illative and the elative take "for".
        {"illative", "h\xE4n lukemiseen", 2, "01", {"he"}, "reading", "", 1, "lukeminen", "to", "", nullptr, false,
         "he reading", "01", "for"},
        {"elative", "h\xE4n lukemisesta", 2, "01", {"he"}, "reading", "", 1, "lukeminen", "from", "", nullptr, false,
         "he reading", "01", "for"},
        {"elative, front vowels", "h\xE4n sy\xF6misest\xE4", 2, "01", {"he"}, "eating", "", 1, "sy\xF6minen", "from",
         "", nullptr, false, "he eating", "01", "for"},
        // An inessive with front vowels is no elative.
        {"inessive, front vowels", "h\xE4n sy\xF6misess\xE4", 2, "01", {"he"}, "eating", "", 1, "sy\xF6minen", "from",
         "", nullptr, false, "he eating", "01", "from"},
        // The first word: nothing to join.
        {"first word", "lukeminen", 1, "", {}, "reading", "", 1, "lukeminen", "", "", nullptr, false, "reading", "", ""},
    };
    for (const Flag_Case& c : cases) Expect(Verbal_Noun_Phrase, c);
}

TEST_F(Stage_5_Test, FirstRules) {
    const Case cases[] = {
        // Rule 21: a first word of class 8.
        {"first word of class 8", First_Rules, "sitten", 1, "", {}, "then", "", 8, "sitten", 0, 0, "", nullptr, true,
         "then", "88", 0},
        // Rule 1 needs punctuation after the genitive: with " " it goes on.
        {"genitive then blank", First_Rules, "iso talon ovessa", 3, "0501", {"big", "house's"}, "door", "  g1", 1, "ovi",
         0, 0, "in", nullptr, false, "big house's door", "0501", 0},
        // Rule 14: after a first-word genitive, "the" and the preposition.
        {"first-word genitive", First_Rules, "talon ovessa", 2, "01", {"house's"}, "door", "g1", 1, "ovi", 0, 0, "in",
         nullptr, true, "in the house's door", "01", 0},
        {"genitive then comma", First_Rules, "talon ovessa", 2, "01", {"house's"}, "door", "g1", 1, "ovi", 0, 0, "in",
         [](Engine& E) {
             E.token(2) = ", ";
             E.slot(2) = ", ";
         },
         true, "house's, in door", "0101", 0},
        // Rule 5: a noun after "and" joins its slot.
        {"noun after and", First_Rules, "talo auto", 2, "01", {"house and"}, "car", "", 1, "auto", 0, 0, "", nullptr,
         true, "house and car", "01", 0},
        // Rule 6: a number after a word coded 05.
        {"number after 05", First_Rules, "iso 5", 2, "05", {"big"}, "5", "", 5, "5", 0, 0, "", nullptr, true, "big 5",
         "05", 0},
        // Rule 13: "be" agrees with the subject.
        {"be after singular", First_Rules, "h\xE4n olla", 2, "01", {"he"}, "be happy", "", 3, "olla", 0, 0, "", nullptr,
         true, "he is happy", "0103", 0},
        {"be after plural", First_Rules, "he olla", 2, "01", {"they"}, "be happy", "", 3, "olla", 0, 0, "",
         Previous_Plural, true, "they are happy", "0103", 0},
        // Rule 16: a number word after "almost".
        {"almost five", First_Rules, "melkein viisi", 2, "05", {"almost"}, "five", "", 5, "viisi", 0, 0, "", nullptr,
         true, "almost five", "05", 0},
        // Rule 25: "has" after a capitalised adessive name before "on".
        {"name has", First_Rules, "Maijalla on", 1, "", {}, "Maija", "", 2, "Maija", 0, 0, "on", nullptr, false,
         "Maija has", "", 2},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_5_Test, JoinsVerbPhrasesPendingWords) {
    const Case cases[] = {
        // Rule 39: a noun after a modifier joins its slot, coded "01".
        {"modifier and noun", Joins_Verb_Phrases_Pending_Words, "iso talo", 2, "05", {"big"}, "house", "", 1, "talo", 0,
         0, "", nullptr, true, "big house", "01", 0},
        // Rule 41: coordinated nouns become one slot.
        {"noun and noun", Joins_Verb_Phrases_Pending_Words, "talo ja auto", 3, "0188", {"house", "and"}, "car", "", 1,
         "auto", 0, 0, "", nullptr, true, "house and car", "01", 0},
        // Rule 42: "still" goes into the "is" before it.
        {"is still", Joins_Verb_Phrases_Pending_Words, "on vielä", 2, "03", {"is ready"}, "still", "", 8, "vielä",
         0, 0, "", nullptr, true, "is still ready", "03", 0},
        // Rule 55: a noun before "- ja" takes the "and" and consumes "ja".
        {"noun- and", Joins_Verb_Phrases_Pending_Words, "vanha talo ja auto", 2, "01", {"old"}, "house", "", 1, "talo", 0,
         0, "",
         [](Engine& E) {
             E.token(4) = "- ";
             E.slot(4) = "- ";
         },
         true, "old house and", "0101", 2},
        // Rule 59: the pending preposition placed by context.
        {"preposition placed", Joins_Verb_Phrases_Pending_Words, "nopeasti talossa", 2, "08", {"quickly"},
         "in the house", "", 9, "talo", 0, 0, "", nullptr, true, "quickly in the house", "0801", 0},
        // Rule 60: " has" after an adessive name before "on", which stays.
        {"name has", Joins_Verb_Phrases_Pending_Words, "Maijalla on", 1, "", {}, "Maija", "", 2, "Maija", 0, 0, "on",
         nullptr, true, "Maija has", "88", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_5_Test, NumbersParticiplesVerbCodes) {
    const Case cases[] = {
        // Rule 82: a four-digit year above 1000 joins "year" ...
        {"year", Numbers_Participles_Verb_Codes, "vuosi 1999", 2, "01", {"the year"}, "1999", "", 5, "1999", 0, 0, "",
         nullptr, true, "the year 1999", "01", 0},
        // ... 1000 itself does not.
        {"year 1000", Numbers_Participles_Verb_Codes, "vuosi 1000", 2, "01", {"the year"}, "1000", "", 5, "1000", 0, 0,
         "", nullptr, false, "the year 1000", "01", 0},
        // Rule 88: "prosentin" after a number is consumed.
        {"per cent", Numbers_Participles_Verb_Codes, "5 prosentin", 1, "", {}, "5", "", 5, "5", 0, 0, "", nullptr, false,
         "5 per cent", "", 2},
        // Rule 132: "is not" before punctuation: "there is no".
        {"there is no", Numbers_Participles_Verb_Codes, "taloa ei", 2, "01", {"house"}, "is not", "", 4, "ei", 0, 0, "",
         nullptr, true, "there is no house", "88", 0},
        // Rule 140: "ja" after a word takes its "and" and is consumed.
        {"and after a word", Numbers_Participles_Verb_Codes, "talo ja auto", 1, "", {}, "house", "", 1, "talo", 0, 0, "",
         nullptr, false, "house and", "", 2},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_5_Test, NegationAuxiliariesWordSenses) {
    const Case cases[] = {
        // Rule 142.
        {"is not", Negation_Auxiliaries_Word_Senses, "ei", 1, "", {}, "is not", "", 3, "ei", 0, 0, "", nullptr, true,
         "is not", "78", 0},
        // Rule 153: "not" after the auxiliary, the negation verb's slot
        // emptied and coded as absorbed.
        {"is not big", Negation_Auxiliaries_Word_Senses, "talo ei ole", 3, "0178", {"house", "not"}, "is big", "", 3,
         "olla", 0, 0, "", nullptr, true, "house  is not big", "018803", 0},
        // "97" and "88" hold "78" at an even position: no negation verb.
        {"no negation across codes", Negation_Auxiliaries_Word_Senses, "x y ole", 3, "9788", {"x", "y"}, "is big", "", 3,
         "olla", 0, 0, "", nullptr, false, "x y is big", "9788", 0},
        // Rule 143 at the first word: the word stays in slot 1, empty.
        {"olevaa first", Negation_Auxiliaries_Word_Senses, "olevaa", 1, "", {}, "being", "", 5, "olla", 0, 0, "", nullptr,
         true, "", "88", 0},
    };
    for (const Case& c : cases) Expect(c);
}

// Rule 163: "don't" becomes the negation verb "not", plural as the form
// ("eiv\xE4t", "\xE4l\xE4") is, so that the verb after it takes "do not"
// ("He eiv\xE4t tied\xE4." They do not know).
TEST_F(Stage_5_Test, ThePluralNegationVerbIsPlural) {
    Expect({"don't", Negation_Auxiliaries_Word_Senses, "he eiv\xE4t", 2, "29", {"they"}, "don't", "", 9, "eiv\xE4t", 0,
            0, "", nullptr, false, "they not", "29", 0});
    EXPECT_EQ(E.Word_Class, 78);
    EXPECT_EQ(E.Plural_Flag, 1);
}

TEST_F(Stage_5_Test, AgreementGenitivesQuestions) {
    const Case cases[] = {
        // Rule 198: "varten" after a noun is "for" and is consumed.
        {"varten", Agreement_Genitives_Questions, "iso talo varten", 2, "01", {"big"}, "house", "", 1, "talo", 0, 0, "",
         nullptr, true, "big for house", "0188", 2},
        // Rule 214: a noun before "- tai" takes the "or".
        {"noun- or", Agreement_Genitives_Questions, "vanha talo tai auto", 2, "01", {"old"}, "house", "", 1, "talo", 0, 0,
         "",
         [](Engine& E) {
             E.token(4) = "- ";
             E.slot(4) = "- ";
         },
         true, "old house or", "0101", 2},
        // Rule 204: a base-form verb before punctuation.
        {"verb before the point", Agreement_Genitives_Questions, "mene", 1, "", {}, "go", "", 3, "mene", 0, 0, "", nullptr,
         true, "go", "03", 0},
        // Rule 245: a verb as the first word.
        {"first-word verb", Agreement_Genitives_Questions, "mene kotiin", 1, "", {}, "go", "", 3, "mennä", 0, 0, "",
         nullptr, true, "go", "03", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_5_Test, PronounsPossessivesVerbPhrases) {
    const Case cases[] = {
        // Rule 249: a noun after a word coded 88.
        {"noun after 88", Pronouns_Possessives_Verb_Phrases, "ja talo", 2, "88", {"and"}, "house", "", 1, "talo", 0, 0,
         "", nullptr, true, "and house", "8801", 0},
        // Rule 279 at the first word: the word stays in slot 1, empty.
        {"by hand first", Pronouns_Possessives_Verb_Phrases, "käsin", 1, "", {}, "by hand", "", 8, "käsi", 0, 0, "",
         nullptr, true, "", "88", 0},
        // Rule 286: "vuoden" takes the year after it ...
        {"year and number", Pronouns_Possessives_Verb_Phrases, "vuoden 1999 aikana", 1, "", {}, "year", "", 1, "vuosi", 0,
         0, "", nullptr, false, "year 1999", "", 2},
        // ... but not the sentence's end.
        {"year at the end", Pronouns_Possessives_Verb_Phrases, "vuoden", 1, "", {}, "year", "", 1, "vuosi", 0, 0, "",
         nullptr, false, "year", "", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_5_Test, PossessivesQuestionsLastRules) {
    const Case cases[] = {
        // Rule 313: a possessive is coded "98" and marked as a genitive.
        {"possessive", Possessives_Questions_Last_Rules, "hänen", 1, "", {}, "his", "", 5, "hän", 0, 0, "", nullptr,
         true, "his", "98", 0},
        // Rule 328: "when" with a possessive before the verb.
        {"when i", Possessives_Questions_Last_Rules, "minun tullessa", 2, "98", {"my"}, "come", "", 3, "tulla", 0, 0,
         "when", nullptr, false, "when i come", "98", 0},
        // Rule 322: "up to" after "to": "until", the word dropped.
        {"up to", Possessives_Questions_Last_Rules, "kouluun asti", 2, "01", {"to school"}, "up to", "", 9, "asti", 0, 0,
         "", nullptr, true, "until school", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_5_Test, AHeldQuestionVerbWaitsForAWordBeforeIt) {
    At("nyt", 1, "", {}, "now");
    Word(8, "nyt");
    E.Held_Question_Verb = "does";
    Stage_5 R(E);
    R.Possessives_Questions_Last_Rules();
    EXPECT_EQ(E.Held_Question_Verb, "does");
    EXPECT_EQ(s(1), "now");
}

TEST_F(Stage_5_Test, StageSixTakesOutALeadingArticleAsAWord) {
    At("pizza", 1, "", {}, " a pizza and a cake ");
    Word(1, "pizza");
    Finnish_English_Rules_6(E);
    // The chain after stage 6 may add to the slot, but the article is out
    // and "pizza" keeps its last letter (the sub-stage gives the first word
    // of the sentence its capital).
    EXPECT_EQ(LCase(s(1)).find("pizz "), std::string::npos) << s(1);
    EXPECT_NE(LCase(s(1)).find("pizza and cake"), std::string::npos) << s(1);
}

// A fired flag that a name phrase left set earlier in the word's chain is
// not taken for an act of the clause restructuring, here as in the later
// stages: the rule goes on, the word keeps its code, the flag stays set.
TEST_F(Stage_5_Test, AFlagLeftSetDoesNotEndTheStage) {
    struct Sentence_Case {
        const char* words;
        int n;
        const char* codes;
        std::vector<std::string> before;
    };
    const Sentence_Case cases[] = {
        {"talo n\xE4ki koiran", 3, "0103", {"house", "saw"}},
        {"talo n\xE4ki ison koiran", 4, "010305", {"house", "saw", "big"}},
    };
    for (const Sentence_Case& c : cases) {
        At(c.words, c.n, c.codes, c.before, "dog");
        Word(1, "koira");
        E.Rule_Fired_Flag = 1;
        Stage_5 R(E);
        const Flow flow = R.Joins_Verb_Phrases_Pending_Words();
        EXPECT_TRUE(test::Codes_In_Step(E, flow == Flow::Finished)) << c.words;
        EXPECT_EQ(E.Rule_Fired_Flag, 1) << c.words;
    }
}

}  // namespace
}  // namespace kv
