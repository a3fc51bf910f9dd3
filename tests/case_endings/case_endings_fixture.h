// A small lexicon for the case-ending rules and a sentence in the making.
#pragma once

#include <string>
#include <vector>

#include "finnish_analysis/analyser_fixture.h"
#include "finnish_analysis/case_endings.h"

namespace kv::test {

inline std::vector<Analyser_Entry> Case_Entries() {
    return {
        {"talo", 1, "house"},     {"kirja", 1, "book"},       {"ihminen", 1, "human"},
        {"sormus", 1, "ring"},    {"rengas", 1, "tyre"},      {"kenk\xC3\xA4", 1, "shoe"},
        {"asiakas", 1, "customer"}, {"leip\xC3\xA4", 1, "bread"}, {"l\xC3\xA4hett\xC3\xA4\xC3\xA4", 3, "send"},
        {"sanoa", 3, "state"},      {"iso", 5, "big"},          {"p\xC3\xB6yt\xC3\xA4", 1, "table"},
        {"auto", 1, "car"},       {"min\xC3\xA4", 9, "i"},    {"metri", 1, "metre"},
        {"saari", 1, "island"},   {"rakas", 5, "dear"},       {"huone", 1, "room"},
        {"ilo", 1, "joy"},        {"juna", 1, "train"},       {"ottaa", 3, "take"},
        {"tarvita", 3, "need"},   {"puhua", 3, "speak"},      {"kuunnella", 3, "listen"},
        {"ymm\xC3\xA4rt\xC3\xA4\xC3\xA4", 3, "understand"}, {"opiskella", 3, "study"},
        {"sy\xC3\xB6" "d\xC3\xA4", 3, "eat"}, {"pieni", 5, "small"}, {"helsinki", 2, "Helsinki"}, {"kortti", 1, "card"}, {"hyv\xC3\xA4", 5, "good"},
    };
}

struct Case_Test : Analyser_Test {
    void SetUp() override {
        Lexicon_Test::SetUp();
        const auto entries = Case_Entries();
        std::vector<std::string> texts;
        for (const auto& e : entries) texts.push_back(e.text);
        const auto at = Write_Word_List("English.wds", texts);
        std::vector<std::string> lines;
        for (size_t k = 0; k < at.size(); ++k) {
            const auto& e = entries[k];
            lines.push_back(Utf8_To_Cp1252(e.headword) + ";" + at[k] + ":" + std::to_string(e.digit));
        }
        Write("Finnish.db", Crlf_Lines(lines));
        Write("English.db", Crlf_Lines({"house;1:1"}));
        Write("finnish.wds", Crlf_Lines({"talo"}));
        Load_Dictionaries(E);
        E.Tables_Loaded = 1;
        E.Direction_Marker = "KAVREL_SE";
        Set_Direction_Word_Lists(E);
        ASSERT_TRUE(E.Target_Word_List.Open_Read(folder / "English.wds"));
    }
    // The sentence (UTF-8 words; "_" joins words into one token) with word n
    // current, the words before it in their slots with `codes`.
    void Set(const std::string& sentence, int n = 1, const std::string& codes = "") {
        auto tokens = Words(Utf8_To_Cp1252(sentence));
        for (auto& t : tokens) t = Replace(t, "_", " ");
        Sentence(tokens, n, codes);
    }
    Result Case_Ending(long cut = 0, const std::string& ending = "") {
        return Run([&] { Translate_Case_Ending(E, cut, ending); });
    }
};

// One case: the sentence, the current word's number, the codes before it,
// and what the procedure leaves.
struct Row_Case {
    const char* sentence;
    int n;
    const char* codes;
    const char* slot;  // nullptr: not found
    long word_class = 0;
    const char* pending = "";
    long verb_form = 0;
    long plural = 0;
    long source_moves = 0;
    const char* previous_slot = nullptr;  // the slot before the new one, when given
};

}  // namespace kv::test
