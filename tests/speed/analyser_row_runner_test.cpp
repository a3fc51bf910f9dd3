// A table of rows run through its index and the one runner of all tables
// against the same rows run one by one in order with their plain tests:
// random tables whose rows end or go on, change the word in their effects or
// in their further tests, fault in a further test (which then holds), or need
// the stage's run, over random words, with and without a run. Both leave the
// same word, the same rows' effects in the same order, and the same flow.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "finnish_analysis/analyser/analyser_rules.h"
#include "finnish_analysis/analyser/stage_frame.h"

namespace kv {
namespace {

using analysis::Match;
using analysis::Row;
using analysis::Stage_Run;

std::string Random_Word(std::mt19937& random) {
    static const char letters[] = "aslt";
    std::string w(random() % 7, 'a');
    for (char& c : w) c = letters[random() % (sizeof letters - 1)];
    return w;
}

// The further tests and effects a random row takes (non-capturing, so that
// they fit the rows' pointers).
using When = bool (*)(Engine&);
const When Whens[] = {
    nullptr,
    [](Engine& E) { return E.Current_Word.size() % 2 == 0; },
    // A test that changes the word and fails.
    [](Engine& E) {
        E.Current_Word += "a";
        return false;
    },
    // A test that faults: it holds.
    [](Engine&) -> bool {
        fault("test");
        return true;
    },
};
using Then = Flow (*)(Engine&);
const Then Thens[] = {
    nullptr,
    [](Engine&) { return Flow::Go_On; },
    // An effect that shortens the word and goes on.
    [](Engine& E) {
        if (!E.Current_Word.empty()) E.Current_Word.erase(0, 1);
        return Flow::Go_On;
    },
    [](Engine& E) {
        E.Current_Word = "tas";
        return Flow::Go_On;
    },
};
using Then_Run = Flow (*)(Engine&, Stage_Run&);
const Then_Run Then_Runs[] = {
    nullptr,
    [](Engine&, Stage_Run&) { return Flow::Go_On; },
};
const char* const Lists[] = {" a ", " sa ta ", " t ", " ss lla sa ", " as tas ", " qq ", "", " la "};
const char* const Marks[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"};

// A table of N rows (a row has no default to make an array of).
template <size_t N>
struct Table {
    Row rows[N];
};
template <size_t... I>
Table<sizeof...(I)> Empty_Table(std::index_sequence<I...>) {
    return {{(static_cast<void>(I), Row{.n = 0, .list = ""})...}};
}

template <size_t N>
void Fill_Randomly(std::mt19937& random, Row (&rows)[N]) {
    const Match matches[] = {Match::Word, Match::End, Match::Part, Match::Tail, Match::Always};
    for (size_t k = 0; k < N; ++k) {
        Row r{.n = static_cast<int>(k), .list = Lists[random() % std::size(Lists)]};
        r.match = matches[random() % std::size(matches)];
        r.k = static_cast<long>(random() % 3);
        r.when = Whens[random() % std::size(Whens)];
        if (random() % 6 == 0) r.then_run = Then_Runs[1 + random() % (std::size(Then_Runs) - 1)];
        r.then = Thens[random() % std::size(Thens)];
        // Each row leaves its mark on the slot (its effects ran), and some end.
        r.suffix = Marks[k % std::size(Marks)];
        if (random() % 5 == 0 && r.then == nullptr) r.then = [](Engine&) { return Flow::Finished; };
        r.filter = analysis::Filter_Of(r.list, r.match, r.k);
        rows[k] = r;
    }
}

struct Outcome {
    Flow flow;
    Text word, slot;
    bool operator==(const Outcome&) const = default;
};

template <size_t N>
void Compare_Runs(std::mt19937& random, Row (&rows)[N], int tables) {
    for (int t = 0; t < tables; ++t) {
        Fill_Randomly(random, rows);
        // (A new engine for each table: its index knows the table by its place.)
        Engine indexed, plain;
        for (int w = 0; w < 40; ++w) {
            const std::string word = Random_Word(random);
            const bool with_run = random() % 2 == 0;
            Outcome out[2];
            int n = 0;
            for (Engine* e : {&indexed, &plain}) {
                e->Current_Word = word;
                e->Output_Index = 1;
                e->slot(1).clear();
                Stage_Run S;
                Stage_Run* run = with_run ? &S : nullptr;
                Flow flow = Flow::Go_On;
                if (e == &indexed) {
                    flow = analysis::Run_Rows(*e, rows, run);
                } else {
                    for (const Row& r : rows)
                        if (analysis::Run_Row(*e, r, run) == Flow::Finished) {
                            flow = Flow::Finished;
                            break;
                        }
                }
                out[n++] = {flow, e->Current_Word, e->slot(1)};
            }
            ASSERT_TRUE(out[0] == out[1]) << N << " rows, table " << t << ", word [" << word << "]"
                                          << (with_run ? " with a run" : "") << ": [" << out[0].word << "] ["
                                          << out[0].slot << "] / [" << out[1].word << "] [" << out[1].slot << "]";
        }
    }
}

TEST(Analyser_Row_Runner, ATableRunThroughItsIndexDoesWhatItsRowsDoOneByOne) {
    std::mt19937 random(12);
    static Table<3> few = Empty_Table(std::make_index_sequence<3>{});
    static Table<13> some = Empty_Table(std::make_index_sequence<13>{});
    static Table<64> most = Empty_Table(std::make_index_sequence<64>{});
    Compare_Runs(random, few.rows, 60);
    Compare_Runs(random, some.rows, 60);
    Compare_Runs(random, most.rows, 30);
}

}  // namespace
}  // namespace kv
