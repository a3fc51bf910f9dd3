// The plural of the word in the current slot, and the third-person singular
// of a verb.
#include <gtest/gtest.h>

#include "english_forms/scene.h"

namespace kv {
namespace {

using test::Earlier;
using test::Scene;

// A noun after the adjective "big", looked up from the Finnish plural
// "<headword>t" (not a partitive, genitive or name).
void Noun(Scene& s, const std::string& slot, std::initializer_list<Earlier> earlier = {{"big", "04"}}) {
    s.Output(earlier, slot, "talot");
    s.E.Headword = "talo";
    s.E.Word_Class = 1;
    s.E.Dictionary_Class = 1;
    s.E.Previous_Word_Class = 4;
    s.E.Previous_Headword = "iso";
}

std::string Plural(Scene& s, const std::string& slot) {
    Noun(s, slot);
    Make_English_Plural(s.E);
    return s.slot();
}

// A verb after the singular noun "man", from a Finnish form in a doubled
// vowel (puhuu), so that it takes the third-person ending.
void Verb(Scene& s, const std::string& slot, std::initializer_list<Earlier> earlier = {{"man", "01"}}) {
    s.Output(earlier, slot, "puhuu");
    s.E.Headword = "puhua";
    s.E.Word_Class = 3;
    s.E.Dictionary_Class = 3;
    s.E.Previous_Word_Class = 1;
    s.E.Previous_Headword = "mies";
}

std::string Third_Person(Scene& s, const std::string& slot) {
    Verb(s, slot);
    Make_English_Plural(s.E);
    return s.slot();
}

TEST(Plural, GeneralFormation) {
    struct Case {
        const char* slot;
        const char* want;
    } cases[] = {
        {"house", "houses"},     {"book", "books"},       {"church", "churches"}, {"dish", "dishes"},
        {"glass", "glasses"},    {"bus", "buses"},        {"virus", "viruses"},   {"box", "boxes"},
        {"city", "cities"},      {"day", "days"},         {"toy", "toys"},        {"guy", "guys"},
        {"ball", "balls"},       {"cliff", "cliffs"},     {"tie", "ties"},        {"movie", "movies"},
        {"shelf", "shelves"},    {"wolf", "wolves"},      {"half", "halves"},     {"knife", "knives"},
        {"wife", "wives"},       {"safe", "safes"},       {"roof", "roofs"},      {"chief", "chiefs"},
        {"belief", "beliefs"},   {"thief", "thieves"},    {"foot", "feet"},       {"woman", "women"},
        {"fireman", "firemen"},  {"human", "humans"},     {"gulf", "gulfs"},      {"potato", "potatoes"},
        {"hero", "heroes"},      {"photo", "photos"},     {"radio", "radios"},    {"zoo", "zoos"},
        {"person", "people"},    {"salesperson", "salespersons"}, {"child", "children"}, {"mouse", "mice"},
        {"goose", "geese"},      {"tooth", "teeth"},      {"country", "countries"}, {"ally", "allies"},
        {"sheep", "sheep"},      {"people", "people"},    {"information", "information"},
        {"young person", "young people"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Plural(s, c.slot), c.want) << c.slot;
}

// The rules that change "every occurrence" of a text in the slot change it
// where it is a whole word, and at the end of the slot that the rule tested;
// a longer word that merely contains the text stays whole.
TEST(Plural, EveryOccurrenceRulesKeepLongerWordsWhole) {
    struct Case {
        const char* slot;
        const char* want;
    } cases[] = {
        {"personal contact person", "personal contact people"},
        {"person to person", "people to people"},
        {"chairperson", "chairpersons"},
        {"really close ally", "really close allies"},
        {"tally", "tallies"},
        {"countryside country", "countryside countries"},
        {"backcountry", "backcountries"},
        {"grandchildren or grandchild", "grandchildren or grandchildren"},
        {"great grandchild", "great grandchildren"},
        {"healthy lifestyle and family life", "healthy lifestyle and family lives"},
        {"family life", "family lives"},
        {"the lathe operator", "lathe operators"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Plural(s, c.slot), c.want) << c.slot;
}

// The same for the fixes of the previous slot.
TEST(Plural, PreviousSlotFixesKeepLongerWordsWhole) {
    struct Case {
        const char* previous;
        const char* want;
    } cases[] = {
        {"among others", "among other"},
        {"others' and others", "others' and other"},
        {"foreigners", "foreign"},
        {"foreigners' foreigners", "foreigners' foreign"},
    };
    Scene s;
    for (const auto& c : cases) {
        Noun(s, "house", {{c.previous, "01"}});
        Make_English_Plural(s.E);
        EXPECT_EQ(s.E.slot(s.E.Output_Index - 2), c.want) << c.previous;
    }
}

TEST(Plural, PhrasesTakeTheEndingOnTheirLastWord) {
    struct Case {
        const char* slot;
        const char* want;
    } cases[] = {
        {"bus stop", "bus stops"},         {"sweet potato", "sweet potatoes"}, {"computer mouse", "computer mice"},
        {"police man", "police men"},      {"wisdom tooth", "wisdom teeth"},   {"only child", "only children"},
        {"spare time", "spare times"},     {"best ally", "best allies"},       {"the house", "houses"},
        {"a house", "houses"},             {" house ", "houses"},              {"heart attack on", "heart attacks"},
        {"town hall)", "town halls"},      {"breath of life", "breaths of life"}, {"be ready", "is ready"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Plural(s, c.slot), c.want) << c.slot;
}

// Uncountable nouns and nouns that are plural already keep their form, alone
// and at the head of a compound; a countable noun beside them still changes.
TEST(Plural, UncountableAndPluralOnlyNounsTakeNoEnding) {
    struct Case {
        const char* slot;
        const char* want;
    } cases[] = {
        {"homework", "homework"},   {"school homework", "school homework"}, {"furniture", "furniture"},
        {"advice", "advice"},       {"luggage", "luggage"},                 {"equipment", "equipment"},
        {"glasses", "glasses"},     {"reading glasses", "reading glasses"}, {"scissors", "scissors"},
        {"jeans", "jeans"},         {"trousers", "trousers"},               {"software", "software"},
        {"money", "money"},         {"pocket money", "pocket money"},       {"evidence", "evidence"},
        {"homework book", "homework books"}, {"music teacher", "music teachers"}, {"glass", "glasses"},
        {"money box", "money boxes"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Plural(s, c.slot), c.want) << c.slot;
}

TEST(Plural, CapitalisedWords) {
    // After the first word a single capitalised word stays, and so does a
    // name inside a phrase.
    Scene p;
    EXPECT_EQ(Plural(p, "House"), "House");
    EXPECT_EQ(Plural(p, "bus Stop"), "bus Stop");
    EXPECT_EQ(Plural(p, "Nato Country"), "nato countries");
    // As the first word a one-word slot loses its capitals.
    for (auto [slot, want] : {std::pair{"House", "houses"}, std::pair{"Decade", "decades"}}) {
        Scene f;
        Noun(f, slot, {});
        Make_English_Plural(f.E);
        EXPECT_EQ(f.slot(), want) << slot;
    }
    // A capitalised source word after the first word is a name.
    Scene s;
    Noun(s, "Virtanen");
    s.E.Current_Word_As_Written = "Virtaset";
    Make_English_Plural(s.E);
    EXPECT_EQ(s.slot(), "Virtanen");
    // A proper name by its dictionary class.
    Scene t;
    Noun(t, "finn");
    t.E.Dictionary_Class = 2;
    Make_English_Plural(t.E);
    EXPECT_EQ(t.slot(), "finn");
}

TEST(Plural, VerbsTakeTheThirdPerson) {
    struct Case {
        const char* slot;
        const char* want;
    } cases[] = {
        {"speak", "speaks"},         {"give up", "gives up"},         {"look after", "looks after"},
        {"carry on", "carries on"},  {"watch", "watches"},            {"wash up", "washes up"},
        {"fix", "fixes"},            {"pass", "passes"},              {"try", "tries"},
        {"play", "plays"},           {"veto", "vetoes"},              {"go", "goes"},
        {"do well", "does well"},    {"have to", "has to"},           {"can", "can"},
        {"will go", "will go"},      {"might go", "might go"},        {"be ready", "are ready"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Third_Person(s, c.slot), c.want) << c.slot;
}

TEST(Plural, VerbsThatTakeNoEnding) {
    // A Finnish third-person plural.
    Scene s;
    Verb(s, "speak");
    s.E.Source_Tokens[3] = s.E.Current_Source_Token = "puhuvat";
    Make_English_Plural(s.E);
    EXPECT_EQ(s.slot(), "speak");
    // A verb whose Finnish form ends in no double vowel.
    Scene t;
    Verb(t, "speak");
    t.E.Source_Tokens[3] = t.E.Current_Source_Token = "puhui";
    Make_English_Plural(t.E);
    EXPECT_EQ(t.slot(), "speak");
    // A verb with a past form.
    Scene u;
    Verb(u, "spoke");
    u.E.Verb_Form_Code = 1;
    u.E.Plural_Flag = 1;
    Make_English_Plural(u.E);
    EXPECT_EQ(u.slot(), "spoke");
    EXPECT_EQ(u.E.Plural_Flag, 0);
    // After a modal.
    Scene v;
    Verb(v, "speak");
    v.slot(1) = "can";
    Make_English_Plural(v.E);
    EXPECT_EQ(v.slot(), "speak");
}

TEST(Plural, FinnishSourceFormsThatStaySingular) {
    struct Case {
        const char* source;
        const char* headword;
        const char* earlier_code;
    } cases[] = {
        {"taloa", "talo", "01"},    // partitive
        {"talotta", "talo", "01"},  // abessive
        {"maata", "maa", "05"},     // partitive of "maa", whatever comes first
        {"talon", "talo", "01"},    // genitive
    };
    for (const auto& c : cases) {
        Scene s;
        Noun(s, "house", {{"big", c.earlier_code}});
        s.E.Current_Word_As_Written = s.E.Current_Source_Token = s.E.Source_Tokens[3] = c.source;
        s.E.Headword = c.headword;
        Make_English_Plural(s.E);
        EXPECT_EQ(s.slot(), "house") << c.source;
        EXPECT_EQ(s.E.Last_Plural_Noun_Slot, 3) << c.source;
    }
    // After a numeral or modifier coded "05" a partitive after "many" goes on.
    Scene s;
    Noun(s, "house", {{"many", "05"}});
    s.E.Current_Word_As_Written = s.E.Current_Source_Token = s.E.Source_Tokens[3] = "taloa";
    Make_English_Plural(s.E);
    EXPECT_EQ(s.slot(), "houses");
}

TEST(Plural, NumbersAndQuantities) {
    // A numeral before the word gets the mark "Nu".
    Scene s;
    Noun(s, "house", {{"2", "05"}});
    s.E.Current_Word_As_Written = s.E.Current_Source_Token = s.E.Source_Tokens[3] = "taloa";
    Make_English_Plural(s.E);
    EXPECT_EQ(s.slot(), "houses");
    EXPECT_EQ(s.E.mark_at(1), "Nu");

    // A partitive in -ta, -tä, -tta or -ttä is counted after a numeral, in
    // figures or words; after another modifier it stays singular.
    struct Counted {
        const char* earlier;
        const char* source;
        const char* headword;
        const char* slot;
        const char* plural;
    } counted[] = {
        {"three", "kirjett\xE4", "kirje", "letter", "letters"},
        {"3", "kirjett\xE4", "kirje", "letter", "letters"},
        {"five", "puuta", "puu", "tree", "trees"},
        {"good", "kirjett\xE4", "kirje", "letter", "letter"},
        {"big", "puuta", "puu", "tree", "tree"},
    };
    for (const Counted& c : counted) {
        Scene n;
        Noun(n, c.slot, {{c.earlier, "05"}});
        n.E.Current_Word_As_Written = n.E.Current_Source_Token = n.E.Source_Tokens[3] = c.source;
        n.E.Headword = c.headword;
        Make_English_Plural(n.E);
        EXPECT_EQ(n.slot(), c.plural) << c.earlier << " " << c.source;
    }

    // After "one" the word stays singular.
    Scene t;
    Noun(t, "house", {{"one", "05"}});
    Make_English_Plural(t.E);
    EXPECT_EQ(t.slot(), "house");

    // Numbers keep their form.
    Scene p;
    for (const char* number : {"12", "3.5", "0 kg", "three", "5 million", "1990s"})
        EXPECT_EQ(Plural(p, number), number);
    EXPECT_EQ(Plural(p, "12 kg"), "12 kgs");

    // "much" before the word becomes "many"; "a few" loses its article.
    Scene u;
    Noun(u, "book", {{"much", "04"}});
    Make_English_Plural(u.E);
    EXPECT_EQ(u.slot(1), "many");
    EXPECT_EQ(u.slot(), "books");
    Scene v;
    Noun(v, "book", {{"a few", "05"}});
    Make_English_Plural(v.E);
    EXPECT_EQ(v.slot(1), "few");
    EXPECT_EQ(v.slot(), "books");
}

TEST(Plural, OncePerTokenAndPerSlot) {
    Scene s;
    Noun(s, "house");
    Make_English_Plural(s.E);
    Make_English_Plural(s.E);
    EXPECT_EQ(s.slot(), "houses");
    EXPECT_EQ(s.E.Pluralised_Token, 3);
    EXPECT_EQ(s.E.Slot_Before_Look_Up, 3);

    // A verb is not guarded by the token, but by the slot.
    Scene t;
    Verb(t, "speak");
    Make_English_Plural(t.E);
    Make_English_Plural(t.E);
    EXPECT_EQ(t.slot(), "speaks");
}

TEST(Plural, NegationVerbBeforeTheVerb) {
    Scene s;
    Verb(s, "speak", {{"not", "78"}, {"man", "01"}});
    s.E.Source_Tokens[5] = "puhua";  // the token already in its base form
    Make_English_Plural(s.E);
    EXPECT_EQ(s.slot(), "does not speak");
    EXPECT_EQ(s.slot(1), "");
    EXPECT_EQ(s.E.Class_Codes, "8801");

    // "7" "88" is no code "78".
    Scene t;
    Verb(t, "speak", {{"x", "07"}, {"man", "88"}});
    t.E.Source_Tokens[5] = "puhua";
    Make_English_Plural(t.E);
    EXPECT_EQ(t.slot(1), "x");
    EXPECT_EQ(t.E.Class_Codes, "0788");
}

TEST(Plural, VerbAfterANounTakesIsOrAre) {
    Scene s;
    Verb(s, "run");
    s.E.Source_Tokens[3] = "juoksi";
    s.E.Current_Source_Token = "juoksee";
    s.E.Previous_Plural_Flag = 1;
    s.slot(1) = "dogs";
    Make_English_Plural(s.E);
    EXPECT_EQ(s.slot(), "are running");

    // With the Finnish negation verb earlier in the sentence its slot is
    // emptied and "not" follows the auxiliary.
    Scene t;
    Verb(t, "run", {{"ei", "78"}, {"dog", "01"}});
    t.E.Source_Tokens[5] = "juoksi";
    t.E.Current_Source_Token = "juoksee";
    Make_English_Plural(t.E);
    EXPECT_EQ(t.slot(), "is not running");
    EXPECT_EQ(t.slot(1), "");

    // A comma between the noun and the verb: no "is".
    Scene u;
    Verb(u, "run", {{"dog", "01"}});
    u.slot(2) = ", ";
    u.E.Source_Tokens[3] = "juoksi";
    u.E.Current_Source_Token = "juoksee";
    Make_English_Plural(u.E);
    EXPECT_EQ(u.slot(), "runs");

    // After a degree word the -ing form joins the verb to it and moves the
    // current slot there: the auxiliary goes before the joined word, and the
    // slot the verb stood in keeps it.
    Scene v;
    Verb(v, "run", {{"already", "01"}});
    v.E.Source_Tokens[3] = "kysyy";
    v.E.Current_Source_Token = "juoksee";
    Make_English_Plural(v.E);
    EXPECT_EQ(v.E.Output_Index, 1);
    EXPECT_EQ(v.slot(1), "is already-running");
    EXPECT_EQ(v.slot(3), "run");
}

TEST(Plural, ClosingBracketKeepsTheComma) {
    Scene s;
    Noun(s, "house)");
    s.E.Source_Tokens[4] = ", ";
    Make_English_Plural(s.E);
    EXPECT_EQ(s.slot(), "houses");
    EXPECT_EQ(s.E.Source_Tokens[4], "), ");
}

TEST(Plural, FinnishOutputAndFirstWord) {
    Scene s;
    Noun(s, "talo");
    s.E.Direction_Marker = "KAVREL_ES";
    Make_English_Plural(s.E);
    EXPECT_EQ(s.slot(), "talo");
    EXPECT_EQ(s.E.Plural_Noun_Pending, 1);

    // The first word of a sentence: its source token is lower-cased.
    Scene t;
    t.Output({}, "house", "Talot");
    t.E.Current_Word_As_Written = "talot";
    t.E.Headword = "talo";
    t.E.Word_Class = 1;
    t.E.Dictionary_Class = 1;
    Make_English_Plural(t.E);
    EXPECT_EQ(t.slot(), "houses");
    EXPECT_EQ(t.E.Source_Tokens[1], "talot");
}

TEST(Plural, EmptyAndBlankSlots) {
    Scene p;
    EXPECT_EQ(Plural(p, ""), "");
    EXPECT_EQ(Plural(p, "   "), "");
    EXPECT_EQ(Third_Person(p, ""), "");
}

TEST(PluralFormation, OnItsOwn) {
    struct Case {
        const char* slot;
        long word_class;
        const char* want;
    } cases[] = {
        {"look after", 3, "looks after"}, {"watch out", 3, "watches out"}, {"carry on", 3, "carries on"},
        {"bus stop", 1, "bus stops"},     {"CITY", 1, "CITYs"},            {"would like", 3, "would like"},
        {"Finn", 2, "Finn"},              {"a", 3, "as"},
    };
    for (const auto& c : cases) {
        Scene s;
        s.Output({}, c.slot, "");
        s.E.Word_Class = c.word_class;
        Plural_Formation(s.E);
        EXPECT_EQ(s.slot(), c.want) << c.slot;
    }
    // A verb whose subject is plural keeps its form.
    Scene s;
    s.Output({}, "speak", "");
    s.E.Word_Class = 3;
    s.E.Plural_Subject_Flag = 1;
    Plural_Formation(s.E);
    EXPECT_EQ(s.slot(), "speak");
}

}  // namespace
}  // namespace kv
