// The blocks of the analyser's stage 4, each run on its own: per block a
// table of cases from the rules whose behaviour is easy to get wrong (a hit,
// a hit of the wrong class given up so that a later rule runs, a miss handed
// on, the tests of the context, the checks halfway through the stage).
#include <gtest/gtest.h>

#include "finnish_analysis/analyser_blocks_fixture.h"

namespace kv::test {
namespace {

using namespace analysis;

struct Stage4_Blocks : Block_Test {};

// Clitic, negation, passive and infinitive endings.
TEST_F(Stage4_Blocks, CliticsNegationPassives) {
    Load_Fixture({{"puhua", 3, "speak"}, {"kirja", 1, "book"}, {"kirjata", 3, "record"},
                  {"kirjoittaa", 3, "record"}, {"talo", 1, "house"}});
    const Block_Case cases[] = {
        // -han of a verb stops; a noun found by the first attempt is given up.
        {{"puhuhan", 1, "", "speak", 3}},
        {{"kirjhan", 1, ""}, {.given_up = "book"}},
        // -aa: an empty next token counts as capitalised; a lower-case one
        // does not.
        {{"talo kirjaa", 2, "05", "record", 3, "", 0, 1}},
        {{"talo kirjaa talo", 2, "05"}},
        // -teta after a slot ending in " not": the negation moves before the
        // verb ("is not", "are not" after a plural).
        {{"a talo kirjoiteta", 3, "0101", "is not recorded", 8},
         {.setup = [](Engine& E) { E.slot(3) = "does not"; },
          .check = [](const Engine& E) { EXPECT_EQ(E.Output_Slots.Get_Or(3, ""), "does"); }}},
        {{"a talo kirjoiteta", 3, "0101", "are not recorded", 8},
         {.setup = [](Engine& E) {
             E.slot(3) = "does not";
             E.Previous_Plural_Flag = 1;
         }}},
        // A slot holding " not " inside: only the verb form.
        {{"a talo kirjoiteta", 3, "0101", "recorded", 8},
         {.setup = [](Engine& E) { E.slot(3) = "do not know"; },
          .check = [](const Engine& E) { EXPECT_EQ(E.Output_Slots.Get_Or(3, ""), "do not know"); }}},
        // After "no" two words back: "is not", the "no" taken out.
        {{"a b c kirjoiteta", 4, "010101", "is not recorded", 9},
         {.setup = [](Engine& E) { E.slot(3) = "no"; },
          .check = [](const Engine& E) { EXPECT_EQ(E.Output_Slots.Get_Or(3, "?"), ""); }}},
        {{"a b c kirjoiteta", 4, "010101", "is not recorded", 9},
         {.setup = [](Engine& E) { E.slot(3) = "and not"; },
          .check = [](const Engine& E) { EXPECT_EQ(E.Output_Slots.Get_Or(3, "?"), "and"); }}},
        // -n: a noun stays as a genitive.
        {{"talon", 1, "", "house", 1, "", 0, 0, 1}},
        // The local cases with a possessive suffix: the case of the word less
        // its suffix; the word is put back whatever was found.
        {{"talossaan", 1, "", "house", 1, "in"}, {.word_after = "talossaan"}},
        {{"qxzvssaan", 1, ""}, {.word_after = "qxzvssaan"}},
    };
    Expect_All(Stage4_Clitics_Negation_Passives, cases);
}

// Possessive suffixes, conditionals and the group of third-person plural
// verbs.
TEST_F(Stage4_Blocks, PossessivesConditionalsPluralVerbs) {
    Load_Fixture({{"asua", 3, "live"}, {"asuva", 5, "resident"}, {"kaltainen", 5, "similar"},
                  {"kirjoittaa", 3, "record"}});
    const Block_Case cases[] = {
        // -äisiin before a word in -in: the -nen adjective first.
        {{"kaltaisiin taloihin", 1, "", "similar", 5, "to"}},
        // -mani/-masi of a verb: "my", "your".
        {{"kirjoittamani", 1, "", "record", 3, "my", 2}},
        {{"kirjoittamasi", 1, "", "record", 3, "your", 2}},
        // The -vat group: after "he" (code "29") the verb stops the stage
        // as it is.
        {{"he asuvat", 2, "29", "live", 3}},
        // A plural subject and -sivat: the past.
        {{"jotka asusivat", 2, "09", "live", 3, "", 1}},
        // Nothing in the group but an adjective in -va; after a singular
        // noun the adjective found as a verb would be is given up first.
        {{"x asuvat", 2, "09", "resident", 5}},
        {{"talo asuvat", 2, "01", "resident", 5}},
        // After a previous word in -t of class below 3 the previous word is
        // plural, also when the group finds nothing.
        {{"talot qxvat", 2, "01"}, {.check = [](const Engine& E) { EXPECT_EQ(E.Previous_Plural_Flag, 1); }}},
        // The first word: the group is passed over.
        {{"qxvat", 1, ""}},
    };
    Expect_All(Stage4_Possessives_Conditionals_Plural_Verbs, cases);
}

// Past-tense, clitic and plural endings.
TEST_F(Stage4_Blocks, PastsCliticsPlurals) {
    Load_Fixture({{"haluta", 3, "want"}, {"talo", 1, "house"}, {"olla", 3, "be"}, {"kirjoittaa", 3, "record"},
                  {"v\xC3\xA4sy\xC3\xA4", 3, "be tired"}});
    const Block_Case cases[] = {
        // "tiedot" before the word: the previous word is plural for every
        // word that reaches rule 15.
        {{"tiedot qxzv", 2, "01"}, {.check = [](const Engine& E) { EXPECT_EQ(E.Previous_Plural_Flag, 1); }}},
        // -aankin that the case endings cannot place: the word that stage 3
        // took in its middle comes back (not the stage's saved word).
        {{"qxzvaankin", 1, ""},
         {.setup = [](Engine& E) { E.Analyser_Saved_Word = "qxzvother"; }, .word_after = "qxzvother"}},
        // -neen after a verb: a translation in "be " loses it and is a
        // modifier with its genitive flag; a verb is "to have".
        {{"olla v\xE4syneen", 2, "03", "tired", 5, "", 0, 0, 1}},
        {{"olla kirjoittaneen", 2, "03", "to have recorded", 8}},
        // -teta while "not" is held: "has not", both held verbs cleared.
        {{"haluteta", 1, "", "wanted", 9, "has not", 2},
         {.setup = [](Engine& E) {
             E.Held_Verb = "not";
             E.Held_Question_Verb = "ask";
         }}},
        {{"haluteta", 1, ""}},
    };
    Expect_All(Stage4_Pasts_Clitics_Plurals, cases);
}

// Conditional, superlative and possessive-suffix endings.
TEST_F(Stage4_Blocks, ConditionalsSuperlativesPossessives) {
    Load_Fixture({{"ajatella", 3, "think"}, {"talo", 1, "house"},
                  {"qxli", 1, "qxli"}});
    const Block_Case cases[] = {
        // -telisit of a verb: "you would".
        {{"ajattelisit", 1, "", "think", 3, "you would"}},
        // -vat after a noun before a word in -t: the cut word is tested by
        // rules 23 to 37; nothing found, rule 38 puts it back.
        {{"talo qxliavat autot", 2, "01", "qxli", 1, "", 0, 1}, {.word_after = "qxlia"}},
        {{"talo qxzvat autot", 2, "01"}, {.word_after = "qxzvat"}},
        // -si or -ni after a case ending: the possessive after the case's
        // word.
        {{"talollani auto", 1, "", "house", 1, "on my"}},
        // -nsa: the word less three letters, with the possessor.
        {{"talonsa", 1, "", "house", 1, "her"}, {.setup = [](Engine& E) { E.Possessor_Pronoun = "her"; }}},
    };
    Expect_All(Stage4_Conditionals_Superlatives_Possessives, cases);
}

// Rule 37: before "on" or "ei ole" the possessive takes "has" or "hasn't",
// and that word is used up.
TEST_F(Stage4_Blocks, PossessiveBeforeOn) {
    Load_Fixture({{"talo", 1, "house"}});
    struct {
        const char* word;
        const char* next;
        const char* slot;
        const char* pending;
    } const cases[] = {
        {"talollani", "ei ole", "house hasn't", "my"},
        {"talollasi", "on", "house has", "your"},
    };
    for (const auto& c : cases) {
        Sentence({c.word, " ", c.next, "."}, 1, "");
        Flow flow;
        const Result r = Run_Block(Stage4_Conditionals_Superlatives_Possessives, flow);
        EXPECT_EQ(flow, Flow::Finished) << c.word;
        EXPECT_EQ(r.slot, c.slot) << c.word;
        EXPECT_EQ(r.pending, c.pending) << c.word;
        EXPECT_EQ(r.source_moves, 2) << c.word;
    }
}

// Possessive suffixes, participles and the checks halfway through.
TEST_F(Stage4_Blocks, PossessivesParticiplesChecks) {
    Load_Fixture({{"talo", 1, "house"}, {"kirjoittaa", 3, "record"}, {"tapahtuma", 1, "event"},
                  {"kuus", 1, "spruce"}, {"tulla", 3, "come"},
                  {"kirja", 1, "book"}});
    const Block_Case cases[] = {
        // -nsa after a case ending: the case's word and the possessor; the
        // word not put back.
        {{"talossansa", 1, "", "house", 1, "in his"}, {.setup = [](Engine& E) { E.Possessor_Pronoun = "his"; }}},
        // -ettäisiin of a verb: "would be" and the form of code 2.
        {{"kirjoitettaisiin", 1, "", "would be recorded", 8}},
        // -massa: a verb waits for its -ing form; a noun found by the first
        // attempt is given up and the word less three letters is "in".
        {{"kirjoittamassa", 1, "", "record", 3}, {.check = [](const Engine& E) { EXPECT_EQ(E.Ing_Form_Flag, 1); }}},
        // At the first word a verb with "a" added ends the analysis.
        {{"tull", 1, "", "come", 3}},
        {{"talo tull", 2, "01"}},
        {{"kirj", 1, ""}, {.given_up = "book"}},
        // -sta after a number written in digits.
        {{"3 kuusta", 2, "01", "spruce", 1, "", 0, 1}},
        {{"kolme kuusta", 2, "01"}},
        // Stops without a translation: a two-letter word, a key with ", "
        // or " .", a one-letter word.
        // (checked below)
        // The whole words.
        {{"veiv\xE4tk\xF6", 1, "", "does", 8, "", 0, 0, 0, "take"}},
        {{"etsim\xE4", 1, "", "search by", 3, "", 2}},
        {{"tapahtumien", 1, "", "event", 1, "", 0, 1, 1}},
    };
    Expect_All(Stage4_Possessives_Participles_Checks, cases);
}

// The checks halfway through stage 4 end the analysis of some keys with no
// translation; a miss of "tapahtumien" goes on (no flag on the separator).
TEST_F(Stage4_Blocks, StopsWithoutATranslation) {
    Load_Fixture({{"talo", 1, "house"}});
    struct {
        const char* word;
        long word_class;
        bool stops;
    } const cases[] = {
        {"qx", 0, true},         {"q", 0, true},          {"qxzv, qx", 0, true}, {"qxzv .", 0, true},
        {"qxz vw", 0, true},     {"qx zvw", 9, true},     {"qx zvw", 1, false},  {"tapahtumien", 0, false},
        {"qxzv", 0, false},
    };
    for (const auto& c : cases) {
        Sentence(Words("talo qxzv"), 2, "01");
        E.Current_Word = c.word;
        E.Word_Class = c.word_class;
        Flow flow;
        const Result r = Run_Block(Stage4_Possessives_Participles_Checks, flow);
        EXPECT_EQ(flow == Flow::Finished, c.stops) << c.word;
        EXPECT_FALSE(r.found) << c.word;
        EXPECT_EQ(r.output_moves, 0) << c.word;
        EXPECT_EQ(E.Genitive_Flags.Get_Or(2, 0), 0) << c.word;
    }
}

// Questions in -ko, perfect participles, partitive and plural endings.
TEST_F(Stage4_Blocks, QuestionsPerfectsPartitives) {
    Load_Fixture({{"haluta", 3, "want"}, {"talo", 1, "house"}, {"kirjoittaa", 3, "record"},
                  {"avata", 3, "open"}, {"kirja", 1, "book"}, {"patti", 1, "stalemate"}});
    const Block_Case cases[] = {
        // -tiin of a verb: "was".
        {{"haluttiin", 1, "", "want", 3, "was", 2}},
        // -a after "many" (any case) and a noun: a plural.
        {{"talo kirjaa", 2, "01", "book", 1, "", 0, 1}, {.setup = [](Engine& E) { E.slot(1) = "Many"; }}},
        // -va after "is" directly or one word between: "is" becomes "must".
        {{"talo on kirjoittava", 3, "0195", "record", 9},
         {.setup = [](Engine& E) { E.slot(3) = "is"; },
          .check = [](const Engine& E) { EXPECT_EQ(E.Output_Slots.Get_Or(3, ""), "must"); }}},
        {{"on talo kirjoittava", 3, "9501", "record", 9},
         {.setup = [](Engine& E) { E.slot(1) = "Is"; },
          .check = [](const Engine& E) { EXPECT_EQ(E.Output_Slots.Get_Or(1, ""), "must"); }}},
        // -neet found by the last line: "on" of the first word coded "95"
        // becomes "has", "are not" before it "have not".
        {{"se on avaneet", 3, "0995", "open", 3, "", 2},
         {.check = [](const Engine& E) { EXPECT_EQ(E.Output_Slots.Get_Or(3, ""), "has"); }}},
        {{"he x avaneet", 3, "2901", "open", 3, "", 2},
         {.setup = [](Engine& E) { E.slot(3) = "are not"; },
          .check = [](const Engine& E) { EXPECT_EQ(E.Output_Slots.Get_Or(3, ""), "have not"); }}},
        // -neet found by the second line: no slot rewritten.
        {{"se on kirjoittaneet", 3, "0995", "record", 3, "", 2},
         {.check = [](const Engine& E) { EXPECT_EQ(E.Output_Slots.Get_Or(3, ""), "on"); }}},
        // -aan is "to" only while an unknown word is analysed.
        {{"kirjaan", 1, "", "book", 1, "to"}, {.setup = [](Engine& E) { E.Unknown_Word_Pass = 1; }}},
        {{"kirjaan", 1, ""}},
        // -tin: "ti" a genitive, else a verb with "taa" is "I".
        {{"patin", 1, "", "stalemate", 1, "", 0, 0, 1}},
        // -na of a noun is given up (only an adjective is "as").
        {{"talona", 1, ""}, {.given_up = "house"}},
    };
    Expect_All(Stage4_Questions_Perfects_Partitives, cases);
}

// Past, conditional, participle and plural-genitive endings.
TEST_F(Stage4_Blocks, PastsConditionalsPluralGenitives) {
    Load_Fixture({{"kirjoittaa", 3, "record"}, {"talo", 1, "house"}, {"kaunis", 5, "beautiful"},
                  {"asua", 3, "live"}, {"tavallinen", 5, "usual"}});
    const Block_Case cases[] = {
        // -isin found without its last letter: a genitive; -isit: a plural.
        {{"talo kaunisin", 2, "01"}},
        // -lisin of an adjective: "most".
        {{"tavallisin", 1, "", "most usual", 5}},
        // -vat at the first word: the group is passed over.
        {{"asuvat", 1, ""}},
        // After a slot "their ...": the verb stands as it is.
        {{"talo asuvat", 2, "01", "live", 3}, {.setup = [](Engine& E) { E.slot(1) = "their house"; }}},
        // -massa after "is": the -ing form waits.
        {{"talo kirjoittamassa", 2, "01", "record", 3},
         {.setup = [](Engine& E) { E.slot(1) = "is"; },
          .check = [](const Engine& E) { EXPECT_EQ(E.Ing_Form_Flag, 1); }}},
    };
    Expect_All(Stage4_Pasts_Conditionals_Plural_Genitives, cases);
}

// Elative, illative, personal-suffix and -vat endings.
TEST_F(Stage4_Blocks, ElativesIllativesPersonalVat) {
    Load_Fixture({{"talo", 1, "house"}, {"kirjoittaa", 3, "record"}, {"asua", 3, "live"},
                  {"kirja", 1, "book"}, {"tulla", 3, "come"}});
    const Block_Case cases[] = {
        // -sta after a slot beginning "from " (any case): the case ending's
        // translation.
        {{"x talosta", 2, "01", "house", 1, "from"}, {.setup = [](Engine& E) { E.slot(1) = "From the"; }}},
        // A hyphen-led word that is no number loses its hyphen, in the
        // token too; at the first word nothing is stripped.
        {{"talo -qxzv", 2, "01"},
         {.word_after = "qxzv", .check = [](const Engine& E) { EXPECT_EQ(E.Source_Tokens.Get_Or(3, ""), "qxzv"); }}},
        {{"talo -12", 2, "01"}, {.word_after = "-12"}},
        {{"-qxzv", 1, ""}, {.word_after = "-qxzv"}},
        // -mme: a verb "we", anything else "our".
        {{"talomme", 1, "", "house", 1, "our"}},
        // -llen after a noun: "when" and the -ing form, class 81.
        {{"talo tullen", 2, "01", "when coming", 81}},
        // An illative of a verb is given up; after a modifier that left
        // "to" pending the same look-up stands.
        {{"tullaan", 1, ""}, {.given_up = "come"}},
        {{"iso tullaan", 2, "05", "come", 3, "to"}, {.setup = [](Engine& E) { E.Previous_Pending_Word = "to"; }}},
        {{"kirjaan", 1, "", "book", 1, "to"}},
        // -maan is passed over by the illative rule.
        {{"kirjamaan", 1, ""}},
    };
    Expect_All(Stage4_Elatives_Illatives_Personal_Vat, cases);
}

}  // namespace
}  // namespace kv::test
