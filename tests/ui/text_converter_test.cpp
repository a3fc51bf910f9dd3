// The crossing between the boxes' Unicode text and the core's Windows-1252
// bytes: line ends, the code page's letters and signs, and characters the
// code page does not have, which come back as themselves.
#include "ui_fixture.h"

namespace kv {
namespace {

using ui::Text_Converter;

TEST(Text_Converter, CodePageTextCrossesBothWaysWithCrLfInTheCore) {
    Text_Converter c;
    const QString box = QString::fromUtf8("Hyvää päivää — “lainaus” 5 € Å é\nToinen rivi\n\nKolmas");
    const std::string core = c.To_Core(box);
    EXPECT_EQ(core, "Hyv\xE4\xE4 p\xE4iv\xE4\xE4 \x97 \x93lainaus\x94 5 \x80 \xC5 \xE9\r\nToinen rivi\r\n\r\nKolmas");
    EXPECT_EQ(c.To_Box(core), box);
    EXPECT_TRUE(Text_Converter::Fits_Code_Page(box));
    // A CR LF or a lone CR of the box is one line end too.
    EXPECT_EQ(c.To_Core("a\r\nb\rc"), "a\r\nb\r\nc");
}

TEST(Text_Converter, CharactersOutsideTheCodePageAreHeldAndComeBack) {
    Text_Converter c;
    const QString box = QString::fromUtf8("Łódź ja 😀 ja ő, Łódź taas \u0081 ¤5 ¦");
    const std::string core = c.To_Core(box);
    EXPECT_EQ(core.find('?'), std::string::npos);
    EXPECT_FALSE(Text_Converter::Fits_Code_Page(box));
    EXPECT_EQ(c.To_Box(core), box);
    // A character keeps its own placeholder wherever the core moves it.
    const std::string smile = c.To_Core(QString::fromUtf8("😀"));
    const std::string o = c.To_Core(QString::fromUtf8("ő"));
    EXPECT_NE(smile, o);
    EXPECT_EQ(c.To_Box(o + " " + smile + " " + o), QString::fromUtf8("ő 😀 ő"));
    // A new crossing forgets the characters of the last one.
    c.Begin_Crossing();
    EXPECT_EQ(c.To_Core(QString::fromUtf8("ő")), std::string(1, Text_Converter::Lead));
}

TEST(Text_Converter, ManyDistinctCharactersShareOnePlaceholderInTheirOrder) {
    Text_Converter c;
    QString box;
    for (int i = 0; i < 40; ++i) box += QChar(0x0400 + i);  // Cyrillic letters
    const std::string core = c.To_Core(box);
    EXPECT_LT(core.size(), static_cast<size_t>(40 * (Text_Converter::Distinct_Codes + 1) + 1));
    EXPECT_EQ(c.To_Box(core), box);
}

TEST(Text_Converter, BoxPositionsFollowTheCoreLayout) {
    Text_Converter c;
    const QString box = QString::fromUtf8("ab\nő d\n😀e");
    const std::string core = c.To_Core(box);
    // core: a b CR LF, the first placeholder, blank, d, CR LF, the second
    // placeholder (two bytes), e
    ASSERT_EQ(core, std::string("ab\r\n\xA4 d\r\n\xA4\xA6" "e"));
    EXPECT_EQ(c.Box_Position(box, 0), 0);
    EXPECT_EQ(c.Box_Position(box, 4), 3);   // after the line end
    EXPECT_EQ(c.Box_Position(box, 6), 5);   // "d"
    EXPECT_EQ(c.Box_Position(box, 11), 9);  // "e", after the two halves of 😀
    EXPECT_EQ(c.Box_Position(box, 99), box.size());
    long reached = 0;
    EXPECT_EQ(c.Box_Position(box, 11, 5, 6, &reached), 9);
    EXPECT_EQ(reached, 11);
}

using test::Ui_Test;

TEST_F(Ui_Test, TextOutsideTheCodePageStaysInTheBoxAndIsShownUntranslated) {
    const QString text = QString::fromUtf8("Talo on iso Łódź. Kissa 😀 on iso.");
    Set_Box(0, text);
    w->Translate_Command();
    EXPECT_EQ(Box(0), text);
    EXPECT_TRUE(Box(1).contains(QString::fromUtf8("Łódź"))) << Box(1).toStdString();
    EXPECT_TRUE(Box(1).contains(QString::fromUtf8("😀"))) << Box(1).toStdString();
    EXPECT_FALSE(Box(1).contains('?'));
    EXPECT_FALSE(Box(1).contains(QChar(0xFFFD)));
    EXPECT_TRUE(Box(1).contains("house", Qt::CaseInsensitive));
    // The word not found comes back to the list as it was written.
    bool listed = false;
    for (const auto& item : Combo_Items(w->Combo1)) listed = listed || item.contains(QString::fromUtf8("Łódź"));
    EXPECT_TRUE(listed);
}

}  // namespace
}  // namespace kv
