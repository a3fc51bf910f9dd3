// The blocks of the analyser's stage 3, each run on its own: per block a
// table of cases from the rules whose behaviour is easy to get wrong (a hit,
// a hit of the wrong class given up so that a later rule runs, a miss handed
// on, the tests of the context).
#include <gtest/gtest.h>

#include "finnish_analysis/analyser_blocks_fixture.h"

namespace kv::test {
namespace {

using namespace analysis;

struct Stage3_Blocks : Block_Test {};

// Possessive suffixes, clitics, infinitives and participles.
TEST_F(Stage3_Blocks, PossessivesCliticsInfinitives) {
    Load_Fixture({{"punoida", 3, "weave"}, {"kaloida", 1, "stew"}, {"koira", 1, "dog"},
                  {"kirja", 1, "book"}, {"mitta", 1, "measure"}, {"katu", 1, "street"},
                  {"tehd\xC3\xA4", 3, "do"}, {"puhua", 3, "talk"}});
    const Block_Case cases[] = {
        // -oivat after a slot holding " and ": a verb is a past; any other
        // hit stands with "their" as the possessor.
        {{"talo punoivat", 2, "01", "weave", 3, "", 1}, {.setup = [](Engine& E) { E.slot(1) = "cats and dogs"; }}},
        {{"talo kaloivat", 2, "01", "stew", 1}, {.setup = [](Engine& E) {
             E.slot(1) = "cats and dogs";
             E.Possessor_Pronoun = "its";
         },
         .check = [](const Engine& E) { EXPECT_EQ(E.Possessor_Pronoun, "their"); }}},
        // Without " and " before it the word is no past of rule 1, and the
        // -ivat rule finds nothing: the block hands it on.
        {{"talo punoivat", 2, "01"}},
        // -nkin found only with the cut by 5: "also " before the word.
        {{"koiraankin", 1, "", "also dog", 1, "", 0, 0, 1}},
        // -tan after codes "03" "01" with a pending word: a genitive.
        {{"tulla talo mitan", 3, "0301", "measure", 1, "", 0, 0, 1}, {.setup = [](Engine& E) { E.Previous_Pending_Word = "to"; }}},
        {{"tulla talo mitan", 3, "0301"}},
        // -aa after a verb only.
        {{"tulla kirjaa", 2, "03", "book", 1}},
        {{"talo kirjaa", 2, "01"}},
        // -dut: the plural of a noun in -tu, else the participle of a verb.
        {{"kadut", 1, "", "street", 1, "", 0, 1}},
        {{"tehdyt", 1, "", "do", 3, "", 2}},
        // -nut of a verb found by its fourth attempt.
        {{"puhunut", 1, "", "talk", 3, "", 2}},
    };
    Expect_All(Stage3_Possessives_Clitics_Infinitives, cases);
}

// "Every occurrence" of a word in the slot is replaced where it stands as a
// word: the "be " of "tube " and the "more " of "evermore " stay.
TEST_F(Stage3_Blocks, SlotReplacementsTakeWholeWords) {
    Load_Fixture({{"ajaa", 3, "be on the tube ride"}, {"isompi", 5, "more evermore big"}});
    const Block_Case participle_plurals[] = {
        {{"ajaneiden", 1, "", "on the tube ride", 5, "", 0, 0, 1}},
    };
    Expect_All(Stage3_Plurals_Partitives_Genitives, participle_plurals);
    const Block_Case essives[] = {
        {{"ajaneena", 1, "", "on the tube ride", 3, "as"}},
    };
    Expect_All(Stage3_Past_Conditional_Kin, essives);
    const Block_Case comparatives[] = {
        {{"isommatkin", 1, "", "even the most evermore big", 5}},
    };
    Expect_All(Stage3_Purpose_Participles_Personal_Possessives, comparatives);
}

// Rule 37: the verb form first, then "after has" (or "have" after a
// plural); "kaaduttua" is "fall" before its form is made.
TEST_F(Stage3_Blocks, AfterHavingDone) {
    Load_Fixture({{"kaataa", 3, "pour"}, {"avata", 3, "open"}});
    E.Irregular_Verbs = "*fall#fell,fallen%";
    const Block_Case cases[] = {
        {{"kaaduttua", 1, "", "after has fallen", 9}},
        {{"kaaduttua", 1, "", "after have fallen", 9}, {.setup = [](Engine& E) { E.Previous_Plural_Flag = 1; }}},
    };
    Expect_All(Stage3_Possessives_Clitics_Infinitives, cases);
}

// Third-person plurals, partitives and genitives.
TEST_F(Stage3_Blocks, PluralsPartitivesGenitives) {
    Load_Fixture({{"asuva", 5, "resident"}, {"kirja", 1, "book"}, {"juottaa", 3, "water"},
                  {"talo", 1, "house"}, {"asua", 3, "live"}});
    const Block_Case cases[] = {
        // -vansa: the pending word by the possessor; an unknown possessor
        // leaves the pending word as it was.
        {{"asuvansa", 1, "", "resident", 5, "they are"}, {.setup = [](Engine& E) { E.Possessor_Pronoun = "their"; }}},
        {{"asuvansa", 1, "", "resident", 5, "she is"}, {.setup = [](Engine& E) { E.Possessor_Pronoun = "her"; }}},
        {{"asuvansa", 1, "", "resident", 5, "kept"}, {.setup = [](Engine& E) {
             E.Possessor_Pronoun = "our";
             E.Pending_Word = "kept";
         }}},
        // -utta found as a noun is given up; the list goes on with the
        // slot as before.
        {{"kirjutta", 1, ""}, {.given_up = "book"}},
        // -utta of a verb (the third attempt): its past participle, class 5.
        {{"juoksutta", 1, "", "watered", 5}},
        // A hyphen-led token after the first slot: looked up without it.
        {{"auto -talo", 2, "01", "house", 1}, {.word_after = "talo"}},
        // -vat after "jotkut" two words back (after the saved word is taken).
        {{"jotkut asuvat", 2, "09", "live", 3}},
        // -massa after a noun: a verb needs a genitive before it.
        {{"talo asumassa", 2, "01", "live", 3, "in", 3}, {.setup = [](Engine& E) { E.flag(1) = 1; }}},
        {{"talo asumassa", 2, "01"}},
    };
    Expect_All(Stage3_Plurals_Partitives_Genitives, cases);
}

// Rule 42 of the second block gives up a hit left standing when its first
// test holds and its second fails: the undo stands inside the first test.
TEST_F(Stage3_Blocks, HitLeftStandingIsUndone) {
    Load_Fixture({{"asua", 3, "live"}});
    Sentence(Words("talo asumassa"), 2, "01");
    E.Found_Flag = 1;
    E.Output_Index += 1;
    E.slot(E.Output_Index) = "earlier";
    Flow flow;
    Run_Block(Stage3_Plurals_Partitives_Genitives, flow);
    EXPECT_EQ(flow, Flow::Go_On);
    EXPECT_EQ(E.Found_Flag, 0);
    EXPECT_EQ(E.Output_Index, 2);
}

// Infinitive, past, conditional, question and -kin endings.
TEST_F(Stage3_Blocks, PastConditionalKin) {
    Load_Fixture({{"punoa", 3, "weave"}, {"kirja", 1, "book"}, {"talo", 1, "house"},
                  {"puhua", 3, "talk"}, {"kirjoittaa", 3, "write"}, {"haluta", 3, "want"},
                  {"sairastua", 3, "be tired and be sad"}});
    const Block_Case cases[] = {
        // -oen of a verb: "by" and the -ing form.
        {{"punoen", 1, "", "by weaving", 3}},
        // -aa after a number written in digits: a plural; not after 0 or a
        // number written in letters.
        {{"3 kirjaa", 2, "01", "book", 1, "", 0, 1}},
        {{"0 kirjaa", 2, "01"}},
        {{"kolme kirjaa", 2, "01"}},
        // -tkin: a verb is "you", any other hit stands as a plural "also".
        {{"puhutkin", 1, "", "talk", 3, "you"}},
        {{"talotkin", 1, "", "house", 1, "also", 0, 1}},
        // -avaa: the second attempt's verb becomes an -ing form of class 5,
        // with the -ing flag left at 1.
        {{"kirjoittavaa", 1, "", "writing", 5}, {.check = [](const Engine& E) { EXPECT_EQ(E.Ing_Form_Flag, 1); }}},
        // -siko: the verb held back, the slot "did".
        {{"halusiko", 1, "", "did", 3, "", 0, 0, 0, "want"}},
        // -iko: "did" and class 3.
        {{"puhuiko", 1, "", "did", 3, "", 0, 0, 0, "talk"}},
        // -neena: every "be " out of the slot, "as".
        {{"sairastuneena", 1, "", "tired and sad", 3, "as"}},
        // -aa of a capitalised token, but never at the first word.
        {{"talo Kirjaa", 2, "", "book", 1}},
        {{"Kirjaa", 1, ""}},
    };
    Expect_All(Stage3_Past_Conditional_Kin, cases);
}

// Rule 21 of the third block: a first hit that is no verb is given up and
// the later attempts are not made; the list goes on.
TEST_F(Stage3_Blocks, FirstHitOfAVerbRuleDecides) {
    Load_Fixture({{"haluata", 1, "wish list"}, {"haluta", 3, "want"}});
    Expect(Stage3_Past_Conditional_Kin, {{"halusiko", 1, ""}, {.given_up = "wish list"}});
}

// A word shorter than a tail test is taken whole: "en" occurs in " oen \xF6en "
// (rule 7, whose look-up finds no verb and is given up) and in " ven "
// (rule 11, which takes it).
TEST_F(Stage3_Blocks, ShortWordInATailTest) {
    Load_Fixture({{"a", 1, "letter a"}});
    Expect(Stage3_Past_Conditional_Kin, {{"en", 1, "", "letter a", 1, "", 0, 0, 1}});
}

// Whole-word questions, plural verbs, passive and possessive endings.
TEST_F(Stage3_Blocks, QuestionsPluralVerbsPassives) {
    Load_Fixture({{"kirjata", 3, "record"}, {"asua", 3, "live"}, {"avata", 3, "open"},
                  {"sanoa", 3, "say"}, {"maata", 3, "lie"}, {"maa", 1, "land"}, {"pala", 1, "bit"},
                  {"eu", 1, "EU"}});
    const Block_Case cases[] = {
        // The whole words compare the whole word.
        {{"satutat", 1, ""}},
        // -aa after a slot "He" (compared in lower case); after "he is"
        // only a previous singular noun lets it through.
        {{"He kirjaa", 2, "29", "record", 3, "", 0, 1}, {.setup = [](Engine& E) { E.slot(1) = "He"; }}},
        {{"talo kirjaa", 2, "01", "record", 3, "", 0, 1}, {.setup = [](Engine& E) { E.slot(1) = "he is"; }}},
        {{"talo kirjaa", 2, "02"}, {.setup = [](Engine& E) { E.slot(1) = "he is"; }}},
        // Noun, "and", noun, verb: a verb with its first attempt keeps its
        // verb form.
        {{"talo ja auto asuvat", 4, "010901", "live", 3}, {.setup = [](Engine& E) { E.slot(3) = "and"; }}},
        // -ttua before "enemmän": "more than", the next word used up; else
        // the participle as class 5.
        {{"avattua enemm\xE4n", 1, "", "more than opened", 8, "", 0, 0, 0, "", 2}},
        {{"avattua v\xE4hemm\xE4n", 1, "", "less than opened", 8, "", 0, 0, 0, "", 2}},
        {{"avattua talo", 1, "", "opened", 5}},
        // The passive: a verb "is"; a verb of the first attempt is given up
        // and the third attempt takes the noun with the possessor.
        {{"sanotaan", 1, "", "say", 3, "is", 2}},
        {{"maataan", 1, "", "land", 1, "his"}, {.setup = [](Engine& E) { E.Possessor_Pronoun = "his"; }}},
        // The stems in -lataan are left to later rules.
        {{"palataan", 1, ""}},
        // An abbreviation with ":n" is a genitive.
        {{"EU:n", 1, "", "EU", 1, "", 0, 0, 1}},
    };
    Expect_All(Stage3_Questions_Plural_Verbs_Passives, cases);
}

// Infinitive, participle, plural verb and possessive case endings.
TEST_F(Stage3_Blocks, ParticiplesPossessiveCases) {
    Load_Fixture({{"painaa", 3, "press"}, {"kirja", 1, "book"}, {"lukea", 1, "reading"}, {"lukeminen", 1, "reading matter"},
                  {"patto", 1, "dam"}, {"kalu", 1, "tool"}, {"tulla", 3, "come"}, {"talo", 1, "house"}});
    const Block_Case cases[] = {
        // -malla of a verb: "by" and the -ing form; after a noun marked
        // "g1" and before a noun in the adessive the perfect form with "on";
        // after such a noun with no adessive after it, "by" and -ing again.
        {{"painamalla", 1, "", "by pressing", 9}},
        {{"talo painamalla tavalla", 2, "01", "pressed", 5, "on"},
         {.setup = [](Engine& E) { E.Word_Marks.replace(0, 2, "g1"); }}},
        {{"talo painamalla", 2, "01", "by pressing", 9}, {.setup = [](Engine& E) { E.Word_Marks.replace(0, 2, "g1"); }}},
        // A noun found by rule 1 is given up; rule 2 takes the -inen word.
        {{"lukemalla", 1, "", "by reading matter", 8}},
        // -aa at the end of the sentence or before "ja" only.
        {{"talo kirjaa", 2, "01", "book", 1}},
        {{"talo kirjaa ja", 2, "01", "book", 1}},
        {{"talo kirjaa talo", 2, "01"}},
        // "osta" is placed whole; another form is not.
        {{"osta", 1, "", "buy", 3}},
        {{"ostat", 1, ""}},
        // -tolla before "on": " have", the "on" used up.
        {{"patolla on", 1, "", "dam have", 8, "", 0, 0, 0, "", 2}},
        // -lut: a hit of the first attempt is a plural, of the second a
        // participle.
        {{"kalut", 1, "", "tool", 1, "", 0, 1}},
        {{"tullut", 1, "", "come", 3, "", 2}},
        // -lleen: the case of the word without its suffix, with the
        // possessor; nothing found gives the whole word back.
        {{"talolleen", 1, "", "house", 1, "to his"}, {.setup = [](Engine& E) { E.Possessor_Pronoun = "his"; }}},
        {{"qxzvlleen", 1, ""}, {.word_after = "qxzvlleen"}},
    };
    Expect_All(Stage3_Participles_Possessive_Cases, cases);
}

// Purpose infinitive, participle, plural and personal possessive endings.
TEST_F(Stage3_Blocks, PurposeParticiplesPersonalPossessives) {
    Load_Fixture({{"haluta", 3, "want"}, {"talo", 1, "house"}, {"kuu", 1, "moon"},
                  {"auto", 1, "car"}, {"min\xC3\xA4", 9, "i"}, {"vastaus", 1, "answer"}});
    const Block_Case cases[] = {
        {{"haluakseen", 1, "", "want", 3, "in order to"}},
        // A word in -t: a noun is a plural, a word of class 9 is given up;
        // after code "29" the rule does not act.
        {{"talot", 1, "", "house", 1, "", 0, 1}},
        {{"min\xE4t", 1, ""}, {.given_up = "i"}},
        {{"he talot", 2, "29"}},
        // -ta: "78" before the word keeps the rule from acting; a "78" made of
        // two codes' digits does not (code positions only).
        {{"talo kuuta", 2, "0178"}},
        {{"talo kuuta", 2, "0781", "moon", 1}},
        // The possessives of plural nouns.
        {{"vastauksieni", 1, "", "answer", 1, "my"}},
        {{"vastauksiensa", 1, "", "answer", 1, "her"}, {.setup = [](Engine& E) { E.Possessor_Pronoun = "her"; }}},
    };
    Expect_All(Stage3_Purpose_Participles_Personal_Possessives, cases);
}

// Elative, third-person plural, inessive and possessive endings.
TEST_F(Stage3_Blocks, ElativesPluralsInessives) {
    Load_Fixture({{"talo", 1, "house"}, {"asua", 3, "live"}, {"koti", 1, "home"},
                  {"juoksu", 3, "run"}, {"iso", 5, "big"}});
    const Block_Case cases[] = {
        // -sta before another word in -sta: "from".
        {{"talosta autosta", 1, "", "house", 1, "from"}},
        // -sta after a slot that begins with a number.
        {{"auto 3 talosta", 3, "0101", "house", 1, "from"}},
        // -vat after a slot holding " and ".
        {{"talo ja auto asuvat", 4, "010901", "live", 3}, {.setup = [](Engine& E) { E.slot(5) = "cats and dogs"; }}},
        // -vat with "heit\xE4" four places back: the previous slot becomes "they".
        {{"x heit\xE4 talo asuvat", 4, "090901", "live", 3},
         {.check = [](const Engine& E) { EXPECT_EQ(E.Output_Slots.Get_Or(5, ""), "they"); }}},
        // -vat after a lone comma.
        {{"auto talo asuvat", 3, "0101", "live", 3}, {.setup = [](Engine& E) { E.slot(3) = " , "; }}},
        // -iini and -iisi: "to my", "to your".
        {{"kotiini", 1, "", "home", 1, "to my"}},
        {{"kotiisi", 1, "", "home", 1, "to your"}},
        // -ssa: a noun is "in"; a verb is given up and the list goes on.
        {{"talossa", 1, "", "house", 1, "in"}},
        {{"juoksussa", 1, ""}, {.given_up = "run"}},
        // -mman: rule 46 puts "most " before the word when rule 38 found
        // nothing.
        {{"isomman", 1, "", "most big", 5, "", 0, 0, 1}},
    };
    Expect_All(Stage3_Elatives_Plurals_Inessives, cases);
}

// Rule 38 is tried first for -mman: it only marks the genitive.
TEST_F(Stage3_Blocks, ComparativeFirst) {
    Load_Fixture({{"iso", 5, "big"}, {"isompi", 5, "bigger"}});
    Expect(Stage3_Elatives_Plurals_Inessives, {{"isomman", 1, "", "bigger", 5, "", 0, 0, 1}});
}

// Participle, passive, negation and possessive-suffix endings.
TEST_F(Stage3_Blocks, ParticiplesPassivesNegation) {
    Load_Fixture({{"kirjoittaa", 3, "write"}, {"puhua", 3, "speak"}, {"tulla", 3, "come"},
                  {"painaa", 3, "press"}, {"avata", 3, "open"}});
    const Block_Case cases[] = {
        // The agent participle after a genitive or a pending word.
        {{"talo kirjoittamat", 2, "01", "write by", 3, "", 2}, {.setup = [](Engine& E) { E.flag(1) = 1; }}},
        {{"talo kirjoittamien", 2, "01", "write by", 3, "", 2}, {.setup = [](Engine& E) { E.Previous_Pending_Word = "of"; }}},
        {{"talo kirjoittamat", 2, "01"}},
        // The negated passive: the negation verb's slot emptied and coded "08",
        // whether it is the previous word or the one before it.
        {{"talo auto ei puhuta", 4, "010178", "speak", 3, "is not", 2},
         {.check = [](const Engine& E) {
             EXPECT_EQ(E.Output_Slots.Get_Or(5, "?"), "");
             EXPECT_EQ(E.Class_Codes, "010108");
         }}},
        {{"talo ei auto puhuta", 4, "017801", "speak", 3, "is not", 2},
         {.check = [](const Engine& E) {
             EXPECT_EQ(E.Output_Slots.Get_Or(3, "?"), "");
             EXPECT_EQ(E.Output_Slots.Get_Or(5, "?"), "auto");
             EXPECT_EQ(E.Class_Codes, "010801");
         }}},
        // -lutkin at the first word only.
        {{"tullutkin", 1, "", "come", 3, "also", 2}},
        {{"talo tullutkin", 2, "01"}},
    };
    Expect_All(Stage3_Participles_Passives_Negation, cases);
}

// A hit of the past in -si that is no verb is given up; the rules of the
// possessive suffix then take the word.
TEST_F(Stage3_Blocks, PastGivenUpForThePerfect) {
    Load_Fixture({{"painaa", 3, "press"}, {"painaneeta", 1, "pressing cloth"}});
    Expect(Stage3_Participles_Passives_Negation,
           {{"painaneesi", 1, "", "to have pressed", 8}, {.word_after = "painaneen"}});
}

// Rule 7: a previous "they" makes the previous word plural even when the
// look-ups find nothing.
TEST_F(Stage3_Blocks, TheyMakesThePreviousWordPlural) {
    Load_Fixture({{"tulla", 3, "come"}});
    Expect(Stage3_Participles_Passives_Negation,
           {{"he qxlevat", 2, "29"},
            {.setup = [](Engine& E) { E.slot(1) = "they"; },
             .check = [](const Engine& E) { EXPECT_EQ(E.Previous_Plural_Flag, 1); }}});
    Expect(Stage3_Participles_Passives_Negation,
           {{"he tulevat", 2, "29", "come", 3}, {.setup = [](Engine& E) { E.slot(1) = "they"; }}});
}

}  // namespace
}  // namespace kv::test
