// Rule stage 9: each block of its rule list on small sentences in the making
// (the block run alone, so that what a later stage does cannot blur what the
// block did), and the stage as the chain runs it.
#include "finnish_english/stage_09/stage_09.h"
#include "finnish_english/stage_block_test.h"

namespace kv {
namespace {

using Block = test::Block;
using Case = test::Block_Case;
using Stage_9_Test = test::Stage_Block_Test;
using test::Comma_Before;
using test::Genitive;
using test::Previous_Genitive;

using namespace stage_9;

// The blocks as the table rows take them.
const test::Block Opening_Rules = test::On_View<&Stage_9::Opening_Rules>;
const test::Block Modals_Infinitives_Joins = test::On_View<&Stage_9::Modals_Infinitives_Joins>;
const test::Block Genitive_Phrases_Perfects_Numbers = test::On_View<&Stage_9::Genitive_Phrases_Perfects_Numbers>;
const test::Block Adverbs_Plural_Verbs_Prepositions = test::On_View<&Stage_9::Adverbs_Plural_Verbs_Prepositions>;
const test::Block Pending_Prepositions_Genitives = test::On_View<&Stage_9::Pending_Prepositions_Genitives>;
const test::Block Names_Numbers_Past_Verbs = test::On_View<&Stage_9::Names_Numbers_Past_Verbs>;

void Prepositions(Engine& E) { E.Preposition_Columns = " in  on  under from "; }

TEST_F(Stage_9_Test, OpeningRules) {
    const Case cases[] = {
        // Rule 1: a capitalised name after a comma joins the slot before it.
        {"name after a comma", Opening_Rules, "talo Liisa", 2, "01", {"house"}, "Liisa", "", 2, "Liisa", 0, 0, "",
         Comma_Before, true, "house, Liisa", "01", 0},
        {"name after a blank", Opening_Rules, "talo Liisa", 2, "01", {"house"}, "Liisa", "", 2, "Liisa", 0, 0, "",
         nullptr, false, "house Liisa", "01", 0},
        // Rule 2: a dictionary-form verb after an absorbed phrase.
        {"verb after 88", Opening_Rules, "jotta tulla", 2, "88", {"so as"}, "come", "", 3, "tulla", 0, 0, "", nullptr,
         true, "so as come", "8803", 0},
        // Rule 3: a capitalised genitive after a lower-case one.
        {"capitalised genitive", Opening_Rules, "talon Matin", 2, "01", {"house"}, "Matti", "g1", 2, "Matti", 0, 0, "",
         Genitive, false, "house Matti", "88", 0},
        // Rule 5.
        {"must not before a noun", Opening_Rules, "pit\xE4\xE4 auto", 2, "95", {"must not"}, "car", "", 1, "auto", 0, 0,
         "x", nullptr, false, "does not get car", "95", 0},
        // Rule 6: the comma after "in addition".
        {"in addition", Opening_Rules, "lis\xE4ksi talo", 1, "", {}, "in addition", "", 9, "lis\xE4ksi", 0, 0, "",
         nullptr, true, "in addition", "88", 0},
        // Rule 9.
        {"do with a held question verb", Opening_Rules, "talo tekee", 2, "01", {"house"}, "does", "", 3, "tehd\xE4", 0, 0,
         "", [](Engine& E) { E.Held_Question_Verb = "go"; }, true, "house does", "0188", 0},
        // Rule 11: the first word, a noun; its genitive takes the mark.
        {"first word", Opening_Rules, "talo", 1, "", {}, "house", "", 1, "talo", 0, 0, "", nullptr, true, "house", "01",
         0},
        // Rule 12.
        {"would be", Opening_Rules, "olisi k\xE4vellyt", 2, "95", {"x"}, "walk", "", 3, "k\xE4vell\xE4", 2, 0,
         "would be", nullptr, true, "x would be walked", "9503", 0},
        // Rule 13: the number is taken with the phrase.
        {"during the year", Opening_Rules, "vuoden 2020", 1, "", {}, "during the year", "", 5, "vuosi", 0, 0, "",
         nullptr, true, "during the year 2020", "88", 2},
        {"during the year, no number", Opening_Rules, "vuoden talo", 1, "", {}, "during the year", "", 5, "vuosi", 0, 0,
         "", nullptr, false, "during the year", "", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_9_Test, OpeningRulesStateAndTokens) {
    // Rule 6 writes its comma into the separator, but not over the
    // sentence's closing mark.
    At("lis\xE4ksi talo", 1, "", {}, "in addition");
    Word(9, "lis\xE4ksi");
    Stage_9 R(E);
    EXPECT_EQ(R.Opening_Rules(), Flow::Finished);
    EXPECT_EQ(E.token(2), ",");
    At("lis\xE4ksi", 1, "", {}, "in addition");
    Word(9, "lis\xE4ksi");
    const std::string closing = E.token(E.Source_Count);
    Stage_9 R2(E);
    EXPECT_EQ(R2.Opening_Rules(), Flow::Finished);
    EXPECT_EQ(E.token(E.Source_Count), closing);
    // Rule 7 empties the token two words ahead.
    At("v\xE4h\xE4n ajan j\xE4lkeen", 1, "", {}, "a bit");
    Word(5, "v\xE4h\xE4n");
    E.Pending_Word = "x";
    Stage_9 R3(E);
    EXPECT_EQ(R3.Opening_Rules(), Flow::Go_On);
    EXPECT_EQ(s(1), "little after");
    EXPECT_EQ(E.token(5), "");
    EXPECT_EQ(E.Word_Class, 5);
    // Rule 11 gives the first word's genitive its mark.
    At("talon", 1, "", {}, "house");
    Word(1, "talo");
    E.flag(1) = 1;
    Stage_9 R4(E);
    EXPECT_EQ(R4.Opening_Rules(), Flow::Finished);
    EXPECT_EQ(mark(1), "g1");
    // Rule 10.
    At("vaikutukset", 1, "", {}, "impact on");
    Word(1, "vaikutus");
    E.Pending_Word = "x";
    Stage_9 R5(E);
    EXPECT_EQ(R5.Opening_Rules(), Flow::Go_On);
    EXPECT_EQ(s(1), "impact");
    EXPECT_EQ(E.Plural_Flag, 1);
}

TEST_F(Stage_9_Test, ModalsInfinitivesJoins) {
    const Case cases[] = {
        // Rule 14.
        {"voi", Modals_Infinitives_Joins, "voi", 1, "", {}, "can", "", 3, "voida", 0, 0, "", nullptr, true, "can", "95", 0},
        // Rule 15: the modal two words back; not the one right before.
        {"modal two back", Modals_Infinitives_Joins, "voi h\xE4n tulla", 3, "9501", {"can", "he"}, "come", "", 3, "tulla",
         0, 0, "", nullptr, true, "can he come", "950103", 0},
        // Rule 17.
        {"former", Modals_Infinitives_Joins, "entinen presidentti", 2, "05", {"former"}, "president", "", 1, "presidentti",
         0, 0, "", nullptr, true, "former president", "01", 0},
        // Rule 20.
        {"able to", Modals_Infinitives_Joins, "kykenee tulemaan", 2, "03", {"is able"}, "come", "", 3, "tulla", 0, 0, "",
         nullptr, true, "is able to come", "0303", 0},
        // Rule 21.
        {"is to have", Modals_Infinitives_Joins, "on oltava", 2, "03", {"is going"}, "to have been", "", 3, "olla", 0, 0,
         "", nullptr, true, "is going to have been", "03", 0},
        // Rule 22: no second "to".
        {"after to", Modals_Infinitives_Joins, "haluaa tulla", 2, "03", {"wants to"}, "come", "", 3, "tulla", 0, 0, "",
         nullptr, true, "wants to come", "0303", 0},
        // Rule 23.
        {"supposed", Modals_Infinitives_Joins, "pit\xE4\xE4 tulla", 2, "03", {"is supposed"}, "come", "", 3, "tulla", 0, 0,
         "", nullptr, true, "is supposed to come", "0303", 0},
        // Rule 26: a modifier and a lower-case noun.
        {"modifier and noun", Modals_Infinitives_Joins, "iso talo", 2, "05", {"big"}, "house", "", 1, "talo", 0, 0, "",
         nullptr, true, "big house", "01", 0},
        {"modifier marked va", Modals_Infinitives_Joins, "iso talo", 2, "05", {"big"}, "house", "va", 1, "talo", 0, 0,
         "", nullptr, false, "big house", "05", 0},
        // Rule 25: the genitive before a capitalised word rendered in lower case.
        {"genitive before capital", Modals_Infinitives_Joins, "talon Kari", 2, "01", {"house"}, "rock", "", 1, "kari", 0,
         0, "", Previous_Genitive, false, "house rock", "88", 0},
        // Rule 24: a genitive whose number does not fit.
        {"genitive number", Modals_Infinitives_Joins, "n\xE4ki talon ikkunoiden", 3, "0301", {"saw", "house"}, "window",
         "", 1, "ikkuna", 0, 1, "", [](Engine& E) { E.flag(E.Output_Index) = 1; E.flag(E.Output_Index - 2) = 1; }, false,
         "saw house window", "0388", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 16: the pending preposition of an adessive before "on".
    At("talolla on", 1, "", {}, "house");
    Word(1, "talo");
    E.Pending_Word = "at";
    Stage_9 R(E);
    R.Modals_Infinitives_Joins();
    EXPECT_EQ(E.Pending_Word, "on");
}

TEST_F(Stage_9_Test, GenitivePhrasesPerfectsNumbers) {
    const Case cases[] = {
        // Rules 27 to 29: the genitive after the phrase.
        {"in the hands", Genitive_Phrases_Perfects_Numbers, "Matin k\xE4siss\xE4", 2, "01", {"Matti"}, "in the hands", "",
         1, "k\xE4si", 0, 0, "", Previous_Genitive, true, "in the hands of Matti", "01", 0},
        {"in the hands, no genitive", Genitive_Phrases_Perfects_Numbers, "Matti k\xE4siss\xE4", 2, "01", {"Matti"},
         "in the hands", "", 1, "k\xE4si", 0, 0, "", nullptr, false, "Matti in the hands", "01", 0},
        {"in memory of", Genitive_Phrases_Perfects_Numbers, "Matin muistoksi", 2, "01", {"Matti"}, "in memory of", "", 1,
         "muisto", 0, 0, "", Previous_Genitive, true, "in memory of the Matti", "01", 0},
        // Rule 31: the verb, " an " and the phrase, the noun after them.
        {"about-turn", Genitive_Phrases_Perfects_Numbers, "teki h\xE4n t\xE4ysk\xE4\xE4nn\xF6ksen", 3, "0301",
         {"made", "he"}, "about-turn", "", 1, "t\xE4ysk\xE4\xE4nn\xF6s", 0, 0, "", nullptr, true, "made an about-turn he",
         "0301", 0},
        // Rules 33 and 34: the current word's translation gives way.
        {"tilalle", Genitive_Phrases_Perfects_Numbers, "talon tilalle", 2, "01", {"house"}, "instead", "", 9, "tilalle", 0,
         0, "", Previous_Genitive, true, "in place of house", "88", 0},
        {"when intervening", Genitive_Phrases_Perfects_Numbers, "talon puuttuessa", 2, "01", {"house"},
         "when intervening", "", 9, "puuttua", 0, 0, "", Previous_Genitive, true, "when lacking house", "88", 0},
        // Rule 36: "does not" before a perfect verb.
        {"does not", Genitive_Phrases_Perfects_Numbers, "ei tullut", 2, "88", {"does not"}, "come", "", 3, "tulla", 2, 0,
         "", nullptr, false, "has not come", "88", 0},
        {"did", Genitive_Phrases_Perfects_Numbers, "h\xE4n tuli", 2, "88", {"he did go"}, "come", "", 3, "tulla", 2, 0, "",
         nullptr, false, "he had go come", "88", 0},
        // Rule 37.
        {"do with a held verb", Genitive_Phrases_Perfects_Numbers, "tekee", 1, "", {}, "does", "", 3, "tehd\xE4", 0, 0,
         "", [](Engine& E) { E.Held_Verb = "go"; }, true, "does", "88", 0},
        // Rule 40: a number joins its unmarked modifier.
        {"number after modifier", Genitive_Phrases_Perfects_Numbers, "yli 5", 2, "05", {"over"}, "5", "", 5, "5", 0, 0,
         "", nullptr, true, "over 5", "05", 0},
        {"number after marked modifier", Genitive_Phrases_Perfects_Numbers, "yli 5", 2, "05", {"over"}, "5", "pr", 5,
         "5", 0, 0, "", nullptr, false, "over 5", "05", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 27 clears the genitive taken in.
    At("Matin k\xE4siss\xE4", 2, "01", {"Matti"}, "in the hands", "g1");
    Word(1, "k\xE4si");
    E.flag(1) = 1;
    Stage_9 R(E);
    EXPECT_EQ(R.Genitive_Phrases_Perfects_Numbers(), Flow::Finished);
    EXPECT_EQ(E.flag(1), 0);
    EXPECT_EQ(mark(1), "  ");
    // Rule 39: "vuoteen" after a number, not after a word.
    At("5 vuoteen", 2, "05", {"5"}, "year");
    Word(1, "vuosi");
    Stage_9 R2(E);
    R2.Genitive_Phrases_Perfects_Numbers();
    EXPECT_EQ(E.Pending_Word, "for");
    EXPECT_EQ(E.Plural_Flag, 1);
    At("monta vuoteen", 2, "05", {"many"}, "year");
    Word(1, "vuosi");
    Stage_9 R3(E);
    R3.Genitive_Phrases_Perfects_Numbers();
    EXPECT_EQ(E.Pending_Word, "");
}

TEST_F(Stage_9_Test, AdverbsPluralVerbsPrepositions) {
    const Case cases[] = {
        // Rule 41.
        {"adverb after noun", Adverbs_Plural_Verbs_Prepositions, "talo nopeasti", 2, "01", {"house"}, "quickly", "", 5,
         "nopeasti", 0, 0, "", nullptr, true, "house quickly", "0105", 0},
        // Rule 42: the adverb, the preposition and the noun.
        {"adverb before noun", Adverbs_Plural_Verbs_Prepositions, "nopeasti talossa", 2, "05", {"quickly"}, "house", "", 1,
         "talo", 0, 0, "in", nullptr, true, "in the quickly house", "01", 0},
        // Rule 45: a plain plural verb.
        {"plural verb", Adverbs_Plural_Verbs_Prepositions, "menev\xE4t", 1, "", {}, "go", "", 3, "menn\xE4", 0, 0, "",
         nullptr, true, "go", "03", 0},
        // Rule 46 and Move_Ly_Adverb: after the auxiliary; before a one-word verb.
        {"adverb after auxiliary", Adverbs_Plural_Verbs_Prepositions, "menee nopeasti", 2, "03", {"is going"}, "quickly",
         "", 5, "nopeasti", 0, 0, "", nullptr, true, "is quickly going", "03", 0},
        {"adverb before verb", Adverbs_Plural_Verbs_Prepositions, "juoksi nopeasti", 2, "03", {"ran"}, "quickly", "", 5,
         "nopeasti", 0, 0, "", nullptr, true, "quickly ran", "03", 0},
        {"adverb after a non-auxiliary phrase", Adverbs_Plural_Verbs_Prepositions, "antoi nopeasti", 2, "03",
         {"gave up"}, "quickly", "", 5, "nopeasti", 0, 0, "", nullptr, false, "gave up quickly", "03", 0},
        // Rule 47: the first word begins with its preposition.
        {"preposition first", Adverbs_Plural_Verbs_Prepositions, "talon alla", 1, "", {}, "under the house", "", 9,
         "alla", 0, 0, "", Prepositions, true, "under the house", "01", 0},
        {"no preposition first", Adverbs_Plural_Verbs_Prepositions, "talon takana", 1, "", {}, "behind the house", "", 9,
         "takana", 0, 0, "", Prepositions, false, "behind the house", "", 0},
        // Rule 48: the second member of a hyphenated pair goes on in the first's slot.
        {"hyphenated pair", Adverbs_Plural_Verbs_Prepositions, "talo ja auto", 3, "8801", {"house", "and"}, "car", "", 1,
         "auto", 0, 0, "", [](Engine& E) { E.token(E.Source_Index - 3) = "- "; }, false, "house and car", "88", 0},
        // Rule 49.
        {"particle", Adverbs_Plural_Verbs_Prepositions, "kyll\xE4", 1, "", {}, "indeed", "", 8, "kyll\xE4", 0, 0, "",
         nullptr, true, "indeed", "88", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 44: a plural verb's possessor; rule 47's pending preposition.
    At("menev\xE4t", 1, "", {}, "go");
    Word(3, "menn\xE4");
    Stage_9 R(E);
    R.Adverbs_Plural_Verbs_Prepositions();
    EXPECT_EQ(E.Possessor_Pronoun, "their");
    At("talon alla", 1, "", {}, "under the house");
    Word(9, "alla");
    Prepositions(E);
    Stage_9 R2(E);
    R2.Adverbs_Plural_Verbs_Prepositions();
    EXPECT_EQ(E.Pending_Word, "under");
    EXPECT_EQ(mark(1), "pr");
    // Move_Ly_Adverb sets the flag only when it moved the adverb.
    At("juoksi nopeasti", 2, "03", {"ran"}, "quickly");
    Word(5, "nopeasti");
    E.Previous_Headword = "juoksi";
    long flag = 0;
    Move_Ly_Adverb(E, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(s(1), "ran");
}

TEST_F(Stage_9_Test, PendingPrepositionsGenitives) {
    const auto both_genitive = [](Engine& E) {
        E.flag(E.Output_Index) = 1;
        E.flag(E.Output_Index - 2) = 1;
        E.Finnish_Postpositions = " j\xE4lkeen edess\xE4 ";
    };
    const auto same_preposition = [](Engine& E) { E.Previous_Pending_Word = "in"; };
    const auto other_preposition = [](Engine& E) { E.Previous_Pending_Word = "on"; };
    const Case cases[] = {
        // Rule 50: the participle phrase behind its noun.
        {"participle phrase", Pending_Prepositions_Genitives, "talossa asuva mies", 3, "0105", {"in the house", "living"},
         "man", "prva", 1, "mies", 0, 0, "", nullptr, true, "man living in the house", "88", 0},
        // Rule 52: a genitive before a noun with a preposition.
        {"genitive and preposition", Pending_Prepositions_Genitives, "talon katolla", 2, "01", {"house"}, "roof", "g1", 1,
         "katto", 0, 0, "on", nullptr, true, "on the house roof", "88", 0},
        {"genitive after a verb's object", Pending_Prepositions_Genitives, "n\xE4ki talon katolla", 3, "0301",
         {"saw", "house"}, "roof", "  g1", 1, "katto", 0, 0, "on", nullptr, false, "saw house roof", "0301", 0},
        // Rule 54: an unmarked noun before a noun with a preposition.
        {"unmarked noun", Pending_Prepositions_Genitives, "talo katolla", 2, "01", {"house"}, "roof", "", 1, "katto", 0, 0,
         "on", nullptr, false, "house roof", "88", 0},
        // Rule 56.
        {"to be after a pending word", Pending_Prepositions_Genitives, "h\xE4n olla", 2, "01", {"he"}, "to be done", "",
         3, "olla", 0, 0, "", [](Engine& E) {
             E.Previous_Pending_Word = "would";
             E.Preposition_Columns = " in  on ";
         },
         true, "he to be done", "0188", 0},
        // Rule 60: a plural verb after punctuation.
        {"plural verb after a comma", Pending_Prepositions_Genitives, "talot menev\xE4t", 2, "01", {"houses"}, "go", "",
         3, "menn\xE4", 0, 1, "", Comma_Before, true, "houses, go", "0103", 0},
        // Rule 61: two genitives before a postposition.
        {"genitives before a postposition", Pending_Prepositions_Genitives, "talon oven edess\xE4", 2, "01", {"house"},
         "door", "", 1, "ovi", 0, 0, "", both_genitive, true, "house door", "01", 0},
        // Rule 64: the same preposition twice after a genitive.
        {"same preposition twice", Pending_Prepositions_Genitives, "kaupungin talossa kadussa", 3, "0101",
         {"city", "house"}, "street", "g1pr", 1, "katu", 0, 0, "in", same_preposition, true,
         "house street of the city", "88", 0},
        // Rule 65: a different preposition after the genitive phrase.
        {"different preposition", Pending_Prepositions_Genitives, "kaupungin talossa kadussa", 3, "0101",
         {"city", "house"}, "street", "g1pr", 1, "katu", 0, 0, "in", other_preposition, false,
         "house of the city  street", "8888", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_9_Test, NamesNumbersPastVerbs) {
    const Case cases[] = {
        // Rule 66: a name before another name.
        {"name before a name", Names_Numbers_Past_Verbs, "n\xE4ki iso Matti Virtanen", 3, "0105", {"saw", "big"}, "Matti",
         "", 2, "Matti", 0, 0, "", nullptr, true, "saw big Matti", "010501", 0},
        // Rule 68: a capitalised genitive after a genitive.
        {"genitive names", Names_Numbers_Past_Verbs, "Suomen Pankin", 2, "01", {"Finland"}, "Bank", "", 2, "Pankki", 0, 0,
         "", [](Engine& E) {
             E.flag(E.Output_Index) = 1;
             E.flag(E.Output_Index - 2) = 1;
         },
         true, "Finland Bank", "01", 0},
        // Rule 69: a genitive after a "to have" rendering.
        {"to have and genitive", Names_Numbers_Past_Verbs, "omistaa talon", 2, "03", {"to have owned"}, "house", "", 1,
         "talo", 0, 0, "", test::Genitive, true, "owned house", "01", 0},
        // Rule 70: a separated group of zeros.
        {"zeros", Names_Numbers_Past_Verbs, "10 000 euroa", 1, "", {}, "10", "", 5, "10", 0, 0, "x", nullptr, false,
         "10000", "", 2},
        // Rule 72: a proper name's code becomes a noun's.
        {"name code", Names_Numbers_Past_Verbs, "Matti ja", 2, "02", {"Matti"}, "and", "", 9, "ja", 0, 0, "", nullptr,
         false, "Matti and", "01", 0},
        // Rule 77: the year and "alkaen" are consumed.
        {"since the year", Names_Numbers_Past_Verbs, "vuodesta 2010 alkaen", 1, "", {}, "from year", "", 1, "vuosi", 0,
         0, "", nullptr, false, "since the year 2010", "", 4},
        // Rule 79: a simple-past verb.
        {"simple past", Names_Numbers_Past_Verbs, "h\xE4n k\xE4veli", 2, "01", {"he"}, "walk", "", 3, "k\xE4vell\xE4", 1,
         0, "", nullptr, true, "he walked", "0103", 0},
        // Rule 80: "however" after a perfect verb.
        {"however", Names_Numbers_Past_Verbs, "on tullut kuitenkin", 2, "03", {"has come"}, "however", "", 8,
         "kuitenkin", 0, 0, "", [](Engine& E) { E.Previous_Verb_Form_Code = 2; }, true, "however, has come", "03", 0},
        // Rule 81: a partitive object after a past participle.
        {"partitive object", Names_Numbers_Past_Verbs, "h\xE4n oli sy\xF6nyt kalaa", 3, "0103", {"he", "eaten"}, "fish",
         "  pp", 1, "kala", 0, 0, "", nullptr, false, "he eaten fish", "0103", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rules 73 and 74: the possessor of person nouns; a husband is a man.
    const struct {
        const char* word;
        const char* slot;
        const char* possessor;
    } persons[] = {{"tytt\xF6", "girl", "her"}, {"poika", "boy", "his"}, {"aviomies", "husband", "his"},
                   {"vaimo", "wife", "its"}};
    for (const auto& c : persons) {
        At(c.word, 1, "", {}, c.slot);
        Word(1, c.word);
        E.Pending_Word = "x";
        E.Possessor_Pronoun = "its";
        Stage_9 R(E);
        R.Names_Numbers_Past_Verbs();
        EXPECT_EQ(E.Possessor_Pronoun, c.possessor) << c.slot;
    }
    // Rule 71: the negation carried to "ole".
    At("sanoi ettei se ole", 2, "03", {"said"}, "that not");
    Word(9, "ettei");
    Stage_9 R3(E);
    R3.Names_Numbers_Past_Verbs();
    EXPECT_EQ(s(3), "that");
    EXPECT_EQ(E.token(E.Source_Index + 4), "ei ole");
}

TEST_F(Stage_9_Test, FirstWordAndEndOfTokens) {
    // The first word: no rule that reads the slot before it fires through a
    // fault, and no merge moves Output_Index below 1.
    At("Liisa", 1, "", {}, "Liisa");
    Word(2, "Liisa");
    E.Pending_Word = "in";
    Comma_Before(E);
    Stage_9 R(E);
    for (auto b : {&Stage_9::Opening_Rules, &Stage_9::Modals_Infinitives_Joins,
                   &Stage_9::Genitive_Phrases_Perfects_Numbers, &Stage_9::Adverbs_Plural_Verbs_Prepositions})
        if ((R.*b)() == Flow::Finished) break;
    EXPECT_GE(E.Output_Index, 1);
    EXPECT_EQ(s(1), "Liisa");
    // At the end of the token array the look-ahead of rule 13 reads no
    // token past the sentence: "during the year" stays as it is.
    At("vuoden", 1, "", {}, "during the year");
    Word(5, "vuosi");
    E.Source_Index = E.Source_Tokens.Hi() - 1;
    Stage_9 R2(E);
    EXPECT_EQ(R2.Opening_Rules(), Flow::Go_On);
    EXPECT_EQ(s(1), "during the year");
}

TEST_F(Stage_9_Test, TheStageHandsOnWhatItDoesNotFinish) {
    // The second word, a plain noun after a verb: the stage hands it on and
    // the later stages give it its code.
    At("n\xE4ki talot", 2, "03", {"saw"}, "houses");
    Word(1, "talo", 0, 1);
    E.Pending_Word = "x";
    Finnish_English_Rules_9(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    // A word a rule finishes gets one code only.
    At("kyll\xE4", 1, "", {}, "indeed");
    Word(8, "kyll\xE4");
    Finnish_English_Rules_9(E);
    EXPECT_EQ(codes(), "88");
    // A flag left by an earlier procedure of the chain does not end the
    // stage at the sub-stage without a code.
    At("n\xE4ki talot", 2, "03", {"saw"}, "houses");
    Word(1, "talo", 0, 1);
    E.Pending_Word = "x";
    E.Rule_Fired_Flag = 1;
    Finnish_English_Rules_9(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    EXPECT_EQ(E.Rule_Fired_Flag, 1);
}

}  // namespace
}  // namespace kv
