// The cost of words not in the dictionary. Prints words per second of a
// Finnish-to-English translation of running text in which one word in five
// is a compound that the dictionary does not hold, and the time that one
// unknown word of 15, 30, 60 and 120 letters takes (a word of 60 letters may
// take at most 5 ms; doubling the length may at most quadruple the time).
//
//   kavrel_bench_unknown_words_bench [DATA_FOLDER]
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_host.h"
#include "driver/driver.h"
#include "lexicon/lexicon.h"

namespace {

// Compounds of dictionary words that the dictionary does not hold itself.
const std::vector<std::string>& Compounds() {
    static const std::vector<std::string> words = {
        "junamatkalippu",  "kivitalosein\xE4",   "kes\xE4p\xE4iv\xE4retki", "mets\xE4tieopas",
        "kirjastokortti",  "koulubussikuski",    "talvitakkikauppa",        "kahvikuppihylly",
        "lumiukkokilpailu", "kaupunkipy\xF6r\xE4", "vesilasiteline",         "puutarhatuolipino",
    };
    return words;
}

// Sentences of five words, one of them an unknown compound.
std::string Running_Text(long words) {
    std::string text;
    long count = 0;
    for (size_t i = 0; count < words; ++i) {
        text += "Me n\xE4imme eilen uuden " + Compounds()[i % Compounds().size()] + ".";
        text += (i % 7 == 6) ? "\r\n\r\n" : " ";
        count += 5;
    }
    return text;
}

// Letters that make no dictionary word at the end: syllables of a fixed
// sequence, then a tail of consonants.
std::string Unknown_Word(size_t letters, int kind) {
    if (kind == 0) return std::string(letters, 'a');
    static const char* Syllables[] = {"ta", "lo", "ki", "vi", "ma", "ja", "se", "in", "ko", "ne", "pu", "u"};
    std::string w;
    unsigned state = 7;
    while (w.size() + 3 < letters) {
        state = state * 1103515245u + 12345u;
        w += kind == 1 ? "talo" : Syllables[(state >> 16) % 12];
    }
    while (w.size() < letters) w += "q";
    return w.substr(0, letters);
}

// The time of one unknown word in a short sentence, less that sentence with
// a known word, the best of several runs.
double Seconds_For_Word(kv::Engine& E, Bench_Host& host, const std::string& word) {
    double best_word = 1e9, best_base = 1e9;
    for (int r = 0; r < 15; ++r) {
        best_word = std::min(best_word, Seconds_To_Translate(E, host, "Me n\xE4imme " + word + "."));
        best_base = std::min(best_base, Seconds_To_Translate(E, host, "Me n\xE4imme talon."));
    }
    return std::max(0.0, best_word - best_base);
}

}  // namespace

int main(int argc, char** argv) {
    Bench_Host host;
    kv::Engine E(host);
    if (argc > 1) E.Data_Folder = argv[1];
    kv::Load_Program_Data(E);

    const long words = 20000;
    const double s = Seconds_To_Translate(E, host, Running_Text(words));
    std::printf("%ld words, one in five an unknown compound: %.3f s, %.0f words per second\n", words, s,
                static_cast<double>(words) / s);

    const char* kinds[] = {"one letter repeated", "a part repeated", "syllables"};
    for (int kind = 0; kind < 3; ++kind) {
        double previous = 0;
        std::printf("%s:\n", kinds[kind]);
        for (size_t letters : {15, 30, 60, 120}) {
            const double t = Seconds_For_Word(E, host, Unknown_Word(letters, kind));
            std::printf("  %3zu letters: %8.3f ms", letters, t * 1000);
            if (previous > 0) std::printf("  (%.1f times the half length)", t / previous);
            if (letters == 60) std::printf("  [limit 5 ms: %s]", t < 0.005 ? "held" : "EXCEEDED");
            std::printf("\n");
            previous = t;
        }
    }
    return 0;
}
