// The analysis of words not in the dictionary, phase by phase, on a small
// lexicon of the parts.
#include <gtest/gtest.h>

#include "finnish_analysis/unknown_word_fixture.h"
#include "finnish_analysis/unknown_words/unknown_word.h"

namespace kv::test {
namespace {

struct Case {
    const char* sentence;
    int n;                // the word analysed (from 1)
    const char* slot;     // nullptr: nothing placed
    long word_class;
    const char* pending;
    long plural;
    long genitive;
};

// One row per phase and shape of result.
const Case Cases[] = {
    // Origin and residence endings.
    {"ven\xE4l\xE4iskone", 1, "Russian plane", 1, "", 0, 0},
    {"n\xE4in helsinkil\xE4isen", 2, "helsinki", 1, "", 0, 1},
    {"ruotsalaisia", 1, "Sweden resident", 1, "", 1, 0},
    {"tuntemattomalaisten", 1, "tuntemattoma resident", 1, "", 1, 1},
    // The prefix "vale".
    {"valeuutinen", 1, "fake news", 1, "", 0, 0},
    // Two dictionary words; a rest found without its genitive "n".
    {"junamatka", 1, "train journey", 1, "", 0, 0},
    {"talonmies", 1, "house man", 1, "", 0, 0},
    // Street names.
    {"ruotsinkatu", 1, "Sweden road", 1, "", 0, 0},
    {"ruotsinkadulla", 1, "Sweden road", 9, "on", 0, 0},
    // The split after an adjective of origin.
    {"suomalaisyritys", 1, "Finnish company", 1, "", 0, 0},
    // A genitive "sen": the nominative looked up.
    {"ihmisenoikeudet", 1, "human rights", 1, "", 0, 0},
    // A rapids name in the genitive.
    {"imatrankosken", 1, "imatrankoski", 2, "", 0, 1},
    // Split by position: a genitive first part; a first part of the table
    // before an adjective.
    {"kirkonkello", 1, "church clock", 1, "", 0, 0},
    {"ydinvapaa", 1, "core free", 5, "", 0, 0},
    // A preposition, a possessive or "to be" at the head of the rest's
    // translation goes in front of the joined translation.
    {"kaupunkihalli", 1, "in the town hall", 9, "", 0, 0},
    {"kaupunkikoti", 1, "his town house", 9, "", 0, 0},
    {"kaupunkiasia", 1, "to be the town thing", 9, "to be", 0, 0},
    // A case ending, the stem split in two.
    {"kivitalossa", 1, "stone house", 1, "in", 0, 0},
    // Compounds of three and four parts.
    {"kivitalosein\xE4", 1, " stone house wall", 1, "", 0, 0},
    {"kivitalosein\xE4kello", 1, " stone house wall clock", 1, "", 0, 0},
    // A two-letter first part of the table.
    {"y\xF6junassa", 1, " night train", 1, "in", 0, 0},
};

TEST_F(Unknown_Word_Test, WordsTranslatedByTheirPhase) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.sentence);
        Sentence(c.sentence, c.n);
        const std::string token = E.token(E.Source_Index);
        const Unknown_Result r = Analyse();
        ASSERT_EQ(r.found, c.slot != nullptr);
        EXPECT_EQ(r.slots_added, 1);
        EXPECT_EQ(r.slot, c.slot);
        EXPECT_EQ(r.word_class, c.word_class);
        EXPECT_EQ(r.pending, c.pending);
        EXPECT_EQ(r.plural, c.plural);
        EXPECT_EQ(r.genitive, c.genitive);
        // No part of the word takes the token's place.
        EXPECT_EQ(r.token_after, token);
        EXPECT_TRUE(host.words_not_found.empty());
    }
}

TEST_F(Unknown_Word_Test, AWordThatNothingTranslatesIsCopiedAndListedAsWrittenEachTime) {
    Unknown_Result r = Analyse("n\xE4in xyzzyplugh", 2);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.slot, "xyzzyplugh");
    EXPECT_EQ(r.word_class, 2);
    EXPECT_EQ(r.slots_added, 1);
    // The same word again in the run is listed again, as it is written.
    r = Analyse("Xyzzyplugh on", 1);
    EXPECT_EQ(r.slot, "Xyzzyplugh");
    EXPECT_EQ(host.words_not_found, (std::vector<std::string>{"xyzzyplugh", "Xyzzyplugh"}));
}

TEST_F(Unknown_Word_Test, ACommonWordWithACaseEndingIsCopiedNotCut) {
    const Unknown_Result r = Analyse("n\xE4in xyzzyplugissa", 2);
    EXPECT_EQ(r.slot, "xyzzyplugissa");
    EXPECT_EQ(r.pending, "");
    EXPECT_EQ(host.words_not_found, std::vector<std::string>{"xyzzyplugissa"});
}

