// The indexes give what the plain searches give: word lists against the
// search of " w ", the dictionary's key and headword indexes against InStr,
// the word lists read from memory against the file, the synonym index against
// the search of the section, the irregular verbs' indexes against InStr, the
// counting pass of the data checks against the plain test, the literal lists'
// sets against the search of the list, the text comparisons against the
// standard ones, the searches of texts that begin with a blank against the
// standard search (Find_Text and the search of a framed word among them), the
// kept lower case of the newest token against LCase, the
// phrase keys passed over and the selection kept for a word's first
// characters against the look-up and the selection made anew. Texts are drawn
// at random from a few characters (those that frame words and lines among
// them), so every edge is met often.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "runtime/byte_search.h"
#include "engine/dictionary_index.h"
#include "engine/framed_key_index.h"
#include "engine/stem_rule_index.h"
#include "finnish_analysis/analyser/analyser_rules.h"
#include "finnish_analysis/analyser/kept_look_up.h"
#include "finnish_analysis/unknown_words/unknown_word.h"
#include "lexicon/data_file_checks.h"
#include "lexicon/phrase_keys.h"
#include "lookup/lookup_rules.h"
#include "runtime/files.h"
#include "segmentation/token_rewrites.h"
#include "lexicon/lexicon_fixture.h"
#include "finnish_english/postpositions/postposition_rows.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/scene.h"
#include "speed/postposition_rows_fixture.h"

