// Translation speed on running text, both ways: words per CPU-second for
// 10,000 and 100,000 words, the ratio of their per-word costs, the start-up
// time to the first translated sentence, and peak memory.
//
//   kavrel_bench_speed_bench [DATA_FOLDER] [--repeat N] [--text-fi FILE] [--text-en FILE] [--save DIR]
//                            [--save-texts DIR]
//
// --save writes each translation into DIR (fi-en-10000.txt ...), so that the
// results of two builds can be compared byte for byte; --save-texts writes
// the source texts there (fi-10000.txt ...), to profile one of them alone.
// DATA_FOLDER defaults to ../kavrel beside the program. The running text is
// taken from the paragraphs of the GIMP manual installed by gimp-help-fi and
// gimp-help-en (/usr/share/gimp/2.0/help), or from the files given (UTF-8 or
// Windows-1252); without either, from a few sentences repeated. CPU time is
// measured, not wall time, so that a busy machine disturbs the figures less;
// each figure is the best of N runs (default 3).
//
// The start-up is measured in fresh processes of this program (the option
// --start-up-once, which prints the seconds of CPU and wall time and the peak
// memory of one start): a new engine loads the program's data and translates
// one sentence. The peak memory of a translation is that of a fresh process
// too (the option --peak-once), which loads the data and translates the
// larger text each way.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "lexicon/lexicon.h"
#include "runtime/encoding.h"
#include "runtime/files.h"

namespace {

namespace fs = std::filesystem;

class Bench_Host : public kv::Host {
public:
    bool english_to_finnish = false;
    std::string boxes[2];
    Menu_State English_To_Finnish_Checked() override {
        return english_to_finnish ? Menu_State::Checked : Menu_State::Unchecked;
    }
    std::string Box_Text(int box) override { return boxes[box & 1]; }
    void Set_Box_Text(int box, const std::string& text) override { boxes[box & 1] = text; }
};

double Cpu_Seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Wall_Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

long Peak_Memory_Kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long Count_Words(const std::string& text) {
    long words = 0;
    bool in_word = false;
    for (unsigned char c : text) {
        const bool space = c == ' ' || c == '\r' || c == '\n' || c == '\t';
        if (!space && !in_word) ++words;
        in_word = !space;
    }
    return words;
}

// The text of an HTML fragment: tags dropped, the usual entities decoded,
// white space run together.
std::string Plain_Text(const std::string& html) {
    std::string out;
    bool in_tag = false;
    for (size_t k = 0; k < html.size(); ++k) {
        const char c = html[k];
        if (in_tag) {
            if (c == '>') in_tag = false;
            continue;
        }
        if (c == '<') {
            in_tag = true;
            continue;
        }
        if (c == '&') {
            const size_t end = html.find(';', k);
            if (end != std::string::npos && end - k < 10) {
                const std::string name = html.substr(k + 1, end - k - 1);
                std::string with;
                if (name == "amp") with = "&";
                else if (name == "lt") with = "<";
                else if (name == "gt") with = ">";
                else if (name == "quot") with = "\"";
                else if (name == "apos") with = "'";
                else if (name == "nbsp") with = " ";
                if (!with.empty()) {
                    out += with;
                    k = end;
                    continue;
                }
            }
        }
        out += c;
    }
    std::string joined;
    bool space = false;
    for (unsigned char c : out) {
        if (std::isspace(c)) {
            space = !joined.empty();
            continue;
        }
        if (space) joined += ' ';
        space = false;
        joined += static_cast<char>(c);
    }
    return joined;
}

// Whether a paragraph of the Finnish manual is in Finnish (some pages of it
// are left in English).
bool Looks_Finnish(const std::string& p) {
    return p.find("\xC3\xA4") != std::string::npos || p.find(" ja ") != std::string::npos ||
           p.find(" on ") != std::string::npos;
}

// Paragraphs of the manual in `language` ("fi" or "en"), in the order of its
// files, up to `words` words (from the start again when the manual holds
// fewer, as the Finnish one does); "" when the manual is not installed.
std::string Manual_Text(const char* language, long words) {
    const fs::path folder = fs::path("/usr/share/gimp/2.0/help") / language;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::string();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".html") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> paragraphs;
    for (const auto& file : files) {
        std::string html;
        if (!kv::Read_File_Bytes(file, html)) continue;
        size_t at = 0;
        while ((at = html.find("<p", at)) != std::string::npos) {
            if (at + 2 < html.size() && html[at + 2] != '>' && html[at + 2] != ' ') {
                at += 2;
                continue;
            }
            const size_t end = html.find("</p>", at);
            if (end == std::string::npos) break;
            const std::string p = Plain_Text(html.substr(at, end - at));
            at = end + 4;
            const long n = Count_Words(p);
            if (n < 5 || (std::strcmp(language, "fi") == 0 && !Looks_Finnish(p))) continue;
            paragraphs.push_back(kv::Utf8_To_Cp1252(p));
        }
    }
    std::string text;
    long count = 0;
    for (size_t k = 0; !paragraphs.empty() && count < words; k = (k + 1) % paragraphs.size()) {
        if (!text.empty()) text += "\r\n\r\n";
        text += paragraphs[k];
        count += Count_Words(paragraphs[k]);
    }
    return text;
}

