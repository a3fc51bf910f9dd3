// Case-form tables per second: the builder over the fixed samples of the
// word-form test (Finnish nominals and verbs of the dictionary).
//
//   kavrel_bench_word_forms_bench [DATA_FOLDER]   (default: ../kavrel beside the program)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "english_finnish/finnish_word_forms.h"
#include "lexicon/lexicon.h"
#include "runtime/encoding.h"

namespace {

using Clock = std::chrono::steady_clock;

// Reads one sample file from the source tree, a word per line, skipping blank lines and those
// starting with '#'. A file that cannot be opened makes the first getline fail, so the result is
// an empty list, which main tests for.
std::vector<std::string> Sample(const char* name) {
    std::vector<std::string> words;
    std::ifstream in(std::filesystem::path(KAVREL_SOURCE_DIR) / "tests" / "word_forms" / name);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') words.push_back(kv::Utf8_To_Cp1252(line));
    return words;
}

// Tables per second of one word kind over the words.
double Tables_Per_Second(kv::Engine& E, const std::vector<std::string>& words, long kind, long rounds) {
    long calls = 0;
    const auto start = Clock::now();
    for (long r = 0; r < rounds; ++r) {
        for (const auto& w : words) {
            // Index and slot are set again before each call, so no table starts from what the
            // previous one left in slot 1. This copying is part of the measured time.
            E.Output_Index = 1;
            E.slot(1) = w;
            kv::Make_Finnish_Case_Forms(E, kind, E.slot(1));
            ++calls;
        }
    }
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    // For example, 60,000 calls in 1.5 s give 40,000 tables per second.
    return s > 0 ? calls / s : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path data = argc > 1 ? std::filesystem::path(argv[1])
                                          : std::filesystem::absolute(argv[0]).parent_path() / ".." / "kavrel";
    kv::Engine E;
    E.Data_Folder = data;
    kv::Load_Language_Tables(E);
    const auto nominals = Sample("sample_nominals.txt");
    const auto verbs = Sample("sample_verbs.txt");
    // An empty Stem_Endings_Short is taken as the sign that the language tables did not load.
    // Stopping here also keeps an empty sample from giving a rate of 0, by which the last line
    // would divide.
    if (nominals.empty() || verbs.empty() || E.Stem_Endings_Short.empty()) {
        std::fprintf(stderr, "word_forms_bench: the samples or the settings file in %s are missing\n",
                     data.string().c_str());
        return 1;
    }
    Tables_Per_Second(E, nominals, kv::Nominal_Word, 2);  // warm up
    const double n = Tables_Per_Second(E, nominals, kv::Nominal_Word, 200);
    const double v = Tables_Per_Second(E, verbs, kv::Verb_Word, 500);
    std::printf("case-form tables per second: nominals %.0f (%zu words), verbs %.0f (%zu verbs)\n", n,
                nominals.size(), v, verbs.size());
    // The inverse of the rate: 40,000 tables per second print as 25.00 microseconds.
    std::printf("microseconds per table: nominal %.2f, verb %.2f\n", 1e6 / n, 1e6 / v);
    return 0;
}