namespace kv {
namespace {

using test::Crlf_Lines;
using test::Lexicon_Test;

std::string Random_Text(std::mt19937& random, const std::string& letters, size_t longest) {
    std::string s;
    const size_t length = random() % (longest + 1);
    for (size_t k = 0; k < length; ++k) s += letters[random() % letters.size()];
    return s;
}

bool Plain_Search(std::string_view w, std::string_view L, char frame) {
    return L.find(std::string(1, frame) + std::string(w) + frame) != std::string_view::npos;
}

TEST(Word_Lists, EveryTestGivesThePlainSearchWhateverBecomesOfTheList) {
    std::mt19937 random(13);
    Word_List list;
    for (int round = 0; round < 3000; ++round) {
        // The list is replaced, appended to, emptied, or given one character
        // in another's place (keeping its length).
        switch (random() % 5) {
            case 0: list = Random_Text(random, "aBb  ", 14); break;
            case 1: list += Random_Text(random, "aBb ", 4); break;
            case 2: {
                Text text = list;
                if (!text.empty()) text[random() % text.size()] = "aBb "[random() % 4];
                list = text;
                break;
            }
            case 3: if (random() % 4 == 0) list.clear(); break;
            default: break;
        }
        for (int k = 0; k < 6; ++k) {
            // (Words with blanks: each part must be a word of the list.)
            const std::string w = k == 4 ? Random_Text(random, "ab ", 5) : Random_Text(random, "ab", 3) + (k == 5 ? " a" : "");
            ASSERT_EQ(in_list(w, list), Plain_Search(w, list, ' ')) << "[" << w << "] in [" << list.str() << "]";
            ASSERT_EQ(in_list(w, list), in_list(w, std::string_view(list)));
            // The lower-cased list that the name tests read.
            ASSERT_EQ(list.Has_Lower_Case_Word(w), in_list(w, LCase(list))) << "[" << w << "] in [" << list.str() << "]";
        }
    }
    // A copy answers for its own text.
    list = " talo kissa ";
    Word_List copy = list;
    list = " koira ";
    EXPECT_TRUE(in_list("kissa", copy));
    EXPECT_FALSE(in_list("kissa", list));
    EXPECT_TRUE(ends_in_list("iso koira", 5, list));
}

// The irregular verbs' indexes of past forms ("#w,") and participles
// (",w%") against InStr, whatever becomes of the table between the searches.
TEST(Irregular_Verbs, ThePlacesOfBasePastFormsAndParticiplesAreThoseTheSearchFinds) {
    std::mt19937 random(61);
    Irregular_Verb_Table table;
    for (int round = 0; round < 3000; ++round) {
        switch (random() % 5) {
            case 0: table = Random_Text(random, "ab#,%*", 24); break;
            case 1: table += Random_Text(random, "ab#,%*", 6); break;
            case 2: if (random() % 4 == 0) table.clear(); break;
            case 3: {
                const Irregular_Verb_Table copy = table;
                table = "*go#went,gone%";
                table = copy;
                break;
            }
            default: break;
        }
        for (int k = 0; k < 6; ++k) {
            const std::string w = Random_Text(random, k == 5 ? "a#,%" : "ab", 3);
            ASSERT_EQ(table.Base_At(w), InStr(table, "*" + w + "#")) << "[" << w << "] in [" << table.str() << "]";
            ASSERT_EQ(table.Past_At(w), InStr(table, "#" + w + ",")) << "[" << w << "] in [" << table.str() << "]";
            ASSERT_EQ(table.Participle_At(w), InStr(table, "," + w + "%")) << "[" << w << "] in [" << table.str() << "]";
        }
    }
}

// The counting pass of the data-file checks and the search for a line's end
// (sixteen bytes at a time) against the plain test of each control character
// and the plain search, on bytes around the line ends, the control characters
// and the bytes of 0x80 and above, short and longer than a run of counts.
TEST(Data_Checks, TheLineEndsAreSoundAsThePlainTestOfEachControlCharacterFindsThem) {
    std::mt19937 random(67);
    auto sound = [](std::string_view b) {
        const size_t n = b.size();
        if (n < 2 || b[n - 2] != '\r' || b[n - 1] != '\n') return false;
        for (size_t i = 0; i < n; ++i) {
            if (static_cast<unsigned char>(b[i]) >= 0x20) continue;
            const bool cr_of_pair = b[i] == '\r' && i + 1 < n && b[i + 1] == '\n';
            const bool lf_of_pair = b[i] == '\n' && i > 0 && b[i - 1] == '\r';
            if (!cr_of_pair && !lf_of_pair) return false;
        }
        return true;
    };
    for (int round = 0; round < 3000; ++round) {
        const size_t longest = round % 100 == 0 ? 9000 : 80;
        std::string bytes;
        const size_t length = random() % (longest + 1);
        // Mostly sound lines, so that both answers are met.
        const bool mixed = round % 3 == 0;
        for (size_t k = 0; k < length; ++k) {
            if (!mixed && random() % 12 == 0) bytes += "\r\n";
            else bytes += (mixed ? "ab\r\n\x01\x9f\xe4 " : "ab \x9f\xe4\x7f")[random() % (mixed ? 8 : 6)];
        }
        if (random() % 4 != 0) bytes += "\r\n";
        ASSERT_EQ(Line_Ends_Sound(bytes), sound(bytes)) << round;
        // The search for a line's end, from every place.
        for (size_t from = 0; from <= bytes.size() + 1; from += 1 + random() % 7) {
            const size_t plain = from < bytes.size() ? bytes.find_first_of("\r\n", from) : std::string::npos;
            ASSERT_EQ(Find_Line_End(bytes, from), plain) << round << " from " << from;
        }
    }
}

TEST(Word_Lists, TheListOfWordsNotFoundAsItGrows) {
    // The list of words not found: "*" and its words, each after a "*",
    // tested with a "*" after its last word.
    std::mt19937 random(7);
    Word_Set set;
    Text list = "*";
    for (int round = 0; round < 3000; ++round) {
        switch (random() % 8) {
            case 0: list = "*"; break;
            case 1: list += Random_Text(random, "ab", 2); break;  // not a new word: the last one grows
            default: list += "*" + Random_Text(random, "ab", 3); break;
        }
        for (int k = 0; k < 4; ++k) {
            const std::string w = Random_Text(random, "ab", 3) + (k == 3 ? "*a" : "");
            ASSERT_EQ(set.Contains(list, w, '*', true), Plain_Search(w, list + "*", '*')) << w << " in " << list;
        }
    }
}

// Lists of many words of many lengths, appended to a word at a time, so that
// the set grows through several sizes: each word given, each word with a
// character changed or added, and words never given, against the search.
TEST(Word_Lists, LongListsGrownAWordAtATimeAnswerAsTheSearch) {
    std::mt19937 random(71);
    const std::string letters = "abcdeiknorst\xe4\xf6\xc4-'.";
    for (int run = 0; run < 6; ++run) {
        Word_List list(" ");
        Word_Set stars;
        Text star_list = "*";
        std::vector<std::string> given;
        for (int round = 0; round < 1500; ++round) {
            std::string w = Random_Text(random, letters, 1 + round % 11);
            if (w.empty()) w = "x";
            given.push_back(w);
            list += w + " ";
            star_list += "*" + w;
            std::vector<std::string> asked = {w, given[random() % given.size()], Random_Text(random, letters, 9),
                                              given[random() % given.size()] + letters[random() % letters.size()]};
            std::string changed = given[random() % given.size()];
            changed[random() % changed.size()] = letters[random() % letters.size()];
            asked.push_back(changed);
            for (const std::string& a : asked) {
                ASSERT_EQ(in_list(a, list), Plain_Search(a, list, ' ')) << "[" << a << "] run " << run;
                ASSERT_EQ(stars.Contains(star_list, a, '*', true), Plain_Search(a, star_list + "*", '*'))
                    << "[" << a << "] run " << run;
            }
        }
        // The whole list asked at once (the set built from it in one go).
        Word_List copy = list;
        for (const std::string& w : given) ASSERT_TRUE(in_list(w, copy)) << w;
    }
}

// The entries of a blank-delimited list one by one, as the analyser's rules
// read them: a blank at the start is skipped, two blanks hold an empty entry.
std::vector<std::string_view> Walked_Entries(std::string_view L) {
    std::vector<std::string_view> entries;
    size_t start = L.empty() || L[0] != ' ' ? 0 : 1;
    while (start < L.size()) {
        size_t end = L.find(' ', start);
        if (end == std::string_view::npos) end = L.size();
        entries.push_back(L.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}
bool Walked_Entry(std::string_view L, std::string_view e) {
    const auto entries = Walked_Entries(L);
    return std::find(entries.begin(), entries.end(), e) != entries.end();
}

TEST(Ending_Tests, AWordOrItsLastCharactersAreAnEntryAsTheWalkOverTheListFindsThem) {
    using analysis::Ending_Holds;
    using analysis::Match;
    std::mt19937 random(29);
    for (int round = 0; round < 20000; ++round) {
        const std::string list = Random_Text(random, "ab  ", 12);
        const std::string word = Random_Text(random, "ab ", 5);
        ASSERT_EQ(Ending_Holds(word, list.c_str(), Match::Word, 0), Walked_Entry(list, word))
            << "[" << word << "] in [" << list << "]";
        for (long k = 0; k <= 4; ++k) {
            // k = 0: as many characters as the list's longest entry has.
            size_t n = static_cast<size_t>(k);
            if (k == 0)
                for (std::string_view e : Walked_Entries(list)) n = std::max(n, e.size());
            const std::string tail = word.size() > n ? word.substr(word.size() - n) : word;
            ASSERT_EQ(Ending_Holds(word, list.c_str(), Match::End, k), Walked_Entry(list, tail))
                << "[" << word << "] " << k << " in [" << list << "]";
        }
    }
}

// A list and a word for one round of the tests of a row's sets: of few
// letters (the sets hold often) or of many (they fail often); the word of
// every fourth round is a tail of the list itself.
struct List_And_Word {
    std::string list;
    std::string word;
};
List_And_Word Random_List_And_Word(std::mt19937& random, int round) {
    static const std::string alphabets[] = {"ab  ", "abcdefghijklmnopqrstuvwxyz\xE4\xF6 ", "ai\xE4n  t"};
    const std::string& letters = alphabets[round % 3];
    List_And_Word drawn;
    drawn.list = Random_Text(random, letters, 16);
    drawn.word = Random_Text(random, letters, 6);
    if (round % 4 == 0 && !drawn.list.empty()) drawn.word = drawn.list.substr(random() % drawn.list.size());
    return drawn;
}

// A row's list turns words away by its sets of characters and pairs before
// the search: it must never turn away one that the search finds, in any way
// of matching, whatever the list's blanks and however many characters are
// tested. (Few letters make the sets hold often; many make them fail often.)
TEST(Ending_Tests, ARowsListGivesWhatTheSearchOfItsTextGives) {
    using analysis::Ending_Holds;
    using analysis::Ending_List;
    using analysis::Match;
    std::mt19937 random(31);
    for (int round = 0; round < 20000; ++round) {
        const auto [list, word] = Random_List_And_Word(random, round);
        const Ending_List row_list(list.c_str());
        for (Match m : {Match::Word, Match::End, Match::Part, Match::Tail, Match::Always})
            for (long k = 0; k <= 4; ++k) {
                const bool searched = Ending_Holds(word, list.c_str(), m, k);
                ASSERT_EQ(Ending_Holds(word, row_list, m, k), searched)
                    << "[" << word << "] " << static_cast<int>(m) << " " << k << " in [" << list << "]";
                // A row that an index has let through is tested by the search alone.
                ASSERT_EQ(analysis::Ending_Holds_Let_Through(word, row_list, m, k), searched)
                    << "[" << word << "] " << static_cast<int>(m) << " " << k << " in [" << list << "]";
            }
    }
}

// A run of rows passes over a row by the last characters of the word, worked
// out once: only where the row's own ending test fails, in any way of
// matching and for any number of characters tested.
TEST(Ending_Tests, ARunOfRowsPassesOverOnlyRowsWhoseTestFails) {
    using analysis::Ending_Holds;
    using analysis::Match;
    using analysis::Row;
    using analysis::Word_End;
    std::mt19937 random(37);
    for (int round = 0; round < 20000; ++round) {
        const auto [list, word] = Random_List_And_Word(random, round);
        const Word_End end(word);
        for (Match m : {Match::Word, Match::End, Match::Part, Match::Tail, Match::Always})
            for (long k = -1; k <= 4; ++k) {
                const Row row{.n = 0, .list = list.c_str(), .match = m, .k = k};
                // (Through the row's filter, and from its list.)
                if (!end.May_Hold(row) || !end.May_Hold(row.list, m, k) || !row.list.May_Be_Whole_Entry(word, m, k)) {
                    ASSERT_FALSE(Ending_Holds(word, list.c_str(), m, k))
                        << "[" << word << "] " << static_cast<int>(m) << " " << k << " in [" << list << "]";
                }
            }
    }
}

// The test of an end or of the whole word by the places of the entries'
// whole texts finds every entry of one to eight characters, and passes longer
// ones to the search, at the lengths where a slip of one character shows.
TEST(Ending_Tests, AnEntryIsFoundByItsWholeTextAtEveryLength) {
    using analysis::Ending_Holds;
    using analysis::Ending_List;
    using analysis::Match;
    static constexpr const char* list = " a ssa issa talossa kaupassa talossani kaupoissani ";
    const Ending_List row_list(list);
    struct Case {
        const char* word;
        Match match;
        long k;
        bool holds;
    };
    const Case cases[] = {
        {"a", Match::Word, 0, true},         {"ssa", Match::Word, 0, true},
        {"talossa", Match::Word, 0, true},   {"kaupassa", Match::Word, 0, true},
        {"talossani", Match::Word, 0, true}, {"kaupoissani", Match::Word, 0, true},
        {"aupassa", Match::Word, 0, false},  {"kaupass", Match::Word, 0, false},
        {"talossa", Match::End, 3, true},    {"talossa", Match::End, 4, false},
        {"talossa", Match::End, 5, false},   {"kaupassa", Match::End, 8, true},
        {"ekaupassa", Match::End, 8, true},  {"ekaupassa", Match::End, 9, false},
        {"italossani", Match::End, 9, true}, {"kaupoissani", Match::End, 0, true},
        {"pa", Match::End, 1, true},         {"pa", Match::End, 2, false},
        {"", Match::End, 2, false},          {"", Match::Word, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ending_Holds(c.word, row_list, c.match, c.k), c.holds) << c.word << " " << c.k;
        EXPECT_EQ(Ending_Holds(c.word, list, c.match, c.k), c.holds) << c.word << " " << c.k;
        if (c.holds) {
            EXPECT_TRUE(row_list.May_Be_Whole_Entry(c.word, c.match, c.k)) << c.word << " " << c.k;
        }
    }
}

// The rows after one that changed the word and went on see the new word.
TEST(Ending_Tests, ARowThatChangesTheWordIsFollowedByRowsOnTheNewWord) {
    using analysis::Match;
    using analysis::Row;
    static const Row rows[] = {
        {.n = 1, .list = " ssa ", .then = [](Engine& E) {
             E.Current_Word = "talot";
             return Flow::Go_On;
         }},
        {.n = 2, .list = " ssa ", .then = [](Engine& E) {
             E.Current_Word = "wrong";
             return Flow::Finished;
         }},
        {.n = 3, .list = " t ", .then = [](Engine& E) {
             E.Current_Word += "+";
             return Flow::Finished;
         }},
    };
    Engine E;
    E.Current_Word = "talossa";
    EXPECT_EQ(analysis::Run_Rows(E, rows), Flow::Finished);
    EXPECT_EQ(E.Current_Word, "talot+");
    E.Current_Word = "talo";
    EXPECT_EQ(analysis::Run_Rows(E, rows), Flow::Go_On);
    EXPECT_EQ(E.Current_Word, "talo");
    // The same in a table that runs through its index (two rows or more):
    // rows that no word here meets around them.
    static const Row indexed[] = {
        {.n = 1, .list = " qq "}, {.n = 2, .list = " ssa ", .then = [](Engine& E) {
             E.Current_Word = "talot";
             return Flow::Go_On;
         }},
        {.n = 3, .list = " qq "}, {.n = 4, .list = " ssa ", .then = [](Engine& E) {
             E.Current_Word = "wrong";
             return Flow::Finished;
         }},
        {.n = 5, .list = " qq "}, {.n = 6, .list = " qq ", .match = Match::Part},
        {.n = 7, .list = " t ", .then = [](Engine& E) {
             E.Current_Word += "+";
             return Flow::Finished;
         }},
        {.n = 8, .list = " qq "},
    };
    E.Current_Word = "talossa";
    EXPECT_EQ(analysis::Run_Rows(E, indexed), Flow::Finished);
    EXPECT_EQ(E.Current_Word, "talot+");
    E.Current_Word = "talo";
    EXPECT_EQ(analysis::Run_Rows(E, indexed), Flow::Go_On);
    EXPECT_EQ(E.Current_Word, "talo");
}

// The index of a table of rows lets through, for every word, the rows whose
// filters let it through one by one, and of a word of three characters or
// more only those whose sets of three characters hold its last three, never
// one whose ending test holds: tables of 2 to 64 rows of every way of
// matching, lists and words drawn at random.
TEST(Ending_Tests, ATablesIndexLetsThroughTheRowsThatTheirFiltersLetThrough) {
    using analysis::Match;
    using analysis::Row;
    using analysis::Word_End;
    std::mt19937 random(71);
    Engine E;
    // Every table and list kept to the end (the index knows a table by its
    // place).
    std::vector<std::vector<Row>> tables;
    std::vector<std::string> lists;
    tables.reserve(300);
    lists.reserve(300 * 64);
    const Match matches[] = {Match::Word, Match::End, Match::Part, Match::Tail, Match::Always};
    for (int t = 0; t < 300; ++t) {
        std::vector<Row>& rows = tables.emplace_back();
        const size_t n = 2 + random() % 63;
        for (size_t k = 0; k < n; ++k) {
            lists.push_back(Random_Text(random, "abcd  ", 14));
            rows.push_back(Row{.n = static_cast<int>(k), .list = lists.back().c_str(),
                               .match = matches[random() % 5], .k = static_cast<long>(random() % 5) - 1});
        }
        const Row_Table masks = analysis::Masks_Of(E, rows.data(), rows.size());
        for (int w = 0; w < 40; ++w) {
            // (Letters that no list holds, of other low bits, a character
            // above 127 among them: the mask of a word's last character.)
            const std::string word = Random_Text(random, "abcdz\xF6 ", 4);
            const Word_End end(word);
            // A word of three characters or more also meets the row's sets
            // of three characters where its ending test asks them: of the
            // entries' last three (a whole word, or a tested end of three or
            // more) or of the list's text (a tested part of three or more).
            auto three_hold = [&](const Row& r) {
                if (word.size() < 3) return true;
                const size_t tested = r.k > 0 ? static_cast<size_t>(r.k) : r.list.longest;
                switch (r.match) {
                    case Match::Word: return analysis::Ending_List::Has_3(r.list.entry_ends_3, word);
                    case Match::End: return tested < 3 || analysis::Ending_List::Has_3(r.list.entry_ends_3, word);
                    case Match::Part:
                    case Match::Tail: return tested < 3 || analysis::Ending_List::Has_3(r.list.triples, word);
                    default: return true;
                }
            };
            uint64_t one_by_one = 0;
            for (size_t k = 0; k < n; ++k)
                if (end.May_Hold(rows[k]) && three_hold(rows[k])) one_by_one |= uint64_t{1} << k;
            const uint64_t let_through = end.Rows_Let_Through(masks);
            ASSERT_EQ(let_through, one_by_one) << "[" << word << "] table " << t;
            // The places that a run of the table works out give the same.
            ASSERT_EQ(analysis::Word_Places(word).Rows_Let_Through(masks), let_through) << "[" << word << "] table " << t;
            // Never a row whose ending test holds turned away.
            for (size_t k = 0; k < n; ++k)
                if (analysis::Ending_Holds(word, rows[k].list, rows[k].match, rows[k].k)) {
                    ASSERT_NE(let_through >> k & 1, 0u) << "[" << word << "] row " << k << " of table " << t;
                }
        }
    }
    // Asked again in another order, each table gets its own index (the
    // index knows a table by its address), and what it lets through is what
    // it let through when the table was new (the indexes of the tables that
    // came after were laid beside it).
    std::vector<size_t> first(tables.size());
    for (size_t t = 0; t < tables.size(); ++t) first[t] = analysis::Masks_Of(E, tables[t].data(), tables[t].size()).number;
    for (int k = 0; k < 3000; ++k) {
        const size_t t = random() % tables.size();
        const Row_Table again = analysis::Masks_Of(E, tables[t].data(), tables[t].size());
        ASSERT_EQ(again.number, first[t]) << "table " << t;
        Row_Masks built;
        for (size_t r = 0; r < tables[t].size(); ++r) {
            analysis::Add_To_Masks(built, r, tables[t][r].filter);
            analysis::Add_Triples_To_Masks(built, r, tables[t][r].list, tables[t][r].match, tables[t][r].k);
        }
        const std::string word = Random_Text(random, "abcd ", 4);
        const Word_End end(word);
        uint64_t plain = built.all;
        if (word.size() >= 2) {
            plain = built.by_pair[std::countr_zero(end.pair)] | built.by_alone[std::countr_zero(end.alone)] |
                    built.by_letter[std::countr_zero(end.letter)] | built.always;
            if (word.size() >= 3) plain &= built.by_triple[end.triple];
        }
        ASSERT_EQ(end.Rows_Let_Through(again), plain) << "[" << word << "] table " << t;
    }
}

// The rules of a stem-alternation row found by their ending are those that
// the searches of the row for "/" + ending + "#" find one after another, in
// their order, however the row changes between questions.
TEST(Stem_Rule_Index, TheRulesOfAnEndingAreThoseTheSearchesOfTheRowFind) {
    std::mt19937 random(41);
    Stem_Rule_Index index;
    std::string rules;
    for (int round = 0; round < 20000; ++round) {
        if (round % 7 == 0) rules = Random_Text(random, "ab/#", 24);
        else if (round % 7 == 1) rules += Random_Text(random, "ab/#", 4);
        const std::string ending = Random_Text(random, "ab/#", 3);
        const std::string pattern = "/" + ending + "#";
        std::vector<uint32_t> searched;
        for (long at = InStr(rules, pattern); at > 0; at = InStr(at + 2, rules, pattern))
            searched.push_back(static_cast<uint32_t>(at));
        const std::vector<uint32_t>* found = index.Positions(rules, ending);
        if (ending.empty() || ending.find_first_of("/#") != std::string::npos) {
            ASSERT_EQ(found, nullptr) << "[" << ending << "] in [" << rules << "]";
            continue;
        }
        ASSERT_NE(found, nullptr);
        ASSERT_EQ(*found, searched) << "[" << ending << "] in [" << rules << "]";
    }
}

// A row held by the count of its last change: however the row is written
// (assigned, changed in one character to the same length, copied from
// another row, and a row made anew in its place), the index answers as the
// searches of the row's text do.
TEST(Stem_Rule_Index, ARowHeldByItsCountIsTheRowAsWrittenLast) {
    std::mt19937 random(43);
    Stem_Rule_Index index;
    Counted_Text row, other;
    for (int round = 0; round < 20000; ++round) {
        switch (round % 6) {
            case 0: row = Random_Text(random, "ab/#", 24); break;
            case 1:
                if (!row.empty()) {
                    Text changed = row.str();
                    changed[random() % changed.size()] = "ab/#"[random() % 4];
                    row = changed;
                }
                break;
            case 2: other = Random_Text(random, "ab/#", 24); row = other; break;
            case 3: row = Counted_Text(); row = Random_Text(random, "ab/#", 24); break;
            default: break;
        }
        const std::string ending = Random_Text(random, "ab/#", 3);
        if (ending.empty() || ending.find_first_of("/#") != std::string::npos) continue;
        const std::string pattern = "/" + ending + "#";
        std::vector<uint32_t> searched;
        for (long at = InStr(row.str(), pattern); at > 0; at = InStr(at + 2, row.str(), pattern))
            searched.push_back(static_cast<uint32_t>(at));
        index.Hold(row.str(), row.Changes());
        const std::vector<uint32_t>* found = index.Held_Positions(ending);
        ASSERT_NE(found, nullptr);
        ASSERT_EQ(*found, searched) << "[" << ending << "] in [" << row.str() << "]";
    }
}

// The case maps pass over eight bytes at a time that hold no letter to map:
// every text gives what the map of its bytes one by one gives, whatever its
// length and wherever its letters stand.
TEST(Case_Maps, ATextMapsAsItsBytesOneByOne) {
    auto lower = [](unsigned char c) -> unsigned char {
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 32);
        if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
        return c == 0x9F ? 0xFF : c;
    };
    auto upper = [](unsigned char c) -> unsigned char {
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<unsigned char>(c - 32);
        if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 16);
        return c == 0xFF ? 0x9F : c;
    };
    std::mt19937 random(47);
    // Mostly plain lower-case or upper-case text, with bytes of every value
    // (the edges of the ranges among them) here and there.
    const std::string edges = "@AZ[`az{\x7F\x80\x8A\x8C\x8E\x9A\x9C\x9E\x9F\xBF\xC0\xD7\xDE\xDF\xE0\xF7\xFE\xFF";
    for (int round = 0; round < 20000; ++round) {
        static const char* const Letters[] = {"abcxyz .-", "ABCXYZ .-", "aBcXyZ .-"};
        std::string s = Random_Text(random, Letters[round % 3], 40);
        for (int k = random() % 3; k > 0 && !s.empty(); --k) {
            const char c = round % 3 ? edges[random() % edges.size()] : static_cast<char>(random() % 256);
            s[random() % s.size()] = c;
        }
        std::string want_lower = s, want_upper = s;
        for (char& c : want_lower) c = static_cast<char>(lower(static_cast<unsigned char>(c)));
        for (char& c : want_upper) c = static_cast<char>(upper(static_cast<unsigned char>(c)));
        ASSERT_EQ(LCase(s), want_lower) << s;
        ASSERT_EQ(UCase(s), want_upper) << s;
        // In a text's own room: after a prefix that stays as it is, and from
        // a view of the text itself.
        const std::string prefix = Random_Text(random, "AB\xC4", 20);
        Text appended = prefix;
        Append_LCase(appended, s);
        ASSERT_EQ(appended, prefix + want_lower) << prefix << "|" << s;
        Text assigned = "XX" + s;
        Assign_LCase(assigned, std::string_view(assigned).substr(2));
        ASSERT_EQ(assigned, want_lower) << s;
    }
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(Lower_Byte(static_cast<unsigned char>(c)), lower(static_cast<unsigned char>(c))) << c;
        EXPECT_EQ(Upper_Byte(static_cast<unsigned char>(c)), upper(static_cast<unsigned char>(c))) << c;
    }
}

// A text's lower case compared without making it: Lower_Case_Is(s, t) is
// LCase(s) == t and Same_Lower_Case(a, b) is LCase(a) == LCase(b), for texts
// of every case, bytes from 128 that the maps change (and those they do
// not), a t that holds capitals (which no lower case equals), lengths that
// differ.
TEST(Case_Maps, ALowerCaseComparedInPlaceIsTheComparisonOfLCase) {
    std::mt19937 random(53);
    const std::string letters = "aAbB\xC4\xE4\xD6\xF6\x8A\x9A\x9F\xFF\xD7\xF7 ";
    for (int round = 0; round < 40000; ++round) {
        const Text a = Random_Text(random, letters, 5);
        const Text b = random() % 3 == 0 ? LCase(a) : random() % 2 ? UCase(a) : Random_Text(random, letters, 5);
        ASSERT_EQ(Lower_Case_Is(a, b), LCase(a) == b) << "[" << a << "] [" << b << "]";
        ASSERT_EQ(Same_Lower_Case(a, b), LCase(a) == LCase(b)) << "[" << a << "] [" << b << "]";
    }
}

// not_upper_first reads the first byte's lower case in place: it holds
// where the first character as a text equals its LCase, for every byte,
// for texts of one character and longer, and for "".
TEST(Case_Maps, NotUpperFirstIsTheFirstCharacterEqualToItsLowerCase) {
    std::vector<Text> texts = {Text()};
    for (int c = 0; c < 256; ++c) {
        texts.push_back(Text(1, static_cast<char>(c)));
        texts.push_back(Text(1, static_cast<char>(c)) + "Ab");
    }
    for (const Text& x : texts) {
        const Text first = x.substr(0, 1);
        ASSERT_EQ(stage::not_upper_first(x), first == LCase(first)) << "[" << x << "]";
    }
}

// A literal list's set turns away only words that the search does not find:
// words cut from the lists themselves (so that many are found), words drawn
// from their characters, with blanks, empty.
TEST(Literal_Lists, AWordIsInTheListAsTheSearchOfTheListFindsIt) {
    static constexpr Literal_Words Lists[] = {
        " on ei ",
        " peri perittiin peri\xE4 ",
        " a ab ba abba b ",
        "ab ba ",  // its first word without a blank before it
        " ab ba",  // its last without one after it
        "  a  b  ",
        " ",
        "",
        " kello  kellon kellot\0 ab ",  // read as far as its NUL
        // words and runs of words of more than eight and sixteen characters
        " ensimm\xE4isell\xE4 kerralla ep\xE4j\xE4rjestelm\xE4llisyys a b ",
    };
    std::mt19937 random(61);
    for (const Literal_Words& L : Lists) {
        const std::string text(L.text());
        std::vector<std::string> words;
        for (size_t i = 0; i < text.size(); ++i)
            for (size_t n = 0; i + n <= text.size() && n < 24; ++n) words.push_back(text.substr(i, n));
        for (int k = 0; k < 400; ++k) words.push_back(Random_Text(random, "ab\xE4 ikn", 5));
        for (const std::string& w : words)
            ASSERT_EQ(in_list(w, L), Plain_Search(w, text, ' ')) << "[" << w << "] in [" << text << "]";
    }
    EXPECT_EQ(Lists[8].text().size(), 21u);
    EXPECT_FALSE(in_list("ab", Lists[8]));
}

// A blank is found in a word of any length wherever it stands, and a byte
// next to it in value (or a NUL) is never taken for one.
TEST(Literal_Lists, ABlankIsFoundInAWordWhereverItStands) {
    const char others[] = {'a', '\x1F', '!', '\0', '\xA0', '\xE4'};
    for (size_t n = 0; n <= 20; ++n)
        for (const char other : others) {
            const std::string plain(n, other);
            ASSERT_FALSE(Word_Has_Blank(plain)) << n << " " << int(other);
            for (size_t at = 0; at < n; ++at) {
                std::string w = plain;
                w[at] = ' ';
                ASSERT_TRUE(Word_Has_Blank(w)) << n << " at " << at;
                // only the view's bytes are read: a blank just after it is not its
                ASSERT_FALSE(Word_Has_Blank(std::string_view(w.data(), at))) << n << " " << at;
            }
        }
}

// A text equals a C string or another text exactly where the standard
// comparison says so (a byte that differs, a length that differs, a NUL).
TEST(Text_Equality, TextsAreEqualAsTheirStandardComparisonSays) {
    std::mt19937 random(67);
    for (int round = 0; round < 20000; ++round) {
        Text a = Random_Text(random, "aA\xE4", 4);
        Text b = random() % 4 == 0 ? a : Random_Text(random, "aA\xE4", 4);
        if (random() % 8 == 0) a.push_back('\0');
        ASSERT_EQ(a == b, a.compare(b) == 0) << a << " | " << b;
        ASSERT_EQ(a == b.c_str(), a.compare(b.c_str()) == 0) << a << " | " << b;
        ASSERT_EQ(b.c_str() == a, a.compare(b.c_str()) == 0) << a << " | " << b;
        ASSERT_EQ(a != b, a.compare(b) != 0) << a << " | " << b;
    }
    EXPECT_TRUE(Text() == "");
    EXPECT_FALSE(Text("on") == "o");
    EXPECT_FALSE(Text("o") == "on");
}

// A text begins and ends with another where the standard comparison says so,
// and where Right or Left of the other's length equals it: texts of up to
// twenty characters that differ in their first, middle or last byte, the
// empty text; the code tail with a literal and a view.
TEST(Text_Equality, BeginningsAndEndingsAreThoseOfTheStandardComparison) {
    std::mt19937 random(73);
    for (int round = 0; round < 20000; ++round) {
        const Text w = Random_Text(random, "ab\xE4", 20);
        Text e = random() % 3 == 0 ? Random_Text(random, "ab\xE4", 12) : w.substr(random() % (w.size() + 1));
        Text b = w.substr(0, random() % (w.size() + 1));
        if (!e.empty() && random() % 2 == 0) e[random() % e.size()] = "ab\xE4"[random() % 3];
        if (!b.empty() && random() % 2 == 0) b[random() % b.size()] = "ab\xE4"[random() % 3];
        ASSERT_EQ(ends_with(w, e), std::string_view(w).ends_with(e)) << w << " | " << e;
        ASSERT_EQ(begins_with(w, b), std::string_view(w).starts_with(b)) << w << " | " << b;
        ASSERT_EQ(begins_with(w, e), std::string_view(w).starts_with(e)) << w << " | " << e;
        // (The rules test a text's last or first characters so instead of
        // comparing Right or Left of the literal's length with it.)
        ASSERT_EQ(ends_with(w, e), Right(w, Len(e)) == e) << w << " | " << e;
        ASSERT_EQ(begins_with(w, b), Left(w, Len(b)) == b) << w << " | " << b;
    }
    Engine E;
    E.Class_Codes = "010588";
    EXPECT_TRUE(E.code_tail("88") && E.code_tail("0588") && E.code_tail("") && E.code_tail(std::string_view("10588")));
    EXPECT_FALSE(E.code_tail("89") || E.code_tail("1588") || E.code_tail("99010588"));
}

// InStr and Replace find a text where the standard search finds it, the
// texts that begin with a blank (searched by their rest) among them: blanks
// at the start, the end and side by side, a text longer than the one
// searched, every place to start from.
TEST(Text_Search, ATextIsFoundWhereTheStandardSearchFindsIt) {
    std::mt19937 random(29);
    for (int round = 0; round < 20000; ++round) {
        const Text s = Random_Text(random, "ab  ", 12);
        const Text t = (random() % 3 ? Text(" ") : Text()) + Random_Text(random, "ab ", 3);
        const long start = 1 + static_cast<long>(random() % (s.size() + 2));
        long plain = 0;
        if (!s.empty() && start <= Len(s)) {
            const size_t p = s.find(t, static_cast<size_t>(start - 1));
            plain = t.empty() ? start : p == Text::npos ? 0 : static_cast<long>(p) + 1;
        }
        ASSERT_EQ(InStr(start, s, t), plain) << "[" << s << "] [" << t << "] from " << start;
        if (t.empty()) continue;
        Text replaced;
        size_t from = 0;
        for (size_t hit = s.find(t); hit != Text::npos; from = hit + t.size(), hit = s.find(t, from))
            replaced += s.substr(from, hit - from) + "X";
        replaced += s.substr(std::min(from, s.size()));
        ASSERT_EQ(Replace(s, t, "X"), s.size() < t.size() ? s : replaced) << "[" << s << "] [" << t << "]";
    }
}

// Find_Text gives the standard search's place from every place to start
// from, beyond the end among them: texts that begin with a blank followed by
// another character (found by that character), blanks alone or side by side,
// one character, empty, longer than the text searched.
TEST(Text_Search, FindTextGivesTheStandardSearchsPlace) {
    std::mt19937 random(31);
    for (int round = 0; round < 40000; ++round) {
        const Text s = Random_Text(random, "ab  \xE4", 24);
        const Text t = (random() % 2 ? Text(" ") : Text()) + Random_Text(random, "ab \xE4", 4);
        const size_t from = random() % (s.size() + 3);
        ASSERT_EQ(Find_Text(s, t, from), std::string_view(s).find(t, from))
            << "[" << s << "] [" << t << "] from " << from;
    }
    // Texts long enough to be read sixteen or thirty-two places at a time, the last block
    // over places read already: texts framed by blanks on both sides or one,
    // longer than eight characters, each place to start from up to the end.
    for (int round = 0; round < 40000; ++round) {
        const Text s = Random_Text(random, "ab  ä", round % 2 ? 70 : 150);
        Text t = Random_Text(random, "ab ä", 1 + random() % 12);
        if (random() % 2) t = " " + t;
        if (random() % 2) t += " ";
        if (random() % 4 == 0 && s.size() > 4) t = s.substr(random() % s.size(), 1 + random() % 12);
        const size_t from = random() % (s.size() + 2);
        ASSERT_EQ(Find_Text(s, t, from), std::string_view(s).find(t, from))
            << "[" << s << "] [" << t << "] from " << from;
    }
}

// ends_in_list reads the word's last characters in place: it gives the
// search of Right(w, k) for every k up to past the word's length.
TEST(Text_Search, AnEndingIsInTheListAsTheSearchOfRightFindsIt) {
    std::mt19937 random(43);
    for (int round = 0; round < 20000; ++round) {
        const Text list = Random_Text(random, "ab  ", 20);
        const Text w = Random_Text(random, "ab", 5);
        const long k = static_cast<long>(random() % (w.size() + 3));
        ASSERT_EQ(ends_in_list(w, k, list), in_list_text(Right(w, k), list)) << "[" << w << "] " << k << " [" << list << "]";
    }
}

// Mid_View reads what Mid gives and faults where Mid faults: every start
// from before the text to past its end, lengths from below 0 to past it.
TEST(Text_Search, MidViewReadsWhatMidGives) {
    for (const Text& s : {Text(), Text("a"), Text("g1  pr"), Text("\xE4\xF6 Nu")}) {
        for (long start = -1; start <= Len(s) + 2; ++start) {
            for (long length = -1; length <= Len(s) + 2; ++length) {
                Text plain, viewed;
                bool plain_faults = false, view_faults = false;
                try {
                    plain = Mid(s, start, length);
                } catch (const Fault&) {
                    plain_faults = true;
                }
                try {
                    viewed = Text(Mid_View(s, start, length));
                } catch (const Fault&) {
                    view_faults = true;
                }
                ASSERT_EQ(view_faults, plain_faults) << "[" << s << "] " << start << " " << length;
                ASSERT_EQ(viewed, plain) << "[" << s << "] " << start << " " << length;
            }
        }
    }
}

// A word stands framed in a list (blanks or stars) where the search of the
// framed word finds it: words with the frame inside, at the list's ends,
// words of one character, empty words, lists shorter than the word.
TEST(Text_Search, AFramedWordIsFoundWhereTheSearchOfItFramedFindsIt) {
    std::mt19937 random(41);
    for (int round = 0; round < 40000; ++round) {
        const char frame = round % 2 ? ' ' : '*';
        const std::string letters = std::string("ab") + frame + frame;
        // (Lists long enough for the blocks of sixteen places, and short ones.)
        const Text list = Random_Text(random, letters, round % 3 == 0 ? 90 : 30);
        const Text w = random() % 3 == 0 && list.size() > 2
                           ? list.substr(random() % list.size(), random() % 5)
                           : Random_Text(random, std::string("ab") + (random() % 4 ? 'a' : frame), 3);
        const bool found = frame == ' ' ? in_list_text(w, list) : in_star_list(w, list);
        ASSERT_EQ(found, Plain_Search(w, list, frame)) << "[" << w << "] in [" << list << "]";
    }
}

// A code is found in a text of codes at the first code position (odd, from
// 1) where it stands, as the walk over the code positions finds it: codes of
// one to four characters, every place to start from.
TEST(Text_Search, ACodeIsFoundAtTheFirstCodePositionWhereItStands) {
    std::mt19937 random(37);
    for (int round = 0; round < 20000; ++round) {
        const Text codes = Random_Text(random, "0178", round % 2 ? 14 : 20);
        const Text c = Random_Text(random, "0178", 1 + random() % 4);
        // (A fourth of the texts searched from their first position, as
        // most searches are.)
        const long from = round % 4 == 0 ? 1 : 1 + static_cast<long>(random() % (codes.size() + 2));
        long plain = 0;
        if (!c.empty())
            for (size_t i = static_cast<size_t>(from - 1 + (from - 1) % 2); i + c.size() <= codes.size(); i += 2)
                if (codes.compare(i, c.size(), c) == 0) {
                    plain = static_cast<long>(i) + 1;
                    break;
                }
        ASSERT_EQ(find_code(codes, c, from), plain) << "[" << codes << "] [" << c << "] from " << from;
    }
    // Longer texts of codes, a code of two characters (the commonest) that
    // also stands at separator positions (odd offsets) beside its code
    // positions.
    for (int round = 0; round < 20000; ++round) {
        const Text codes = Random_Text(random, "0178", 48);
        const Text c = Random_Text(random, "0178", 2);
        if (c.size() != 2) continue;
        const long from = 1 + static_cast<long>(random() % (codes.size() + 2));
        long plain = 0;
        for (size_t i = static_cast<size_t>(from - 1 + (from - 1) % 2); i + 2 <= codes.size(); i += 2)
            if (codes.compare(i, 2, c) == 0) {
                plain = static_cast<long>(i) + 1;
                break;
            }
        ASSERT_EQ(find_code(codes, c, from), plain) << "[" << codes << "] [" << c << "] from " << from;
    }
}

// The tokeniser, post-editing and the join replace only where the search
// finds the find text: Replace gives back the text unchanged wherever the
// search finds nothing.
TEST(Text_Search, AReplacementWhoseTextIsNotFoundLeavesTheText) {
    std::mt19937 random(79);
    int missed = 0;
    for (int round = 0; round < 20000; ++round) {
        const Text s = Random_Text(random, "ab \xE4", 12);
        const Text find = Random_Text(random, "ab \xE4", 3);
        const Text with = Random_Text(random, "ab", 3);
        if (find.empty() || Find_Text(s, find, 0) != std::string_view::npos) continue;
        ++missed;
        ASSERT_EQ(Replace(s, find, with), s) << "[" << s << "] [" << find << "] [" << with << "]";
    }
    ASSERT_GT(missed, 1000);
}

// A slot is in a literal list of words one blank apart as in_list finds it,
// the separator slots turned away without a search among them.
TEST(Literal_Lists, ASlotIsInAListOfSingleBlanksAsInListFindsIt) {
    static constexpr Literal_Words Lists[] = {" has have is ", " the of to in at ", " min\xE4 sin\xE4 me he h\xE4n se "};
    const char* const slots[] = {"", " ", "  ", ", ", " is", "is ", " is ", "is", "has have", "have is", "the of",
                                 "h\xE4n", "h\xE4n ", "se", "s", "sem", "of to in", "at", " at", "at  ", "\n"};
    std::mt19937 random(83);
    std::vector<Text> texts(std::begin(slots), std::end(slots));
    for (int k = 0; k < 3000; ++k) texts.push_back(Random_Text(random, "ahis ", 5));
    for (const Literal_Words& list : Lists)
        for (const Text& w : texts) ASSERT_EQ(Slot_In_Word_List(w, list), in_list(w, list)) << "[" << w << "]";
}

// The lower-cased newest token that the rewrites keep is LCase of the token
// that is newest now, whatever the rules did to the tokens since.
TEST(Token_Rewrites, TheKeptLowerCaseIsThatOfTheNewestTokenNow) {
    Engine E;
    std::mt19937 random(71);
    E.Source_Count = 1;
    for (int round = 0; round < 5000; ++round) {
        switch (random() % 4) {
            case 0: E.Source_Count = 1 + static_cast<long>(random() % 6); break;
            case 1: E.token(E.Source_Count) = Random_Text(random, "aA\xC4\xE4", 3); break;
            case 2: E.token(1 + static_cast<long>(random() % 6)) = Random_Text(random, "aA\xC4", 3); break;
            default: E.token(E.Source_Count) = LCase(E.token(E.Source_Count)); break;
        }
        ASSERT_EQ(newest_lower(E), LCase(E.token(E.Source_Count))) << E.token(E.Source_Count);
    }
}

// A literal compared with the newest token in lower case gives what LCase of
// the token gives, whether or not the lengths differ and whether or not the
// kept text was made for this token (a comparison turned away by the length
// leaves the kept text as it was).
TEST(Token_Rewrites, ALiteralComparedWithTheNewestInLowerCaseGivesWhatLCaseGives) {
    Engine E;
    std::mt19937 random(73);
    E.Source_Count = 1;
    for (int round = 0; round < 5000; ++round) {
        switch (random() % 3) {
            case 0: E.Source_Count = 1 + static_cast<long>(random() % 4); break;
            case 1: E.token(E.Source_Count) = Random_Text(random, "aA\xC4\xE4", 4); break;
            default: E.token(1 + static_cast<long>(random() % 4)) = Random_Text(random, "aA\xC4", 4); break;
        }
        const Text lower = LCase(E.token(E.Source_Count));
        // (Each literal as the rules write it: an array of its own length.)
        const auto check = [&](const auto& literal) {
            ASSERT_EQ(newest_lower(E) == literal, lower == literal) << E.token(E.Source_Count) << " " << literal;
        };
        check("");
        check("a");
        check("aa");
        check("a\xE4");
        check("\xE4" "a");
        check("aaa");
        check("a\xE4" "a");
        check("\xE4\xE4\xE4");
        check("aaaa");
        const Text& kept = newest_lower(E);
        ASSERT_EQ(kept, lower);
    }
}

// The byte-by-byte comparison agrees with LCase for every byte of the token
// against every byte of a literal (the letters of both cases of the code
// page, the marks and the bytes that have no case), and in a longer token
// whose other bytes match.
TEST(Token_Rewrites, EveryByteComparedInLowerCaseGivesWhatLCaseGives) {
    Engine E;
    E.Source_Count = 1;
    for (unsigned t = 0; t < 256; ++t) {
        for (unsigned l = 0; l < 256; ++l) {
            const char literal[2] = {static_cast<char>(l), '\0'};
            const char longer[4] = {'k', static_cast<char>(l), '\xE4', '\0'};
            E.token(1) = Text(1, static_cast<char>(t));
            ASSERT_EQ(newest_lower(E) == literal, LCase(E.token(1)) == Text(literal, 1)) << t << " " << l;
            E.token(1) = Text("K") + static_cast<char>(t) + "\xC4";
            ASSERT_EQ(newest_lower(E) == longer, LCase(E.token(1)) == Text(longer, 3)) << t << " " << l;
        }
    }
}

// The separators without their outer blanks, as the rewrites test them, are
// what Trim makes of them (only blanks go; other white space stays).
TEST(Token_Rewrites, TheTextWithoutOuterBlanksIsWhatTrimGives) {
    for (const Text& s : {Text(""), Text(" "), Text("   "), Text(","), Text(" , "), Text(",  "), Text("  ,"),
                          Text(" a b "), Text("a  b"), Text("\t,"), Text(" ,\t "), Text("\" "), Text(" ,\n")})
        ASSERT_EQ(Text(Without_Outer_Blanks(s)), Trim(s)) << "[" << s << "]";
}

// The tests of a word's first and last character against a list of marks
// give what InStr of the character (Left, Right) gives, for empty words,
// words of one character, the marks at either end of the list, and an empty
// list.
TEST(Token_Rewrites, TheFirstAndLastCharacterTestsGiveWhatInStrGives) {
    for (const Text& marks : {Text(".,:;?!({['"), Text("\".,:;?!"), Text(".,;?!)}]'\""), Text(""), Text("x")}) {
        for (const Text& w : {Text(""), Text("."), Text("a"), Text("'"), Text("x"), Text("(talo"), Text("talo."),
                              Text("talo'"), Text("talo"), Text("a.b"), Text(".a."), Text("\"\"")}) {
            ASSERT_EQ(Opens_With_One_Of(w, marks), InStr(marks, Left(w, 1)) > 0) << w << " " << marks;
            ASSERT_EQ(Ends_With_One_Of(w, marks), all(!w.empty(), InStr(marks, Right(w, 1)) > 0)) << w << " " << marks;
        }
    }
}

// The places of a word in the verb and particle columns, through the columns'
// index of words while they are as built and by the search once they were
// written, are those the plain search of " word " finds.
TEST(Token_Rewrites, TheColumnPlacesAreThoseTheSearchOfTheFramedWordFinds) {
    Engine E;
    Reset_Remembered_Tokens(E);
    const auto plain = [](const Text& text, const Text& w) {
        std::vector<long> places;
        if (w.empty()) return places;
        const Text framed = " " + w + " ";
        for (size_t p = text.find(framed); p != Text::npos; p = text.find(framed, p + 1))
            places.push_back(static_cast<long>(p) + 1);
        return places;
    };
    // (Besides the columns' words: words that open and close as one of them
    // does and are as long, and words before and after all of them.)
    std::vector<Text> words = {"", " ", "on", "kiinni", "ottaa", "ottaa huomioon", "vastaan", "x", "pois ",
                               "ottoa", "kiinnu", "vastuan", "puis", "a", "\xFF\xFF"};
    for (const Text& column : {E.Particle_Verb_Columns.str(), E.Particle_Columns.str()})
        for (const Text& w : Split(Trim(column), " "))
            if (!w.empty()) words.push_back(w);
    for (int state = 0; state < 3; ++state) {
        if (state == 1) {
            // The same texts written again: no index, the search.
            E.Particle_Verb_Columns = E.Particle_Verb_Columns.str();
            E.Particle_Columns = E.Particle_Columns.str();
        } else if (state == 2) {
            E.Particle_Verb_Columns += "kiinni ottaa ";
            E.Particle_Columns += "pois ";
        }
        for (const Text& w : words) {
            ASSERT_EQ(Column_Places(E, Column::Verbs, w), plain(E.Particle_Verb_Columns, w)) << state << " " << w;
            ASSERT_EQ(Column_Places(E, Column::Particles, w), plain(E.Particle_Columns, w)) << state << " " << w;
            ASSERT_EQ(in_columns(E, Column::Verbs, w), !plain(E.Particle_Verb_Columns, w).empty()) << state << " " << w;
            ASSERT_EQ(in_columns(E, Column::Particles, w), !plain(E.Particle_Columns, w).empty()) << state << " " << w;
        }
    }
    // The next sentence's columns are as built again.
    Reset_Remembered_Tokens(E);
    ASSERT_EQ(Column_Places(E, Column::Particles, "pois"), plain(E.Particle_Columns, "pois"));
}

// A run of rules passed over by the words of its newest token: never where
// the token or its lower case is one of the words, nor (where the run tests
// lists) where the token holds a blank, nor for an empty token or one outside
// the array; and the token's case folds as LCase maps it.
TEST(Token_Rewrites, AGatedRunIsPassedOverOnlyWhereNoneOfItsWordsIsTheToken) {
    for (unsigned c = 0; c < 256; ++c)
        ASSERT_EQ(Newest_Word_Gate::Fold(Lower_Byte(static_cast<unsigned char>(c))),
                  Newest_Word_Gate::Fold(static_cast<unsigned char>(c)))
            << c;
    static constexpr char Words[] = " ei En YH p\xE4\xE4st\xE4 tuleen, \x97 on asti. ";
    constexpr Newest_Word_Gate plain_words{Words};
    constexpr Newest_Word_Gate with_lists{Words, Newest_Word_Gate::Blank_Tokens_Too};
    std::vector<Text> words;
    for (const Text& w : Split(Trim(Words), " ")) words.push_back(w);
    Engine E;
    E.Source_Count = 3;
    std::mt19937 random(54);
    std::vector<Text> tokens = {"", " ", "ei ole", "EI", "Ei", "eI", "en", "EN", "yh", "P\xC4\xC4ST\xC4", "Tuleen,",
                                "ON", "ASTI.", "ee", "eN", "onn", "asti"};
    for (int round = 0; round < 3000; ++round) tokens.push_back(Random_Text(random, "eiEInoO \xE4\xC4.,", 1 + round % 7));
    int passed_over = 0;
    for (const Text& t : tokens) {
        E.token(E.Source_Count) = t;
        const bool a_word = std::find(words.begin(), words.end(), t) != words.end() ||
                            std::find(words.begin(), words.end(), LCase(t)) != words.end();
        if (a_word || t.empty()) {
            ASSERT_TRUE(plain_words.May_Act(E)) << t;
        }
        if (a_word || t.empty() || t.find(' ') != Text::npos) {
            ASSERT_TRUE(with_lists.May_Act(E)) << t;
        }
        if (!plain_words.May_Act(E)) ++passed_over;
    }
    EXPECT_GT(passed_over, 0) << "the gate passes over tokens that are none of its words";
    E.Source_Count = E.Source_Tokens.Hi() + 1;
    EXPECT_TRUE(plain_words.May_Act(E)) << "a token outside the array is the rules' to fault on";
}

// A dictionary written and loaded, its buckets then searched through the
// indexes and plainly.
struct Dictionary_Index : Lexicon_Test {
    // Both dictionaries written with the same COUNT sorted lines of random
    // headwords (at most LENGTH of LETTERS) and loaded.
    void Load_Random_Dictionaries(std::mt19937& random, int count, const std::string& letters, int length) {
        std::vector<std::string> lines;
        for (int k = 0; k < count; ++k)
            lines.push_back(Random_Text(random, letters, length) + ";" + std::to_string(k) + ":1");
        std::sort(lines.begin(), lines.end());
        Write("Finnish.db", Crlf_Lines(lines));
        Write("English.db", Crlf_Lines(lines));
        Load_Dictionaries(E);
    }
    void Check_Selected(std::mt19937& random, const std::string& letters) {
        const Text bucket = E.Current_Dictionary_Bucket;
        for (int k = 0; k < 20; ++k) {
            const std::string w = Random_Text(random, letters, 4);
            const long p = InStr(bucket, "\n" + w + ";");
            ASSERT_EQ(Find_Headword_Line(E, w), p) << w;
            Text line;
            if (p == 0) continue;
            const long cr = InStr(p + 1, bucket, "\r");
            ASSERT_EQ(Bucket_Line_At(E, p, line), cr > 0);
            if (cr > 0) {
                ASSERT_EQ(line, Mid(bucket, p + 1, cr - p - 1));
            }
        }
    }
};

TEST_F(Dictionary_Index, HeadwordsAndKeysAreFoundAsTheSearchesFindThem) {
    std::mt19937 random(3);
    for (int round = 0; round < 40; ++round) {
        // Headwords of one to four letters, some repeated, some phrases.
        Load_Random_Dictionaries(random, 60, "aab ", 4);
        for (const char* direction : {"KAVREL_SE", "KAVREL_ES"}) {
            E.Direction_Marker = direction;
            const Text& keys = E.Direction_Marker == "KAVREL_SE" ? E.Finnish_Bucket_Keys : E.English_Bucket_Keys;
            for (int k = 0; k < 20; ++k) {
                const std::string word = Random_Text(random, "ab ;", 5);
                E.Current_Bucket_Key = "";
                Select_Dictionary_Bucket(E, word);
                Text key = Left(word, 3);
                if (Len(key) == 2) key += ";";
                else if (Len(key) == 1) key += "; ";
                key = Trim(key);
                if (key.empty()) continue;
                const long p = InStr(keys, "*" + key);
                const auto& buckets = E.Direction_Marker == "KAVREL_SE" ? E.Finnish_Buckets : E.English_Buckets;
                const long n = p > 0 ? (p + 3) / 4 : 0;
                const Text expected = n > 0 ? "\n" + buckets[n] + "\r" : Text("xxx");
                ASSERT_EQ(static_cast<const Text&>(E.Current_Dictionary_Bucket), expected) << word;
                Check_Selected(random, "ab ;");
            }
        }
    }
}

// Whether a word of Finnish text is an English headword, through the key
// index and the bucket's headword index, as the plain searches of the key
// text and of the bucket decide it: with headwords repeated and at a
// bucket's first line, and with key texts of another form.
TEST_F(Dictionary_Index, AnEnglishHeadwordIsFoundAsTheSearchesOfKeysAndBucketFindIt) {
    std::mt19937 random(43);
    auto plain = [&](const Text& word) {
        auto in_dictionary = [&](const Text& w) {
            const long p = InStr(E.English_Bucket_Keys, "*" + Left(w, 3));
            if (p == 0) return false;
            const long n = (p + 3) / 4;
            if (!E.English_Buckets.Has(n)) return false;
            return std::as_const(E.English_Buckets)[n].find("\n" + w + ";") != Text::npos;
        };
        if (Len(word) < 3 || InStr(word, " ") > 0) return false;
        return in_dictionary(word) || (ends_with(word, "s") && in_dictionary(Left(word, Len(word) - 1)));
    };
    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> lines;
        for (int k = 0; k < 60; ++k) lines.push_back(Random_Text(random, "aabs", 5) + ";" + std::to_string(k) + ":1");
        std::sort(lines.begin(), lines.end());
        Write("English.db", Crlf_Lines(lines));
        Load_Dictionaries(E);
        if (round % 5 == 4) E.English_Bucket_Keys = Text(E.English_Bucket_Keys).erase(1, 1);  // a key text of another form
        for (int k = 0; k < 40; ++k) {
            const std::string word = Random_Text(random, "abs;*", 6);
            ASSERT_EQ(unknown::Is_English_Headword(E, word), plain(word)) << word << " in " << E.English_Bucket_Keys.str();
            const std::string key = Random_Text(random, "abs*", 3);
            ASSERT_EQ(E.English_Bucket_Keys.Position_Of(key),
                      InStr(E.English_Bucket_Keys, "*" + key))
                << key << " in " << E.English_Bucket_Keys.str();
        }
    }
}