TEST_F(Unknown_Word_Test, ACapitalisedWordInsideTheSentenceIsAnalysedLikeAnyOther) {
    struct Name_Case {
        const char* sentence;
        const char* slot;
        long word_class;
        const char* pending;
        long genitive;
    } cases[] = {
        // A capitalised compound is split as a lower-case one is.
        {"n\xE4in Kivitalossa", "stone house", 1, "in", 0},
        {"n\xE4in Junamatka", "train journey", 1, "", 0},
        // A name that no part explains, in the genitive and with a case
        // ending.
        {"soitin Xyzzyplugin", "Xyzzyplug", 2, "", 1},
        {"soitin Xyzzyplugille", "Xyzzyplug", 2, "to", 0},
        // A short word is a name, as written; a final "in" or "n" is its
        // genitive ending, but not the "n" of a name in -nen.
        {"soitin Obaman", "Obama", 2, "", 1},
        {"soitin Obamain", "Obama", 2, "", 1},
        {"soitin Hakanen", "Hakanen", 2, "", 0},
        {"soitin McLeod", "McLeod", 2, "", 0},
        // After another name: split only into nouns and names, else a name
        // as written.
        {"Matti Virtasen", "Virtasen", 2, "", 0},
        // Its case ending cut, the ending's preposition pending.
        {"Matti Virtasella", "Virtase", 2, "on", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        const Unknown_Result r = Analyse(c.sentence, 2);
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.slot, c.slot);
        EXPECT_EQ(r.word_class, c.word_class);
        EXPECT_EQ(r.pending, c.pending);
        EXPECT_EQ(r.genitive, c.genitive);
        EXPECT_EQ(r.slots_added, 1);
    }
}

// A statement that fails (here the write of a slot past the end of the
// array) is skipped, and the rest of its rule still runs: the word is found
// with the class and the pending word of its row, and no later phase runs.
TEST_F(Unknown_Word_Test, AFailingStatementSkipsOnlyItself) {
    const struct {
        const char* word;
        long word_class;
        const char* pending;
    } cases[] = {
        {"helsinkil\xE4isen", 1, ""},  // a residence word in the genitive
        {"oululaisella", 2, "on"},     // a locative of an origin adjective
        {"imatrankosken", 2, ""},      // a rapids name in the genitive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        Sentence(std::string("n\xE4in ") + c.word, 2);
        E.Output_Index = E.Output_Slots.Hi();
        const Unknown_Result r = Analyse();
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.slots_added, 1);
        EXPECT_EQ(r.word_class, c.word_class);
        EXPECT_EQ(r.pending, c.pending);
        EXPECT_TRUE(host.words_not_found.empty());
    }
}

TEST_F(Unknown_Word_Test, EnglishWordsAreNeverCutAsFinnish) {
    // Inside Finnish text: left to the driver, which copies and lists them,
    // short or long.
    for (const char* s : {"n\xE4in kitchen", "n\xE4in houses"}) {
        SCOPED_TRACE(s);
        const Unknown_Result r = Analyse(s, 2);
        EXPECT_FALSE(r.found);
        EXPECT_EQ(r.slots_added, 0);
    }
    Unknown_Result r = Analyse("n\xE4in umbrella", 2);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.slots_added, 0);
    // English source: a short word is kept as a name, as written, with no
    // genitive cut; a long one with a Finnish-looking ending is copied as
    // written and listed.
    English_Source();
    r = Analyse("the Jensen", 2);
    EXPECT_EQ(r.slot, "Jensen");
    EXPECT_EQ(r.word_class, 2);
    EXPECT_EQ(r.genitive, 0);
    EXPECT_EQ(r.slots_added, 1);
    r = Analyse("a cinderella", 2);
    EXPECT_EQ(r.slot, "cinderella");
    EXPECT_EQ(r.pending, "");
    EXPECT_EQ(r.genitive, 0);
    EXPECT_EQ(host.words_not_found, std::vector<std::string>{"cinderella"});
    // A capitalised English word is kept as a name, as written.
    r = Analyse("the Xyzzyplughs", 2);
    EXPECT_EQ(r.slot, "Xyzzyplughs");
    EXPECT_EQ(r.word_class, 2);
    EXPECT_EQ(host.words_not_found.size(), 1u);
    // An English name in "n" is no Finnish genitive: it keeps its letters.
    r = Analyse("Xyzzyplughson came", 1);
    EXPECT_EQ(r.slot, "Xyzzyplughson");
    EXPECT_EQ(r.genitive, 0);
}

