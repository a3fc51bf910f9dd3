// A small lexicon for the Finnish analyser's tests and a sentence in the
// making: the tokens of a sentence, the words before the current one in
// their slots with their class codes.
#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "finnish_analysis/finnish_source_fixture.h"
#include "support/sentence.h"

namespace kv::test {

struct Analyser_Entry {
    std::string headword;
    int digit;
    std::string text;
};

inline std::vector<Analyser_Entry> Analyser_Entries() {
    return {
        {"asua", 3, "live"},      {"auto", 1, "car"},          {"iso", 5, "big"},
        {"joki", 1, "river"},     {"juosta", 3, "run"},        {"kaupunki", 1, "city"},
        {"kirja", 1, "book"},     {"kirjoittaa", 3, "write"},  {"koira", 1, "dog"},
        {"koulu", 1, "school"},   {"minä", 9, "i"},            {"ottaa", 3, "take"},
        {"puhua", 3, "speak"},    {"talo", 1, "house"},        {"tehdä", 3, "do"},
        {"tulla", 3, "come"},     {"venäläinen", 5, "Russian"}, {"kirjoittaminen", 1, "writing"},
        {"kuunella", 3, "listen"},       {"haluta", 3, "want"},       {"painaa", 3, "press"},
    };
}

// What the analyser left.
struct Result {
    bool found = false;
    std::string slot;  // the slot at Output_Index ("" when not found)
    long word_class = 0;
    std::string pending;
    long verb_form = 0;
    long plural = 0;
    long genitive = 0;
    std::string held;  // Held_Verb, else Held_Question_Verb
    long output_moves = 0;
    long source_moves = 0;
};

struct Analyser_Test : Finnish_Source_Test {
    void SetUp() override {
        Lexicon_Test::SetUp();
        Load_Fixture(Analyser_Entries());
        E.Verb_Stem_Rules[1] = "/kse#sta/a#ta/";
        E.Noun_Stem_Rules[5] = "/gi#ki/";
    }
    // The Finnish fixture dictionary of `entries` (UTF-8 headwords) loaded, the
    // direction Finnish to English.
    void Load_Fixture(const std::vector<Analyser_Entry>& entries) {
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
        Load_Written_Dictionaries();
    }

    // A new sentence (words at odd indices) with word `n` (from 1) current;
    // the words before it in their slots as written, with `codes`.
    void Sentence(const std::vector<std::string>& tokens, int n = 1, const std::string& codes = "") {
        Reset_Sentence_State(E);
        Reset_Word_State(E);
        Place_Sentence(E, tokens, n);
        E.Class_Codes = codes;
        E.Previous_Word_Class = codes.size() >= 2 ? std::stol(codes.substr(codes.size() - 2)) : 0;
        E.Current_Word_As_Written = E.token(E.Source_Index);
        E.Current_Word = LCase(E.Current_Word_As_Written);
        // As the analyser's entry takes it: the last stage falls back on it.
        E.Analysis_Start_Word = E.Current_Word;
        E.Pending_Word.clear();
        E.Held_Verb.clear();
        E.Held_Question_Verb.clear();
    }

    template <class F>
    Result Run(F&& procedure) {
        const long si = E.Source_Index;
        const long oi = E.Output_Index;
        procedure();
        Result r;
        r.found = E.Found_Flag > 0;
        if (r.found) r.slot = E.Output_Slots.Get_Or(E.Output_Index, "?");
        r.word_class = E.Word_Class;
        r.pending = E.Pending_Word;
        r.verb_form = E.Verb_Form_Code;
        r.plural = E.Plural_Flag;
        r.genitive = E.Genitive_Flags.Get_Or(E.Output_Index, 0);
        r.held = E.Held_Verb.empty() ? E.Held_Question_Verb : E.Held_Verb;
        r.output_moves = E.Output_Index - oi;
        r.source_moves = E.Source_Index - si;
        return r;
    }
    Result Analyse() {
        return Run([this] { Analyse_Finnish_Word(E); });
    }
};

// One case of a table: the sentence, the current word's number, the
// codes before it, and what the analyser leaves.
struct Case {
    const char* sentence;
    int n;
    const char* codes;
    const char* slot = nullptr;  // nullptr: not found
    long word_class = 0;
    const char* pending = "";
    long verb_form = 0;
    long plural = 0;
    long genitive = 0;
    const char* held = "";
    long source_moves = 0;
};

// The state case `c` expects of a word found (`at` names the case in a
// failure).
inline void Expect_Word_State(const Result& r, const Case& c, const std::string& at) {
    EXPECT_EQ(r.word_class, c.word_class) << at;
    EXPECT_EQ(r.pending, c.pending) << at;
    EXPECT_EQ(r.verb_form, c.verb_form) << at;
    EXPECT_EQ(r.plural, c.plural) << at;
    EXPECT_EQ(r.genitive, c.genitive) << at;
    EXPECT_EQ(r.held, c.held) << at;
    EXPECT_EQ(r.source_moves, c.source_moves) << at;
}
// What case `c` expects of a word found: one new slot with its text, and the
// word's state.
inline void Expect_Found(const Result& r, const Case& c, const std::string& at) {
    EXPECT_EQ(r.slot, c.slot) << at;
    EXPECT_EQ(r.output_moves, 1) << at;
    Expect_Word_State(r, c, at);
}
// Found or not as case `c` expects: a word not found leaves no new slot, a
// word found is as Expect_Found checks it.
inline void Expect_Result(const Result& r, const Case& c, const std::string& at) {
    EXPECT_EQ(r.found, c.slot != nullptr) << at << " -> " << r.slot;
    if (!c.slot) {
        EXPECT_EQ(r.output_moves, 0) << at;
        return;
    }
    Expect_Found(r, c, at);
}

}  // namespace kv::test