// The headword index of every bucket of a dictionary file as loaded (whose
// lines the read has found already) against the search of the bucket: the
// lines out of order, headwords repeated, keys whose lines come back after
// other keys, lines ended by LF alone or a lone CR, lines without ";"; and a
// bucket written after the load, then searched in its new text.
TEST_F(Dictionary_Index, ALoadedBucketsHeadwordsAreFoundAsTheSearchOfTheBucketFindsThem) {
    std::mt19937 random(71);
    const std::string letters = "aab\xE4";
    auto plain_line = [&](const Bucket_Array& buckets, long n, const std::string& w) -> long {
        const Text shown = "\n" + buckets[n] + "\r";
        const size_t at = shown.find("\n" + w + ";");
        return at == Text::npos ? -1 : static_cast<long>(at);
    };
    for (int round = 0; round < 30; ++round) {
        std::vector<std::string> heads;
        std::string file;
        const int count = 20 + static_cast<int>(random() % 200);
        for (int k = 0; k < count; ++k) {
            std::string w = Random_Text(random, letters, 7);
            if (w.empty()) w = "a";
            heads.push_back(w);
            const int form = static_cast<int>(random() % 20);
            file += form == 0 ? w + " " + std::to_string(k) : w + ";" + std::to_string(k) + ":1";
            file += form == 1 ? "\n" : form == 2 ? "\r" : "\r\n";
        }
        if (round % 2) {
            std::vector<std::string> sorted_lines;
            size_t from = 0;
            // (Sorted lines, the file's own line ends given up.)
            for (const std::string& w : heads) sorted_lines.push_back(w + ";" + std::to_string(from++) + ":1");
            std::sort(sorted_lines.begin(), sorted_lines.end());
            file = Crlf_Lines(sorted_lines);
        }
        Write("Finnish.db", file);
        Write("English.db", file);
        Load_Dictionaries(E);
        for (Bucket_Array* buckets : {&E.Finnish_Buckets, &E.English_Buckets}) {
            const Bucket_Array& b = *buckets;
            const long last = std::min<long>(b.Hi(), 40);
            if (round % 3 == 2 && last >= 1) (*buckets)[1] = Text("\r\n") + heads[0] + ";9:1\r\n" + b[1];
            for (long n = 1; n <= last; ++n) {
                for (const std::string& w : heads) {
                    ASSERT_EQ(b.Find_Headword(n, w), plain_line(b, n, w)) << "[" << w << "] in [" << b[n] << "]";
                    ASSERT_EQ(b.Find_Headword(n, w + "a"), plain_line(b, n, w + "a")) << w;
                }
            }
        }
    }
}

