// A sentence translates the same alone, after other sentences and said twice
// in a row, in both directions, on the program's real data (the folder in
// KAVREL_DATA_DIR; skipped when the files are not there); what the text
// before is meant to decide still carries over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/real_data.h"

namespace kv {
namespace {

struct Sentence_Context : test::Real_Data_Test<Sentence_Context> {
    // The sentences translated in one run, one a paragraph, and the
    // translation's paragraphs.
    static std::vector<std::string> Paragraphs(const std::vector<std::string>& sentences, bool en_fi) {
        std::string text;
        for (const std::string& s : sentences) text += (text.empty() ? "" : "\r\n\r\n") + s;
        const std::string out = Go(text, en_fi);
        std::vector<std::string> parts;
        size_t from = 0;
        for (size_t at; (at = out.find("\r\n\r\n", from)) != std::string::npos; from = at + 4)
            parts.push_back(out.substr(from, at - from));
        parts.push_back(out.substr(from));
        return parts;
    }
};

TEST_F(Sentence_Context, ASentenceTranslatesAsItDoesAlone) {
    // Each sentence alone, twice in a row and after the sentences before it.
    // Each of these came out otherwise the second time, or after its context:
    // the sense choice's remembered word kept the second "empty", "cool",
    // "milk" and "water" from their sense choice; a mother named in one
    // sentence made the next one's "he" "she" and its "his" "her".
    struct Case {
        bool en_fi;
        std::vector<std::string> before;
        const char* sentence;
    } cases[] = {
        {true, {}, "The can is empty."},
        {true, {}, "Cool!"},
        {true, {"The can is empty."}, "I like cold water."},
        {true, {"Cool!"}, "The boy filled the glass with milk."},
        {false, {"H\xE4n kirjoitti kirjeen \xE4idilleen."}, "Is\xE4 sanoi, ett\xE4 h\xE4n tulee my\xF6h\xE4\xE4n."},
        {false, {"H\xE4n kirjoitti kirjeen \xE4idilleen."}, "Se on h\xE4nen autonsa."},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> alone = Paragraphs({c.sentence}, c.en_fi);
        ASSERT_EQ(alone.size(), 1u) << c.sentence;
        EXPECT_EQ(Paragraphs({c.sentence, c.sentence}, c.en_fi),
                  (std::vector<std::string>{alone[0], alone[0]})) << c.sentence;
        std::vector<std::string> text = c.before;
        text.push_back(c.sentence);
        const std::vector<std::string> after = Paragraphs(text, c.en_fi);
        ASSERT_EQ(after.size(), text.size()) << c.sentence;
        EXPECT_EQ(after.back(), alone[0]) << c.sentence;
    }
}

TEST_F(Sentence_Context, ANounMentionedBeforeIsNoFirstMention) {
    // The first mention of a noun after "in" takes "a"; the second in the
    // same paragraph does not.
    const std::vector<std::string> out =
        Paragraphs({"He asuvat suuressa talossa. He asuvat suuressa talossa."}, false);
    ASSERT_EQ(out.size(), 1u);
    const size_t first = out[0].find(" a big house");
    ASSERT_NE(first, std::string::npos) << out[0];
    EXPECT_EQ(out[0].find(" a big house", first + 1), std::string::npos) << out[0];
    EXPECT_NE(out[0].find("big house", first + 12), std::string::npos) << out[0];
    // A paragraph of its own names the noun afresh.
    const std::vector<std::string> two =
        Paragraphs({"He asuvat suuressa talossa.", "He asuvat suuressa talossa."}, false);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1], two[0]);
    EXPECT_NE(two[1].find(" a big house"), std::string::npos) << two[1];
}

TEST_F(Sentence_Context, ATextAboutTextsTranslatesRatherThanTurnsInItsParagraph) {
    // Books in a paragraph make its "turned" "translated", before and after;
    // a paragraph after an empty line turns again.
    const char* turned = "H\xE4n k\xE4\xE4ntyi vasemmalle.";
    const char* books = "H\xE4n palautti kirjat kirjastoon.";
    ASSERT_NE(Paragraphs({turned}, false)[0].find("turned"), std::string::npos);
    const std::string joined = std::string(turned) + " " + books;
    const std::vector<std::string> one = Paragraphs({joined}, false);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NE(one[0].find("translated"), std::string::npos) << one[0];
    const std::vector<std::string> three = Paragraphs({turned, books, turned}, false);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_NE(three[0].find("turned"), std::string::npos) << three[0];
    EXPECT_NE(three[2].find("turned"), std::string::npos) << three[2];
    const std::vector<std::string> after = Paragraphs({books + std::string(" ") + turned, turned}, false);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NE(after[0].find("translated"), std::string::npos) << after[0];
    EXPECT_NE(after[1].find("turned"), std::string::npos) << after[1];
}

}  // namespace
}  // namespace kv
