// The indexes and caches of the engine never change a result: fixed texts
// translated on the program's real data (the folder in KAVREL_DATA_DIR) give
// exactly the translations recorded in expected_results.h. Skipped when the
// data files are not there.
//
// To record the results anew (only after a change that is meant to change
// them), run the test with KAVREL_RECORD_RESULTS set to the file to write,
// and put that file in place of expected_results.h.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "expected_results.h"
#include "fixed_texts.h"
#include "lexicon/lexicon.h"
#include "support/translate.h"

namespace kv {
namespace {

using test::Fake_Host;

// One translation's result: the target box, then the words not found.
std::string Run_Result(Engine& E, Fake_Host& host, const std::string& text, bool english_to_finnish) {
    std::string out = test::Translate(E, host, text, english_to_finnish);
    out += "\r\n[not found]";
    for (const auto& w : host.words_not_found) out += " " + w;
    out += "\r\n";
    return out;
}

// The words looked up one by one, as the harness's single-word mode does:
// a line "word<TAB>headword<TAB>translation" each.
std::string Word_Results(Engine& E, Fake_Host& host, const char* const* words, size_t count,
                         bool english_to_finnish) {
    host.menu = english_to_finnish ? Host::Menu_State::Checked : Host::Menu_State::Unchecked;
    std::string out;
    for (size_t k = 0; k < count; ++k) {
        E.Single_Word_Mode = 1;
        E.Input_Text = words[k];
        Translate_Text(E);
        E.Single_Word_Mode = 0;
        E.Translation_Running = 0;
        out += words[k];
        out += "\t";
        if (E.Found_Flag > 0) {
            out += E.Headword;
            out += "\t";
            out += E.Output_Slots.Get_Or(E.Output_Index, "");
        }
        out += "\r\n";
    }
    return out;
}

// A C++ literal of the text, one line of the text a line of the literal.
std::string Literal(const std::string& text) {
    std::string out = "    \"";
    bool after_hex = false;
    for (size_t k = 0; k < text.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        const bool hex_digit = std::isxdigit(c) != 0;
        if (after_hex && hex_digit) out += "\" \"";
        after_hex = false;
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += k + 1 < text.size() ? "\\n\"\n    \"" : "\\n";
        else if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c >= 32 && c < 127) out += static_cast<char>(c);
        else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
            after_hex = true;
        }
    }
    return out + "\"";
}

struct Same_Results : ::testing::Test {
    std::unique_ptr<Fake_Host> host;
    std::unique_ptr<Engine> E;

    void SetUp() override {
        const char* dir = std::getenv("KAVREL_DATA_DIR");
        if (!dir) GTEST_SKIP() << "KAVREL_DATA_DIR is not set";
        const std::filesystem::path folder(dir);
        for (const char* name : {"Finnish.db", "English.db", "finnish.wds", "English.wds", "Kavrel.mph"})
            if (!std::filesystem::exists(folder / name)) GTEST_SKIP() << "the data files are not in " << dir;
        host = std::make_unique<Fake_Host>();
        E = std::make_unique<Engine>(*host);
        E->Data_Folder = folder;
        Load_Program_Data(*E);
    }
};

TEST_F(Same_Results, FixedTextsAndWordsTranslateAsRecorded) {
    // Each direction twice, in turn, in one engine: what one run leaves
    // behind (a selected bucket, the lists of the other direction) changes
    // nothing in the next.
    const std::string finnish = Run_Result(*E, *host, test::Finnish_Text, false);
    const std::string english = Run_Result(*E, *host, test::English_Text, true);
    const std::string words =
        Word_Results(*E, *host, test::Finnish_Words, std::size(test::Finnish_Words), false) +
        Word_Results(*E, *host, test::English_Words, std::size(test::English_Words), true);
    EXPECT_EQ(Run_Result(*E, *host, test::Finnish_Text, false), finnish);
    EXPECT_EQ(Run_Result(*E, *host, test::English_Text, true), english);

    if (const char* record = std::getenv("KAVREL_RECORD_RESULTS")) {
        std::FILE* f = std::fopen(record, "wb");
        ASSERT_NE(f, nullptr) << record;
        const std::string header =
            "// The recorded results of the fixed texts (same_results_test.cpp writes\n"
            "// this file when KAVREL_RECORD_RESULTS names it).\n"
            "#pragma once\n\nnamespace kv::test {\n\n"
            "constexpr const char* Finnish_Text_Result =\n" + Literal(finnish) + ";\n\n" +
            "constexpr const char* English_Text_Result =\n" + Literal(english) + ";\n\n" +
            "constexpr const char* Word_Results =\n" + Literal(words) + ";\n\n}  // namespace kv::test\n";
        std::fwrite(header.data(), 1, header.size(), f);
        std::fclose(f);
        return;
    }
    EXPECT_EQ(finnish, test::Finnish_Text_Result);
    EXPECT_EQ(english, test::English_Text_Result);
    EXPECT_EQ(words, test::Word_Results);
}

// The engine's word lists as loaded: each of their words, and each with a
// character changed, cut off or added, or in the other case, is in the list
// as the search of " w " finds it, and in the lower-cased list as the search
// of the list made lower case finds it.
TEST_F(Same_Results, TheLoadedWordListsAnswerAsTheirSearch) {
    const Word_List* lists[] = {&E->Finnish_Male_Names,   &E->Finnish_Female_Names, &E->English_Male_Names,
                                &E->English_Female_Names, &E->Case_Ending_Columns,  &E->Preposition_Columns,
                                &E->Number_Words,         &E->Month_And_Day_Names,  &E->Auxiliary_Verbs,
                                &E->Degree_Words,         &E->Finnish_Postpositions, &E->Title_Words,
                                &E->Quantity_Adverbs,     &E->English_Quantifiers,  &E->English_Special_Words};
    for (const Word_List* list : lists) {
        const std::string text = list->str();
        const std::string lower = LCase(text);
        std::vector<std::string> words;
        for (const Text& w : Split(text, " ")) {
            words.push_back(w);
            words.push_back(UCase(w));
            words.push_back(LCase(w));
            if (w.empty()) continue;
            words.push_back(w.substr(1));
            words.push_back(w.substr(0, w.size() - 1));
            words.push_back(w + "a");
            std::string other = w;
            other[other.size() / 2] = other[other.size() / 2] == 'e' ? 'i' : 'e';
            words.push_back(other);
        }
        size_t found = 0;
        for (const std::string& w : words) {
            const bool plain = text.find(" " + w + " ") != std::string::npos;
            ASSERT_EQ(in_list(w, *list), plain) << "[" << w << "]";
            ASSERT_EQ(list->Has_Lower_Case_Word(w), lower.find(" " + w + " ") != std::string::npos) << "[" << w << "]";
            found += plain;
        }
        EXPECT_TRUE(text.size() < 3 || found > 0) << text.substr(0, 80);
    }
}

}  // namespace
}  // namespace kv
