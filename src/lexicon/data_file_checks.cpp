#include "lexicon/data_file_checks.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "lexicon/joined_thread.h"
#include "lexicon/lexicon.h"
#include "lexicon/packed_keys.h"
#include "lexicon/user_database_files.h"
#include "runtime/files.h"

namespace kv {

namespace {

// The highest message number the program uses.
constexpr long Highest_Message_Used = 443;
constexpr long Most_Key_Runs = 30000;
// A dictionary of this size or more is checked in parts at once.
constexpr size_t Dictionary_Split_Size = 256 * 1024;
constexpr int Dictionary_Parts = 3;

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

// The position of the first byte below the blank (a control character, CR
// or LF) in p[from, to), or `to`; eight bytes at a time.
size_t First_Control(const char* p, size_t from, size_t to) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    size_t i = from;
    for (; i + 8 <= to; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        // A byte below 0x20 (bytes of 0x80 and above never count).
        if (((w - ones * 0x20) & ~w & highs) != 0) break;
    }
    while (i < to && static_cast<unsigned char>(p[i]) >= 0x20) ++i;
    return i;
}

// The checks common to every data file: not empty, CR LF line ends, no
// control characters, a last line with its end. Calls each_line(number,
// line) for every line until it returns a fault.
template <typename Each_Line>
Text Check_Lines(std::string_view bytes, Each_Line each_line) {
    if (bytes.empty()) return "the file is empty";
    long number = 0;
    size_t pos = 0;
    const char* p = bytes.data();
    if (Line_Ends_Sound(bytes)) {
        // Every CR is the end of a line: only the lines are left to check.
        while (pos < bytes.size()) {
            ++number;
            const size_t end = static_cast<size_t>(static_cast<const char*>(std::memchr(p + pos, '\r', bytes.size() - pos)) - p);
            Text fault = each_line(number, bytes.substr(pos, end - pos));
            if (!fault.empty()) return fault;
            pos = end + 2;
        }
        return Text();
    }
    while (pos < bytes.size()) {
        ++number;
        const size_t end = First_Control(p, pos, bytes.size());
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

// The value of each byte as a hexadecimal digit (upper case), or -1.
constexpr std::array<int8_t, 256> Hex_Values = [] {
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int c = '0'; c <= '9'; ++c) t[c] = static_cast<int8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) t[c] = static_cast<int8_t>(c - 'A' + 10);
    return t;
}();

inline int Hex_Digit(char c) { return Hex_Values[static_cast<unsigned char>(c)]; }

// The number of LF bytes in p[from, to).
size_t Count_Line_Feeds(const char* p, size_t from, size_t to) {
    size_t count = 0;
    for (size_t i = from; i < to; ++i) count += p[i] == '\n';
    return count;
}

// The start of the first line at or after `from` that begins with `mark`
// (five characters), or npos.
size_t Find_Line_Beginning(std::string_view bytes, size_t from, const char* mark) {
    for (;;) {
        const size_t at = bytes.find(std::string_view(mark, 5), from);
        if (at == std::string_view::npos || at == 0 || bytes[at - 1] == '\n') return at;
        from = at + 1;
    }
}

// The key of a dictionary line as the loader forms it (its first three
// characters up to and including the first ";", blanks removed at both ends,
// a blank added to two), packed into a number, blanks at the end not
// counted; 0 when the line gives no key of three characters.
uint32_t Bucket_Key_Of(std::string_view line, size_t semicolon, char key[3]) {
    std::string_view k = line.substr(0, std::min<size_t>(semicolon + 1, 3));
    while (!k.empty() && k.front() == ' ') k.remove_prefix(1);
    while (!k.empty() && k.back() == ' ') k.remove_suffix(1);
    if (k.size() < 2) return 0;
    key[0] = k[0];
    key[1] = k[1];
    key[2] = k.size() == 3 ? k[2] : ' ';
    return static_cast<uint32_t>(static_cast<unsigned char>(k[0])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(k[1])) << 8 |
           (k.size() == 3 ? static_cast<unsigned char>(k[2]) : 0u);
}

}  // namespace

