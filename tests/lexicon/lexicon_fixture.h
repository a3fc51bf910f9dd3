// A folder of small data files for the lexicon's tests, written by the tests
// themselves: dictionaries, word lists and a settings file scrambled as the
// program reads it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/lexicon.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"

namespace kv::test {

// A host that also records what the lexicon sets on the main window.
class Window_Host : public Fake_Host {
public:
    std::map<std::string, std::string> captions;  // "Label1 3" -> caption
    std::map<std::string, std::string> tooltips;
    std::vector<std::pair<bool, bool>> source_checks;
    std::vector<std::pair<int, bool>> notices;

    void Set_Caption(const std::string& control, int index, const std::string& text) override {
        captions[control + " " + std::to_string(index)] = text;
    }
    void Set_Tooltip(const std::string& control, const std::string& text) override { tooltips[control] = text; }
    void Set_Source_Menu_Checks(bool en_fi, bool fi_en) override { source_checks.emplace_back(en_fi, fi_en); }
    void Set_Loading_Notice_Visible(int line, bool visible) override { notices.emplace_back(line, visible); }
};

// Lines joined, each ended by CR LF.
inline std::string Crlf_Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// The table section as stored: every line scrambled with the running key
// 1, 2, ..., 9, 1, ... (one step per character, line ends not counted); the
// last line is stored as written (it is the section's end line "xxxxx...").
inline std::string Scrambled_Section(const std::vector<std::string>& plain_lines) {
    std::string out;
    long count = 0;
    for (size_t n = 0; n < plain_lines.size(); ++n) {
        const bool last = n + 1 == plain_lines.size();
        for (unsigned char c : plain_lines[n]) {
            const int key = 1 + static_cast<int>(count % 9);
            ++count;
            out.push_back(static_cast<char>(last ? c : c + key));
        }
        out += "\r\n";
    }
    return out;
}

// The 25 blocks of the table section, each with its end line.
struct Table_Blocks {
    std::vector<std::vector<std::string>> block;  // block[1] to block[25]
    Table_Blocks() : block(26) {
        block[1] = {"#a1#a2#a3#a4#a5#a6#a7#a8#a9#", "** end of block 1"};
        block[2] = {"#b1#b2#b3#b4#b5#b6#b7#b8#b9#", "*** end of block 2"};
        block[3] = {"/ata#a1#a2#a3#a4#a5#a6#", "***3"};
        block[4] = {"not used", "***4"};
        block[5] = {"*go#went,gone%", "***5"};
        block[6] = {" sis\xE4ll\xE4 ", "***6"};
        block[7] = {"talo/", "***7"};
        block[8] = {"kissa/", "***8"};
        for (int b = 9; b <= 24; ++b) block[b] = {"/r" + std::to_string(b) + "#s", "***" + std::to_string(b)};
        block[25] = {"not used either"};
    }
    // The plain lines of the section: two header lines, the blocks, each
    // numbered block followed by a line that is passed over, and the end line.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines = {"Kavrel tables", ""};
        for (int b = 1; b <= 25; ++b) {
            for (const auto& l : block[b]) lines.push_back(l);
            if (b < 25) lines.push_back("-- passed over --");
        }
        lines.push_back("xxxxx end of the tables");
        return lines;
    }
};

// The settings file "Kavrel.mph".
struct Settings_File {
    Table_Blocks tables;
    std::vector<std::string> synonyms = {"big (large, great; antonym: small)", "house (home, dwelling)",
                                         "zzzzz end of synonyms"};
    std::vector<std::string> english_messages;
    std::vector<std::string> finnish_messages;
    std::vector<std::string> english_help = {"English help.", "Second line.", "xxxxx"};
    std::vector<std::string> finnish_help = {"Suomenkielinen ohje.", "xxxxx"};

    Settings_File() {
        for (int n = 1; n <= 450; ++n) {
            english_messages.push_back("en " + std::to_string(n));
            finnish_messages.push_back("fi " + std::to_string(n));
        }
        english_messages.push_back("xxxxx English messages end");
        finnish_messages.push_back("xxxxx Finnish messages end");
    }
    std::string Bytes() const {
        std::string out = Scrambled_Section(tables.Lines());
        out += Crlf_Lines(synonyms) + Crlf_Lines(english_messages) + Crlf_Lines(finnish_messages) +
               Crlf_Lines(english_help) + Crlf_Lines(finnish_help);
        return out;
    }
};

// A headword of a fixture dictionary: its senses in order, each a class
// digit and a translation.
struct Sense {
    int digit;
    std::string text;
};
struct Entry {
    std::string headword;
    std::vector<Sense> senses;
};

// Entries in the order of a dictionary: the headwords' bytes compared as
// unsigned.
inline void Sort_Entries(std::vector<Entry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::lexicographical_compare(a.headword.begin(), a.headword.end(), b.headword.begin(), b.headword.end(),
                                            [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
    });
}

// A fresh engine over an empty folder of its own.
struct Lexicon_Test : ::testing::Test {
    Window_Host host;
    Engine E{host};
    std::filesystem::path folder;

    void SetUp() override {
        folder = New_Temp_Folder("kavrel-lexicon");
        E.Data_Folder = folder;
    }
    void TearDown() override {
        E.Target_Word_List.Close();
        std::filesystem::remove_all(folder);
    }

    void Write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((folder / name).parent_path());
        ASSERT_TRUE(Write_File_Bytes(folder / name, bytes));
    }
    // Writes a word list and gives the hexadecimal position of each line.
    std::vector<std::string> Write_Word_List(const std::string& name, const std::vector<std::string>& lines) const {
        std::vector<std::string> positions;
        long pos = 1;
        char hex[16];
        for (const auto& l : lines) {
            std::snprintf(hex, sizeof hex, "%lX", pos);
            positions.push_back(hex);
            pos += static_cast<long>(l.size()) + 2;
        }
        Write(name, Crlf_Lines(lines));
        return positions;
    }
    // Writes a dictionary (headwords in the order given) and the word list its
    // positions point into.
    void Write_Dictionary(const std::string& db, const std::string& wds, const std::vector<Entry>& entries) {
        std::vector<std::string> texts;
        for (const auto& e : entries)
            for (const auto& s : e.senses) texts.push_back(s.text);
        const auto at = Write_Word_List(wds, texts);
        std::vector<std::string> lines;
        size_t k = 0;
        for (const auto& e : entries) {
            std::string line = e.headword + ";";
            for (const auto& s : e.senses) line += at[k++] + ":" + std::to_string(s.digit);
            lines.push_back(line);
        }
        Write(db, Crlf_Lines(lines));
    }
    bool Warned_About(const std::string& what) const {
        for (const auto& w : host.warnings)
            if (w.find(what) != std::string::npos) return true;
        return false;
    }
};

}  // namespace kv::test