TEST_F(Dictionary_Index, ABucketWrittenAfterItsSelectionIsSearchedAnew) {
    E.English_Bucket_Keys = "*cat*dog*";
    E.English_Buckets[1] = "\r\ncat;1:1\r\ncats;2:1";
    E.English_Buckets[2] = "\r\ndog;3:1";
    E.Direction_Marker = "KAVREL_ES";
    Select_Dictionary_Bucket(E, "cats");
    EXPECT_EQ(Find_Headword_Line(E, "cats"), 12);
    // The selection keeps the bucket as it was selected; the next selection
    // of it finds the lines written since.
    E.English_Buckets[1] = "\r\ncat;1:1\r\ncatty;4:1\r\ncats;2:1";
    EXPECT_EQ(static_cast<const Text&>(E.Current_Dictionary_Bucket), "\n\r\ncat;1:1\r\ncats;2:1\r");
    EXPECT_EQ(Find_Headword_Line(E, "catty"), 0);
    Select_Dictionary_Bucket(E, "dog");
    Select_Dictionary_Bucket(E, "cats");
    EXPECT_EQ(Find_Headword_Line(E, "catty"), 12);
    EXPECT_EQ(Find_Headword_Line(E, "cats"), 23);
    // A text set in its place is searched as it stands.
    E.Current_Dictionary_Bucket = "\ncats;5:1\r";
    EXPECT_EQ(Find_Headword_Line(E, "cats"), 1);
    // A key index of another form is searched as it stands ("*dog" at 4
    // gives bucket 2).
    E.English_Bucket_Keys = "*ca*dog*";
    E.Current_Bucket_Key = "";
    Select_Dictionary_Bucket(E, "dog");
    EXPECT_EQ(static_cast<const Text&>(E.Current_Dictionary_Bucket), "\n\r\ndog;3:1\r");
    Select_Dictionary_Bucket(E, "cat");
    EXPECT_EQ(static_cast<const Text&>(E.Current_Dictionary_Bucket), "xxx");
}

