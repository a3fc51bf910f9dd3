// Rule stage 10: each block of its rule list on small sentences in the
// making (the block run alone, so that what a later stage does cannot blur
// what the block did), the clause-final verb, and the stage as the chain
// runs it.
#include "finnish_english/stage_10/stage_10.h"
#include "finnish_english/stage_block_test.h"

namespace kv {
namespace {

using Case = test::Block_Case;
using Stage_10_Test = test::Stage_Block_Test;
using test::Genitive;
using test::Previous_Genitive;
using test::Previous_Plural;

using namespace stage_10;

// The blocks as the table rows take them.
const test::Block Coordination_Questions_Final_Verb = test::On_View<&Stage_10::Coordination_Questions_Final_Verb>;
const test::Block Passives_Perfects_Numerals = test::On_View<&Stage_10::Passives_Perfects_Numerals>;
const test::Block Possessives_Pronouns_First_Word = test::On_View<&Stage_10::Possessives_Pronouns_First_Word>;
const test::Block Possessors_Agreement_Translatives = test::On_View<&Stage_10::Possessors_Agreement_Translatives>;
const test::Block Perfects_Numerals_Possessor = test::On_View<&Stage_10::Perfects_Numerals_Possessor>;
const test::Block Held_Verbs_Names_Hyphens = test::On_View<&Stage_10::Held_Verbs_Names_Hyphens>;
const test::Block Pending_Words_Predicates_Clauses = test::On_View<&Stage_10::Pending_Words_Predicates_Clauses>;
const test::Block Genitives_Numerals_Pronouns = test::On_View<&Stage_10::Genitives_Numerals_Pronouns>;
const test::Block Articles_Perfects_Purposes = test::On_View<&Stage_10::Articles_Perfects_Purposes>;
const test::Block Names_Held_Verbs_Questions = test::On_View<&Stage_10::Names_Held_Verbs_Questions>;
const test::Block Pending_Modifier_Merges = test::On_View<&Stage_10::Pending_Modifier_Merges>;
const test::Block Genitive_Marks_Participles = test::On_View<&Stage_10::Genitive_Marks_Participles>;
const test::Block Pending_Prepositions_Perfects = test::On_View<&Stage_10::Pending_Prepositions_Perfects>;
const test::Block Pronouns_Progressives_Possessives = test::On_View<&Stage_10::Pronouns_Progressives_Possessives>;
const test::Block Auxiliaries_Held_Verbs_Amounts = test::On_View<&Stage_10::Auxiliaries_Held_Verbs_Amounts>;
const test::Block Clause_Patterns_Fixed_Rewrites = test::On_View<&Stage_10::Clause_Patterns_Fixed_Rewrites>;

TEST_F(Stage_10_Test, CoordinationQuestionsFinalVerb) {
    auto hyphen = [](Engine& E) { E.token(2) = "- "; E.slot(2) = "- "; };
    auto comma = [](Engine& E) { E.token(2) = ", "; };
    auto held = [](Engine& E) { E.Held_Verb = "eat"; E.Held_Question_Verb = "eat"; };
    const Case cases[] = {
        // Rule 1: a hyphenated first half, "ja" and the second half; the
        // hyphen separator is dropped, two codes are cut and the list goes on.
        {"hyphen pair", Coordination_Questions_Final_Verb, "talo ja auto", 3, "0188", {"house", "and"}, "car", "", 1,
         "auto", 0, 0, "", hyphen, false, "house and car", "", 0},
        // Rule 2: "sitten" is consumed; not with a genitive flag.
        {"year ago", Coordination_Questions_Final_Verb, "vuosi sitten", 1, "", {}, "year", "", 1, "vuosi", 0, 0, "",
         nullptr, false, "year ago", "", 2},
        {"genitive keeps sitten", Coordination_Questions_Final_Verb, "vuoden sitten", 1, "", {}, "year", "", 1, "vuosi", 0,
         0, "", Genitive, false, "year", "", 0},
        // Rule 3: "no" before punctuation, not before a blank.
        {"no before a comma", Coordination_Questions_Final_Verb, "ei kyll\xE4", 1, "", {}, "no", "", 9, "ei", 0, 0, "",
         comma, true, "no", "88", 0},
        {"no before a blank", Coordination_Questions_Final_Verb, "ei kyll\xE4", 1, "", {}, "no", "", 9, "ei", 0, 0, "",
         nullptr, false, "no", "", 0},
        // Rule 5: "does" questions; slot 1 keeps its code.
        {"does question", Coordination_Questions_Final_Verb, "sy\xF6k\xF6 kissa", 2, "88", {"Does"}, "cat", "", 1, "kissa",
         0, 0, "", held, true, "does the cat eat", "88", 0},
        // Rule 7: "be" of a third-person plural verb, every occurrence.
        {"are of vat", Coordination_Questions_Final_Verb, "ovat", 1, "", {}, "be here be there", "", 3, "olla", 0, 0, "",
         nullptr, false, "are here are there", "", 0},
        {"were of vat", Coordination_Questions_Final_Verb, "olivat", 1, "", {}, "be here", "", 3, "olla", 1, 0, "", nullptr,
         false, "were here", "", 0},
        // Rule 10: a genitive after a verb joins its noun with "'s".
        {"genitive after verb", Coordination_Questions_Final_Verb, "n\xE4ki talon oven", 3, "0301", {"saw", "house"},
         "door", "  g1", 1, "ovi", 0, 0, "", nullptr, true, "saw the house's door", "0301", 0},
        // Rule 17: a Roman numeral after a name, before a blank.
        {"roman numeral", Coordination_Questions_Final_Verb, "Kaarle ii oli", 2, "01", {"Charles"}, "ii", "", 1, "ii", 0,
         0, "", nullptr, true, "Charles II", "01", 0},
        // Rule 18: a pending preposition after a verb.
        {"pending preposition", Coordination_Questions_Final_Verb, "meni taloon", 2, "03", {"went"}, "house", "", 1,
         "talo", 0, 0, "to", nullptr, true, "went to the house", "0301", 0},
        // Rule 20: the clause-final verb, three rows; not before the end.
        {"final verb after genitive", Coordination_Questions_Final_Verb, "talon rakensi", 2, "01", {"house"}, "built", "",
         3, "rakentaa", 0, 0, "", Previous_Genitive, true, "built the house", "01", 0},
        {"final verb not before the end", Coordination_Questions_Final_Verb, "talon rakensi eilen", 2, "01", {"house"},
         "built", "", 3, "rakentaa", 0, 0, "", Previous_Genitive, false, "house built", "01", 0},
        {"final verb after pronoun", Coordination_Questions_Final_Verb, "kirjan h\xE4n otti", 3, "0129", {"book", "he"},
         "took", "", 3, "ottaa", 0, 0, "", nullptr, true, "he took the book", "88", 0},
        {"final verb after negation", Coordination_Questions_Final_Verb, "kirjaa en ota", 3, "0178", {"book", "not"},
         "take", "", 3, "ottaa", 0, 0, "", nullptr, true, "does not take the book", "88", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_10_Test, DoesQuestionWithAPluralNoun) {
    At("sy\xF6v\xE4tk\xF6 kissat", 2, "88", {"does"}, "cat");
    Word(1, "kissa", 0, 1);
    E.Held_Verb = "eat";
    E.Held_Question_Verb = "eat";
    Stage_10 R(E);
    EXPECT_EQ(R.Coordination_Questions_Final_Verb(), Flow::Finished);
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(s(1), "do the cats eat");
    EXPECT_EQ(E.Held_Verb, "");
    EXPECT_EQ(E.Held_Question_Verb, "");
}

TEST_F(Stage_10_Test, FinalVerbPlacement) {
    // The negation takes "has not" after "ei", "have not" after any other
    // form, for a verb of a past or perfect form.
    At("kirjaa ei ottanut", 3, "0178", {"book", "not"}, "taken");
    Word(3, "ottaa", 2);
    E.Verb_Form_Token = E.Source_Index;  // the form is made already
    Place_Final_Verb(E);
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(s(1), "has not taken the book");
    At("kirjaa eiv\xE4t ottaneet", 3, "0178", {"book", "not"}, "taken");
    Word(3, "ottaa", 2);
    E.Verb_Form_Token = E.Source_Index;
    Place_Final_Verb(E);
    EXPECT_EQ(s(1), "have not taken the book");
    // A pending word that is the pronoun already there is not doubled; any
    // other stands before the verb.
    At("kirjan h\xE4n otti", 3, "0129", {"book", "he"}, "took");
    Word(3, "ottaa", 0);
    E.Pending_Word = "he";
    Place_Final_Verb(E);
    EXPECT_EQ(s(1), "he took the book");
    At("kirjan h\xE4n otti", 3, "0129", {"Book", "he"}, "took");
    Word(3, "ottaa", 0);
    E.Pending_Word = "also";
    Place_Final_Verb(E);
    EXPECT_EQ(s(1), "he also took the Book");
    EXPECT_EQ(E.Pending_Word, "");
}

TEST_F(Stage_10_Test, PassivesPerfectsNumerals) {
    auto question = [](Engine& E) { E.token(E.Source_Count) = "?"; };
    const Case cases[] = {
        // Rule 24: the current word takes the slot of "being".
        {"being after preposition", Passives_Perfects_Numerals, "talossa oleva kissa", 3, "0101", {"in the house", "being"},
         "cat", "pr", 1, "kissa", 0, 0, "", nullptr, false, "in the house cat", "01", 0},
        // Rule 28: "do" and "does" of a perfect.
        {"perfect of do", Passives_Perfects_Numerals, "he eiv\xE4t n\xE4hneet", 2, "01", {"they do not"}, "seen", "", 3,
         "n\xE4hd\xE4", 2, 0, "", nullptr, false, "they have not seen", "01", 0},
        // Rule 29: "will" in a short question, once.
        {"what will you", Passives_Perfects_Numerals, "mit\xE4 sin\xE4", 2, "88", {"what"}, "you", "", 4, "sin\xE4", 0, 0,
         "", question, false, "what will you", "88", 0},
        {"not without a question mark", Passives_Perfects_Numerals, "mit\xE4 sin\xE4", 2, "88", {"what"}, "you", "", 4,
         "sin\xE4", 0, 0, "", nullptr, false, "what you", "88", 0},
        // Rule 33: a number after a noun; not a number 0.
        {"number after noun", Passives_Perfects_Numerals, "talo 5", 2, "01", {"house"}, "5", "", 5, "5", 0, 0, "", nullptr,
         true, "house 5", "0105", 0},
        {"zero is no number", Passives_Perfects_Numerals, "talo 0", 2, "01", {"house"}, "0", "", 5, "0", 0, 0, "", nullptr,
         false, "house 0", "01", 0},
        // Rule 36: "it" gives way to "the" before a number, its slot emptied.
        {"it before a number", Passives_Perfects_Numerals, "se 5", 2, "29", {"it"}, "5", "", 5, "5", 0, 0, "", nullptr,
         false, " the 5", "29", 0},
    };
    for (const Case& c : cases) Expect(c);
    EXPECT_EQ(mark(3), "Nu");
}

TEST_F(Stage_10_Test, PassiveAuxiliary) {
    // "will be" of a -tetaan word is "is being"; the last word keeps it (the
    // row that ends it in "is" comes first), a perfect before punctuation
    // takes "is".
    At("rakennetaan tehd\xE4\xE4n", 2, "88", {"x"}, "build");
    Word(3, "tehd\xE4", 0);
    E.token(E.Source_Index) = "pys\xE4ytet\xE4\xE4n";
    E.Pending_Word = "will be";
    Stage_10 R(E);
    R.Passives_Perfects_Numerals();
    EXPECT_EQ(E.Pending_Word, "is being");
    At("x tehty y", 2, "88", {"x"}, "made");
    Word(3, "tehd\xE4", 2);
    E.token(E.Source_Index + 1) = ", ";
    E.Pending_Word = "is being";
    Stage_10 R2(E);
    R2.Passives_Perfects_Numerals();
    EXPECT_EQ(E.Pending_Word, "is");
}

TEST_F(Stage_10_Test, PossessivesPronounsFirstWord) {
    auto possessor = [](Engine& E) {
        E.flag(E.Output_Index) = 1;
        E.Previous_Pending_Word = "his";
        E.Possessor_Pronoun = "his";
    };
    auto her = [](Engine& E) { E.Possessor_Pronoun = "her"; };
    const Case cases[] = {
        // Rule 39: a possessive suffix joins with "'s"; the joined slot keeps "01".
        {"possessor joined", Possessives_Pronouns_First_Word, "is\xE4ns\xE4 talon", 2, "01", {"father"}, "house", "", 1,
         "talo", 0, 0, "", possessor, true, "father's house", "01", 0},
        // Rule 41: the first word before a word in small letters.
        {"first word", Possessives_Pronouns_First_Word, "talo on", 1, "", {}, "house", "", 1, "talo", 0, 0, "", nullptr,
         true, "house", "01", 0},
        // Rules 52 and 61: a lone first word (nothing follows: no rule 41).
        {"lone base form", Possessives_Pronouns_First_Word, "talo", 1, "", {}, "house", "", 1, "talo", 0, 0, "", nullptr,
         true, "house", "01", 0},
        {"lone name", Possessives_Pronouns_First_Word, "Helsinki", 1, "", {}, "Helsinki", "", 2, "Helsinki", 0, 0, "",
         nullptr, true, "Helsinki", "01", 0},
        // Rule 51: the Finnish plural "he" is "they", whatever the possessor.
        {"he is they", Possessives_Pronouns_First_Word, "He", 1, "", {}, "he", "", 4, "he", 0, 0, "", her, false, "they",
         "", 0},
        {"he is she", Possessives_Pronouns_First_Word, "h\xE4n", 1, "", {}, "he", "", 4, "h\xE4n", 0, 0, "", her, false,
         "she", "", 0},
        // Rule 55: "did" stands alone.
        {"did question", Possessives_Pronouns_First_Word, "tuliko", 1, "", {}, "did come", "", 3, "tulla", 0, 0, "",
         nullptr, true, "did", "88", 0},
        // Rule 57: a numeral phrase before a prepositional phrase at the start.
        {"numeral phrase first", Possessives_Pronouns_First_Word, "talossa viisi kissaa", 3, "0105",
         {"in the house", "five"}, "cat", "prNu", 1, "kissa", 0, 0, "", nullptr, true, "five cats in the house", "88", 0},
        // Rule 59.
        {"would", Possessives_Pronouns_First_Word, "x tulisi", 2, "88", {"x"}, "come", "", 3, "tulla", 0, 0, "would",
         nullptr, true, "x would come", "8803", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_10_Test, PossessorsAgreementTranslatives) {
    const Case cases[] = {
        // Rule 64: a base-form verb after "but".
        {"verb after but", Possessors_Agreement_Translatives, "mutta tulee", 2, "88", {"but"}, "comes", "", 3, "tulee", 0,
         0, "", nullptr, true, "but comes", "8803", 0},
        // Rule 75: a modifier joined to its genitive.
        {"modifier and genitive", Possessors_Agreement_Translatives, "talon ison", 2, "05", {"house's"}, "big", "g1", 5,
         "iso", 0, 0, "", Genitive, true, "house's big", "05", 0},
        // Rule 79: a translative after a genitive.
        {"translative", Possessors_Agreement_Translatives, "talon omistajaksi", 2, "01", {"house"}, "to be owner", "g1",
         1, "omistaja", 0, 0, "", nullptr, true, "to be the house owner", "88", 0},
        // Rule 82: a pair whose first word carries the pending word.
        {"pair with pending word", Possessors_Agreement_Translatives, "taloon ja autoon", 3, "0188",
         {"to the house", "and"}, "car", "", 1, "auto", 0, 0, "to", nullptr, true, "to the house and car", "88", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_10_Test, PossessorFromNeighbouringWords) {
    // Not tried at the first word, even on the current slot.
    At("they", 1, "", {}, "and they");
    Word(4, "he");
    Stage_10 R(E);
    R.Possessors_Agreement_Translatives();
    EXPECT_EQ(E.Possessor_Pronoun, "its");
    // "women" before sets "her", which a later "its " then takes.
    At("naiset omat", 2, "01", {"the women"}, "its own");
    Word(5, "oma");
    Stage_10 R2(E);
    R2.Possessors_Agreement_Translatives();
    EXPECT_EQ(E.Possessor_Pronoun, "her");
    EXPECT_EQ(s(3), "her own");
}

TEST_F(Stage_10_Test, PerfectsNumeralsPossessor) {
    auto in = [](Engine& E) { E.Previous_Pending_Word = "in"; };
    const Case cases[] = {
        // Rule 83: a perfect verb before punctuation goes before the phrase.
        {"perfect before phrase", Perfects_Numerals_Possessor, "talossa asunut", 2, "01", {"in the house"}, "lived", "pr",
         3, "asua", 2, 0, "", [](Engine& E) { E.Previous_Pending_Word = "in"; E.Verb_Form_Token = E.Source_Index; },
         true, "lived in the house", "88", 0},
        {"not before a blank", Perfects_Numerals_Possessor, "talossa asunut ja", 2, "01", {"in the house"}, "lived", "pr",
         3, "asua", 2, 0, "", [](Engine& E) { E.Previous_Pending_Word = "in"; E.Verb_Form_Token = E.Source_Index; },
         false, "in the house lived", "01", 0},
        // Rule 87: a number keeps its pending preposition; a number in letters does not.
        {"in 5", Perfects_Numerals_Possessor, "5", 1, "", {}, "5", "", 5, "5", 0, 0, "in", nullptr, true, "in 5", "05", 0},
        // Rule 102: numeral, genitive and noun in one slot.
        {"numeral genitive noun", Perfects_Numerals_Possessor, "kaksi talon ovi", 3, "0501", {"two", "house's"}, "door",
         "Nug1", 1, "ovi", 0, 0, "", nullptr, true, "two house's doors", "01", 0},
        // Rule 104: " is " becomes " has " only with text after it.
        {"is has", Perfects_Numerals_Possessor, "x mennyt", 2, "01", {"he is also"}, "gone", "", 3, "menn\xE4", 2, 0, "",
         in, false, "he has also gone", "01", 0},
        {"am at the end stays", Perfects_Numerals_Possessor, "x mennyt", 2, "01", {"I am"}, "gone", "", 3, "menn\xE4", 2,
         0, "", in, false, "I am gone", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_10_Test, HeldVerbsNamesHyphens) {
    auto comma = [](Engine& E) {
        E.token(2) = ", ";
        E.Held_Verb = "stands";
    };
    auto hyphen = [](Engine& E) { E.token(2) = "- "; };
    const Case cases[] = {
        // Rule 105: a held verb before punctuation.
        {"held verb", Held_Verbs_Names_Hyphens, "talo seisoo", 1, "", {}, "house", "", 1, "talo", 0, 0, "", comma, true,
         "house stands", "88", 0},
        // Rule 106: "vuoteen" leaves no slot of its own.
        {"for 5 years", Held_Verbs_Names_Hyphens, "5 vuoteen", 2, "05", {"5"}, "year", "", 1, "vuosi", 0, 0, "", nullptr,
         true, "for 5 years", "05", 0},
        // Rules 116 and 119: the hyphenated first half takes "- and" and
        // consumes "ja"; the second half joins it.
        {"hyphen first half", Held_Verbs_Names_Hyphens, "talo ja auto", 1, "", {}, "house", "", 1, "talo", 0, 0, "",
         hyphen, true, "house- and", "01", 2},
        {"hyphen second half", Held_Verbs_Names_Hyphens, "talo auto", 2, "01", {"house- and"}, "car", "", 1,
         "auto", 0, 0, "", nullptr, false, "house- and car", "", 0},
        // Rule 124: possession with "on".
        {"house has", Held_Verbs_Names_Hyphens, "talolla on auto", 1, "", {}, "house", "", 1, "talo", 0, 0, "on", nullptr,
         false, "house has", "", 2},
        // Rule 125: plural agreement after a noun, every occurrence.
        {"were after plural", Held_Verbs_Names_Hyphens, "talot olivat", 2, "01", {"houses"}, "was here was ", "", 3,
         "olla", 1, 0, "", Previous_Plural, false, "houses were here were ", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_10_Test, PendingWordsPredicatesClauses) {
    const Case cases[] = {
        // Rule 130: the possessive predicate, its genitive flag cleared.
        {"possessive predicate", Pending_Words_Predicates_Clauses, "Matin olla", 2, "01", {"Matti"}, "to be car", "", 9,
         "olla", 0, 0, "", Previous_Genitive, true, "to be Matti's car", "88", 0},
        // Rule 131: "were" after a numeral.
        {"were after numeral", Pending_Words_Predicates_Clauses, "kaksi olivat", 2, "05", {"two"}, "be here", "Nu", 3,
         "olla", 1, 0, "", nullptr, true, "two were here", "0588", 0},
        // Rule 142: the passive progressive at the second word.
        {"is being built", Pending_Words_Predicates_Clauses, "talo rakennetaan", 2, "01", {"house"}, "built", "", 3,
         "rakentaa", 0, 0, "is being", nullptr, true, "house is being built", "0103", 0},
        {"not at the third word", Pending_Words_Predicates_Clauses, "x talo rakennetaan", 3, "8801", {"x", "house"},
         "built", "", 3, "rakentaa", 0, 0, "is being", nullptr, false, "x house built", "8801", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_10_Test, ItIsBeforeAFinalOn) {
    // The word loop stops before the final "on".
    At("se iso on", 1, "", {}, "it");
    Word(4, "se");
    const long count = E.Source_Count;
    Stage_10 R(E);
    R.Pending_Words_Predicates_Clauses();
    EXPECT_EQ(s(1), "it is");
    EXPECT_EQ(E.Source_Count, count - 2);
    EXPECT_EQ(E.token(E.Source_Count), ".");
}

TEST_F(Stage_10_Test, GenitivesNumeralsPronouns) {
    auto held = [](Engine& E) { E.Held_Verb = "go"; };
    auto her = [](Engine& E) { E.Possessor_Pronoun = "her"; };
    const Case cases[] = {
        // Rule 145: "niita" after a verb; the list goes on with the joined slot.
        {"them", Genitives_Numerals_Pronouns, "niit\xE4 n\xE4" "en", 2, "01", {"those"}, "see", "", 3, "n\xE4hd\xE4", 0, 0,
         "", nullptr, false, "see them", "", 0},
        // Rule 149: the first two words of a name take capitals, not the third.
        {"two-word name", Genitives_Numerals_Pronouns, "x Uusi kaupunki", 2, "01", {"x"}, "new york city", "", 2,
         "uusi", 0, 0, "", nullptr, false, "x New York city", "01", 0},
        // Rule 150: not after a verb.
        {"genitive with preposition", Genitives_Numerals_Pronouns, "talon katolle", 2, "01", {"house's"}, "roof", "g1",
         1, "katto", 0, 0, "to", nullptr, true, "to house's roof", "01", 0},
        {"not after a verb", Genitives_Numerals_Pronouns, "n\xE4ki talon katolle", 3, "0301", {"saw", "house's"}, "roof",
         "  g1", 1, "katto", 0, 0, "to", nullptr, false, "saw house's roof", "0301", 0},
        // Rule 159: " he " and " his " only between blanks.
        {"she for a woman", Genitives_Numerals_Pronouns, "x", 1, "", {}, "he said he saw his", "", 8, "x", 0, 0, "", her,
         false, "he said she saw his", "", 0},
        // Rule 160: the verb stays held.
        {"do with held verb", Genitives_Numerals_Pronouns, "x tee", 2, "88", {"x"}, "do", "", 3, "tehd\xE4", 0, 0, "",
         held, true, "x do", "8888", 0},
    };
    for (const Case& c : cases) Expect(c);
    EXPECT_EQ(E.Held_Verb, "go");
}

TEST_F(Stage_10_Test, NumeralSlotAndPronounClass) {
    // Rule 147 keeps the number word's slot; rule 155 makes the word two
    // slots later plural.
    At("viidess\xE4 talossa", 1, "", {}, "five");
    Word(5, "viisi");
    E.Pending_Word = "in";
    Stage_10 R(E);
    EXPECT_EQ(R.Genitives_Numerals_Pronouns(), Flow::Finished);
    EXPECT_EQ(s(1), "in five");
    EXPECT_EQ(E.Numeral_Slot, 1);
    At("x talossa", 2, "05", {"in five"}, "house");
    E.Numeral_Slot = 1;
    Word(1, "talo");
    Stage_10 R2(E);
    R2.Genitives_Numerals_Pronouns();
    EXPECT_EQ(E.Plural_Flag, 1);
    // Rule 154: a lone pronoun in any capitals is of class 29.
    At("H\xE4n", 1, "", {}, "He");
    Word(4, "h\xE4n");
    Stage_10 R3(E);
    R3.Genitives_Numerals_Pronouns();
    EXPECT_EQ(E.Word_Class, 29);
}

TEST_F(Stage_10_Test, ArticlesPerfectsPurposes) {
    const Case cases[] = {
        // Rule 166: a genitive before punctuation goes before the phrase.
        {"genitive before phrase", Articles_Perfects_Purposes, "asui talossa Matin", 3, "0301", {"lived", "in the house"},
         "Matti's", "  pr", 1, "Matti", 0, 0, "", Genitive, true, "lived Matti's in the house", "0388", 0},
        // Rule 172: a verb after a negation.
        {"verb after not", Articles_Perfects_Purposes, "ei tule", 2, "78", {"does not"}, "come", "", 3, "tulla", 0, 0, "",
         nullptr, true, "does not come", "7803", 0},
        // Rule 175: "as" stays pending.
        {"as big", Articles_Perfects_Purposes, "isona", 1, "", {}, "big", "", 5, "iso", 0, 0, "as", nullptr, true,
         "as big", "05", 0},
        // Rule 177: the passive perfect.
        {"has been", Articles_Perfects_Purposes, "on tehty", 2, "95", {"is"}, "made", "", 3, "tehd\xE4", 3, 0, "", nullptr,
         false, "has been made", "95", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_10_Test, NamesHeldVerbsQuestions) {
    auto question = [](Engine& E) { E.token(E.Source_Count) = "?"; };
    auto held = [](Engine& E) { E.Held_Verb = "go"; };
    const Case cases[] = {
        // Rule 188: "does" before "he" and the held verb after it.
        {"does he go", Names_Held_Verbs_Questions, "menee h\xE4n", 2, "88", {"do"}, "he", "", 29, "h\xE4n", 0, 0, "", held,
         true, "does he go", "8888", 0},
        // Rule 190: "in order to" before any word.
        {"in order to", Names_Held_Verbs_Questions, "jotta menisi", 1, "", {}, "go", "", 3, "menn\xE4", 0, 0, "in order to",
         nullptr, true, "in order to go", "88", 0},
        // Rule 192: "do" before a plural pronoun in a yes/no question; not
        // after a question word.
        {"do you", Names_Held_Verbs_Questions, "tuletko", 1, "", {}, "come", "", 3, "tulla", 0, 0, "you", question, true,
         "do you come", "03", 0},
        {"where you", Names_Held_Verbs_Questions, "miss\xE4 asut", 2, "88", {"where"}, "live", "", 3, "asua", 0, 0, "you",
         question, false, "where live", "88", 0},
        // Rule 202: question inversion after a noun.
        {"inversion", Names_Held_Verbs_Questions, "talo onko", 2, "01", {"house"}, "is", "", 95, "olla", 0, 0, "", question,
         true, "is house", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_10_Test, SavedWordsLastTheSentenceOnly) {
    // The slot kept for the next word's name test, and the source ending,
    // reach the later words of the same sentence (the per-word reset leaves
    // them) but not the first words of the next sentence, which start as a
    // fresh translation does.
    At("Virtanen", 1, "", {}, "Virtanen");
    Word(2, "Virtanen");
    E.Pending_Word = "x";
    Stage_10 R(E);
    R.Names_Held_Verbs_Questions();
    EXPECT_EQ(E.Saved_Output_Word, "Virtanen");
    E.Saved_Source_Ending = "lla";
    Reset_Word_State(E);
    EXPECT_EQ(E.Saved_Output_Word, "Virtanen");
    EXPECT_EQ(E.Saved_Source_Ending, "lla");
    At("talo", 1, "", {}, "house");
    EXPECT_EQ(E.Saved_Output_Word, "");
    EXPECT_EQ(E.Saved_Source_Ending, "");
}

TEST_F(Stage_10_Test, PendingModifierMerges) {
    const Case cases[] = {
        // Rule 213: a modifier and noun before the prepositional phrase.
        {"modifier noun first", Pending_Modifier_Merges, "talossa iso kissa", 3, "0105", {"in the house", "big"}, "cat",
         "pr  ", 1, "kissa", 0, 0, "", nullptr, true, "big cat in the house", "01", 0},
        // Rule 215: a noun after a numeral; the joined slot goes on.
        {"numeral noun", Pending_Modifier_Merges, "kaksi kissaa", 2, "05", {"two"}, "cat", "Nu", 1, "kissa", 0, 0, "",
         nullptr, false, "two cat", "", 0},
        // Rule 219: a noun before "ja" that nothing joins gets its code.
        {"noun before ja", Pending_Modifier_Merges, "talo ja menee", 1, "", {}, "house", "", 1, "talo", 0, 0, "",
         [](Engine& E) { E.token(2) = ", "; }, true, "house", "01", 0},
        // Rule 223.
        {"did there stay", Pending_Modifier_Merges, "j\xE4iko", 1, "", {}, "did there stay", "", 3, "j\xE4\xE4" "d\xE4", 0, 0,
         "", nullptr, true, "did", "88", 0},
    };
    for (const Case& c : cases) Expect(c);
    EXPECT_EQ(E.Held_Verb, "stay");
    // Rule 218: "tapaa" as the first word stays a verb.
    At("tapaa", 1, "", {}, "meet");
    Word(3, "tavata");
    Stage_10 R(E);
    R.Pending_Modifier_Merges();
    EXPECT_EQ(s(1), "meet");
}

TEST_F(Stage_10_Test, GenitiveMarksParticiples) {
    auto his = [](Engine& E) { E.Possessor_Pronoun = "his"; };
    const Case cases[] = {
        // Rule 225: a genitive modifier.
        {"genitive modifier", Genitive_Marks_Participles, "ison", 1, "", {}, "big", "", 5, "iso", 0, 0, "", Genitive, true,
         "big", "01", 0},
        // Rule 229: the possessor before a modifier and its noun.
        {"possessor phrase", Genitive_Marks_Participles, "iso talonsa", 2, "05", {"big"}, "house", "", 1, "talo", 0, 0,
         "his", his, true, "his big house", "88", 0},
        // Rule 232: a noun before a prepositional phrase.
        {"noun before phrase", Genitive_Marks_Participles, "talossa kissa", 2, "01", {"in the house"}, "cat", "pr", 1,
         "kissa", 0, 0, "", nullptr, true, "cat in the house", "88", 0},
        // Rule 239: a pending word before a quantity word.
        {"pending before every", Genitive_Marks_Participles, "joka talossa", 2, "88", {"every"}, "house", "", 1, "talo", 0,
         0, "in", nullptr, true, "in every house", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_10_Test, PendingPrepositionsPerfects) {
    const Case cases[] = {
        // Rule 240: before a capitalised word; " the " for a one-word slot.
        {"preposition before name", Pending_Prepositions_Perfects, "talossa Matti", 1, "", {}, "house", "", 1, "talo", 0,
         0, "in", nullptr, true, "in the house", "01", 0},
        // Rule 248: " is" at the end of the slot before a perfect.
        {"has gone", Pending_Prepositions_Perfects, "x mennyt", 2, "88", {"he is"}, "gone", "", 3, "menn\xE4", 2, 0, "",
         nullptr, false, "he has gone", "88", 0},
        // Rule 258.
        {"to have closed", Pending_Prepositions_Perfects, "x", 1, "", {}, "to have x", "", 9, "x", 0, 0, "", nullptr, true,
         "to have x", "88", 0},
        // Rule 246: one code for the three words, a comma after them.
        {"modifier noun first", Pending_Prepositions_Perfects, "talossa iso kissa istuu", 3, "0105",
         {"in the house", "big"}, "cat", "pr  ", 1, "kissa", 0, 0, "", nullptr, true, "big cat in the house", "88", 0},
    };
    for (const Case& c : cases) Expect(c);
    EXPECT_EQ(E.token(6), ", ");
}

TEST_F(Stage_10_Test, PronounsProgressivesPossessives) {
    const Case cases[] = {
        // Rule 262: a pronoun as the first word.
        {"pronoun first", Pronouns_Progressives_Possessives, "h\xE4n", 1, "", {}, "he", "", 4, "h\xE4n", 0, 0, "", nullptr,
         true, "he", "29", 0},
        // Rule 268: the progressive present after a plural subject noun.
        {"are singing", Pronouns_Progressives_Possessives, "linnut laulavat", 2, "01", {"birds"}, "sing", "", 3,
         "laulaa", 0, 0, "", Previous_Plural, true, "birds are singing", "0103", 0},
        // Rule 274: an object before punctuation takes "the ".
        {"the object", Pronouns_Progressives_Possessives, "n\xE4ki talon", 2, "03", {"saw"}, "house", "", 1, "talo", 0, 0,
         "", nullptr, true, "saw the house", "0301", 0},
        // Rule 277: a possessive before a plural noun.
        {"his houses", Pronouns_Progressives_Possessives, "talonsa", 1, "", {}, "house", "", 1, "talo", 0, 1, "his",
         nullptr, true, "his houses", "01", 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_10_Test, AuxiliariesHeldVerbsAmounts) {
    auto held = [](Engine& E) { E.Held_Verb = "stands"; };
    const Case cases[] = {
        // Rule 279: "has been" and the first auxiliary of the sentence.
        {"has been made", Auxiliaries_Held_Verbs_Amounts, "se on tehty", 3, "2995", {"it", "is"}, "made", "", 3,
         "tehd\xE4", 3, 0, "", [](Engine& E) { E.Verb_Form_Token = E.Source_Index; }, true, "it has been made", "299503", 0},
        // Rule 281: a noun as the first word.
        {"noun first", Auxiliaries_Held_Verbs_Amounts, "talot", 1, "", {}, "houses", "", 1, "talo", 0, 0, "", nullptr, true,
         "houses", "01", 0},
        // Rule 284: the held verb after a noun.
        {"held verb after noun", Auxiliaries_Held_Verbs_Amounts, "x talo", 2, "88", {"where"}, "house", "", 1, "talo", 0,
         0, "", held, true, "where house stands", "8888", 0},
        // Rule 296: "even" and the number after it.
        {"even 5", Auxiliaries_Held_Verbs_Amounts, "jopa 5", 1, "", {}, "even", "", 8, "jopa", 0, 0, "", nullptr, true,
         "even 5", "01", 2},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_10_Test, ClausePatternsFixedRewrites) {
    const Case cases[] = {
        // Rule 307: a perfect verb without an auxiliary, not in a negated sentence.
        {"perfect participle", Clause_Patterns_Fixed_Rewrites, "x tehty", 2, "88", {"x"}, "made", "", 3, "tehd\xE4", 2, 0,
         "", [](Engine& E) { E.Verb_Form_Token = E.Source_Index; }, true, "x made", "8803", 0},
        // Rule 308: a number before "vuoteen".
        {"for 5 years", Clause_Patterns_Fixed_Rewrites, "5 vuoteen", 1, "", {}, "5", "", 5, "5", 0, 0, "", nullptr, true,
         "for 5 years", "88", 2},
        // Rule 309: "is" in a slot of its own.
        {"is apart", Clause_Patterns_Fixed_Rewrites, "t\xE4m\xE4", 1, "", {}, "this is", "", 8, "t\xE4m\xE4", 0, 0, "",
         nullptr, true, "this is", "8895", 0},
        // Rule 313: "-shaped".
        {"shaped", Clause_Patterns_Fixed_Rewrites, "syd\xE4n muotoinen", 1, "", {}, "heart", "", 1, "syd\xE4n", 0, 0, "",
         nullptr, false, "heart-shaped", "", 2},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(Stage_10_Test, FirstWordAndEndOfTokens) {
    // The first word: no rule that reads the slot before it fires through a
    // fault, and no merge moves Output_Index below 1.
    At("Liisa", 1, "", {}, "Liisa");
    Word(2, "Liisa");
    E.Pending_Word = "in";
    E.token(2) = ", ";
    Stage_10 R0(E);
    Run_Blocks(R0, {&Stage_10::Coordination_Questions_Final_Verb,
                    &Stage_10::Passives_Perfects_Numerals,
                    &Stage_10::Possessives_Pronouns_First_Word,
                    &Stage_10::Possessors_Agreement_Translatives,
                    &Stage_10::Perfects_Numerals_Possessor,
                    &Stage_10::Held_Verbs_Names_Hyphens,
                    &Stage_10::Pending_Words_Predicates_Clauses,
                    &Stage_10::Genitives_Numerals_Pronouns,
                    &Stage_10::Articles_Perfects_Purposes,
                    &Stage_10::Names_Held_Verbs_Questions,
                    &Stage_10::Pending_Modifier_Merges,
                    &Stage_10::Genitive_Marks_Participles,
                    &Stage_10::Pending_Prepositions_Perfects,
                    &Stage_10::Pronouns_Progressives_Possessives,
                    &Stage_10::Auxiliaries_Held_Verbs_Amounts,
                    &Stage_10::Clause_Patterns_Fixed_Rewrites});
    EXPECT_GE(E.Output_Index, 1);
    EXPECT_EQ(s(1), "Liisa");
    // At the end of the token array the look-aheads read no token past
    // the sentence.
    At("vuosi", 1, "", {}, "year");
    Word(1, "vuosi");
    E.Pending_Word = "x";
    E.Source_Index = E.Source_Tokens.Hi() - 1;
    Stage_10 R(E);
    EXPECT_EQ(R.Coordination_Questions_Final_Verb(), Flow::Go_On);
    EXPECT_EQ(s(1), "year");
}

TEST_F(Stage_10_Test, TheStageHandsOnWhatItDoesNotFinish) {
    // A word that no rule finishes goes on to the later stages, which give
    // it its code.
    At("n\xE4ki talot ja", 2, "03", {"saw"}, "houses");
    Word(1, "talo", 0, 1);
    E.Pending_Word = "x";
    Finnish_English_Rules_10(E);
    EXPECT_TRUE(test::Codes_In_Step(E, true));
    // A word a rule finishes gets one code only.
    At("ei kyll\xE4", 1, "", {}, "no");
    Word(9, "ei");
    E.token(2) = ", ";
    Finnish_English_Rules_10(E);
    EXPECT_EQ(codes(), "88");
}

}  // namespace
}  // namespace kv
