// The window's own speed: the real translate command of the main window on an
// offscreen window, both ways, beside the same text translated by the core
// alone as the harness kavrel-translate does it, and by the harness itself.
//
//   kavrel_bench_window_speed_bench [DATA_FOLDER] [--text-fi FILE] [--text-en FILE] [--words N]
//                                   [--repeat N] [--harness PROGRAM] [--window-only] [--direction fi-en|en-fi]
//
// DATA_FOLDER (default ../kavrel beside the program) holds the program's data
// files and kavrel-translate. The texts (UTF-8 or Windows-1252) are cut to the
// first N words (default 100,000) at a paragraph's end; `kavrel_bench_speed_bench
// --save-texts DIR` writes the running text of the GIMP manual as such files
// (fi-100000.txt, en-100000.txt). Without a file, the program's sample texts
// are repeated. Each figure is the best of --repeat runs (default 3), in
// processor seconds of this process (of the harness's process for the
// harness, whose start-up is measured alone and taken off); the window's wall
// time is printed beside its processor time. --window-only leaves the core
// and the harness out and --direction the other direction (to profile the
// window).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench_host.h"
#include "driver/driver.h"
#include "engine/engine.h"
#include "lexicon/lexicon.h"
#include "runtime/encoding.h"
#include "runtime/files.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/text_converter.h"

namespace {

namespace fs = std::filesystem;

// Processor seconds of this process so far.
double Cpu_Seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Words: runs of characters between blanks and line ends.
long Count_Words(const std::string& text) {
    std::istringstream in(text);
    long words = 0;
    for (std::string word; in >> word;) ++words;
    return words;
}

// A text file as the core's bytes, or "" when it cannot be read.
std::string Read_Text(const fs::path& path) {
    std::string bytes;
    if (!kv::Read_File_Bytes(path, bytes)) return std::string();
    if (kv::Is_Valid_Utf8(bytes)) bytes = kv::Utf8_To_Cp1252(bytes);
    return kv::To_Program_Line_Ends(bytes);
}

// Whole paragraphs of the text, from its start again as often as needed,
// until they hold `words` words.
std::string Text_Of(const std::string& text, long words) {
    std::vector<std::string> paragraphs;
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find("\r\n\r\n", at), text.size());
        if (end > at) paragraphs.push_back(text.substr(at, end - at));
        at = end + 4;
    }
    std::string out;
    for (long count = 0, k = 0; !paragraphs.empty() && count < words; ++k) {
        const std::string& p = paragraphs[static_cast<size_t>(k) % paragraphs.size()];
        out += (out.empty() ? "" : "\r\n\r\n") + p;
        count += Count_Words(p);
    }
    return out;
}

// Processor seconds of a child process (user and system) that runs `program`
// with `arguments`, the file `input` on its standard input and its standard
// output thrown away; negative when it cannot run.
double Child_Cpu_Seconds(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input) {
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (!freopen(input.c_str(), "rb", stdin) || !freopen("/dev/null", "wb", stdout)) _exit(127);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 127) return -1;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The core's host, with the direction of the Source menu.
class Directed_Host : public Bench_Host {
public:
    bool english_to_finnish = false;
    Menu_State English_To_Finnish_Checked() override {
        return english_to_finnish ? Menu_State::Checked : Menu_State::Unchecked;
    }
};

