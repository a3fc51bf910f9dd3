// Hyphenated words: numbers, letters and abbreviations first, then the
// general compounds part by part.
#include "handlers_fixture.h"

namespace kv {
namespace {

using test::Handlers_Test;
using test::W;

using Compounds = Handlers_Test;

// One sentence and what the handler must leave behind for its first word. Blanks are tokens of
// their own, so a second word taken into the translation, as "asti" in "1990-luvulta asti", counts
// as 2 in source_moves.
struct Row {
    std::vector<std::string> tokens;
    const char* slot;  // nullptr: no translation
    // A negative value leaves the class unchecked.
    long word_class;
    const char* pending;
    long genitive;
    long source_moves;
};

void Check(Handlers_Test& T, const Row& r) {
    Engine& E = T.E;
    // Word 1 becomes current with no slot filled yet, so Output_Index starts at 0 and Source_Index
    // at 1.
    T.At(r.tokens);
    Translate_Number_Compound(E);
    const std::string& word = r.tokens[0];
    EXPECT_EQ(E.Found_Flag > 0, r.slot != nullptr) << word;
    // EXPECT_EQ does not stop the test, so the flag is tested again here; a null slot must not
    // reach the string comparison below.
    if (r.slot && E.Found_Flag > 0) {
        EXPECT_EQ(T.Now(), r.slot) << word;
        EXPECT_EQ(E.Output_Index, 1) << word;
        if (r.word_class >= 0) {
            EXPECT_EQ(E.Word_Class, r.word_class) << word;
        }
        EXPECT_EQ(E.Pending_Word, r.pending) << word;
        EXPECT_EQ(E.flag(1), r.genitive) << word;
    } else {
        EXPECT_EQ(E.Output_Index, 0) << word;
    }
    // Checked for a miss too: a word that is not translated must not use up any tokens.
    EXPECT_EQ(E.Source_Index - 1, r.source_moves) << word;
}

TEST_F(Compounds, NumberedCompounds) {
    const Row rows[] = {
        {W("1990-luvulla oli"), "1990s", 2, "in", 0, 0},
        {W("1990-luvulta asti oli"), "since the 1990s", 8, "", 0, 2},
        {W("1990-luvun alun talo"), "the beginning of the 1990s", 2, "", 1, 2},
        {W("1990-luvun alusta on"), "from the beginning of the 1990s", 8, "", 0, 2},
        {W("20-vuotias on"), "20-year-old", 2, "", 0, 0},
        {W("5-vuotias on"), "5-year-old", 2, "", 0, 0},
        {W("20-vuotiaalle on"), "20-year-old", 2, "to", 0, 0},
        {W("10-15-vuotiaat on"), "10-15-year-olds", 2, "", 0, 0},
        {W("20-vuotiaan talo"), "20-year-old", 5, "", 1, 0},
        {W("4-tien varrella"), "highway 4", 4, "", 0, 0},
        {W("1990-2000 oli"), "1990-2000", 1, "", 0, 0},
        {W("f-16-h\xE4vitt\xE4jien"), "F-16 fighter plane", 1, "", 1, 0},
        {W("tv-haastattelussa on"), "tv interview", 1, "in", 0, 0},
    };
    for (const Row& r : rows) Check(*this, r);
    // "then" before a decade in the genitive.
    At(W("silloin 1990-luvun talo"), 2, "05", {"then"});
    Translate_Number_Compound(E);
    // Slot 1 belongs to the word before: the handler rewrites its "then" as well as translating
    // the decade.
    EXPECT_EQ(E.slot(1), "since the");
}

TEST_F(Compounds, LettersAndAbbreviationsFirst) {
    const Row rows[] = {
        {W("e-kirja on"), "e-book", 1, "", 0, 0},
        {W("eu-talo on"), "European Union house", 1, "", 0, 0},
        {W("mm-kisat on"), "world championship games", 1, "", 0, 0},
    };
    for (const Row& r : rows) Check(*this, r);
    At(W("F-16-talo on"));
    Translate_Number_Compound(E);
    EXPECT_EQ(Now(), "F-16-house");
}

TEST_F(Compounds, GeneralCompoundsPartByPart) {
    const Row rows[] = {
        {W("kissa-talo on"), "cat house", 1, "", 0, 0},
        {W("talo-tapahtumaan on"), "house event", -1, "to", 0, 0},
        {W("talo-kissa-koira on"), "house cat dog", -1, "", 0, 0},
        // The second part found nowhere and written in lower case.
        {W("talo-xyzzy on"), nullptr, 0, "", 0, 0},
    };
    // In the last row "talo" alone would be found, yet no slot may be left behind for half a
    // compound.
    for (const Row& r : rows) Check(*this, r);
    // A capitalised unknown part is kept as written.
    At(W("Talo-Xyzzy on"));
    Translate_Number_Compound(E);
    EXPECT_EQ(Now(), "house-Xyzzy");
    // A first part found nowhere is copied, an acronym in its capitals.
    At(W("RGB-talo on"));
    Translate_Number_Compound(E);
    EXPECT_EQ(Now(), "RGB-house");
}

TEST_F(Compounds, RepeatedCallForTheSameTokenChangesNothing) {
    At(W("20-vuotias on"));
    Translate_Number_Compound(E);
    // Fatal, because a handler that never did anything would pass the two checks after the second
    // call.
    ASSERT_EQ(E.Output_Index, 1);
    // Cleared by hand, so that a second run would show as a flag set again and as Output_Index 2.
    E.Found_Flag = 0;
    E.Current_Word = "20-vuotias";
    Translate_Number_Compound(E);
    EXPECT_EQ(E.Output_Index, 1);
    EXPECT_EQ(E.Found_Flag, 0);
    // Another word at the same token runs.
    E.Current_Word = "4-tien";
    Translate_Number_Compound(E);
    // The token still reads "20-vuotias", so this result can only come from Current_Word.
    EXPECT_EQ(Now(), "highway 4");
}

}  // namespace
}  // namespace kv
