// Name phrases: a title with its names, a first name and its surname, the
// entry tests, punctuation between names, a long run of capitalised words.
#include "finnish_english/names/join_name_phrase.h"
#include "handlers/handlers_fixture.h"

namespace kv {
namespace {

using test::Handlers_Test;
using test::W;

struct Name_Phrases : Handlers_Test {
    void SetUp() override {
        Handlers_Test::SetUp();
        E.Title_Words = " professori professor ";
        E.Finnish_Male_Names = " matti pekka ";
        E.Finnish_Female_Names = " maria ";
        E.English_Female_Names = " anna ";
    }
    // The current word n of the sentence stands in its slot as `slot`, as
    // the look-up left it.
    void Word(const std::vector<std::string>& tokens, int n, const std::string& slot, long word_class,
              const std::string& codes = "", const std::vector<std::string>& before = {}) {
        At(tokens, n, codes, before);
        E.Output_Index += 1;
        E.slot(E.Output_Index) = slot;
        E.Word_Class = word_class;
        E.Dictionary_Class = word_class;
        E.Found_Flag = 1;
        E.Headword = LCase(E.token(E.Source_Index));
    }
};

TEST_F(Name_Phrases, TitleWithFirstNameAndSurnameIsOneSlot) {
    Word(W("professori Matti Virtanen puhui"), 1, "professor", 1);
    Join_Name_Phrase(E);
    EXPECT_EQ(E.Output_Index, 1);
    EXPECT_EQ(Now(), "professor Matti Virtanen");
    EXPECT_EQ(E.Source_Index, 5);
}

TEST_F(Name_Phrases, TitleAndNameBeforePunctuation) {
    Word({"professori", " ", "Virtanen", ", ", "kissa", "."}, 1, "professor", 1);
    Join_Name_Phrase(E);
    EXPECT_EQ(Now(), "professor Virtanen");
    EXPECT_EQ(E.Source_Index, 3);
    EXPECT_EQ(E.Rule_Fired_Flag, 1);
    EXPECT_EQ(E.token(4), ", ");
}

TEST_F(Name_Phrases, FirstNameAndSurname) {
    Word(W("Matti Virtanen puhui"), 1, "Matti", 2);
    Join_Name_Phrase(E);
    EXPECT_EQ(Now(), "Matti Virtanen");
    EXPECT_EQ(E.Source_Index, 3);
    EXPECT_EQ(E.Output_Index, 1);
    EXPECT_EQ(E.Possessor_Pronoun, "his");
}

TEST_F(Name_Phrases, EntryTestsLeaveTheWord) {
    struct Row {
        std::vector<std::string> tokens;
        const char* why;
    } rows[] = {
        {W("Matti puhui"), "a lower-case next word"},
        {{"Matti", ", ", "Pekka", " ", "Virtanen", "."}, "punctuation between names"},
        {{"Matti", " ", "EU:n", "."}, "a genitive with a colon"},
        {W("Matti"), "the end of the sentence"},
    };
    for (const Row& r : rows) {
        Word(r.tokens, 1, "Matti", 2);
        Join_Name_Phrase(E);
        EXPECT_EQ(Now(), "Matti") << r.why;
        EXPECT_EQ(E.Source_Index, 1) << r.why;
        EXPECT_EQ(E.Output_Index, 1) << r.why;
    }
    // A pending preposition or a held verb ends it at once.
    Word(W("Matti Virtanen"), 1, "Matti", 2);
    E.Pending_Word = "in";
    Join_Name_Phrase(E);
    EXPECT_EQ(Now(), "Matti");
    Word(W("Matti Virtanen"), 1, "Matti", 2);
    E.Held_Verb = "sings";
    Join_Name_Phrase(E);
    EXPECT_EQ(Now(), "Matti sings");
    EXPECT_EQ(E.Held_Verb, "");
    EXPECT_EQ(E.Source_Index, 1);
}

TEST_F(Name_Phrases, TitleBeforeAVerbJoinsNothing) {
    Word(W("professori Laulaa hyvin"), 1, "professor", 1);
    Join_Name_Phrase(E);
    EXPECT_EQ(Now(), "professor");
    EXPECT_EQ(E.Source_Index, 1);
    EXPECT_EQ(E.Output_Index, 1);
}

TEST_F(Name_Phrases, PossessorNeedsAWholeName) {
    // "an" is inside "anna" but is no name.
    Word(W("kissa Xyzzy"), 1, "an", 3);
    Join_Name_Phrase(E);
    EXPECT_EQ(E.Possessor_Pronoun, "its");
}

TEST_F(Name_Phrases, RunOfThirtyCapitalisedWordsLosesNoWord) {
    std::string words;
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i) {
        std::string w = "Q";
        w += static_cast<char>('a' + i % 26);
        w += static_cast<char>('a' + i / 26);
        w += "x";
        names.push_back(w);
        words += (i ? " " : "") + w;
    }
    Word(W(words), 1, names[0], 2);
    // The stages call the procedure again while it consumes words.
    for (int call = 0; call < 40; ++call) {
        const long before = E.Source_Index;
        Join_Name_Phrase(E);
        ASSERT_LE(E.Source_Index, E.Source_Count);
        ASSERT_GE(E.Output_Index, 1);
        if (E.Source_Index == before) break;
        E.Current_Word_As_Written = E.token(E.Source_Index);
        E.Rule_Fired_Flag = 0;
    }
    // Every word is either in the joined slot or still to come.
    std::string seen = E.slot(1);
    for (long k = E.Source_Index + 2; k <= E.Source_Count; k += 2) seen += " " + E.token(k);
    for (const auto& w : names) EXPECT_NE(seen.find(w), std::string::npos) << w;
    EXPECT_EQ(E.Output_Index, 1);
}

}  // namespace
}  // namespace kv