std::string Repeated_Text(bool english, long words) {
    static const char* Finnish[] = {
        "Suomi on maa Pohjois-Euroopassa, ja sen p\xE4\xE4kaupunki on Helsinki.",
        "Talvella on kylm\xE4\xE4 ja kes\xE4ll\xE4 on valoisaa.",
        "Min\xE4 luen kirjaa kotona, kun sataa.",
        "Huomenna menemme kauppaan ostamaan leip\xE4\xE4 ja maitoa.",
        "Onko sinulla aikaa puhua hetki?",
    };
    static const char* English[] = {
        "Finland is a country in Northern Europe, and its capital is Helsinki.",
        "In winter it is cold and in summer it is light.",
        "I am reading a book at home because it is raining.",
        "Tomorrow we will go to the shop to buy bread and milk.",
        "Do you have time to talk for a moment?",
    };
    // (The words are counted sentence by sentence: each is followed by a
    // blank or a line break, so the count of the text is their sum.)
    std::string text;
    long count = 0;
    for (int i = 0; count < words; ++i) {
        const char* sentence = english ? English[i % 5] : Finnish[i % 5];
        text += sentence;
        count += Count_Words(sentence);
        text += (i % 7 == 6) ? "\r\n\r\n" : " ";
    }
    return text;
}

// The first `words` words of the text, cut at a paragraph's end.
std::string First_Words(const std::string& text, long words) {
    long count = 0;
    bool in_word = false;
    for (size_t k = 0; k < text.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        const bool space = c == ' ' || c == '\r' || c == '\n';
        if (!space && !in_word) ++count;
        in_word = !space;
        if (count >= words && text.compare(k, 4, "\r\n\r\n") == 0) return text.substr(0, k);
    }
    return text;
}

std::string Read_Text_File(const std::string& path) {
    std::string bytes;
    if (!kv::Read_File_Bytes(path, bytes)) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(2);
    }
    if (kv::Is_Valid_Utf8(bytes)) bytes = kv::Utf8_To_Cp1252(bytes);
    return kv::To_Program_Line_Ends(bytes);
}

void Translate(kv::Engine& E, Bench_Host& host, const std::string& text, bool english_to_finnish) {
    host.english_to_finnish = english_to_finnish;
    host.boxes[0] = text;
    host.boxes[1].clear();
    E.Input_Text = text;
    E.Source_Box_Index = 0;
    E.Target_Box_Index = 1;
    E.Word_Pick_Mode = 0;
    kv::Translate_Text(E);
    kv::Show_Translation(E);
    E.Translation_Running = 0;
}

// One start: a new engine loads the data and translates one sentence.
int Start_Up_Once(const fs::path& data) {
    const double cpu = Cpu_Seconds();
    const double wall = Wall_Seconds();
    Bench_Host host;
    kv::Engine E(host);
    E.Data_Folder = data;
    kv::Load_Program_Data(E);
    Translate(E, host, "Talo on iso.", false);
    std::printf("%.4f %.4f %ld %s\n", Cpu_Seconds() - cpu, Wall_Seconds() - wall, Peak_Memory_Kb(),
                host.boxes[1].c_str());
    return 0;
}

// Loads the data and translates the given texts, Finnish then English, and
// prints the peak memory.
int Peak_Once(const fs::path& data, const std::string text_files[2]) {
    Bench_Host host;
    kv::Engine E(host);
    E.Data_Folder = data;
    kv::Load_Program_Data(E);
    for (int d = 0; d < 2; ++d) {
        std::string text;
        if (!text_files[d].empty() && kv::Read_File_Bytes(text_files[d], text)) Translate(E, host, text, d == 1);
    }
    std::printf("%ld\n", Peak_Memory_Kb());
    return 0;
}

// Runs this program with the arguments and gives what it prints.
std::string Run_Self(const std::vector<std::string>& arguments) {
    int out[2];
    if (pipe(out) != 0) return std::string();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        static char name[] = "kavrel_bench_speed_bench";
        argv.push_back(name);
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string reply;
    char buf[512];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) reply.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return reply;
}

struct Start_Up {
    double cpu = 1e9;
    double wall = 1e9;
    long peak_kb = 0;
    std::string sentence;
};

// The best of `times` starts, each in a new process of this program.
Start_Up Measure_Start_Up(const fs::path& data, int times) {
    Start_Up best;
    for (int k = 0; k < times; ++k) {
        const std::string reply = Run_Self({data.string(), "--start-up-once"});
        double cpu = 0, wall = 0;
        long peak = 0;
        int used = 0;
        if (std::sscanf(reply.c_str(), "%lf %lf %ld %n", &cpu, &wall, &peak, &used) < 3) continue;
        best.cpu = std::min(best.cpu, cpu);
        best.wall = std::min(best.wall, wall);
        best.peak_kb = std::max(best.peak_kb, peak);
        best.sentence = reply.substr(static_cast<size_t>(used));
        while (!best.sentence.empty() && (best.sentence.back() == '\n' || best.sentence.back() == '\r'))
            best.sentence.pop_back();
    }
    return best;
}