// The look-up rules' tests of a word's ending and first character, and the
// run of a table of fixed words, against the searches that they stand for:
// words of none to five characters among those the tests look at.
TEST(Look_Up_Tests, EndingsDigitsAndFixedWordsAreFoundAsTheSearchesFindThem) {
    std::mt19937 random(79);
    const lookup::Fixed_Word rows[] = {
        {.key = "va", .slot = "a", .word_class = 1, .then = lookup::Next::Go_On},
        {.key = "vat", .slot = "b", .word_class = 2, .then = lookup::Next::Found_Tail},
        {.key = "", .slot = "c", .word_class = 3, .then = lookup::Next::Ends},
        {.key = "t", .slot = "d", .word_class = 4, .then = lookup::Next::Found_Tail},
        {.key = "vat", .slot = "e", .word_class = 5, .then = lookup::Next::Ends},
    };
    Engine E;
    for (int round = 0; round < 20000; ++round) {
        const std::string w = Random_Text(random, "va\xE4t 09", 5);
        ASSERT_EQ(lookup::vat_ending(w), in_list(Right(w, 3), " vat v\xE4t ")) << "[" << w << "]";
        ASSERT_EQ(lookup::ends_in_digit(w), InStr("0123456789", Right(w, 1)) > 0) << "[" << w << "]";
        ASSERT_EQ(lookup::begins_with_digit(w), InStr("0123456789", Left(w, 1)) > 0) << "[" << w << "]";
        lookup::Next plain = lookup::Next::Go_On;
        for (const lookup::Fixed_Word& row : rows)
            if (w == row.key) {
                plain = row.then;
                break;
            }
        E.Output_Index = 0;
        const lookup::Next next = lookup::Fixed_Words(E, w, rows);
        ASSERT_EQ(next, plain) << "[" << w << "]";
        if (w == "vat") {
            EXPECT_EQ(E.slot(E.Output_Index), "b");
        }
    }
}