// The rests of an English word that are an ending, not a word of their own:
// such a split is refused.
TEST(Unknown_Word_Splits, EnglishEndingsAreNoPartOfACompound) {
    const struct {
        const char* first;
        const char* rest;
        bool ending;
    } cases[] = {
        {"result", "ing", true},  {"export", "ed", true},   {"bright", "ens", true},  {"pixel", "lated", true},
        {"layer", "s", true},     {"color", "map", false},  {"file", "size", false},  {"font", "name", false},
        {"gray", "scale", false}, {"tool", "tip", false},   {"pixel", "", false},     {"brush", "stroke", false},
    };
    for (const auto& c : cases) EXPECT_EQ(unknown::English_Ending_Part(c.first, c.rest), c.ending) << c.first << "+" << c.rest;
}

TEST_F(Unknown_Word_Test, EntryGuards) {
    // A word with a colon, and a second call for the same token.
    Unknown_Result r = Analyse("n\xE4in abc:ssa-talo", 2);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.slots_added, 0);
    Sentence("junamatka", 1);
    E.Compound_Analysed_Token = 1;
    E.Current_Word = "junamatka";
    Analyse_Unknown_Word(E);
    EXPECT_EQ(E.Found_Flag, 0);
    EXPECT_EQ(E.Output_Index, 0);
    EXPECT_FALSE(E.In_Compound_Analysis);
    // A word found in its own form is placed by that look-up alone.
    r = Analyse("ven\xE4l\xE4inen", 1);
    EXPECT_EQ(r.slot, "Russian");
    EXPECT_FALSE(E.In_Compound_Analysis);
}

TEST_F(Unknown_Word_Test, WordsOfOneTwoAndSixtyLetters) {
    // One and two letters: a common word is left to the driver, which copies
    // and lists it ("talteen" and "kutakin" would lose their last letters as
    // a genitive); a name is kept, and a cut of its genitive ending that
    // would leave nothing is not made.
    for (const char* s : {"n\xE4in q", "n\xE4in qx", "n\xE4in n", "n\xE4in in", "n\xE4in xn",
                          "n\xE4in talteen", "n\xE4in kutakin"}) {
        SCOPED_TRACE(s);
        const Unknown_Result r = Analyse(s, 2);
        EXPECT_FALSE(r.found);
        EXPECT_EQ(r.slots_added, 0);
    }
    for (const char* s : {"n\xE4in Q", "n\xE4in Qx", "n\xE4in N", "n\xE4in In", "n\xE4in Xn"}) {
        SCOPED_TRACE(s);
        const Unknown_Result r = Analyse(s, 2);
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.slots_added, 1);
        const std::string w = std::string(s).substr(5);
        EXPECT_EQ(r.slot, w == "Xn" ? "X" : w);
        EXPECT_EQ(r.genitive, w == "Xn" ? 1 : 0);
    }
    // Sixty letters: one letter repeated, a compound of parts, and a word in
    // which every cut finds a part.
    const std::string repeated(60, 'a');
    std::string parts;
    while (parts.size() < 60) parts += "talo";
    std::string every_cut;
    while (every_cut.size() < 60) every_cut += "se";
    for (const std::string& w : {repeated, parts, every_cut}) {
        SCOPED_TRACE(w);
        const Unknown_Result r = Analyse("n\xE4in " + w, 2);
        // One slot or none; the token as it was.
        EXPECT_LE(r.slots_added, 1);
        EXPECT_GE(r.slots_added, 0);
        EXPECT_EQ(r.found, r.slots_added == 1);
        EXPECT_EQ(r.token_after, w);
    }
    // Fifteen houses in a row are fifteen houses.
    const Unknown_Result r = Analyse("n\xE4in " + parts, 2);
    std::string houses;
    for (int k = 0; k < 15; ++k) houses += " house";
    EXPECT_EQ(r.slot, houses);
}

TEST_F(Unknown_Word_Test, GenitiveStemFinder) {
    struct Stem_Case {
        const char* word;
        const char* slot;  // nullptr: nothing found
    } cases[] = {
        {"hevosen", "horse"}, {"rakennuksen", "building"}, {"ihmis", "human"}, {"kirjojen", "book"},
        {"talojen", "house"}, {"takin", "coat"},           {"kissan", nullptr},
    };
    Sentence("sana", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        E.Output_Index = 0;
        E.Found_Flag = 0;
        E.Current_Word = c.word;
        Find_Genitive_Stem(E);
        EXPECT_EQ(E.Found_Flag > 0, c.slot != nullptr);
        if (c.slot) {
            EXPECT_EQ(E.slot(E.Output_Index), c.slot);
        }
        EXPECT_EQ(E.Output_Index, c.slot ? 1 : 0);
        EXPECT_EQ(E.Current_Word, c.word);
    }
}

