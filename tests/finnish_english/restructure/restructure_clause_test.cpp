// Clause restructuring: the entry guards and the frame, then one case for
// each family and pattern of the five rule blocks, and the orderings that
// matter. After every case the codes are in step with the words.
#include <functional>

#include "finnish_english/restructure/frame.h"
#include "finnish_english/scene.h"

namespace kv {
namespace {

using test::Codes_In_Step;
using test::Scene;

struct Clause : Scene {
    long flag = 0;
    // Runs the whole procedure, or one block, and checks the invariant.
    void Run(int block = 0) {
        flag = 0;
        switch (block) {
            case 0: Restructure_Clause(E, flag); break;
            case 1: restructure::Frame(E, flag).Restructure_Block_1(); break;
            case 2: restructure::Frame(E, flag).Restructure_Block_2(); break;
            case 3: restructure::Frame(E, flag).Restructure_Block_3(); break;
            case 4: restructure::Frame(E, flag).Restructure_Block_4(); break;
            case 5: restructure::Frame(E, flag).Restructure_Block_5(); break;
        }
        EXPECT_TRUE(Codes_In_Step(E, flag > 0));
    }
};

TEST_F(Clause, FirstAndSecondWordsAreLeftAlone) {
    At("talo on iso", 1, "", {}, "house");
    Run();
    EXPECT_EQ(s(1), "house");
    EXPECT_EQ(flag, 0);
    // The second word: even a pattern that looks like a merge changes nothing.
    At("talo auto on", 2, "01", {"to have house"}, "car");
    E.Class_Codes = "01";
    Run();
    EXPECT_EQ(s(1), "to have house");
    EXPECT_EQ(E.Class_Codes, "01");
    EXPECT_EQ(flag, 0);
}

TEST_F(Clause, EntryGuards) {
    struct Row {
        const char* words;
        const char* slot;
        const char* next;
    };
    // Each would otherwise be rebuilt by rule 1.9.
    const Row rows[] = {
        {"se tehnyt talo on", "12 houses", "on"},
        {"se tehnyt talo on", " 5", "on"},
        {"se tehnyt ja on", "house", "on"},
        {"se tehnyt talo on", "house and", "on"},
        {"se tehnyt talo on", "house", "ja"},
    };
    for (const auto& r : rows) {
        At(r.words, 3, "0103", {"it", "built"}, r.slot, "  pp");
        E.token(7) = r.next;
        Run();
        EXPECT_EQ(flag, 0) << r.slot;
        EXPECT_EQ(p(), 5) << r.slot;
    }
    // A capitalised "Ja" is no conjunction.
    At("se tehnyt Ja on", 3, "0103", {"it", "built"}, "house", "  pp");
    Run();
    EXPECT_EQ(flag, 1);
}

TEST_F(Clause, FlagIsOneAfterARuleFiresAndKeptOtherwise) {
    At("se tehnyt talon on", 3, "0103", {"it", "built"}, "house", "  pp");
    E.flag(5) = 1;
    long kept = 7;
    Restructure_Clause(E, kept);
    EXPECT_EQ(kept, 7);
    At("se tehnyt talo on", 3, "0103", {"it", "built"}, "house", "  pp");
    long fired = 7;
    Restructure_Clause(E, fired);
    EXPECT_EQ(fired, 1);
}

TEST_F(Clause, Block1) {
    // Rule 1.2: noun, verb, noun rebuilt into slot 1.
    At("koira on iso kissa", 4, "010301", {"dog", "is fond of", "mouse"}, "cat", "      ");
    E.Word_Class = 1;
    Run();
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(s(1), "mouse cat is fond of dog");
    EXPECT_EQ(E.Class_Codes, "88");
    // Rule 1.9: an object pronoun before a participle.
    At("se tehnyt talo on", 3, "0103", {"it", "built"}, "house", "  pp");
    Run();
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(s(1), "the house which has built it,");
    EXPECT_EQ(E.Class_Codes, "88");
    // Rule 1.5: a genitive current word waits.
    At("se tehnyt talon on", 3, "0103", {"it", "built"}, "house", "  pp");
    E.flag(5) = 1;
    Run();
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(s(1), "it");
    // Rule 1.26: an -nsa word absorbs the verb's code.
    At("mies n\xE4ki talonsa on", 3, "0103", {"man", "saw"}, "his house", "    ");
    Run();
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(E.Class_Codes, "0188");
}

TEST_F(Clause, Block1NextWordJoins) {
    // Rule 1.17: a postposition after a genitive is drawn in.
    At("mies koira talon edess\xE4 on", 3, "0101", {"man", "dog"}, "house", "prpp");
    E.flag(5) = 1;
    E.Word_Class = 1;
    Run(1);
    EXPECT_EQ(s(5), "ahead the house");
    EXPECT_EQ(j(), 7);
    EXPECT_EQ(E.flag(5), 0);
    EXPECT_EQ(E.Word_Class, 1);
    // Rule 1.4: a capitalised pair; the next word's translation joins.
    At("mies n\xE4ki Vantaa Helsinki on", 3, "0103", {"man", "saw"}, "Vantaa", "prpp");
    E.Word_Class = 2;
    E.Headword = "vantaa";
    Run(1);
    EXPECT_EQ(s(5), "Vantaa Helsinki");
    EXPECT_EQ(j(), 7);
    // A next word that the dictionary lacks joins nothing and leaves the
    // current word as it was.
    At("mies n\xE4ki Vantaa Espoo on", 3, "0103", {"man", "saw"}, "Vantaa", "prpp");
    E.Word_Class = 2;
    E.Headword = "vantaa";
    Run(1);
    EXPECT_EQ(s(5), "Vantaa");
    EXPECT_EQ(j(), 5);
    EXPECT_EQ(E.Current_Word, "vantaa");
    EXPECT_EQ(E.Headword, "vantaa");
    EXPECT_EQ(E.Word_Class, 2);
}

TEST_F(Clause, Block1FourWordRelativeClauseKeepsTheCurrentWordOnce) {
    // Rule 1.22.
    At("talon omistaja auto on", 4, "010301", {"house", "to have car", "owner"}, "Peter", "prppg1");
    E.Word_Class = 2;
    Run(1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(s(1), "owner Peter which has car house");
    EXPECT_EQ(E.Class_Codes, "88");
    EXPECT_EQ(marks(1, 6), "      ");
}

TEST_F(Clause, Block2) {
    // Rule 2.1: the current word stands after the word before it.
    At("a on tehnyt d x on", 5, "01950301", {"dog", "has", "eaten", "cat"}, "today", "pr  pp  ");
    Run(2);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(s(1), "cat today which has eaten the dog");
    // Rule 2.3: a hyphen separator after the current word.
    At("a on tehnyt d x on", 5, "01950301", {"dog", "has", "eaten", "cat"}, "today", "pr      ");
    E.token(10) = "- ";
    Run(2);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(p(), 9);
    // Rule 2.24: the four words before are re-seated as one slot.
    At("a on tehnyt d x on", 5, "01950301", {"dog", "has", "eaten", "cat"}, "today", "pr      ");
    Run(2);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(p(), 3);
    EXPECT_EQ(s(1), "cat which has eaten the dog");
    EXPECT_EQ(s(2), ", ");
    EXPECT_EQ(s(3), "today");
    // Rule 2.7: a genitive current word absorbs the verb.
    At("koira on sy\xF6nyt kissan on", 4, "019503", {"dog", "has", "eaten"}, "cat", "pr    ");
    E.flag(7) = 1;
    Run(2);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(E.Class_Codes, "019588");
}

TEST_F(Clause, Block2AgentPhraseIsFinished) {
    // Rule 2.17: the merged word is finished, so its code is the only one.
    At("koira sy\xF6ty kissa on", 3, "0103", {"dog", "eaten by"}, "cat", "prpr");
    Run(2);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(s(1), "cat eaten by the dog");
    EXPECT_EQ(E.Class_Codes, "88");
}

TEST_F(Clause, CommaAlwaysKeepsTheSentenceEnd) {
    // Rule 2.26 mid-sentence: the separator becomes a comma.
    At("koira on sy\xF6nyt kissa ja", 4, "019503", {"dog", "have", "eaten"}, "cat", "pr    ");
    E.token(8) = " - ";
    Run(2);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(s(1), "cat has eaten the dog");
    EXPECT_EQ(E.token(8), ", ");
    // At the end of the sentence the full stop stays.
    At("koira on sy\xF6nyt kissa", 4, "019503", {"dog", "has", "eaten"}, "cats", "pr    ");
    E.Plural_Flag = 1;
    E.Word_Class = 1;
    Run(2);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(ends_with(s(1), " have eaten the dog")) << s(1);
    EXPECT_EQ(E.token(8), ".");
}

TEST_F(Clause, Block3) {
    // Rule 3.2: a previous word in -ing ends the procedure.
    At("mies laulava kissa on", 3, "0103", {"man", "singing"}, "cat", "prpr");
    Run(3);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(s(5), "cat");
    // Rule 3.18: "is waited" becomes "is expected".
    At("mies odotetaan kissa on", 3, "0103", {"man", "is waited"}, "cat", "prpr");
    Run(3);
    EXPECT_EQ(s(3), "is expected");
    // Rule 3.11: a digit-led slot draws in a noun, not a verb.
    At("mies sy\xF6 0 omena on", 3, "0103", {"man", "eats"}, "0", "prpr");
    E.Word_Class = 1;
    Run(3);
    EXPECT_EQ(s(5), "0 apple");
    EXPECT_EQ(j(), 7);
    At("mies sy\xF6 0 maksaa on", 3, "0103", {"man", "eats"}, "0", "prpr");
    E.Word_Class = 1;
    Run(3);
    EXPECT_EQ(s(5), "0");
    EXPECT_EQ(j(), 5);
    EXPECT_EQ(E.Word_Class, 1);
    // Rule 3.7: a participial attribute rebuilt behind the current word.
    At("talossa asunut iso kissa on", 4, "010305", {"in house", "lived", "big"}, "cat", "prpt  ");
    Run(3);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(s(1), "big cat lived in house");
    EXPECT_EQ(E.Class_Codes, "88");
}

TEST_F(Clause, Block4) {
    // Rule 4.2: merged in place; the current word goes on after a comma.
    At("koira tehnyt talo kissa on", 4, "010301", {"dog", "built", "house"}, "cat", "  pp  ");
    Run(4);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(p(), 7);
    EXPECT_EQ(s(5), "house which built dog");
    EXPECT_EQ(s(1), "");
    EXPECT_EQ(s(6), ", ");
    EXPECT_EQ(E.Class_Codes, "888888");
    // Rule 4.15 then 4.49: a modifier joins the noun after "by", then merges.
    At("talo tehty iso kissa on", 4, "010305", {"house", "made by", "big"}, "cat", "prpp  ");
    Run(4);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(p(), 1);
    EXPECT_EQ(s(1), "the big cat made by  house");
    // Rule 4.58: an article in front.
    At("koira on iso kissa on", 4, "010305", {"dog", "is seen", "big"}, "cat", "prpp  ");
    E.Headword = "kissa";
    E.Plural_Flag = 1;
    E.Word_Class = 1;
    Run(4);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(begins_with(s(1), "the big ")) << s(1);
    EXPECT_TRUE(ends_with(s(1), " are seen dog")) << s(1);
}

TEST_F(Clause, Block5) {
    // Rule 5.5: a sentence of two words before the current one rebuilt.
    At("koira ollut kissa on", 3, "0103", {"dog", "been seen"}, "cat", "prpp");
    Run(5);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(s(1), "cat which has been seen dog");
    EXPECT_EQ(E.Class_Codes, "88");
    // Rule 5.4: merged in place, p unchanged.
    At("koira olla tehnyt kissa on", 4, "010301", {"dog", "be built", "man"}, "cat", "prpp  ");
    Run(5);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(p(), 7);
    EXPECT_EQ(s(1), "man which has been built dog");
    EXPECT_EQ(E.Class_Codes, "888888");
    // Rule 5.8: the pending preposition stands once, in the finished slot.
    At("iso talossa tehty puutarhassa on", 4, "050103", {"big", "in house", "built"}, "garden", "  prpp");
    E.Pending_Word = "in";
    E.Previous_Pending_Word = "in";
    Run(5);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(p(), 3);
    EXPECT_EQ(s(3), "in the garden which has built in house");
    EXPECT_EQ(E.Pending_Word, "");
    // Rule 5.11: "is" agrees with a plural word.
    At("talo on isot kissat on", 3, "0103", {"house", "is seen"}, "cats", "g1pt");
    E.Plural_Flag = 1;
    E.Word_Class = 3;
    Run(5);
    EXPECT_EQ(s(3), "are seen");
    EXPECT_EQ(E.Plural_Subject_Flag, 1);
}

TEST_F(Clause, Block5ReseatBlanksTheMergedMarks) {
    // Rule 5.17 further on in a sentence: the marks of the merged words go,
    // the first word's stays.
    At("x koira tehnyt talo kissa on", 5, "01010301", {"one", "dog", "built", "house"}, "sees", "pr  pp  ");
    E.Word_Class = 3;
    Run(5);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(p(), 5);
    EXPECT_EQ(s(3), "the house which built the dog,");
    EXPECT_EQ(s(5), "sees");
    EXPECT_EQ(marks(1, 8), "pr      ");
}

TEST_F(Clause, Block5ApostropheWordIsNotRebuiltAway) {
    // Rule 5.19 with an apostrophe in the current word: no rebuild.
    At("koira on iso Johnin on", 4, "010301", {"dog", "is", "big"}, "John's", "prpp  ");
    E.slot(6) = " ";
    E.Word_Class = 2;
    E.Pending_Word = "";
    Run(5);
    EXPECT_NE(s(1), "big which is the dog");
}

}  // namespace
}  // namespace kv
