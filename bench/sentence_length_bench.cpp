// Finnish-to-English words per second for the same running text cut into
// sentences of 10 words and of 500 words, and the ratio of their per-word
// costs: the rule chain looks only at a word's neighbours, so a word costs
// the same in a long sentence as in a short one.
//
//   kavrel_bench_sentence_length_bench [DATA_FOLDER]
#include <cstdio>
#include <string>

#include "bench_host.h"
#include "driver/driver.h"
#include "lexicon/lexicon.h"

namespace {

// `words` words of clauses joined by commas, a period after every
// `sentence_words` words.
std::string Text_Of(long words, long sentence_words) {
    static const char* Clauses[] = {
        "talo on iso", "koira n\xE4kee kissan", "kaksi taloa on kaupungissa", "min\xE4 luen kirjaa kotona",
        "se ei tule", "huomenna menemme kauppaan",
    };
    std::string text;
    long count = 0, in_sentence = 0;
    for (int i = 0; count < words; ++i) {
        const std::string c = Clauses[i % 6];
        long n = 1;
        for (char ch : c) n += ch == ' ';
        if (!text.empty() && in_sentence > 0) text += ", ";
        text += c;
        count += n;
        in_sentence += n;
        if (in_sentence >= sentence_words) {
            text += ". ";
            in_sentence = 0;
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    Bench_Host host;
    kv::Engine E(host);
    if (argc > 1) E.Data_Folder = argv[1];
    kv::Load_Program_Data(E);
    const long words = 20000;
    const long lengths[] = {10, 500};
    double per_word[2];
    for (int i = 0; i < 2; ++i) {
        const double s = Seconds_To_Translate(E, host, Text_Of(words, lengths[i]));
        per_word[i] = s / static_cast<double>(words);
        std::printf("%ld words in sentences of %3ld words: %8.3f s, %10.0f words per second\n", words, lengths[i], s,
                    1.0 / per_word[i]);
    }
    std::printf("per-word cost in 500-word sentences: %.2f times that in 10-word sentences\n", per_word[1] / per_word[0]);
    return 0;
}
