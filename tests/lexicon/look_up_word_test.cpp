// The look-up of one word: fixed words, the user database, the bucket, the
// cut and the ending, and the choice of the sense that is fetched.
#include "lexicon_fixture.h"

namespace kv {
namespace {

using test::Crlf_Lines;
using test::Lexicon_Test;

struct Look_Up : Lexicon_Test {
    std::vector<std::string> at;  // hexadecimal positions of the word-list lines

    // Finnish to English: "Finnish.db" pointing into "English.wds".
    void Finnish_Source() {
        at = Write_Word_List("English.wds", {"house", "village;a note", "in the village", " home", "is", "on",
                                             "to dwell", "is not"});
        Write("Finnish.db", Crlf_Lines({
                                "asua;" + at[6] + ":3",
                                "bad;ZZ:1",
                                "ei ole;" + at[7] + ":3",
                                "far;FFFFF:1",
                                "koti;" + at[3] + ":1" + at[0] + ":8",
                                "kyl\xE4;" + at[1] + ":1" + at[0] + ":8",
                                "kyl\xE4ss\xE4;" + at[2] + ":1",
                                "mik\xE4;",
                                "nopea;" + at[0] + ":5" + at[4] + ":1",
                                "on;" + at[4] + ":3" + at[5] + ":8",
                                "talo;" + at[0] + "," + at[3] + ":1",
                            }));
        Write("English.db", "");
        Load_Dictionaries(E);
        E.Direction_Marker = "KAVREL_SE";
        E.Tables_Loaded = 1;  // no settings file here
        Set_Direction_Word_Lists(E);
        ASSERT_TRUE(E.Target_Word_List.Open_Read(folder / "English.wds"));
        Sentence({"x"}, 1);
    }

    // English to Finnish: "English.db" pointing into "finnish.wds".
    void English_Source() {
        at = Write_Word_List("finnish.wds", {"k\xE4vell\xE4", "k\xE4vely", "juosta", "juoksu", "tajuta", "merkit\xE4",
                                             "kivi", "kivinen", "sein\xE4kello", "x"});
        Write("English.db", Crlf_Lines({
                                "fast;" + at[2] + ":3" + at[3] + ":5",
                                "mark;" + at[5] + ":3" + at[9] + ":8",
                                "realize;" + at[4] + ":8" + at[9] + ":9",
                                "run;" + at[2] + ":3" + at[3] + ":1",
                                "walk;" + at[0] + ":3" + at[1] + ":1",
                                "wall clock;" + at[8] + ":1" + at[9] + ":5",
                                "wall plug;" + at[8] + ":1" + at[9] + ":8",
                            }));
        Write("Finnish.db", "");
        Load_Dictionaries(E);
        E.Direction_Marker = "KAVREL_ES";
        E.Tables_Loaded = 1;
        Set_Direction_Word_Lists(E);
        ASSERT_TRUE(E.Target_Word_List.Open_Read(folder / "finnish.wds"));
    }

    // Puts the words of a sentence into the tokens, with the word `n` (from 1)
    // current and the words before it already given their slots and codes.
    void Sentence(const std::vector<std::string>& words, int n, const std::string& codes = "") {
        E.Source_Tokens.Size(2000);
        E.Output_Slots.Size(2000);
        long i = 1;
        for (const auto& w : words) {
            E.token(i) = w;
            E.token(i + 1) = " ";
            i += 2;
        }
        E.token(i - 1) = ".";
        E.Source_Count = i - 1;
        E.Source_Index = 2 * n - 1;
        E.Output_Index = 2 * (n - 1);
        for (long k = 1; k < E.Source_Index; ++k) E.slot(k) = E.token(k);
        E.Class_Codes = codes;
        E.Current_Word = LCase(E.token(E.Source_Index));
        // The context rules of the sense choice are tested on their own: here
        // the look-up decides with its own rules.
        E.Sense_Choice_Word = E.Current_Word;
    }

