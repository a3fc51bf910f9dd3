// The English word analysis (rules 1 to 136) by rule group, with the flag it
// hands the look-up stage, and the question, coordination and possessive
// rules.
#include "analysis_fixture.h"

namespace kv {
namespace {

using test::Analysis_Test;
using test::W;

using Word_Analysis = Analysis_Test;

struct Flag_Case {
    std::vector<std::string> tokens;
    int n;
    std::string codes;
    std::vector<std::string> slots;
    long flag;
    const char* slot;  // the newest slot when found; nullptr: nothing found
    long word_class;
    long source_moves;
};

TEST_F(Word_Analysis, FlagOutcomesByRuleGroup) {
    const Flag_Case cases[] = {
        // Entry rewrites and first words.
        {W("share it"), 1, "", {}, 1, "jakaa", 3, 0},
        {W("I share it"), 2, "29", {}, 0, nullptr, 0, 0},
        {W("cap on prices"), 1, "", {}, 2, "yl\xE4raja", 61, 2},
        // Possessives.
        {W("children's toys"), 1, "", {}, 2, "lapsen", 8, 0},
        {W("childrens' toys"), 1, "", {}, 2, "lasten", 8, 0},
        {W("dog's bone"), 1, "", {}, 2, "koira", 1, 0},
        // An -ing verb after "is": the auxiliary's slot is emptied.
        {W("he is walking"), 3, "2995", {"he", "is"}, 1, "k\xE4vell\xE4", 3, 0},
        // Questions, auxiliaries and pronouns.
        {W("Do you know", "?"), 1, "", {}, 2, "Do", 8, 0},
        // Without the "?" it is a first word of a longer sentence: a noun probe.
        {W("Do you know"), 1, "", {}, 2, "tehd\xE4", 3, 0},
        {W("he would go"), 2, "29", {"he"}, 2, "olisi", 34, 0},
        {W("it was there"), 2, "29", {"se"}, 1, "was", 95, 0},
        {W("is it", "?"), 2, "95", {"is"}, 1, "it", 29, 0},
        {W("my dog"), 1, "", {}, 1, "my", 98, 0},
        {W("MPs voted"), 1, "", {}, 2, "kansanedustaja", 1, 0},
        {W("he is being painted"), 2, "29", {"he"}, 1, "is", 37, 0},
        // Prepositions and forms of "be" and "have", keys of two and three words.
        {W("in a house now"), 1, "", {}, 2, "talossa", 8, 4},
        {W("in the house"), 1, "", {}, 2, "in", 90, 0},
        {W("it is here"), 2, "29", {"se"}, 2, "is", 95, 0},
        {W("they did it", "?"), 2, "29", {"he"}, 2, "did", 95, 0},
        {W("take a look"), 1, "", {}, 1, "katsoa", 3, 4},
        {W("and stop"), 2, "08", {"ja"}, 1, "pys\xE4hty\xE4", 3, 0},
        // Fixed words and the plain look-up.
        {W("who came"), 1, "", {}, 1, "kuka", 8, 0},
        {W("the dog"), 2, "09", {""}, 2, "koira", 1, 0},
        {W("xyzzy"), 1, "", {}, 0, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        At(c.tokens, c.n, c.codes, c.slots);
        long flag = 0;
        Analyse_English_Word(E, flag);
        const auto b = Now();
        const std::string word = c.tokens[static_cast<size_t>(2 * c.n - 2)];
        EXPECT_EQ(flag, c.flag) << word;
        ASSERT_EQ(b.found, c.slot != nullptr) << word;
        if (c.slot) {
            EXPECT_EQ(b.slot, c.slot) << word;
            EXPECT_EQ(b.word_class, c.word_class) << word;
        }
        EXPECT_EQ(b.source_moves, c.source_moves) << word;
    }
}

// The verb rules after a noun and "be", after a plural noun and after has,
// have or had finish a word only on a hit: a class of 3 left by an earlier
// look-up does not make a word that nothing found into a found verb.
TEST_F(Word_Analysis, VerbRulesFinishOnlyOnAHit) {
    const struct {
        std::vector<std::string> tokens;
        int n;
        std::string codes;
        std::vector<std::string> slots;
        const char* mark;
    } cases[] = {
        {W("dog is xyzzy"), 3, "0195", {"koira", "on"}, nullptr},
        {W("dogs xyzzy"), 2, "01", {"koira"}, "pl"},
        {W("has it xyzzy"), 3, "9529", {"has", "se"}, nullptr},
    };
    for (const auto& c : cases) {
        At(c.tokens, c.n, c.codes, c.slots);
        if (c.mark) E.set_mark_at(1, c.mark);
        E.Word_Class = 3;
        long flag = 0;
        Analyse_English_Word(E, flag);
        EXPECT_EQ(flag, 0) << c.codes;
        EXPECT_FALSE(Now().found) << c.codes;
        EXPECT_EQ(Now().output_moves, 0) << c.codes;
    }
}

TEST_F(Word_Analysis, RewritesThatStay) {
    At(W("Bills passed"));
    long flag = 0;
    Analyse_English_Word(E, flag);
    EXPECT_EQ(E.token(1), "legislative proposal");
    EXPECT_EQ(E.Plural_Flag, 1);
    At(W("around 20 men"));
    Analyse_English_Word(E, flag);
    EXPECT_EQ(E.token(1), "about");
    At(W("around the corner"));
    Analyse_English_Word(E, flag);
    EXPECT_EQ(E.token(1), "around");
    At(W("one of its"));
    At(W("out of its"), 2, "08", {"ulos"});
    Analyse_English_Word(E, flag);
    EXPECT_EQ(E.token(3), "from");
    // "will" after a question word gets no slot: the next word is analysed.
    At(W("what will you do", "?"), 2, "08", {"mit\xE4"});
    flag = 0;
    Analyse_English_Word(E, flag);
    EXPECT_EQ(E.Source_Index, 5);
    EXPECT_EQ(E.Current_Word_As_Written, "will");
    // A detached apostrophe: the word takes it and the mark "g1".
    At({"workers", "' ", "union", "."});
    Analyse_English_Word(E, flag);
    EXPECT_EQ(E.token(1), "workers'");
    EXPECT_EQ(E.token(2), " ");
    EXPECT_EQ(E.mark_at(1), "g1");
}

TEST_F(Word_Analysis, IsBeingPaintedMarksTheAuxiliary) {
    At(W("it is being moved"), 3, "2937", {"se", "is"});
    long flag = 0;
    Analyse_English_Word(E, flag);  // "being" is passed over
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(E.slot(E.Output_Index), "siirt\xE4\xE4");
    EXPECT_EQ(E.Verb_Form_Code, 2);
    EXPECT_EQ(E.Source_Index, 7);
}

TEST_F(Word_Analysis, VerbalNounsAfterPrepositions) {
    // After "by" the -ing form is the verbal noun of its Finnish verb, and the
    // rule returns with the flag 0 and its hit in place.
    At(W("by doing it"), 2, "90", {"by"});
    long flag = 0;
    Analyse_English_Word(E, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_GT(E.Found_Flag, 0);
    EXPECT_EQ(E.slot(E.Output_Index), "tekeminen");
    EXPECT_EQ(E.Word_Class, 61);
    EXPECT_EQ(E.slot(1), "by");
}

TEST_F(Word_Analysis, IrregularFormsAfterASubject) {
    At(W("she ate it"), 2, "01", {"tytt\xF6"});
    long flag = 0;
    Analyse_English_Word(E, flag);
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(E.slot(E.Output_Index), "sy\xF6" "d\xE4");
    EXPECT_EQ(E.Verb_Form_Code, 1);
    EXPECT_EQ(E.token(3), "eat");
}

TEST_F(Word_Analysis, QuestionsCoordinationAndPossessives) {
    struct {
        std::vector<std::string> tokens;
        int n;
        std::string codes;
        long flag;
        const char* slot;
        long source_moves;
    } cases[] = {
        {W("and my dog"), 1, "", 1, "minun", 2},
        {W("her dog"), 1, "", 1, "h\xE4nen", 0},
        {W("its dog"), 1, "", 1, "sen", 0},
        {W("the Xyzzy came"), 2, "09", 1, "Xyzzy", 0},
        {W("dogs are"), 1, "", 2, "koira", 0},
        {W("saw walking"), 2, "03", 1, "k\xE4vell\xE4", 0},
        {W("I overheard it"), 2, "29", 1, "kuulla", 0},
        {W("to walk"), 2, "90", 1, "k\xE4vell\xE4", 0},
        {W("to dog"), 2, "90", 0, nullptr, 0},
        // A conjunction that ends the sentence has no word to give way to.
        {W("dogs and"), 2, "01", 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        At(c.tokens, c.n, c.codes);
        long flag = 0;
        Translate_English_Question(E, flag);
        const auto b = Now();
        const std::string word = c.tokens[static_cast<size_t>(2 * c.n - 2)];
        EXPECT_EQ(flag, c.flag) << word;
        EXPECT_EQ(b.found, c.slot != nullptr) << word;
        if (c.slot && b.found) {
            EXPECT_EQ(b.slot, c.slot) << word;
        }
        EXPECT_EQ(b.source_moves, c.source_moves) << word;
    }
    // A plural possessive: the singular's translation and the token as
    // written with the genitive mark.
    At(W("teachers' room"));
    long flag = 0;
    Translate_English_Question(E, flag);
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(E.slot(E.Output_Index - 1), "opettaja");
    EXPECT_EQ(E.slot(E.Output_Index), "teachers'");
    EXPECT_EQ(E.mark_at(E.Output_Index), "g1");
}

}  // namespace
}  // namespace kv
