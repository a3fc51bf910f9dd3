// The sub-stage of rule stage 6: each block of its rule list on small
// sentences in the making, and stage 6 around it (a finish that leaves the
// word's code to later stages, one that codes or drops the word).
#include "finnish_english/stage_06/substage/substage.h"
#include "finnish_english/stage_block_test.h"

namespace kv {
namespace {

using Case = test::Block_Case;
using test::Previous_Genitive;
using test::Previous_Plural;

using namespace substage_6;

// The sub-stage's blocks as the tables name them.
constexpr test::Block Experiencers_Verb_Forms = test::On_View<&Substage_6::Experiencers_Verb_Forms>;
constexpr test::Block Agreement_Possessors = test::On_View<&Substage_6::Agreement_Possessors>;
constexpr test::Block Senses_Names_Pronouns = test::On_View<&Substage_6::Senses_Names_Pronouns>;

struct Substage_6_Test : test::Stage_Block_Test {
    // A finish of the sub-stage returns to stage 6 only: the codes then
    // reach the current slot when the word was coded or dropped, and stay
    // one short of it otherwise (the table gives the codes exactly).
    void Expect(const Case& c) {
        Expect_Block(c);
        const long n = static_cast<long>(E.Class_Codes.size());
        EXPECT_TRUE(n == E.Output_Index - 1 || n == E.Output_Index + 1) << c.what << ": codes " << codes();
    }
    // Runs one block on the scene as it stands.
    Flow Run(Flow (*block)(Rule_Stage&)) {
        Rule_Stage R(E);
        return block(R);
    }
};

void Previous_Headword_Poika(Engine& E) { E.Previous_Headword = "poika"; }
void Hyphen_Before_And(Engine& E) { E.token(2) = "- "; }

TEST_F(Substage_6_Test, ExperiencersVerbFormsMerges) {
    const Case cases[] = {
        // Rule 1: a partitive pronoun before a verb form, in any case.
        {"experiencer", Experiencers_Verb_Forms, "Minua pelottaa", 2, "98", {"me"}, "frighten", "", 3, "pelottaa", 1, 0,
         "", nullptr, false, "i am frighten", "98", 0},
        // Rule 3: the past after a one-word subject; the word goes on uncoded.
        {"past after subject", Experiencers_Verb_Forms, "poika k\xE4veli", 2, "01", {"boy"}, "walk", "", 3,
         "k\xE4vell\xE4", 1, 0, "", Previous_Headword_Poika, true, "boy walked", "01", 0},
        // Rule 4: a plural verb in -vat after a one-word subject.
        {"plural verb", Experiencers_Verb_Forms, "pojat k\xE4velev\xE4t", 2, "01", {"boys"}, "walk", "", 3,
         "k\xE4vell\xE4", 0, 0, "", nullptr, true, "boys walk", "01", 0},
        // Rule 23: "X- ja Y" into one slot, two codes dropped.
        {"hyphen coordination", Experiencers_Verb_Forms, "koti ja ty\xF6", 3, "0588", {"home", "and"}, "work", "", 1,
         "ty\xF6", 0, 0, "in", Hyphen_Before_And, false, "home and work", "", 0},
        // Rule 33: "has" put in before a participle; the word two slots on.
        {"has inserted", Experiencers_Verb_Forms, "poika tullut", 2, "01", {"boy"}, "come", "", 3, "tulla", 2, 0, "",
         nullptr, false, "boy has come", "0195", 0},
        {"have after a plural", Experiencers_Verb_Forms, "pojat tulleet", 2, "01", {"boys"}, "come", "", 3, "tulla", 2,
         0, "", Previous_Plural, false, "boys have come", "0195", 0},
        // Rule 34: the negation verb's slot emptied for "has not been".
        {"negated been", Experiencers_Verb_Forms, "ei se oltu", 3, "7801", {"not", "it"}, "been", "", 3, "olla", 2, 0, "",
         nullptr, false, " it has not been", "8801", 0},
        // ... and "97" then "88" holds no negation verb.
        {"no negation at an even position", Experiencers_Verb_Forms, "x se oltu", 3, "9788", {"x", "it"}, "been", "", 3,
         "olla", 2, 0, "", nullptr, false, "x it been", "9788", 0},
        // Rule 38: "entistä" and a comparative, "more" not doubled.
        {"even more", Experiencers_Verb_Forms, "entist\xE4 kauniimpi", 2, "05", {"ever"}, "more beautiful", "", 5,
         "kauniimpi", 0, 0, "", nullptr, false, "even more beautiful", "", 0},
        // Rule 44: an untranslated first word in the genitive; both cuts.
        {"genitive name first", Experiencers_Verb_Forms, "Lahtinin talo", 1, "", {}, "Lahtinin", "", 1, "", 0, 0, "",
         nullptr, false, "Lahti", "", 0},
        // Rule 19: the first word takes its capital.
        {"capital first", Experiencers_Verb_Forms, "pizza", 1, "", {}, "pizza", "", 1, "pizza", 0, 0, "", nullptr, false,
         "Pizza", "", 0},
        // Rule 50: "does not" before a participle reads "has not".
        {"does not to has not", Experiencers_Verb_Forms, "ei tehnyt", 2, "88", {"does not"}, "done", "", 3, "tehd\xE4", 2,
         0, "", nullptr, false, "has not done", "88", 0},
        // Rule 51: a verb after "can" is finished for good.
        {"can and a verb", Experiencers_Verb_Forms, "voi menn\xE4", 2, "95", {"can also"}, "go", "", 3, "menn\xE4", 0, 0,
         "", nullptr, true, "can also go", "9503", 0},
        // Rule 52: every " for" as a word goes, " form" stays.
        {"closing for", Experiencers_Verb_Forms, "x", 1, "", {}, "form for for", "", 1, "", 0, 0, "",
         [](Engine& E) { E.token(2) = ", "; }, false, "form", "", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Substage_6_Test, ExperiencersPossessorsAndPendingWords) {
    // Rules 8, 12 and 16: possessors from person words.
    At("x", 1, "", {}, "old man");
    Word(1, "mies");
    Run(Experiencers_Verb_Forms);
    EXPECT_EQ(E.Possessor_Pronoun, "his");
    At("x", 1, "", {}, "woman");
    Word(1, "nainen");
    Run(Experiencers_Verb_Forms);
    EXPECT_EQ(E.Possessor_Pronoun, "her");
    // Rule 36: "from" after a fraction or ordinal reads "of"; "halves" not.
    for (const char* before : {"half", "eighth", "halves"}) {
        At("x y", 2, "05", {before}, "cake");
        Word(1, "kakku");
        E.Pending_Word = "from";
        Run(Experiencers_Verb_Forms);
        EXPECT_EQ(E.Pending_Word, std::string(before) == "halves" ? "from" : "of") << before;
    }
    // Rule 20: "do " before a verb with a pending "would".
    At("x y", 2, "95", {"do you"}, "come");
    Word(3, "tulla");
    E.Pending_Word = "would";
    Run(Experiencers_Verb_Forms);
    EXPECT_EQ(s(1), "would you");
    EXPECT_EQ(E.Pending_Word, "");
    // Rule 27: every " is " and the closing " is" become "has"; " island" stays.
    At("x y", 2, "01", {"he is and she is"}, "come");
    Word(3, "tulla", 2);
    Run(Experiencers_Verb_Forms);
    EXPECT_EQ(s(1).substr(0, 16), "he has and she h");
    At("x y", 2, "95", {"the island is"}, "come");
    Word(3, "tulla", 2);
    Run(Experiencers_Verb_Forms);
    EXPECT_EQ(s(1), "the island has");
}

TEST_F(Substage_6_Test, AgreementPossessorsWordSenses) {
    const Case cases[] = {
        // Rule 1: "is" after a plural word reads "are" (as a word only).
        {"is to are", Agreement_Possessors, "x y", 2, "01", {"boys"}, "is this", "", 8, "", 0, 0, "", Previous_Plural,
         false, "boys are this", "01", 0},
        // Rule 8: "to close" is a verb, finished for good.
        {"to close", Agreement_Possessors, "sulkea", 1, "", {}, "to close", "", 3, "sulkea", 0, 0, "", nullptr, true,
         "to close", "03", 0},
        // Rule 13: a possessive determiner takes "98".
        {"possessive", Agreement_Possessors, "x y", 2, "01", {"cat"}, "my", "", 9, "", 0, 0, "", nullptr, true, "cat my",
         "0198", 0},
        // Rule 30: a number and "sq mts" in one slot, its code dropped.
        {"square metres", Agreement_Possessors, "50 m2", 2, "05", {"50"}, "sq mts", "", 1, "", 0, 0, "", nullptr, false,
         "50 sq mts", "", 0},
        // Rule 31: "in the year" takes the number after it in.
        {"in the year", Agreement_Possessors, "vuonna 1999", 1, "", {}, "in the year", "", 9, "vuonna", 0, 0, "", nullptr,
         false, "in the year 1999", "", 2},
        {"in the year without a number", Agreement_Possessors, "vuonna x", 1, "", {}, "in the year", "", 9, "vuonna", 0,
         0, "", nullptr, false, "in the year", "", 0},
        // Rule 37: a capitalised genitive and a capitalised noun, one slot.
        {"name and noun", Agreement_Possessors, "Suomen Pankissa", 2, "01", {"Finland"}, "Bank", "", 1, "pankki", 0, 0,
         "in", Previous_Genitive, true, "Finland Bank", "", 0},
        // Rule 38: a word in -tu before a verb takes "05"; the word goes on.
        {"participle before verb", Agreement_Possessors, "x tehty talo", 3, "0103", {"x", "done"}, "house", "", 1, "talo",
         0, 0, "", nullptr, true, "x done house", "0105", 0},
        // Rule 57: "palaa" after a noun is "is burning".
        {"is burning", Agreement_Possessors, "talo palaa", 1, "", {}, "house", "", 1, "talo", 0, 0, "", nullptr, false,
         "house is burning", "", 2},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Substage_6_Test, AgreementPossessorPronounWithinTheSentence) {
    // Rules 7 and 9: a possessor "her" that an earlier word of the sentence
    // set; "he " as a word only ("the " stays).
    At("x", 1, "", {}, "his");
    E.Possessor_Pronoun = "her";
    Word(9, "");
    Run(Agreement_Possessors);
    EXPECT_EQ(s(1), "her");
    At("x", 1, "", {}, "he saw the man");
    E.Possessor_Pronoun = "her";
    Word(8, "");
    Run(Agreement_Possessors);
    EXPECT_EQ(s(1), "she saw the man");
    // Rule 12 and 13: "their" sets the possessor, "my" leaves it, and the
    // per-word reset keeps it for the later words of the sentence.
    At("x", 1, "", {}, "their");
    Word(9, "");
    EXPECT_EQ(Run(Agreement_Possessors), Flow::Finished);
    EXPECT_EQ(E.Possessor_Pronoun, "their");
    Reset_Word_State(E);
    EXPECT_EQ(E.Possessor_Pronoun, "their");
    At("x", 1, "", {}, "my");
    E.Possessor_Pronoun = "their";
    Word(9, "");
    Run(Agreement_Possessors);
    EXPECT_EQ(E.Possessor_Pronoun, "their");
    // The next sentence starts with the possessor a fresh translation has:
    // "her" of the sentence before does not turn its "his" or "he".
    E.Possessor_Pronoun = "her";
    At("x", 1, "", {}, "his");
    EXPECT_EQ(E.Possessor_Pronoun, "its");
    Word(9, "");
    Run(Agreement_Possessors);
    EXPECT_EQ(s(1), "his");
    E.Possessor_Pronoun = "her";
    At("x", 1, "", {}, "he saw the man");
    Word(8, "");
    Run(Agreement_Possessors);
    EXPECT_EQ(s(1), "he saw the man");
    // Rule 24: a number above 0 before a nominal makes it plural; 0 not.
    for (const char* number : {"1", "0", "x"}) {
        At("a b", 2, "05", {number}, "house");
        Word(1, "talo");
        Run(Agreement_Possessors);
        EXPECT_EQ(E.Plural_Flag, std::string(number) == "1" ? 1 : 0) << number;
    }
    // Rule 55: an object pronoun before "is" and a participle, any case.
    At("x y", 2, "98", {"Them"}, "come");
    Word(3, "tulla", 2);
    E.Pending_Word = "is";
    Run(Agreement_Possessors);
    EXPECT_EQ(s(1), "they");
    EXPECT_EQ(E.Pending_Word, "are");
    // Rule 42: a class-9 slot that begins with the pending word and a blank.
    At("x", 1, "", {}, "in the house");
    Word(9, "");
    E.Pending_Word = "in";
    Run(Agreement_Possessors);
    EXPECT_EQ(E.Pending_Word, "");
    At("x", 1, "", {}, "inside the house");
    Word(9, "");
    E.Pending_Word = "in";
    Run(Agreement_Possessors);
    EXPECT_EQ(E.Pending_Word, "in");
}

TEST_F(Substage_6_Test, HyphenCoordinationLooksTheWordAheadUp) {
    // Rule 58: "X- tai Y", Y found as a noun: one slot, four tokens on.
    At("talo tai kissa", 1, "", {}, "house");
    Word(1, "talo");
    E.token(2) = "- ";
    const long j0 = j();
    EXPECT_EQ(Run(Agreement_Possessors), Flow::Finished);
    EXPECT_EQ(s(1), "house or cat");
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(j() - j0, 4);
    EXPECT_EQ(codes(), "");
    // Y not a noun (not found here): the current word goes on as it came.
    At("talo tai xyzzy", 1, "", {}, "house");
    Word(1, "talo");
    E.token(2) = "- ";
    EXPECT_EQ(Run(Agreement_Possessors), Flow::Go_On);
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(s(1), "house");
    EXPECT_EQ(E.Headword, "talo");
    EXPECT_EQ(E.Word_Class, 1);
    EXPECT_EQ(E.Current_Word, "talo");
}

TEST_F(Substage_6_Test, SensesNamesPronouns) {
    const Case cases[] = {
        // Rule 5: the negation verb before a participle.
        {"has not", Senses_Names_Pronouns, "ei tullut", 2, "78", {"not"}, "come", "", 3, "tulla", 2, 0, "", nullptr,
         false, "has not come", "88", 0},
        // Rule 17: an adjective in -aista with its noun; the word goes on.
        {"partitive adjective", Senses_Names_Pronouns, "suomalaista ruokaa", 2, "05", {"Finnish"}, "food", "", 1,
         "ruoka", 0, 0, "of", nullptr, true, "Finnish food", "", 0},
        // Rule 18: genitive, past participle and noun in one slot.
        {"genitive participle noun", Senses_Names_Pronouns, "pojan tekem\xE4 ty\xF6", 3, "0103", {"boy", "made by"},
         "work", "g1pp", 1, "ty\xF6", 0, 0, "", [](Engine& E) { E.flag(E.Output_Index) = 1; }, true, "boy made work", "",
         0},
        // Rule 20: a resident word from -lainen joins its noun.
        {"resident", Senses_Names_Pronouns, "x helsinkil\xE4inen mies", 3, "0101", {"x", "Helsinki resident"}, "man", "",
         1, "mies", 0, 0, "", [](Engine& E) { E.Previous_Headword = "helsinkil\xE4inen"; }, true, "x Helsinki man", "01",
         0},
        // Rule 26: "to all" is coded for good.
        {"to all", Senses_Names_Pronouns, "kaikille", 1, "", {}, "to all", "", 5, "kaikki", 0, 0, "", nullptr, true,
         "to all", "05", 0},
        // Rule 66: "sitä, että": "it" dropped, the chain ends for it.
        {"it dropped", Senses_Names_Pronouns, "tied\xE4n sit\xE4 ett\xE4", 2, "03", {"know"}, "it", "", 9, "se", 0, 0, "",
         nullptr, true, "know", "03", 0},
        // Rule 48: "it" before a closing "oli".
        {"it was", Senses_Names_Pronouns, "se kylm\xE4 oli", 1, "", {}, "it", "", 9, "se", 0, 0, "", nullptr, false,
         "it was", "", 0},
        // Rule 70: a possessive phrase of class 9 splits into pending word and noun.
        {"possessive phrase", Senses_Names_Pronouns, "kirjansa", 1, "", {}, "his book", "", 9, "kirja", 0, 0, "", nullptr,
         false, "book", "", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Substage_6_Test, SensesSourceWordsAndGender) {
    // Rule 3: a token two ahead too short for its test still gives class 8.
    At("taustalla on", 1, "", {}, "in the background");
    Word(9, "");
    Run(Senses_Names_Pronouns);
    EXPECT_EQ(E.Word_Class, 8);
    // Rule 12: "eli" after a capitalised word, from the third word on.
    At("x Matti eli", 3, "0102", {}, "or");
    Word(8, "eli");
    Run(Senses_Names_Pronouns);
    EXPECT_EQ(s(5), "live");
    At("Matti eli", 2, "02", {}, "or");
    Word(8, "eli");
    Run(Senses_Names_Pronouns);
    EXPECT_EQ(s(3), "or");
    // Rules 29 and 31: the possessor that an earlier word of the sentence
    // set turns "he"; one left by the sentence before does not.
    for (const char* who : {"her", "his", "its"}) {
        At("x", 1, "", {}, "he");
        E.Possessor_Pronoun = who;
        Word(29, "");
        Run(Senses_Names_Pronouns);
        EXPECT_EQ(s(1), std::string(who) == "her" ? "she" : "he") << who;
        E.Possessor_Pronoun = who;
        At("x", 1, "", {}, "he");
        Word(29, "");
        Run(Senses_Names_Pronouns);
        EXPECT_EQ(s(1), "he") << who << " from the sentence before";
    }
    // Rule 48 empties the closing "oli"; rule 54 keeps the closing stop.
    At("se kylm\xE4 oli", 1, "", {}, "it");
    Word(9, "se");
    Run(Senses_Names_Pronouns);
    EXPECT_EQ(E.token(5), "");
    At("h\xE4n ottaa vastaan", 2, "29", {"he"}, "take");
    Word(3, "ottaa");
    Run(Senses_Names_Pronouns);
    EXPECT_EQ(s(3), "accept");
    EXPECT_EQ(E.Source_Count, 4);
    EXPECT_EQ(E.token(4), ".");
    // Rule 70 leaves a class-9 slot whose first word is no possessive.
    At("x", 1, "", {}, "very big house");
    Word(9, "");
    Run(Senses_Names_Pronouns);
    EXPECT_EQ(s(1), "very big house");
}

TEST_F(Substage_6_Test, StageSixAroundTheSubstage) {
    // A sub-stage finish that codes the word ends the word's chain at once:
    // one code, nothing added by later stages.
    At("voi menn\xE4", 2, "95", {"can also"}, "go");
    Word(3, "menn\xE4");
    E.token(3) = "menn\xE4";
    Finnish_English_Rules_6(E);
    EXPECT_EQ(codes(), "9503");
    EXPECT_EQ(s(3), "go");
    // A drop ends it too: the codes reach the previous slot.
    At("tied\xE4n sit\xE4 ett\xE4", 2, "03", {"know"}, "it");
    Word(9, "se");
    Finnish_English_Rules_6(E);
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(codes(), "03");
    // A finish without a code goes on through the chain, which codes it once.
    At("pojat k\xE4velev\xE4t", 2, "01", {"boys"}, "walk");
    Word(3, "k\xE4vell\xE4");
    Finnish_English_Rules_6(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
}

}  // namespace
}  // namespace kv