struct Figures {
    double window_cpu = 1e9, window_wall = 1e9, core = 1e9, harness = -1;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    fs::path data = fs::path(argv[0]).parent_path() / ".." / "kavrel";
    std::string text_files[2];
    std::string harness;
    long words = 100000;
    int repeat = 3;
    bool window_only = false;
    std::string only_direction;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--text-fi" && i + 1 < argc) text_files[0] = argv[++i];
        else if (a == "--text-en" && i + 1 < argc) text_files[1] = argv[++i];
        else if (a == "--words" && i + 1 < argc) words = std::max(1L, std::atol(argv[++i]));
        else if (a == "--repeat" && i + 1 < argc) repeat = std::max(1, std::atoi(argv[++i]));
        else if (a == "--harness" && i + 1 < argc) harness = argv[++i];
        else if (a == "--window-only") window_only = true;
        else if (a == "--direction" && i + 1 < argc) only_direction = argv[++i];
        else if (a.rfind("-", 0) != 0) data = a;
    }
    data = fs::absolute(data);
    if (harness.empty()) harness = (data / "kavrel-translate").string();

    QApplication app(argc, argv);
    kv::Engine E;
    kv::ui::Text_Converter converter;
    kv::ui::Dialogs dialogs;
    kv::ui::Form1 window(E, converter, dialogs);
    kv::ui::Qt_Host host(window, converter);
    E.host = &host;
    window.Load(data);
    window.show();
    window.Form_Activate();
    QElapsedTimer waited;
    waited.start();
    while (!window.Startup_Complete() && waited.elapsed() < 60000) QCoreApplication::processEvents();
    if (!window.Startup_Complete()) {
        std::fprintf(stderr, "the window did not finish its start-up\n");
        return 1;
    }

    // The core alone over the same data, as the harness runs it.
    Directed_Host bare;
    kv::Engine core(bare);
    core.Data_Folder = data;
    kv::Load_Program_Data(core);

    const fs::path scratch = fs::temp_directory_path() / ("kavrel-window-bench-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    const std::string empty_input = (scratch / "empty.txt").string();
    kv::Write_File_Bytes(empty_input, "");
    double harness_start = 1e9;
    for (int r = 0; r < repeat + 1; ++r)
        harness_start = std::min(harness_start, Child_Cpu_Seconds(harness, {"--data", data.string()}, empty_input));

    const char* names[] = {"Finnish to English", "English to Finnish"};
    const char* samples[] = {"finnish.txt", "english.txt"};
    for (int d = 0; d < 2; ++d) {
        const bool english = d == 1;
        if (!only_direction.empty() && only_direction != (english ? "en-fi" : "fi-en")) continue;
        std::string source = text_files[d].empty() ? std::string() : Read_Text(text_files[d]);
        const std::string origin = source.empty() ? std::string("the sample text repeated") : text_files[d];
        if (source.empty()) source = Read_Text(fs::path(KAVREL_SOURCE_DIR) / "data" / "samples" / samples[d]);
        const std::string text = Text_Of(source, words);
        const long count = Count_Words(text);
        const std::string input = (scratch / "input.txt").string();
        kv::Write_File_Bytes(input, text);
        if (window.English_Is_Source() != english) window.Direction_Switch();
        bare.english_to_finnish = english;

        Figures f;
        const QString box_text = converter.To_Box(text);
        for (int r = 0; r < repeat; ++r) {
            window.Text1[1]->setPlainText(QString());
            window.Text1[0]->setPlainText(box_text);
            const double cpu = Cpu_Seconds();
            QElapsedTimer wall;
            wall.start();
            window.Translate_Command();
            f.window_cpu = std::min(f.window_cpu, Cpu_Seconds() - cpu);
            f.window_wall = std::min(f.window_wall, static_cast<double>(wall.nsecsElapsed()) * 1e-9);
            if (window_only) continue;

            // The same text as the window's translate command hands to the
            // driver (its quotes and brackets normalised).
            const std::string normalised = converter.To_Core(kv::ui::Box_Plain_Text(window.Text1[0]));
            kv::Write_File_Bytes(input, normalised);
            const double core_cpu = Cpu_Seconds();
            Seconds_To_Translate(core, bare, normalised);
            f.core = std::min(f.core, Cpu_Seconds() - core_cpu);

            const double h = Child_Cpu_Seconds(harness, {"--data", data.string(), "--direction", english ? "en-fi" : "fi-en"}, input);
            if (h >= 0) f.harness = f.harness < 0 ? h - harness_start : std::min(f.harness, h - harness_start);
        }
        std::printf("%s, %ld words (%s):\n", names[d], count, origin.c_str());
        std::printf("  window:  %7.2f s CPU (%7.2f s wall)\n", f.window_cpu, f.window_wall);
        if (window_only) continue;
        if (bare.boxes[1] != converter.To_Core(kv::ui::Box_Plain_Text(window.Text1[1])))
            std::printf("  (the window's translation differs from the core's)\n");
        std::printf("  core:    %7.2f s CPU   window / core    %.2f\n", f.core, f.window_cpu / f.core);
        if (f.harness >= 0)
            std::printf("  harness: %7.2f s CPU   window / harness %.2f (its start-up of %.2f s taken off)\n", f.harness,
                        f.window_cpu / f.harness, harness_start);
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    window.End_Program();
    E.host = nullptr;
    return 0;
}
