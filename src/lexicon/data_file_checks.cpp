#include "lexicon/data_file_checks.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <unordered_set>

#include "lexicon/lexicon.h"
#include "lexicon/user_database_files.h"

namespace kv {

namespace {

// The highest message number the program uses.
constexpr long Highest_Message_Used = 443;
constexpr long Most_Key_Runs = 30000;

// A data file mapped into memory for its check (read without copying).
class Mapped_File {
public:
    explicit Mapped_File(const std::filesystem::path& path) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) return;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            found_ = true;
            if (st.st_size > 0) {
                void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
                if (p != MAP_FAILED) {
                    data_ = static_cast<const char*>(p);
                    size_ = static_cast<size_t>(st.st_size);
                } else {
                    found_ = false;
                }
            }
        }
        ::close(fd);
    }
    Mapped_File(const Mapped_File&) = delete;
    Mapped_File& operator=(const Mapped_File&) = delete;
    ~Mapped_File() {
        if (data_) ::munmap(const_cast<char*>(data_), size_);
    }
    bool Found() const { return found_; }
    std::string_view Bytes() const { return {data_ ? data_ : "", size_}; }

private:
    bool found_ = false;
    const char* data_ = nullptr;
    size_t size_ = 0;
};

Text Line_Fault(long line, const char* what) { return "line " + Str_Of(line) + " " + what; }

// The checks common to every data file: not empty, CR LF line ends, no
// control characters, a last line with its end. Calls each_line(number,
// line) for every line until it returns a fault.
template <typename Each_Line>
Text Check_Lines(std::string_view bytes, Each_Line each_line) {
    if (bytes.empty()) return "the file is empty";
    long number = 0;
    size_t pos = 0;
    while (pos < bytes.size()) {
        ++number;
        size_t end = pos;
        const char* p = bytes.data();
        while (end < bytes.size() && static_cast<unsigned char>(p[end]) >= 0x20) ++end;
        if (end == bytes.size()) return Line_Fault(number, "is cut short: the file ends without its CR LF");
        if (p[end] == '\n') return Line_Fault(number, "ends with LF alone, not CR LF (the file was rewritten with other line ends)");
        if (p[end] != '\r')
            return Line_Fault(number, ("holds the control character " + Str_Of(static_cast<unsigned char>(p[end])) +
                                       ", which no line of the file may hold")
                                          .c_str());
        if (end + 1 == bytes.size()) return Line_Fault(number, "is cut short: the file ends between CR and LF");
        if (p[end + 1] != '\n') return Line_Fault(number, "ends with CR alone, not CR LF");
        Text fault = each_line(number, bytes.substr(pos, end - pos));
        if (!fault.empty()) return fault;
        pos = end + 2;
    }
    return Text();
}

int Hex_Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The key of a dictionary line (three characters), or "" when its headword
// gives none.
Text Bucket_Key_Of(std::string_view line, bool english) {
    const size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos) return Text();
    Text key = Trim(line.substr(0, std::min<size_t>(semicolon + 1, 3)));
    if (Len(key) == 2) key += " ";
    if (english && Len(key) == 1) key += ";  ";
    return Len(key) == 3 ? key : Text();
}

}  // namespace

Text Check_Word_List_Bytes(std::string_view bytes) {
    return Check_Lines(bytes, [](long, std::string_view) { return Text(); });
}

Text Check_Dictionary_Bytes(std::string_view dictionary, std::string_view word_list, std::string_view word_list_name) {
    std::unordered_set<Text> keys_seen;
    Text previous_key;
    long runs = 0;
    return Check_Lines(dictionary, [&](long number, std::string_view line) -> Text {
        // The headword.
        const size_t semicolon = line.find(';');
        if (semicolon == std::string_view::npos || semicolon == 0)
            return Line_Fault(number, "is not a headword, \";\" and its senses");
        if (line.substr(0, semicolon).find(':') != std::string_view::npos)
            return Line_Fault(number, "has a \":\" in its headword");
        Text key = Bucket_Key_Of(line, false);
        if (key.empty() || line[0] == ' ') return Line_Fault(number, "has a headword that begins with a blank");
        const Text compared = Trim(key);
        if (compared != previous_key) {
            if (!keys_seen.insert(compared).second)
                return Line_Fault(number, ("is a line of the key \"" + compared +
                                           "\", whose lines stand in two places of the file; they must stand together")
                                              .c_str());
            // A key of two characters and a blank comes before the keys that
            // begin with those two characters.
            if (key[2] == ' ' && !previous_key.empty() && Left(previous_key, 2) == Left(key, 2))
                return Line_Fault(number, ("begins the key \"" + key + "\" after the key \"" + previous_key +
                                           "\"; it must come first")
                                              .c_str());
            previous_key = compared;
            if (++runs > Most_Key_Runs) return Line_Fault(number, "begins more than 30000 keys");
        }
        // The sense groups: positions ("," between them), ":" and a digit.
        size_t i = semicolon + 1;
        if (i == line.size()) return Line_Fault(number, "has no senses after its \";\"");
        while (i < line.size()) {
            for (;;) {
                unsigned long long position = 0;
                const size_t start = i;
                int d;
                while (i < line.size() && (d = Hex_Digit(line[i])) >= 0) {
                    if (position < (1ull << 40)) position = position * 16 + static_cast<unsigned>(d);
                    ++i;
                }
                if (i == start) return Line_Fault(number, "has a sense without a hexadecimal position");
                if (position < 1 || position > word_list.size())
                    return Line_Fault(number, ("points at position " + Text(line.substr(start, i - start)) +
                                               ", beyond the end of " + Text(word_list_name))
                                                  .c_str());
                if (position > 1 && word_list[position - 2] != '\n')
                    return Line_Fault(number, ("points at position " + Text(line.substr(start, i - start)) +
                                               ", which is not the start of a line of " + Text(word_list_name))
                                                  .c_str());
                if (i < line.size() && line[i] == ',') {
                    ++i;
                    continue;
                }
                break;
            }
            if (i + 1 >= line.size() || line[i] != ':' || line[i + 1] < '0' || line[i + 1] > '9')
                return Line_Fault(number, "has a sense that does not end with \":\" and a class digit");
            i += 2;
        }
        return Text();
    });
}

