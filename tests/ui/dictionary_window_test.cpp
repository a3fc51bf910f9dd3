// The dictionary window: the search through a single-word run, the order and
// format of the listed lines, the synonym line, and its flags.

#include "ui_fixture.h"

namespace kv {
namespace {

using test::Ui_Test;

struct Dictionary_Window : Ui_Test {
    ui::Form13* d = nullptr;
    void SetUp() override {
        Ui_Test::SetUp();
        d = w->Dictionary;
    }
    void Search(const QString& word) {
        d->Set_Search_Text(word);
        d->Search();
    }
    QString Entries() const { return d->Text3->toPlainText(); }
    QString Synonyms() const { return d->Text2->toPlainText(); }
};

TEST_F(Dictionary_Window, ListsTheExactLineFirstThenThePhrasesWithTheirLabels) {
    Search("talo");
    // The class-4 line is left out; the exact headword changed places with
    // the phrase that stood first. Every line begins with its headword.
    EXPECT_EQ(Entries(), QString::fromUtf8("talo (n) house, home\ntalo täynnä (n) full house\n"));
    EXPECT_EQ(Synonyms(), "house (home, dwelling)");
}

TEST_F(Dictionary_Window, InTheOtherDirectionTheSynonymKeyIsTheEnglishHeadword) {
    w->Direction_Switch();
    Search("cat");
    EXPECT_EQ(Entries(), "cat (n) kissa\n");
    EXPECT_EQ(Synonyms(), "cat (true cat; antonym: dog)");
}

TEST_F(Dictionary_Window, AWordNotFoundShowsEiLoydyAndNoSynonyms) {
    Search("zorblax");
    EXPECT_EQ(Entries(), QString::fromUtf8("Ei löydy"));
    EXPECT_EQ(Synonyms(), "");
    // A blank search does nothing.
    d->Text3->setPlainText("kept");
    Search("   ");
    EXPECT_EQ(Entries(), "kept");
}

TEST_F(Dictionary_Window, EverySearchThatListsNoLineShowsEiLoydy) {
    // A word of the user database only: the run finds it, the dictionary
    // has no line for it.
    Write("Finnish.oma", "\r\nomasana{1}ownword\r\n");
    const char* searches[] = {
        "zorblax",                     // not found by the run
        "\u0434\u043e\u043c",          // Cyrillic letters
        "\u5bb6",                      // a Chinese character
        "!!!", "...", "-", "?",        // signs
        "123",                         // a number
        "Zorblax",                     // taken as a name
        "omasana",                     // the user database's own word
    };
    for (const char* search : searches) {
        d->Text2->setPlainText("old synonyms");
        Search(QString::fromUtf8(search));
        EXPECT_EQ(Entries(), QString::fromUtf8("Ei löydy")) << search << " found " << E->Found_Flag;
        EXPECT_EQ(Synonyms(), "") << search;
    }
    // A phrase whose one line is of a class that is not listed: its synonyms
    // are still found.
    Search(QString::fromUtf8("talo sein\u00e4"));
    EXPECT_EQ(Entries(), QString::fromUtf8("Ei löydy"));
    EXPECT_EQ(Synonyms(), "house (home, dwelling)");
    // A word with lines is listed as before.
    Search("kissa");
    EXPECT_EQ(Entries(), "kissa (n) cat\n");
}

TEST_F(Dictionary_Window, ASearchKeepsTheListOfWordsNotFound) {
    Set_Box(0, "Talo on zorblax.");
    w->Translate_Command();
    ASSERT_EQ(w->Combo1->count(), 1);
    Search("kissa");
    EXPECT_EQ(w->Combo1->count(), 1);
    EXPECT_EQ(E->Single_Word_Mode, 0);
    EXPECT_FALSE(d->Search_Active());
}

TEST_F(Dictionary_Window, FormatsSenseGroupsAndEndsOnLinesThatAreNotWellFormed) {
    E->Target_Word_List.Open_Read(folder / "English.wds");
    // English.wds: house 1, home 8, cat E, big 13, is 18, full house 1C,
    // "village;a note" 28.
    struct Case {
        const char* line;
        const char* formatted;
    };
    const Case cases[] = {
        {"talo;1,8:1", " talo (n) house,home"},
        {"olla;18:3E:1", " olla (v) is (n) cat"},
        {"iso;13:5E:4", " iso (a) big,cat"},
        {"kyl\xE4;28:1", " kyl\xE4 (n) village;a note"},
        {"outo;1:X", " outohouse"},
        {"rikki;zz:1E:1", " rikki (n)  (n) cat"},
        {"loppu;1:", " loppuhouse"},
        {"tyhj\xE4;", " tyhj\xE4"},
        {"kaukana;FFFFF:1", " kaukana (n) "},
    };
    for (const auto& k : cases) {
        Text line = k.line, got;
        d->Get_DicWord(line, got);
        EXPECT_EQ(got, k.formatted) << k.line;
    }
}

TEST_F(Dictionary_Window, TheActivationSearchesAndShowsTheFlagsOfTheMarker) {
    w->Prepare_Dictionary_Window();
    EXPECT_EQ(d->Label1->text(), "Synonyymit ja antonyymit");
    d->Set_Search_Text("talo");
    d->Show_Window();
    d->Activate();
    EXPECT_TRUE(d->Flags_Show_Finnish_To_English());
    EXPECT_FALSE(d->Image1[1]->isHidden());
    EXPECT_FALSE(d->Image8[0]->isHidden());
    EXPECT_TRUE(Entries().startsWith("talo (n)"));
    EXPECT_EQ(d->Text1->selectedText(), "talo");

    // A flag click turns the direction round, in the main window too.
    d->Flag_Click();
    EXPECT_FALSE(d->Flags_Show_Finnish_To_English());
    EXPECT_TRUE(w->English_Is_Source());
    EXPECT_EQ(E->Direction_Marker, "KAVREL_ES");

    QTest::keyClick(d->Text1, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    w->Label8_Click(0);
    w->Prepare_Dictionary_Window();
    EXPECT_EQ(d->Label1->text(), "Synonyms and antonyms");
}

TEST_F(Dictionary_Window, ClosingDiscardsTheWindowAndHidingKeepsIt) {
    d->Show_Window();
    Search("talo");
    d->hide();
    d->Show_Window();
    EXPECT_EQ(d->Text1->text(), "talo");
    d->close();
    d->Show_Window();
    EXPECT_EQ(d->Text1->text(), "");
    EXPECT_EQ(Entries(), "");
}

TEST_F(Dictionary_Window, NoSearchRunsDuringATranslation) {
    bool searched_during_run = false, tried = false;
    Translate_With("Talo on iso. ", "", [&] {
        if (tried || E->Translation_Running == 0) return;
        tried = true;
        d->Text3->setPlainText("before");
        Search("kissa");
        searched_during_run = Entries() != "before";
    });
    ASSERT_TRUE(tried);
    EXPECT_FALSE(searched_during_run);
    EXPECT_TRUE(Box(1).contains("house", Qt::CaseInsensitive));
}

}  // namespace
}  // namespace kv
