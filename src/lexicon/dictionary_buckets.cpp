// The dictionaries in memory: one bucket of lines per three-character key,
// and a key index from which a key's bucket number follows by arithmetic.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

#include "runtime/byte_search.h"
#include "lexicon/dictionary_reads.h"
#include "lexicon/joined_thread.h"
#include "lexicon/lexicon.h"
#include "lexicon/line_reader.h"
#include "lexicon/packed_keys.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// The lines of a dictionary filed by bucket, as the first pass over its
// bytes finds them. The lines of one bucket that stand together in the file
// (each ended by CR LF but the last) make one run: the bucket receives CR LF
// and the bytes from the first line's start to the last line's end, which are
// the lines with CR LF before each.
struct Dictionary_Lines {
    struct Run {
        uint32_t bucket;
        size_t from;
        size_t to;
        size_t first_head;  // the run's first line in `heads`
    };
    std::vector<Run> runs;
    // Each line filed, in the file's order: its place in the file above the
    // length of its headword (up to its first ";"). Empty when the file is
    // too long for the places to be kept so.
    std::vector<uint64_t> heads;
    long keys = 0;     // buckets 1 to this were begun
    long skipped = 0;  // lines without a key
    long dropped = 0;  // lines of keys beyond the highest bucket
};

// The first pass: the bucket of each line, by its key (the first three
// characters up to and including the first ";", blanks removed at both ends,
// a blank added to two). The Finnish file compares keys without their blanks
// and the English one as they are; as a key never begins with a blank, both
// come to comparing its three bytes. new_key(key) is called for each key that
// begins a bucket, in the file's order.
//
// A line whose key is not three characters long (a line without ";", an
// empty headword, a headword beginning with blanks) would put every later key
// off the four-character steps of the index, and no later word would be
// found: such a line is skipped. A key whose lines come back after other keys
// adds them to its first bucket, where the selection finds them.
template <typename New_Key>
Dictionary_Lines File_Dictionary_Lines(std::string_view bytes, long highest_bucket, bool english, New_Key new_key) {
    Dictionary_Lines filed;
    const bool keep_heads = bytes.size() < (size_t{1} << 32);
    if (keep_heads) filed.heads.reserve(bytes.size() / 20 + 64);
    Packed_Key_Table bucket_of_key{4096};  // the bucket of each key met
    uint32_t previous_key = UINT32_MAX;  // (no key packs to this)
    uint32_t bucket = 0;
    Line_Reader lines(bytes);
    std::string_view line;
    while (lines.Next(line)) {
        const size_t semicolon = line.find(';');
        // The key in a buffer of its own (at most three characters and the
        // four of its padding).
        char key_bytes[8];
        size_t key_length = 0;
        if (semicolon != std::string_view::npos && semicolon >= 3 && line[0] != ' ' && line[2] != ' ') {
            // (The commonest line: a headword of three characters or more
            // whose first three have no blank to trim.)
            key_bytes[0] = line[0];
            key_bytes[1] = line[1];
            key_bytes[2] = line[2];
            key_length = 3;
        } else {
            const std::string_view head = semicolon == std::string_view::npos
                                              ? std::string_view()
                                              : Trim_View(line.substr(0, std::min<size_t>(semicolon + 1, 3)));
            for (char c : head) key_bytes[key_length++] = c;
        }
        if (key_length == 2) key_bytes[key_length++] = ' ';
        if (english && key_length == 1)
            for (char c : {';', ' ', ' '}) key_bytes[key_length++] = c;
        if (key_length != 3) {
            ++filed.skipped;
            continue;
        }
        const uint32_t key = static_cast<uint32_t>(static_cast<unsigned char>(key_bytes[0])) << 16 |
                             static_cast<uint32_t>(static_cast<unsigned char>(key_bytes[1])) << 8 |
                             static_cast<uint32_t>(static_cast<unsigned char>(key_bytes[2]));
        if (key != previous_key) {
            previous_key = key;
            bool known = false;
            bucket = bucket_of_key.Find_Or_Add(key, static_cast<uint32_t>(filed.keys + 1), known);
            if (!known) {
                filed.keys += 1;
                new_key(std::string_view(key_bytes, 3));
            }
        }
        if (static_cast<long>(bucket) > highest_bucket) {
            ++filed.dropped;
            continue;
        }
        const size_t from = static_cast<size_t>(line.data() - bytes.data());
        Dictionary_Lines::Run* last = filed.runs.empty() ? nullptr : &filed.runs.back();
        if (last && last->bucket == bucket && from == last->to + 2 && bytes[last->to] == '\r' && bytes[last->to + 1] == '\n')
            last->to = from + line.size();
        else
            filed.runs.push_back({bucket, from, from + line.size(), filed.heads.size()});
        // (A line filed has its ";": a key of three characters is had only
        // from a headword ended by one.)
        if (keep_heads) filed.heads.push_back(static_cast<uint64_t>(from) << 32 | static_cast<uint64_t>(semicolon));
    }
    return filed;
}

