// The translate operation from input text to the target box, with a lexicon
// that knows no word: every word is copied (the words are ones that the
// look-up stage's own rules leave alone).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "support/temp_folder.h"
#include "support/translate.h"

namespace kv {
namespace {

using test::Fake_Host;
using test::Translate;

struct Run : ::testing::Test {
    Fake_Host host;
    Engine E{host};
    std::filesystem::path folder;
    void SetUp() override {
        folder = test::New_Temp_Folder("kavrel-driver");
        E.Data_Folder = folder;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Go(const std::string& text, bool en_fi = false) { return Translate(E, host, text, en_fi); }
};

TEST_F(Run, TextKeepsItsSentencesAndLayout) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Talo oli suuri.", "Talo oli suuri."},
        // A one-word sentence keeps the mark written after it; a label (a word
        // before a colon, or alone on its line) ends in ":".
        {"Hei. Mit\xE4 kuuluu?", "Hei. Mit\xE4 kuuluu?"},
        {"Eka rivi.\r\n\r\nToka rivi.\r\nKolmas.", "Eka rivi.\r\n\r\nToka rivi.\r\nKolmas."},
        {"Hei! Mit\xE4 kuuluu?", "Hei! Mit\xE4 kuuluu?"},
        {"Otsikko: Talo oli suuri.", "Otsikko: Talo oli suuri."},
        {"Otsikko\r\nTalo oli suuri.", "Otsikko:\r\nTalo oli suuri."},
        {"Sama lause. Sama lause.", "Sama lause. Sama lause."},
        {"Kello oli 5-6.", "Kello oli 5-6."},
        // A point between digits: a time of day takes the colon from
        // Finnish; a decimal, a section or version number keeps its point.
        {"Hinta oli 3.5 euroa.", "Hinta oli 3.5 euroa."},
        {"Kello oli 10.30.", "Kello oli 10:30."},
        {"Katso kohta 2.3.2, kuva 16.69.", "Katso kohta 2.3.2, kuva 16.69."},
        {"Kello oli 10:30 tai 12.30.5.", "Kello oli 10:30 tai 12.30.5."},
        // A colon that the source wrote stays one beside the points given back
        // ("9:.5" is no time of day: a slip in "9.5" or "9:15").
        {"Kello oli 9:.5.", "Kello oli 9:.5."},
        {"Suhde oli 1:2.5.", "Suhde oli 1:2.5."},
        {"", ""},
        {"...", "..."},  // a line that holds no word stands as it was written
        {"Eka rivi.\r\n.\r\n:\r\n|\r\nToka rivi.", "Eka rivi.\r\n.\r\n:\r\n|\r\nToka rivi."},
        {"Eka.\r\n* * *\r\n  \r\nToka rivi.", "Eka.\r\n* * *\r\n \r\nToka rivi."},
        {"?!", "?!"},
        // A letter's greeting: "Dear", its comma kept at the line's end, and
        // the blank after it inside a line.
        {"Terve Matti,\r\nTalo oli suuri.", "Dear Matti,\r\nTalo oli suuri."},
        {"Hyv\xE4 Liisa,\r\n\r\nTalo oli suuri.", "Dear Liisa,\r\n\r\nTalo oli suuri."},
        {"Terve Matti, talo oli suuri.", "Dear Matti, talo oli suuri."},
        {"Hyv\xE4 Matti oli suuri.", "Hyv\xE4 Matti oli suuri."},
        // Quotation marks around a sentence, or one that ends with the
        // sentence before, stay where the source had them, and the sentences
        // keep their blank between them; a quotation inside a sentence
        // whose marks both went stays without them.
        {"\"Talo oli suuri?\" kysyi mies.", "\"Talo oli suuri?\" Kysyi mies."},
        {"\"Kuka?\" \"Vanha mies.\"", "\"Kuka?\" \"Vanha mies.\""},
        {"\"Talo!\" \"Auto!\"", "\"Talo!\" \"Auto!\""},
        {"\"Talo\", mies sanoi.", "Talo, mies sanoi."},
        // A period before a closing mark ends the sentence where a capital,
        // a line or the end follows; where the marks of a quotation do not
        // pair in the translation, the mark that closes the one before stays.
        {"\"Talo oli suuri.\" \"Vanha mies.\"", "\"Talo oli suuri.\" \"Vanha mies.\""},
        {"\"Talo oli suuri.\" \"Vanha talo\", mies sanoi.", "\"Talo oli suuri.\" Vanha talo, mies sanoi."},
    };
    for (const auto& c : cases) EXPECT_EQ(Go(c.in), c.out) << c.in;
    // From English a time of day keeps its point too: Finnish writes it so.
    EXPECT_EQ(Go("Now 10.30 or 3.5", true), "Now 10.30 tai 3.5.");
}

TEST_F(Run, UsersOwnMarkCharactersSurvive) {
    // "@@" ends sentences inside the driver and "û" stands for a dash between
    // digits, "ÿ" for a blank: the user's own are given back as typed.
    // (A Finnish " ja " left in English output is post-edited into " and ".)
    // (Words that the small lexicon does not know are joined into one slot by
    // the rule stages, which may give them capitals: the marks are the point.)
    EXPECT_EQ(LCase(Go("Osoite oli a@@b ja s\xFBr.")), "osoite oli a@@b and s\xFBr.");
    EXPECT_EQ(Go("Sana \xFFy ja 5\xFB\x36."), "Sana \xFFy and 5\xFB\x36.");
    // A "*" or "^" does not keep its sentence from being found in the text
    // (the token split reads a star as a blank).
    EXPECT_EQ(Go("Kaksi * t\xE4hte\xE4 ^ ja. Toinen."), "Kaksi t\xE4hte\xE4 ^ ja. Toinen.");
}

TEST_F(Run, BadInputGivesASoundResult) {
    std::mt19937 random(7);
    std::string bytes;
    for (int i = 0; i < 20000; ++i) bytes.push_back(static_cast<char>(random() % 256));
    std::string out = Go(bytes);
    EXPECT_FALSE(out.empty());
    EXPECT_EQ(out.find("@@"), std::string::npos);

    // A very long sentence is translated in pieces: no word is lost.
    std::string long_sentence;
    for (int i = 0; i < 5000; ++i) long_sentence += "sana ";
    long_sentence += "loppu.";
    out = Go(long_sentence);
    size_t words = 0;
    const std::string lower = LCase(out);
    for (size_t p = lower.find("sana"); p != std::string::npos; p = lower.find("sana", p + 1)) ++words;
    EXPECT_EQ(words, 5000u);
    // The pieces read as one sentence: no capital and no period inside it.
    EXPECT_EQ(out.find("Sana", 1), std::string::npos);
    EXPECT_EQ(out.find('.'), out.size() - 1);
    EXPECT_EQ(out.substr(0, 5), "Sana ");
}

TEST_F(Run, SentenceStateAfterAWord) {
    E.Input_Text = "Yksi kaksi kolme.";
    Translate_Text(E);
    // Each finished word appends its code at its slot position; words in a
    // row that came through untranslated may share one slot and one code.
    EXPECT_FALSE(E.Class_Codes.empty());
    EXPECT_EQ(Replace(E.Class_Codes, "01", ""), "");
    EXPECT_EQ(E.Last_Sentence_Index, 1);
    EXPECT_EQ(E.Translated_Sentences[0], "Yksi kaksi kolme.");
    EXPECT_EQ(E.Translation_Running, 0);
    // A word not found is listed once per run, in lower case; a word in
    // capitals is copied as an acronym and one that begins with digits is
    // copied without being listed.
    // ("ja" after a noun is taken into it as "and", so it is never looked up.)
    Go("Kissa kissa kissa ja KOIRA 2kissaa.");
    EXPECT_EQ(host.words_not_found, (std::vector<std::string>{"kissa"}));
}

TEST_F(Run, DirectionAndUserDatabaseComeFromTheRun) {
    Go("Sana.", true);
    EXPECT_EQ(E.Direction_Marker, "KAVREL_ES");
    EXPECT_EQ(E.User_Database_File, "English.oma");
    host.menu = Host::Menu_State::Unreadable;
    E.Input_Text = "Sana.";
    Translate_Text(E);
    EXPECT_EQ(E.Direction_Marker, "KAVREL_ES");
    Go("Sana.");
    EXPECT_EQ(E.Direction_Marker, "KAVREL_SE");
    EXPECT_EQ(E.User_Database_File, "Finnish.oma");

    // A user database of at most four bytes is removed; one of five is read and kept.
    { std::ofstream(folder / "Finnish.oma", std::ios::binary) << "ab\r\n"; }
    Go("Sana.");
    EXPECT_FALSE(std::filesystem::exists(folder / "Finnish.oma"));
    { std::ofstream(folder / "Finnish.oma", std::ios::binary) << "a{1}b"; }
    Go("Sana.");
    EXPECT_TRUE(std::filesystem::exists(folder / "Finnish.oma"));
    EXPECT_EQ(E.Text_Buffers[2], "a{1}b");
}

TEST_F(Run, InterruptLeavesTheRestUntranslated) {
    int sentences_seen = 0;
    host.on_yield = [&] {
        if (host.tokenised.size() == 3 && sentences_seen++ == 0) E.Interrupt_Request = 1;
    };
    Go("Yksi. Kaksi. Kolme. Nelj\xE4. Viisi.");
    EXPECT_EQ(host.tokenised.size(), 3u);
    EXPECT_EQ(host.boxes[1], "Yksi. Kaksi. Kolme. Nelj\xE4. Viisi.");
}

TEST_F(Run, SingleWordMode) {
    E.Single_Word_Mode = 1;
    E.Input_Text = "talossa";
    Translate_Text(E);
    EXPECT_EQ(E.Found_Flag, 0);
    EXPECT_EQ(E.Translation_Running, 0);
    EXPECT_EQ(E.Source_Count, 1);
}

TEST_F(Run, SingleWordModeAnalysesEveryLongWordNotInTheDictionary) {
    // Searches one after another, as the dictionary window makes them: each
    // word the dictionary lacks goes through the analysis of words not in
    // the dictionary, not only the first.
    for (const char* word : {"talokirjasto", "kirjastotalo", "talokirjasto"}) {
        SCOPED_TRACE(word);
        E.Single_Word_Mode = 1;
        E.Input_Text = word;
        Translate_Text(E);
        EXPECT_EQ(E.Found_Flag, 1);
        EXPECT_EQ(E.Compound_Analysed_Token, 1);
    }
}

}  // namespace
}  // namespace kv
