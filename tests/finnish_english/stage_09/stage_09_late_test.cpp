// Rule stage 9, the blocks of its rule list from rule 82 on: each block on
// small sentences in the making (the block run alone, so that what a later
// stage does cannot blur what the block did).
#include "finnish_english/stage_09/stage_09.h"
#include "finnish_english/stage_block_test.h"

namespace kv {
namespace {

using Block = test::Block;
using Case = test::Block_Case;
using Stage_9_Late_Test = test::Stage_Block_Test;
using test::Comma_Before;
using test::Genitive;
using test::Previous_Genitive;
using test::Previous_Noun;
using test::Previous_Plural;

using namespace stage_9;

// The blocks as the table rows take them.
const test::Block Infinitives_Negated_Be_Clauses = test::On_View<&Stage_9::Infinitives_Negated_Be_Clauses>;
const test::Block Pending_Phrases_When_Senses = test::On_View<&Stage_9::Pending_Phrases_When_Senses>;
const test::Block Genitive_Merges_Names_By_Participles =
    test::On_View<&Stage_9::Genitive_Merges_Names_By_Participles>;
const test::Block Fronted_Numbers_Negated_Perfects = test::On_View<&Stage_9::Fronted_Numbers_Negated_Perfects>;
const test::Block Forms_Of_Be_Question_Verbs = test::On_View<&Stage_9::Forms_Of_Be_Question_Verbs>;
const test::Block Participles_Agents_Past_Verbs = test::On_View<&Stage_9::Participles_Agents_Past_Verbs>;
const test::Block Hyphenated_Pairs_Possessives = test::On_View<&Stage_9::Hyphenated_Pairs_Possessives>;
const test::Block Passive_Past_Agreement = test::On_View<&Stage_9::Passive_Past_Agreement>;
const test::Block Negation_Perfects_Held_Verbs = test::On_View<&Stage_9::Negation_Perfects_Held_Verbs>;
const test::Block Before_Sub_Stage = test::On_View<&Stage_9::Before_Sub_Stage>;
const test::Block After_Sub_Stage = test::On_View<&Stage_9::After_Sub_Stage>;
const test::Block Conjunctions_Perfects_Quantities = test::On_View<&Stage_9::Conjunctions_Perfects_Quantities>;
const test::Block Possessive_Merges_Clause_Verbs = test::On_View<&Stage_9::Possessive_Merges_Clause_Verbs>;
const test::Block Negation_Degree_Words_Senses = test::On_View<&Stage_9::Negation_Degree_Words_Senses>;
const test::Block Genitives_Number_Words_Be = test::On_View<&Stage_9::Genitives_Number_Words_Be>;
const test::Block Particles_Participles_Coordination = test::On_View<&Stage_9::Particles_Participles_Coordination>;
const test::Block Senses_Perfects_Agreement = test::On_View<&Stage_9::Senses_Perfects_Agreement>;
const test::Block Negation_Modals_Senses = test::On_View<&Stage_9::Negation_Modals_Senses>;
const test::Block Closing_Rules = test::On_View<&Stage_9::Closing_Rules>;

// The previous word's state and the held words as a sentence's first word
// finds them, so that no case sees what the one before it left.
void Fresh(Engine& E) {
    E.Previous_Word_Class = 0;
    E.Previous_Plural_Flag = 0;
    E.Previous_Verb_Form_Code = 0;
    E.Previous_Pending_Word.clear();
    E.Previous_Headword.clear();
    E.Held_Verb.clear();
    E.Held_Question_Verb.clear();
    E.Possessor_Pronoun = "its";
    E.Pluralised_Token = 0;
}

TEST_F(Stage_9_Late_Test, InfinitivesNegatedBeClauses) {
    const Block b = Infinitives_Negated_Be_Clauses;
    const Case cases[] = {
        // Rule 82: an infinitive after the partitive of the previous word.
        {"infinitive after a partitive", b, "haluta lukea", 2, "03", {"want"}, "read", "", 3, "lukea", 0, 0, "",
         [](Engine& E) { E.Previous_Headword = "halu"; }, true, "want to read", "0303", 0},
        {"previous word in its base form", b, "haluta lukea", 2, "03", {"want"}, "read", "", 3, "lukea", 0, 0, "",
         [](Engine& E) { E.Previous_Headword = "haluta"; }, false, "want read", "03", 0},
        // Rule 84: "be" after a negation verb and a noun; the negation's slot
        // is emptied and made neutral.
        {"negated be", b, "ei kissa ole", 3, "7801", {"not", "cat"}, "be hungry", "", 3, "olla", 0, 0, "", nullptr,
         true, " cat is not hungry", "880103", 0},
        // Rule 86: a modifier before a genitive, after punctuation.
        {"modifier after a comma", b, "iso talon", 2, "05", {"big"}, "house", "", 1, "talo", 0, 0, "x",
         [](Engine& E) {
             Genitive(E);
             Comma_Before(E);
         },
         false, "big, house", "88", 0},
        {"modifier after a blank", b, "iso talon", 2, "05", {"big"}, "house", "", 1, "talo", 0, 0, "x", Genitive, false,
         "big house", "05", 0},
        // Rule 87: an infinitive after a neutral word.
        {"infinitive after 88", b, "jotta lukea", 2, "88", {"so that"}, "read", "", 3, "lukea", 0, 0, "", nullptr, true,
         "so that to read", "8803", 0},
        // Rule 91: a lower-case genitive joins the name before it.
        {"genitive after a name", b, "n\xE4ki Matti talon", 3, "0301", {"saw", "Matti"}, "house", "", 1, "talo", 0, 0,
         "", Genitive, true, "saw Matti house", "0301", 0},
        {"genitive after a lower-case word", b, "n\xE4ki kissa talon", 3, "0301", {"saw", "cat"}, "house", "", 1, "talo",
         0, 0, "x", Genitive, false, "saw cat house", "0301", 0},
        // Rule 92: "luo" as "create".
        {"create", b, "h\xE4n luo", 2, "29", {"he"}, "place", "", 1, "luo", 0, 0, "x", nullptr, false, "he create",
         "29", 0},
        // Rule 93: "tulen" two words on is consumed.
        {"open fire", b, "avasi kovan tulen", 1, "", {}, "open", "", 3, "avata", 1, 0, "x", nullptr, false, "open fire",
         "", 2},
        {"open at the end", b, "avasi", 1, "", {}, "open", "", 3, "avata", 1, 0, "x", nullptr, false, "open", "", 0},
        // Rule 96: "when" before a genitive and the verb in the past.
        {"when clause", b, "talon k\xE4veli", 2, "01", {"house"}, "walk", "", 3, "k\xE4vell\xE4", 3, 0, "when",
         Previous_Genitive, true, "when house walked", "0103", 0},
        {"when without a genitive", b, "talo k\xE4veli", 2, "01", {"house"}, "walk", "", 3, "k\xE4vell\xE4", 3, 0, "when",
         nullptr, false, "house walk", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 88: a verb whose source is its headword and "a" is plural.
    At("lapset leikkia", 2, "01", {"children"}, "play");
    Word(3, "leikki");
    Stage_9 R(E);
    R.Infinitives_Negated_Be_Clauses();
    EXPECT_EQ(E.Plural_Flag, 1);
    // Rule 93 moves the word between into the place of "tulen".
    At("avasi kovan tulen", 1, "", {}, "open");
    Word(3, "avata", 1);
    E.Pending_Word = "x";
    Stage_9 R2(E);
    R2.Infinitives_Negated_Be_Clauses();
    EXPECT_EQ(E.token(5), "kovan");
    EXPECT_EQ(E.token(E.Source_Index), "kovan");
}

TEST_F(Stage_9_Late_Test, PendingPhrasesWhenSenses) {
    const Block b = Pending_Phrases_When_Senses;
    const Case cases[] = {
        // Rule 97: a possessive before a verb is a noun again.
        {"possessive before a verb", b, "Johnin auto ajaa", 3, "0388", {"sees", "John's car"}, "drive", "", 3, "ajaa",
         0, 0, "x", nullptr, false, "sees John's car drive", "0301", 0},
        // Rule 98: the pending phrase goes into the modifier before the noun.
        {"pending phrase merged", b, "isossa talossa", 2, "05", {"in big"}, "house", "", 1, "talo", 0, 0, "in the",
         [](Engine& E) { E.Previous_Pending_Word = "in"; }, true, "in the big house", "01", 0},
        {"pending phrase, capitals", b, "isossa talossa", 2, "05", {"In big"}, "house", "", 1, "talo", 0, 0, "in the",
         [](Engine& E) { E.Previous_Pending_Word = "in"; }, true, "In big house", "01", 0},
        // Rule 99: "in the" after an "on" phrase.
        {"in the after on", b, "p\xF6yd\xE4ll\xE4 isossa", 2, "01", {"on table"}, "big", "", 5, "iso", 0, 0, "in",
         nullptr, true, "on table in the big", "0101", 0},
        {"in without on", b, "p\xF6yt\xE4 isossa", 2, "01", {"table"}, "big", "", 5, "iso", 0, 0, "in", nullptr, false,
         "table big", "01", 0},
        // Rule 102: "regardless of" goes into the "from" phrase.
        {"regardless of", b, "talosta huolimatta", 2, "01", {"from house"}, "regardless of", "", 8, "huolimatta", 0, 0,
         "", [](Engine& E) { E.Previous_Pending_Word = "from"; }, true, "regardless of house", "01", 0},
        // Rule 103: a noun before a capitalised genitive.
        {"before a capitalised genitive", b, "talo Matin", 2, "01", {"house"}, "Matti", "", 2, "Matti", 0, 0, "x",
         Genitive, false, "house Matti", "88", 0},
        // Rule 104: "much" before a plural; the rules after see the phrase.
        {"a lot of", b, "paljon taloja", 2, "05", {"much"}, "houses", "", 1, "talo", 0, 1, "x", nullptr, false,
         "a lot of houses", "", 0},
        {"much before a singular", b, "paljon taloa", 2, "05", {"much"}, "house", "", 1, "talo", 0, 0, "x", nullptr,
         false, "much house", "05", 0},
        // Rule 105: "osa" opening the sentence.
        {"some", b, "osa talosta", 1, "", {}, "part", "", 1, "osa", 0, 0, "x", nullptr, true, "some", "05", 0},
        {"part later on", b, "iso osa", 2, "05", {"big"}, "part", "", 1, "osa", 0, 0, "x", nullptr, false, "big part",
         "05", 0},
        // Rules 106 and 107.
        {"have been made", b, "talot tehtiin", 2, "01", {"houses"}, "has been made", "", 3, "tehd\xE4", 0, 0, "",
         Previous_Plural, true, "houses have been made", "0103", 0},
        {"has been made", b, "talo tehtiin", 2, "01", {"house"}, "has been made", "", 3, "tehd\xE4", 0, 0, "", nullptr,
         true, "house has been made", "0103", 0},
        // Rules 108 to 110: senses before a number.
        {"expect", b, "odottaa 5", 1, "", {}, "wait", "", 3, "odottaa", 0, 0, "x", nullptr, false, "expect", "", 0},
        {"fell", b, "laski noin 5", 1, "", {}, "calculated", "", 3, "laskea", 0, 0, "x", nullptr, false, "fell", "", 0},
        {"wait, no number", b, "odottaa 0", 1, "", {}, "wait", "", 3, "odottaa", 0, 0, "x", nullptr, false, "wait", "",
         0},
        // Rule 111.
        {"January", b, "Tammikuussa", 1, "", {}, "oak month", "", 1, "tammikuu", 0, 0, "x", nullptr, false,
         "January month", "", 0},
        {"oak, lower case", b, "tammikuussa", 1, "", {}, "oak month", "", 1, "tammikuu", 0, 0, "x", nullptr, false,
         "oak month", "", 0},
        // Rule 112.
        {"affect", b, "s\xE4\xE4 koski", 2, "01", {"weather"}, "rapids", "", 1, "koski", 0, 0, "x",
         [](Engine& E) { E.Previous_Headword = "s\xE4\xE4"; }, false, "weather affect", "01", 0},
        {"rapids after an inflected word", b, "s\xE4\xE4n koski", 2, "01", {"weather"}, "rapids", "", 1, "koski", 0, 0,
         "x", [](Engine& E) { E.Previous_Headword = "s\xE4\xE4"; }, false, "weather rapids", "01", 0},
        // Rule 114: "the" before a genitive after an auxiliary and a verb.
        {"the before a genitive", b, "on n\xE4hnyt talon", 3, "9503", {"has", "seen"}, "house", "", 1, "talo", 0, 0,
         "", Genitive, true, "has seen the house", "950301", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 101: a pending "when" is placed once, before the genitive.
    At("talon tullessa", 2, "01", {"house"}, "coming");
    Word(1, "tulo");
    E.Pending_Word = "when";
    Previous_Genitive(E);
    Stage_9 R(E);
    R.Pending_Phrases_When_Senses();
    EXPECT_EQ(s(1), "when house");
    EXPECT_EQ(E.Pending_Word, "");
}

TEST_F(Stage_9_Late_Test, GenitiveMergesNamesByParticiples) {
    const Block b = Genitive_Merges_Names_By_Participles;
    const Case cases[] = {
        // Rules 115 and 119: senses after a number.
        {"page", b, "5 sivu", 2, "05", {"5"}, "side", "", 1, "sivu", 0, 0, "x", nullptr, false, "5 page", "05", 0},
        {"side, no number", b, "talon sivu", 2, "01", {"house"}, "side", "", 1, "sivu", 0, 0, "x", nullptr, false,
         "house side", "01", 0},
        // Rule 118: a genitive joins the pronoun before it.
        {"genitive after a pronoun", b, "h\xE4nen talonsa", 2, "98", {"his"}, "house", "", 1, "talo", 0, 0, "",
         Genitive, true, "his house", "01", 0},
        // Rules 122, 123 and 126: fixed words finished.
        {"became apparent", b, "talo selvisi", 2, "01", {"house"}, "became apparent", "", 3, "selvit\xE4", 0, 0, "",
         nullptr, true, "house became apparent", "0103", 0},
        {"opposition", b, "talo opposition", 2, "01", {"house"}, "opposition", "", 1, "oppositio", 0, 0, "", Genitive,
         true, "house opposition", "0101", 0},
        {"in the years", b, "vuosina", 1, "", {}, "in the years", "", 1, "vuosi", 0, 0, "x", nullptr, true,
         "in the years", "05", 0},
        // Rule 125: verbs in lower case.
        {"verb in lower case", b, "talo tuli", 2, "01", {"house"}, "Has Come", "", 3, "tulla", 2, 0, "x", nullptr, false,
         "house has come", "01", 0},
        // Rule 127: "'s" between a genitive noun and a modifier.
        {"'s", b, "n\xE4ki Johnin ison", 3, "0301", {"saw", "John"}, "big", "  g1", 5, "iso", 0, 0, "x", Genitive,
         false, "saw John's big", "03", 0},
        // Rule 128: two capitalised words, the second a genitive.
        {"two names", b, "Matti Virtasen", 2, "01", {"Matti"}, "Virtanen", "", 2, "Virtanen", 0, 0, "x", Genitive,
         false, "Matti Virtanen", "", 0},
        {"name after a genitive", b, "Matin Virtasen", 2, "01", {"Matti"}, "Virtanen", "", 2, "Virtanen", 0, 0, "x",
         [](Engine& E) {
             Genitive(E);
             Previous_Genitive(E);
         },
         false, "Matti Virtanen", "01", 0},
        // Rule 129: a participle in " by", joined to a comparative first.
        {"participle in by", b, "talo rakentama", 2, "01", {"house"}, "built by", "", 3, "rakentaa", 0, 0, "x", nullptr,
         true, "house built by", "0103", 0},
        {"participle after a comparative", b, "isomman rakentama", 2, "05", {"bigger"}, "built by", "", 3, "rakentaa", 0,
         0, "x", [](Engine& E) { E.Previous_Word_Class = 5; }, true, "bigger built by", "03", 0},
        // Rule 132.
        {"niemi", b, "niemi", 1, "", {}, "peninsula", "", 1, "niemi", 0, 0, "x", nullptr, false, "niemi", "", 0},
        // Rule 133: "to have" joins a perfect verb before it.
        {"to have after a perfect", b, "on tullut omistaa", 2, "03", {"has come"}, "to have owned", "", 3, "omistaa", 0,
         0, "x", [](Engine& E) { E.Previous_Verb_Form_Code = 2; }, true, "has come to have owned", "03", 0},
        {"to have after another verb", b, "tuli omistaa", 2, "03", {"came"}, "to have owned", "", 3, "omistaa", 0, 0,
         "x", [](Engine& E) { E.Previous_Verb_Form_Code = 1; }, false, "came to have owned", "03", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rules 120 and 131: the object two words on is taken with the verb.
    At("pit\xE4\xE4 huomenna puheen", 1, "", {}, "he considers");
    Word(3, "pit\xE4\xE4");
    E.Pending_Word = "x";
    Stage_9 R(E);
    EXPECT_EQ(R.Genitive_Merges_Names_By_Participles(), Flow::Go_On);
    EXPECT_EQ(s(1), "he will be giving a speech");
    EXPECT_EQ(E.token(5), "");
    At("pit\xE4\xE4 puheen", 1, "", {}, "he considers");
    Word(3, "pit\xE4\xE4");
    E.Pending_Word = "x";
    Stage_9 R2(E);
    R2.Genitive_Merges_Names_By_Participles();
    EXPECT_EQ(s(1), "he considers");
    // Rule 124: a capitalised one-word verb is taken for a name.
    At("talo Juha", 2, "01", {"house"}, "Juha");
    Word(3, "juhata");
    E.Pending_Word = "x";
    Stage_9 R3(E);
    R3.Genitive_Merges_Names_By_Participles();
    EXPECT_EQ(E.Word_Class, 2);
    EXPECT_EQ(s(3), "Juha");
    // Rule 117: the previous mark goes after a verb with a pending word.
    At("talo tuli", 2, "03", {"came"}, "house", "pt");
    Word(1, "talo");
    E.Previous_Pending_Word = "he";
    E.Previous_Verb_Form_Code = 0;
    E.Pending_Word = "x";
    Stage_9 R4(E);
    R4.Genitive_Merges_Names_By_Participles();
    EXPECT_EQ(mark(1), "  ");
}

TEST_F(Stage_9_Late_Test, FrontedNumbersNegatedPerfects) {
    const Block b = Fronted_Numbers_Negated_Perfects;
    const Case cases[] = {
        // Rule 134: a fronted phrase goes behind the noun phrase.
        {"fronted phrase", b, "puutarhassa iso koira", 3, "0105", {"in the garden", "big"}, "dog", "pr  ", 1, "koira",
         0, 0, "", nullptr, true, "big dog in the garden", "88", 0},
        {"fronted phrase after a comma", b, "puutarhassa iso koira", 3, "0105", {"in the garden", "big"}, "dog", "pr  ",
         1, "koira", 0, 0, "",
         [](Engine& E) { E.slot(E.Output_Index - 3) = ", "; }, false, "in the garden, big dog", "0105", 0},
        // Rule 135: a genitive before a noun after punctuation.
        {"genitive before a comma", b, "talon koira", 2, "01", {"house"}, "dog", "", 1, "koira", 0, 0, "x",
         [](Engine& E) {
             Previous_Genitive(E);
             Comma_Before(E);
         },
         false, "house, dog", "88", 0},
        // Rule 137: a name joined after a pending "to".
        {"New York", b, "menee New Yorkiin", 3, "0301", {"goes", "New"}, "York", "", 2, "York", 0, 0, "to", nullptr,
         false, "goes New York", "03", 0},
        // Rule 139: negated perfects.
        {"is no before a perfect", b, "siell\xE4 ei talo ollut", 3, "0101", {"there is no", "house"}, "been", "", 3,
         "olla", 2, 0, "", nullptr, false, "there has not house been", "0101", 0},
        {"no from ei", b, "h\xE4n ei tullut", 3, "2978", {"he", "no"}, "come", "", 3, "tulla", 2, 0, "", nullptr, false,
         "he has not come", "2988", 0},
        {"no from eiv\xE4t", b, "he eiv\xE4t tulleet", 3, "2978", {"they", "no"}, "come", "", 3, "tulla", 2, 0, "",
         nullptr, false, "they have not come", "2988", 0},
        // Rules 140 and 141: numbers joined.
        {"5 ja 6", b, "5 ja 6", 3, "0588", {"5", "and"}, "6", "", 5, "6", 0, 0, "x", nullptr, true, "5 and 6", "0588", 0},
        {"viisi ja kuusi", b, "viisi ja kuusi", 3, "0588", {"five", "and"}, "six", "", 5, "kuusi", 0, 0, "x", nullptr,
         false, "five and six", "0588", 0},
        {"and after a digit", b, "2010 ja", 2, "05", {"2010"}, "and", "", 9, "ja", 0, 0, "x", nullptr, true, "2010 and",
         "05", 0},
        {"and after a number word", b, "viisi ja", 2, "05", {"five"}, "and", "", 9, "ja", 0, 0, "x", nullptr, false,
         "five and", "05", 0},
        // Rule 142.
        {"must", b, "piti h\xE4nen tulla", 3, "0329", {"held", "he"}, "come", "", 3, "tulla", 0, 0, "", nullptr, false,
         "must he come", "0329", 0},
        // Rule 144: "be" agrees with "their".
        {"their are", b, "heid\xE4n olla iso", 2, "98", {"their"}, "be big", "", 3, "olla", 0, 0, "",
         [](Engine& E) { E.Possessor_Pronoun = "their"; }, true, "their are big", "9803", 0},
        // Rules 145 and 146: "the" and the modifier joined before a plural.
        {"the before a plural", b, "pieni talot", 2, "05", {"a small"}, "houses", "", 1, "talo", 0, 1, "x", nullptr,
         false, "the small houses", "05", 0},
        {"modifier joined to a plural", b, "pienet talot", 2, "05", {"small"}, "house", "", 1, "talo", 0, 1, "", nullptr,
         true, "small houses", "01", 0},
        {"marked modifier", b, "kaksi talot", 2, "05", {"two"}, "houses", "Nu", 1, "talo", 0, 1, "", nullptr, false,
         "two houses", "05", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 147: a verb that ends its clause after a singular noun.
    At("koira haukkuu", 2, "01", {"dog"}, "bark");
    Word(3, "haukkua");
    Stage_9 R(E);
    EXPECT_EQ(R.Fronted_Numbers_Negated_Perfects(), Flow::Finished);
    EXPECT_EQ(codes(), "0103");
    EXPECT_EQ(E.Plural_Flag, 1);
    At("koira haukkuu kovaa", 2, "01", {"dog"}, "bark");
    Word(3, "haukkua");
    Stage_9 R2(E);
    EXPECT_EQ(R2.Fronted_Numbers_Negated_Perfects(), Flow::Go_On);
    // Rule 143.
    At("heid\xE4n", 1, "", {}, "their");
    Word(29, "he");
    E.Pending_Word = "x";
    Stage_9 R3(E);
    R3.Fronted_Numbers_Negated_Perfects();
    EXPECT_EQ(E.Possessor_Pronoun, "their");
}

TEST_F(Stage_9_Late_Test, FormsOfBeQuestionVerbs) {
    const Block b = Forms_Of_Be_Question_Verbs;
    const Case cases[] = {
        // Rule 148.
        {"is after a singular", b, "kissa on v\xE4synyt", 2, "01", {"cat"}, "be tired", "", 3, "olla", 0, 0, "", nullptr,
         true, "cat is tired", "0103", 0},
        {"are after a plural", b, "kissat ovat v\xE4syneit\xE4", 2, "01", {"cats"}, "be tired", "", 3, "olla", 0, 0, "",
         Previous_Plural, true, "cats are tired", "0103", 0},
        // Rule 149: the held question verb goes with its subject.
        {"held question verb", b, "tekeek\xF6 Matti ty\xF6t\xE4", 3, "9501", {"do", "Matti"}, "work", "", 1, "ty\xF6",
         0, 0, "x", [](Engine& E) { E.Held_Question_Verb = "do"; }, false, "does Matti do work", "9588", 0},
        {"held verb, plural subject", b, "tekev\xE4tk\xF6 he ty\xF6t\xE4", 3, "9501", {"do", "they"}, "work", "", 1,
         "ty\xF6", 0, 0, "x",
         [](Engine& E) {
             E.Held_Question_Verb = "do";
             E.Previous_Plural_Flag = 1;
         },
         false, "do they do work", "9588", 0},
        // Rule 150: a plural passive.
        {"plural passive", b, "talot k\xE4veltiin", 2, "01", {"houses"}, "walk", "", 3, "k\xE4vell\xE4", 2, 0, "is",
         Previous_Plural, true, "houses are walked", "0103", 0},
        // Rule 151.
        {"were", b, "he olivat", 2, "29", {"they"}, "be", "", 3, "olla", 0, 0, "", nullptr, true, "they were", "2995", 0},
        {"Olivat", b, "Olivat", 1, "", {}, "be", "", 3, "olla", 0, 0, "x", nullptr, false, "be", "", 0},
        // Rule 155.
        {"troop", b, "Suomen ryhm\xE4", 2, "01", {"Finland"}, "group", "", 1, "ryhm\xE4", 0, 0, "", Previous_Genitive,
         false, "Finland troop", "01", 0},
        // Rule 158.
        {"is not before a perfect", b, "ei ole tullut", 3, "9501", {"is not", "x"}, "come", "", 3, "tulla", 2, 0, "y",
         nullptr, false, "has not x come", "9501", 0},
        // Rule 159: a noun that had a pending word, before punctuation.
        {"noun before punctuation", b, "talossa, kissa", 2, "01", {"in house"}, "cat", "", 1, "kissa", 0, 0, "",
         [](Engine& E) {
             E.Previous_Pending_Word = "in";
             Comma_Before(E);
         },
         false, "in house, cat", "88", 0},
        // Rule 161: a final " is" in a slot of its own.
        {"final is", b, "talo on", 1, "", {}, "house is", "", 1, "talo", 0, 0, "", nullptr, true, "house is is", "8895",
         0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 157: a pending "his" after a possessive, compared in lower case.
    At("HIS iso talo", 3, "9805", {"HIS", "big"}, "house");
    Word(1, "talo");
    E.Pending_Word = "his";
    Stage_9 R(E);
    R.Forms_Of_Be_Question_Verbs();
    EXPECT_EQ(E.Pending_Word, "");
    // Rule 154: a genitive after "as" is released.
    At("kuin talon kissa", 2, "01", {"house"}, "cat", "g1");
    Word(1, "kissa");
    E.Previous_Pending_Word = "as";
    E.Pending_Word = "x";
    Previous_Genitive(E);
    Stage_9 R2(E);
    R2.Forms_Of_Be_Question_Verbs();
    EXPECT_EQ(E.flag(1), 0);
    EXPECT_EQ(mark(1), "  ");
    // Rule 160.
    At("eiv\xE4t", 1, "", {}, "no");
    Word(78, "ei");
    E.Pending_Word = "x";
    Stage_9 R3(E);
    R3.Forms_Of_Be_Question_Verbs();
    EXPECT_EQ(E.Possessor_Pronoun, "their");
}

TEST_F(Stage_9_Late_Test, ParticiplesAgentsPastVerbs) {
    const Block b = Participles_Agents_Past_Verbs;
    const Case cases[] = {
        // Rule 163: a verbal noun before its genitive, ahead of a postposition.
        {"-misen before a postposition", b, "talon rakentamisen j\xE4lkeen", 2, "01", {"house"}, "building", "", 1,
         "rakentaminen", 0, 0, "x", Previous_Genitive, true, "building house", "01", 0},
        {"-misen before a comma", b, "talon rakentamisen, j\xE4lkeen", 2, "01", {"house"}, "building", "", 1,
         "rakentaminen", 0, 0, "x",
         [](Engine& E) {
             Previous_Genitive(E);
             E.token(E.Source_Index + 1) = ", ";
         },
         false, "house building", "01", 0},
        // Rule 164: a participle in -van opening the sentence.
        {"opening participle", b, "tulevan viikon", 1, "", {}, "to be coming", "", 3, "tulla", 0, 0, "x", nullptr, false,
         "coming", "", 0},
        // Rule 166: "since the" before a year.
        {"since the", b, "1990 alkaen", 2, "05", {"1990"}, "while starting", "", 3, "alkaa", 0, 0, "x", nullptr, true,
         "since the 1990", "88", 0},
        {"while starting after a noun", b, "vuodesta alkaen", 2, "01", {"the year"}, "while starting", "", 3, "alkaa", 0,
         0, "x", nullptr, false, "the year while starting", "01", 0},
        // Rules 168 and 169.
        {"has set", b, "h\xE4n asetti", 2, "29", {"he"}, "has set", "", 3, "asettaa", 0, 0, "x", nullptr, true,
         "he has set", "2903", 0},
        {"don't", b, "\xE4l\xE4", 1, "", {}, "don't", "", 78, "ei", 0, 0, "x", nullptr, true, "don't", "78", 0},
        // Rule 171.
        {"over", b, "reilu 5", 1, "", {}, "fair", "", 5, "reilu", 0, 0, "x", nullptr, false, "over", "", 0},
        // Rules 173 and 175: "is" after a plural noun.
        {"is tired after a plural", b, "kissat ovat", 2, "01", {"cats"}, "is tired", "", 95, "olla", 0, 0, "x",
         [](Engine& E) {
             E.Previous_Plural_Flag = 1;
             E.Previous_Word_Class = 1;
         },
         false, "cats are tired", "01", 0},
        {"is after a plural", b, "kissat ovat", 2, "01", {"cats"}, "is", "", 95, "olla", 0, 0, "x", Previous_Plural,
         false, "cats are", "01", 0},
        // Rule 176: "by" before the genitive it governs.
        {"passive agent", b, "kirjailijan kirjoittama", 2, "01", {"writer"}, "written by", "g1", 3, "kirjoittaa", 0, 0,
         "x", nullptr, true, "written by the writer", "88", 0},
        // Rule 177 and 178.
        {"in addition", b, "lis\xE4ksi", 1, "", {}, "In addition to", "", 9, "lis\xE4ksi", 0, 0, "x", nullptr, false,
         "in addition", "", 0},
        {"particle of two words", b, "sen sijaan", 1, "", {}, "instead", "", 8, "sijaan", 0, 0, "x",
         [](Engine& E) { E.token(E.Source_Index) = "sen sijaan"; }, true, "instead", "88", 0},
        // Rule 179: a verb in the simple past.
        {"simple past", b, "h\xE4n k\xE4veli", 2, "29", {"he"}, "walk", "", 3, "k\xE4vell\xE4", 1, 0, "", nullptr, true,
         "he walked", "2903", 0},
        // Rules 180 and 181: the opening phrase and its genitive chain.
        {"genitive chain", b, "Suomessa presidentin valta on", 3, "8801", {"in Finland", "president"}, "power", "prg1",
         1, "valta", 0, 0, "", nullptr, true, "power of the president in Finland", "88", 0},
        {"genitive chain, plural", b, "Suomessa presidentin vallat on", 3, "8801", {"in Finland", "president"}, "power",
         "prg1", 1, "valta", 0, 0, "", [](Engine& E) { E.Plural_Flag = 1; }, true, "powers of president in Finland",
         "88", 0},
        {"genitive chain with a modifier", b, "Suomessa presidentin suuri valta on", 4, "880105",
         {"in Finland", "president", "great"}, "power", "prg1", 1, "valta", 0, 0, "", nullptr, true,
         "great power of the president in Finland", "88", 0},
        {"no chain without the marks", b, "Suomessa presidentin valta on", 3, "8801", {"in Finland", "president"},
         "power", "", 1, "valta", 0, 0, "", nullptr, false, "in Finland president power", "8801", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 180 leaves a comma after the chain and clears the marks.
    At("Suomessa presidentin valta on", 3, "8801", {"in Finland", "president"}, "power", "prg1");
    Word(1, "valta");
    Stage_9 R(E);
    EXPECT_EQ(R.Participles_Agents_Past_Verbs(), Flow::Finished);
    EXPECT_EQ(E.token(E.Source_Index + 1), ", ");
    EXPECT_EQ(marks(1, 4), "    ");
    EXPECT_EQ(E.Rule_Fired_Flag, 1);
    // At the last word the comma does not replace the closing mark.
    At("Suomessa presidentin valta", 3, "8801", {"in Finland", "president"}, "power", "prg1");
    Word(1, "valta");
    const std::string closing = E.token(E.Source_Count);
    Stage_9 R2(E);
    EXPECT_EQ(R2.Participles_Agents_Past_Verbs(), Flow::Finished);
    EXPECT_EQ(E.token(E.Source_Count), closing);
}

TEST_F(Stage_9_Late_Test, HyphenatedPairsPossessives) {
    const Block b = Hyphenated_Pairs_Possessives;
    const auto hyphen_before_pair = [](Engine& E) { E.token(E.Source_Index - 3) = "- "; };
    const Case cases[] = {
        // Rule 182.
        {"September", b, "syys lokakuu", 1, "", {}, "autumn", "", 1, "syksy", 0, 0, "x",
         [](Engine& E) { E.token(E.Source_Index + 1) = "- "; }, false, "September", "", 0},
        // Rule 183: "for" and a -minen noun before its genitive.
        {"for before a genitive", b, "talon rakentamisesta", 2, "01", {"house"}, "building", "", 1, "rakentaminen", 0, 0,
         "", Previous_Genitive, true, "for building house", "88", 0},
        // Rule 186: a hyphenated pair with "and" goes on as one word.
        {"hyphenated pair", b, "kala ja liharuoat", 3, "0188", {"fish", "and"}, "meat dishes", "", 1, "liharuoka", 0, 0,
         "x", hyphen_before_pair, false, "fish and meat dishes", "", 0},
        {"pair without the hyphen", b, "kala ja liharuoat", 3, "0188", {"fish", "and"}, "meat dishes", "", 1,
         "liharuoka", 0, 0, "x", nullptr, false, "fish and meat dishes", "0188", 0},
        // Rule 187: "have" before an illative.
        {"are before an illative", b, "kotiaan kohti", 2, "03", {"have home"}, "toward", "", 9, "kohti", 0, 0, "x",
         [](Engine& E) { E.Previous_Word_Class = 1; }, false, "are home toward", "03", 0},
        // Rule 188: an article-led word after a verb.
        {"article-led word", b, "n\xE4ki talon kissa", 3, "0301", {"saw", "the house"}, "cat", "", 1, "kissa", 0, 0, "in",
         [](Engine& E) { E.Preposition_Columns = " in  on  under from "; }, false, "saw the house cat", "0388", 0},
        // Rule 189: the possessive ending.
        {"'s", b, "talo Johnin iso", 3, "0101", {"house", "John"}, "big", "  g1", 5, "iso", 0, 0, "",
         [](Engine& E) {
             Genitive(E);
             E.Previous_Plural_Flag = 0;
         },
         true, "house John's big", "0105", 0},
        {"'", b, "talo poikien iso", 3, "0101", {"house", "boys"}, "big", "  g1", 5, "iso", 0, 0, "",
         [](Engine& E) {
             Genitive(E);
             E.Previous_Plural_Flag = 1;
         },
         true, "house boys' big", "0105", 0},
        // Rule 190: "over" with a number word.
        {"over five", b, "yli viisi", 2, "05", {"over"}, "five", "", 5, "viisi", 0, 0, "x",
         [](Engine& E) { E.Number_Words = " five "; }, true, " over five", "05", 0},
        // Rule 191: a "from" phrase and a "to" phrase.
        {"from and to", b, "Helsingist\xE4 Turkuun", 2, "01", {"from Helsinki"}, "Turku", "", 2, "Turku", 0, 0, "to",
         [](Engine& E) { E.Previous_Pending_Word = "from"; }, true, "from Helsinki to Turku", "01", 0},
        // Rule 192: a participle in -van without "to be".
        {"participle without to be", b, "talo tulevan", 2, "01", {"house"}, "to be coming", "", 3, "tulla", 0, 0, "x",
         [](Engine& E) { E.Previous_Pending_Word = "in"; }, true, "house coming", "0105", 0},
        // Rule 193: noun, participle and noun in the order last, middle, first.
        {"noun, participle, noun", b, "mies juokseva koira", 3, "0105", {"man", "running"}, "dog", "  va", 1, "koira", 0,
         0, "", nullptr, true, "dog running man", "88", 0},
        {"no participle mark", b, "mies juokseva koira", 3, "0105", {"man", "running"}, "dog", "", 1, "koira", 0, 0, "",
         nullptr, false, "man running dog", "0105", 0},
        // Rule 194.
        {"to be off a participle", b, "tunnettu iso", 2, "92", {"to be known"}, "big", "", 5, "iso", 0, 0, "x", Genitive,
         false, "known big", "05", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 183 without a genitive only makes "for" pending.
    At("talo rakentamisesta", 2, "01", {"house"}, "building");
    Word(1, "rakentaminen");
    Stage_9 R(E);
    EXPECT_EQ(R.Hyphenated_Pairs_Possessives(), Flow::Go_On);
    EXPECT_EQ(E.Pending_Word, "for");
    // Rule 193 clears the marks of the two words.
    At("mies juokseva koira", 3, "0105", {"man", "running"}, "dog", "  va");
    Word(1, "koira");
    Stage_9 R2(E);
    EXPECT_EQ(R2.Hyphenated_Pairs_Possessives(), Flow::Finished);
    EXPECT_EQ(marks(1, 4), "    ");
}

TEST_F(Stage_9_Late_Test, PassivePastAgreement) {
    const Block b = Passive_Past_Agreement;
    const Case cases[] = {
        // Rules 195 and 197: the passive past in -iin.
        {"were after a plural", b, "talot rakennettiin", 2, "01", {"houses"}, "was built", "", 9, "rakentaa", 0, 0, "",
         Previous_Plural, true, "houses were built", "0103", 0},
        {"first word keeps was", b, "rakennettiin", 1, "", {}, "was built", "", 9, "rakentaa", 0, 0, "",
         Previous_Plural, true, "was built", "03", 0},
        // Rule 196.
        {"are after a plural", b, "talot ovat", 2, "01", {"houses"}, "is big", "", 95, "olla", 0, 0, "x",
         Previous_Plural, true, "houses are big", "0188", 0},
        {"is after a singular", b, "talo on", 2, "01", {"house"}, "is big", "", 95, "olla", 0, 0, "x", nullptr, false,
         "house is big", "01", 0},
        // Rule 198: "ne" is consumed.
        {"them", b, "n\xE4ki ne", 1, "", {}, "saw", "", 3, "n\xE4hd\xE4", 1, 0, "x", nullptr, false, "saw them", "", 2},
        // Rule 200: "were" after a numeral.
        {"were after a numeral", b, "viisi k\xE4veltiin", 2, "05", {"five"}, "walk", "Nu", 3, "k\xE4vell\xE4", 2, 0,
         "was", nullptr, true, "five were walked", "0503", 0},
        // Rule 201: an untranslated word.
        {"untranslated word", b, "Qwerty on", 1, "", {}, "Qwerty", "", 1, "Qwerty", 0, 0, "in", nullptr, true,
         "in the Qwerty", "01", 0},
        // Rule 202: "the" after "has".
        {"the after has", b, "on talo", 2, "95", {"has"}, "house", "", 1, "talo", 0, 0, "x", nullptr, true,
         "has the house", "9501", 0},
        // Rule 204: a verb after a comma.
        {"verb after a comma", b, "talo, juoksee", 2, "01", {"house"}, "run", "", 3, "juosta", 0, 0, "", Comma_Before,
         true, "house, run", "0103", 0},
        // Rule 206: an infinitive after a verb.
        {"infinitive after a verb", b, "haluaa lukea", 2, "03", {"wants"}, "read", "", 3, "lukea", 0, 0, "", nullptr,
         true, "wants to read", "0303", 0},
        // Rule 209.
        {"by off a noun", b, "talon kirja", 2, "01", {"house"}, "book by", "", 1, "kirja", 0, 0, "x", Previous_Genitive,
         false, "house book", "01", 0},
        // Rule 210.
        {"consider", b, "pit\xE4\xE4 tekeminen", 2, "03", {"hold"}, "making", "", 1, "tekeminen", 0, 0, "x", nullptr,
         false, "consider making", "03", 0},
        // Rule 211: the passive past of a perfect.
        {"was and a perfect", b, "talo k\xE4veltiin", 2, "01", {"house"}, "walk", "", 3, "k\xE4vell\xE4", 2, 0, "x",
         nullptr, true, "house was walked", "0103", 0},
        {"were and a perfect", b, "talot k\xE4veltiin", 2, "01", {"houses"}, "walk", "", 3, "k\xE4vell\xE4", 2, 0, "x",
         Previous_Plural, true, "houses were walked", "0103", 0},
        {"was after old", b, "vanhat k\xE4veltiin", 2, "01", {"old"}, "walk", "", 3, "k\xE4vell\xE4", 2, 0, "x",
         Previous_Plural, true, "old was walked", "0103", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 198 at the end of the sentence reads no token past it.
    At("n\xE4ki", 1, "", {}, "saw");
    Word(3, "n\xE4hd\xE4", 1);
    E.Pending_Word = "x";
    E.token(E.Source_Index + 2) = "ne";
    Stage_9 R(E);
    R.Passive_Past_Agreement();
    EXPECT_EQ(s(1), "saw");
}

TEST_F(Stage_9_Late_Test, NegationPerfectsHeldVerbs) {
    const Block b = Negation_Perfects_Held_Verbs;
    const auto plural = [](Engine& E) { E.Previous_Plural_Flag = 1; };
    const Case cases[] = {
        // Rule 212: the negation placed in the slot of "ei".
        {"does not", b, "h\xE4n ei tule", 3, "2978", {"he", "not"}, "come", "", 3, "tulla", 0, 0, "", nullptr, true,
         "he does not come", "298803", 0},
        {"do not", b, "he eiv\xE4t tule", 3, "2978", {"they", "not"}, "come", "", 3, "tulla", 0, 0, "", plural, true,
         "they do not come", "298803", 0},
        {"did not", b, "h\xE4n ei tullut", 3, "2978", {"he", "not"}, "come", "", 3, "tulla", 1, 0, "", nullptr, true,
         "he did not come", "298803", 0},
        {"has not", b, "h\xE4n ei ole k\xE4vellyt", 3, "2978", {"he", "not"}, "walk", "", 3, "k\xE4vell\xE4", 2, 0, "",
         nullptr, true, "he has not walked", "298803", 0},
        {"pending auxiliary", b, "h\xE4n ei voi", 3, "2978", {"he", "not"}, "come", "", 3, "tulla", 0, 0, "can", nullptr,
         true, "he can not come", "298803", 0},
        {"pending auxiliary and a past", b, "h\xE4n ei voinut", 3, "2978", {"he", "not"}, "come", "", 3, "tulla", 1, 0,
         "can", nullptr, false, "he not come", "2978", 0},
        // The negation verb's code read at code positions only.
        {"97 then 88", b, "x y tule", 3, "9788", {"a", "b"}, "come", "", 3, "tulla", 0, 0, "", nullptr, false,
         "a b come", "9788", 0},
        // Rule 213.
        {"has before a perfect", b, "se ei tehnyt", 2, "95", {"it is not"}, "done", "", 3, "tehd\xE4", 2, 0, "x", nullptr,
         false, "it has not done", "95", 0},
        // Rules 214 and 215.
        {"and not", b, "eik\xE4", 1, "", {}, "and not", "", 8, "eik\xE4", 0, 0, "x", nullptr, true, "and not", "8878",
         0},
        {"that not", b, "ettei", 1, "", {}, "that not", "", 8, "ettei", 0, 0, "x", nullptr, true, "that not", "8878", 0},
        // Rule 216.
        {"in order to", b, "rakentaakseen", 1, "", {}, "build", "", 3, "rakentaa", 0, 0, "in order to", nullptr, false,
         "in order to build", "", 0},
        // Rule 217.
        {"negation before a modifier", b, "ei iso ole", 3, "7805", {"not", "big"}, "be", "", 3, "olla", 0, 0, "",
         nullptr, true, "does not big be", "880503", 0},
        // Rule 220.
        {"point", b, "5 kohtaa", 2, "05", {"5"}, "meet", "", 3, "kohdata", 0, 0, "x", nullptr, false, "5 point", "05", 0},
        // Rule 221.
        {"would", b, "tulisi", 1, "", {}, "come", "", 3, "tulla", 0, 0, "would", nullptr, true, "would come", "03", 0},
        // Rule 222.
        {"negation before a perfect", b, "ei k\xE4vellyt", 2, "78", {"not"}, "walk", "", 3, "k\xE4vell\xE4", 2, 0, "x",
         nullptr, true, "has not walked", "8803", 0},
        // Rule 226: "to the being" leaves the output; never at the first word.
        {"to the being", b, "se olevalle talolle", 2, "29", {"it"}, "to the being", "", 5, "oleva", 0, 0, "x", nullptr,
         true, "it", "29", 0},
        {"to the being first", b, "olevalle talolle", 1, "", {}, "to the being", "", 5, "oleva", 0, 0, "x", nullptr,
         false, "to the being", "", 0},
        // Rule 227: the verb of "did" is held.
        {"did go", b, "meni", 1, "", {}, "did go", "", 3, "menn\xE4", 0, 0, "x", nullptr, true, "did", "88", 0},
        {"did go home", b, "meni", 1, "", {}, "did go home", "", 3, "menn\xE4", 0, 0, "x", nullptr, false, "did go home",
         "", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 227 holds the verb; rule 225 counts "many".
    At("meni", 1, "", {}, "Did go");
    Word(3, "menn\xE4");
    E.Pending_Word = "x";
    Stage_9 R(E);
    EXPECT_EQ(R.Negation_Perfects_Held_Verbs(), Flow::Finished);
    EXPECT_EQ(E.Held_Verb, "go");
    At("monet talot", 2, "05", {"many"}, "house");
    Word(1, "talo");
    Stage_9 R2(E);
    R2.Negation_Perfects_Held_Verbs();
    EXPECT_EQ(E.Plural_Flag, 1);
    EXPECT_EQ(mark(1), "Nu");
    // A flag left by an earlier procedure does not make rule 212 finish a
    // word that Place_Negation left alone.
    At("h\xE4n ei voinut", 3, "2978", {"he", "not"}, "come");
    Word(3, "tulla", 1);
    E.Pending_Word = "can";
    E.Rule_Fired_Flag = 1;
    Stage_9 R3(E);
    EXPECT_EQ(R3.Negation_Perfects_Held_Verbs(), Flow::Go_On);
    EXPECT_EQ(E.Rule_Fired_Flag, 1);
}

TEST_F(Stage_9_Late_Test, AroundTheSubStage) {
    const Case cases[] = {
        // Rule 228.
        {"just a minute", Before_Sub_Stage, "hetki", 1, "", {}, "moment", "", 1, "hetki", 0, 0, "x", nullptr, false,
         "just a minute", "", 0},
        {"moment later on", Before_Sub_Stage, "se hetki", 2, "29", {"it"}, "moment", "", 1, "hetki", 0, 0, "x", nullptr,
         false, "it moment", "29", 0},
        // Rule 240: a plain verb after a pending subject pronoun.
        {"pronoun and verb", After_Sub_Stage, "tulee", 1, "", {}, "come", "", 3, "tulla", 0, 0, "he", nullptr, true,
         "he come", "03", 0},
        {"possessive and verb", After_Sub_Stage, "tulee", 1, "", {}, "come", "", 3, "tulla", 0, 0, "his", nullptr, false,
         "come", "", 0},
        // Rule 241: a capitalised genitive after a name of several words.
        {"genitive after a long name", After_Sub_Stage, "Uusi Yorkin", 2, "01", {"New York"}, "Times", "", 1, "Times",
         0, 0, "x", Genitive, true, "New York Times", "0101", 0},
        {"genitive after a one-word name", After_Sub_Stage, "Uusi Yorkin", 2, "01", {"York"}, "Times", "", 1, "Times",
         0, 0, "x", Genitive, false, "York Times", "01", 0},
        // Rule 242: "is not" at the end of the sentence.
        {"there are no", After_Sub_Stage, "kissaa ei", 2, "01", {"Cat"}, "is not", "", 95, "ei", 0, 0, "", nullptr, true,
         "there are no cat", "01", 0},
        {"there are no, later", After_Sub_Stage, "talossa kissaa ei", 3, "0101", {"in house", "Cat"}, "is not", "", 95,
         "ei", 0, 0, "", nullptr, true, "in house there are no Cat", "0101", 0},
        {"is not before a word", After_Sub_Stage, "kissaa ei ole", 2, "01", {"cat"}, "is not", "", 95, "ei", 0, 0, "",
         nullptr, false, "cat is not", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rules 229, 230 and 233.
    At("sateet", 1, "", {}, "rain");
    Word(9, "sade");
    E.Saved_Previous_Plural = 1;
    Genitive(E);
    Stage_9 R(E);
    R.Before_Sub_Stage();
    EXPECT_EQ(E.Word_Class, 1);
    EXPECT_EQ(E.Plural_Flag, 1);
    EXPECT_EQ(E.Last_Genitive_Slot, 1);
    EXPECT_EQ(E.Previous_Plural_Flag, 1);
    // Rule 232: a first word left in slot 3 goes to slot 1.
    At("talo", 1, "", {}, "x");
    Word(1, "talo");
    E.Output_Index = 3;
    E.slot(3) = "house";
    Stage_9 R2(E);
    R2.Before_Sub_Stage();
    EXPECT_EQ(E.Output_Index, 1);
    EXPECT_EQ(s(1), "house");
    EXPECT_TRUE(test::Codes_In_Step(E, false));
    // Rule 234: "laske" at an even index is written one slot lower.
    At("talo laske", 2, "01", {"house"}, "laske");
    Word(3, "laskea");
    E.Output_Index = 4;
    E.slot(4) = "laske";
    Stage_9 R3(E);
    R3.Before_Sub_Stage();
    EXPECT_EQ(E.Output_Index, 3);
    EXPECT_EQ(s(3), "decrease");
    // Rules 236 and 238.
    At("talon j\xE4lkeen", 2, "01", {"house"}, "after");
    Word(9, "j\xE4lkeen");
    E.Pending_Word = "x";
    Stage_9 R4(E);
    R4.After_Sub_Stage();
    EXPECT_EQ(E.Word_Class, 81);
    At("talo Juoksee", 2, "01", {"house"}, "Run");
    Word(3, "juosta");
    E.Pending_Word = "x";
    Stage_9 R5(E);
    R5.After_Sub_Stage();
    EXPECT_EQ(E.Word_Class, 2);
}

// The cases of a table, each from fresh previous-word state.
template <size_t N>
void Run_Fresh(test::Stage_Block_Test& t, const Case (&cases)[N]) {
    for (Case c : cases) {
        const auto set_up = c.set_up;
        c.set_up = [set_up](Engine& E) {
            Fresh(E);
            if (set_up) set_up(E);
        };
        t.Expect(c);
    }
}

TEST_F(Stage_9_Late_Test, ConjunctionsPerfectsQuantities) {
    const Block b = Conjunctions_Perfects_Quantities;
    const Case cases[] = {
        // Rules 243 and 244.
        {"and", b, "talo ja", 2, "01", {"house"}, "and", "", 9, "ja", 0, 0, "x", nullptr, true, "house and", "0188", 0},
        {"particle after and", b, "talo ja my\xF6s", 3, "0188", {"house", "and"}, "also", "", 8, "my\xF6s", 0, 0, "x",
         nullptr, true, "house and also", "018888", 0},
        // Rule 246: a pending "his" before the participle is "he".
        {"participle after his", b, "h\xE4nen k\xE4vellyt", 1, "", {}, "walk", "", 3, "k\xE4vell\xE4", 2, 0, "his",
         nullptr, true, "he walked", "03", 0},
        // Rule 247.
        {"one of the", b, "yksi taloista", 2, "05", {"One"}, "houses", "", 1, "talo", 0, 1, "", nullptr, false,
         "One of the houses", "05", 0},
        {"five of the", b, "viisi taloista", 2, "05", {"Five"}, "houses", "", 1, "talo", 0, 1, "",
         [](Engine& E) { E.Number_Words = " five "; }, false, "Five of the houses", "05", 0},
        // Rules 248 and 249.
        {"has been", b, "talo on k\xE4velty", 2, "01", {"house"}, "walk", "", 3, "k\xE4vell\xE4", 3, 0, "", nullptr, true,
         "house has been walked", "0103", 0},
        {"have been", b, "talot on k\xE4velty", 2, "01", {"houses"}, "walk", "", 3, "k\xE4vell\xE4", 3, 0, "",
         Previous_Plural, true, "houses have been walked", "0103", 0},
        {"been", b, "jotta k\xE4velty", 2, "88", {"so"}, "walk", "", 3, "k\xE4vell\xE4", 3, 0, "", nullptr, true,
         "so been walked", "8803", 0},
        // Rule 250: "to" unless the token was rewritten.
        {"to after a pending word", b, "talossa asua", 2, "01", {"in house"}, "live", "", 3, "asua", 0, 0, "",
         [](Engine& E) {
             E.Previous_Word_Class = 1;
             E.Previous_Pending_Word = "in";
         },
         true, "in house to live", "0103", 0},
        {"rewritten token", b, "talossa asua", 2, "01", {"in house"}, "live", "", 3, "asua", 0, 0, "",
         [](Engine& E) {
             E.Previous_Word_Class = 1;
             E.Previous_Pending_Word = "in";
             E.token(E.Source_Index) = "asuu";
         },
         true, "in house live", "0103", 0},
        // Rule 251: " of" after quantity nouns.
        {"big group of", b, "iso ryhm\xE4 ihmisi\xE4", 2, "01", {"big group"}, "people", "", 1, "ihminen", 0, 0, "x",
         nullptr, false, "big group of people", "01", 0},
        {"group of", b, "ryhm\xE4 ihmisi\xE4", 2, "01", {"Group"}, "people", "", 1, "ihminen", 0, 0, "x", nullptr, false,
         "Group of people", "01", 0},
        {"of before a verb", b, "osa menee", 2, "01", {"part of"}, "go", "", 3, "menn\xE4", 1, 0, "x", nullptr, false,
         "part go", "01", 0},
        // Rule 252: the auxiliary before a perfect.
        {"has not", b, "x ei ole tullut", 3, "2995", {"x", "it does not"}, "come", "", 3, "tulla", 2, 0, "", nullptr,
         false, "x it has not come", "2995", 0},
        {"88 four back keeps is", b, "h\xE4n ei ole tullut", 3, "8829", {"he is not", "y"}, "come", "", 3, "tulla", 2, 0,
         "", nullptr, false, "he is not y come", "8829", 0},
        {"is four back", b, "h\xE4n ei ole tullut", 3, "2929", {"he is not", "y"}, "come", "", 3, "tulla", 2, 0, "",
         nullptr, false, "he has not y come", "2929", 0},
        // Rule 253.
        {"plural noun first", b, "talot", 1, "", {}, "house", "", 1, "talo", 0, 1, "", nullptr, true, "houses", "01", 0},
    };
    Run_Fresh(*this, cases);
    // Rule 245: a participle in " by".
    At("talo rakentama", 2, "01", {"house"}, "walk by");
    Word(3, "k\xE4vell\xE4", 2);
    E.Pending_Word = "";
    Stage_9 R(E);
    EXPECT_EQ(R.Conjunctions_Perfects_Quantities(), Flow::Finished);
    EXPECT_EQ(codes(), "0103");
    EXPECT_EQ(mark(3), "pp");
}

TEST_F(Stage_9_Late_Test, PossessiveMergesClauseVerbs) {
    const Block b = Possessive_Merges_Clause_Verbs;
    const auto repeated = [](Engine& E) { E.Previous_Pending_Word = "in his"; };
    const Case cases[] = {
        // Rule 254: a repeated preposition and possessive.
        {"in his, again", b, "talossaan puutarhassaan", 2, "01", {"in his house"}, "garden", "", 1, "puutarha", 0, 0,
         "in his", repeated, true, "in his house garden", "01", 0},
        {"another preposition", b, "talollaan puutarhassaan", 2, "01", {"on his house"}, "garden", "", 1, "puutarha", 0,
         0, "in his", repeated, false, "on his house garden", "01", 0},
        {"no possessive", b, "talossa puutarhassa", 2, "01", {"in house"}, "garden", "", 1, "puutarha", 0, 0, "in x",
         repeated, false, "in house garden", "01", 0},
        {"possessive alone", b, "talonsa puutarhansa", 2, "01", {"house"}, "garden", "", 1, "puutarha", 0, 0, "his",
         repeated, true, "house garden", "01", 0},
        // Rule 255: a clause-final verb before its noun.
        {"clause-final verb", b, "talossa kissa nukkui", 3, "0101", {"in house", "cat"}, "slept", "", 3, "nukkua", 1, 0,
         "x", [](Engine& E) { E.Previous_Pending_Word = "y"; }, false, "in house slept cat", "01", 0},
        // Rule 257: a numeral and its genitive noun.
        {"numeral genitive", b, "viiden talon", 2, "05", {"five"}, "houses", "Nu", 1, "talo", 0, 0, "", Genitive, true,
         "five houses", "01", 0},
        // Rule 258: a preposition phrase put after the noun phrase.
        {"preposition phrase", b, "puutarhassa viisi koiraa", 3, "0105", {"in the garden", "five"}, "dog", "prNu", 1,
         "koira", 0, 0, "", nullptr, true, "five dogs in the garden", "88", 0},
        // Rule 259: "really".
        {"really", b, "hyvin hyv\xE4", 2, "05", {"Well"}, "good", "", 5, "hyv\xE4", 0, 0, "", nullptr, true,
         "really good", "05", 0},
        {"the well", b, "hyvin hyv\xE4", 2, "05", {"the well"}, "good", "", 5, "hyv\xE4", 0, 0, "", nullptr, true,
         "really good", "05", 0},
        // Rule 260.
        {"for before a full stop", b, "odottaa", 1, "", {}, "waiting for", "", 3, "odottaa", 0, 0, "x", nullptr, false,
         "waiting", "", 0},
        {"for before a word", b, "odottaa bussia", 1, "", {}, "waiting for", "", 3, "odottaa", 0, 0, "x", nullptr, false,
         "waiting for", "", 0},
        // Rules 261 and 263.
        {"have after a pluralised noun", b, "talot ovat", 2, "01", {"houses"}, "has walked", "", 3, "k\xE4vell\xE4", 0,
         0, "x", [](Engine& E) { E.Pluralised_Token = 1; }, false, "houses have walked", "01", 0},
        {"has after a singular noun", b, "talo on", 2, "01", {"house"}, "have walked", "", 3, "k\xE4vell\xE4", 0, 0, "x",
         [](Engine& E) {
             E.Previous_Word_Class = 1;
             E.Pluralised_Token = 7;
         },
         false, "house has walked", "01", 0},
        // Rule 266.
        {"worth", b, "kannattaa menn\xE4", 1, "", {}, "support", "", 3, "kannattaa", 0, 0, "x", nullptr, true, "worth",
         "88", 0},
        // Rule 267: a translative after a capitalised genitive.
        {"translative", b, "x Suomen kuninkaaksi", 3, "8801", {"x", "Finland"}, "to be king", "  g1", 9,
         "kuningas", 0, 0, "x", nullptr, true, "x Finland to be king", "888888", 0},
    };
    Run_Fresh(*this, cases);
    // Rules 262 and 264.
    At("monen talon", 1, "", {}, "multiple");
    Word(5, "moni");
    Fresh(E);
    E.Possessor_Pronoun = "her";
    E.Pending_Word = "in his";
    Stage_9 R(E);
    R.Possessive_Merges_Clause_Verbs();
    EXPECT_EQ(s(1), "many");
    EXPECT_EQ(E.Word_Class, 5);
    EXPECT_EQ(E.flag(1), 1);
    EXPECT_EQ(E.Pending_Word, "in her");
}

TEST_F(Stage_9_Late_Test, NegationDegreeWordsSenses) {
    const Block b = Negation_Degree_Words_Senses;
    const Case cases[] = {
        // Rule 268.
        {"translative after a verb and a genitive", b, "tuli Suomen kuninkaaksi", 3, "0301", {"became", "Finland"},
         "to be king", "  g1", 9, "kuningas", 0, 0, "x", nullptr, true, "became Finland to be king", "038888", 0},
        // Rule 269: "does not" and the verb in the negation's slot.
        {"does not", b, "ei kissa tule", 3, "7801", {"not", "cat"}, "come", "", 3, "tulla", 0, 0, "", nullptr, true,
         "does not come cat", "7888", 0},
        // Rule 271: a degree word joined with its adjective; the codes stay
        // in step.
        {"degree word", b, "talo hyvin hyv\xE4", 3, "0105", {"x", "very"}, "good", "", 5, "hyv\xE4", 0, 0, "x", nullptr,
         false, "x very good", "01", 0},
        // Rule 281: an untranslated "se" leaves the output, never the first
        // word.
        {"se", b, "h\xE4n se", 2, "29", {"he"}, "se", "", 0, "", 0, 0, "x", nullptr, true, "he", "29", 0},
        {"se first", b, "se", 1, "", {}, "se", "", 0, "", 0, 0, "x", nullptr, false, "se", "", 0},
        // Rule 282.
        {"since the", b, "sitten x kriisin", 1, "", {}, "then", "", 8, "sitten", 0, 0, "x",
         [](Engine& E) { E.token(E.Source_Index + 4) = "kriisin"; }, false, "since the", "", 0},
        // Rule 283.
        {"guarantee", b, "valtio takaa", 2, "01", {"state"}, "back", "", 9, "takaa", 0, 0, "x", nullptr, false,
         "state guarantee", "01", 0},
        {"takaa after a genitive", b, "valtion takaa", 2, "01", {"state"}, "back", "", 9, "takaa", 0, 0, "x",
         Previous_Genitive, false, "state back", "01", 0},
        // Rule 284: "prosenttiin" is consumed.
        {"per cent", b, "5 prosenttiin", 1, "", {}, "5", "", 5, "5", 0, 0, "", nullptr, false, "5 per cent", "", 2},
    };
    Run_Fresh(*this, cases);
    // Rule 280: "kiinni" two words on.
    At("menee huomenna kiinni", 1, "", {}, "go");
    Word(3, "menn\xE4");
    E.Pending_Word = "x";
    Stage_9 R(E);
    R.Negation_Degree_Words_Senses();
    EXPECT_EQ(s(1), "be closed");
    EXPECT_EQ(E.token(5), "");
}

TEST_F(Stage_9_Late_Test, GenitivesNumberWordsBe) {
    const Block b = Genitives_Number_Words_Be;
    const Case cases[] = {
        // Rule 285.
        {"to be before a genitive", b, "tulevan talon", 2, "01", {"to be coming"}, "house", "", 1, "talo", 0, 0, "x",
         Genitive, false, "coming house", "01", 0},
        // Rule 290.
        {"hundreds of", b, "satojen", 1, "", {}, "hundreds of", "", 5, "sata", 0, 0, "x", Genitive, true, "hundreds of",
         "05", 0},
        // Rule 295: the translative before the genitive.
        {"translative joined", b, "x Suomen kuninkaaksi", 3, "0101", {"x", "Finland"}, "to be king", "  g1", 9,
         "kuningas", 0, 0, "x", nullptr, true, "x to be king the Finland", "0188", 0},
        {"translative, marked first", b, "x Suomen kuninkaaksi", 3, "0101", {"x", "Finland"}, "to be king", "prg1", 9,
         "kuningas", 0, 0, "x", nullptr, false, "x Finland to be king", "0101", 0},
        // Rule 296.
        {"adjective in its base form", b, "talo iso", 2, "01", {"house"}, "big", "", 5, "iso", 0, 0, "", nullptr, true,
         "house big", "0105", 0},
        // Rule 297: "välisen" after a genitive leaves the output.
        {"between", b, "Suomen v\xE4lisen", 2, "01", {"Finland"}, "between", "g1", 9, "v\xE4linen", 0, 0, "", nullptr,
         true, "Finland", "01", 0},
        // Rule 298.
        {"increases", b, "x lis\xE4\xE4 talon", 3, "0105", {"x", "more"}, "house", "", 1, "talo", 0, 0, "x", Genitive,
         false, "x increases house", "0103", 0},
        // Rule 299: a modifier joined to its noun.
        {"modifier and noun", b, "iso talo", 2, "05", {"big"}, "house", "", 1, "talo", 0, 0, "", nullptr, true,
         "big house", "01", 0},
        {"numeral and noun", b, "viisi talo", 2, "05", {"five"}, "house", "Nu", 1, "talo", 0, 0, "", nullptr, true,
         "five houses", "01", 0},
        {"after a verb and a modifier", b, "on iso talo", 3, "0305", {"is", "big"}, "house", "", 1, "talo", 0, 0, "",
         nullptr, false, "is big house", "0305", 0},
    };
    Run_Fresh(*this, cases);
    // Rule 294: "be" agrees with the pending pronoun.
    for (const auto& [pronoun, agreed] : std::vector<std::pair<std::string, std::string>>{
             {"we", "we are"}, {"it", "it is"}, {"i", "i am"}, {"you we", "you we are"}, {"my", "my"}, {"I", "I"}}) {
        At("olla", 1, "", {}, "be tired");
        Word(3, "olla");
        E.Pending_Word = pronoun;
        Stage_9 R(E);
        R.Genitives_Number_Words_Be();
        EXPECT_EQ(E.Pending_Word, agreed) << pronoun;
    }
    // Rules 291 to 293.
    At("talon", 1, "", {}, "five");
    Word(9, "talo", 0, 1);
    E.Number_Words = " five ";
    E.Current_Source_Token = "talon";
    E.Pending_Word = "x";
    E.flag(1) = 2;
    Stage_9 R(E);
    R.Genitives_Number_Words_Be();
    EXPECT_EQ(E.Word_Class, 1);
    EXPECT_EQ(E.flag(1), 1);
    EXPECT_EQ(E.Plural_Flag, 0);
    EXPECT_EQ(E.Number_Word_Slot, 1);
}

TEST_F(Stage_9_Late_Test, ParticlesParticiplesCoordination) {
    const Block b = Particles_Participles_Coordination;
    const Case cases[] = {
        // Rule 302: the word goes into the slot of the pronoun it repeats.
        {"repeated pronoun", b, "h\xE4nen talonsa", 2, "98", {"his"}, "house", "", 1, "talo", 0, 0, "his", nullptr,
         false, "house", "", 0},
        // Rules 303 and 304.
        {"to be participle", b, "tulevan", 1, "", {}, "to be coming", "", 3, "tulla", 0, 0, "x", nullptr, true,
         "to be coming", "88", 0},
        // Rule 305.
        {"there is still", b, "lunta on viel\xE4", 2, "01", {"snow"}, "is still", "", 95, "olla", 0, 0, "", nullptr, true,
         "there is still snow", "01", 0},
        // Rules 306 and 307: particles.
        {"particle after a noun", b, "talo my\xF6s", 2, "01", {"house"}, "also", "", 8, "my\xF6s", 0, 0, "", nullptr,
         true, "house also", "8888", 0},
        {"and after a noun", b, "talo ja", 2, "01", {"house"}, "and", "", 8, "ja", 0, 0, "", nullptr, true, "house and",
         "0188", 0},
        // Rule 308: a perfect joins the modifier before it.
        {"perfect after a modifier", b, "hyvin k\xE4vellyt", 2, "05", {"well"}, "walk", "", 3, "k\xE4vell\xE4", 2, 0, "",
         nullptr, true, "well walked", "05", 0},
        // Rule 309.
        {"describe", b, "se, kuvaa", 2, "29", {"it"}, "picture", "", 1, "kuva", 0, 0, "x", Comma_Before, false,
         "it, describe", "29", 0},
        {"picture", b, "se kuvaa", 2, "29", {"it"}, "picture", "", 1, "kuva", 0, 0, "x", nullptr, false, "it picture",
         "29", 0},
        // Rule 310.
        {"quite", b, "aika iso", 2, "01", {"time"}, "big", "", 5, "iso", 0, 0, "", nullptr, false, "quite big", "05", 0},
        // Rule 315: a genitive after a neutral word.
        {"genitive after 88", b, "talo siis kissan", 3, "0188", {"house", "so"}, "cat", "", 1, "kissa", 0, 0, "",
         Genitive, true, "house so cat", "018801", 0},
        // Rule 316: genitives coordinated.
        {"genitives coordinated", b, "talon ja puutarhan", 3, "0188", {"house", "and"}, "garden", "g1", 1, "puutarha", 0,
         0, "", Genitive, true, "house and garden", "01", 0},
        // Rule 317.
        {"capitalised after a genitive", b, "talon Matin", 2, "01", {"house"}, "Matti", "g1", 1, "Matti", 0, 0, "x",
         Genitive, false, "house Matti", "  ", 0},
    };
    Run_Fresh(*this, cases);
    // Rule 312: a doubled "in".
    At("talossa p\xF6yd\xE4ll\xE4", 2, "01", {"in house"}, "table");
    Word(1, "p\xF6yt\xE4");
    Fresh(E);
    E.Previous_Pending_Word = "in";
    E.Pending_Word = "in";
    Stage_9 R(E);
    R.Particles_Participles_Coordination();
    EXPECT_EQ(codes(), "88");
    // Rule 314: "vastaan" at the end is taken with the word.
    At("olla eri mielt\xE4 vastaan", 2, "03", {"be"}, "of different opinion");
    Word(1, "mieli");
    E.token(E.Source_Index) = "eri mielt\xE4";
    E.Pending_Word = "x";
    Stage_9 R2(E);
    R2.Particles_Participles_Coordination();
    EXPECT_EQ(s(3), "of different opinion against");
    EXPECT_EQ(E.token(E.Source_Count - 1), "");
}

TEST_F(Stage_9_Late_Test, SensesPerfectsAgreement) {
    const Block b = Senses_Perfects_Agreement;
    const Case cases[] = {
        // Rule 320.
        {"passive past", b, "rakennettiin", 1, "", {}, "was built", "", 3, "rakentaa", 0, 0, "x", nullptr, true,
         "was built", "03", 0},
        // Rule 321: the pending possessive before a noun in -n.
        {"pending possessive", b, "talon", 1, "", {}, "house", "", 1, "talo", 0, 0, "his",
         [](Engine& E) { E.Possessor_Pronoun = "his"; }, true, "his house", "88", 0},
        // Rule 328.
        {"is not before a perfect", b, "x ei ole tullut", 3, "0101", {"x", "is not"}, "come", "", 3, "tulla", 2, 0, "x",
         nullptr, false, "x is not come", "0195", 0},
        // Rule 329: the road number is consumed.
        {"highway", b, "valtatie 4:lla", 1, "", {}, "highway", "", 1, "valtatie", 0, 0, "x", nullptr, false,
         "on the highway number 4", "", 2},
        // Rule 330: "has" or "have" before a participle.
        {"has", b, "h\xE4n tullut", 2, "29", {"he"}, "come", "", 3, "tulla", 2, 0, "x", nullptr, false, "he has come",
         "2995", 0},
        {"have", b, "he tulleet", 2, "29", {"they"}, "come", "", 3, "tulla", 2, 0, "x", nullptr, false, "they have come",
         "2995", 0},
        {"95 earlier", b, "on tullut", 2, "95", {"is"}, "come", "", 3, "tulla", 2, 0, "x", nullptr, false, "is come",
         "95", 0},
        // Rule 331: a clause-final verb after a singular noun.
        {"clause-final verb", b, "koira haukkuu", 2, "01", {"dog"}, "bark", "", 3, "haukkua", 0, 0, "", nullptr, true,
         "dog barks", "0103", 0},
        // Rule 332.
        {"be after a plural", b, "talot olla", 2, "01", {"houses"}, "be big", "", 3, "olla", 0, 0, "", Previous_Plural,
         false, "houses are big", "01", 0},
        // Rule 333: "are" of "olevat" leaves the output.
        {"olevat", b, "ne olevat talot", 2, "29", {"they"}, "are", "", 3, "olla", 0, 0, "x", nullptr, true, "they",
         "29", 0},
    };
    Run_Fresh(*this, cases);
    // Rules 325 and 327.
    At("on talo ylivoimainen", 3, "9501", {"is", "house"}, "overpowered");
    Word(5, "ylivoimainen");
    E.Pending_Word = "x";
    E.token(E.Source_Index + 1) = ", ";
    Stage_9 R(E);
    R.Senses_Perfects_Agreement();
    EXPECT_EQ(s(5), "overpower");
    EXPECT_EQ(E.Verb_Form_Code, 1);
    EXPECT_EQ(codes(), "8801");
}

TEST_F(Stage_9_Late_Test, NegationModalsSenses) {
    const Block b = Negation_Modals_Senses;
    const Case cases[] = {
        // Rule 335.
        {"it before ett\xE4", b, "sanoi se ett\xE4", 2, "03", {"said"}, "it", "", 29, "se", 0, 0, "x", nullptr, true,
         "said", "03", 0},
        // Rule 337: "not" split off into a slot coded 78.
        {"not split off", b, "ei tule", 1, "", {}, "not come", "", 3, "tulla", 0, 0, "x", nullptr, false, "come come",
         "78", 0},
        // Rule 339.
        {"position", b, "hyv\xE4 asema", 2, "01", {"good"}, "station", "", 1, "asema", 0, 0, "x", nullptr, false,
         "good position", "01", 0},
        {"station after a name", b, "Helsingin asema", 2, "01", {"Helsinki"}, "station", "", 1, "asema", 0, 0, "x",
         nullptr, false, "Helsinki station", "01", 0},
        // Rule 343.
        {"look", b, "Miten se n\xE4ytt\xE4\xE4", 3, "0829", {"How", "it"}, "show", "", 3, "n\xE4ytt\xE4\xE4", 0, 0, "x",
         nullptr, false, "How it look", "0829", 0},
        // Rule 344: "would not be" and the negation verb emptied.
        {"would not be", b, "h\xE4n ei olisi", 3, "2978", {"he", "not"}, "come", "", 3, "tulla", 0, 0, "would be",
         nullptr, false, "he  come", "2988", 0},
    };
    Run_Fresh(*this, cases);
    // Rule 334: the closing "ei ole" is taken with "when".
    At("kun talo x", 1, "", {}, "when");
    Word(8, "kun");
    E.token(E.Source_Count - 1) = "ei ole";
    E.Pending_Word = "x";
    Stage_9 R(E);
    R.Negation_Modals_Senses();
    EXPECT_EQ(s(1), "when there isn't");
    EXPECT_EQ(E.token(E.Source_Count - 1), "");
}

TEST_F(Stage_9_Late_Test, ClosingRules) {
    const Block b = Closing_Rules;
    const Case cases[] = {
        // Rule 345.
        {"numeral and genitive", b, "viiden talon", 2, "05", {"five"}, "house", "Nu", 1, "talo", 0, 0, "x", Genitive,
         true, "five house", "05", 0},
        // Rule 349: "does not" for an earlier negation verb.
        {"does not", b, "h\xE4n ei tule", 3, "2978", {"he", "no"}, "come", "", 3, "tulla", 0, 0, "", nullptr, true,
         "he  does not come", "298803", 0},
        {"97 then 88", b, "x y tule", 3, "9788", {"a", "b"}, "come", "", 3, "tulla", 0, 0, "", nullptr, false,
         "a b come", "9788", 0},
        // Rule 350 (the verb's form is the plural procedure's).
        {"held verb", b, "koira haukkuu", 2, "01", {"dog"}, "bark", "", 3, "haukkua", 0, 1, "x",
         [](Engine& E) { E.Held_Verb = "go"; }, false, "dog bark", "01", 0},
        // Rule 353.
        {"noun before is not", b, "ei ole kissa", 2, "78", {"is not"}, "cat", "", 1, "kissa", 0, 0, "", nullptr, true,
         "cat is not", "88", 0},
        // Rule 354.
        {"genitive after a genitive modifier", b, "ison talon", 2, "05", {"big"}, "house", "g1", 1, "talo", 0, 0, "x",
         Genitive, true, "big house", "01", 0},
        // Rule 355.
        {"by -ing", b, "talo rakentamalla", 2, "01", {"house"}, "by building", "", 1, "rakentaa", 0, 0, "x", nullptr,
         true, "by building the house", "01", 0},
        // Rule 356.
        {"genitive after a genitive", b, "talon katon", 2, "01", {"house"}, "roof", "g1", 1, "katto", 0, 0, "x",
         [](Engine& E) {
             Genitive(E);
             Previous_Noun(E);
         },
         true, "house roof", "01", 0},
        // Rule 359.
        {"-mista", b, "talon rakentamista", 2, "01", {"house"}, "building", "g1", 1, "rakentaminen", 0, 0, "x",
         Previous_Noun, true, "building of the house", "88", 0},
        {"-mista before a postposition", b, "talon rakentamista j\xE4lkeen", 2, "01", {"house"}, "building", "g1", 1,
         "rakentaminen", 0, 0, "x", Previous_Noun, true, "house building", "01", 0},
        // Rule 360.
        {"-misesta", b, "talon rakentamisesta", 2, "01", {"house"}, "building", "g1", 1, "rakentaminen", 0, 0, "from",
         nullptr, true, "from building the house", "88", 0},
        // Rules 361 and 362: two nouns joined; they go on uncoded.
        {"cats and dogs", b, "kissat ja koirat", 3, "0188", {"cats", "and"}, "dogs", "", 1, "koira", 0, 0, "x", nullptr,
         false, "cats and dogs", "", 0},
        {"and after a comma", b, "kissat ja koirat", 3, "0188", {"cats", "and"}, "dogs", "", 1, "koira", 0, 0, "x",
         [](Engine& E) { E.token(E.Source_Index - 3) = ", "; }, false, "cats and dogs", "0188", 0},
    };
    Run_Fresh(*this, cases);
    At("koira haukkuu", 2, "01", {"dog"}, "bark");
    Word(3, "haukkua", 0, 1);
    Fresh(E);
    E.Pending_Word = "x";
    Stage_9 R(E);
    EXPECT_EQ(R.Closing_Rules(), Flow::Finished);
    EXPECT_EQ(codes(), "0103");
}

TEST_F(Stage_9_Late_Test, TheStageRunsToStageTen) {
    // A word that reaches the end of the list is handed on, its codes in
    // step; the joined pair of rule 362 as well.
    At("kissat ja koirat", 3, "0188", {"cats", "and"}, "dogs");
    Word(1, "koira", 0, 1);
    Fresh(E);
    E.Pending_Word = "x";
    Finnish_English_Rules_9(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    // A word finished after the sub-stage gets one code only.
    At("tulee", 1, "", {}, "come");
    Word(3, "tulla");
    Fresh(E);
    E.Pending_Word = "he";
    Finnish_English_Rules_9(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
}

}  // namespace
}  // namespace kv