// The room of each bucket (element n for bucket n, of buckets 0 to
// `highest`): CR LF and the bytes of each of its runs.
std::vector<size_t> Bucket_Room(const Dictionary_Lines& filed, size_t highest) {
    std::vector<size_t> room(highest + 1, 0);
    for (const Dictionary_Lines::Run& run : filed.runs) room[run.bucket] += 2 + (run.to - run.from);
    return room;
}

// The second pass: buckets 1 to room.size() - 1 (element n of `buckets` for
// bucket n) made anew at their size, then filled run by run.
void Fill_Dictionary_Buckets(std::string_view bytes, const Dictionary_Lines& filed, const std::vector<size_t>& room,
                             std::span<Text> buckets) {
    const size_t filled = std::min(room.size(), buckets.size());
    for (size_t k = 1; k < filled; ++k) {
        Text& b = buckets[k];
        b.clear();
        if (room[k] > 0) b.reserve(room[k]);
    }
    for (const Dictionary_Lines::Run& run : filed.runs) {
        if (run.bucket >= filled) continue;
        Text& b = buckets[run.bucket];
        b += "\r\n";
        b.append(bytes.data() + run.from, run.to - run.from);
    }
}

void Warn_Dictionary_Lines(Engine& E, const char* name, const Dictionary_Lines& filed, long highest_bucket) {
    if (filed.skipped > 0)
        Warn_Once(E, Text(name) + ": " + Str_Of(filed.skipped) + " lines without a headword and \";\" were skipped");
    if (filed.dropped > 0)
        Warn_Once(E, Text(name) + ": more than " + Str_Of(highest_bucket) + " keys; the words of " +
                         Str_Of(filed.dropped) + " lines after them are not found");
}

void Warn_Dictionary_Unreadable(Engine& E, const char* name) {
    Warn_Once(E, Text("cannot read the dictionary ") + E.File_Path(name).string() + ": its words are not found");
}

// The buckets of each dictionary.
constexpr long Dictionary_Bucket_Count = 30000;

// One dictionary read apart from the engine: its keys ("*" after each), and
// where the lines of each bucket stand in its bytes (buckets numbered from
// 1). The buckets themselves are made on the engine's thread, in the
// engine's own buckets: made on a thread of their own, each bucket's memory
// would be had from that thread's heap a page at a time.
struct Dictionary_Read {
    std::filesystem::path path;
    bool english = false;
    bool readable = false;
    Text keys;
    std::unique_ptr<File_Bytes> file;
    Dictionary_Lines filed;
    std::vector<size_t> room;
    std::exception_ptr failure;

    // The headwords the first pass found, for the index of each bucket made
    // of one run (its lines, each after CR LF, as they stand in the file).
    void Keep_Read_Headwords(Bucket_Array& into) {
        if (filed.heads.empty()) return;
        const size_t buckets = std::min(room.size(), static_cast<size_t>(into.Hi() + 1));
        std::vector<Bucket_Array::Read_Span> spans(buckets);
        std::vector<uint32_t> runs(buckets, 0);
        for (const Dictionary_Lines::Run& run : filed.runs)
            if (run.bucket < buckets) ++runs[run.bucket];
        for (size_t k = 0; k < filed.runs.size(); ++k) {
            const Dictionary_Lines::Run& run = filed.runs[k];
            if (run.bucket >= buckets || runs[run.bucket] != 1) continue;
            const size_t end = k + 1 < filed.runs.size() ? filed.runs[k + 1].first_head : filed.heads.size();
            spans[run.bucket] = {static_cast<uint32_t>(run.first_head), static_cast<uint32_t>(end - run.first_head),
                                 static_cast<uint32_t>(run.from)};
        }
        into.Keep_Read_Headwords(std::move(filed.heads), std::move(spans));
    }