    // Looks the current word up; "-" when it is not found. A found word has
    // exactly one new slot, a word not found none.
    std::string Look(long cut = 0, std::string ending = "", std::string* ending_after = nullptr) {
        const long before = E.Output_Index;
        Look_Up_Word(E, cut, ending);
        if (ending_after) *ending_after = ending;
        if (E.Found_Flag <= 0) {
            EXPECT_EQ(E.Output_Index, before) << E.Current_Word;
            return "-";
        }
        EXPECT_EQ(E.Output_Index, before + 1) << E.Current_Word;
        return E.slot(E.Output_Index);
    }
    std::string Look(const std::string& word, long cut = 0, std::string ending = "") {
        E.Current_Word = word;
        return Look(cut, std::move(ending));
    }
};

TEST_F(Look_Up, FinnishWordsCutsAndEndings) {
    Finnish_Source();
    struct Case {
        const char* word;
        long cut;
        const char* ending;
        const char* slot;
    } cases[] = {
        {"talo", 0, "", "house"},           // a group of two positions reads its first
        {"talo", 0, "0", "house"},          // "0" is no ending
        {"taloja", 2, "", "house"},         // two characters cut
        {"tal", 0, "o", "house"},           // an ending added
        {"talo", 5, "", "-"},               // a cut longer than the word
        {"ei ole", 4, "", "-"},             // a cut into the phrase's blank
        {"ei ole", 0, "", "is not"},        // a phrase
        {"asua", 0, "", "to dwell"},        // one group: whatever is asked
        {"kyl\xE4", 0, "ssa", "in the village"},  // found by the twin of the ending
        {"kyl\xE4", 0, "", "village;a note"},     // its own fetch keeps the whole line
        {"koti", 0, "", "home"},            // ... less a leading blank
        {"mik\xE4", 0, "", "-"},            // a line without ":"
        {"bad", 0, "", "-"},                // a position that is not hexadecimal
        {"far", 0, "", "-"},                // a position beyond the end of the word list
        {"tuntematon", 0, "", "-"},
        {"mui", 0, "", "other"},            // fixed Finnish keys
        {"ja", 0, "o", "share"},
    };
    for (const auto& c : cases) {
        Sentence({"x"}, 1);
        E.Verb_Sense_Request = 1;
        EXPECT_EQ(Look(c.word, c.cut, c.ending), c.slot) << c.word << " " << c.cut << " " << c.ending;
    }
    EXPECT_TRUE(host.warnings.empty());
}

TEST_F(Look_Up, WhatAHitAndAMissLeaveBehind) {
    Finnish_Source();
    E.Current_Word = "on";
    EXPECT_EQ(Look(), "is");
    // Its own fetch: the key lengthened to three characters.
    EXPECT_EQ(E.Headword, "on ");
    EXPECT_EQ(E.Look_Up_Record, "on {3}is");
    EXPECT_EQ(E.Word_Class, 3);
    EXPECT_EQ(E.Found_Flag, InStr(E.Current_Dictionary_Bucket, "\non;"));
    EXPECT_EQ(E.Slot_Sense_Lists[1], at[4] + ":3" + at[5] + ":8");

    Sentence({"x"}, 1);
    E.Look_Up_Record = "before";
    E.Current_Word = "talo";
    EXPECT_EQ(Look(9), "-");
    EXPECT_EQ(E.Look_Up_Record, "before");  // the cut is refused before the key is built

    E.Current_Word = "mik\xE4";
    EXPECT_EQ(Look(), "-");
    EXPECT_EQ(E.Found_Dictionary_Line, "mik\xE4;");
    EXPECT_EQ(E.Headword_Copy, "mik\xE4");
}

TEST_F(Look_Up, AWordBeforePunctuationTakesItsFirstSenseWithItsClass) {
    Finnish_Source();
    Sentence({"on", "nopea", "ja"}, 2, "03");
    E.token(4) = ", ";
    EXPECT_EQ(Look(), "house");
    EXPECT_EQ(E.Word_Class, 5);
    EXPECT_EQ(E.Look_Up_Record, "nopea{5}house");
}

TEST_F(Look_Up, FinnishEndingIsTurnedIntoItsVowelHarmonyTwin) {
    Finnish_Source();
    struct Case {
        const char* ending;
        const char* twin;
    } cases[] = {{"ssa", "ss\xE4"}, {"ss\xE4", "ssa"}, {"lta", "lt\xE4"}, {"sti", "sti"}, {"h\xF6n", "hon"}, {"0", ""}};
    for (const auto& c : cases) {
        std::string after;
        E.Current_Word = "talo";
        Look(0, c.ending, &after);
        EXPECT_EQ(after, c.twin) << c.ending;
    }
    // Found by the twin: the key is the twin's.
    E.Current_Word = "kyl\xE4";
    Look(0, "ssa");
    EXPECT_EQ(E.Look_Up_Key, "kyl\xE4ss\xE4");
}

TEST_F(Look_Up, TheUserDatabaseComesFirst) {
    Finnish_Source();
    E.Text_Buffers[2] = "\r\nkissa{1}cat\r\ntalo{1}home, dwelling\r\nbroken{1no end\r\n";
    E.Word_Pick_Mode = 1;
    EXPECT_EQ(Look("talo"), "home");
    EXPECT_EQ(E.Found_Flag, 15);  // the line feed before the entry
    EXPECT_EQ(E.Look_Up_Record, "talo{1}home");
    EXPECT_EQ(E.Headword, "talo");
    EXPECT_EQ(E.Word_Class, 1);
    EXPECT_EQ(E.Word_Pick_Mode, 2);
    // An entry without "}" holds no translation.
    EXPECT_EQ(Look("broken"), "-");
    // A capitalised entry is never found: keys are in lower case.
    E.Text_Buffers[2] = "\r\nTalo{1}home\r\n";
    EXPECT_EQ(Look("talo"), "house");
}

TEST_F(Look_Up, FixedWordsAndNames) {
    Finnish_Source();
    struct Case {
        const char* token;
        const char* slot;
        long word_class;
    } cases[] = {
        {"Jr", "Jr", 2},
        {"jr", "-", 0},
        {"Marin", "Marin", 2},
        {"marin", "-", 0},
        {"Niinist\xF6", "niinist\xF6", 2},
    };
    for (const auto& c : cases) {
        Sentence({"Matti", c.token}, 2, "02");
        E.Word_Class = 0;
        EXPECT_EQ(Look(), c.slot) << c.token;
        EXPECT_EQ(E.Word_Class, c.word_class) << c.token;
    }
    // After a word in small letters, or opening the sentence, "Marin" is no
    // surname (the genitive of the given name "Mari"): not a fixed word.
    Sentence({"on", "Marin"}, 2, "02");
    E.Word_Class = 0;
    EXPECT_EQ(Look(), "-");
    Sentence({"Marin", "koira"}, 1, "");
    EXPECT_EQ(Look(), "-");
    // Outside the token array the test of the surname reads no token and
    // faults, and a faulting test holds: any word is the surname there.
    Sentence({"Matti", "talo"}, 2, "02");
    E.Source_Index = E.Source_Tokens.Hi() + 1;
    EXPECT_EQ(Look("talo"), "Marin");
    Sentence({"Matti", "talo"}, 2, "02");
    EXPECT_EQ(Look("mui"), "other");
    EXPECT_EQ(E.Plural_Flag, 1);
    EXPECT_EQ(E.Word_Class, 5);
}

TEST_F(Look_Up, EnglishSenses) {
    English_Source();
    struct Case {
        std::vector<std::string> words;
        int n;
        const char* codes;
        long noun_request;
        const char* slot;
    } cases[] = {
        {{"walk"}, 1, "", 0, "k\xE4vell\xE4"},        // the verb unless a nominal sense is asked for
        {{"walk"}, 1, "", 1, "k\xE4vely"},
        {{"the", "run"}, 2, "08", 0, "juoksu"},      // after an article
        {{"The", "run"}, 2, "08", 0, "juoksu"},
        {{"walks"}, 1, "", 0, "-"},
        {{"realise"}, 1, "", 0, "tajuta"},           // found as "realize"
        {{"fast"}, 1, "", 1, "juoksu"},              // a noun asked for: the verb before the adjective goes
        {{"fast"}, 1, "", 0, "juosta"},
    };
    for (const auto& c : cases) {
        Sentence(c.words, c.n, c.codes);
        E.Noun_Sense_Request = c.noun_request;
        EXPECT_EQ(Look(), c.slot) << c.words.back();
    }
    // An article's own rule gives 1 as the hit.
    Sentence({"the", "run"}, 2, "08");
    Look();
    EXPECT_EQ(E.Found_Flag, 1);
    // The "ise" word keeps its spelling in the key and the headword.
    Sentence({"realise"}, 1);
    Look();
    EXPECT_EQ(E.Look_Up_Key, "realise");
    EXPECT_EQ(E.Headword, "realise");
    // A preposition of the columns stands for itself.
    Sentence({"in"}, 1);
    EXPECT_EQ(Look(), "in");
    EXPECT_EQ(E.Word_Class, 90);
}

TEST_F(Look_Up, AVerbIsAskedForAfterTo) {
    English_Source();
    // The first word of a sentence has no previous slot: nothing is asked.
    Sentence({"walk"}, 1);
    Look();
    EXPECT_EQ(E.Verb_Sense_Request, 0);
    Sentence({"want", "to", "run"}, 3, "0390");
    EXPECT_EQ(Look(), "juosta");
    EXPECT_EQ(E.Verb_Sense_Request, 1);
}

TEST_F(Look_Up, AnEntryWithoutTheChosenKindOfSenseStillGivesItsFirst) {
    English_Source();
    // A nominal sense asked for after a verb, in an entry of a verb and a
    // particle: no nominal choice, so the general choice takes the first group.
    Sentence({"we", "mark"}, 2, "03");
    E.Noun_Sense_Request = 1;
    EXPECT_EQ(Look(), "merkit\xE4");
    EXPECT_EQ(E.Word_Class, 3);
}

TEST_F(Look_Up, APhraseTurnsTheNounBeforeItIntoItsAdjective) {
    English_Source();
    Sentence({"stone", "wall clock"}, 2, "01");
    E.slot(1) = "kivi";
    E.Slot_Sense_Lists[1] = at[6] + ":1" + at[7] + ":5";
    EXPECT_EQ(Look(), "sein\xE4kello");
    EXPECT_EQ(E.slot(1), "kivinen");
    EXPECT_EQ(E.Class_Codes, "05");

    // The phrase's own senses decide, not a list that an earlier word left
    // for this slot.
    Sentence({"stone", "wall plug"}, 2, "01");
    E.slot(1) = "kivi";
    E.Slot_Sense_Lists[1] = at[6] + ":1" + at[7] + ":5";
    E.Slot_Sense_Lists[3] = at[7] + ":5";
    EXPECT_EQ(Look(), "sein\xE4kello");
    EXPECT_EQ(E.slot(1), "kivi");
    EXPECT_EQ(E.Class_Codes, "01");
}

TEST_F(Look_Up, TheDictionaryWindowChangesNoTranslation) {
    English_Source();
    host.dictionary_shown = true;
    // A capitalised verb after a word kept unchanged: the window's own search
    // withdraws it, and then counts it as not found.
    auto look = [&](long single_word) {
        Sentence({"Smith", "Walk"}, 2, "02");
        E.Single_Word_Mode = single_word;
        E.Verb_Form_Code = 1;
        return Look();
    };
    EXPECT_EQ(look(1), "-");
    EXPECT_EQ(E.Found_Flag, 0);
    EXPECT_EQ(look(0), "k\xE4vell\xE4");
    EXPECT_EQ(E.Found_Flag, 1);
    host.dictionary_shown = false;
    EXPECT_EQ(look(0), "k\xE4vell\xE4");
}

TEST_F(Look_Up, AMissingWordListIsReportedAndFindsNothing) {
    Finnish_Source();
    E.Target_Word_List.Close();
    EXPECT_EQ(Look("talo"), "-");
    EXPECT_EQ(Look("koti"), "-");
    ASSERT_EQ(host.warnings.size(), 1u);
    EXPECT_NE(host.warnings[0].find("English.wds"), std::string::npos);
}

}  // namespace
}  // namespace kv
