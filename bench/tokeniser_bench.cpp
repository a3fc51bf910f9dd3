// Tokeniser speed: tokens per second of the token split and its rewrites
// over running text cut into sentences of 10 and of 500 words, and the ratio
// of their per-token costs. The rewrites reach earlier words only through
// fixed offsets and remembered places, so the ratio stays near 1; only the
// particle move shifts the words between a verb and its particle, which the
// last line measures on its own.
//
//   kavrel_bench_tokeniser_bench
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "segmentation/segmentation.h"

namespace {

// Running Finnish and English words, with the rules' trigger words among
// them, and now and then a comma or a full stop inside the sentence.
const char* const Words[] = {
    "Suomi", "on", "maa", "Pohjois-Euroopassa,", "ja", "sen", "p\xE4\xE4kaupunki", "on", "Helsinki",
    "talvella", "ei", "ole", "kylm\xE4\xE4", "vaan", "h\xE4n", "ei", "en\xE4\xE4", "tule", "kotiin",
    "he", "piti", "sen", "kiinni", "eilen", "mutta", "ottivat", "h\xE4net", "kiinni", "taas", "1",
    "000", "asukasta", "(noin", "5)", "ja/tai", "lis\xE4\xE4", "we're", "here", "and", "it's", "70%",
    "olisi", "voinut", "p\xE4\xE4st\xE4", "pois", "eik\xE4", "h\xE4n", "ole", "t\xE4\xE4ll\xE4", "\"sana\"",
    "mit\xE4", "kello", "on", "sek\xE4", "A", "ett\xE4", "B", "jo", "kauan", "sitten,",
};

std::string Sentence_Of(long words, long& next) {
    std::string s;
    for (long i = 0; i < words; ++i) {
        if (i > 0) s += ' ';
        s += Words[next++ % (sizeof Words / sizeof Words[0])];
    }
    return s + ".";
}

struct Result {
    double seconds = 0;
    long tokens = 0;
};

Result Tokenise_All(kv::Engine& E, const std::vector<std::string>& sentences) {
    Result r;
    E.Source_Sentences.Size(0);
    E.Sentence_Index = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& s : sentences) {
        E.Source_Sentences[0] = s;
        E.Text_Buffers[1].clear();
        E.Source_Tokens.Clear_Touched();
        kv::Tokenise_Sentence(E);
        r.tokens += E.Source_Count;
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r;
}

Result Run(long words_per_sentence, long total_words) {
    kv::Engine E;
    E.Direction_Marker = "KAVREL_SE";
    E.Punctuation_Marks = "?.!:;,/()]\xBB\xAB{}\x94" "\"\xA0\x93";
    E.Text_Buffers.Size(6);
    std::vector<std::string> sentences;
    long next = 0;
    for (long done = 0; done < total_words; done += words_per_sentence)
        sentences.push_back(Sentence_Of(words_per_sentence, next));
    Tokenise_All(E, sentences);  // warm up
    return Tokenise_All(E, sentences);
}

}  // namespace

int main() {
    const long total = 200000;
    const Result short_sentences = Run(10, total);
    const Result long_sentences = Run(500, total);
    const double short_cost = short_sentences.seconds / static_cast<double>(short_sentences.tokens);
    const double long_cost = long_sentences.seconds / static_cast<double>(long_sentences.tokens);
    std::printf("10-word sentences:  %10.0f tokens per second (%ld tokens)\n", 1 / short_cost,
                short_sentences.tokens);
    std::printf("500-word sentences: %10.0f tokens per second (%ld tokens)\n", 1 / long_cost,
                long_sentences.tokens);
    std::printf("per-token cost, 500 words against 10: %.2f\n", long_cost / short_cost);

    // The particle move: a verb at the start of a long clause and its
    // particle at the end move every word between once.
    kv::Engine E;
    E.Direction_Marker = "KAVREL_SE";
    E.Text_Buffers.Size(6);
    std::string clause = "piti";
    for (int i = 0; i < 498; ++i) clause += " talo";
    clause += " kiinni.";
    const Result moved = Tokenise_All(E, std::vector<std::string>(400, clause));
    std::printf("500-word clause with a particle move: %10.0f tokens per second\n",
                static_cast<double>(moved.tokens) / moved.seconds);
    return 0;
}