// The first part of a compound and its rendering, found through the
// positions made with the table, are those that the search of " part " in
// the first column finds: every part of the table, every piece of its
// column, a part with letters before or after it, and words that are none.
TEST(First_Part_Table, APartIsFoundWhereTheSearchOfTheFirstColumnFindsIt) {
    Engine E;
    Set_First_Part_Tables(E);
    const Text& words = E.First_Part_Words;
    std::vector<Text> candidates = {"", " ", "vale ", " vale", "va le", "talo", "-", "\xE4"};
    for (size_t a = 0; a < words.size(); ++a)
        for (size_t n = 1; a + n <= words.size() && n <= 12; ++n) candidates.push_back(words.substr(a, n));
    std::mt19937 random(47);
    for (int k = 0; k < 2000; ++k) candidates.push_back(Random_Text(random, "aeilo-\xE4", 5));
    size_t found = 0;
    for (const Text& part : candidates) {
        long plain_position = -1;
        Text plain_rendering = "kept";
        bool plain = false;
        if (!part.empty() && InStr(part, " ") == 0) {
            plain_position = InStr(words, " " + part + " ");
            if (plain_position > 0) {
                const long end = InStr(plain_position + 1, E.First_Part_Renderings, " ");
                plain_rendering = Trim(Mid(E.First_Part_Renderings, plain_position + 1,
                                           end > plain_position ? end - plain_position : 0));
                plain = true;
            }
        }
        // A part that cannot be searched leaves the position as it was; a
        // search leaves the position it found (none when it missed).
        long position = -1;
        Text rendering = "kept";
        ASSERT_EQ(unknown::First_Part_Rendering(E, part, position, rendering), plain) << "[" << part << "]";
        const bool searched = !part.empty() && InStr(part, " ") == 0;
        EXPECT_EQ(position, searched ? plain_position : -1) << "[" << part << "]";
        EXPECT_EQ(rendering, plain_rendering) << "[" << part << "]";
        if (plain) ++found;
    }
    EXPECT_GT(found, 90u);
}

