// Rule stage 12: each block of its rule list on small sentences in the
// making (the block run alone, so that what a later stage does cannot blur
// what the block did), the being-participle reordering, the hyphenated
// coordination, and the stage as the chain runs it.
#include "finnish_english/stage_12/stage_12.h"
#include "finnish_english/stage_block_test.h"

namespace kv {
namespace {

using Block = test::Block;
using Case = test::Block_Case;
using Stage_12_Test = test::Stage_Block_Test;
using test::Genitive;
using test::Previous_Genitive;
using test::Previous_Plural;

using namespace stage_12;

void Previous_Pending(Engine& E) { E.Previous_Pending_Word = "x"; }
void Hyphen_After_Second_Word(Engine& E) { E.token(4) = "- "; }

TEST_F(Stage_12_Test, PossessivesPostpositionsAgreement) {
    const Block b = test::On_View<&Stage_12::Possessives_Postpositions_Agreement>;
    const Case cases[] = {
        // Rule 4.
        {"towards after from", b, "talosta kohti", 2, "01", {"the house"}, "towards", "", 81, "kohti", 0, 0, "",
         [](Engine& E) { E.Previous_Pending_Word = "from"; }, true, "the house towards", "0188", 0},
        // Rule 6: a genitive after a verb joined with the noun; the joined
        // word goes on without a code.
        {"possessive goes on", b, "n\xE4ki pojan taloon", 3, "0301", {"saw", "boy"}, "house", "", 1, "talo", 0, 0, "to",
         Previous_Genitive, false, "saw boy's house", "03", 0},
        {"possessive after a plural", b, "n\xE4ki poikien taloon", 3, "0301", {"saw", "boys"}, "house", "", 1, "talo",
         0, 0, "to",
         [](Engine& E) {
             Previous_Genitive(E);
             Previous_Plural(E);
         },
         false, "saw boys' house", "03", 0},
        // Rule 11: "päällä" after a genitive goes in front of it; opening a
        // sentence it is kept, not dropped.
        {"on before the genitive", b, "p\xF6yd\xE4n p\xE4\xE4ll\xE4", 2, "01", {"table"}, "on", "", 8, "p\xE4\xE4ll\xE4",
         0, 0, "", Previous_Genitive, true, "on table", "88", 0},
        {"on first is kept", b, "p\xE4\xE4ll\xE4", 1, "", {}, "on", "", 8, "p\xE4\xE4ll\xE4", 0, 0, "", nullptr, false,
         "on", "", 0},
        // Rule 17: the negation verb, a noun and a verb.
        {"does not", b, "ei poika juokse", 3, "7801", {"not", "boy"}, "run", "", 3, "juosta", 0, 0, "", nullptr, true,
         " boy does not run", "888803", 0},
        {"do not", b, "ei pojat juokse", 3, "7801", {"not", "boys"}, "run", "", 3, "juosta", 0, 0, "", Previous_Plural,
         true, " boys do not run", "888803", 0},
        // Rule 20: "then" before a month becomes "since", before "years" not.
        {"since january", b, "sitten tammikuu", 2, "09", {"then"}, "january", "", 1, "tammikuu", 0, 0, "", nullptr,
         false, "since january", "09", 0},
        {"then years", b, "sitten vuodet", 2, "09", {"then"}, "years", "", 1, "vuosi", 0, 0, "", nullptr, false,
         "then years", "09", 0},
        // Rule 24: a question word before a past verb.
        {"why did", b, "miksi poika tuli", 3, "8801", {"why", "boy"}, "come", "", 3, "tulla", 1, 0, "", nullptr, true,
         "why did the boy come", "880103", 0},
        // Rule 27: a plural possessor, whole words only.
        {"their visits", b, "omansa", 1, "", {}, "its visits", "", 1, "oma", 0, 0, "",
         [](Engine& E) { E.Possessor_Pronoun = "their"; }, false, "their visits", "", 0},
        // Rule 44: a postposition in front of its noun, " the " before a
        // lower-case noun.
        {"behind the house", b, "talon takana", 2, "01", {"house"}, "behind", "", 81, "takana", 0, 0, "", nullptr, true,
         "behind the house", "88", 0},
        // Rule 48: a number opening a sentence before punctuation.
        {"number first", b, "5", 1, "", {}, "5", "", 5, "5", 0, 0, "", nullptr, true, "5", "05", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_12_Test, PostpositionCommaAndClosingPunctuation) {
    // Rule 44 writes ", " after the word inside the sentence; at its end the
    // full stop stays.
    At("talon takana", 2, "01", {"house"}, "behind");
    Word(81, "takana");
    Stage_12 R(E);
    EXPECT_EQ(R.Possessives_Postpositions_Agreement(), Flow::Finished);
    EXPECT_EQ(E.token(E.Source_Count), ".");
    At("talon takana on", 2, "01", {"house"}, "behind");
    Word(81, "takana");
    Stage_12 R2(E);
    R2.Possessives_Postpositions_Agreement();
    EXPECT_EQ(E.token(4), ", ");
    // Rule 2: a clause-final "ole" after "and not" leaves the sentence, its
    // closing mark does not.
    At("eik\xE4 h\xE4n ole", 1, "", {}, "and not");
    Word(8, "eik\xE4");
    Stage_12 R3(E);
    R3.Possessives_Postpositions_Agreement();
    EXPECT_EQ(E.Source_Count, 4);
    EXPECT_EQ(E.token(4), ".");
}

TEST_F(Stage_12_Test, VerbFormsNegationsPossessives) {
    const Block b = test::On_View<&Stage_12::Verb_Forms_Negations_Possessives>;
    const Case cases[] = {
        // Rule 51: "middle" before "- ja".
        {"central and", b, "keski ja it\xE4", 1, "", {}, "middle", "", 1, "keski", 0, 0, "",
         [](Engine& E) { E.token(2) = "- "; }, false, "Central and", "", 2},
        // Rule 58: " not" split off a function word after a verb and a comma;
        // after a plain blank it stays.
        {"not split off", b, "meni ei", 2, "03", {"went"}, "also not", "", 8, "ei", 0, 0, "",
         [](Engine& E) { E.slot(2) = ", "; }, true, "went, also not ", "038878", 0},
        {"not kept", b, "meni ei", 2, "03", {"went"}, "also not", "", 8, "ei", 0, 0, "", nullptr, false,
         "went also not", "03", 0},
        // Rule 60: two verbs joined by "ja", the second looked up; not found,
        // the first is finished alone.
        {"sings and dances", b, "poika laulaa ja tanssia", 2, "01", {"boy"}, "sing", "", 3, "laulaa", 0, 0, "", nullptr,
         true, "boy sings and dances", "0103", 4},
        {"second verb unknown", b, "poika laulaa ja xyzzy", 2, "01", {"boy"}, "sing", "", 3, "laulaa", 0, 0, "",
         nullptr, true, "boy sings", "0103", 0},
        // Rule 68: a sentence-final "is" after a noun.
        {"there is", b, "kissa on", 2, "01", {"cat"}, "is", "", 95, "olla", 0, 0, "", Previous_Pending, true,
         "there is cat", "01", 0},
        // Rule 86: a possessive after a pending preposition.
        {"in the boy's house", b, "pojan talossa", 2, "01", {"boy"}, "house", "", 1, "talo", 0, 0, "in",
         Previous_Genitive, true, "in the boy's house", "01", 0},
        // Rule 88: a head noun before punctuation after a genitive: " of "
        // unless the previous pending word is a case preposition.
        {"roof of house", b, "talon katto", 2, "01", {"house"}, "roof", "", 1, "katto", 0, 0, "",
         [](Engine& E) {
             Genitive(E);
             E.Previous_Pending_Word = "x";
         },
         true, "roof of house", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_12_Test, JoinsAgreementQuestions) {
    const Block b = test::On_View<&Stage_12::Joins_Agreement_Questions>;
    const Case cases[] = {
        // Rule 100: "per cent" after a figure.
        {"per cent", b, "5 prosenttia", 2, "05", {"5"}, "per cent", "", 1, "prosentti", 0, 0, "by", nullptr, true,
         "by 5 per cent", "01", 0},
        // Rule 106: a number and its noun in front of an opening phrase.
        {"number moved", b, "talossa 5 kissaa", 3, "0105", {"in the house", "5"}, "cat", "pr", 1, "kissa", 0, 0, "",
         nullptr, true, "5 cats in the house", "88", 0},
        // Rule 115: the subject of a question whose verb is held.
        {"does the boy sing", b, "tekeek\xF6 poika", 2, "88", {"do"}, "boy", "", 1, "poika", 0, 0, "",
         [](Engine& E) { E.Held_Verb = "sing"; }, true, "does the boy sing", "8888", 0},
        // Rule 123: "voi" after the negation verb, which is emptied.
        {"cannot", b, "ei voi", 2, "78", {"not"}, "can", "", 95, "voida", 0, 0, "", nullptr, false, " cannot", "88", 0},
        // Rule 128: a "be" verb after a noun.
        {"is after a noun", b, "poika olla", 2, "01", {"boy"}, "be here", "", 3, "olla", 0, 0, "", nullptr, true,
         "boy is here", "0103", 0},
        {"will after plural", b, "pojat olla", 2, "01", {"boys"}, "be here", "", 3, "olla", 0, 0, "", Previous_Plural,
         true, "boys will be here", "0103", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 94: the perfect after "is", a negation verb earlier in the
    // sentence emptied and its "not" placed after the auxiliary.
    At("ei on mennyt", 3, "7895", {"not", "is"}, "go");
    Word(3, "menn\xE4", 2);
    Stage_12 R(E);
    EXPECT_EQ(R.Joins_Agreement_Questions(), Flow::Finished);
    EXPECT_EQ(s(1), "");
    EXPECT_EQ(s(3), "has not");
    EXPECT_EQ(Left(codes(), 2), "88");
    EXPECT_EQ(mark(5), "pp");
}

TEST_F(Stage_12_Test, MergesMovesPerfects) {
    const Block b = test::On_View<&Stage_12::Merges_Moves_Perfects>;
    const Case cases[] = {
        // Rule 131: a modifier after an unmarked modifier.
        {"big red", b, "iso punainen", 2, "05", {"big"}, "red", "", 5, "punainen", 0, 0, "", nullptr, true, "big red",
         "05", 0},
        // Rule 132: a noun after a possessive pronoun; it goes on.
        {"my house", b, "minun taloni", 2, "98", {"my"}, "house", "", 1, "talo", 0, 0, "in", nullptr, false, "my house",
         "", 0},
        // Rule 137: a postposition in front of its complement.
        {"behind it", b, "sen takana on", 2, "01", {"house"}, "behind", "", 81, "takana", 0, 0, "",
         [](Engine& E) { E.Previous_Pending_Word = "its"; }, true, "behind house", "88", 0},
        // Rule 167: a modifier opening the sentence.
        {"modifier first", b, "iso", 1, "", {}, "big", "", 5, "iso", 0, 0, "", nullptr, true, "big", "05", 0},
        // Rule 169: a noun after a modifier, its "the " dropped as a word.
        {"the dropped", b, "iso talo", 2, "05", {"the big"}, "house", "", 1, "talo", 0, 0, "", nullptr, true,
         "big house", "01", 0},
        {"breathe kept", b, "iso talo", 2, "05", {"the breathe big"}, "house", "", 1, "talo", 0, 0, "", nullptr, true,
         "breathe big house", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 170: "people" before a present verb makes the previous word
    // plural and the list goes on; "has" before it makes the perfect.
    At("ihmiset k\xE4velev\xE4t", 2, "01", {"People"}, "walk");
    Word(3, "k\xE4vell\xE4");
    Stage_12 R(E);
    EXPECT_EQ(R.Merges_Moves_Perfects(), Flow::Go_On);
    EXPECT_EQ(E.Previous_Plural_Flag, 1);
    At("h\xE4n on k\xE4vellyt", 2, "01", {"he has"}, "walk");
    Word(3, "k\xE4vell\xE4");
    Stage_12 R2(E);
    EXPECT_EQ(R2.Merges_Moves_Perfects(), Flow::Finished);
    EXPECT_EQ(E.Verb_Form_Code, 2);
    EXPECT_EQ(codes(), "0103");
}

TEST_F(Stage_12_Test, PossessionArticlesHeldVerbs) {
    const Block b = test::On_View<&Stage_12::Possession_Articles_Held_Verbs>;
    const Case cases[] = {
        // Rule 173: "did" with a held "be".
        {"was", b, "oliko", 1, "", {}, "did", "", 8, "olla", 0, 0, "", [](Engine& E) { E.Held_Verb = "be happy"; },
         true, "was", "88", 0},
        // Rule 191: an agent participle before punctuation.
        {"built by", b, "talo rakentama", 2, "01", {"house"}, "built by", "", 3, "rakentaa", 0, 0, "", nullptr, true,
         "built by house", "01", 0},
        // Rule 194: a month name takes its day number.
        {"in January 5", b, "tammikuu 5", 1, "", {}, "january", "", 1, "tammikuu", 0, 0, "in", nullptr, true,
         "in January 5", "05", 2},
        // Rule 202: adessive possession.
        {"boy has", b, "pojalla on kissa", 1, "", {}, "boy", "", 1, "poika", 0, 0, "with", nullptr, true, "boy has",
         "88", 2},
        {"boys have", b, "pojilla on kissa", 1, "", {}, "boy", "", 1, "poika", 0, 1, "with", nullptr, true, "boys have",
         "88", 2},
        {"boy had", b, "pojalla oli kissa", 1, "", {}, "boy", "", 1, "poika", 0, 0, "with", nullptr, true, "boy had",
         "88", 2},
        {"no verb after it", b, "pojalla kissa", 1, "", {}, "boy", "", 1, "poika", 0, 0, "with", nullptr, false, "boy",
         "", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_12_Test, GenitivesNumbersNegations) {
    const Block b = test::On_View<&Stage_12::Genitives_Numbers_Negations>;
    const Case cases[] = {
        // Rule 215: "year" before a number.
        {"year 1999", b, "vuoden 1999", 2, "01", {"year"}, "1999", "", 5, "1999", 0, 0, "", Previous_Genitive, true,
         "year 1999", "01", 0},
        // Rule 218: a question word, a noun and a verb.
        {"why does the boy", b, "miksi poika juoksee", 3, "8801", {"Why", "boy"}, "run", "", 3, "juosta", 0, 0, "",
         [](Engine& E) { E.token(E.Source_Count) = "?"; }, false, "Why does the boy run", "8888", 0},
        // Rule 240: the negation verb behind the subject.
        {"he does not", b, "ei h\xE4n k\xE4vele", 3, "7801", {"not", "he"}, "walk", "", 3, "k\xE4vell\xE4", 0, 0, "",
         nullptr, false, " he does not walk", "8801", 0},
        // Rule 253: a number before "vuoteen".
        {"to 5 years", b, "5 vuoteen", 1, "", {}, "5", "", 5, "5", 0, 0, "", nullptr, true, "to 5 years", "88", 2},
        // Rule 256: a phrase of class 9 opening with a preposition.
        {"prepositional first", b, "talossa", 1, "", {}, "in the house", "", 9, "talo", 0, 0, "", nullptr, true,
         "in the house", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rules 232 to 234: the word after a number word is plural, the one
    // after that is not.
    At("kaksi iso talo", 2, "05", {"two"}, "house");
    Word(1, "talo");
    E.Numeral_Token = 1;
    Stage_12 R(E);
    R.Genitives_Numbers_Negations();
    EXPECT_EQ(E.Plural_Flag, 1);
    At("kaksi iso talo", 3, "0505", {"two", "big"}, "house");
    Word(1, "talo");
    E.Numeral_Token = 1;
    Stage_12 R2(E);
    R2.Genitives_Numbers_Negations();
    EXPECT_EQ(E.Plural_Flag, 0);
}

TEST_F(Stage_12_Test, DeterminersDegreesModals) {
    const Block b = test::On_View<&Stage_12::Determiners_Degrees_Modals>;
    const Case cases[] = {
        // Rule 261: the first word with its pending preposition.
        {"in the house first", b, "talossa", 1, "", {}, "house", "", 1, "talo", 0, 0, "in", nullptr, true,
         "in the house", "01", 0},
        // Rule 272: an agent phrase.
        {"made by", b, "tekem\xE4", 1, "", {}, "made by", "", 3, "tehd\xE4", 0, 0, "", nullptr, true, "made by", "03", 0},
        // Rule 276: a noun ending its clause before a placed phrase.
        {"cat in the house", b, "talossa kissa", 2, "01", {"in the house"}, "cat", "pr", 1, "kissa", 0, 0, "", nullptr,
         true, "cat in the house", "88", 0},
        // Rule 280: the hyphenated coordination; the list goes on with the
        // second word.
        {"hyphen pair", b, "iso koti ja talo", 2, "05", {"big"}, "home", "", 1, "koti", 0, 0, "",
         Hyphen_After_Second_Word, false, "big home ja house", "05", 4},
        // Rule 294: a degree word takes the number after it.
        {"about 5", b, "noin 5", 1, "", {}, "about", "", 8, "noin", 0, 0, "", nullptr, true, "about 5", "05", 2},
        // Rule 301: a pending preposition after a noun.
        {"in the garden", b, "talo puutarhassa", 2, "01", {"house"}, "garden", "", 1, "puutarha", 0, 0, "in", nullptr,
         true, "house in the garden", "0101", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_12_Test, PossessivesQuestionsAuxiliaries) {
    const Block b = test::On_View<&Stage_12::Possessives_Questions_Auxiliaries>;
    const Case cases[] = {
        // Rule 303: a modifier in the genitive.
        {"genitive modifier", b, "ison", 1, "", {}, "big", "", 5, "iso", 0, 0, "", Genitive, true, "big", "05", 0},
        // Rule 307: a preposition before a possessor and its noun.
        {"in the boy house", b, "pojan talossa", 2, "01", {"boy"}, "house", "g1", 1, "talo", 0, 0, "in", nullptr, true,
         "in the boy house", "01", 0},
        // Rule 313: "give" with "anteeksi" two words on.
        {"give forgiveness", b, "antaa h\xE4nelle anteeksi", 1, "", {}, "give", "", 3, "antaa", 0, 0, "", nullptr,
         false, "give forgiveness", "", 2},
        // Rule 314: a present verb after an unmarked noun; after a genitive
        // it is left alone.
        {"boy runs", b, "poika juoksee", 2, "01", {"boy"}, "run", "", 3, "juosta", 0, 0, "", nullptr, true, "boy runs",
         "0103", 0},
        {"not after a genitive", b, "pojan juoksee", 2, "01", {"boy"}, "run", "g1", 3, "juosta", 0, 0, "", nullptr,
         false, "boy run", "01", 0},
        // Rule 330: a yes/no question with a held verb.
        {"does the boy sing", b, "tekeek\xF6 poika", 2, "03", {"do"}, "boy", "", 1, "poika", 0, 0, "",
         [](Engine& E) { E.Held_Verb = "sing"; }, true, "does the boy sing", "03", 0},
        // Rule 334: number words joined into one numeral.
        {"twenty five", b, "kaksikymment\xE4 viisi", 2, "05", {"twenty"}, "five", "", 5, "viisi", 0, 0, "", nullptr,
         true, "twenty five", "05", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 313 leaves the word between in place of "anteeksi".
    At("antaa h\xE4nelle anteeksi", 1, "", {}, "give");
    Word(3, "antaa");
    Stage_12 R(E);
    R.Possessives_Questions_Auxiliaries();
    EXPECT_EQ(E.token(5), "h\xE4nelle");
}

TEST_F(Stage_12_Test, BeingParticipleReordering) {
    // Rule 1: the noun before a full stop moves in front of the phrase.
    At("puistossa oleva poika", 3, "0188", {"in the park", "being"}, "boy", "pr");
    Word(1, "poika");
    Reorder_Being_Participle(E, E.Rule_Fired_Flag);
    EXPECT_EQ(E.Rule_Fired_Flag, 1);
    EXPECT_EQ(s(1), "boy in the park");
    EXPECT_EQ(s(3), "");
    EXPECT_EQ(s(5), "");
    EXPECT_EQ(codes(), "888888");
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    // The same noun before a blank waits for the next word.
    At("puistossa oleva poika juoksee", 3, "0188", {"in the park", "being"}, "boy", "pr");
    Word(1, "poika");
    Reorder_Being_Participle(E, E.Rule_Fired_Flag);
    EXPECT_EQ(E.Rule_Fired_Flag, 0);
    EXPECT_EQ(s(1), "in the park");
    EXPECT_EQ(codes(), "0188");
    // Rules 3 and 5: an adjective and a noun before a full stop.
    At("puistossa oleva iso poika", 4, "018805", {"in the park", "being", "big"}, "boy", "pr");
    Word(1, "poika");
    Reorder_Being_Participle(E, E.Rule_Fired_Flag);
    EXPECT_EQ(E.Rule_Fired_Flag, 1);
    EXPECT_EQ(p(), 5);
    EXPECT_EQ(s(1), "big boy in the park");
    EXPECT_EQ(codes(), "888801");
    // Rule 3 before a blank: joined, nothing moved yet.
    At("puistossa oleva iso poika juoksee", 4, "018805", {"in the park", "being", "big"}, "boy", "pr");
    Word(1, "poika");
    Reorder_Being_Participle(E, E.Rule_Fired_Flag);
    EXPECT_EQ(E.Rule_Fired_Flag, 1);
    EXPECT_EQ(s(5), "big boy");
    EXPECT_EQ(codes(), "018801");
    // Rule 4: a verb after the noun; the verb stays for the chain.
    At("puistossa oleva poika juoksee", 4, "018801", {"in the park", "being", "boy"}, "runs", "pr");
    Word(3, "juosta");
    Reorder_Being_Participle(E, E.Rule_Fired_Flag);
    EXPECT_EQ(E.Rule_Fired_Flag, 0);
    EXPECT_EQ(s(1), "boy in the park");
    EXPECT_EQ(codes(), "888888");
    EXPECT_EQ(p(), 7);
    // No "pr" two slots back: nothing.
    At("puistossa oleva poika", 3, "0188", {"in the park", "being"}, "boy");
    Word(1, "poika");
    Reorder_Being_Participle(E, E.Rule_Fired_Flag);
    EXPECT_EQ(E.Rule_Fired_Flag, 0);
    EXPECT_EQ(s(1), "in the park");
}

TEST_F(Stage_12_Test, BeingParticipleRulesLeaveTheFlagAsTheyFoundIt) {
    // A flag that a name phrase set earlier in the word's chain is no act of
    // the reordering: the word is not left without its code.
    At("talo juoksee", 2, "01", {"house"}, "runs");
    Word(3, "juosta");
    E.Rule_Fired_Flag = 1;
    E.Held_Verb = "x";
    Stage_12 R(E);
    R.Verb_Forms_Negations_Possessives();
    EXPECT_TRUE(test::Codes_In_Step(E, false));
    EXPECT_EQ(E.Rule_Fired_Flag, 1);
}

TEST_F(Stage_12_Test, HyphenatedCoordination) {
    At("koti ja talo", 1, "", {}, "home");
    E.token(2) = "- ";
    Word(1, "koti");
    Join_Hyphen_Pair(E);
    EXPECT_EQ(s(1), "home ja house");
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(j(), 5);
    EXPECT_EQ(codes(), "");
    // A second word that nothing finds: no join.
    At("koti ja xyzzy", 1, "", {}, "home");
    E.token(2) = "- ";
    Word(1, "koti");
    Join_Hyphen_Pair(E);
    EXPECT_EQ(s(1), "home");
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(j(), 1);
    EXPECT_EQ(E.Current_Word, "xyzzy");
}

TEST_F(Stage_12_Test, TheStageAndTheErrorConvention) {
    // A word that no rule of the stage finishes reaches stage 13 and the
    // chain end, which give it its code; one that a rule finishes has one.
    At("iso talo", 2, "05", {"big"}, "houses");
    Word(1, "talo", 0, 1);
    E.Pending_Word = "x";
    E.Previous_Pending_Word = "y";
    Finnish_English_Rules_12(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    At("iso", 1, "", {}, "big");
    Word(5, "iso");
    Finnish_English_Rules_12(E);
    EXPECT_EQ(codes(), "05");
    // The end of the token array: look-aheads fault or read nothing, and
    // the word still gets exactly one code in its slot.
    At("x", 1, "", {}, "");
    Word(5, "x");
    E.Source_Index = E.Source_Tokens.Hi() - 1;
    Finnish_English_Rules_12(E);
    EXPECT_GE(p(), 1);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
}

}  // namespace
}  // namespace kv