TEST_F(Unknown_Word_Test, FirstPartTableRenderings) {
    Set_First_Part_Tables(E);
    ASSERT_EQ(E.First_Part_Words.size(), E.First_Part_Renderings.size());
    struct Pair {
        const char* part;
        const char* rendering;
    } pairs[] = {{"vale", "fake"},  {"piiri", "district"},   {"uudelleen", "re-"},
                 {"tammi-", "January"}, {"ty\xF6v\xE4" "en", "workers"}, {"vitos", "fifth"}};
    for (const auto& p : pairs) {
        long position = 0;
        Text rendering;
        ASSERT_TRUE(unknown::First_Part_Rendering(E, p.part, position, rendering)) << p.part;
        EXPECT_EQ(rendering, p.rendering);
    }
    long position = 0;
    Text rendering;
    EXPECT_FALSE(unknown::First_Part_Rendering(E, "", position, rendering));
    EXPECT_FALSE(unknown::First_Part_Rendering(E, "talo", position, rendering));
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// Words made of parts, endings and stray letters, in both directions: the
// analysis adds one slot or none, and the token stays as written.
TEST_F(Unknown_Word_Test, EveryWordLeavesOneSlotOrNone) {
    const char* pieces[] = {"talo", "n", "kivi", "sein\xE4", "ssa", "lais", "ilais", "-", "se", "in",
                            "kadulla", "mies", "aaa", "Q", "sen", "\xAD", "vale", "y\xF6", "jen", "lle"};
    unsigned state = 1;
    for (int direction = 0; direction < 2; ++direction) {
        if (direction == 1) English_Source();
        for (int n = 0; n < 300; ++n) {
            std::string w;
            const int count = 1 + n % 7;
            for (int k = 0; k < count; ++k) {
                state = state * 1103515245u + 12345u;
                w += pieces[(state >> 16) % 20];
            }
            SCOPED_TRACE(w);
            for (int at : {1, 2}) {
                const Unknown_Result r = Analyse(at == 1 ? w : "Sana " + w, at);
                EXPECT_GE(r.slots_added, 0);
                EXPECT_LE(r.slots_added, 1);
                EXPECT_EQ(r.token_after, w);
            }
        }
    }
}

// The parts of a compound are analysed again each time, never answered from
// a memo of an earlier analysis of the same part at the same slot: what the
// analysis leaves follows the state it is called in. A part that nothing
// finds leaves the caller's class, headword and pending word as they came
// (the last withdrawn look-up's, the caller's); a part found takes the
// previous word's plural anew.
TEST_F(Unknown_Word_Test, APartAnalysedAgainAtTheSameSlotFollowsTheStateOfEachCall) {
    struct State {
        long word_class;
        const char* headword;
        const char* pending;
        long plural_noun_pending;
    };
    const State states[] = {{1, "talo", "", 0}, {5, "vapaa", "in", 1}, {2, "ruotsi", "on", 0}};
    for (const char* part : {"xqzwtrv", "talossa"}) {
        Sentence("kivitalossa", 1);
        E.In_Compound_Analysis = true;
        const long slot = E.Output_Index;
        std::string first_slot;
        for (const State& s : states) {
            E.Output_Index = slot;
            E.Found_Flag = 0;
            E.Current_Word = part;
            E.Word_Class = s.word_class;
            E.Headword = s.headword;
            E.Pending_Word = s.pending;
            E.Plural_Noun_Pending = s.plural_noun_pending;
            const bool found = unknown::Analyse_Part(E);
            SCOPED_TRACE(std::string(part) + " after class " + std::to_string(s.word_class));
            EXPECT_EQ(E.Previous_Plural_Flag, s.plural_noun_pending);
            if (!found) {
                EXPECT_EQ(E.Output_Index, slot);
                EXPECT_EQ(E.Word_Class, s.word_class);
                EXPECT_EQ(E.Headword, s.headword);
                EXPECT_EQ(E.Pending_Word, s.pending);
                continue;
            }
            EXPECT_EQ(E.Output_Index, slot + 1);
            const std::string text = E.Output_Slots.Get_Or(E.Output_Index, "?");
            if (first_slot.empty()) first_slot = text;
            EXPECT_EQ(text, first_slot);
            EXPECT_EQ(E.Headword, "talo");
            EXPECT_EQ(E.Word_Class, 1);
        }
        if (std::string(part) == "talossa") {
            EXPECT_FALSE(first_slot.empty());
        }
    }
}

}  // namespace
}  // namespace kv::test