// The headword index of a bucket against the search of the bucket as a
// selection shows it: long headwords that share their first eight bytes or
// more, bytes above 127, a first line without its line feed, buckets in
// order, near it and far from it; and buckets written between the searches,
// after which a beginning that no headword had may be found.
TEST(Bucket_Headwords, AHeadwordOrItsBeginningIsFoundAsTheSearchOfTheBucketFindsIt) {
    std::mt19937 random(59);
    Bucket_Array buckets(3);
    // (A zero byte: a headword that ends in zeros has the prefix of the one
    // without them.)
    const std::string letters = std::string("ab\xE4 -\xFF") + '\0';
    auto headword = [&]() {
        std::string w = random() % 2 ? "abababab" : "";
        return w + Random_Text(random, letters, 6);
    };
    auto fill = [&](long n) {
        std::vector<std::string> lines;
        const int count = static_cast<int>(random() % (random() % 8 == 0 ? 400 : 40));
        for (int k = 0; k < count; ++k) lines.push_back(headword() + ";" + std::to_string(k) + ":1");
        const int order = static_cast<int>(random() % 3);
        if (order == 0) std::sort(lines.begin(), lines.end());
        if (order == 1) {
            std::sort(lines.begin(), lines.end());
            for (size_t k = 1; k < lines.size(); k += 3) std::swap(lines[k], lines[k - 1]);
        }
        if (order == 2) std::shuffle(lines.begin(), lines.end(), random);
        std::string text;
        for (const std::string& line : lines) text += "\r\n" + line;
        if (random() % 4 == 0 && text.size() >= 2) text.erase(0, 2);
        buckets[n] = text;
    };
    auto plain_line = [&](long n, const std::string& w) -> long {
        const Text shown = "\n" + std::as_const(buckets)[n] + "\r";
        const size_t at = shown.find("\n" + w + ";");
        return at == Text::npos ? -1 : static_cast<long>(at);
    };
    auto plain_beginning = [&](long n, const std::string& w) {
        const Text shown = "\n" + std::as_const(buckets)[n] + "\r";
        for (size_t at = shown.find('\n'); at != Text::npos; at = shown.find('\n', at + 1)) {
            const size_t end = shown.find_first_of(";\r\n", at + 1);
            if (end != Text::npos && shown[end] == ';' && end - at - 1 >= w.size() &&
                shown.compare(at + 1, w.size(), w) == 0)
                return true;
        }
        return false;
    };
    for (long n = 1; n <= 3; ++n) fill(n);
    for (int round = 0; round < 20000; ++round) {
        const long n = 1 + static_cast<long>(random() % 3);
        if (random() % 50 == 0) fill(n);
        std::string w = headword();
        if (random() % 3 == 0) w += " " + Random_Text(random, letters, 3);
        if (random() % 2) {
            ASSERT_EQ(buckets.Find_Headword(n, w), plain_line(n, w)) << "[" << w << "] in " << buckets[n];
        } else {
            ASSERT_EQ(buckets.Has_Headword_Beginning(n, w), plain_beginning(n, w)) << "[" << w << "] in "
                                                                                    << std::as_const(buckets)[n];
        }
    }
    // A beginning that no headword has, then the bucket written with one.
    buckets[1] = "\r\nabc;1:1";
    EXPECT_FALSE(buckets.Has_Headword_Beginning(1, "abd"));
    EXPECT_FALSE(buckets.Has_Headword_Beginning(1, "abd e"));
    buckets[1] = "\r\nabc;1:1\r\nabd e;2:1";
    EXPECT_TRUE(buckets.Has_Headword_Beginning(1, "abd e"));
    EXPECT_FALSE(buckets.Has_Headword_Beginning(2, "abd"));
    buckets.Items()[2] = "\r\nabd;3:1";
    EXPECT_TRUE(buckets.Has_Headword_Beginning(2, "abd"));
}

// The search for the first of three bytes against the plain walk over the
// text, from every place, about the sixteen bytes of a block.
TEST(Byte_Search, TheFirstOfThreeBytesIsWhereTheWalkOverTheTextFindsIt) {
    std::mt19937 random(61);
    for (int round = 0; round < 20000; ++round) {
        const std::string s = Random_Text(random, round % 2 ? "abcdefgh;" : "ab;\r\n\xFF", 40);
        const size_t from = random() % (s.size() + 2);
        size_t plain = s.size();
        for (size_t k = from; k < s.size(); ++k)
            if (s[k] == ';' || s[k] == '\r' || s[k] == '\n') {
                plain = k;
                break;
            }
        ASSERT_EQ(First_Of_Bytes(s, from, ';', '\r', '\n'), plain) << "[" << s << "] from " << from;
    }
}

// A headword in a selection that holds a text of its own, or with a ";" or
// a line end of its own, is found where the search of the selection finds
// it.
TEST_F(Dictionary_Index, AHeadwordInASelectionOfItsOwnTextIsFoundAsTheSearchFindsIt) {
    std::mt19937 random(67);
    for (int round = 0; round < 5000; ++round) {
        const std::string text = Random_Text(random, "ab;\n\r", 24);
        E.Current_Dictionary_Bucket = text;
        const std::string w = Random_Text(random, round % 3 ? "ab" : "ab;\n", 3);
        ASSERT_EQ(Find_Headword_Line(E, w), InStr(text, "\n" + w + ";")) << "[" << w << "] in [" << text << "]";
    }
}

// A key of several words that the look-up is told it need not make is one
// that no headword of the bucket it selects is, or begins with and a blank,
// nor any longer key; the miss leaves what the look-up's miss leaves. Keys
// that the look-up may find are always let through. Headwords of phrases,
// repeated, at a bucket's first line; user databases and selections of a
// text of its own let every key through.
TEST_F(Dictionary_Index, APhraseKeyIsPassedOverOnlyWhereTheLookUpMissesItAndAllLongerKeys) {
    std::mt19937 random(91);
    // Whether a line of the bucket that `key` selects has a headword (its
    // text up to the first ";") that is `key` or begins with it and a blank.
    auto plain = [&](const Text& key) {
        const Text bucket = E.Current_Dictionary_Bucket;
        for (size_t at = bucket.find('\n'); at != Text::npos; at = bucket.find('\n', at + 1)) {
            const size_t semicolon = bucket.find(';', at + 1);
            if (semicolon == Text::npos) break;
            const Text headword = bucket.substr(at + 1, semicolon - at - 1);
            if (headword.find_first_of("\r\n") != Text::npos) continue;
            if (headword == key || headword.rfind(key + " ", 0) == 0) return true;
        }
        return false;
    };
    int passed_over = 0, let_through = 0;
    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> lines;
        for (int k = 0; k < 80; ++k)
            lines.push_back(Random_Text(random, "aab  ", 7) + ";" + std::to_string(k) + ":1");
        std::sort(lines.begin(), lines.end());
        Write("Finnish.db", Crlf_Lines(lines));
        Load_Dictionaries(E);
        E.Direction_Marker = "KAVREL_SE";
        const bool database = round % 8 == 7;
        E.Text_Buffers[2] = database ? "\naab{1}x\r" : "";
        for (int k = 0; k < 40; ++k) {
            const std::string key = Random_Text(random, "ab", 3) + " " + Random_Text(random, "ab ", 3);
            if (k % 10 == 9) {
                // A text of its own in place of the key's bucket, selected.
                Select_Dictionary_Bucket(E, key);
                E.Current_Dictionary_Bucket = "\nab a;1:1\r";
            }
            E.Found_Flag = 5;
            const bool may = Phrase_May_Be_Found(E, key);
            if (database || k % 10 == 9) {
                ASSERT_TRUE(may) << key;
                E.Current_Bucket_Key = "";
                continue;
            }
            if (may) {
                ++let_through;
                continue;
            }
            ++passed_over;
            ASSERT_FALSE(plain(key)) << key << " round " << round;
            EXPECT_EQ(E.Found_Flag, 0);
            EXPECT_EQ(E.Look_Up_Record, "");
            const Text padded = Len(key) < 3 ? key + Space(3 - Len(key)) : key;
            EXPECT_EQ(E.Look_Up_Key, padded);
            // The look-up itself misses it, and the key of every longer phrase
            // (the same bucket) is passed over too.
            E.Current_Word = key;
            long cut = 0;
            Text ending;
            Look_Up_Word(E, cut, ending);
            EXPECT_EQ(E.Found_Flag, 0) << key;
            EXPECT_EQ(E.Look_Up_Key, padded);
            const Text longer = key + " " + Random_Text(random, "ab", 2);
            EXPECT_FALSE(Phrase_May_Be_Found(E, longer)) << longer;
        }
        // Not in Finnish source text: every key is let through.
        E.Direction_Marker = "KAVREL_ES";
        EXPECT_TRUE(Phrase_May_Be_Found(E, "b a"));
    }
    EXPECT_GT(passed_over, 100);
    EXPECT_GT(let_through, 100);
}

// A key made longer after a miss is passed over as the test of the whole
// key passes it over, and leaves what that test leaves: in both languages'
// buckets, with words that hold a ";" or a line end, with a selection of a
// text of its own and in the single-word mode.
TEST_F(Dictionary_Index, ALongerKeyAfterAMissIsTestedAsTheWholeKeyIs) {
    std::mt19937 random(73);
    for (int round = 0; round < 30; ++round) {
        Load_Random_Dictionaries(random, 80, "aab  ", 9);
        E.Direction_Marker = round % 3 == 2 ? "kavrel_se" : "KAVREL_SE";
        E.Single_Word_Mode = round % 5 == 4 ? 1 : 0;
        for (int k = 0; k < 40; ++k) {
            Text key = Random_Text(random, "ab", 3) + " " + Random_Text(random, "ab", 2);
            if (k % 9 == 8) {
                Select_Dictionary_Bucket(E, key);
                E.Current_Dictionary_Bucket = "xxx";
            }
            if (Phrase_May_Be_Found(E, key)) continue;
            for (int more = 0; more < 4; ++more) {
                const size_t missed = key.size();
                key += " " + Random_Text(random, more == 3 ? "ab;\r" : "ab", 3);
                E.Found_Flag = 5;
                E.Look_Up_Record = "record";
                const Text key_before = E.Look_Up_Key;
                // A miss taken without a look, whose marks a scan leaves
                // later: the same marks.
                if (Longer_Phrase_Missed(key, missed)) {
                    Leave_Phrase_Miss(E, key);
                    ASSERT_FALSE(Phrase_May_Be_Found(E, key)) << key;
                    const long left_flag = E.Found_Flag;
                    const Text left_record = E.Look_Up_Record, left_key = E.Look_Up_Key;
                    E.Found_Flag = 5;
                    E.Look_Up_Record = "record";
                    Leave_Phrase_Miss(E, key);
                    EXPECT_EQ(E.Found_Flag, left_flag) << key;
                    EXPECT_EQ(E.Look_Up_Record, left_record) << key;
                    EXPECT_EQ(E.Look_Up_Key, left_key) << key;
                    E.Found_Flag = 5;
                    E.Look_Up_Record = "record";
                    E.Look_Up_Key = key_before;
                }
                const bool longer = Longer_Phrase_May_Be_Found(E, key, missed);
                const long flag = E.Found_Flag;
                const Text record = E.Look_Up_Record, looked = E.Look_Up_Key, bucket_key = E.Current_Bucket_Key;
                const Text selected = E.Current_Dictionary_Bucket;
                E.Found_Flag = 5;
                E.Look_Up_Record = "record";
                ASSERT_EQ(Phrase_May_Be_Found(E, key), longer) << key;
                EXPECT_EQ(E.Found_Flag, flag) << key;
                EXPECT_EQ(E.Look_Up_Record, record) << key;
                EXPECT_EQ(E.Look_Up_Key, looked) << key;
                EXPECT_EQ(E.Current_Bucket_Key, bucket_key) << key;
                EXPECT_EQ(static_cast<const Text&>(E.Current_Dictionary_Bucket), selected) << key;
                if (longer) break;
            }
        }
    }
}

