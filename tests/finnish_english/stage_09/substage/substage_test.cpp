// The sub-stage of rule stage 9: each block of its rule list on small
// sentences in the making (the block run alone), and the sub-stage as stage 9
// calls it: the negation verb's slot taken at entry, and the flag.
#include "finnish_english/finnish_english.h"
#include "finnish_english/stage_09/substage/substage.h"
#include "finnish_english/stage_block_test.h"

namespace kv {
namespace {

using Case = test::Block_Case;
using Substage_9_Test = test::Stage_Block_Test;
using test::Her;
using test::Previous_Genitive;

using namespace substage_9;

// The blocks as the table rows take them.
const test::Block Infinitives_Participles_Genitives = test::On_View<&Substage_9::Infinitives_Participles_Genitives>;
const test::Block Progressive_Forms_Plurals = test::On_View<&Substage_9::Progressive_Forms_Plurals>;
const test::Block Coordination_Articles_Modals = test::On_View<&Substage_9::Coordination_Articles_Modals>;
const test::Block Names_Possessives_Word_Senses = test::On_View<&Substage_9::Names_Possessives_Word_Senses>;

void Previous_Pending(Engine& E) { E.Previous_Pending_Word = "the"; }
void After_Plural_Verb(Engine& E) {
    E.Previous_Word_Class = 3;
    E.Previous_Plural_Flag = 1;
}
void Prepositions(Engine& E) { E.Preposition_Columns = Word_List(" under over "); }

TEST_F(Substage_9_Test, InfinitivesParticiplesGenitives) {
    const Case cases[] = {
        // Rule 1: a preposition phrase ending in "by" after a pending word.
        {"agent phrase", Infinitives_Participles_Genitives, "talo tekem\xE4", 2, "01", {"house"}, "made by", "", 8, "",
         0, 0, "", Previous_Pending, true, "house made by", "0103", 0},
        // Rules 4 and 5: "to" before a base-form verb.
        {"pending to", Infinitives_Participles_Genitives, "menn\xE4", 1, "", {}, "go", "", 3, "menn\xE4", 0, 0, "to",
         nullptr, true, "to go", "03", 0},
        {"after a plural verb", Infinitives_Participles_Genitives, "voivat menn\xE4", 2, "03", {"can"}, "go", "", 3,
         "menn\xE4", 0, 0, "", After_Plural_Verb, true, "can to go", "0303", 0},
        // Rule 3: a long vowel at the end sets the plural flag, which keeps
        // rule 5 off.
        {"long vowel", Infinitives_Participles_Genitives, "voivat tulee", 2, "03", {"can"}, "come", "", 3, "tulee", 0,
         0, "", After_Plural_Verb, false, "can come", "03", 0},
        // Rules 9, 11 and 12: a noun joined to the genitive before it.
        {"preposition phrase at the head", Infinitives_Participles_Genitives, "talon ovi", 2, "01", {"house"}, "door",
         "g1", 1, "ovi", 0, 0, "under", Prepositions, true, "under house door", "01", 0},
        {"of the", Infinitives_Participles_Genitives, "on talon ovi", 3, "0301", {"is", "house"}, "door", "  g1", 1,
         "ovi", 0, 0, "", nullptr, true, "is door of the house", "0388", 0},
        {"for the", Infinitives_Participles_Genitives, "talon korjaamiseen", 2, "01", {"house"}, "repairing", "g1", 1,
         "korjaaminen", 0, 0, "", nullptr, true, "for repairing the house", "88", 0},
        {"no genitive mark", Infinitives_Participles_Genitives, "talon korjaamiseen", 2, "01", {"house"}, "repairing",
         "", 1, "korjaaminen", 0, 0, "", nullptr, false, "house repairing", "01", 0},
        // Rule 13: capitals carried over, but not on the first word.
        {"capital", Infinitives_Participles_Genitives, "ja Pekka", 2, "88", {"and"}, "pekka", "", 2, "Pekka", 0, 0, "",
         nullptr, false, "and Pekka", "88", 0},
        {"first word keeps its case", Infinitives_Participles_Genitives, "Pekka", 1, "", {}, "pekka", "", 2, "Pekka",
         0, 0, "", nullptr, false, "pekka", "", 0},
        // Rules 14 and 16: replacements inside the slot.
        {"her", Infinitives_Participles_Genitives, "yst\xE4v\xE4ns\xE4 kanssa", 1, "", {}, "with his friend", "", 1, "",
         0, 0, "", Her, false, "with her friend", "", 0},
        {"population", Infinitives_Participles_Genitives, "v\xE4" "est\xF6", 1, "", {}, "the point-of-view", "", 1, "", 0,
         0, "", nullptr, false, "the population", "", 0},
        // Rule 18: "well" taken into "to be really".
        {"really", Infinitives_Participles_Genitives, "hyvin olla", 2, "88", {"well"}, "to be good", "", 3, "", 0, 0,
         "", nullptr, false, " to be really good", "88", 0},
        // Rule 19: "be" after a numeral.
        {"are after a numeral", Infinitives_Participles_Genitives, "viisi ovat", 2, "05", {"five"}, "be many", "Nu", 3,
         "", 0, 0, "", nullptr, true, "five are many", "0503", 0},
        {"were after a numeral", Infinitives_Participles_Genitives, "viisi olivat", 2, "05", {"five"}, "be many", "Nu",
         3, "", 1, 0, "", nullptr, true, "five were many", "0503", 0},
        {"no form for a perfect", Infinitives_Participles_Genitives, "viisi ollut", 2, "05", {"five"}, "be many", "Nu",
         3, "", 2, 0, "", nullptr, false, "five be many", "05", 0},
    };
    for (const Case& c : cases) Expect(c);
}

void Postposition_Next(Engine& E) {
    E.Previous_Pending_Word = "the";
    E.Finnish_Postpositions = Word_List(" alla ");
}
void Stale_Postposition(Engine& E) {
    Postposition_Next(E);
    E.token(E.Source_Index + 2) = "alla";
}
void Plural_Before(Engine& E) { E.Previous_Plural_Flag = 1; }

TEST_F(Substage_9_Test, ProgressiveFormsPlurals) {
    const Case cases[] = {
        // Rule 21: the first word "vastaa".
        {"answer", Progressive_Forms_Plurals, "vastaa", 1, "", {}, "respond", "", 3, "vastata", 0, 0, "", nullptr, false,
         "answer", "", 0},
        // Rule 23: a noun before a postposition; a token past the end of the
        // sentence is none.
        {"postposition", Progressive_Forms_Plurals, "talo ovi alla", 2, "01", {"house"}, "door", "", 1, "ovi", 0, 0, "",
         Postposition_Next, false, "house door", "88", 0},
        {"no postposition past the end", Progressive_Forms_Plurals, "talo ovi", 2, "01", {"house"}, "door", "", 1, "ovi",
         0, 0, "", Stale_Postposition, false, "house door", "01", 0},
        // Rule 24: "to" and a genitive.
        {"to and genitive", Progressive_Forms_Plurals, "talon oven", 2, "01", {"house"}, "door", "g1", 1, "ovi", 0, 0,
         "to", nullptr, true, "to house door", "88", 0},
        // Rules 31 and 32: the progressive.
        {"is walking", Progressive_Forms_Plurals, "kissa k\xE4velee", 2, "01", {"cat"}, "walk", "", 3, "k\xE4vell\xE4",
         0, 1, "", nullptr, true, "cat is walking", "0103", 0},
        {"are walking", Progressive_Forms_Plurals, "kissat k\xE4velee", 2, "01", {"cats"}, "walk", "", 3,
         "k\xE4vell\xE4", 0, 1, "", Plural_Before, true, "cats are walking", "0103", 0},
        {"is walking after 88", Progressive_Forms_Plurals, "nyt k\xE4velee", 2, "88", {"now"}, "walk", "", 3,
         "k\xE4vell\xE4", 0, 1, "", nullptr, true, "now is walking", "8803", 0},
        // Rule 35: "can be" and the participle.
        {"can be painted", Progressive_Forms_Plurals, "voidaan maalata", 2, "03", {"can be"}, "paint", "", 3, "maalata", 0,
         0, "", nullptr, true, "can be painted", "0303", 0},
        // Rules 37 and 38: the third-person plural.
        {"they walk", Progressive_Forms_Plurals, "k\xE4velev\xE4t", 1, "", {}, "walk", "", 3, "k\xE4vell\xE4", 0, 0, "",
         nullptr, true, "walk", "03", 0},
        {"perfect plural goes on", Progressive_Forms_Plurals, "k\xE4velev\xE4t", 1, "", {}, "walk", "", 3,
         "k\xE4vell\xE4", 2, 0, "", nullptr, false, "walk", "", 0},
        // Rule 39: "perhaps the X is".
        {"perhaps", Progressive_Forms_Plurals, "on ehk\xE4 talo", 3, "9588", {"is", "perhaps"}, "house", "", 1, "talo",
         0, 0, "", nullptr, true, "perhaps the house is ", "8888", 0},
    };
    for (const Case& c : cases) Expect(c);
}

void Plural_Subject(Engine& E) {
    E.Previous_Word_Class = 1;
    E.Previous_Plural_Flag = 1;
}

TEST_F(Substage_9_Test, CoordinationArticlesModals) {
    const Case cases[] = {
        // Rule 44: "and" after a repeated preposition.
        {"in house and garden", Coordination_Articles_Modals, "talossa ja puutarhassa", 3, "0188", {"in house", "and"},
         "garden", "", 1, "puutarha", 0, 0, "in", nullptr, true, "in house and garden", "01", 0},
        // Rule 46: "is" agrees with a plural subject.
        {"are", Coordination_Articles_Modals, "talot suuria", 2, "01", {"houses"}, "is big", "", 5, "", 0, 0, "",
         Plural_Subject, false, "houses are big", "01", 0},
        // Rule 47: a verb after a modal.
        {"after a modal", Coordination_Articles_Modals, "voi menn\xE4", 2, "03", {"he can"}, "go", "", 3,
         "menn\xE4", 0, 0, "", nullptr, true, "he can go", "0303", 0},
        {"modal alone", Coordination_Articles_Modals, "voi menn\xE4", 2, "03", {"can"}, "go", "", 3, "menn\xE4", 0, 0,
         "", nullptr, false, "can go", "03", 0},
        // Rule 48: " person" dropped after a modifier, its blank kept.
        {"person", Coordination_Articles_Modals, "vanha talo", 2, "05", {"old person"}, "house", "", 1, "talo", 0, 0, "",
         nullptr, false, "old  house", "05", 0},
        {"person kept after ihminen", Coordination_Articles_Modals, "ihminen talo", 2, "05", {"old person"}, "house", "",
         1, "talo", 0, 0, "", nullptr, false, "old person house", "05", 0},
        // Rule 63: a preposition without a held verb.
        {"preposition", Coordination_Articles_Modals, "alla", 1, "", {}, "under", "", 8, "", 0, 0, "", nullptr, true,
         "under", "88", 0},
        // Rule 64: the first "95" at a code position, before punctuation.
        {"95 before the end", Coordination_Articles_Modals, "x y talo", 3, "9501", {"x", "y"}, "house", "", 1, "talo", 0,
         0, "", nullptr, false, "x y house", "8801", 0},
        {"no 95 across two codes", Coordination_Articles_Modals, "x y talo", 3, "0950", {"x", "y"}, "house", "", 1,
         "talo", 0, 0, "", nullptr, false, "x y house", "0950", 0},
        {"95 kept inside the sentence", Coordination_Articles_Modals, "x y talo z", 3, "9501", {"x", "y"}, "house", "",
         1, "talo", 0, 0, "", nullptr, false, "x y house", "9501", 0},
        // Rule 66: "Pit\xE4\xE4k\xF6" at the head of a question.
        {"does keep", Coordination_Articles_Modals, "Pit\xE4\xE4k\xF6", 1, "", {}, "keep", "", 3, "pit\xE4\xE4", 0, 0, "",
         nullptr, true, "does", "88", 0},
        // Rule 68.
        {"has not", Coordination_Articles_Modals, "ei ollut", 2, "03", {"is not"}, "been", "", 3, "olla", 2, 0, "",
         nullptr, false, "has not been", "03", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Substage_9_Test, NamesPossessivesWordSenses) {
    const Case cases[] = {
        // Rule 73: a name keeps its capital, also as the first word.
        {"name", Names_Possessives_Word_Senses, "Pekka", 1, "", {}, "pekka", "", 2, "pekka", 0, 0, "", nullptr, false,
         "Pekka", "", 0},
        // Rule 77: a numeral and "people" in one slot.
        {"five people", Names_Possessives_Word_Senses, "viisi ihmist\xE4", 2, "05", {"five"}, "people", "Nu", 1,
         "ihminen", 0, 0, "", nullptr, true, "five people", "01", 0},
        {"people without a numeral", Names_Possessives_Word_Senses, "n\xE4m\xE4 ihmiset", 2, "05", {"these"}, "people",
         "", 1, "ihminen", 0, 0, "", nullptr, false, "these people", "05", 0},
        // Rule 85.
        {"women", Names_Possessives_Word_Senses, "naiset", 1, "", {}, "women", "", 1, "nainen", 0, 0, "", nullptr, false,
         "woman", "", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Substage_9_Test, PossessorAndHeldVerb) {
    At("mies", 1, "", {}, "the old man");
    Word(1, "mies");
    E.Held_Question_Verb = "keep";
    Substage_9 R(E);
    EXPECT_EQ(R.Names_Possessives_Word_Senses(), Flow::Go_On);
    EXPECT_EQ(E.Possessor_Pronoun, "his");
    EXPECT_EQ(E.Held_Verb, "keep");
    EXPECT_EQ(E.Held_Question_Verb, "");
}

TEST_F(Substage_9_Test, FirstNameSetsThePossessor) {
    struct Row {
        const char* words;
        const char* possessor;
    };
    const Row rows[] = {
        {"Liisa on", "her"},
        {"Pekka on", "his"},
        {"Kim on", "his"},  // in both lists
        {"Liisa pekka", "her"},  // no join before a small letter, the possessor still set
    };
    for (const Row& r : rows) {
        At(r.words, 1, "", {}, "x");
        Word(2, "x");
        E.Finnish_Female_Names = Word_List(" liisa kim ");
        E.Finnish_Male_Names = Word_List(" Pekka Kim ");
        E.Possessor_Pronoun = "its";
        long flag = 0;
        Join_Title_And_Name(E, flag);
        Possessor_From_First_Name(E);
        EXPECT_EQ(E.Possessor_Pronoun, r.possessor) << r.words;
        EXPECT_EQ(E.First_Name_Flag, 1) << r.words;
        EXPECT_EQ(flag, 0) << r.words;
        EXPECT_EQ(p(), 1) << r.words;
        EXPECT_EQ(j(), 1) << r.words;
    }
}

TEST_F(Substage_9_Test, AdverbsJoinThePendingAuxiliary) {
    At("tullut jo", 1, "", {}, "come");
    E.Pending_Word = "has";
    long flag = 0;
    Place_Adverb_Still(E, flag);
    EXPECT_EQ(E.Pending_Word, "has already");
    EXPECT_EQ(j(), 3);
    EXPECT_EQ(flag, 0);
    // An adverb two words on: the word between takes its place.
    At("tullut talo taas", 1, "", {}, "come");
    E.Pending_Word = "is";
    Place_Adverb_Still(E, flag);
    EXPECT_EQ(E.Pending_Word, "is again");
    EXPECT_EQ(E.token(5), "talo");
    EXPECT_EQ(j(), 3);
    // A token past the end of the sentence is not taken.
    At("tullut", 1, "", {}, "come");
    E.token(3) = "jo";
    E.Pending_Word = "is";
    Place_Adverb_Still(E, flag);
    EXPECT_EQ(E.Pending_Word, "is");
    EXPECT_EQ(j(), 1);
}

TEST_F(Substage_9_Test, StillMovesIntoTheVerb) {
    struct Row {
        const char* codes;
        std::vector<std::string> before;
        const char* out;
        long p;
        long flag;
    };
    const Row rows[] = {
        {"03", {"walked"}, "still walked", 1, 1},
        {"03", {"was walking"}, "was still walking", 1, 1},
        {"03", {"to walk"}, "still to walk", 1, 1},
        {"03", {"has walked"}, "has walked", 3, 0},
        {"0301", {"is eating", "fish"}, "is still eating fish", 3, 1},
    };
    for (const Row& r : rows) {
        At(r.before.size() == 1 ? "x y" : "x y z", static_cast<int>(r.before.size()) + 1, r.codes, r.before, "still");
        long flag = 0;
        Place_Adverb_Still(E, flag);
        EXPECT_EQ(p(), r.p) << r.out;
        EXPECT_EQ(flag, r.flag) << r.out;
        std::string joined;
        for (long k = 1; k <= (r.before.size() == 1 ? 1 : 3); ++k) joined += s(k);
        EXPECT_EQ(joined, r.out);
    }
}

TEST_F(Substage_9_Test, ParticipleEndingsMakeModifiers) {
    At("korjatta", 1, "", {}, "repair");
    Word(3, "korjata", 2);
    long flag = 0;
    Finnish_English_Substage_9(E, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(codes(), "05");
    EXPECT_EQ(E.Word_Class, 5);
    EXPECT_EQ(E.Verb_Form_Code, 0);
    EXPECT_NE(s(1), "repair");  // the form was made before the code was reset
}

TEST_F(Substage_9_Test, NegationSlotIsTakenAtCodePositions) {
    // "97" then "88" holds "78" across two codes: no negation verb there.
    At("x y talo", 3, "9788", {"x", "y"}, "house");
    Word(1, "talo");
    long flag = 0;
    Finnish_English_Substage_9(E, flag);
    EXPECT_EQ(E.Negation_Slot, 0);
    At("talo ei talo", 3, "0178", {"house", "not"}, "house");
    Word(1, "talo");
    Finnish_English_Substage_9(E, flag);
    EXPECT_EQ(E.Negation_Slot, 3);
}

TEST_F(Substage_9_Test, FlagSetOnlyByAFinishingRule) {
    At("talo", 1, "", {}, "house");
    Word(1, "talo");
    long flag = 0;
    Finnish_English_Substage_9(E, flag);
    EXPECT_EQ(flag, 0);
    At("menn\xE4", 1, "", {}, "go");
    Word(3, "menn\xE4");
    E.Pending_Word = "to";
    Finnish_English_Substage_9(E, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(s(1), "to go");
}

}  // namespace
}  // namespace kv
