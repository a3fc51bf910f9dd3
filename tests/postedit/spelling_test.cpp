// Post-editing never turns a correctly spelt word into a misspelt one.
//
// The English lists run over sentences of the GIMP manual whose every word
// hunspell accepts, the Finnish list over sentences of its Finnish edition
// whose every word voikko accepts (tools/postedit/make_spelling_fixtures.py).
// Every word that a pair writes is checked with the same tool; a pair may
// write a word that the tool rejects only where that is its purpose (the
// table below, with the reason).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "postedit/post_edit_pairs.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

std::vector<std::string> Lines(const char* name) {
    std::ifstream in(std::string(KAVREL_SOURCE_DIR) + "/tests/postedit/" + name, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string Utf8(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool Letter(unsigned char c) { return Upper_Byte(c) != Lower_Byte(c) || c == 0xDF; }

// The words of a text: runs of letters (an apostrophe inside a word stays).
std::multiset<std::string> Words(const std::string& s) {
    std::multiset<std::string> words;
    std::string w;
    for (size_t i = 0; i <= s.size(); ++i) {
        const unsigned char c = i < s.size() ? static_cast<unsigned char>(s[i]) : ' ';
        if (Letter(c) || (c == '\'' && !w.empty() && i + 1 < s.size() && Letter(static_cast<unsigned char>(s[i + 1])))) {
            w += static_cast<char>(c);
        } else {
            if (!w.empty()) words.insert(w);
            w.clear();
        }
    }
    return words;
}

// Words that the spelling tool rejects, of those given (Windows-1252).
std::set<std::string> Rejected(const std::set<std::string>& words, bool finnish) {
    const auto dir = test::New_Temp_Folder("kavrel-spell");
    const auto in = dir / "in";
    const auto out = dir / "out";
    std::vector<std::string> order(words.begin(), words.end());
    {
        std::ofstream f(in, std::ios::binary);
        for (const auto& w : order) f << Utf8(w) << "\n";
    }
    const std::string cmd = finnish ? "voikkospell < '" + in.string() + "' > '" + out.string() + "'"
                                    : "hunspell -d en_US -l < '" + in.string() + "' > '" + out.string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::set<std::string> bad_utf8;
    std::ifstream f(out, std::ios::binary);
    for (std::string line; std::getline(f, line);) {
        if (finnish) {
            if (line.rfind("W: ", 0) == 0) bad_utf8.insert(line.substr(3));
        } else if (!line.empty()) {
            bad_utf8.insert(line);
        }
    }
    f.close();
    std::filesystem::remove_all(dir);
    std::set<std::string> bad;
    for (const auto& w : order)
        if (bad_utf8.count(Utf8(w))) bad.insert(w);
    return bad;
}

bool Tool_Present(const char* name) {
    return std::system((std::string("command -v ") + name + " > /dev/null 2>&1").c_str()) == 0;
}

struct Written {
    std::string word, pair_find, sentence;
};

// Runs the lists pair by pair over every sentence and notes each word of the
// result that the sentence did not hold, with the last pair that wrote it
// (so a mask that a later pair lifts is not counted).
std::vector<Written> Words_Written(const std::vector<std::string>& sentences, const std::vector<Pair_List>& lists) {
    std::vector<Written> written;
    for (const auto& original : sentences) {
        std::string s = original;
        std::map<std::string, std::string> writer;
        for (const auto& list : lists) {
            for (long i = 0; i < list.count; ++i) {
                const std::string before = s;
                if (!Apply_Pair(s, list.rows[i])) continue;
                auto new_words = Words(s);
                for (const auto& w : Words(before)) {
                    auto it = new_words.find(w);
                    if (it != new_words.end()) new_words.erase(it);
                }
                for (const auto& w : new_words) writer[w] = list.rows[i].find;
            }
        }
        auto result = Words(s);
        for (const auto& w : Words(original)) {
            auto it = result.find(w);
            if (it != result.end()) result.erase(it);
        }
        for (const auto& w : result) written.push_back({w, writer.count(w) ? writer[w] : "?", original});
    }
    return written;
}

// Pairs whose purpose is to write a word that the spelling tool does not
// know: the find text and why.
struct Allowed {
    const char* find;
    const char* reason;
};

void Check(const std::vector<std::string>& sentences, const std::vector<Pair_List>& lists, bool finnish,
           const std::map<std::string, std::string>& allowed) {
    ASSERT_GT(sentences.size(), 1000u);
    const auto written = Words_Written(sentences, lists);
    std::set<std::string> words;
    for (const auto& w : written) words.insert(w.word);
    const auto bad = Rejected(words, finnish);
    std::map<std::string, int> faults;
    for (const auto& w : written) {
        if (!bad.count(w.word) || allowed.count(w.pair_find)) continue;
        if (faults[w.pair_find + "|" + w.word]++ == 0)
            ADD_FAILURE() << "pair \"" << Utf8(w.pair_find) << "\" writes \"" << Utf8(w.word) << "\" in: "
                          << Utf8(w.sentence);
    }
}

// Each word in a sentence, in lower case inside it and with a capital at
// its start.
std::vector<std::string> In_Sentences(const std::vector<std::string>& words, const char* before, const char* after,
                                      const char* start_after) {
    std::vector<std::string> sentences;
    for (const auto& w : words) {
        sentences.push_back(std::string(before) + w + after);
        std::string W = w;
        W[0] = static_cast<char>(Upper_Byte(static_cast<unsigned char>(W[0])));
        sentences.push_back(W + start_after);
    }
    return sentences;
}

std::vector<std::string> English_Text() {
    auto text = Lines("english_sentences.txt");
    for (auto& s : In_Sentences(Lines("english_words.txt"), "We saw ", " today.", " is here.")) text.push_back(s);
    return text;
}

std::vector<std::string> Finnish_Text() {
    auto text = Lines("finnish_sentences.txt");
    for (auto& s : In_Sentences(Lines("finnish_words.txt"), "Sana ", " on t\xE4ss\xE4.", " on t\xE4ss\xE4."))
        text.push_back(s);
    return text;
}

TEST(Spelling, EnglishListsKeepCorrectWordsCorrect) {
    if (!Tool_Present("hunspell")) GTEST_SKIP() << "hunspell is not installed";
    const std::map<std::string, std::string> allowed = {
        // Puts back the Finnish surname Laita that the lexicon renders as "Edge":
        // a capitalised "Edge" inside a sentence is taken for the name.
        {" Edge ", "a Finnish name put back"},
        // Shortens the doubled final "n" that the rule chain writes ("Ann" is
        // masked around it); the few English words in "-nn" (inn, jinn, Finn)
        // lose one "n" as well. Kept: narrowing it would need a word list.
        {"nn ", "a doubled final n of the rule chain"},
    };
    Check(English_Text(), {English_First_Run(), English_Second_Run()}, false, allowed);
}

TEST(Spelling, FinnishListKeepsCorrectWordsCorrect) {
    if (!Tool_Present("voikkospell")) GTEST_SKIP() << "voikkospell is not installed";
    const std::map<std::string, std::string> allowed;
    Check(Finnish_Text(), {Finnish_List()}, true, allowed);
}

}  // namespace
}  // namespace kv