// A look-up of the analyser that missed, kept across words, leaves what the
// look-up itself leaves when made again: nothing found, its key, its record
// and the dictionary line it read; with the dictionary loaded anew, a user
// database and the other direction between, and a word that a fixed-word
// rule tests with its token.
TEST_F(Dictionary_Index, AMissKeptAcrossWordsLeavesWhatTheLookUpLeaves) {
    struct Left_By {
        bool found;
        Text key, record, line;
        long index;
        bool operator==(const Left_By&) const = default;
    };
    const auto left = [&] { return Left_By{E.Found_Flag > 0, E.Look_Up_Key, E.Look_Up_Record, E.Found_Dictionary_Line, E.Output_Index}; };
    const auto prepare = [&](const Text& word) {
        E.Current_Word = word;
        E.Found_Flag = 7;
        E.Look_Up_Key = "before";
        E.Look_Up_Record = "record";
        E.Found_Dictionary_Line = "line";
        E.Output_Index = 1;
    };
    // The look-up made plainly, then through the analyser's look-up in an
    // analysis of its own (another word each time) or through the look-up
    // that keeps misses outside the analyser's rules.
    bool through_rules = true;
    const auto compare = [&](const Text& word, long cut, const char* ending) {
        prepare(word);
        long c = cut;
        Text e = ending;
        Look_Up_Word(E, c, e);
        const Left_By plain = left();
        prepare(word);
        bool found = false;
        if (through_rules) {
            const analysis::Analysis_Scope scope(E);
            found = analysis::Look(E, cut, ending);
        } else {
            found = analysis::Look_Up_Keeping_Misses(E, cut, ending);
        }
        ASSERT_EQ(found, plain.found) << word << " " << cut << " " << ending;
        ASSERT_TRUE(left() == plain) << word << " " << cut << " " << ending << ": " << E.Look_Up_Key << " / "
                                     << plain.key;
    };
    std::mt19937 random(29);
    const char* endings[] = {"", "a", "0", "b", "ab"};
    size_t most_kept = 0;
    for (int round = 0; round < 12; ++round) {
        if (round % 4 != 3) {
            std::vector<std::string> lines;
            for (int k = 0; k < 40; ++k) lines.push_back(Random_Text(random, "ab", 4) + ";" + std::to_string(k) + ":1");
            std::sort(lines.begin(), lines.end());
            Write("Finnish.db", Crlf_Lines(lines));
            Load_Dictionaries(E);
        }
        E.Direction_Marker = round % 6 == 5 ? "KAVREL_ES" : "KAVREL_SE";
        E.Text_Buffers[2] = round % 4 == 2 ? "\nab{1}x\r" : "";
        for (int k = 0; k < 300; ++k) {
            const std::string word = "a" + Random_Text(random, "ab", 4);
            through_rules = random() % 3 != 0;
            compare(word, static_cast<long>(random() % 7), endings[random() % 5]);
        }
        most_kept = std::max(most_kept, E.Kept_Look_Misses.size());
    }
    EXPECT_GT(most_kept, 20u);
    // The surname: its miss in small letters is not kept for its capital.
    E.Direction_Marker = "KAVREL_SE";
    E.Text_Buffers[2] = "";
    E.Source_Index = 1;
    E.Source_Count = 1;
    for (const bool rules : {true, false}) {
        through_rules = rules;
        for (const char* token : {"marin", "Marin", "marin"}) {
            E.token(1) = token;
            compare("marin", 0, "");
        }
    }
}

// A stem candidate known across words to be no key is none as the searches
// of the user database and of its bucket find it: with the dictionary loaded
// anew, a user database and the other direction between.
TEST_F(Dictionary_Index, ACandidateKeptAsNoKeyIsNoneAsTheSearchesFindIt) {
    std::mt19937 random(37);
    size_t most_kept = 0;
    for (int round = 0; round < 12; ++round) {
        if (round % 4 != 3) {
            Load_Random_Dictionaries(random, 40, "ab", 4);
        }
        E.Direction_Marker = round % 6 == 5 ? "KAVREL_ES" : "KAVREL_SE";
        E.Text_Buffers[2] = round % 4 == 2 ? "\nab{1}x\r" : "";
        for (int k = 0; k < 300; ++k) {
            const Text candidate = Random_Text(random, "ab", 4);
            Select_Dictionary_Bucket(E, candidate);
            const bool plain =
                InStr(E.Text_Buffers[2], "\n" + candidate + "{") > 0 || Find_Headword_Line(E, candidate) > 0;
            ASSERT_EQ(analysis::Is_Key_Held(E, candidate), plain) << candidate << " round " << round;
        }
        most_kept = std::max(most_kept, E.Candidates_Not_Held.size());
    }
    EXPECT_GT(most_kept, 5u);
}

// The selection of a bucket by a word's first characters, made again for
// each word, is the selection made once per new first characters: the same
// bucket text for every word, in both languages and in the single-word mode.
TEST_F(Dictionary_Index, ASelectionKeptForTheSameFirstCharactersIsTheOneMadeAnew) {
    std::mt19937 random(17);
    Load_Random_Dictionaries(random, 80, "abc", 5);
    for (int k = 0; k < 400; ++k) {
        E.Direction_Marker = k % 7 < 4 ? "KAVREL_SE" : "KAVREL_ES";
        E.Single_Word_Mode = k % 13 == 0 ? 1 : 0;
        const std::string word = Random_Text(random, k % 2 ? "ab" : "abc;", 4);
        Select_Dictionary_Bucket(E, word);
        const Text kept = E.Current_Dictionary_Bucket;
        E.Current_Bucket_Key = "";
        Select_Dictionary_Bucket(E, word);
        if (Trim(Left(word, 3)).empty()) continue;  // (no selection is made for it)
        ASSERT_EQ(kept, static_cast<const Text&>(E.Current_Dictionary_Bucket)) << word;
    }
}

TEST_F(Dictionary_Index, AWordListIsReadFromMemoryAsFromTheFile) {
    const std::string bytes = "first\r\nsecond\nthird\rfourth\r\n\r\nlast";
    Write("English.wds", bytes);
    Channel list;
    ASSERT_TRUE(list.Open_Read(folder / "English.wds"));
    EXPECT_EQ(list.Length(), static_cast<long>(bytes.size()));
    Text line;
    const std::vector<std::pair<long, std::string>> at = {{1, "first"}, {3, "rst"}, {8, "second"}, {15, "third"},
                                                          {21, "fourth"}, {29, ""}, {31, "last"}, {34, "t"}};
    for (const auto& [pos, want] : at) {
        EXPECT_TRUE(list.Read_Line_At(pos, line)) << pos;
        EXPECT_EQ(line, want) << pos;
    }
    EXPECT_FALSE(list.Read_Line_At(0, line));
    EXPECT_FALSE(list.Read_Line_At(35, line));
    ASSERT_TRUE(list.Read_Line_At(15, line));
    EXPECT_EQ(list.Position(), 21);
    EXPECT_TRUE(list.Read_Line(line));
    EXPECT_EQ(line, "fourth");
    // Opened again after the file has changed, it reads the new file.
    list.Close();
    EXPECT_FALSE(list.Read_Line_At(1, line));
    Write("English.wds", "changed\r\n");
    ASSERT_TRUE(list.Open_Read(folder / "English.wds"));
    EXPECT_TRUE(list.Read_Line_At(1, line));
    EXPECT_EQ(line, "changed");
    EXPECT_FALSE(list.Open_Read(folder / "no such file"));
    EXPECT_FALSE(list.Is_Open());
}

TEST_F(Dictionary_Index, SynonymsAreFoundByHeadwordAndInAChangedFileBySearch) {
    test::Settings_File file;
    file.synonyms = {"big (large, great; antonym: small)", "big (second line)", "big (a) (b)",
                     "house (home, dwelling)", "zzzzz (the end line)", "after (past the end)"};
    Write("Kavrel.mph", file.Bytes());
    Load_Program_Data(E);
    // Built at the first look-up, not at the start.
    EXPECT_FALSE(E.Synonyms_By_Headword.built);
    EXPECT_EQ(Find_Synonym_Line(E, "Big"), "big (large, great; antonym: small)");
    EXPECT_TRUE(E.Synonyms_By_Headword.built);
    EXPECT_EQ(Find_Synonym_Line(E, "big (a)"), "big (a) (b)");
    EXPECT_EQ(Find_Synonym_Line(E, "zzzzz"), "zzzzz (the end line)");
    EXPECT_EQ(Find_Synonym_Line(E, "after"), "");
    EXPECT_EQ(Find_Synonym_Line(E, "hous"), "");
    file.synonyms = {"big (changed)", "zzzzz"};
    Write("Kavrel.mph", file.Bytes());
    EXPECT_EQ(Find_Synonym_Line(E, "big"), "big (changed)");
    EXPECT_EQ(Find_Synonym_Line(E, "house"), "");
}

struct Postposition_Rows : test::Postposition_Rows_Scene {};

// Every postposition rule, run over all rows and over the rows that the
// slot's, the token's and the source token's first characters let through,
// leaves the same sentence: words whose slots are those the rules test for,
// changed by earlier rows into those of later ones, with the codes, marks,
// flags and pending words that the rules read.
TEST_F(Postposition_Rows, EveryWordLeavesWhatTheWalkOverAllRowsLeaves) {
    const std::vector<std::string> tokens = {
        "takan", "ohitse", "kanssa", "edess\xE4", "p\xE4\xE4ll\xE4", "vastaan", "suhteen", "m\xE4\xE4r\xE4",
        "m\xE4\xE4r\xE4\xE4", "kohden", "alun", "hengen", "tilalle", "varalle", "tekemisell\xE4", "tekemiseksi",
        "suojelemaan", "v\xE4li\xE4", "poikki", "kissa"};
    const std::vector<std::string> slots = {
        "", "back", "inside", "to inside", "broke", "amount", "beginning", "from the value", "person",
        "ahead", "against", "reserve", "with", "over", "Over", "under", "is ordering", "to the place",
        "importance", "doing", "for doing", "in order to go", "by hand", "going by", "behind", "cat",
        "in front of", "while starting", "in connection to", "to the relationship", "past", "on the ride"};
    const char* codes[] = {"01", "05"};
    const char* pendings[] = {"", "for", "on", "to"};
    const char* marks[] = {"", "g1", "Nu"};
    auto run = [&](const std::string& token, const std::string& slot, const char* code, const char* pending,
                   const char* mark, long genitive, bool indexed) {
        return Run_Rows(token, slot, code, pending, mark, 1, genitive, true, indexed);
    };
    int changed = 0;
    for (const auto& token : tokens)
        for (const auto& slot : slots)
            for (const char* code : codes)
                for (const char* pending : pendings)
                    for (const char* mark : marks)
                        for (long genitive : {0L, 1L}) {
                            const Result plain = run(token, slot, code, pending, mark, genitive, false);
                            const Result indexed = run(token, slot, code, pending, mark, genitive, true);
                            EXPECT_TRUE(plain == indexed) << token << " / " << slot << " / " << code << " / "
                                                          << pending << " / " << mark << " / " << genitive
                                                          << ": \"" << plain.slot << "\" against \""
                                                          << indexed.slot << "\"";
                            if (plain.slot != slot || plain.word_class != 1) ++changed;
                        }
    // The words reach the rules' results, not only the word left alone.
    EXPECT_GT(changed, 1000);
}

}  // namespace
}  // namespace kv
