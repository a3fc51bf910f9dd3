// kavrel-translate: text on standard input, its translation on standard
// output. For tests and benchmarks.
//
//   kavrel-translate [--direction fi-en|en-fi] [--data DIR] [--tokens] [--word | --words]
//   kavrel-translate [--data DIR] --forms WORD | --verb-forms WORD
//
// --word looks one word (or phrase) up as the dictionary window does and
// prints its headword, its translation and the word class the look-up gave
// it (the class the rules read), tab-separated; a word not found prints the
// word and an empty translation. --words does the same for each line of the
// input, in one engine.
//
// --forms prints the case-form table of a Finnish nominal, --verb-forms that
// of a Finnish verb: one line per row 1 to 10, the row number, a blank and
// the form that row gives (the word less Case_Form_Cut letters, then the
// row), or the number alone for an empty row. WORD "-" reads words from
// standard input, one a line, and prints "= WORD" before the rows of each.
//
// --word looks up the whole input as one word and prints its headword, a tab
// and its translation (the word and a tab alone when it is not found);
// --words does that for each line of the input in turn, in one engine, as
// the dictionary window does for word after word, and prints one such line
// for each.
//
// The input may be UTF-8 or Windows-1252 (detected: what is not valid UTF-8
// is taken as Windows-1252); the output is written in the same encoding, with
// the input's line ends. Characters outside Windows-1252 cross into the core
// as the windows' placeholders and come back untranslated.
//
// Exit status: 0, or 2 for a wrong command line, or 3 when a data file was
// missing or damaged (its message is on standard error; the text is still
// translated with what could be read), or 4 when the run stopped on an
// internal error (an exception of the program, named on standard error).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "english_finnish/finnish_word_forms.h"
#include "lexicon/lexicon.h"
#include "runtime/encoding.h"
#include "runtime/text_crossing.h"
#include "internal_error.h"

namespace {

class Harness_Host : public kv::Host {
public:
    bool english_to_finnish = false;
    bool print_tokens = false;
    bool utf8 = false;
    bool warned = false;
    kv::Text_Crossing crossing;
    std::string boxes[2];

    Menu_State English_To_Finnish_Checked() override {
        return english_to_finnish ? Menu_State::Checked : Menu_State::Unchecked;
    }
    std::string Box_Text(int box) override { return box == 0 || box == 1 ? boxes[box] : std::string(); }
    void Set_Box_Text(int box, const std::string& text) override {
        if (box == 0 || box == 1) boxes[box] = text;
    }
    void Sentence_Tokenised(const std::vector<std::string>& tokens) override {
        if (!print_tokens) return;
        std::string line;
        for (const auto& t : tokens) line += "[" + t + "]";
        line += "\n";
        Out(line);
    }
    void Warn(const std::string& message) override {
        warned = true;
        std::fprintf(stderr, "kavrel-translate: %s\n", (utf8 ? kv::Cp1252_To_Utf8(message) : message).c_str());
    }

