// The look-ups through the stem rows with a search that missed kept across
// words, against the same look-ups with nothing kept: random dictionaries
// and random rows, with the dictionary loaded anew, a row changed, a user
// database and the other direction between.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "finnish_analysis/analyser/analyser_rules.h"
#include "finnish_analysis/analyser/kept_look_up.h"
#include "lexicon/lexicon_fixture.h"
#include "speed/plain_engine_fixture.h"
#include "support/sentence.h"

namespace kv {
namespace {

using test::Crlf_Lines;

std::string Random_Text(std::mt19937& random, const std::string& letters, size_t longest) {
    std::string s;
    const size_t length = random() % (longest + 1);
    for (size_t k = 0; k < length; ++k) s += letters[random() % letters.size()];
    return s;
}

// A row of stem rules "/ending#replacement/...", some endings repeated.
std::string Random_Row(std::mt19937& random) {
    std::string row;
    const int rules = 2 + static_cast<int>(random() % 12);
    for (int k = 0; k < rules; ++k) {
        std::string ending = Random_Text(random, "ab", 3);
        if (ending.empty()) ending = "a";
        row += "/" + ending + "#" + Random_Text(random, "ab", 2);
    }
    return row + "/";
}

struct Stem_Search_Kept : test::Plain_Engine_Test<&Engine::Kept_Look_Misses_On> {
    // The Finnish dictionary of `lines` ("headword:class"), each headword's
    // translation the headword in capitals, loaded into both engines with
    // the direction Finnish to English.
    void Load(const std::vector<std::string>& entries) {
        std::vector<std::string> texts;
        for (const auto& e : entries) texts.push_back(UCase(e.substr(0, e.find(':'))));
        const auto at = Write_Word_List("English.wds", texts);
        std::vector<std::string> lines;
        for (size_t k = 0; k < entries.size(); ++k) {
            const size_t colon = entries[k].find(':');
            lines.push_back(entries[k].substr(0, colon) + ";" + at[k] + entries[k].substr(colon));
        }
        Load_Finnish_Dictionary(std::move(lines));
    }
    void Load_Random_Dictionaries(std::mt19937& random) {
        std::vector<std::string> entries;
        const char* classes[] = {":1", ":3", ":5"};
        for (int k = 0; k < 20; ++k) {
            const std::string w = Random_Text(random, "ab", 5);
            if (w.empty()) continue;
            bool seen = false;
            for (const auto& e : entries) seen = seen || e.substr(0, e.find(':')) == w;
            if (!seen) entries.push_back(w + classes[random() % 3]);
        }
        Load(entries);
    }
};

TEST_F(Stem_Search_Kept, ALookUpThroughTheStemRowsLeavesWhatItLeavesWithNothingKept) {
    struct Left_By {
        long found, index, word_class, plural, verb_form;
        Text word, slot, pending;
        bool operator==(const Left_By&) const = default;
    };
    const auto Describe = [](const Left_By& l) {
        return std::to_string(l.found) + " " + std::to_string(l.index) + " " + std::to_string(l.word_class) + " " +
               std::to_string(l.plural) + " " + std::to_string(l.verb_form) + " " + l.word + " [" + l.slot + "] " +
               l.pending;
    };
    // (The host's yields are not compared: a look-up whose miss is kept
    // makes none.)
    const auto left = [](Engine& e) {
        return Left_By{e.Found_Flag,   e.Output_Index, e.Word_Class,  e.Plural_Flag,
                       e.Verb_Form_Code, e.Current_Word, e.slot(2), e.Pending_Word};
    };
    std::mt19937 random(41);
    size_t rows_changed = 0, found = 0;
    for (int round = 0; round < 16; ++round) {
        if (round % 4 == 0) Load_Random_Dictionaries(random);
        // Rows changed between the loads, in both engines.
        for (long row = 1; row <= 10; ++row) {
            if (round > 0 && random() % 3 != 0) continue;
            ++rows_changed;
            E.Verb_Stem_Rules[row] = plain.Verb_Stem_Rules[row] = Random_Row(random);
            E.Noun_Stem_Rules[row] = plain.Noun_Stem_Rules[row] = Random_Row(random);
        }
        for (Engine* e : {&E, &plain}) {
            e->Direction_Marker = round % 6 == 5 ? "KAVREL_ES" : "KAVREL_SE";
            e->Text_Buffers[2] = round % 4 == 2 ? "\nab{1}x\r" : "";
        }
        for (int k = 0; k < 400; ++k) {
            // Few words, so that most searches are made again.
            const Text word = "a" + Random_Text(random, "ab", 5);
            const bool verb = random() % 2 == 0;
            const long row = 1 + static_cast<long>(random() % 10);
            const long cut = static_cast<long>(random() % 3);
            const Text ending = Random_Text(random, "ab", 1);
            Left_By after[2];
            int n = 0;
            for (Engine* e : {&E, &plain}) {
                e->Current_Word = word;
                e->Found_Flag = 0;
                e->Output_Index = 1;
                e->slot(2) = "";
                e->Word_Class = 0;
                e->Plural_Flag = 0;
                e->Verb_Form_Code = 0;
                e->Pending_Word = "";
                e->Source_Index = 1;
                e->Source_Count = 1;
                e->token(1) = word;
                const analysis::Analysis_Scope scope(*e);
                if (verb) Look_Up_Finnish_Verb(*e, row, cut, ending);
                else Look_Up_Finnish_Stem(*e, row, cut, ending);
                after[n++] = left(*e);
                found += e->Found_Flag > 0 ? 1 : 0;
            }
            ASSERT_TRUE(after[0] == after[1]) << (verb ? "verb " : "noun ") << word << " row " << row << " cut "
                                              << cut << " ending " << ending << " round " << round << ": "
                                              << Describe(after[0]) << " / " << Describe(after[1]);
        }
    }
    EXPECT_GT(rows_changed, 20u);
    EXPECT_GT(found, 200u);
}

// A search kept as missed is made again when its row or the dictionary has
// changed since: "ab" less "b" plus "a" is the verb "aa" only under the
// second row and in the dictionary that holds it.
TEST_F(Stem_Search_Kept, AMissedSearchIsMadeAgainForAnotherRowOrDictionary) {
    const auto load = [&](bool with_verb) { Load({with_verb ? "aa:3" : "ba:3", "bb:3"}); };
    struct Step {
        bool with_verb;
        const char* row;
        bool found;
    } steps[] = {
        {true, "/b#x/", false}, {true, "/b#x/", false}, {true, "/b#a/", true},  {true, "/b#x/", false},
        {false, "/b#a/", false}, {false, "/b#a/", false}, {true, "/b#a/", true},
    };
    bool loaded_with = false;
    for (size_t k = 0; k < std::size(steps); ++k) {
        const Step& step = steps[k];
        if (k == 0 || step.with_verb != loaded_with) load(step.with_verb);
        loaded_with = step.with_verb;
        for (Engine* e : {&E, &plain}) {
            e->Direction_Marker = "KAVREL_SE";
            e->Text_Buffers[2] = "";
            e->Verb_Stem_Rules[1] = step.row;
            e->Current_Word = "ab";
            e->Found_Flag = 0;
            e->Output_Index = 1;
            e->Source_Index = 1;
            e->Source_Count = 1;
            e->token(1) = "ab";
            const analysis::Analysis_Scope scope(*e);
            Look_Up_Finnish_Verb(*e, 1, 0, "");
            EXPECT_EQ(e->Found_Flag > 0, step.found) << "step " << k << (e == &E ? " kept" : " plain");
            EXPECT_EQ(e->Current_Word, "ab") << "step " << k;
        }
    }
}

// The view of a word's last characters is what Right gives, for every count
// from none to beyond the word; and the source word read in place is the
// token, "" outside the sentence or the array.
TEST_F(Stem_Search_Kept, TheViewsOfTheWordAndOfItsTokensAreWhatTheCopiesGive) {
    for (const char* w : {"", "a", "ab", "kissa", "taloissa\xE4"}) {
        const Text word = w;
        for (long n = 0; n <= Len(word) + 2; ++n)
            EXPECT_EQ(Right_View(word, n), Right(word, n)) << w << " " << n;
    }
    E.Source_Tokens.Size(6);
    for (long i = 1; i <= 6; ++i) E.token(i) = "t" + std::to_string(i);
    for (const long count : {0L, 3L, 6L, 9L}) {
        E.Source_Count = count;
        for (long at = 0; at <= 7; ++at) {
            E.Source_Index = at;
            for (long k = -8; k <= 8; ++k) {
                const long i = at + k;
                const Text plain = i < 1 || i > count ? Text() : E.Source_Tokens.Get_Or(i, Text());
                EXPECT_EQ(analysis::word_at(E, k), plain) << count << " " << at << " " << k;
            }
        }
    }
}

}  // namespace
}  // namespace kv