Text Check_Settings_Bytes(std::string_view bytes) {
    // The end lines in their order: the tables, the synonyms, the two message
    // blocks and the two help texts.
    static constexpr const char* Marks[] = {"xxxxx", "zzzzz", "xxxxx", "xxxxx", "xxxxx", "xxxxx"};
    static constexpr const char* Sections[] = {"the tables", "the synonyms", "the English messages",
                                               "the Finnish messages", "the English help", "the Finnish help"};
    size_t next = 0;
    long block_start = 0;
    long block_lengths[2] = {0, 0};
    Text fault = Check_Lines(bytes, [&](long number, std::string_view line) -> Text {
        if (next < 6 && line.substr(0, 5) == Marks[next]) {
            if (next == 2 || next == 3) block_lengths[next - 2] = number - block_start - 1;
            block_start = number;
            ++next;
        } else if (next == 6) {
            return Line_Fault(number, "follows the end of the Finnish help text, the last section");
        }
        return Text();
    });
    if (!fault.empty()) return fault;
    if (next < 6) return Text("the end line of ") + Sections[next] + " is missing (the file is cut short or damaged)";
    if (block_lengths[0] != block_lengths[1])
        return "the English and Finnish message blocks differ in length (" + Str_Of(block_lengths[0]) + " and " +
               Str_Of(block_lengths[1]) + " lines)";
    if (block_lengths[0] < Highest_Message_Used)
        return "the message blocks hold " + Str_Of(block_lengths[0]) + " messages, fewer than the " +
               Str_Of(Highest_Message_Used) + " the program uses";
    return Text();
}

void Check_Data_Files(Engine& E) {
    E.Damaged_Data_Files = 0;
    // A save of the user databases that a kill interrupted is finished first.
    Complete_User_Database_Save(E.Data_Folder);
    auto report = [&](const char* name, const Text& fault, const char* effect) {
        if (fault.empty()) return;
        E.Damaged_Data_Files += 1;
        Warn_Once(E, E.File_Path(name).string() + " is damaged: " + fault + "; " + effect);
    };
    const Mapped_File english_words(E.File_Path("English.wds"));
    const Mapped_File finnish_words(E.File_Path("finnish.wds"));
    for (const char* name : {"English.wds", "finnish.wds"}) {
        const Mapped_File& f = name[0] == 'E' ? english_words : finnish_words;
        if (!f.Found())
            Warn_Once(E, "cannot read the word list " + E.File_Path(name).string() + ": the translations it holds are not found");
        else
            report(name, Check_Word_List_Bytes(f.Bytes()), "translations read from it may be wrong");
    }
    struct Dictionary {
        const char* name;
        const Mapped_File& words;
        const char* words_name;
    };
    for (const Dictionary& d : {Dictionary{"Finnish.db", english_words, "English.wds"},
                                Dictionary{"English.db", finnish_words, "finnish.wds"}}) {
        const Mapped_File f(E.File_Path(d.name));
        if (f.Found())
            report(d.name, Check_Dictionary_Bytes(f.Bytes(), d.words.Bytes(), d.words_name),
                   "words from that line on may be missing or wrongly translated");
    }
    const Mapped_File settings(E.File_Path("Kavrel.mph"));
    if (settings.Found())
        report("Kavrel.mph", Check_Settings_Bytes(settings.Bytes()),
               "interface texts, help texts and linguistic tables may be missing");
}

void Use_Built_In_Messages(Engine& E, bool english) {
    const Message_Copy* copy = E.Built_In_Messages;
    if (!copy || copy->Count < 1) return;
    // A whole block keeps its end line ("xxxxx") after its last message.
    for (long n = Highest_Message_Used + 1; n <= E.Interface_Messages.Hi(); ++n)
        if (begins_with(E.Interface_Messages[n], "xxxxx")) return;
    const char* const* messages = english ? copy->English : copy->Finnish;
    for (long n = 1; n <= copy->Count && E.Interface_Messages.Has(n); ++n) E.Interface_Messages[n] = messages[n - 1];
}

}  // namespace kv
