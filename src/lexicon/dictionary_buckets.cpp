// The dictionaries in memory: one bucket of lines per three-character key,
// and a key index from which a key's bucket number follows by arithmetic.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "lexicon/lexicon.h"
#include "lexicon/line_reader.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// Trim without a copy: the text less its leading and trailing blanks.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Reads one dictionary into its buckets and key index. The Finnish file
// compares keys without their blanks and yields at every new bucket; the
// English file compares them as they are.
//
// A line whose key is not three characters long (a line without ";", an
// empty headword, a headword beginning with blanks) would put every later key
// off the four-character steps of the index, and no later word would be
// found: such a line is skipped. A key whose lines come back after other keys
// adds them to its first bucket, where the selection finds them.
void Load_Dictionary(Engine& E, const char* name, Bucket_Array& buckets, Bucket_Keys& keys, bool english) {
    const File_Bytes file(E.File_Path(name));
    if (!file.Readable()) {
        Warn_Once(E, Text("cannot read the dictionary ") + E.File_Path(name).string() + ": its words are not found");
        return;
    }
    const std::string_view bytes = file.View();
    std::unordered_map<Text, long> bucket_of_key;
    Text previous_key;
    long n = 0;
    long bucket = 0;
    long skipped = 0;
    long dropped = 0;
    // The bucket of each line first, with the room each bucket needs, so that
    // every bucket is then filled at its size.
    std::vector<uint32_t> line_buckets;
    std::vector<size_t> room(static_cast<size_t>(std::max(buckets.Hi(), 0L)) + 1, 0);
    Line_Reader lines(bytes);
    std::string_view line;
    while (lines.Next(line)) {
        const size_t semicolon = line.find(';');
        // The key in a buffer of its own (at most three characters and the
        // four of its padding).
        char key_bytes[8];
        size_t key_length = 0;
        {
            const std::string_view head = semicolon == std::string_view::npos
                                              ? std::string_view()
                                              : Trimmed(line.substr(0, std::min<size_t>(semicolon + 1, 3)));
            for (char c : head) key_bytes[key_length++] = c;
        }
        if (key_length == 2) key_bytes[key_length++] = ' ';
        if (english && key_length == 1)
            for (char c : {';', ' ', ' '}) key_bytes[key_length++] = c;
        if (key_length != 3) {
            ++skipped;
            line_buckets.push_back(0);
            continue;
        }
        const std::string_view key(key_bytes, key_length);
        const std::string_view compared = english ? key : Trimmed(key);
        if (compared != previous_key) {
            previous_key = compared;
            auto known = bucket_of_key.find(Text(compared));
            if (known != bucket_of_key.end()) {
                bucket = known->second;
            } else {
                n += 1;
                bucket = n;
                bucket_of_key.emplace(compared, n);
                keys += key;
                keys += "*";
                if (!english) E.Yield();
            }
        }
        if (buckets.Has(bucket)) {
            line_buckets.push_back(static_cast<uint32_t>(bucket));
            room[static_cast<size_t>(bucket)] += 2 + line.size();
        } else {
            line_buckets.push_back(0);
            ++dropped;
        }
    }
    for (long k = 1; k <= buckets.Hi(); ++k)
        if (room[static_cast<size_t>(k)] > 0) {
            Text& b = buckets[k];
            b.reserve(b.size() + room[static_cast<size_t>(k)]);
        }
    // A bucket's lines mostly follow one another: the bucket is reached (and
    // its index dropped) once for each run of them.
    Line_Reader again(bytes);
    uint32_t open = 0;
    Text* b = nullptr;
    for (const uint32_t to : line_buckets) {
        again.Next(line);
        if (to == 0) continue;
        if (to != open) {
            b = &buckets[to];
            open = to;
        }
        *b += "\r\n";
        *b += line;
    }
    if (skipped > 0)
        Warn_Once(E, Text(name) + ": " + Str_Of(skipped) + " lines without a headword and \";\" were skipped");
    if (dropped > 0)
        Warn_Once(E, Text(name) + ": more than " + Str_Of(buckets.Hi()) + " keys; the words of " + Str_Of(dropped) +
                         " lines after them are not found");
}

}  // namespace

void Load_Dictionaries(Engine& E) {
    E.Target_Word_List.Close();
    E.Yield();
    E.host->Set_Loading_Notice_Visible(1, false);
    E.Finnish_Bucket_Keys = "*";
    E.English_Bucket_Keys = "*";
    E.Finnish_Buckets.Size(30000);
    E.English_Buckets.Size(30000);
    // A selection cached from the dictionaries before would be taken for the
    // new ones' bucket of the same three characters.
    E.Current_Bucket_Key = "";
    E.Current_Bucket_Language = ' ';

    Load_Dictionary(E, "Finnish.db", E.Finnish_Buckets, E.Finnish_Bucket_Keys, false);
    E.host->Set_Loading_Notice_Visible(1, true);
    E.Yield();

    Load_Dictionary(E, "English.db", E.English_Buckets, E.English_Bucket_Keys, true);
    E.Yield();
    E.host->Set_Loading_Notice_Visible(0, false);
    E.host->Set_Loading_Notice_Visible(1, false);
}

void Select_Dictionary_Bucket(Engine& E, const Text& word) {
    E.Yield();
    // The commonest case first: the bucket of the same first characters is
    // selected already (as the test below finds it, without the texts).
    if (E.Single_Word_Mode <= 0 && std::string_view(word).substr(0, 3) == E.Current_Bucket_Key &&
        E.Current_Bucket_Language ==
            (E.Direction_Marker == "KAVREL_SE" || Upper_Case_Is(E.Direction_Marker, "KAVREL_SE") ? 'S' : 'E'))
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
    const std::string_view key = Trimmed(std::string_view(key_bytes, key_length));

    if (E.Single_Word_Mode > 0) {
        E.Current_Bucket_Key = "xxx";
        E.Current_Bucket_Language = ' ';
    }
    // The cache holds for the language it was selected in, so that the first
    // word after a change of direction is not looked for in the other
    // language's bucket.
    const bool finnish = Upper_Case_Is(E.Direction_Marker, "KAVREL_SE");
    const char language = finnish ? 'S' : 'E';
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
    const bool plain = std::none_of(headword.begin(), headword.end(), [](char c) { return c == ';' || c == '\r' || c == '\n'; });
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
