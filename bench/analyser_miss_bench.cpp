// The cost of a Finnish word that no rule of the analyser takes: every stage
// tests its endings and hands the word on, so the word costs the most of any
// that the analyser sees. Prints the time of one analysis of each of a few
// such words (a word of plain letters, one ending in a clitic, a plural verb
// ending, a possessive suffix and a case ending) at the first and at the
// third word of a sentence; each may take at most 1 ms.
//
//   kavrel_bench_analyser_miss_bench [DATA_FOLDER] [--repeat N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "driver/driver.h"
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lexicon/lexicon.h"

namespace {

// Words that no dictionary entry and no rule can take.
const char* const Words[] = {
    "qxzvbrt", "qxzvbrtkin", "qxzvbrtvat", "qxzvbrtaan", "qxzvbrtissaan", "qxzvbrtkohan", "qxzvbrtneet",
};

// One analysis of `word` as word `n` (1 or 3) of "talo on WORD .", in seconds.
double Seconds_For(kv::Engine& E, const std::string& word, int n, long repeat) {
    const char* tokens[] = {"Talo", " ", "on", " ", word.c_str(), " ", "."};
    double best = 1e9;
    for (long r = 0; r < repeat; ++r) {
        kv::Reset_Sentence_State(E);
        kv::Reset_Word_State(E);
        for (long i = 0; i < 7; ++i) E.token(i + 1) = tokens[i];
        if (n == 1) E.token(1) = word;
        E.Source_Count = 7;
        E.Source_Index = n == 1 ? 1 : 5;
        E.Output_Index = n == 1 ? 0 : 4;
        E.Class_Codes = n == 1 ? "" : "0195";
        for (long k = 1; k <= E.Output_Index; ++k) E.slot(k) = E.token(k);
        E.Current_Word = word;
        E.Analysed_Word_Memo.clear();
        const auto t0 = std::chrono::steady_clock::now();
        kv::Analyse_Finnish_Word(E);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (E.Found_Flag > 0) std::printf("  (found: %s -> %s)\n", word.c_str(), E.slot(E.Output_Index).c_str());
        if (s < best) best = s;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    kv::Engine E;
    long repeat = 20;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc)
            repeat = std::atol(argv[++i]);
        else
            E.Data_Folder = argv[i];
    }
    kv::Load_Program_Data(E);
    E.Direction_Marker = "KAVREL_SE";
    kv::Set_Direction_Word_Lists(E);
    double worst = 0;
    for (const char* w : Words)
        for (int n : {1, 3}) {
            const double s = Seconds_For(E, w, n, repeat);
            std::printf("%-16s word %d: %8.1f us\n", w, n, s * 1e6);
            if (s > worst) worst = s;
        }
    std::printf("worst: %.1f us [limit 1 ms: %s]\n", worst * 1e6, worst < 0.001 ? "held" : "EXCEEDED");
    return 0;
}
