// Checks the built dictionaries and word lists in the program's folder (the
// folder in KAVREL_DATA_DIR): the layout that loading and look-up rely on,
// and the first translations of common words.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/text.h"

namespace kv {
namespace {

// Loads two dictionaries and two word lists once, keeps them in memory for the whole suite, and
// checks them as raw bytes and as lines split at CR LF. A dictionary line is a headword, ";" and a
// sense list, whose numbers are byte positions in the word list paired with that dictionary. The
// tests go from line ends to sense layout, then to the positions, the grouping of lines into
// buckets, and a simulated look-up of each headword. The last one follows common words through to
// their translation. The tests share the loaded data and do not change it, so they can run in any
// order.
struct Data_File {
    std::string bytes;
    std::vector<std::string> lines;  // without their CR LF
    std::vector<size_t> starts;      // byte position (from 1) of each line
};

// The positions in the dictionary's sense lists count bytes of this word list, so a dictionary
// checked against the other list would fail.
struct Dictionary_Pair {
    const char* dictionary;
    const char* word_list;
};

constexpr Dictionary_Pair Pairs[] = {{"Finnish.db", "English.wds"}, {"English.db", "finnish.wds"}};
constexpr const char* File_Names[] = {"Finnish.db", "English.wds", "English.db", "finnish.wds"};

// Null means that the data is not loaded, and SetUp then skips the test. It is set after all four
// files have been read, so a test never sees a partial set.
std::map<std::string, Data_File>* Files = nullptr;

// Appends to the file's vectors, so it expects a fresh Data_File. False means that the file could
// not be opened; an empty file loads with no lines.
bool Load(const std::string& path, Data_File& file) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    file.bytes = all.str();
    size_t start = 0;
    while (start < file.bytes.size()) {
        size_t end = file.bytes.find("\r\n", start);
        // A last line without CR LF still counts as a line; start then passes the size and the
        // loop ends. A closing CR LF adds no empty line after it: "ab\r\ncd\r\n" gives "ab" and
        // "cd", starting at 1 and 5.
        if (end == std::string::npos) end = file.bytes.size();
        file.lines.push_back(file.bytes.substr(start, end - start));
        file.starts.push_back(start + 1);
        start = end + 2;
    }
    return true;
}

// A sense group: its positions and its class digit.
struct Group {
    std::vector<long> positions;
    char digit;
};

// Small letters give -1 as any other character does, so a position written "1a" is out of layout.
int Hex_Value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Parses a sense list (hexadecimal positions in capitals, "," between
// alternatives, ":" and a digit, groups back to back); false when it breaks
// that layout.
bool Parse_Senses(const std::string& list, std::vector<Group>& groups) {
    // "1A,2F:13:5" gives two groups: positions 26 and 47 with digit 1, then position 3 with digit
    // 5. The digit is a single character, so the "3" after "1" already begins the next group.
    // Groups read before a fault stay in the vector, so callers must test the result before using
    // them.
    size_t i = 0;
    if (list.empty()) return false;
    while (i < list.size()) {
        Group g;
        for (;;) {
            size_t begin = i;
            long value = 0;
            for (; i < list.size() && Hex_Value(list[i]) >= 0; ++i) {
                value = value * 16 + Hex_Value(list[i]);
                if (value > 0x7FFFFFFF) return false;
            }
            // No digit was read: this rejects a list that begins with "," or ":", and a comma with
            // no position after it, as in "1A,:1".
            if (i == begin) return false;
            g.positions.push_back(value);
            if (i < list.size() && list[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        // The length is tested first, so a list that stops after its positions or after ":" is
        // rejected without reading past its end.
        if (i + 1 >= list.size() || list[i] != ':' || list[i + 1] < '0' || list[i + 1] > '9') return false;
        g.digit = list[i + 1];
        i += 2;
        groups.push_back(g);
    }
    return true;
}

// The key under which loading groups a line: its text up to and including
// the first ";", cut to three characters, blanks trimmed, a blank appended
// to two characters.
std::string Bucket_Key(const std::string& line) {
    // "talo;" gives "tal", "ja;" stays "ja;", "i;" becomes "i; " and "ei ole;" becomes "ei ". A
    // line without ";" gives an empty key, which the test of the key runs reports as not three
    // characters long.
    size_t semicolon = line.find(';');
    std::string key = semicolon == std::string::npos ? "" : line.substr(0, semicolon + 1);
    key = Trim(key.substr(0, 3));
    if (key.size() == 2) key += ' ';
    return key;
}

// The key that the bucket selection searches for a word.
std::string Selection_Key(const std::string& word) {
    // The result is a prefix to search for, not always a whole bucket key: "talo" gives "tal" and
    // "ja" gives "ja;", but "i" gives "i;" and "ei ole" gives just "ei". The last two rely on the
    // first key with that prefix being the right one.
    std::string key = word.substr(0, 3);
    if (key.size() == 2) key += ";";
    if (key.size() == 1) key += "; ";
    return Trim(key);
}

class DictionaryData : public ::testing::Test {
protected:
    // Runs once before the tests of the suite. With the variable unset or one file unreadable,
    // Files stays null and the tests are skipped rather than failed.
    static void SetUpTestSuite() {
        const char* folder = std::getenv("KAVREL_DATA_DIR");
        if (folder == nullptr) return;
        auto* files = new std::map<std::string, Data_File>;
        for (const char* name : File_Names) {
            if (!Load(std::string(folder) + "/" + name, (*files)[name])) {
                delete files;
                return;
            }
        }
        Files = files;
    }
    static void TearDownTestSuite() {
        delete Files;
        Files = nullptr;
    }
    // A skip here keeps the test body from running, so File can use the pointer without testing
    // it.
    void SetUp() override {
        if (Files == nullptr) GTEST_SKIP() << "the dictionaries are not built (KAVREL_DATA_DIR)";
    }
    static const Data_File& File(const std::string& name) { return Files->at(name); }
};

TEST_F(DictionaryData, EveryLineEndsInCrLf) {
    for (const char* name : File_Names) {
        const std::string& b = File(name).bytes;
        // Stops the test here for a file shorter than two bytes, since the size minus 2 below
        // would wrap around.
        ASSERT_GE(b.size(), 2u) << name;
        EXPECT_EQ(b.substr(b.size() - 2), "\r\n") << name << " must end with CR LF";
        size_t bare = 0, empty = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            // Looks at both halves of the pair: a line feed needs a carriage return before it, and
            // a carriage return needs a line feed after it. The tests for the first and last byte
            // keep the index inside the string.
            if (b[i] == '\n' && (i == 0 || b[i - 1] != '\r')) ++bare;
            if (b[i] == '\r' && (i + 1 == b.size() || b[i + 1] != '\n')) ++bare;
        }
        for (const auto& line : File(name).lines) empty += line.empty();
        EXPECT_EQ(bare, 0u) << name << ": line feeds or carriage returns outside a CR LF";
        EXPECT_EQ(empty, 0u) << name << ": empty lines";
    }
}

TEST_F(DictionaryData, DictionaryLinesFollowTheLayout) {
    for (const auto& pair : Pairs) {
        std::set<std::string> seen;
        size_t shown = 0;
        // Returns false at the 20th fault, which ends the loop over this dictionary, so a badly
        // built file does not flood the output. The count starts again for the next dictionary.
        auto report = [&](const std::string& line, const char* why) {
            ADD_FAILURE() << pair.dictionary << ": " << why << ": " << line;
            return ++shown < 20;
        };
        for (const auto& line : File(pair.dictionary).lines) {
            size_t semicolon = line.find(';');
            if (semicolon == std::string::npos) {
                if (!report(line, "no ';'")) break;
                continue;
            }
            std::string head = line.substr(0, semicolon);
            std::vector<Group> groups;
            const char* why = nullptr;
            // The first rule broken names the fault, so a line is reported once. The order matters
            // for the insert into seen: a headword gets there after passing the rules on its form,
            // and the sense list is parsed last.
            if (head.empty()) why = "empty headword";
            else if (head.find(':') != std::string::npos) why = "':' in the headword";
            else if (head.front() == ' ' || head.back() == ' ' || head.find("  ") != std::string::npos)
                why = "headword with a leading, trailing or double blank";
            else if (LCase(head) != head) why = "headword with a capital";
            // The key index separates its keys with "*".
            else if (head.find('*') != std::string::npos) why = "'*' in the headword";
            else if (!seen.insert(head).second) why = "second line of the same headword";
            else if (!Parse_Senses(line.substr(semicolon + 1), groups)) why = "sense list out of layout";
            else {
                // Parse_Senses accepts 0 to 9 as the class digit; the narrower rule is applied
                // here, leaving 1 to 6, 8 and 9.
                for (const auto& g : groups)
                    if (g.digit == '0' || g.digit == '7') why = "class digit 0 or 7";
            }
            if (why != nullptr && !report(line, why)) break;
        }
    }
}

TEST_F(DictionaryData, PositionsPointAtLineStartsOfTheOtherWordList) {
    for (const auto& pair : Pairs) {
        const std::string& words = File(pair.word_list).bytes;
        size_t bad = 0, groups_seen = 0;
        for (const auto& line : File(pair.dictionary).lines) {
            std::vector<Group> groups;
            // Lists that do not parse are left to the layout test. In a line without ";", npos + 1
            // wraps to 0 and the whole line is tried as a list.
            if (!Parse_Senses(line.substr(line.find(';') + 1), groups)) continue;
            for (const auto& g : groups) {
                ++groups_seen;
                for (long p : g.positions) {
                    // Positions count from 1, so p - 1 is the byte pointed at and p - 2 the one
                    // before it. In "house\r\ncar\r\n" the starts are 1 and 8: for 8, byte 6 is
                    // the line feed and byte 7 the "c". Position 1 has no byte before it and is
                    // let through first; a carriage return at the start would mean an empty line.
                    bool ok = p >= 1 && static_cast<size_t>(p) <= words.size() &&
                              (p == 1 || words[p - 2] == '\n') && words[p - 1] != '\r';
                    // Every bad position is counted, but the first ten alone are printed.
                    if (!ok && ++bad <= 10) ADD_FAILURE() << pair.dictionary << ": position " << std::hex << p
                                                          << " is no line start of " << pair.word_list << ": " << line;
                }
            }
        }
        // Without this, a dictionary in which no list parses would pass with no position checked.
        EXPECT_GT(groups_seen, 0u);
        EXPECT_EQ(bad, 0u) << pair.dictionary;
    }
}

TEST_F(DictionaryData, KeyRunsStandTogetherAndFitTheBuckets) {
    for (const auto& pair : Pairs) {
        std::vector<std::string> run_keys;
        for (const auto& line : File(pair.dictionary).lines) {
            std::string key = Bucket_Key(line);
            // Neighbouring lines with the same key make one run, so a key that comes back later is
            // added a second time and is caught below.
            if (run_keys.empty() || key != run_keys.back()) run_keys.push_back(key);
        }
        EXPECT_LE(run_keys.size(), 30000u) << pair.dictionary << ": runs beyond the 30,000th are not loaded";
        std::map<std::string, size_t> first_run;
        std::map<std::string, size_t> first_run_of_two;
        for (size_t n = 0; n < run_keys.size(); ++n) {
            const std::string& key = run_keys[n];
            EXPECT_EQ(key.size(), 3u) << pair.dictionary << ": key '" << key << "' is not three characters";
            EXPECT_TRUE(first_run.emplace(key, n).second)
                << pair.dictionary << ": the lines of key '" << key << "' stand in two runs";
            // emplace keeps the earliest run for each two characters, which the check after the
            // loop compares with.
            first_run_of_two.emplace(key.substr(0, 2), n);
        }
        // A key ending in a blank is found by its first two characters alone.
        for (const auto& [key, n] : first_run) {
            // "ei ole" has the key "ei " but is searched as "ei". If the run of "ei;" or "eil"
            // came before it, the search would stop there and miss the line.
            if (key.size() == 3 && key[2] == ' ') {
                EXPECT_EQ(first_run_of_two[key.substr(0, 2)], n)
                    << pair.dictionary << ": key '" << key << "' comes after another key with its first two characters";
            }
        }
    }
}

// Every headword is found the way the look-up finds it: the first key of the
// index that begins with the word's selection key gives the bucket, and the
// word's line is the first of that bucket to begin with the word and ";".
TEST_F(DictionaryData, EveryHeadwordIsFoundInItsBucket) {
    for (const auto& pair : Pairs) {
        const auto& lines = File(pair.dictionary).lines;
        std::vector<size_t> run_of_line;
        std::unordered_map<std::string, size_t> first_run_with_prefix;
        std::string previous;
        size_t run = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string key = Bucket_Key(lines[i]);
            if (i == 0 || key != previous) {
                ++run;
                previous = key;
                // Registers each prefix of the key, and emplace lets the earliest run keep it. A
                // look-up in this map therefore gives the same run as a search for the first key
                // with that prefix: "tal" claims "t", "ta" and "tal" where they are still free.
                for (size_t n = 1; n <= key.size(); ++n) first_run_with_prefix.emplace(key.substr(0, n), run);
            }
            run_of_line.push_back(run);
        }
        std::unordered_map<std::string, size_t> first_line_of_head;
        size_t missed = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string head = lines[i].substr(0, lines[i].find(';'));
            first_line_of_head.emplace(head, i);
            auto found = first_run_with_prefix.find(Selection_Key(head));
            // Three things must hold: some key begins with the selection key, the first such key
            // is the run of this very line, and no earlier line has the same headword. A second
            // line of a headword counts as missed, as the look-up would stop at the first.
            bool ok = found != first_run_with_prefix.end() && found->second == run_of_line[i] &&
                      first_line_of_head[head] == i;
            if (!ok && ++missed <= 10) ADD_FAILURE() << pair.dictionary << ": not found by its key: " << head;
        }
        EXPECT_EQ(missed, 0u) << pair.dictionary;
    }
}

// The first translation of a common word is its most common sense.
TEST_F(DictionaryData, CommonWordsHaveTheirCommonSenseFirst) {
    struct Case {
        const char* dictionary;
        const char* word;  // Windows-1252
        // Null means that the entry's presence alone is checked, and the digit is then not used.
        const char* first;
        char digit;
    } cases[] = {
        {"Finnish.db", "talo", "house", '1'},
        {"Finnish.db", "olla", "be", '3'},
        {"Finnish.db", "hyv\xE4", "good", '5'},
        {"Finnish.db", "kirja", "book", '1'},
        {"Finnish.db", "ja", "and", '8'},
        {"Finnish.db", "ei", "no", '8'},
        {"Finnish.db", "on", "on", '9'},
        {"Finnish.db", "min\xE4", "i", '9'},
        {"Finnish.db", "se", "it", '9'},
        {"Finnish.db", "kuin", "as", '8'},
        {"Finnish.db", "voi", "can", '3'},
        {"Finnish.db", "mies", "man", '1'},
        {"Finnish.db", "maa", "country", '1'},
        {"Finnish.db", "vuosi", "year", '1'},
        {"Finnish.db", "kaksi", "two", '5'},
        {"Finnish.db", "sadan", "hundred", '4'},
        {"Finnish.db", "tehd\xE4", "make", '3'},
        {"Finnish.db", "ei ole", "is not", '9'},
        {"Finnish.db", "hyvin", "well", '5'},
        {"Finnish.db", "kaupunki", "city", '1'},
        {"Finnish.db", "suomi", "Finland", '2'},
        {"English.db", "house", "talo", '1'},
        {"English.db", "good", "hyv\xE4", '5'},
        {"English.db", "be", "olla", '3'},
        {"English.db", "book", "kirja", '1'},
        {"English.db", "and", "ja", '8'},
        {"English.db", "not", "ei", '8'},
        {"English.db", "i", "min\xE4", '9'},
        {"English.db", "their", "heid\xE4n", '9'},
        {"English.db", "can", "voi", '3'},
        {"English.db", "would", "olisi", '3'},
        {"English.db", "one", "yksi", '5'},
        {"English.db", "all", "kaikki", '9'},
        {"English.db", "want", "haluta", '3'},
        {"English.db", "work", "ty\xF6", '1'},
        {"English.db", "see", "n\xE4hd\xE4", '3'},
        {"English.db", "water", "vesi", '1'},
        {"English.db", "old", "vanha", '5'},
        {"English.db", "above # law", nullptr, 0},
    };
    // Headword to sense list for each dictionary. If a headword had two lines, emplace would keep
    // the first.
    std::map<std::string, std::map<std::string, std::string>> lines;
    for (const auto& pair : Pairs)
        for (const auto& line : File(pair.dictionary).lines)
            lines[pair.dictionary].emplace(line.substr(0, line.find(';')), line.substr(line.find(';') + 1));
    for (const auto& c : cases) {
        const auto& entries = lines[c.dictionary];
        auto found = entries.find(c.word);
        if (c.first == nullptr) {
            // A phrase with an article is stored with "#" in the article's place.
            EXPECT_NE(found, entries.end()) << c.dictionary << ": " << c.word;
            continue;
        }
        ASSERT_NE(found, entries.end()) << c.dictionary << ": " << c.word;
        std::vector<Group> groups;
        ASSERT_TRUE(Parse_Senses(found->second, groups)) << c.word;
        const char* word_list = std::string(c.dictionary) == "Finnish.db" ? "English.wds" : "finnish.wds";
        const std::string& words = File(word_list).bytes;
        // A list that parsed has at least one group with at least one position, so both indexes
        // exist.
        size_t p = static_cast<size_t>(groups[0].positions[0]);
        // Turns the position, counted from 1, into an index and takes the text up to the next CR
        // LF, so the whole word-list line must equal the expected word.
        std::string translation = words.substr(p - 1, words.find("\r\n", p - 1) - (p - 1));
        EXPECT_EQ(translation, c.first) << c.dictionary << ": " << c.word;
        EXPECT_EQ(groups[0].digit, c.digit) << c.dictionary << ": " << c.word;
    }
}

}  // namespace
}  // namespace kv