// True when every byte below the blank is the CR or the LF of a CR LF and the
// text ends with CR LF: one pass of counts (sixteen bytes at a time where the
// processor has SSE2).
bool Line_Ends_Sound(std::string_view bytes) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    if (n < 2 || p[n - 2] != '\r' || p[n - 1] != '\n') return false;
    size_t controls = 0, pairs = 0;
    size_t i = 0;
#if defined(__SSE2__)
    {
        const __m128i flip = _mm_set1_epi8(static_cast<char>(0x80));
        const __m128i below = _mm_set1_epi8(static_cast<char>(0x20 ^ 0x80));
        const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
        const __m128i zero = _mm_setzero_si128();
        // Each lane counts to at most 255 before the counts are added up:
        // 63 steps of four blocks, or 255 of one.
        const auto count = [&](size_t at, __m128i& c, __m128i& q) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at + 1));
            c = _mm_sub_epi8(c, _mm_cmplt_epi8(_mm_xor_si128(x, flip), below));
            q = _mm_sub_epi8(q, _mm_and_si128(_mm_cmpeq_epi8(x, cr), _mm_cmpeq_epi8(y, lf)));
        };
        while (i + 17 <= n) {
            __m128i c = zero, q = zero;
            if (i + 65 <= n) {
                for (int k = 0; k < 63 && i + 65 <= n; ++k, i += 64) {
                    count(i, c, q);
                    count(i + 16, c, q);
                    count(i + 32, c, q);
                    count(i + 48, c, q);
                }
            } else {
                for (int k = 0; k < 255 && i + 17 <= n; ++k, i += 16) count(i, c, q);
            }
            const __m128i cs = _mm_sad_epu8(c, zero), qs = _mm_sad_epu8(q, zero);
            controls += static_cast<size_t>(_mm_cvtsi128_si32(cs)) + static_cast<size_t>(_mm_extract_epi16(cs, 4));
            pairs += static_cast<size_t>(_mm_cvtsi128_si32(qs)) + static_cast<size_t>(_mm_extract_epi16(qs, 4));
        }
    }
#endif
    for (; i + 1 < n; ++i) {
        controls += p[i] < 0x20;
        pairs += (p[i] == '\r') & (p[i + 1] == '\n');
    }
    controls += p[n - 1] < 0x20;
    return controls == 2 * pairs;
}


Text Check_Word_List_Bytes(std::string_view bytes) {
    // (Sound line ends leave no line to check.)
    if (!bytes.empty() && Line_Ends_Sound(bytes)) return Text();
    return Check_Lines(bytes, [](long, std::string_view) { return Text(); });
}

namespace {

// The line starts of a word list, one bit per byte position (from 1), and
// the list's length.
struct Word_List_Line_Starts {
    std::vector<uint64_t> bits;
    size_t size = 0;

    // A line begins at 0 and after each LF but the last byte; the LFs of 64
    // bytes at a time give the starts of the next 64 positions.
    explicit Word_List_Line_Starts(std::string_view word_list) : bits(word_list.size() / 64 + 1, 0), size(word_list.size()) {
        const size_t n = word_list.size();
        if (n == 0) return;
        const char* p = word_list.data();
        size_t i = 0;
#if defined(__SSE2__)
        const __m128i lf = _mm_set1_epi8('\n');
        auto feeds = [&](size_t at) {
            return static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(
                _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)), lf))));
        };
        for (; i + 64 <= n; i += 64) {
            const uint64_t m = feeds(i) | feeds(i + 16) << 16 | feeds(i + 32) << 32 | feeds(i + 48) << 48;
            bits[i / 64] |= m << 1;
            bits[i / 64 + 1] |= m >> 63;
        }
#endif
        for (; i < n; ++i)
            if (p[i] == '\n') bits[(i + 1) / 64] |= 1ull << ((i + 1) % 64);
        // (The bit of the position after the last byte is never read: a
        // position there is beyond the end.)
        bits[0] |= 1;
    }
};

