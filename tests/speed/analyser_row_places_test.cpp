// The rows of a table that a word lets through, read through the places kept
// for the word last asked about, are those that the places worked out anew
// give: for words asked one after another that share their length or their
// last characters or both (the kept places are used again only where both
// are the same), words of no, one, two and three characters, and tables
// added between the questions, which widen the indexes under the kept places.
// Each table's index is found whatever order the tables are asked in, and the
// slots and the last code that the rules read in place are what copies gave.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "finnish_analysis/analyser/analyser_rules.h"

namespace kv {
namespace {

using analysis::Match;
using analysis::Row;

std::string Random_Word(std::mt19937& random, size_t longest) {
    static const char letters[] = "abnt\xE4 ";
    std::string w(random() % (longest + 1), 'a');
    for (char& c : w) c = letters[random() % (sizeof letters - 1)];
    return w;
}

TEST(Analyser_Row_Places, TheKeptPlacesLetThroughTheRowsThatThePlacesWorkedOutAnewLetThrough) {
    std::mt19937 random(5);
    Engine E;
    // Every table and list kept to the end (the index knows a table by its
    // place).
    std::vector<std::vector<Row>> tables;
    std::vector<std::string> lists;
    tables.reserve(700);
    lists.reserve(700 * 12);
    const Match matches[] = {Match::Word, Match::End, Match::Part, Match::Tail, Match::Always};
    std::vector<Row_Table> made;
    const auto add_table = [&] {
        std::vector<Row>& rows = tables.emplace_back();
        const size_t n = 2 + random() % 11;
        for (size_t k = 0; k < n; ++k) {
            lists.push_back(" " + Random_Word(random, 6) + " " + Random_Word(random, 3) + " ");
            rows.push_back(Row{.n = static_cast<int>(k), .list = lists.back().c_str(),
                               .match = matches[random() % 5], .k = static_cast<long>(random() % 5) - 1});
        }
        made.push_back(analysis::Masks_Of(E, rows.data(), rows.size()));
    };
    for (int t = 0; t < 20; ++t) add_table();
    std::string word = "talo";
    for (int q = 0; q < 20000; ++q) {
        // The next word: another one, or the last one with its first or its
        // last characters changed, made longer or shorter.
        switch (random() % 5) {
            case 0: word = Random_Word(random, 7); break;
            case 1:
                if (!word.empty()) word[0] = word[0] == 'a' ? 'b' : 'a';
                break;
            case 2: word.insert(word.begin(), 'n'); break;
            case 3:
                if (!word.empty()) word.erase(word.begin());
                break;
            default:
                if (!word.empty()) word.back() = word.back() == 't' ? 'n' : 't';
                break;
        }
        // (Now and then a new table, which widens the indexes once they hold
        // 256, 512 tables.)
        if (random() % 30 == 0 && tables.size() < 700) add_table();
        for (int each = 0; each < 3; ++each) {
            const size_t t = random() % made.size();
            ASSERT_EQ(analysis::Rows_Let_Through(E, word, made[t]), analysis::Word_Places(word).Rows_Let_Through(made[t]))
                << "[" << word << "] table " << t << " of " << made.size();
        }
    }
    EXPECT_GT(tables.size(), 512u);
}

// A table's index is found by its rows whatever order the tables are asked
// in: in runs that repeat one order (where the table that followed each one
// before is tried first), in that order with tables left out, put in or
// asked twice, at random, and with new tables added between the runs.
TEST(Analyser_Row_Places, EachTableIsFoundByItsRowsInRepeatedOrdersAndOthers) {
    std::mt19937 random(17);
    Row_Indexes x;
    std::vector<std::vector<char>> tables;  // (only their addresses count)
    tables.reserve(600);
    std::vector<long> numbers;
    const auto add = [&] {
        tables.emplace_back(8);
        ASSERT_EQ(x.Find(tables.back().data()), -1);
        numbers.push_back(x.Add(tables.back().data(), Row_Masks{}));
    };
    for (int t = 0; t < 40; ++t) add();
    std::vector<size_t> order(40);
    for (size_t k = 0; k < order.size(); ++k) order[k] = random() % tables.size();
    for (int run = 0; run < 400; ++run) {
        for (size_t k = 0; k < order.size(); ++k) {
            size_t t = order[k];
            switch (random() % 8) {
                case 0: continue;                                  // left out
                case 1: t = random() % tables.size(); break;       // another
                case 2: ASSERT_EQ(x.Find(tables[t].data()), numbers[t]); break;  // twice
                default: break;
            }
            ASSERT_EQ(x.Find(tables[t].data()), numbers[t]) << "table " << t << " in run " << run;
        }
        if (run % 3 == 0 && tables.size() < 600) add();
        if (run % 50 == 0) order[random() % order.size()] = tables.size() - 1;
    }
    // Moved, the indexes find each table as before, and none is found in
    // those moved from.
    Row_Indexes moved = std::move(x);
    for (size_t t = 0; t < tables.size(); ++t) {
        ASSERT_EQ(moved.Find(tables[t].data()), numbers[t]);
        ASSERT_EQ(x.Find(tables[t].data()), -1);
    }
}

// An engine's indexes moved into another keep answering for the word they
// held; the engine moved from begins again without one.
TEST(Analyser_Row_Places, MovedIndexesKeepTheirWordAndTheIndexesMovedFromBeginAgain) {
    Engine E;
    static const Row rows[] = {
        {.n = 1, .list = " ssa ss\xE4 "},
        {.n = 2, .list = " lla ll\xE4 "},
        {.n = 3, .list = " ta ", .match = Match::Part},
    };
    const Row_Table table = analysis::Masks_Of(E, rows, 3);
    const std::string word = "talossa";
    const uint64_t before = analysis::Rows_Let_Through(E, word, table);
    EXPECT_EQ(before, analysis::Word_Places(word).Rows_Let_Through(table));
    Row_Indexes moved = std::move(E.Analyser_Row_Indexes);
    EXPECT_EQ(moved.Held_Let_Through(table.number), before);
    EXPECT_EQ(E.Analyser_Row_Indexes.Find(rows), -1);
    E.Analyser_Row_Indexes = std::move(moved);
    const Row_Table again = analysis::Masks_Of(E, rows, 3);
    EXPECT_EQ(analysis::Rows_Let_Through(E, "kadulla", again), analysis::Word_Places("kadulla").Rows_Let_Through(again));
    EXPECT_EQ(analysis::Rows_Let_Through(E, word, again), before);
}

// The slots before the hit and the last code, read in place by the rules,
// are what the copies gave: a slot inside the array, "" below its first and
// above its last (and where Output_Index is itself outside), the last two
// characters of codes of any length.
TEST(Analyser_Row_Places, TheSlotsAndTheLastCodeReadInPlaceAreWhatTheCopiesGave) {
    Engine E;
    E.Output_Slots.Size(5);
    for (long i = 0; i <= 5; ++i) E.Output_Slots[i] = "slot " + std::to_string(i);
    for (const long at : {-2L, 0L, 1L, 3L, 5L, 6L, 9L}) {
        E.Output_Index = at;
        for (long k = -3; k <= 8; ++k)
            EXPECT_EQ(analysis::slot_before(E, k), E.Output_Slots.Get_Or(at - k, Text())) << at << " " << k;
    }
    for (const char* codes : {"", "7", "01", "0103", "010378"}) {
        E.Class_Codes = codes;
        EXPECT_EQ(Text(analysis::last_code(E)), Right(E.Class_Codes, 2)) << codes;
    }
}

}  // namespace
}  // namespace kv
