// The cost of the start-up checks of every data file (both dictionaries, both
// word lists, the settings file), the files being in the page cache.
//
//   kavrel_bench_data_checks_bench [DATA_FOLDER]   (default: ../kavrel beside the program)
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "lexicon/lexicon.h"

int main(int argc, char** argv) {
    std::error_code ec;
    std::filesystem::path folder =
        argc > 1 ? std::filesystem::path(argv[1])
                 : std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "kavrel";
    kv::Host host;
    kv::Engine E(host);
    E.Data_Folder = folder;
    // Wall time (each file is checked on a thread of its own, a large
    // dictionary in parts on threads of their own),
    // and the processor time of all the process's threads (which a busy
    // machine does not inflate).
    auto cpu_ms = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    };
    double best = 1e9, best_cpu = 1e9;
    for (int round = 0; round < 20; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu_start = cpu_ms();
        kv::Check_Data_Files(E);
        best_cpu = std::min(best_cpu, cpu_ms() - cpu_start);
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("data-file checks: %.2f ms wall, %.2f ms processor in all threads (best of 20), %ld files damaged\n", best, best_cpu,
                E.Damaged_Data_Files);
    return 0;
}
