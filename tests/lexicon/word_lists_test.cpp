// The word lists of each run, and the start-up loading of the program data.
#include "lexicon_fixture.h"

namespace kv {
namespace {

using test::Crlf_Lines;
using test::Lexicon_Test;
using test::Settings_File;

// Set_Direction_Word_Lists picks its lists by the marker and also loads the language tables if
// that has not been done. One engine serves a whole test, so what a first run leaves behind is
// still there in the next; several tests rely on this.
struct Word_Lists : Lexicon_Test {
    void Lists_For(const char* marker) {
        E.Direction_Marker = marker;
        Set_Direction_Word_Lists(E);
    }
    // Gives the preposition paired with a case ending, or "-" when the ending is not in the
    // columns: "ssa" gives "in" for KAVREL_SE, "na" gives "-".
    std::string Preposition_Of(const std::string& ending) {
        Text value;
        return column_value(ending, E.Case_Ending_Columns, E.Preposition_Columns, value) ? value : "-";
    }
};

TEST_F(Word_Lists, EachSourceLanguageHasItsOwnLists) {
    struct Case {
        const char* marker;
        std::vector<std::pair<const char*, const char*>> prepositions;
        const char* in_numbers;
        const char* not_in_numbers;
        const char* degree_word;
        bool apostrophe_is_punctuation;
        bool easter;
        long columns;
    } cases[] = {
        {"KAVREL_SE", {{"ssa", "in"}, {"lla", "on"}, {"hin", "to"}, {"ksi", "for"}, {"na", "-"}}, "forty", "yksi",
         "extremely", false, false, 94},
        {"KAVREL_ES", {{"hin", "in"}, {"na", "as"}, {"sta", "from"}, {"lle", "to"}}, "kymmenen", "forty",
         "liian", true, true, 92},
    };
    // Both directions run on the same engine, so the second must replace the lists of the first:
    // "hin" changes from "to" to "in", and "forty" has to be gone from the number words.
    for (const auto& c : cases) {
        Lists_For(c.marker);
        for (const auto& [ending, preposition] : c.prepositions)
            EXPECT_EQ(Preposition_Of(ending), preposition) << c.marker << " " << ending;
        // An ending and its preposition are paired across two strings, so both must have the same
        // length. An edit that lengthens only one of them fails here.
        EXPECT_EQ(Len(E.Case_Ending_Columns), c.columns);
        EXPECT_EQ(Len(E.Preposition_Columns), c.columns);
        EXPECT_TRUE(in_list("fourty", E.Number_Words));
        EXPECT_TRUE(in_list(c.in_numbers, E.Number_Words)) << c.marker;
        EXPECT_FALSE(in_list(c.not_in_numbers, E.Number_Words)) << c.marker;
        EXPECT_TRUE(in_list(c.degree_word, E.Degree_Words)) << c.marker;
        EXPECT_EQ(InStr(E.Punctuation_Marks, "'") > 0, c.apostrophe_is_punctuation) << c.marker;
        // The hyphen goes with the apostrophe: both are punctuation for KAVREL_ES and neither is
        // for KAVREL_SE, so one flag serves for both.
        EXPECT_EQ(InStr(E.Punctuation_Marks, "-") > 0, c.apostrophe_is_punctuation) << c.marker;
        EXPECT_TRUE(ends_with(E.Punctuation_Marks, "\"\x94\xA0\x93"));
        EXPECT_EQ(in_list("easter", E.Month_And_Day_Names), c.easter) << c.marker;
        // "upon" is demanded of KAVREL_ES only; the 94 columns of KAVREL_SE pass with or without
        // it.
        EXPECT_TRUE(in_list("upon", E.Preposition_Columns) || c.columns == 94);
        EXPECT_TRUE(in_list("vakavin", E.Quantity_Adverbs));
    }
}

TEST_F(Word_Lists, EnglishListsStayFromTheLastEnglishRun) {
    Lists_For("KAVREL_SE");
    // Empty because no KAVREL_ES run has taken place yet in this engine.
    EXPECT_EQ(E.English_Quantifiers, "");
    Lists_For("KAVREL_ES");
    EXPECT_EQ(Len(E.English_Special_Words), 536);
    Lists_For("KAVREL_SE");
    // A KAVREL_SE run neither fills nor clears the English lists, so those of the run before
    // remain.
    EXPECT_TRUE(in_list("big", E.English_Quantifiers));
    EXPECT_TRUE(in_list("Cabinet", E.English_Special_Words));
}

TEST_F(Word_Lists, BothTitlesOfTheJoinedPairAreFound) {
    Lists_For("KAVREL_SE");
    EXPECT_TRUE(in_list("eversti", E.Title_Words));
    EXPECT_TRUE(in_list("luutnantti", E.Title_Words));
    EXPECT_TRUE(in_list("al\xE4\xE4k\xE4ri", E.Title_Words));
    EXPECT_TRUE(in_list("kapiteeni", E.Title_Words));
}

TEST_F(Word_Lists, TheTablesAreLoadedAtTheFirstCallOnly) {
    Write("Kavrel.mph", Settings_File().Bytes());
    Lists_For("KAVREL_SE");
    EXPECT_EQ(E.Tables_Loaded, 1);
    EXPECT_EQ(E.Noun_Paradigms[1], "#a1#a2#a3#a4#a5#a6#a7#a8#a9#");
    const Text postpositions = E.Finnish_Postpositions;
    // A marker value: a second load would put the row of the file back. The copy of the
    // postpositions likewise shows a joined string that is built again or grows.
    E.Noun_Paradigms[1] = "changed";
    Lists_For("KAVREL_ES");
    Lists_For("KAVREL_SE");
    EXPECT_EQ(E.Noun_Paradigms[1], "changed");
    EXPECT_EQ(E.Finnish_Postpositions, postpositions);
}

TEST_F(Word_Lists, ProgramDataIsLoadedOnceAtStartUp) {
    Write("Kavrel.mph", Settings_File().Bytes());
    Write("Finnish.db", Crlf_Lines({"talo;1:1"}));
    Write("English.db", Crlf_Lines({"house;1:1"}));
    Write("English.wds", Crlf_Lines({"house"}));
    Write("finnish.wds", Crlf_Lines({"talo"}));
    // All four name files are needed, since a missing one gives a warning and any warning fails
    // this test below.
    for (const char* f : {"finnish_male.txt", "finnish_female.txt", "english_female.txt", "english_male.txt"})
        Write(std::string("names/") + f, "Anna\n");
    // Set to the other direction first, so that the check of KAVREL_SE proves that the load sets
    // the marker itself.
    E.Direction_Marker = "KAVREL_ES";
    Load_Program_Data(E);
    EXPECT_EQ(E.Interface_Messages[1], "fi 1");
    EXPECT_EQ(E.Direction_Marker, "KAVREL_SE");
    EXPECT_EQ(E.Tables_Loaded, 1);
    EXPECT_TRUE(in_list("ssa", E.Case_Ending_Columns));
    // The bucket key is the first three letters of the word: "talo" gives "*tal*".
    EXPECT_EQ(E.Finnish_Bucket_Keys, "*tal*");
    EXPECT_EQ(E.English_Bucket_Keys, "*hou*");
    EXPECT_EQ(host.notices.front(), (std::pair<int, bool>{0, true}));
    EXPECT_EQ(host.notices.back(), (std::pair<int, bool>{1, false}));
    for (const auto& w : host.warnings) ADD_FAILURE() << w;

    // The dictionaries stay as they are at a later start-up load.
    Write("Finnish.db", Crlf_Lines({"kissa;1:1"}));
    Load_Program_Data(E);
    // Reading the new file would have given "*kis*".
    EXPECT_EQ(E.Finnish_Bucket_Keys, "*tal*");
}

}  // namespace
}  // namespace kv
