// A table of sentences and the English their translation must give, read from
// a fixture of tests/ (Windows-1252): a sentence TAB its English on each line;
// a line starting with "#" is a comment, and the first line of a comment
// names the group of the rows after it. The English is the whole translation
// where it ends in a full stop or a question mark, otherwise words that the
// translation must hold.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text.h"

namespace kv::test {

struct Sentence_Row {
    std::string group, source, english;
};

inline std::vector<Sentence_Row> Read_Sentence_Table(const std::string& path_in_tests) {
    std::ifstream in(std::string(KAVREL_SOURCE_DIR) + "/tests/" + path_in_tests, std::ios::binary);
    std::vector<Sentence_Row> rows;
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
inline std::string Sentence_Words(const std::string& text) {
    std::string out = " ";
    for (char c : text)
        out += std::string_view(".,;:!?").find(c) != std::string_view::npos ? ' ' : LCase(std::string(1, c))[0];
    return out + " ";
}

// Each row's translation (by `translate`) checked against its English.
template <class Translate>
void Expect_Sentence_Table(const std::vector<Sentence_Row>& rows, Translate translate) {
    for (const Sentence_Row& row : rows) {
        const std::string english = translate(row.source);
        if (row.english.back() == '.' || row.english.back() == '?')
            EXPECT_EQ(english, row.english) << row.source << "  (" << row.group << ")";
        else
            EXPECT_NE(Sentence_Words(english).find(Sentence_Words(row.english)), std::string::npos)
                << row.source << " -> " << english << ", which lacks \"" << row.english << "\"  (" << row.group
                << ")";
    }
}

// Every row of the table file (a path under tests/) through `translate`,
// checked as above; a file that gives no row fails.
template <class Translate>
void Expect_Sentence_Table_File(const std::string& path_in_tests, Translate translate) {
    const std::vector<Sentence_Row> rows = Read_Sentence_Table(path_in_tests);
    ASSERT_FALSE(rows.empty()) << "no row read from " << path_in_tests;
    Expect_Sentence_Table(rows, translate);
}

}  // namespace kv::test
