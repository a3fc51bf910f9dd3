// Cost of post-editing one sentence: the frame with the English lists (about
// 1,600 pairs) and with the Finnish list, with the pass-over of pairs that
// cannot occur and with the plain loop, against the cost of translating a
// sentence (with the data files of the folder given).
//
//   kavrel_bench_postedit_bench [DATA_FOLDER]
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench_host.h"
#include "driver/driver.h"
#include "postedit/post_edit_pairs.h"
#include "postedit/postedit.h"

namespace {

// An unreadable file gives an empty list rather than an error, and main tests for that. Binary
// mode leaves the bytes as they are, so a carriage return at a line's end would stay in the
// sentence.
std::vector<std::string> Lines(const char* name) {
    std::ifstream in(std::string(KAVREL_SOURCE_DIR) + "/tests/postedit/" + name, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The clock's starting point is arbitrary, so only the difference between two calls means
// anything.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Microseconds per sentence of `edit` over the sentences, best of three.
template <class F>
double Micros_Per_Sentence(const std::vector<std::string>& sentences, F edit) {
    // The lowest of the three rounds is kept, as the one least disturbed by other work. The
    // division needs at least one sentence, which main makes sure of before the first call.
    double best = 1e30;
    for (int round = 0; round < 3; ++round) {
        const double start = Now();
        for (const auto& s : sentences) edit(s);
        best = std::min(best, (Now() - start) / static_cast<double>(sentences.size()) * 1e6);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const auto english = Lines("english_sentences.txt");
    const auto finnish = Lines("finnish_sentences.txt");
    if (english.empty() || finnish.empty()) {
        std::fprintf(stderr, "no sentence fixtures under tests/postedit\n");
        return 1;
    }
    kv::Engine E;
    // This one-token source is set once and serves every run of the frame; the frame itself sets
    // only the direction and the target sentence.
    E.Source_Count = 1;
    E.token(1) = ".";
    // Adds up the lengths of the results and decides the exit code, so the edited text is used and
    // the compiler cannot drop the measured work.
    std::size_t sink = 0;

    auto frame = [&](const char* marker) {
        // The marker is captured by value because it is a parameter of the outer lambda and is
        // gone once the inner one is returned. The engine and the sink belong to main and outlive
        // both.
        return [&, marker](const std::string& s) {
            E.Direction_Marker = marker;
            E.Target_Sentence = s;
            kv::Post_Edit_Sentence(E);
            sink += E.Target_Sentence.size();
        };
    };
    auto lists = [&](bool plain) {
        return [&, plain](const std::string& s) {
            // The pairs are applied in place, so each call works on a copy and the fixtures stay
            // the same for later rounds. Both variants pay for the copy, and both apply the first
            // run before the second, so their times can be compared.
            std::string t = s;
            if (plain) {
                kv::Apply_Pairs_Plain(t, kv::English_First_Run());
                kv::Apply_Pairs_Plain(t, kv::English_Second_Run());
            } else {
                kv::Apply_Pairs(t, kv::English_First_Run());
                kv::Apply_Pairs(t, kv::English_Second_Run());
            }
            sink += t.size();
        };
    };
    const double english_frame = Micros_Per_Sentence(english, frame("KAVREL_SE"));
    const double finnish_frame = Micros_Per_Sentence(finnish, frame("KAVREL_ES"));
    const double english_fast = Micros_Per_Sentence(english, lists(false));
    const double english_plain = Micros_Per_Sentence(english, lists(true));
    std::printf("English post-edit (frame and %ld pairs): %.1f us per sentence\n",
                kv::English_First_Run().count + kv::English_Second_Run().count, english_frame);
    std::printf("Finnish post-edit (frame and %ld pairs): %.1f us per sentence\n", kv::Finnish_List().count,
                finnish_frame);
    std::printf("English lists alone: %.1f us with the pass-over, %.1f us with the plain loop\n", english_fast,
                english_plain);

    // A translation of the same number of sentences of running Finnish text.
    Bench_Host host;
    // A second engine, tied to a host with text boxes, keeps the translation apart from the state
    // set up for the frame.
    kv::Engine T(host);
    if (argc > 1) T.Data_Folder = argv[1];
    std::string text;
    long sentences = 0;
    for (const auto& s : {"Suomi on maa Pohjois-Euroopassa, ja sen p\xE4\xE4kaupunki on Helsinki.",
                          "Talvella on kylm\xE4\xE4 ja kes\xE4ll\xE4 on valoisaa.",
                          "Min\xE4 luen kirjaa kotona, kun sataa.",
                          "Huomenna menemme kauppaan ostamaan leip\xE4\xE4 ja maitoa."}) {
        // Each of the four sentences is repeated 100 times in a row, which makes 400 in all.
        for (int i = 0; i < 100; ++i) {
            text += s;
            text += " ";
            ++sentences;
        }
    }
    host.boxes[0] = text;
    T.Input_Text = text;
    T.Source_Box_Index = 0;
    T.Target_Box_Index = 1;
    // Only the translation is timed, without the step that shows it.
    const double start = Now();
    kv::Translate_Text(T);
    const double per_sentence = (Now() - start) / static_cast<double>(sentences) * 1e6;
    std::printf("Translation (Finnish to English, post-edit included): %.1f us per sentence\n", per_sentence);
    // Sets the frame's average over the fixtures against the average over this running text: 50 us
    // against 1,000 us would print 5.0%.
    std::printf("English post-edit share of a sentence's translation: %.1f%%\n", english_frame / per_sentence * 100);
    return sink == 0;
}
