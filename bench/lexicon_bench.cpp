// Lexicon speed: loading both dictionaries, and word look-ups per second for
// words found and words not found (Finnish to English, then English to
// Finnish).
//
//   kavrel_bench_lexicon_bench [DATA_FOLDER]   (default: ../kavrel beside the program)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "lexicon/lexicon.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds_Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Up to `count` headwords of a language, taken evenly from its buckets.
std::vector<std::string> Headwords(const kv::Arr<kv::Text>& buckets, long count) {
    // A headword is what stands between a line break and the next semicolon. After one is taken, p
    // still points at its start, so the next search finds the line break after that entry. Text
    // before a bucket's first line break is never taken, and a bucket is left at the point where
    // no further semicolon follows.
    std::vector<std::string> all;
    for (const auto& bucket : buckets.Items()) {
        size_t p = 0;
        while ((p = bucket.find("\r\n", p)) != std::string::npos) {
            p += 2;
            const size_t semicolon = bucket.find(';', p);
            if (semicolon == std::string::npos) break;
            all.push_back(bucket.substr(p, semicolon - p));
        }
    }
    std::vector<std::string> words;
    if (all.empty()) return words;
    // Whole-number division, never below 1: 50,000 headwords with a count of 20,000 give a step of
    // 2, and the walk stops at the count, at index 39,998.
    const size_t step = all.size() > static_cast<size_t>(count) ? all.size() / static_cast<size_t>(count) : 1;
    for (size_t i = 0; i < all.size() && static_cast<long>(words.size()) < count; i += step) words.push_back(all[i]);
    return words;
}

// Look-ups per second of the words, each looked up with no cut and no ending.
double Look_Ups_Per_Second(kv::Engine& E, const std::vector<std::string>& words, long rounds, long& found) {
    found = 0;
    const auto start = Clock::now();
    long calls = 0;
    for (long r = 0; r < rounds; ++r) {
        for (const auto& w : words) {
            // The indices and the word are set again for every call, and cut and ending are
            // declared inside the loop, so no look-up starts from what the one before it left.
            // This setting up is part of the measured time.
            E.Output_Index = 0;
            E.Source_Index = 1;
            E.Current_Word = w;
            long cut = 0;
            kv::Text ending;
            kv::Look_Up_Word(E, cut, ending);
            found += E.Found_Flag > 0;
            ++calls;
        }
    }
    const double s = Seconds_Since(start);
    return s > 0 ? static_cast<double>(calls) / s : 0;
}

void Direction(kv::Engine& E, const char* marker, const char* word_list, const kv::Arr<kv::Text>& buckets,
               const char* name) {
    E.Direction_Marker = marker;
    kv::Set_Direction_Word_Lists(E);
    E.Target_Word_List.Open_Read(E.File_Path(word_list));
    E.Source_Tokens.Size(2000);
    E.Output_Slots.Size(2000);
    E.Source_Count = 2;
    const auto present = Headwords(buckets, 20000);
    std::vector<std::string> absent;
    for (const auto& w : present) absent.push_back(w + "qzx");
    // Brings the look-ups to a little over 200,000 whatever the sample's size: 20,000 words give
    // 11 rounds, 300 words give 667. An empty sample gives 0 rounds, which avoids a division by
    // zero.
    const long rounds = present.empty() ? 0 : 200000 / static_cast<long>(present.size()) + 1;
    long found = 0;
    const double hits = Look_Ups_Per_Second(E, present, rounds, found);
    std::printf("%s: %zu words found (%ld of %ld look-ups hit): %12.0f look-ups per second\n", name, present.size(),
                found, rounds * static_cast<long>(present.size()), hits);
    // The same rounds serve here because absent holds one word for each in present. The count in
    // found starts from zero again inside the call.
    const double misses = Look_Ups_Per_Second(E, absent, rounds, found);
    std::printf("%s: %zu words not found (%ld hit):            %12.0f look-ups per second\n", name, absent.size(),
                found, misses);
}

}  // namespace

int main(int argc, char** argv) {
    std::error_code ec;
    // If the link cannot be read, the path comes back empty and the folder becomes ../kavrel
    // relative to the working directory.
    std::filesystem::path folder = argc > 1 ? std::filesystem::path(argv[1])
                                            : std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / ".." /
                                                  "kavrel";
    kv::Host host;
    kv::Engine E(host);
    E.Data_Folder = folder;
    E.Tables_Loaded = 1;  // the linguistic tables are not measured here

    const auto start = Clock::now();
    kv::Load_Dictionaries(E);
    const double ms = Seconds_Since(start) * 1000.0;
    std::printf("loading Finnish.db and English.db from %s: %.1f ms (%ld + %ld keys)\n", folder.string().c_str(), ms,
                (kv::Len(E.Finnish_Bucket_Keys) - 1) / 4, (kv::Len(E.English_Bucket_Keys) - 1) / 4);

    // Runs after the dictionaries are loaded, since the sample words come from the source
    // language's buckets; the word list opened is that of the target language.
    Direction(E, "KAVREL_SE", "English.wds", E.Finnish_Buckets, "Finnish to English");
    Direction(E, "KAVREL_ES", "finnish.wds", E.English_Buckets, "English to Finnish");
    return 0;
}
