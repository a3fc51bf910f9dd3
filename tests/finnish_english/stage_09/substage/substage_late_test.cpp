// The later blocks of the sub-stage of rule stage 9 (rules 97 to 305), each
// run alone on small sentences in the making, and the two small procedures
// its rules call: the passive with an object pronoun and the what-does-have
// question.
#include "finnish_english/finnish_english.h"
#include "finnish_english/stage_09/substage/substage.h"
#include "finnish_english/stage_block_test.h"

namespace kv {
namespace {

using Case = test::Block_Case;
using Substage_9_Late_Test = test::Stage_Block_Test;
using test::Genitive;
using test::Her;
using test::Previous_Genitive;
using test::Previous_Pending_His;
using test::Previous_Plural;
using test::Previous_Verb;
using test::Question;

using namespace substage_9;

// The blocks as the table rows take them.
const test::Block Infinitive_Be_Have_Agreement = test::On_View<&Substage_9::Infinitive_Be_Have_Agreement>;
const test::Block Comparatives_Genitive_Joins = test::On_View<&Substage_9::Comparatives_Genitive_Joins>;
const test::Block Negation_Perfects_Numbers = test::On_View<&Substage_9::Negation_Perfects_Numbers>;
const test::Block Word_Senses_Genitive_Chains = test::On_View<&Substage_9::Word_Senses_Genitive_Chains>;
const test::Block Verb_Agreement_Noun_Phrases = test::On_View<&Substage_9::Verb_Agreement_Noun_Phrases>;
const test::Block Pending_Prepositions_Have_Phrases = test::On_View<&Substage_9::Pending_Prepositions_Have_Phrases>;
const test::Block Articles_Coordination_Participles = test::On_View<&Substage_9::Articles_Coordination_Participles>;
const test::Block Genitive_Merges_Perfects = test::On_View<&Substage_9::Genitive_Merges_Perfects>;
const test::Block Capitals_Names_Clause_Patterns = test::On_View<&Substage_9::Capitals_Names_Clause_Patterns>;
const test::Block Titles_Numbers_Postpositions = test::On_View<&Substage_9::Titles_Numbers_Postpositions>;

TEST_F(Substage_9_Late_Test, InfinitiveBeHaveAgreement) {
    const Case cases[] = {
        // Rules 101 and 102: "to" after a word in -ton or -t\xF6n.
        {"after -ton", Infinitive_Be_Have_Agreement, "koditon menn\xE4", 2, "01", {"homeless"}, "go", "", 3, "menn\xE4",
         0, 0, "", nullptr, true, "homeless to go", "0103", 0},
        {"after -t\xF6n and a modifier", Infinitive_Be_Have_Agreement, "ty\xF6t\xF6n tehd\xE4", 2, "05", {"jobless"},
         "do", "", 3, "tehd\xE4", 0, 0, "", nullptr, true, "jobless to do", "0503", 0},
        {"not after a plural noun", Infinitive_Be_Have_Agreement, "koditon menn\xE4", 2, "01", {"homeless"}, "go", "", 3,
         "menn\xE4", 0, 0, "", Previous_Plural, false, "homeless go", "01", 0},
        // Rule 103: a four-letter numeral before a noun.
        {"numeral and comma", Infinitive_Be_Have_Agreement, "sata talo", 2, "05", {"hundred"}, "house", "Nu", 1, "talo",
         0, 0, "", nullptr, false, "hundred, house", "88", 0},
        // Rule 104: the article after "is", empty at the end of the sentence.
        {"article after is", Infinitive_Be_Have_Agreement, "on talo", 2, "95", {"is"}, "house", "", 1, "talo", 0, 0, "",
         nullptr, true, "is  house", "9501", 0},
        // Rule 105: every "be " agrees.
        {"be agrees", Infinitive_Be_Have_Agreement, "talot olla", 2, "01", {"houses"}, "be big and be old", "", 5, "", 0,
         0, "", Previous_Plural, true, "houses are big and are old", "0103", 0},
        // Rule 109.
        {"have after a plural", Infinitive_Be_Have_Agreement, "he omistaa", 2, "01", {"they"}, "have fun", "", 3, "", 0,
         0, "", Previous_Plural, true, "they have fun", "0188", 0},
        // Rules 112 and 113: both auxiliaries before a perfect.
        {"has and have", Infinitive_Be_Have_Agreement, "on ovat tehnyt", 3, "9595", {"are", "is"}, "done", "", 3,
         "tehd\xE4", 2, 0, "", nullptr, false, "have has done", "9595", 0},
        {"only two back at the second word", Infinitive_Be_Have_Agreement, "on tehnyt", 2, "95", {"is"}, "done", "", 3,
         "tehd\xE4", 2, 0, "", nullptr, false, "has done", "95", 0},
        // Rule 115: three words at the head turned round, the current word in
        // slot 3.
        {"head turned round", Infinitive_Be_Have_Agreement, "a b c d", 4, "010301", {"in house", "walked", "cat"},
         "quickly", "prpt  ", 5, "", 0, 0, "", nullptr, false, "cat walked in house quickly", "88", 0},
    };
    for (const Case& c : cases) Expect(c);
}

void Previous_To(Engine& E) { E.Previous_Pending_Word = "to"; }
void Vastaan(Engine& E) { E.token(E.Source_Index + 4) = "vastaan"; }

TEST_F(Substage_9_Late_Test, ComparativesGenitiveJoins) {
    const Case cases[] = {
        // Rule 117: "asti" dropped.
        {"asti", Comparatives_Genitive_Joins, "taloon asti", 2, "01", {"to house"}, "until", "", 8, "asti", 0, 0, "",
         Previous_To, true, "to house", "01", 0},
        // Rules 124 to 126: the comparative and "than".
        {"than earlier", Comparatives_Genitive_Joins, "aiemmin suurempi talo", 2, "05", {"earlier"}, "bigger", "", 5, "",
         0, 0, "", nullptr, true, "bigger than earlier", "05", 0},
        {"than at the end", Comparatives_Genitive_Joins, "talo suurempi", 2, "01", {"house"}, "bigger", "", 5, "", 0, 0,
         "", nullptr, true, "bigger than house", "01", 0},
        {"no than before a blank", Comparatives_Genitive_Joins, "talo suurempi kuin", 2, "01", {"house"}, "bigger", "",
         5, "", 0, 0, "", nullptr, false, "house bigger", "01", 0},
        // Rule 127: a genitive noun before a preposition phrase.
        {"genitive before pr", Comparatives_Genitive_Joins, "on talossa kissan", 3, "0301", {"is", "in house"}, "cat",
         "  pr", 1, "kissa", 0, 0, "", Genitive, true, "is  cat in house", "0301", 0},
        // Rule 128: "own" and its noun, the current word.
        {"own", Comparatives_Genitive_Joins, "oma taloon", 2, "05", {"own"}, "house", "", 1, "talo", 0, 0, "into",
         nullptr, false, "own house", "", 0},
        // Rule 130: a postposition before its genitive noun; the sentence's
        // closing point stays.
        {"postposition first", Comparatives_Genitive_Joins, "talon alla", 2, "01", {"house"}, "under", "g1", 81, "", 0,
         0, "", nullptr, true, "under house", "88", 0},
        // Rule 131: "vastaan" four tokens on.
        {"against", Comparatives_Genitive_Joins, "sota x y", 1, "", {}, "war", "", 1, "sota", 0, 0, "", Vastaan, false,
         "war against", "", 0},
        // Rule 132: a name in the genitive.
        {"name in the genitive", Comparatives_Genitive_Joins, "talo Pekan", 2, "01", {"house"}, "Pekan", "", 2, "", 0,
         0, "", nullptr, true, "house Peka", "01", 0},
        {"a number is no name", Comparatives_Genitive_Joins, "talo 5n", 2, "01", {"house"}, "5n", "", 2, "", 0, 0, "",
         nullptr, false, "house 5n", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
}

void Negation_At_3(Engine& E) { E.Negation_Slot = 3; }
void Plural_Negation(Engine& E) {
    E.Negation_Slot = 3;
    E.Previous_Plural_Flag = 1;
}
void Numbers(Engine& E) { E.Number_Words = Word_List(" five ten "); }

TEST_F(Substage_9_Late_Test, NegationPerfectsNumbers) {
    const Case cases[] = {
        // Rule 136: "not" in a slot of its own, coded 78; the word goes on.
        {"not split", Negation_Perfects_Numbers, "tuntematon", 1, "", {}, "not known", "", 5, "", 0, 0, "", nullptr,
         false, "not known", "78", 0},
        // Rule 137: a postposition as the second word goes first.
        {"postposition first", Negation_Perfects_Numbers, "talo alla", 2, "01", {"house"}, "under", "", 81, "", 0, 0, "",
         nullptr, true, "under the house", "88", 0},
        // Rule 138: numbers after "about".
        {"about a number", Negation_Perfects_Numbers, "noin 5", 2, "88", {"About"}, "5", "", 5, "", 0, 0, "", nullptr,
         true, "About 5", "05", 0},
        {"about a number word", Negation_Perfects_Numbers, "noin viisi", 2, "88", {"about"}, "five", "", 5, "", 0, 0, "",
         Numbers, true, "about five", "05", 0},
        {"zero is no number", Negation_Perfects_Numbers, "noin x", 2, "88", {"about"}, "0x", "", 5, "", 0, 0, "", Numbers,
         false, "about 0x", "88", 0},
        // Rule 140: the negation verb's slot emptied.
        {"does not", Negation_Perfects_Numbers, "h\xE4n ei mene", 3, "0178", {"he", "not"}, "go", "", 3, "menn\xE4", 0, 0,
         "", Negation_At_3, true, "he  does not go", "018803", 0},
        {"do not", Negation_Perfects_Numbers, "he eiv\xE4t mene", 3, "0178", {"they", "not"}, "go", "", 3, "menn\xE4", 0,
         0, "", Plural_Negation, true, "they  do not go", "018803", 0},
        // Rule 142: a verb at the end of the sentence.
        {"last verb", Negation_Perfects_Numbers, "h\xE4n menee", 2, "01", {"he"}, "go", "", 3, "menn\xE4", 0, 0, "",
         nullptr, true, "he go", "0103", 0},
        // Rule 146: a modal takes the negation; the slot is emptied.
        {"would not", Negation_Perfects_Numbers, "h\xE4n ei olisi iloinen", 3, "0178", {"he", "not"}, "happy", "", 5, "",
         0, 0, "would", Negation_At_3, false, "he  happy", "0188", 0},
        // Rule 151.
        {"postposition after 88", Negation_Perfects_Numbers, "x y alla", 3, "0188", {"x", "y"}, "under", "", 81, "", 0,
         0, "", nullptr, true, "x y under", "018888", 0},
    };
    for (const Case& c : cases) Expect(c);
}

void Periksi(Engine& E) { E.token(E.Source_Index + 4) = "periksi"; }
void Prepositions_In(Engine& E) { E.Preposition_Columns = Word_List(" in with by "); }
void Previous_In(Engine& E) {
    E.Previous_Pending_Word = "in";
    E.Preposition_Columns = Word_List(" in with by ");
}

TEST_F(Substage_9_Late_Test, WordSensesGenitiveChains) {
    const Case cases[] = {
        {"giant", Word_Senses_Genitive_Chains, "j\xE4tti", 1, "", {}, "and left", "", 1, "", 0, 0, "", nullptr, false,
         "and giant", "", 0},
        // Rule 155: "periksi" two words on.
        {"submit", Word_Senses_Genitive_Chains, "antaa x y", 1, "", {}, "give", "", 3, "antaa", 0, 0, "", Periksi, false,
         "submit", "", 0},
        // Rule 164.
        {"is", Word_Senses_Genitive_Chains, "talo on", 2, "01", {"house"}, "is", "", 3, "olla", 0, 0, "", nullptr, true,
         "house is", "0195", 0},
        // Rule 165: a year and its number, the number taken.
        {"year", Word_Senses_Genitive_Chains, "vuonna 1995", 1, "", {}, "year", "", 1, "vuosi", 0, 0, "", Genitive,
         false, "year 1995", "", 2},
        // Rule 166: a noun before "ja".
        {"before ja", Word_Senses_Genitive_Chains, "talo ja kissa", 1, "", {}, "house", "", 1, "talo", 0, 0, "", nullptr,
         true, "house", "01", 0},
        // Rule 168: the same pending preposition twice.
        {"shared preposition", Word_Senses_Genitive_Chains, "talossa puutarhassa", 2, "01", {"in house"}, "garden", "", 1,
         "puutarha", 0, 0, "in", Previous_In, true, "in house garden", "01", 0},
        // Rule 171: the whole of slot p-2 becomes "seem".
        {"seem", Word_Senses_Genitive_Chains, "n\xE4ytt\xE4\xE4 olleen", 2, "03", {"he show"}, "to have been", "", 3, "",
         0, 0, "", nullptr, true, "seem to have been", "0388", 0},
        {"seemed", Word_Senses_Genitive_Chains, "n\xE4ytti olleen", 2, "03", {"showed"}, "to have been", "", 3, "", 0, 0,
         "", nullptr, true, "seemed to have been", "0388", 0},
    };
    for (const Case& c : cases) Expect(c);
}

void Previous_Postposition(Engine& E) {
    E.Previous_Word_Class = 81;
    E.Preposition_Columns = Word_List(" in with by ");
}

TEST_F(Substage_9_Late_Test, VerbAgreementNounPhrases) {
    const Case cases[] = {
        // Rule 173: a postposition after a numeral.
        {"postposition after numeral", Verb_Agreement_Noun_Phrases, "x y z", 3, "0105", {"in house", "five"}, "under",
         "prNu", 81, "", 0, 0, "", nullptr, true, "under in house five", "0105", 0},
        // Rule 174: a genitive after a verb and a noun, a comma before it.
        {"genitive after a verb", Verb_Agreement_Noun_Phrases, "on talo kissan", 3, "0301", {"is", "house"}, "cat", "",
         1, "kissa", 0, 0, "", Genitive, true, "is house, cat", "030101", 0},
        // Rule 179: a plural subject before, no negation verb.
        {"after a plural", Verb_Agreement_Noun_Phrases, "talot menee", 2, "01", {"houses"}, "go", "", 3, "x", 0, 0, "",
         Previous_Plural, true, "houses go", "0103", 0},
        {"not with a negation verb", Verb_Agreement_Noun_Phrases, "ei talot menee", 3, "7801", {"not", "houses"}, "go",
         "", 3, "x", 0, 0, "", Previous_Plural, false, "not houses go", "7801", 0},
        // Rule 180: a perfect after a pending preposition.
        {"perfect as a modifier", Verb_Agreement_Noun_Phrases, "tehdyss\xE4", 1, "", {}, "be made", "", 3, "x", 2, 0,
         "in", Prepositions_In, true, "in the made", "05", 0},
        // Rule 181: the auxiliary taken out of slot p-2.
        {"has pending", Verb_Agreement_Noun_Phrases, "on tehnyt", 2, "95", {"is"}, "done", "", 3, "x", 2, 0, "", nullptr,
         false, " done", "95", 0},
        // Rule 189: a preposition and a pronoun; a preposition after a
        // postposition.
        {"with them", Verb_Agreement_Noun_Phrases, "heid\xE4n kanssaan", 1, "", {}, "With them", "", 9, "", 0, 0, "",
         Prepositions_In, true, "with them", "35", 0},
        {"after a postposition", Verb_Agreement_Noun_Phrases, "x", 1, "", {}, "in front", "", 9, "", 0, 0, "",
         Previous_Postposition, true, "in front", "01", 0},
        // Rule 190: "under" and the phrase, the current word.
        {"under", Verb_Agreement_Noun_Phrases, "alle talon", 2, "88", {"under"}, "house", "", 1, "talo", 0, 0, "in",
         Prepositions_In, false, "under house", "", 0},
        // Rule 192: " person" left on a modifier.
        {"person", Verb_Agreement_Noun_Phrases, "vanha talo", 2, "05", {"old person"}, "house", "", 1, "talo", 0, 0, "",
         nullptr, false, "old  house", "05", 0},
    };
    for (const Case& c : cases) Expect(c);
}

void Previous_As(Engine& E) { E.Previous_Pending_Word = "as"; }

TEST_F(Substage_9_Late_Test, PendingPrepositionsHavePhrases) {
    const Case cases[] = {
        // Rule 194.
        {"shared preposition", Pending_Prepositions_Have_Phrases, "talossa puutarhassa", 2, "01", {"in house"}, "garden",
         "", 1, "puutarha", 0, 0, "in", Previous_In, true, "in house garden", "01", 0},
        // Rule 197: "as" before words of different endings.
        {"as", Pending_Prepositions_Have_Phrases, "talona kissat", 2, "01", {"as house"}, "cats", "", 1, "kissa", 0, 0,
         "as", Previous_As, true, "as house as cats", "0101", 0},
        {"as with the same ending", Pending_Prepositions_Have_Phrases, "talona kissana", 2, "01", {"as house"}, "cat", "",
         1, "kissa", 0, 0, "as", Previous_As, false, "as house cat", "01", 0},
        // Rule 198: what does the house have?
        {"what does have", Pending_Prepositions_Have_Phrases, "mit\xE4 talolla on", 2, "88", {"what"}, "house", "", 1,
         "talo", 0, 0, "on", Question, true, "what does the house have", "8888", 2},
        // Rule 199: the adessive and "on", no question.
        {"has", Pending_Prepositions_Have_Phrases, "talolla on kissa", 1, "", {}, "house", "", 1, "talo", 0, 0, "on",
         nullptr, true, "house have", "88", 2},
        {"no on past the end", Pending_Prepositions_Have_Phrases, "talolla", 1, "", {}, "house", "", 1, "talo", 0, 0,
         "on", nullptr, false, "house", "", 0},
        // Rule 205: "by" and an -ing form.
        {"by", Pending_Prepositions_Have_Phrases, "talo rakentamalla", 2, "01", {"house"}, "building", "", 1, "x", 0, 0,
         "by", nullptr, true, "by building the house", "88", 0},
        // Rule 209.
        {"are there", Pending_Prepositions_Have_Phrases, "talot siell\xE4", 2, "01", {"houses"}, "is there", "", 8, "", 0,
         0, "", Previous_Plural, true, "houses are there", "0188", 0},
        // Rule 212: "to have been " after a verb.
        {"to have been", Pending_Prepositions_Have_Phrases, "n\xE4ki olleen", 2, "03", {"saw"}, "to have been seen", "",
         3, "", 0, 0, "", Previous_Verb, true, "saw seen", "0305", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Substage_9_Late_Test, ArticlesCoordinationParticiples) {
    const Case cases[] = {
        // Rule 214 with a plural noun: "the" and go on.
        {"the before a plural", Articles_Coordination_Participles, "n\xE4kee isot talot", 3, "0305", {"sees", "big"},
         "houses", "", 1, "talo", 0, 1, "", nullptr, false, "sees the big houses", "0305", 0},
        // Rules 218 and 219: two phrases joined by "and".
        {"and with a preposition", Articles_Coordination_Participles, "talossa ja puutarhassa", 3, "0188",
         {"in house", "and"}, "garden", "pr  ", 1, "puutarha", 0, 0, "in", nullptr, true, "in house and garden", "01",
         0},
        {"and without", Articles_Coordination_Participles, "talo ja puutarha", 3, "0188", {"house", "and"}, "garden", "",
         1, "puutarha", 0, 0, "", nullptr, true, "house and garden", "01", 0},
        // Rule 221: a possessed noun made an "of" phrase.
        {"of his", Articles_Coordination_Participles, "talonsa ovi", 2, "01", {"his house"}, "door", "pr", 1, "ovi", 0, 0,
         "", Previous_Pending_His, true, "the  door of his house", "88", 0},
        // Rule 222: "already" into the verb's slot.
        {"already", Articles_Coordination_Participles, "menee jo", 2, "03", {"is going"}, "already", "", 8, "jo", 0, 0,
         "", nullptr, true, "is already going", "03", 0},
        // Rule 231: a postposition before a numeral.
        {"postposition before numeral", Articles_Coordination_Participles, "viisi yli", 2, "05", {"five"}, "over", "Nu",
         81, "", 0, 0, "", nullptr, true, "over five", "88", 0},
        // Rule 236.
        {"she", Articles_Coordination_Participles, "x", 1, "", {}, "so he said", "", 8, "", 0, 0, "", Her, false,
         "so she said", "", 0},
    };
    for (const Case& c : cases) Expect(c);
}

void Previous_Perfect(Engine& E) { E.Previous_Verb_Form_Code = 2; }

TEST_F(Substage_9_Late_Test, GenitiveMergesPerfects) {
    const Case cases[] = {
        // Rule 239: "'s", or " of " after a -minen noun.
        {"'s", Genitive_Merges_Perfects, "Pekan talo", 2, "01", {"Pekka"}, "house", "g1", 1, "talo", 0, 0, "", nullptr,
         true, "Pekka's house", "88", 0},
        {"of", Genitive_Merges_Perfects, "Pekan tekeminen", 2, "01", {"Pekka"}, "doing", "g1", 1, "tekeminen", 0, 0, "",
         nullptr, true, "doing of Pekka", "88", 0},
        // Rule 240.
        {"does not", Genitive_Merges_Perfects, "h\xE4n ei mene", 2, "01", {"he is not"}, "go", "", 3, "x", 0, 0, "",
         nullptr, false, "he does not go", "01", 0},
        // Rule 246: a second verb.
        {"second verb", Genitive_Merges_Perfects, "haluaa menn\xE4", 2, "03", {"wants"}, "go", "", 3, "menn\xE4", 0, 0,
         "", nullptr, true, "wants to go", "0303", 0},
        // Rule 255: "tulla toimeen", the second word dropped.
        {"manage", Genitive_Merges_Perfects, "tulla toimeen", 2, "03", {"Come"}, "working", "", 1, "", 0, 0, "", nullptr,
         true, "manage", "03", 0},
        // Rule 259: the possessor, the genitive and the noun.
        {"her sister's", Genitive_Merges_Perfects, "siskonsa talo", 2, "05", {"sister"}, "house", "", 1, "talo", 0, 0,
         "her", [](Engine& e) {
             Her(e);
             Previous_Genitive(e);
         },
         true, "her sister house", "88", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Substage_9_Late_Test, CapitalsNamesClausePatterns) {
    const Case cases[] = {
        // Rule 265: two untranslated names, the joined name the current word.
        {"two names", Capitals_Names_Clause_Patterns, "Pekka Virtanen", 2, "01", {"Pekka"}, "Virtanen", "", 2, "", 0, 0,
         "", nullptr, false, "Pekka Virtanen", "", 0},
        // Rule 268: "the Z which Y the X".
        {"which", Capitals_Names_Clause_Patterns, "talo tehnyt kissa", 3, "0103", {"house", "made"}, "cat", "  pp", 1,
         "kissa", 0, 0, "", Previous_Perfect, true, "the cat which made the house", "88", 0},
        // Rule 275: "olevat" dropped.
        {"olevat", Capitals_Names_Clause_Patterns, "talot olevat", 2, "01", {"houses"}, "be", "", 3, "", 0, 0, "",
         nullptr, true, "houses", "01", 0},
        // Rule 279.
        {"don't", Capitals_Names_Clause_Patterns, "\xE4l\xE4", 1, "", {}, "don't", "", 8, "", 0, 0, "", nullptr, true,
         "don't", "78", 0},
        // Rule 283.
        {"haven't", Capitals_Names_Clause_Patterns, "en ole ollut", 2, "88", {"I don't"}, "been", "", 3, "x", 2, 0, "",
         nullptr, false, "I haven't been", "88", 0},
    };
    for (const Case& c : cases) Expect(c);
}

void Hyphen(Engine& E) {
    E.token(E.Source_Index - 3) = "- ";
    E.flag(E.Output_Index) = 1;
}

TEST_F(Substage_9_Late_Test, TitlesNumbersPostpositions) {
    const Case cases[] = {
        // Rule 288: an age, two tokens taken.
        {"age", Titles_Numbers_Postpositions, "t\xE4ytt\xE4\xE4 50 vuotta", 1, "", {}, "fill", "", 3, "", 0, 0, "",
         nullptr, false, "become 50 years old", "", 4},
        // Rule 290: a number before punctuation, not before a blank.
        {"number at the end", Titles_Numbers_Postpositions, "5", 1, "", {}, "5", "", 5, "", 0, 0, "", nullptr, true, "5",
         "05", 0},
        {"number before a word", Titles_Numbers_Postpositions, "5 talo", 1, "", {}, "5", "", 5, "", 0, 0, "", nullptr,
         false, "5", "", 0},
        // Rule 293: a verb after a modal.
        {"after a modal", Titles_Numbers_Postpositions, "voi menn\xE4", 2, "03", {"Can he"}, "go", "", 3, "x", 0, 0, "",
         nullptr, true, "Can he go", "0303", 0},
        // Rule 294: a hyphenated coordination, the genitive flag moved.
        {"hyphen", Titles_Numbers_Postpositions, "koti ja ulko", 3, "0588", {"domestic", "and"}, "foreign", "", 5, "", 0,
         0, "in", Hyphen, false, "domestic and foreign", "", 0},
        // Rule 304: "and is not" in two slots.
        {"and is not", Titles_Numbers_Postpositions, "eik\xE4", 1, "", {}, "and is not", "", 8, "", 0, 0, "", nullptr,
         true, "and is not", "8878", 0},
        // Rule 305: a postposition before a participial genitive chain.
        {"postposition before chain", Titles_Numbers_Postpositions, "a b c d", 4, "018801", {"house", "built", "city"},
         "near", "g1ppg1", 81, "", 0, 0, "", nullptr, true, "near the city built the house", "88", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Substage_9_Late_Test, HyphenMovesTheGenitiveFlag) {
    At("koti ja ulko", 3, "0588", {"domestic", "and"}, "foreign");
    Word(5, "");
    E.Pending_Word = "in";
    Hyphen(E);
    Substage_9 R(E);
    R.Titles_Numbers_Postpositions();
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(E.flag(1), 1);
}

TEST_F(Substage_9_Late_Test, PassiveObjectPronoun) {
    struct Row {
        const char* before;
        long verb_form;
        const char* after;
    };
    const Row rows[] = {
        {"me", 1, "I was"}, {"me", 0, "I"},         {"them", 2, "they were"}, {"it", 1, "it"},
        {"Me", 1, "Me"},    {"to them", 0, "to"},   {"to them", 1, "to them"},
    };
    for (const Row& r : rows) {
        At("minut vietiin", 2, "01", {r.before}, "taken");
        Word(3, "", r.verb_form);
        Passive_Object_Pronoun(E);
        EXPECT_EQ(s(1), r.after) << r.before << " " << r.verb_form;
        EXPECT_EQ(codes(), "01");
        EXPECT_EQ(p(), 3);
        EXPECT_EQ(j(), 3);
    }
}

TEST_F(Substage_9_Late_Test, WhatDoesHaveQuestion) {
    struct Row {
        const char* words;
        const char* question;
        long plural;
        bool asked;
        const char* out;
    };
    const Row rows[] = {
        {"mit\xE4 talolla on", "what", 0, true, "what does the house have"},
        {"mit\xE4 taloilla on", "what", 1, true, "what do the houses have"},
        {"mit\xE4 talolta on", "what", 0, false, "what house"},
        {"kuka talolla on", "who", 0, false, "who house"},
        {"mit\xE4 talolla on", "What", 0, false, "What house"},
    };
    for (const Row& r : rows) {
        At(r.words, 2, "88", {r.question}, "house", "", "?");
        Word(1, "talo", 0, r.plural);
        long flag = 0;
        What_Does_Have_Question(E, flag);
        EXPECT_EQ(flag, r.asked ? 1 : 0) << r.words;
        EXPECT_EQ(s(1) + s(2) + s(3), r.out) << r.words;
        EXPECT_EQ(codes(), r.asked ? "8888" : "88") << r.words;
        EXPECT_EQ(j(), r.asked ? 5 : 3) << r.words;
    }
}

// The whole sub-stage: a word that no early rule finishes reaches the late
// blocks, and the flag is set only when one of them finishes it.
TEST_F(Substage_9_Late_Test, LateBlocksFinishTheWord) {
    At("Pekan talo", 2, "01", {"Pekka"}, "house", "g1");
    Word(1, "talo");
    long flag = 0;
    Finnish_English_Substage_9(E, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(s(1), "Pekka's house");
    EXPECT_EQ(codes(), "88");
    EXPECT_TRUE(test::Codes_In_Step(E, true));
}

}  // namespace
}  // namespace kv
