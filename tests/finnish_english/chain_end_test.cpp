// The end of the chain: every word that reaches it is finished, by its code
// or by a merge into the previous slot; the pending word is placed.
#include "chain_scene.h"

namespace kv {
namespace {

using Chain_End_Test = test::Chain_Scene;

struct End_Case {
    const char* words;
    int n;
    const char* codes;
    std::vector<std::string> before;
    const char* slot;
    const char* marks;
    const char* pending;
    long word_class;
    long genitive;       // Genitive_Flags(p)
    long prev_genitive;  // Genitive_Flags(p - 2)
    // Out:
    const char* joined;  // the slots up to Output_Index, joined
    const char* codes_out;
    const char* mark_out;  // the mark of the last slot
};

TEST_F(Chain_End_Test, Table) {
    const End_Case cases[] = {
        // The default: the pending word and its article.
        {"talossa on", 1, "", {}, "house", "", "in", 1, 0, 0, "in the house", "01", "pr"},
        {"Suomessa on", 1, "", {}, "Finland", "", "in", 2, 0, 0, "in Finland", "01", "pr"},
        {"olla menn\xE4", 2, "95", {"is"}, "go", "", "to", 3, 0, 0, "is to go", "9503", "pr"},
        {"talossa on", 1, "", {}, "house", "", "in my", 1, 0, 0, "in my house", "01", "pr"},
        {"talossa on", 1, "", {}, "house", "", "", 29, 1, 0, "house", "29", "g1"},
        {"talossa on", 1, "", {}, "house", "", "", 0, 0, 0, "house", "00", "  "},
        // Rule 10: a number, with and without a hyphen; "old" is left alone.
        {"viisi on", 1, "", {}, "5", "", "", 5, 0, 0, "5", "05", "Nu"},
        {"viisi on", 1, "", {}, "5-6", "", "", 5, 0, 0, "5-6", "05", "  "},
        {"viisi on", 1, "", {}, "5 years old", "", "", 5, 0, 0, "5 years old", "05", "  "},
        // Rule 3: "kohden" after a noun.
        {"p\xE4iv\xE4 kohden", 2, "01", {"day"}, "towards", "", "", 9, 0, 0, "per day", "01", "  "},
        // Rule 16 then the default: a genitive modifier and its noun.
        {"on ison talon", 3, "0305", {"is", "big"}, "house", "", "of", 1, 1, 1, "is of the big house", "0301", "g1"},
        // Default step 4: a shared multi-word pending phrase.
        {"on isossa talossa", 3, "9501", {"is", "in the big"}, "house", "", "in my", 1, 0, 0, "is in my big house", "9501",
         "  "},
        // Rule 1: the capitalised genitive after a verb.
        {"asuu Suomen p\xE4\xE4kaupungissa", 3, "0301", {"lives", "Finland"}, "capital", "  g1", "in", 1, 0, 1,
         "lives in Finland's capital", "0301", "pr"},
        // Rule 17: after an absorbed word.
        {"ja talossa", 2, "88", {"and"}, "house", "", "in", 1, 0, 0, "and in the house", "8801", "pr"},
        // Rule 18: "about" before "from".
        {"noin kymmenest\xE4", 2, "05", {"about"}, "from ten", "", "", 9, 0, 0, "from about ten", "05", "pr"},
    };
    for (const auto& c : cases) {
        At(c.words, c.n, c.codes, c.before, c.slot, c.marks);
        E.Pending_Word = c.pending;
        E.Word_Class = c.word_class;
        E.flag(p()) = c.genitive;
        if (p() > 2) E.flag(p() - 2) = c.prev_genitive;
        Finnish_English_Rules_14(E);
        EXPECT_EQ(test::Joined(E), c.joined) << c.words << " / " << c.slot;
        EXPECT_EQ(codes(), c.codes_out) << c.slot;
        EXPECT_EQ(mark(p()), c.mark_out) << c.slot;
        EXPECT_TRUE(test::Codes_In_Step(E, true)) << c.slot;
    }
}

TEST_F(Chain_End_Test, CodeOfEveryClass) {
    const std::pair<long, const char*> cases[] = {{2, "01"}, {0, "00"}, {5, "05"}, {29, "29"}, {81, "81"}};
    for (const auto& [cls, code] : cases) {
        At("talo on", 1, "", {}, "house");
        E.Word_Class = cls;
        Finnish_English_Rules_14(E);
        EXPECT_EQ(codes(), code) << cls;
    }
}

TEST_F(Chain_End_Test, HeadwordInUusTakesNoArticle) {
    At("yst\xE4vyydess\xE4 on", 1, "", {}, "friendship");
    E.Headword = "yst\xE4vyys";
    E.Pending_Word = "in";
    E.Word_Class = 1;
    Finnish_English_Rules_14(E);
    EXPECT_EQ(s(1), "in friendship");
}

// A fault inside stage 13 (which runs strict) must not leave the word
// without its code.
TEST_F(Chain_End_Test, WordOfStageThirteenAlwaysGetsItsCode) {
    At("talossa on", 1, "", {}, "house");
    E.Pending_Word = "in";
    E.Word_Class = 1;
    Finnish_English_Rules_13(E);
    EXPECT_EQ(s(1), "in the house");
    EXPECT_TRUE(test::Codes_In_Step(E, true));
}

using Quantity_Test = test::Chain_Scene;

TEST_F(Quantity_Test, Table) {
    struct Q {
        const char* prev;
        const char* codes;
        long plural_in;
        const char* pending;
        long genitive;
        const char* prev_out;
        long plural_out;
        const char* pending_out;
    };
    const Q cases[] = {
        {"kilo", "01", 0, "", 0, "kilo of", 1, ""},
        {"two kilos", "01", 1, "", 0, "two kilos of", 1, ""},
        {"two kilos", "01", 0, "", 0, "two kilos", 0, ""},
        {"two kilo", "01", 1, "", 0, "two kilo", 1, ""},
        {"part", "01", 0, "", 0, "part of", 1, ""},
        {"the majority", "01", 1, "", 0, "the majority of", 1, ""},
        {"The majority", "01", 1, "", 0, "The majority of", 1, ""},
        {"a lot", "01", 0, "", 0, "a lot of", 1, ""},
        {"in parts", "01", 0, "", 0, "in parts of", 1, "of"},
        // Nothing for a pending word, a genitive or after "9505".
        {"kilo", "01", 0, "in", 0, "kilo", 0, "in"},
        {"kilo", "01", 0, "", 1, "kilo", 0, ""},
        {"kilo", "9505", 0, "", 0, "kilo", 0, ""},
    };
    for (const auto& c : cases) {
        const int n = Len(c.codes) / 2 + 1;
        std::vector<std::string> before(static_cast<size_t>(n - 1), "is");
        before.back() = c.prev;
        At(n == 2 ? "x omena" : "x y omena", n, c.codes, before, "apple");
        E.Word_Class = 1;
        E.Plural_Flag = c.plural_in;
        E.Pending_Word = c.pending;
        E.flag(p()) = c.genitive;
        Add_Of_After_Quantity(E);
        EXPECT_EQ(s(p() - 2), c.prev_out) << c.prev << " " << c.codes;
        EXPECT_EQ(E.Plural_Flag, c.plural_out) << c.prev;
        EXPECT_EQ(E.Pending_Word, c.pending_out) << c.prev;
        EXPECT_EQ(s(p()), "apple");
    }
    // The first word of a sentence has no previous slot.
    At("omena on", 1, "", {}, "apple");
    E.Word_Class = 1;
    Add_Of_After_Quantity(E);
    EXPECT_EQ(E.Plural_Flag, 0);
}

// A container or a measure before a partitive noun takes "a" and "of"; the
// noun keeps its own number. A noun not in the partitive, or a word of
// another class before it, is left alone.
TEST_F(Quantity_Test, ContainerBeforeAPartitive) {
    struct Q {
        const char* words;
        const char* prev;
        const char* codes;
        long plural_in;
        const char* prev_out;
    };
    const Q cases[] = {
        {"lasin vett\xE4", "glass", "01", 0, "a glass of"},
        {"kupin kahvia", "cup", "01", 0, "a cup of"},
        {"kuppi teet\xE4", "a cup", "01", 0, "a cup of"},
        {"laatikon omenoita", "box", "01", 1, "a box of"},
        {"lasin vesi", "glass", "01", 0, "glass"},
        {"lasin vett\xE4", "glass", "03", 0, "glass"},
        {"voi olla", "can", "01", 0, "can"},
    };
    for (const auto& c : cases) {
        At(c.words, 2, c.codes, {c.prev}, "water");
        E.Word_Class = 1;
        E.Plural_Flag = c.plural_in;
        Add_Of_After_Quantity(E);
        EXPECT_EQ(s(p() - 2), c.prev_out) << c.words;
        EXPECT_EQ(E.Plural_Flag, c.plural_in) << c.words;
    }
}

using Do_Question_Test = test::Chain_Scene;

TEST_F(Do_Question_Test, SubjectAfterTheAuxiliary) {
    struct D {
        const char* aux;
        const char* words;
        const char* noun;
        long plural;
        const char* end;
        const char* aux_out;
        const char* noun_out;
        const char* held_out;
    };
    const D cases[] = {
        {"does", "n\xE4keek\xF6 koira ruokaa", "dog", 0, ".", "does", "the dog", "see"},
        {"does", "n\xE4keek\xF6 koirat ruokaa", "dogs", 1, ".", "do", "the dogs", "see"},
        {"do", "n\xE4keek\xF6 koira ruokaa", "dog", 0, ".", "does", "the dog", "see"},
        {"did", "n\xE4kik\xF6 koirat ruokaa", "dogs", 1, ".", "did", "the dogs", "see"},
        {"does", "n\xE4keek\xF6 Matti ruokaa", "Matti", 0, ".", "does", "Matti", "see"},
        {"does", "n\xE4keek\xF6 koira", "dog", 0, "?", "does", "dog see", ""},
    };
    for (const auto& c : cases) {
        At(c.words, 2, "03", {c.aux}, c.noun, "", c.end);
        E.Word_Class = 1;
        E.Plural_Flag = c.plural;
        E.Held_Question_Verb = "see";
        long flag = 7;
        Do_Question_Object(E, flag);
        EXPECT_EQ(flag, 1) << c.noun;
        EXPECT_EQ(s(1), c.aux_out) << c.aux << " " << c.noun;
        EXPECT_EQ(s(3), c.noun_out) << c.noun;
        EXPECT_EQ(E.Held_Question_Verb, c.held_out) << c.noun;
        EXPECT_EQ(codes(), "0301");
    }
}

TEST_F(Do_Question_Test, HeldVerbPlacedLater) {
    // An adverb after the subject: the verb goes after the subject.
    At("n\xE4keek\xF6 koira usein", 3, "0301", {"does", "the dog"}, "often");
    E.Word_Class = 5;
    E.Held_Question_Verb = "see";
    E.Held_Verb = "x";
    long flag = 0;
    Do_Question_Object(E, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(s(3), "the dog see");
    EXPECT_EQ(codes(), "0388");
    EXPECT_EQ(E.Held_Question_Verb, "");
    EXPECT_EQ(E.Held_Verb, "");

    // A second noun after a blank joins the subject's slot.
    At("n\xE4keek\xF6 koira ruokaa", 3, "0301", {"does", "the dog"}, "food");
    E.Word_Class = 1;
    E.Held_Question_Verb = "see";
    Do_Question_Object(E, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(s(3), "the dog food");
    EXPECT_EQ(p(), 3);
    EXPECT_TRUE(test::Codes_In_Step(E, true));

    // After a comma the verb goes after the first noun instead.
    At("n\xE4keek\xF6 koira ruokaa", 3, "0301", {"does", "the dog"}, "food");
    E.slot(4) = ", ";
    E.Word_Class = 1;
    E.Held_Question_Verb = "see";
    Do_Question_Object(E, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(s(3), "the dog see");
    EXPECT_EQ(s(5), "food");

    // No held verb: nothing changes and the flag is cleared.
    At("koira ruokaa", 2, "01", {"dog"}, "food");
    E.Word_Class = 1;
    flag = 1;
    Do_Question_Object(E, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(s(1), "dog");
}

}  // namespace
}  // namespace kv
