// A small lexicon for the case-ending rules and a sentence in the making.
#pragma once

#include <string>
#include <vector>

#include "finnish_analysis/analyser_fixture.h"
#include "finnish_analysis/case_endings/case_endings.h"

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
        Load_Fixture(Case_Entries());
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
