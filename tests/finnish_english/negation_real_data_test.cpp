// Sentences with the Finnish negation verb, translated into English on the
// real data: each person, present and past, "ei ole" with a participle and
// after a possessor, noun and pronoun subjects. The table is
// negation_sentences.txt (Windows-1252): a Finnish sentence and the English
// its translation must give, the whole sentence where the English ends in a
// full stop or a question mark, otherwise words that the translation must
// hold.
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/real_data.h"

namespace kv {
namespace {

struct Negation : test::Real_Data_Test<Negation> {};

struct Row {
    std::string group, finnish, english;
};

std::vector<Row> Table() {
    std::ifstream in(std::string(KAVREL_SOURCE_DIR) + "/tests/finnish_english/negation_sentences.txt",
                     std::ios::binary);
    std::vector<Row> rows;
    std::string group;  // the first line of the comment above the row
    bool in_comment = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line[0] == '#') {
            if (!in_comment) group = line;
            in_comment = true;
            continue;
        }
        in_comment = false;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            ADD_FAILURE() << "a row without its English: " << line;
            continue;
        }
        rows.push_back({group, line.substr(0, tab), line.substr(tab + 1)});
    }
    return rows;
}

// The words of a text in lower case, punctuation as blanks, with a blank
// before and after each.
std::string Words(const std::string& text) {
    std::string out = " ";
    for (char c : text)
        out += std::string_view(".,;:!?").find(c) != std::string_view::npos ? ' ' : LCase(std::string(1, c))[0];
    return out + " ";
}

TEST_F(Negation, EachPersonAndTenseGivesItsEnglishNegation) {
    const std::vector<Row> rows = Table();
    ASSERT_FALSE(rows.empty()) << "no row read from negation_sentences.txt";
    for (const Row& row : rows) {
        const std::string english = Trim(Go(row.finnish));
        if (row.english.back() == '.' || row.english.back() == '?')
            EXPECT_EQ(english, row.english) << row.finnish << "  (" << row.group << ")";
        else
            EXPECT_NE(Words(english).find(Words(row.english)), std::string::npos)
                << row.finnish << " -> " << english << ", which lacks \"" << row.english << "\"  (" << row.group << ")";
    }
}

}  // namespace
}  // namespace kv