    std::string Out_Text(const std::string& text) { return utf8 ? crossing.Core_To_Utf8(text) : crossing.Core_To_Cp1252(text); }
    void Out(const std::string& text) {
        const std::string bytes = Out_Text(text);
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    }
};

std::filesystem::path Program_Folder(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return std::filesystem::absolute(argv0, ec).parent_path();
}

int Usage(const char* message) {
    std::fprintf(stderr,
                 "kavrel-translate: %s (usage: kavrel-translate [--direction fi-en|en-fi] [--data DIR] [--tokens] "
                 "[--word | --words] | [--data DIR] --forms WORD | --verb-forms WORD)\n",
                 message);
    return 2;
}

// The case-form table of one word (Windows-1252), as lines of UTF-8.
std::string Forms_Lines(kv::Engine& E, const std::string& word, long kind) {
    E.Output_Index = 1;
    E.slot(1) = word;
    kv::Make_Finnish_Case_Forms(E, kind, E.slot(1));
    const std::string& w = E.slot(1);
    std::string out;
    for (long row = 1; row <= 10; ++row) {
        out += std::to_string(row);
        if (!E.Case_Form_Table.Get_Or(row, "").empty()) out += " " + kv::Cp1252_To_Utf8(kv::Case_Form(E, w, row));
        out += "\n";
    }
    return out;
}

int Print_Forms(kv::Engine& E, const std::string& argument, long kind) {
    kv::Load_Program_Data(E);
    if (argument != "-") {
        const std::string out = Forms_Lines(E, kv::Utf8_To_Cp1252(argument), kind);
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        const std::string word = kv::Is_Valid_Utf8(line) ? kv::Utf8_To_Cp1252(line) : line;
        const std::string out = "= " + kv::Cp1252_To_Utf8(word) + "\n" + Forms_Lines(E, word, kind);
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    return 0;
}

// Ends the run once its output is written: the engine's memory (the
// dictionaries' buckets, the tables, the indexes) goes with the process
// instead of being let go piece by piece. Its threads have all been joined
// by then, and nothing of it writes at its end.
[[noreturn]] void Finish(int status) {
    std::fflush(stdout);
    std::exit(status);
}

// The whole of standard input, read in blocks (a read through std::cin,
// which is kept in step with stdio, costs a call or two a character).
std::string Read_Standard_Input() {
    std::string input;
    char block[65536];
    for (;;) {
        const size_t n = std::fread(block, 1, sizeof block, stdin);
        input.append(block, n);
        if (n < sizeof block) break;
    }
    return input;
}

int Run(int argc, char** argv) {
    Harness_Host host;
    bool single_word = false;
    bool word_list = false;
    long forms_kind = 0;
    std::string forms_word;
    std::filesystem::path data = Program_Folder(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--direction" && i + 1 < argc) {
            const std::string d = argv[++i];
            if (d == "fi-en") host.english_to_finnish = false;
            else if (d == "en-fi") host.english_to_finnish = true;
            else return Usage("unknown direction");
        } else if (a == "--data" && i + 1 < argc) {
            data = argv[++i];
            if (!std::filesystem::is_directory(data)) return Usage("the data folder does not exist");
        } else if (a == "--tokens") {
            host.print_tokens = true;
        } else if (a == "--word") {
            single_word = true;
        } else if (a == "--words") {
            single_word = word_list = true;
        } else if ((a == "--forms" || a == "--verb-forms") && i + 1 < argc) {
            forms_kind = a == "--forms" ? kv::Nominal_Word : kv::Verb_Word;
            forms_word = argv[++i];
            if (!kv::Is_Valid_Utf8(forms_word)) return Usage("the word is not UTF-8");
        } else {
            return Usage(("unknown option " + a).c_str());
        }
    }

    if (forms_kind != 0) {
        kv::Engine E(host);
        E.Data_Folder = data;
        return Print_Forms(E, forms_word, forms_kind);
    }

    std::string input = Read_Standard_Input();
    // Text that is valid UTF-8 (plain ASCII too) is taken as UTF-8; anything
    // else as Windows-1252.
    host.utf8 = kv::Is_Valid_Utf8(input);
    const bool lf_only = input.find("\r\n") == std::string::npos && input.find('\n') != std::string::npos;
    const bool cr_only = input.find('\n') == std::string::npos && input.find('\r') != std::string::npos;
    std::string text = host.utf8 ? host.crossing.Utf8_To_Core(input) : host.crossing.Cp1252_To_Core(input);

    kv::Engine E(host);
    E.Data_Folder = data;
    kv::Load_Program_Data(E);

    if (single_word) {
        std::vector<std::string> words;
        if (word_list) {
            std::string line;
            for (char c : text + "\n") {
                if (c != '\n') { line += c; continue; }
                words.push_back(line);
                line.clear();
            }
            if (!words.empty() && words.back().empty()) words.pop_back();
        } else {
            words.push_back(text);
        }
        for (std::string word : words) {
            word = kv::Trim(word);
            while (!word.empty() && (word.back() == '\n' || word.back() == '\r')) word.pop_back();
            if (kv::is_blank(word)) {
                if (word_list) host.Out("\t\n");
                continue;
            }
            // What a fresh engine starts with.
            E.Headword.clear();
            E.Found_Flag = 0;
            E.Single_Word_Mode = 1;
            E.Input_Text = word;
            kv::Translate_Text(E);
            E.Single_Word_Mode = 0;
            std::string base = E.Headword.empty() ? word : E.Headword;
            if (E.Found_Flag > 0 && !kv::is_blank(base)) {
                const std::string translation = E.Output_Slots.Get_Or(E.Output_Index, "");
                host.Out(kv::Restore_User_Marks(base) + "\t" + kv::Restore_User_Marks(translation) + "\t" +
                         std::to_string(E.Word_Class) + "\n");
            } else {
                host.Out(kv::Restore_User_Marks(word) + "\t\n");
            }
        }
        Finish(host.warned ? 3 : 0);
    }

    if (kv::is_blank(text)) {
        std::fwrite(input.data(), 1, input.size(), stdout);
        Finish(host.warned ? 3 : 0);
    }
    // The text as the translate command of the window hands it on.
    text = kv::Normalise_Typed_Text(text);
    host.boxes[0] = text;
    E.Source_Box_Index = 0;
    E.Target_Box_Index = 1;
    E.Input_Text = text;
    E.Word_Pick_Mode = 0;
    kv::Translate_Text(E);
    kv::Show_Translation(E);
    E.Translation_Running = 0;

    std::string out = host.boxes[E.Target_Box_Index == 0 ? 0 : 1];
    out = kv::From_Program_Line_Ends(out, cr_only ? "\r" : (lf_only ? "\n" : "\r\n"));
    if (!host.print_tokens) host.Out(out);
    Finish(host.warned ? 3 : 0);
}

}  // namespace

int main(int argc, char** argv) {
    return kv::harness::Exit_Status_Of([&] { return Run(argc, argv); }, stderr);
}