    void Read() {
        try {
            file.reset(new File_Bytes(path));
            readable = file->Readable();
            if (!readable) {
                file.reset();
                return;
            }
            filed = File_Dictionary_Lines(file->View(), Dictionary_Bucket_Count, english, [this](std::string_view key) {
                keys += key;
                keys += "*";
            });
            room = Bucket_Room(filed, static_cast<size_t>(std::min(filed.keys, Dictionary_Bucket_Count)));
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Into the engine, with the warnings of the read (on the engine's
    // thread). The Finnish file yields at every new bucket, after its key.
    void Enter(Engine& E, const char* name, Bucket_Array& into, Bucket_Keys& into_keys) {
        if (failure) std::rethrow_exception(failure);
        if (!readable) {
            Warn_Dictionary_Unreadable(E, name);
            return;
        }
        if (english) {
            into_keys += keys;
        } else {
            for (size_t k = 0; k + 4 <= keys.size(); k += 4) {
                into_keys += std::string_view(keys).substr(k, 4);
                E.Yield();
            }
        }
        // (Filled after the yields, which may have built a bucket's index:
        // taking the elements drops every index.)
        Fill_Dictionary_Buckets(file->View(), filed, room, into.Items());
        Keep_Read_Headwords(into);
        file.reset();
        Warn_Dictionary_Lines(E, name, filed, Dictionary_Bucket_Count);
    }
};

}  // namespace

namespace {

// Sizes a dictionary's buckets to their count, every bucket empty. (The
// engine's first buckets are so already: they are kept, their indexes and a
// selection of them dropped, as Size drops them.)
void Empty_Buckets(Bucket_Array& buckets) {
    const std::vector<Text>& items = static_cast<const Bucket_Array&>(buckets).Items();
    if (buckets.Hi() == Dictionary_Bucket_Count &&
        std::all_of(items.begin(), items.end(), [](const Text& b) { return b.empty(); })) {
        buckets.Items();
        return;
    }
    buckets.Size(Dictionary_Bucket_Count);
}

}  // namespace

struct Dictionary_Reads::Parts {
    Dictionary_Read finnish;
    Dictionary_Read english;
    bool threaded[2] = {false, false};
    // (After the reads: let go of first, so joined before the reads go.)
    Joined_Thread threads[2];

    // Waits for the read (or makes it here when it had no thread).
    Dictionary_Read& Finished(int k) {
        Dictionary_Read& read = k == 0 ? finnish : english;
        if (threaded[k]) threads[k].Join();
        else read.Read();
        threaded[k] = false;
        return read;
    }
};

Dictionary_Reads::Dictionary_Reads(const Engine& E) : parts(new Parts) {
    parts->finnish.path = E.File_Path("Finnish.db");
    parts->english.path = E.File_Path("English.db");
    parts->english.english = true;
    for (int k = 0; k < 2; ++k) {
        Dictionary_Read& read = k == 0 ? parts->finnish : parts->english;
        parts->threaded[k] = parts->threads[k].Start([&read] { read.Read(); });
    }
}

Dictionary_Reads::~Dictionary_Reads() = default;

void Load_Dictionaries(Engine& E) {
    Dictionary_Reads reads(E);
    Load_Dictionaries(E, reads);
}

void Load_Dictionaries(Engine& E, Dictionary_Reads& reads) {
    E.Target_Word_List.Close();
    E.Yield();
    E.host->Set_Loading_Notice_Visible(1, false);
    E.Finnish_Bucket_Keys = "*";
    E.English_Bucket_Keys = "*";
    Empty_Buckets(E.Finnish_Buckets);
    Empty_Buckets(E.English_Buckets);
    // A selection cached from the dictionaries before would be taken for the
    // new ones' bucket of the same three characters.
    E.Current_Bucket_Key = "";
    E.Current_Bucket_Language = ' ';

    reads.parts->Finished(0).Enter(E, "Finnish.db", E.Finnish_Buckets, E.Finnish_Bucket_Keys);
    E.host->Set_Loading_Notice_Visible(1, true);
    E.Yield();

    reads.parts->Finished(1).Enter(E, "English.db", E.English_Buckets, E.English_Bucket_Keys);
    E.Yield();
    E.host->Set_Loading_Notice_Visible(0, false);
    E.host->Set_Loading_Notice_Visible(1, false);
}

namespace {

// std::string_view(word).substr(0, 3) == key, its few bytes compared in
// place.
inline bool Same_First_Characters(std::string_view word, std::string_view key) {
    const size_t n = word.size() < 3 ? word.size() : 3;
    if (key.size() != n) return false;
    for (size_t k = 0; k < n; ++k)
        if (word[k] != key[k]) return false;
    return true;
}

}  // namespace

void Select_Dictionary_Bucket(Engine& E, const Text& word) {
    E.Yield();
    // (The marker as it stands first: it is so unless a caller wrote it in
    // another case.)
    const bool finnish = E.Direction_Marker == "KAVREL_SE" || Upper_Case_Is(E.Direction_Marker, "KAVREL_SE");
    const char language = finnish ? 'S' : 'E';
    // The commonest case first: the bucket of the same first characters is
    // selected already (as the test below finds it, without the texts).
    if (E.Single_Word_Mode <= 0 && Same_First_Characters(word, E.Current_Bucket_Key) &&
        E.Current_Bucket_Language == language)
        return;
    // The key: the first three characters, a word of two with ";" after it
    // and a word of one with "; ", less the blanks at either end (made in
    // place, without texts).
    const std::string_view first = std::string_view(word).substr(0, 3);
    char key_bytes[3];
    size_t key_length = 0;
    for (const char c : first) key_bytes[key_length++] = c;
    if (key_length == 2) key_bytes[key_length++] = ';';
    else if (key_length == 1) {
        key_bytes[key_length++] = ';';
        key_bytes[key_length++] = ' ';
    }
    const std::string_view key = Trim_View(std::string_view(key_bytes, key_length));

    if (E.Single_Word_Mode > 0) {
        E.Current_Bucket_Key = "xxx";
        E.Current_Bucket_Language = ' ';
    }
    // The cache holds for the language it was selected in, so that the first
    // word after a change of direction is not looked for in the other
    // language's bucket.
    if ((E.Current_Bucket_Key == first && E.Current_Bucket_Language == language) || key.empty()) return;

    const Bucket_Keys& index = finnish ? E.Finnish_Bucket_Keys : E.English_Bucket_Keys;
    const Bucket_Array& buckets = finnish ? E.Finnish_Buckets : E.English_Buckets;
    const long n = index.Bucket_Of(key);
    if (n > 0 && buckets.Has(n)) E.Current_Dictionary_Bucket.Select(buckets, n);
    else E.Current_Dictionary_Bucket = "xxx";
    E.Yield();
    E.Current_Bucket_Key.assign(first);
    E.Current_Bucket_Language = language;
}

long Find_Headword_Line(Engine& E, std::string_view headword) {
    const Selected_Bucket& selected = E.Current_Dictionary_Bucket;
    const bool plain = First_Of_Bytes(headword, 0, ';', '\r', '\n') == headword.size();
    if (selected.Buckets() && plain) return selected.Buckets()->Find_Headword(selected.Number(), headword) + 1;
    // The first line feed that the headword and a ";" follow, without the
    // text searched for made.
    const std::string_view text = selected;
    const size_t h = headword.size();
    for (size_t p = text.find('\n'); p != std::string_view::npos; p = text.find('\n', p + 1)) {
        if (text.size() - p - 1 > h && text.compare(p + 1, h, headword) == 0 && text[p + 1 + h] == ';')
            return static_cast<long>(p) + 1;
    }
    return 0;
}

bool Bucket_Line_At(Engine& E, long position, Text& line) {
    const Selected_Bucket& selected = E.Current_Dictionary_Bucket;
    if (selected.Buckets() && position >= 1) {
        // The line ends at the next CR, or at the selection's closing CR.
        const std::string_view bucket((*selected.Buckets())[selected.Number()]);
        const size_t start = static_cast<size_t>(position) - 1;
        line.clear();
        if (start > bucket.size()) return false;
        const size_t cr = bucket.find('\r', start);
        line.assign(bucket.substr(start, cr == std::string_view::npos ? std::string_view::npos : cr - start));
        return true;
    }
    const Text& bucket = selected;
    const long cr = InStr(position + 1, bucket, "\r");
    if (cr == 0) return false;
    line = Mid(bucket, position + 1, cr - position - 1);
    return true;
}

}  // namespace kv
