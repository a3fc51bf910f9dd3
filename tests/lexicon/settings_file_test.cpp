// The settings file "Kavrel.mph": interface texts, help texts, captions,
// the synonym section and the scrambled linguistic tables.
#include "lexicon_fixture.h"

namespace kv {
namespace {

using test::Crlf_Lines;
using test::Lexicon_Test;
using test::Settings_File;

// Each test edits the default contents held in `file`, writes them under the name the loader
// opens, runs a loader on the engine E and reads the outcome from E and the fake host. An edit
// made after Write_Settings has no effect until the file is written again.
struct Settings : Lexicon_Test {
    Settings_File file;
    void Write_Settings() { Write("Kavrel.mph", file.Bytes()); }
};

TEST_F(Settings, MessagesOfTheChosenInterfaceLanguage) {
    Write_Settings();
    Load_Interface_Texts(E);
    EXPECT_EQ(E.Interface_Messages[1], "fi 1");
    EXPECT_EQ(E.Interface_Messages[450], "fi 450");
    // A language has 450 messages. The line that closes the block is stored as number 451, and 452
    // shows that nothing of the next block is read in after it.
    EXPECT_EQ(E.Interface_Messages[451], "xxxxx Finnish messages end");
    EXPECT_EQ(E.Interface_Messages[452], "");
    EXPECT_EQ(E.First_Help_Text, "English help.\r\nSecond line.\r\n");
    EXPECT_EQ(E.Second_Help_Text, "Suomenkielinen ohje.\r\n");

    // The same engine loads again: messages follow the interface language, while both help texts
    // are filled whichever language is chosen.
    host.english_interface = true;
    Load_Interface_Texts(E);
    EXPECT_EQ(E.Interface_Messages[1], "en 1");
    EXPECT_EQ(E.Interface_Messages[451], "xxxxx English messages end");
    EXPECT_EQ(E.Second_Help_Text, "Suomenkielinen ohje.\r\n");
    EXPECT_TRUE(host.warnings.empty());
}

TEST_F(Settings, CaptionsOfTheMainWindow) {
    // The vector counts from 0 and the messages from 1, so index 0 is message 1 and index 439 is
    // message 440.
    file.finnish_messages[0] = "Tiedosto";
    file.finnish_messages[439] = "sanakirja \xE4\xE4";  // message 440
    Write_Settings();
    Load_Interface_Texts(E);
    const std::map<std::string, std::string> some = {
        {"Menu_Title 1", "&Tiedosto"},
        {"Menu_Title 4", "&fi 24"},
        {"Menu_1 1", "fi 12"},
        {"Menu_2 5", "fi 21"},
        {"Menu_6 1", "Englanti > Suomi"},
        {"Menu_6 2", "Suomi > Englanti"},
        {"Label3 1", "fi 410"},
        {"Label3 0", "fi 414"},
        {"Label1 0", "FI 435"},
        {"Label1 3", "SANAKIRJA \xC4\xC4"},
        {"Label1 5", "FI 441"},
        {"Label1 6", "FI 438"},
        {"Label1 8", "FI 443"},
    };
    // Menu titles get a leading "&", and the Label1 captions are put in capitals, letters beyond
    // ASCII included: message 440 ends in \xE4\xE4 and its caption in \xC4\xC4. The two Menu_6
    // captions follow the interface language without taking a numbered message.
    for (const auto& [control, caption] : some) EXPECT_EQ(host.captions[control], caption) << control;
    EXPECT_EQ(host.tooltips["Combo1"], "fi 195");
    const auto first = host.captions;

    host.english_interface = true;
    Load_Interface_Texts(E);
    EXPECT_EQ(host.captions["Menu_6 1"], "English > Finnish");
    EXPECT_EQ(host.captions["Menu_6 2"], "Finnish > English");
    EXPECT_EQ(host.captions["Label1 4"], "EN 439");
    host.english_interface = false;
    Load_Interface_Texts(E);
    // The whole map is compared, so a caption that only the English load sets, or that the Finnish
    // load fails to set back, makes this fail.
    EXPECT_EQ(host.captions, first);
}

TEST_F(Settings, TheSourceMenuKeepsOneCheckMark) {
    Write_Settings();
    Load_Interface_Texts(E);
    host.menu = Host::Menu_State::Checked;  // English to Finnish chosen
    Load_Interface_Texts(E);
    const std::vector<std::pair<bool, bool>> expected = {{false, true}, {true, false}};
    // Each load adds one pair. The first, made with the fixture's own menu state, checks the
    // second item; the load after Checked checks the first. Exactly one of the two is on each
    // time.
    EXPECT_EQ(host.source_checks, expected);
}

TEST_F(Settings, ShortAndMissingFiles) {
    // The Finnish help ends with the file; an empty English help block.
    file.english_help = {"xxxxx"};
    file.finnish_help = {"Viimeinen rivi"};
    Write_Settings();
    Load_Interface_Texts(E);
    EXPECT_EQ(E.First_Help_Text, "");
    // A help text that runs to the end of the file still gets a line end after its last line.
    EXPECT_EQ(E.Second_Help_Text, "Viimeinen rivi\r\n");

    // A file that ends inside the messages leaves the rest empty.
    Write("Kavrel.mph", Crlf_Lines({"zzzzz", "en 1", "xxxxx", "fi 1"}));
    Load_Interface_Texts(E);
    EXPECT_EQ(E.Interface_Messages[1], "fi 1");
    // The load before this one filled message 2, so a reload has to empty the messages that the
    // shorter file no longer reaches. The caption built from an empty message is then a bare "&".
    EXPECT_EQ(E.Interface_Messages[2], "");
    EXPECT_EQ(host.captions["Menu_Title 2"], "&");

    std::filesystem::remove(folder / "Kavrel.mph");
    // Without the file the load still runs to its end: message 1 from the load before is cleared,
    // the captions are set from empty messages, and a warning names the file.
    Load_Interface_Texts(E);
    EXPECT_EQ(E.Interface_Messages[1], "");
    EXPECT_EQ(E.First_Help_Text, "");
    EXPECT_EQ(host.captions["Menu_Title 1"], "&");
    EXPECT_EQ(host.captions["Label1 3"], "");
    EXPECT_TRUE(Warned_About("Kavrel.mph"));
}

TEST_F(Settings, TablesAreUnscrambledIntoTheirRows) {
    // This message has the shape of a synonym line for "after". The search further down must give
    // nothing for that word, which shows that it stops at the end of the synonym section.
    file.english_messages[0] = "after (a message beyond the synonym section)";
    Write_Settings();
    Load_Language_Tables(E);
    EXPECT_EQ(E.Tables_Loaded, 1);
    // Blocks 1 and 2, their end lines stored as rows; the rows set in code.
    EXPECT_EQ(E.Noun_Paradigms[1], "#a1#a2#a3#a4#a5#a6#a7#a8#a9#");
    EXPECT_EQ(E.Noun_Paradigms[2], "** end of block 1");
    EXPECT_EQ(E.Noun_Paradigms[3], "");
    // Block 1 fills rows from 1 and block 2 from 1951, whatever the length of block 1; the rows
    // between stay empty unless the code sets them.
    EXPECT_EQ(E.Noun_Paradigms[1951], "#b1#b2#b3#b4#b5#b6#b7#b8#b9#");
    EXPECT_EQ(E.Noun_Paradigms[1952], "*** end of block 2");
    EXPECT_EQ(E.Noun_Paradigms[1431], "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#");
    EXPECT_EQ(E.Noun_Paradigms[1715], "#ullin#ullien#ullit#ulleja#ulli#ullei#ullia#ulliin#ulleihin#");
    // Joined blocks keep their end lines inside the strings.
    EXPECT_EQ(E.Finnish_Verb_Paradigms[2],
              "/iet\xE4\xE4#ied\xE4#tiesi#iet\xE4isi#iennyt#ienneet#iedettiin#/ata#a1#a2#a3#a4#a5#a6#***3");
    // The order of joining is the block's entries, its end line "***5", then the entries of the
    // code.
    EXPECT_TRUE(begins_with(E.Irregular_Verbs, "*go#went,gone%***5*abide#abode,abode%"));
    EXPECT_TRUE(ends_with(E.Irregular_Verbs, "*unmake#unmade,unmade%*wed#wed,wed%*wet#wet,wet%"));
    EXPECT_TRUE(begins_with(E.Finnish_Postpositions, " sis\xE4ll\xE4 ***6 alkupuolella "));
    EXPECT_TRUE(ends_with(E.Finnish_Postpositions, " mukaisia my\xF6ten sis\xE4\xE4n puolesta rinnalle "));
    EXPECT_EQ(E.Stem_Endings_Short, "talo/***7unta/uste/unti/ulli/");
    EXPECT_EQ(E.Stem_Endings_Long, "kissa/***8");
    // Stem rules: the rules of the code in front of the block's.
    EXPECT_TRUE(begins_with(E.Noun_Stem_Rules[1], "/on#ko/hen#s/"));
    EXPECT_TRUE(ends_with(E.Noun_Stem_Rules[1], "\xE4rjin#\xE4rki/pim\xE4n#min/r9#s***9"));
    // Noun rule row n takes block n + 8: row 1 ends with the mark of block 9, row 10 with that of
    // block 18. Verb row 6 takes block 24, and verb row 7 holds a rule of the code alone.
    EXPECT_EQ(E.Noun_Stem_Rules[10], "/r18#s***18");
    EXPECT_EQ(E.Verb_Stem_Rules[6], "/dettiin#taa/r24#s***24");
    EXPECT_EQ(E.Verb_Stem_Rules[7], "/oisi#oa");
    EXPECT_EQ(Len(Replace(E.Postposition_Phrases, "*", "")), Len(E.Postposition_Phrases) - 53);
    EXPECT_EQ(Len(Replace(E.Complex_Prepositions, "*", "")), Len(E.Complex_Prepositions) - 44);
    // The synonym section begins right after the tables.
    EXPECT_EQ(Find_Synonym_Line(E, "House"), "house (home, dwelling)");
    EXPECT_EQ(Find_Synonym_Line(E, "big"), "big (large, great; antonym: small)");
    EXPECT_EQ(Find_Synonym_Line(E, "after"), "");
    // The headword must match in full: "hous" begins "house" but finds nothing.
    EXPECT_EQ(Find_Synonym_Line(E, "hous"), "");
}

TEST_F(Settings, TheKeyRunsOnAcrossLines) {
    // A wrong key anywhere (a header line, a line passed over, an empty line)
    // would shift every later line.
    file.tables.block[4] = {"", "a line of an unused block \xE4\xF6", "", "***"};
    file.tables.block[25] = {"", "more", ""};
    Write_Settings();
    Load_Language_Tables(E);
    // The checks lie ever further into the file. Block 5 follows the altered block 4 directly,
    // block 18 comes much later, and the synonym line lies beyond block 25, so only that one can
    // show a shift caused there.
    EXPECT_TRUE(begins_with(E.Irregular_Verbs, "*go#went,gone%***5"));
    EXPECT_EQ(E.Noun_Stem_Rules[10], "/r18#s***18");
    EXPECT_EQ(Find_Synonym_Line(E, "big"), "big (large, great; antonym: small)");
}

TEST_F(Settings, AnOverlongBlockOneDoesNotSpillIntoBlockTwo) {
    file.tables.block[1].clear();
    // Two rows more than the 1950 that lie before the start of block 2.
    for (int r = 1; r <= 1952; ++r) file.tables.block[1].push_back("#row" + std::to_string(r) + "#");
    file.tables.block[1].push_back("** end");
    file.tables.block[2] = {"***"};
    Write_Settings();
    Load_Language_Tables(E);
    EXPECT_EQ(E.Noun_Paradigms[1950], "#row1950#");
    // Row 1951 holds the end line of block 2, not "#row1951#", and row 1952 is empty: the surplus
    // rows are dropped, with a warning.
    EXPECT_EQ(E.Noun_Paradigms[1951], "***");
    EXPECT_EQ(E.Noun_Paradigms[1952], "");
    EXPECT_TRUE(Warned_About("more than 1950 rows"));
}

TEST_F(Settings, NameListsAreReadFromTheirFiles) {
    // The name files are UTF-8. The byte order mark and the empty line must leave no trace, both
    // kinds of line end are accepted, and \xC3\xBC becomes the single byte \xFC.
    Write("names/finnish_male.txt", "\xEF\xBB\xBFMatti\nJ\xC3\xBCrgen\r\n\nPEKKA\n");
    Write("names/english_female.txt", "Mary\n");
    Load_Language_Tables(E);
    EXPECT_EQ(E.Finnish_Male_Names, " matti j\xFCrgen pekka ");
    EXPECT_TRUE(in_list("pekka", E.Finnish_Male_Names));
    EXPECT_EQ(E.English_Female_Names, " mary ");
    // A missing name file leaves its list wholly empty, without even the blanks that surround a
    // filled one, and the other lists are still read.
    EXPECT_EQ(E.Finnish_Female_Names, "");
    EXPECT_TRUE(Warned_About("finnish_female.txt"));
    EXPECT_TRUE(Warned_About("english_male.txt"));
}

TEST_F(Settings, AMissingSettingsFileLeavesTheTablesOfTheCode) {
    Load_Language_Tables(E);
    // The flag is set even though the file was missing, so Set_Direction_Word_Lists does not try
    // the load again.
    EXPECT_EQ(E.Tables_Loaded, 1);
    EXPECT_EQ(E.Noun_Paradigms[1], "");
    EXPECT_EQ(E.Noun_Paradigms[1277], "#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#");
    EXPECT_EQ(E.Verb_Stem_Rules[7], "/oisi#oa");
    EXPECT_EQ(E.Stem_Endings_Short, "unta/uste/unti/ulli/");
    EXPECT_TRUE(begins_with(E.Irregular_Verbs, "*abide#"));
    // Position 0 stands for no synonym section, and a search then finds nothing.
    EXPECT_EQ(E.Synonyms_Section_Position, 0);
    EXPECT_EQ(Find_Synonym_Line(E, "big"), "");
    EXPECT_TRUE(Warned_About("Kavrel.mph"));
}

}  // namespace
}  // namespace kv
