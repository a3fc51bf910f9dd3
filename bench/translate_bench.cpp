// Translation speed over running text: translates 10,000 and 100,000 words
// and prints words per second for both, and the ratio of their per-word costs
// (the larger text may cost at most 1.3 times as much per word).
//
//   kavrel_bench_translate_bench [DATA_FOLDER]
#include <cstdio>
#include <string>

#include "bench_host.h"
#include "driver/driver.h"
#include "lexicon/lexicon.h"

namespace {

std::string Running_Text(long words) {
    static const char* Sentences[] = {
        "Suomi on maa Pohjois-Euroopassa, ja sen p\xE4\xE4kaupunki on Helsinki.",
        "Talvella on kylm\xE4\xE4 ja kes\xE4ll\xE4 on valoisaa.",
        "Min\xE4 luen kirjaa kotona, kun sataa.",
        "Huomenna menemme kauppaan ostamaan leip\xE4\xE4 ja maitoa.",
        "Onko sinulla aikaa puhua hetki?",
    };
    std::string text;
    long count = 0;
    for (int i = 0; count < words; ++i) {
        std::string s = Sentences[i % 5];
        for (char c : s) count += c == ' ';
        ++count;
        text += s;
        text += (i % 7 == 6) ? "\r\n\r\n" : " ";
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    Bench_Host host;
    kv::Engine E(host);
    if (argc > 1) E.Data_Folder = argv[1];
    kv::Load_Program_Data(E);
    const long sizes[] = {10000, 100000};
    double per_word[2];
    for (int i = 0; i < 2; ++i) {
        const std::string text = Running_Text(sizes[i]);
        const double s = Seconds_To_Translate(E, host, text);
        per_word[i] = s / static_cast<double>(sizes[i]);
        std::printf("%7ld words: %8.3f s, %10.0f words per second\n", sizes[i], s, 1.0 / per_word[i]);
    }
    std::printf("per-word cost of the larger text: %.2f times that of the smaller (limit 1.30)\n",
                per_word[1] / per_word[0]);
    return 0;
}