std::string Machine() {
    std::string model = "unknown processor";
    std::string cpuinfo;
    if (kv::Read_File_Bytes("/proc/cpuinfo", cpuinfo)) {
        const size_t p = cpuinfo.find("model name");
        if (p != std::string::npos) {
            const size_t colon = cpuinfo.find(':', p);
            const size_t end = cpuinfo.find('\n', p);
            if (colon != std::string::npos && end != std::string::npos) model = cpuinfo.substr(colon + 2, end - colon - 2);
        }
    }
    double load[1] = {0};
    getloadavg(load, 1);
    char line[256];
    std::snprintf(line, sizeof line, "%s, %ld processors, load average %.1f", model.c_str(), sysconf(_SC_NPROCESSORS_ONLN),
                  load[0]);
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path data = fs::path(argv[0]).parent_path() / ".." / "kavrel";
    int repeat = 3;
    std::string text_files[2];
    std::string save;
    std::string save_texts;
    bool start_up_once = false;
    bool peak_once = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--repeat" && i + 1 < argc) repeat = std::max(1, std::atoi(argv[++i]));
        else if (a == "--text-fi" && i + 1 < argc) text_files[0] = argv[++i];
        else if (a == "--text-en" && i + 1 < argc) text_files[1] = argv[++i];
        else if (a == "--save" && i + 1 < argc) save = argv[++i];
        else if (a == "--save-texts" && i + 1 < argc) save_texts = argv[++i];
        else if (a == "--start-up-once") start_up_once = true;
        else if (a == "--peak-once") peak_once = true;
        else data = a;
    }
    if (start_up_once) return Start_Up_Once(data);
    if (peak_once) return Peak_Once(data, text_files);

    std::printf("machine: %s\n", Machine().c_str());
    const Start_Up start = Measure_Start_Up(data, std::max(repeat, 5));
    std::printf("start-up to the first sentence: %.3f s CPU, %.3f s wall (best of %d); peak memory %.1f MB\n",
                start.cpu, start.wall, std::max(repeat, 5), static_cast<double>(start.peak_kb) / 1024.0);
    const fs::path scratch = fs::temp_directory_path() / ("kavrel-speed-bench-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    std::string larger_texts[2];
    std::printf("  first sentence: %s\n", start.sentence.c_str());

    Bench_Host host;
    kv::Engine E(host);
    E.Data_Folder = data;
    kv::Load_Program_Data(E);

    const long sizes[] = {10000, 100000};
    const char* names[] = {"Finnish to English", "English to Finnish"};
    const char* languages[] = {"fi", "en"};
    for (int d = 0; d < 2; ++d) {
        const bool english = d == 1;
        std::string source;
        if (!text_files[d].empty()) source = Read_Text_File(text_files[d]);
        else source = Manual_Text(languages[d], sizes[1]);
        const char* origin = !text_files[d].empty() ? text_files[d].c_str() : "the GIMP manual";
        if (Count_Words(source) < sizes[1]) {
            source = Repeated_Text(english, sizes[1]);
            origin = "five sentences repeated";
        }
        std::printf("%s (%s):\n", names[d], origin);
        double per_word[2];
        for (int s = 0; s < 2; ++s) {
            const std::string text = First_Words(source, sizes[s]);
            const long words = Count_Words(text);
            if (!save_texts.empty())
                kv::Write_File_Bytes(fs::path(save_texts) / (std::string(languages[d]) + "-" + std::to_string(sizes[s]) + ".txt"), text);
            if (s == 1) {
                larger_texts[d] = (scratch / (std::string(languages[d]) + ".txt")).string();
                kv::Write_File_Bytes(larger_texts[d], text);
            }
            double best = 1e9;
            for (int r = 0; r < repeat; ++r) {
                const double cpu = Cpu_Seconds();
                Translate(E, host, text, english);
                best = std::min(best, Cpu_Seconds() - cpu);
            }
            per_word[s] = best / static_cast<double>(words);
            if (!save.empty()) {
                const std::string name = std::string(english ? "en-fi-" : "fi-en-") + std::to_string(sizes[s]) + ".txt";
                kv::Write_File_Bytes(fs::path(save) / name, host.boxes[1]);
            }
            std::printf("  %7ld words: %7.3f s CPU, %8.0f words per CPU-second\n", words, best, 1.0 / per_word[s]);
        }
        std::printf("  per-word cost of the larger text: %.2f times that of the smaller\n", per_word[1] / per_word[0]);
    }
    const long peak_kb = std::atol(Run_Self({data.string(), "--text-fi", larger_texts[0], "--text-en", larger_texts[1],
                                             "--peak-once"}).c_str());
    std::error_code ec;
    fs::remove_all(scratch, ec);
    std::printf("peak memory of a process that loads the data and translates the larger text each way: %.1f MB\n",
                static_cast<double>(peak_kb) / 1024.0);
    return 0;
}
