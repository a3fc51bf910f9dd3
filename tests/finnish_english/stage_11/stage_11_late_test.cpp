// Rule stage 11, its later blocks (rules 105 to 376): each block on small
// sentences in the making, and the stage's repairs of the output index.
#include "finnish_english/stage_11/stage_11.h"
#include "finnish_english/stage_block_test.h"

namespace kv {
namespace {

using Case = test::Block_Case;
using Stage_11_Late_Test = test::Stage_Block_Test;
using test::Genitive;
using test::Previous_Genitive;
using test::Previous_Plural;
using test::Block;

using namespace stage_11;

// The blocks as the table rows take them.
const test::Block Noun_Phrases_Infinitives_Numerals = test::On_View<&Stage_11::Noun_Phrases_Infinitives_Numerals>;
const test::Block Names_Participles_Degree_Adverbs = test::On_View<&Stage_11::Names_Participles_Degree_Adverbs>;
const test::Block Dates_Possessives_Word_Senses = test::On_View<&Stage_11::Dates_Possessives_Word_Senses>;
const test::Block Genitive_Phrases_Years_Plural_Past = test::On_View<&Stage_11::Genitive_Phrases_Years_Plural_Past>;
const test::Block Streets_Agreement_Possessive_Pronouns =
    test::On_View<&Stage_11::Streets_Agreement_Possessive_Pronouns>;
const test::Block Possessives_Negated_Participles_Merges =
    test::On_View<&Stage_11::Possessives_Negated_Participles_Merges>;
const test::Block Modal_Negation_Numbers_Output_Index =
    test::On_View<&Stage_11::Modal_Negation_Numbers_Output_Index>;
const test::Block Pending_Words_Genitives_Postpositions =
    test::On_View<&Stage_11::Pending_Words_Genitives_Postpositions>;

void Both_Genitive(Engine& E) {
    Genitive(E);
    Previous_Genitive(E);
}

TEST_F(Stage_11_Late_Test, NounPhrasesInfinitivesNumerals) {
    const Block b = Noun_Phrases_Infinitives_Numerals;
    const Case cases[] = {
        // Rule 107: a decade.
        {"decade", b, "1990-luvulla", 1, "", {}, "1990s", "", 1, "", 0, 0, "", nullptr, true, "1990s", "01", 0},
        // Rule 109: genitive, modifier and noun as one " of the " phrase.
        {"of the", b, "talon iso ovi", 3, "0105", {"house", "big"}, "door", "g1  ", 1, "ovi", 0, 0, "", nullptr, true,
         "big door of the house", "88", 0},
        // Rule 111: a verb in its dictionary form after a verb.
        {"to infinitive", b, "haluan lukea", 2, "03", {"want"}, "read", "", 3, "lukea", 0, 0, "", nullptr, true,
         "want to read", "0303", 0},
        // Rule 117: a postposition after a genitive; a capitalised one takes no "the".
        {"postposition", b, "talon takana", 2, "01", {"house"}, "behind", "g1", 81, "takana", 0, 0, "", nullptr, true,
         "behind the house", "88", 0},
        {"postposition name", b, "Helsingin takana", 2, "01", {"Helsinki"}, "behind", "g1", 81, "takana", 0, 0, "",
         nullptr, true, "behind Helsinki", "88", 0},
        // Rule 124: a numeral as the first word.
        {"numeral", b, "5 taloa", 1, "", {}, "5", "", 5, "5", 0, 0, "", nullptr, true, "5", "05", 0},
        // Rule 140: a noun as the first word.
        {"first noun", b, "talo on", 1, "", {}, "house", "", 1, "talo", 0, 0, "", nullptr, true, "house", "01", 0},
        // Rule 143: a possessor and a genitive modifier merge and go on, at
        // the second word: the merged slot is the first.
        {"possessor merge", b, "pojan ison talon", 2, "01", {"boy"}, "big", "", 5, "iso", 0, 0, "", Both_Genitive, false,
         "boy's big", "", 0},
        // Rule 144: a pending preposition on a noun after a verb.
        {"pending after verb", b, "asuu talossa", 2, "03", {"lives"}, "house", "", 1, "talo", 0, 0, "in", nullptr, true,
         "lives in the house", "0301", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 148: "yh\xE4" two words ahead before punctuation goes into the
    // pending word, its token emptied; followed by a blank it stays.
    At("lukee kirjaa yh\xE4", 1, "", {}, "reads");
    Word(3, "lukea");
    E.Pending_Word = "x";
    Stage_11 R(E);
    R.Noun_Phrases_Infinitives_Numerals();
    EXPECT_EQ(E.Pending_Word, "x still");
    EXPECT_EQ(E.token(5), "");
    At("lukee kirjaa yh\xE4 nyt", 1, "", {}, "reads");
    Word(3, "lukea");
    E.Pending_Word = "x";
    R.Noun_Phrases_Infinitives_Numerals();
    EXPECT_EQ(E.Pending_Word, "x");
    // At the end of the token array the look-ahead reads nothing past the
    // sentence.
    At("lukee", 1, "", {}, "reads");
    Word(3, "lukea");
    E.Pending_Word = "x";
    E.Source_Index = E.Source_Tokens.Hi() - 1;
    R.Noun_Phrases_Infinitives_Numerals();
    EXPECT_EQ(E.Pending_Word, "x");
}

TEST_F(Stage_11_Late_Test, NamesParticiplesDegreeAdverbs) {
    const Block b = Names_Participles_Degree_Adverbs;
    auto same_in = [](Engine& E) { E.Previous_Pending_Word = "in"; };
    const Case cases[] = {
        // Rule 150: a capitalised word that shares the previous preposition.
        {"shared preposition", b, "talossa Helsingiss\xE4", 2, "01", {"in the house"}, "helsinki", "", 2, "helsinki", 0,
         0, "in", same_in, true, "in the house in Helsinki", "0188", 0},
        // Rule 167: "ollutta" leaves the output.
        {"dropped", b, "x ollutta", 2, "01", {"x"}, "been", "", 3, "olla", 0, 0, "", nullptr, true, "x", "01", 0},
        // Rules 168 and 169: "even" before a number.
        {"even thousands", b, "jopa 5 000", 1, "", {}, "even", "", 9, "jopa", 0, 0, "", nullptr, false, "even 5000", "",
         4},
        {"as much as", b, "jopa 50 ihmist\xE4", 1, "", {}, "even", "", 9, "jopa", 0, 0, "", nullptr, false,
         "as much as 50", "", 2},
        {"even alone", b, "jopa talo", 1, "", {}, "even", "", 9, "jopa", 0, 0, "", nullptr, false, "even", "", 0},
        // Rule 176: a degree adverb joined with a genitive modifier.
        {"degree join", b, "todella ison", 2, "05", {"really"}, "big", "", 5, "iso", 0, 0, "", Genitive, true,
         "really big", "05", 0},
        // Rule 185: "vastaa" before its subject.
        {"responsible", b, "vastaa johtaja", 2, "03", {"answers"}, "director", "", 1, "johtaja", 0, 0, "", nullptr, true,
         "director is responsible", "88", 0},
        // Rule 193: the auxiliary of a short wh-question.
        {"wh question", b, "mit\xE4 kissa", 2, "05", {"What"}, "cat", "", 1, "kissa", 0, 0, "x", nullptr, false,
         "What cat", "05", 0},
    };
    for (const Case& c : cases) Expect(c);
    At("mit\xE4 kissa", 2, "05", {"What"}, "cat", "", "?");
    Word(1, "kissa");
    Stage_11 R(E);
    R.Names_Participles_Degree_Adverbs();
    EXPECT_EQ(s(1), "What does");
    // Rules 163 and 165 change whole words only: "the" and "this" stay.
    At("h\xE4n", 1, "", {}, "he saw the dog");
    Word(9, "h\xE4n");
    E.Pending_Word = "x";
    E.Possessor_Pronoun = "her";
    R.Names_Participles_Degree_Adverbs();
    EXPECT_EQ(s(1), "she saw the dog");
    At("h\xE4nen", 1, "", {}, "his this");
    Word(9, "h\xE4nen");
    E.Pending_Word = "x";
    E.Possessor_Pronoun = "her";
    R.Names_Participles_Degree_Adverbs();
    EXPECT_EQ(s(1), "her this");
}

TEST_F(Stage_11_Late_Test, DatesPossessivesWordSenses) {
    const Block b = Dates_Possessives_Word_Senses;
    auto months = [](Engine& E) { E.Month_And_Day_Names = " May June "; };
    const Case cases[] = {
        // Rule 199: a "when" clause.
        {"when", b, "poika k\xE4veli", 2, "01", {"boy"}, "walk", "", 3, "k\xE4vell\xE4", 1, 0, "when", nullptr, true,
         "when the boy walked", "03", 0},
        // Rule 203: a day of a month; the number and "p\xE4iv\xE4n\xE4" consumed.
        {"date", b, "toukokuun 5 p\xE4iv\xE4n\xE4", 1, "", {}, "May", "", 1, "toukokuu", 0, 0, "x", months, false,
         "on the 5 of May", "", 4},
        // Rule 210: a noun after a numeral, made plural and joined.
        {"numeral noun", b, "5 taloa", 2, "05", {"5"}, "house", "Nu", 1, "talo", 0, 0, "", nullptr, true, "5 houses",
         "01", 0},
        // Rule 206: an adjective joined to a numeral keeps its code.
        {"numeral adjective", b, "5 isoa", 2, "05", {"5"}, "big", "Nu", 5, "iso", 0, 0, "", nullptr, true, "5 big", "05",
         0},
        // Rule 219: "be" after the negation verb: its slot emptied.
        {"be negated", b, "ei ole", 2, "78", {"not"}, "be happy", "", 3, "olla", 0, 0, "", nullptr, true,
         " is not happy", "8888", 0},
        {"be negated plural", b, "ei ole", 2, "78", {"not"}, "be happy", "", 3, "olla", 0, 0, "", Previous_Plural, true,
         " are not happy", "8888", 0},
        // Rule 230: a nominal after a question word.
        {"question word", b, "mik\xE4 talo", 2, "29", {"What"}, "house", "", 1, "talo", 0, 0, "", nullptr, true,
         "What  the house", "2901", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rules 211 to 213 and 218: possessives in the slot and the pending word.
    At("x", 1, "", {}, "of his car");
    Word(3, "x");
    E.Pending_Word = "with its";
    E.Possessor_Pronoun = "her";
    Stage_11 R(E);
    R.Dates_Possessives_Word_Senses();
    EXPECT_EQ(s(1), "of her car");
    EXPECT_EQ(E.Pending_Word, "with her");
}

TEST_F(Stage_11_Late_Test, GenitivePhrasesYearsPluralPast) {
    const Block b = Genitive_Phrases_Years_Plural_Past;
    const Case cases[] = {
        // Rule 238: a numeral with "-year-olds", the next word consumed.
        {"year olds", b, "kaikki 18 vuotta t\xE4ytt\xE4neiden", 3, "0105", {"all", "18"}, "year", "  Nu", 1, "vuosi", 0,
         0, "", nullptr, true, "all 18-year-olds", "8805", 2},
        // Rule 241: a noun after a genitive, "of the" or "of".
        {"of the", b, "x talon ovi", 3, "0101", {"x", "house"}, "door", "  g1", 1, "ovi", 0, 0, "", nullptr, true,
         "x door of the house", "0101", 0},
        {"of a name", b, "x Helsingin ovi", 3, "0101", {"x", "Helsinki"}, "door", "  g1", 1, "ovi", 0, 0, "", nullptr,
         true, "x door of Helsinki", "0101", 0},
        // Rule 239: a noun after a possessive.
        {"the of", b, "h\xE4nen talonsa", 2, "01", {"his"}, "house", "", 1, "talo", 0, 0, "",
         [](Engine& E) { E.Previous_Pending_Word = "his"; }, true, "the house of his", "01", 0},
        // Rule 250: "for N M years".
        {"for years", b, "2 3 vuotta", 3, "0505", {"2", "3"}, "to years", "  Nu", 1, "vuosi", 0, 0, "", nullptr, true,
         "for 2 3 years", "88", 0},
        // Rule 258: the -massa progressive; at the first word "are".
        {"massa", b, "poika lukemassa", 2, "01", {"boy"}, "read", "", 3, "lukea", 0, 0, "", nullptr, true,
         "boy is reading", "0188", 0},
        {"massa first", b, "lukemassa", 1, "", {}, "read", "", 3, "lukea", 0, 0, "", nullptr, true, "are reading", "88",
         0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 239 at the end of the sentence: its closing mark stays.
    At("h\xE4nen talonsa", 2, "01", {"his"}, "house", "", "!");
    Word(1, "talo");
    E.Previous_Pending_Word = "his";
    Stage_11 R(E);
    R.Genitive_Phrases_Years_Plural_Past();
    EXPECT_EQ(E.token(E.Source_Count), "!");
}

TEST_F(Stage_11_Late_Test, StreetsAgreementPossessivePronouns) {
    const Block b = Streets_Agreement_Possessive_Pronouns;
    auto plural_noun = [](Engine& E) {
        E.Previous_Word_Class = 1;
        E.Previous_Plural_Flag = 1;
    };
    const Case cases[] = {
        // Rule 259: a road after a name.
        {"road", b, "Mannerheimin tiell\xE4", 2, "01", {"Mannerheim"}, "on the road", "", 9, "tie", 0, 0, "", nullptr,
         true, "on Mannerheim road", "01", 0},
        // Rule 260: "is" after a plural, whole words only.
        {"are", b, "talot ovat", 2, "01", {"houses"}, "is this", "", 3, "olla", 0, 0, "x", plural_noun, false,
         "houses are this", "01", 0},
        // Rule 272: "his" for a female possessor.
        {"her", b, "h\xE4nen", 1, "", {}, "his", "", 9, "h\xE4n", 0, 0, "x",
         [](Engine& E) { E.Possessor_Pronoun = "her"; }, true, "her", "98", 0},
        // Rule 278: a number as a modifier.
        {"number", b, "12", 1, "", {}, "12", "", 5, "12", 0, 0, "", nullptr, true, "12", "05", 0},
        // Rule 268: "takaa" before an allative.
        {"guarantees", b, "takaa heille", 1, "", {}, "behind", "", 9, "takaa", 0, 0, "x", nullptr, true, "guarantees",
         "03", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 266: a word in "'s" as a name waiting for its head.
    At("Matin", 1, "", {}, "Matti's");
    Word(1, "matti");
    E.Pending_Word = "x";
    Stage_11 R(E);
    R.Streets_Agreement_Possessive_Pronouns();
    EXPECT_EQ(s(1), "Matti");
    EXPECT_EQ(E.flag(1), 1);
    EXPECT_EQ(E.Word_Class, 2);
}

TEST_F(Stage_11_Late_Test, PossessivesNegatedParticiplesMerges) {
    const Block b = Possessives_Negated_Participles_Merges;
    auto three = [](Engine& E) {
        E.Number_Words = " three ";
        Genitive(E);
    };
    const Case cases[] = {
        // Rules 283 and 284: a possessive pronoun; a doubled one dropped.
        {"possessive", b, "h\xE4nen", 1, "", {}, "his", "", 9, "h\xE4n", 0, 0, "", nullptr, true, "his", "98", 0},
        {"doubled", b, "h\xE4nen autonsa", 2, "98", {"his"}, "his car", "", 1, "auto", 0, 0, "x", nullptr, false,
         "his car", "98", 0},
        // Rule 287: "be" after a singular subject.
        {"is", b, "poika on", 2, "01", {"boy"}, "be happy", "", 3, "olla", 0, 0, "", nullptr, true, "boy is happy",
         "0103", 0},
        // Rule 293: "well over" with its number.
        {"well over", b, "yli 50", 1, "", {}, "well over", "", 9, "yli", 0, 0, "", nullptr, true,
         "well over 50", "05", 2},
        // Rule 306: an object "sit\xE4" behind its verb; the list goes on.
        {"it", b, "x sit\xE4 n\xE4" "en", 3, "0129", {"x", "it"}, "see", "", 3, "n\xE4hd\xE4", 0, 0, "x", nullptr, false,
         "x see it", "01", 0},
        // Rule 308: a genitive after a number word.
        {"number word", b, "kolmen talon", 2, "05", {"three"}, "houses", "", 1, "talo", 0, 0, "x", three, true,
         "three houses", "05", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rule 296: "does not" before a perfect form becomes "is not".
    At("ei n\xE4hty", 2, "88", {"does not"}, "see", "", ".");
    Word(3, "n\xE4hd\xE4", 2);
    Stage_11 R(E);
    EXPECT_EQ(R.Possessives_Negated_Participles_Merges(), Flow::Finished);
    EXPECT_EQ(s(1).find("does"), std::string::npos);
    EXPECT_EQ(codes(), "8803");
    EXPECT_EQ(mark(3), "pp");
}

TEST_F(Stage_11_Late_Test, ModalNegationNumbersOutputIndex) {
    const Block b = Modal_Negation_Numbers_Output_Index;
    const Case cases[] = {
        // Rules 320 and 321: the negation verb joined into "can" or a modal.
        {"cannot", b, "en voi", 2, "78", {"not"}, "can", "", 8, "voida", 0, 0, "x", nullptr, false, " cannot", "88", 0},
        {"would not", b, "en tekisi", 2, "78", {"not"}, "would", "", 8, "tehd\xE4", 0, 0, "x", nullptr, false,
         " would not", "88", 0},
        // Rule 322: an empty slot counts as a number.
        {"empty", b, "x", 1, "", {}, "", "", 1, "x", 0, 0, "x", nullptr, true, "", "05", 0},
        // Rule 314: a lone "n" stands as a blank, coded.
        {"lone n", b, "x n", 2, "01", {"x"}, "n", "", 9, "n", 0, 0, "x", nullptr, true, "x  ", "0188", 0},
        // Rule 326: a word of one character.
        {"one character", b, "x a", 2, "01", {"x"}, "a", "", 9, "a", 0, 0, "x", nullptr, true, "x a", "0105", 0},
        // Rule 333: "to be" in front of "extremely".
        {"extremely", b, "eritt\xE4in iloinen", 2, "05", {"extremely"}, "to be happy", "", 5, "iloinen", 0, 0, "x",
         nullptr, true, "to be extremely happy", "88", 0},
    };
    for (const Case& c : cases) Expect(c);
    // Rules 310 and 330: a word at a separator index. Written twice, it steps
    // back onto the word slot; otherwise it moves on to the next word slot.
    At("talo talo", 2, "01", {"house"}, "house");
    Word(1, "talo");
    E.Pending_Word = "x";
    E.Output_Index = 2;
    E.slot(2) = "house";
    Stage_11 R(E);
    R.Modal_Negation_Numbers_Output_Index();
    EXPECT_EQ(p(), 1);
    At("talo kissa", 2, "01", {"house"}, "cat");
    Word(1, "kissa");
    E.Pending_Word = "x";
    E.Output_Index = 2;
    E.slot(2) = "cat";
    R.Modal_Negation_Numbers_Output_Index();
    EXPECT_EQ(p(), 3);
    EXPECT_EQ(s(3), "cat");
    EXPECT_EQ(s(2), " ");
}

TEST_F(Stage_11_Late_Test, PendingWordsGenitivesPostpositions) {
    const Block b = Pending_Words_Genitives_Postpositions;
    auto copy = [](Engine& E) { E.Headword_Copy = E.Headword; };
    const Case cases[] = {
        // Rules 351 and 376: a Finnish postposition placed before its noun.
        {"postposition", b, "talon edess\xE4 on", 2, "01", {"house"}, "in front of", "", 9, "edess\xE4", 0, 0, "", copy,
         true, "in front of the house", "88", 0},
        // Rule 345: a negated perfect with a pending "is", coded.
        {"negated perfect", b, "ei k\xE4velty", 2, "78", {"not"}, "walk", "", 3, "k\xE4vell\xE4", 2, 0, "is", copy,
         true, " is not walked", "8803", 0},
        // Rule 369: "can" in a question behind the question word.
        {"can question", b, "mit\xE4 voin", 2, "05", {"what"}, "can", "", 8, "voida", 0, 0, "x", copy, false, "what can",
         "05", 0},
        // Rule 375: "going" with "olevat" consumed.
        {"going", b, "talossa menossa olevat", 2, "01", {"in the house"}, "going", "", 9, "menossa", 0, 0, "",
         [](Engine& E) {
             E.Previous_Pending_Word = "in";
             E.Headword_Copy = E.Headword;
         },
         true, "in the house going", "0103", 2},
    };
    for (const Case& c : cases) Expect(c);
    // The comma after the postposition phrase.
    At("talon edess\xE4 on", 2, "01", {"house"}, "in front of");
    Word(9, "edess\xE4");
    E.Headword_Copy = E.Headword;
    Stage_11 Q(E);
    Q.Pending_Words_Genitives_Postpositions();
    EXPECT_EQ(E.token(4), ", ");
    At("mit\xE4 voin", 2, "05", {"what"}, "can", "", "?");
    Word(8, "voida");
    E.Headword_Copy = "voida";
    E.Pending_Word = "x";
    Stage_11 R(E);
    EXPECT_EQ(R.Pending_Words_Genitives_Postpositions(), Flow::Finished);
    EXPECT_EQ(s(1), "what can");
    EXPECT_EQ(p(), 1);
    // Rule 338: the headword and the current token restored; a name in both
    // lists of first names counts as male.
    At("Kim", 1, "", {}, "Kim");
    Word(2, "changed");
    E.Headword_Copy = "kim";
    E.token(1) = "consumed";
    E.Pending_Word = "x";
    E.Finnish_Male_Names = " kim ";
    E.Finnish_Female_Names = " kim ";
    R.Pending_Words_Genitives_Postpositions();
    EXPECT_EQ(E.Headword, "kim");
    EXPECT_EQ(E.token(1), "Kim");
    EXPECT_EQ(E.Possessor_Pronoun, "his");
}

}  // namespace
}  // namespace kv