// The checks of a dictionary line's headword: what is wrong with it (no
// key then), or nullptr and its key (as the loader forms it) and the position
// of its ";".
const char* Headword_Fault(std::string_view line, size_t& semicolon, uint32_t& packed, char key[3]) {
    semicolon = line.find(';');
    if (semicolon == std::string_view::npos || semicolon == 0) return "is not a headword, \";\" and its senses";
    if (line.substr(0, semicolon).find(':') != std::string_view::npos) return "has a \":\" in its headword";
    packed = line[0] == ' ' ? 0 : Bucket_Key_Of(line, semicolon, key);
    if (packed == 0) return "has a headword that begins with a blank";
    return nullptr;
}

// The checks of a line's sense groups (positions with "," between them, ":"
// and a digit): what is wrong with them, "" when nothing.
Text Senses_Fault(std::string_view line, size_t semicolon, const Word_List_Line_Starts& starts,
                  std::string_view word_list_name) {
    const std::vector<uint64_t>& line_starts = starts.bits;
    size_t i = semicolon + 1;
    if (i == line.size()) return "has no senses after its \";\"";
    while (i < line.size()) {
        for (;;) {
            unsigned long long position = 0;
            const size_t start = i;
            int d;
            while (i < line.size() && (d = Hex_Digit(line[i])) >= 0) {
                if (position < (1ull << 40)) position = position * 16 + static_cast<unsigned>(d);
                ++i;
            }
            if (i == start) return "has a sense without a hexadecimal position";
            // (Not when the word list is missing or damaged itself.)
            if (!word_list_name.empty() && (position < 1 || position > starts.size))
                return "points at position " + Text(line.substr(start, i - start)) + ", beyond the end of " +
                       Text(word_list_name);
            if (!word_list_name.empty() && (line_starts[(position - 1) / 64] >> ((position - 1) % 64) & 1) == 0)
                return "points at position " + Text(line.substr(start, i - start)) +
                       ", which is not the start of a line of " + Text(word_list_name);
            if (i < line.size() && line[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        if (i + 1 >= line.size() || line[i] != ':' || line[i + 1] < '0' || line[i + 1] > '9')
            return "has a sense that does not end with \":\" and a class digit";
        i += 2;
    }
    return Text();
}

// Headword_Fault and Senses_Fault on the line that begins at `line` in bytes
// whose line ends are sound, in one pass over it: a CR ends every line there
// (and no other byte below the blank stands in one), so the line's end is
// where its senses end. Sound_Senses_Fault sets `end` to the CR's offset
// from `line` when the senses hold no fault.
// The offset of the first ";", ":" or CR of p[0, 8), or 8; eight bytes at
// a time.
inline size_t First_Headword_Mark(const char* p) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    uint64_t w;
    std::memcpy(&w, p, 8);
    // A byte of each is zero where it is the mark: the lowest bit found is
    // exact (a borrow reaches only the bytes above a zero byte).
    const uint64_t a = w ^ (ones * ';'), b = w ^ (ones * ':'), c = w ^ (ones * '\r');
    const uint64_t found = ((a - ones) & ~a) | ((b - ones) & ~b) | ((c - ones) & ~c);
    const uint64_t marks = found & highs;
    return marks == 0 ? 8 : static_cast<size_t>(std::countr_zero(marks)) / 8;
}

// (`room` is the number of bytes readable from `line` on, the line's CR LF
// and the lines after it included.)
const char* Sound_Headword_Fault(const char* line, size_t room, size_t& semicolon, uint32_t& packed, char key[3]) {
    size_t k = 0;
    bool colon = false;
    for (;;) {
        if (k + 8 <= room) {
            const size_t at = First_Headword_Mark(line + k);
            k += at;
            if (at == 8) continue;
        } else {
            while (line[k] != ';' && line[k] != ':' && line[k] != '\r') ++k;
        }
        if (line[k] != ':') break;
        colon = true;
        ++k;
    }
    if (line[k] == '\r') return "is not a headword, \";\" and its senses";
    if (k == 0) return "is not a headword, \";\" and its senses";
    if (colon) return "has a \":\" in its headword";
    semicolon = k;
    packed = line[0] == ' ' ? 0 : Bucket_Key_Of(std::string_view(line, k + 1), k, key);
    if (packed == 0) return "has a headword that begins with a blank";
    return nullptr;
}

Text Sound_Senses_Fault(const char* line, size_t semicolon, size_t& end, const Word_List_Line_Starts& starts,
                        std::string_view word_list_name) {
    const std::vector<uint64_t>& line_starts = starts.bits;
    const bool positions_checked = !word_list_name.empty();
    size_t i = semicolon + 1;
    if (line[i] == '\r') return "has no senses after its \";\"";
    while (line[i] != '\r') {
        for (;;) {
            unsigned long long position = 0;
            const size_t start = i;
            int d;
            while ((d = Hex_Digit(line[i])) >= 0) {
                if (position < (1ull << 40)) position = position * 16 + static_cast<unsigned>(d);
                ++i;
            }
            if (i == start) return "has a sense without a hexadecimal position";
            if (positions_checked && (position < 1 || position > starts.size))
                return "points at position " + Text(line + start, i - start) + ", beyond the end of " +
                       Text(word_list_name);
            if (positions_checked && (line_starts[(position - 1) / 64] >> ((position - 1) % 64) & 1) == 0)
                return "points at position " + Text(line + start, i - start) +
                       ", which is not the start of a line of " + Text(word_list_name);
            if (line[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        // (A ":" just before the line's CR is followed by the CR, no digit.)
        if (line[i] != ':' || line[i + 1] < '0' || line[i + 1] > '9')
            return "has a sense that does not end with \":\" and a class digit";
        i += 2;
    }
    end = i;
    return Text();
}

// The checks of the order of the keys, line after line: the lines of a key
// stand together, a key of two characters and a blank comes before the keys
// that begin with those two characters, at most 30,000 runs.
class Key_Run_Check {
public:

    // The fault of line `number`, whose key is `packed` (as `key`), or "".
    Text Next(long number, uint32_t packed, const char key[3]) {
        if (packed == previous_key_) return Text();
        const Text shown(key, (packed & 0xFF) == 0 ? 2 : 3);
        if (!seen_.Insert(packed))
            return Line_Fault(number, ("is a line of the key \"" + shown +
                                       "\", whose lines stand in two places of the file; they must stand together")
                                          .c_str());
        if (key[2] == ' ' && previous_key_ != 0 && previous_[0] == key[0] && previous_[1] == key[1])
            return Line_Fault(number, ("begins the key \"" + shown + "\" after the key \"" +
                                       Text(previous_, (previous_key_ & 0xFF) == 0 ? 2 : 3) + "\"; it must come first")
                                          .c_str());
        previous_key_ = packed;
        std::memcpy(previous_, key, 3);
        if (++runs_ > Most_Key_Runs) return Line_Fault(number, "begins more than 30000 keys");
        return Text();
    }

private:
    Packed_Key_Table seen_{1024};
    uint32_t previous_key_ = 0;
    char previous_[3] = {0, 0, 0};
    long runs_ = 0;
};

// Every check of one line, in their order: the headword, the key's order, the
// senses.
Text Check_Dictionary_Line(long number, std::string_view line, Key_Run_Check& runs, const Word_List_Line_Starts& starts,
                           std::string_view word_list_name) {
    size_t semicolon = 0;
    uint32_t packed = 0;
    char key[3];
    if (const char* fault = Headword_Fault(line, semicolon, packed, key)) return Line_Fault(number, fault);
    Text fault = runs.Next(number, packed, key);
    if (!fault.empty()) return fault;
    fault = Senses_Fault(line, semicolon, starts, word_list_name);
    return fault.empty() ? fault : Line_Fault(number, fault.c_str());
}

// Check_Dictionary_Line on the line at `line` of bytes with sound line ends,
// `room` bytes readable from it (the fault with its line number, or "");
// `end` receives the offset of the line's CR.
Text Check_Sound_Dictionary_Line(long number, const char* line, size_t room, size_t& end, Key_Run_Check& runs,
                                 const Word_List_Line_Starts& starts, std::string_view word_list_name) {
    size_t semicolon = 0;
    uint32_t packed = 0;
    char key[3];
    if (const char* fault = Sound_Headword_Fault(line, room, semicolon, packed, key)) return Line_Fault(number, fault);
    Text fault = runs.Next(number, packed, key);
    if (!fault.empty()) return fault;
    fault = Sound_Senses_Fault(line, semicolon, end, starts, word_list_name);
    return fault.empty() ? fault : Line_Fault(number, fault.c_str());
}

// The lines of the latter part of a dictionary, when its line ends are
// sound, checked by themselves, numbered from 1: the lines where the key
// changes (the order of the keys is checked when the part before is known),
// up to the first line with a fault of its own, and that fault without its
// line number.
struct Dictionary_Part_Check {
    struct Key_Change {
        long line;
        uint32_t packed;
        char key[3];
    };
    std::vector<Key_Change> changes;
    long fault_line = 0;  // 0 when no line has a fault of its own
    Text fault;
    long lines = 0;  // the lines checked
    // Whether the part's line ends are sound (nothing else is checked when
    // they are not).
    bool sound = false;
    std::exception_ptr failure;

    void Check(std::string_view bytes, const Word_List_Line_Starts& starts, std::string_view word_list_name) {
        try {
            sound = Line_Ends_Sound(bytes);
            if (!sound) return;
            long number = 0;
            uint32_t previous = 0;  // (no key packs to 0)
            size_t pos = 0;
            while (pos < bytes.size()) {
                ++number;
                ++lines;
                const char* const line = bytes.data() + pos;
                size_t semicolon = 0;
                Key_Change change{number, 0, {0, 0, 0}};
                if (const char* f = Sound_Headword_Fault(line, bytes.size() - pos, semicolon, change.packed, change.key)) {
                    fault_line = number;
                    fault = f;
                    return;
                }
                if (change.packed != previous) {
                    changes.push_back(change);
                    previous = change.packed;
                }
                size_t end = 0;
                fault = Sound_Senses_Fault(line, semicolon, end, starts, word_list_name);
                if (!fault.empty()) {
                    fault_line = number;
                    return;
                }
                pos += end + 2;
            }
        } catch (...) {
            failure = std::current_exception();
        }
    }
};

Text Check_Dictionary_Against(std::string_view dictionary, const Word_List_Line_Starts& starts,
                              std::string_view word_list_name, int parts) {
    // The check line after line, for a file whose line ends are not sound.
    const auto line_after_line = [&] {
        Key_Run_Check runs;
        return Check_Lines(dictionary, [&](long number, std::string_view line) {
            return Check_Dictionary_Line(number, line, runs, starts, word_list_name);
        });
    };
    // A file with sound line ends may be checked in parts at once, each but
    // the first on a thread of its own: a part's faults count only when the
    // parts before have none, and the order of its keys is checked after
    // theirs. Each part tests its own line ends: the file's are sound when
    // every part's are, as each part but the last ends with the LF of a line.
    std::vector<size_t> bounds = {0};
    if (parts > 1) {
        for (int j = 1; j < parts; ++j) {
            const size_t lf = dictionary.find('\n', dictionary.size() / static_cast<size_t>(parts) * static_cast<size_t>(j));
            if (lf == std::string_view::npos) break;
            if (lf + 1 > bounds.back() && lf + 1 < dictionary.size()) bounds.push_back(lf + 1);
        }
    }
    bounds.push_back(dictionary.size());
    if (bounds.size() <= 2) return line_after_line();
    Key_Run_Check runs;
    const size_t later_count = bounds.size() - 2;
    std::vector<Dictionary_Part_Check> later(later_count);
    auto part_bytes = [&](size_t j) { return dictionary.substr(bounds[j + 1], bounds[j + 2] - bounds[j + 1]); };
    // (Declared after the parts' results, so joined before they go.)
    const std::unique_ptr<Joined_Thread[]> threads(new Joined_Thread[later_count]);
    std::vector<char> threaded(later_count, 0);
    for (size_t j = 0; j < later_count; ++j)
        threaded[j] = threads[j].Start([&, j] { later[j].Check(part_bytes(j), starts, word_list_name); });
    // (A fault of the first part is the first fault of the file line after
    // line too, whatever the later parts' line ends.)
    if (!Line_Ends_Sound(dictionary.substr(0, bounds[1]))) return line_after_line();
    long number = 0;
    size_t pos = 0;
    const char* p = dictionary.data();
    while (pos < bounds[1]) {
        ++number;
        size_t end = 0;
        Text fault = Check_Sound_Dictionary_Line(number, p + pos, dictionary.size() - pos, end, runs, starts, word_list_name);
        if (!fault.empty()) return fault;
        pos += end + 2;
    }
    for (size_t j = 0; j < later_count; ++j) {
        Dictionary_Part_Check& part = later[j];
        if (threaded[j]) threads[j].Join();
        else part.Check(part_bytes(j), starts, word_list_name);
        if (part.failure) std::rethrow_exception(part.failure);
        if (!part.sound) return line_after_line();
        for (const Dictionary_Part_Check::Key_Change& change : part.changes) {
            Text fault = runs.Next(number + change.line, change.packed, change.key);
            if (!fault.empty()) return fault;
        }
        if (part.fault_line > 0) return Line_Fault(number + part.fault_line, part.fault.c_str());
        number += part.lines;
    }
    return Text();
}

}  // namespace

Text Check_Dictionary_Bytes(std::string_view dictionary, std::string_view word_list, std::string_view word_list_name,
                            int parts) {
    return Check_Dictionary_Against(dictionary, Word_List_Line_Starts(word_list), word_list_name, parts);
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
    if (!bytes.empty() && Line_Ends_Sound(bytes)) {
        // Every line ends with CR LF and holds no control character: only the
        // end lines are looked for, and the lines between them counted.
        size_t at = 0;
        for (; next < 6; ++next) {
            const size_t found = Find_Line_Beginning(bytes, at, Marks[next]);
            if (found == std::string_view::npos) break;
            // The lines of a message block: those between its end line and
            // the one before.
            if (next == 2 || next == 3)
                block_lengths[next - 2] = static_cast<long>(Count_Line_Feeds(bytes.data(), at, found));
            at = bytes.find('\n', found) + 1;
        }
        if (next == 6 && at < bytes.size())
            return Line_Fault(static_cast<long>(Count_Line_Feeds(bytes.data(), 0, at)) + 1,
                              "follows the end of the Finnish help text, the last section");
    } else {
        Text fault = Check_Lines(bytes, [&](long number, std::string_view line) -> Text {
            if (next < 6 && line.size() >= 5 && std::memcmp(line.data(), Marks[next], 5) == 0) {
                if (next == 2 || next == 3) block_lengths[next - 2] = number - block_start - 1;
                block_start = number;
                ++next;
            } else if (next == 6) {
                return Line_Fault(number, "follows the end of the Finnish help text, the last section");
            }
            return Text();
        });
        if (!fault.empty()) return fault;
    }
    if (next < 6) return Text("the end line of ") + Sections[next] + " is missing (the file is cut short or damaged)";
    if (block_lengths[0] != block_lengths[1])
        return "the English and Finnish message blocks differ in length (" + Str_Of(block_lengths[0]) + " and " +
               Str_Of(block_lengths[1]) + " lines)";
    if (block_lengths[0] < Highest_Message_Used)
        return "the message blocks hold " + Str_Of(block_lengths[0]) + " messages, fewer than the " +
               Str_Of(Highest_Message_Used) + " the program uses";
    return Text();
}

// The checks of one start, each on a thread of its own: a word list and the
// dictionary whose positions point into it (English.wds with Finnish.db,
// finnish.wds with English.db), and the settings file. Each thread maps its
// own files and writes only its own results; they are read after the join.
struct Data_Check_Run {
    std::filesystem::path folder;
    // The settings file's bytes as its loader read them, when the check is
    // begun from them (let go by the check once it ends).
    std::shared_ptr<const File_Bytes> settings_bytes;
    bool word_list_found[2] = {false, false};
    Text word_list_faults[2];
    Text dictionary_faults[2];
    Text settings_fault;
    // The checks begun: the two pairs, the settings file.
    bool started[3] = {false, false, false};
    Joined_Thread threads[3];

    void Join() {
        for (Joined_Thread& t : threads) t.Join();
    }
};

void Data_Check_Run_End::operator()(Data_Check_Run* run) const {
    run->Join();
    delete run;
}

namespace {

// Checks word list k (0 English.wds, 1 finnish.wds), then the dictionary
// whose positions point into it. The positions are checked against a sound
// word list only (a damaged one has its own message).
void Check_Dictionary_Pair(Data_Check_Run& run, int k) {
    static constexpr const char* Word_Lists[2] = {"English.wds", "finnish.wds"};
    static constexpr const char* Dictionaries[2] = {"Finnish.db", "English.db"};
    // (The word list is let go before the dictionary is read: its line starts
    // are all that the dictionary's check needs of it.)
    std::unique_ptr<Word_List_Line_Starts> starts;
    bool sound = false;
    {
        const Mapped_File words(run.folder / Word_Lists[k]);
        run.word_list_found[k] = words.Found();
        if (words.Found()) run.word_list_faults[k] = Check_Word_List_Bytes(words.Bytes());
        sound = words.Found() && run.word_list_faults[k].empty();
        starts.reset(new Word_List_Line_Starts(words.Bytes()));
    }
    const Mapped_File dictionary(run.folder / Dictionaries[k]);
    if (dictionary.Found())
        run.dictionary_faults[k] =
            Check_Dictionary_Against(dictionary.Bytes(), *starts, sound ? Word_Lists[k] : "",
                                     dictionary.Bytes().size() >= Dictionary_Split_Size ? Dictionary_Parts : 1);
}

void Check_Settings_File(Data_Check_Run& run) {
    if (run.settings_bytes) {
        run.settings_fault = Check_Settings_Bytes(run.settings_bytes->View());
        run.settings_bytes.reset();
        return;
    }
    const Mapped_File settings(run.folder / "Kavrel.mph");
    if (settings.Found()) run.settings_fault = Check_Settings_Bytes(settings.Bytes());
}

// The checks of the engine's folder, begun or to begin.
Data_Check_Run& Current_Checks(Engine& E) {
    if (E.Running_Data_Checks && E.Running_Data_Checks->folder != E.Data_Folder) E.Running_Data_Checks.reset();
    if (!E.Running_Data_Checks) {
        E.Running_Data_Checks.reset(new Data_Check_Run);
        E.Running_Data_Checks->folder = E.Data_Folder;
    }
    return *E.Running_Data_Checks;
}

}  // namespace

void Start_Settings_Check(Engine& E, std::shared_ptr<const File_Bytes> settings) {
    Data_Check_Run& run = Current_Checks(E);
    if (run.started[2]) return;
    run.settings_bytes = std::move(settings);
    Start_Data_Checks(E);
}

void Start_Data_Checks(Engine& E, bool settings_too) {
    Data_Check_Run& run = Current_Checks(E);
    for (int k = 0; k < 3; ++k) {
        if (run.started[k] || (k == 2 && !settings_too)) continue;
        run.started[k] = true;
        auto check = [&run, k] {
            if (k < 2) Check_Dictionary_Pair(run, k);
            else Check_Settings_File(run);
        };
        if (!run.threads[k].Start(check)) check();  // no thread to be had: checked here
    }
}

void Check_Data_Files(Engine& E) {
    E.Damaged_Data_Files = 0;
    // A save of the user databases that a kill interrupted is finished first
    // (the checks read none of its files).
    Complete_User_Database_Save(E.Data_Folder);
    Start_Data_Checks(E);
    const std::unique_ptr<Data_Check_Run, Data_Check_Run_End> run = std::move(E.Running_Data_Checks);
    run->Join();
    auto report = [&](const char* name, const Text& fault, const char* effect) {
        if (fault.empty()) return;
        E.Damaged_Data_Files += 1;
        Warn_Once(E, E.File_Path(name).string() + " is damaged: " + fault + "; " + effect);
    };
    // The messages in the files' order.
    for (int k = 0; k < 2; ++k) {
        const char* name = k == 0 ? "English.wds" : "finnish.wds";
        if (!run->word_list_found[k]) {
            Warn_Once(E, "cannot read the word list " + E.File_Path(name).string() + ": the translations it holds are not found");
            continue;
        }
        report(name, run->word_list_faults[k], "translations read from it may be wrong");
    }
    report("Finnish.db", run->dictionary_faults[0], "words from that line on may be missing or wrongly translated");
    report("English.db", run->dictionary_faults[1], "words from that line on may be missing or wrongly translated");
    report("Kavrel.mph", run->settings_fault, "interface texts, help texts and linguistic tables may be missing");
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
