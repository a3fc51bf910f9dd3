// The start-up's threads and shortcuts give what the plain sequence gives:
// the dictionaries read on two threads, with their lines copied in runs, give
// the buckets, keys and warnings of a line-by-line reading of one file after
// the other; the data checks begun before the load report what checks made
// one after the other report, in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "lexicon/data_file_checks.h"
#include "lexicon/lexicon_fixture.h"
#include "lexicon/line_reader.h"
#include "runtime/files.h"

namespace kv {
namespace {

using test::Crlf_Lines;
using test::Lexicon_Test;

// One dictionary read line by line: each line's key (the first three
// characters up to and including the first ";", blanks removed at both ends,
// a blank added to two, and in the English file ";" and two blanks added to
// one); a line with another key length is skipped; a new key (compared
// without its blanks in the Finnish file) begins a bucket, a key seen before
// goes back to its bucket; CR LF and the line are appended to the bucket.
struct Plain_Dictionary {
    Text keys = "*";
    std::map<long, Text> buckets;
    std::vector<std::string> warnings;
};

Plain_Dictionary Read_Plainly(std::string_view bytes, bool english, const char* name) {
    Plain_Dictionary d;
    std::map<Text, long> bucket_of;
    Text previous;
    long n = 0, bucket = 0, skipped = 0;
    Line_Reader lines(bytes);
    std::string_view line;
    while (lines.Next(line)) {
        const size_t semicolon = line.find(';');
        Text key = semicolon == std::string_view::npos ? Text() : Trim(Text(line.substr(0, std::min<size_t>(semicolon + 1, 3))));
        if (Len(key) == 2) key += " ";
        if (english && Len(key) == 1) key += ";  ";
        if (Len(key) != 3) {
            ++skipped;
            continue;
        }
        const Text compared = english ? key : Trim(key);
        if (compared != previous) {
            previous = compared;
            if (bucket_of.count(compared)) {
                bucket = bucket_of[compared];
            } else {
                bucket = ++n;
                bucket_of[compared] = n;
                d.keys += key + "*";
            }
        }
        d.buckets[bucket] += "\r\n" + Text(line);
    }
    if (skipped > 0) d.warnings.push_back(std::string(name) + ": " + std::to_string(skipped) + " lines without a headword and \";\" were skipped");
    return d;
}

void Expect_Loaded_As_Plainly(const Bucket_Array& buckets, const Text& keys, const Plain_Dictionary& plain,
                              const std::string& what) {
    EXPECT_EQ(keys, plain.keys) << what;
    for (long k = 0; k <= buckets.Hi(); ++k) {
        const auto p = plain.buckets.find(k);
        ASSERT_EQ(buckets[k], p == plain.buckets.end() ? Text() : p->second) << what << ", bucket " << k;
    }
}

struct Start_Up : Lexicon_Test {
    std::vector<std::string> Warnings_With(const std::string& part) const {
        std::vector<std::string> found;
        for (const auto& w : host.warnings)
            if (w.find(part) != std::string::npos) found.push_back(w);
        return found;
    }
};

// Lines drawn from few characters, so that keys repeat, come back after
// others, have blanks and semicolons in every place, and lines end with CR
// LF, LF alone, CR alone, or (the last) nothing; some lines are empty.
TEST_F(Start_Up, TheDictionariesReadOnTwoThreadsAreThoseReadLineByLine) {
    std::mt19937 random(41);
    const std::string letters = "aab ;;\xE4";
    const char* ends[] = {"\r\n", "\r\n", "\r\n", "\r\n", "\n", "\r"};
    for (int round = 0; round < 150; ++round) {
        std::string files[2];
        for (std::string& file : files) {
            const int count = static_cast<int>(random() % 40);
            for (int k = 0; k < count; ++k) {
                std::string line;
                const size_t length = random() % 7;
                for (size_t c = 0; c < length; ++c) line += letters[random() % letters.size()];
                // (Some lines empty, so that two line ends meet.)
                if (random() % 6 != 0) file += line + ":1";
                if (k + 1 < count || random() % 3 != 0) file += ends[random() % 6];
            }
        }
        Write("Finnish.db", files[0]);
        Write("English.db", files[1]);
        host.warnings.clear();
        E.Data_Warnings_Given.clear();
        Load_Dictionaries(E);
        const Plain_Dictionary finnish = Read_Plainly(files[0], false, "Finnish.db");
        const Plain_Dictionary english = Read_Plainly(files[1], true, "English.db");
        Expect_Loaded_As_Plainly(E.Finnish_Buckets, E.Finnish_Bucket_Keys, finnish, "Finnish, round " + std::to_string(round));
        Expect_Loaded_As_Plainly(E.English_Buckets, E.English_Bucket_Keys, english, "English, round " + std::to_string(round));
        std::vector<std::string> expected = finnish.warnings;
        expected.insert(expected.end(), english.warnings.begin(), english.warnings.end());
        ASSERT_EQ(host.warnings, expected) << "round " << round;
    }
}

// The dictionaries read on threads yield where the reading of the files
// yields: before the files, after each new Finnish key (which is in the index
// by then), after each file; the windows see the keys grow as they did.
TEST_F(Start_Up, TheFinnishKeysEnterTheIndexOneYieldEach) {
    Write("Finnish.db", Crlf_Lines({"a;1:1", "ab;2:1", "abc;3:1", "abcd;4:1", "b;5:1", "a;6:1"}));
    Write("English.db", Crlf_Lines({"go;7:3", "going;8:3"}));
    std::vector<std::string> seen;
    host.on_yield = [&] { seen.push_back(Text(E.Finnish_Bucket_Keys) + "|" + Text(E.English_Bucket_Keys)); };
    Load_Dictionaries(E);
    const std::vector<std::string> expected = {
        "|",  // before the files (the engine had no dictionaries)
        "*a; *|*", "*a; *ab;*|*", "*a; *ab;*abc*|*", "*a; *ab;*abc*b; *|*",
        "*a; *ab;*abc*b; *|*",  // after the Finnish file
        "*a; *ab;*abc*b; *|*go;*goi*",  // after the English file
    };
    EXPECT_EQ(seen, expected);
}

// Thousands of keys (the table of the keys met grows several times), and
// lines of keys from the beginning, the middle and the end of the file that
// come back after them: each goes back to its key's bucket, as line by line.
TEST_F(Start_Up, KeysThatComeBackAfterThousandsOfOthersGoBackToTheirBuckets) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::vector<std::string> lines;
    for (size_t k = 0; k < 9000; ++k)
        lines.push_back(std::string{letters[k % 52], letters[k / 52 % 52], letters[k / (52 * 52) % 52]} + "x;1:1");
    for (size_t again : {size_t{0}, size_t{1}, size_t{4500}, size_t{8998}, size_t{0}}) lines.push_back(lines[again] + "2");
    const std::string bytes = Crlf_Lines(lines);
    Write("Finnish.db", bytes);
    Write("English.db", bytes);
    Load_Dictionaries(E);
    Expect_Loaded_As_Plainly(E.Finnish_Buckets, E.Finnish_Bucket_Keys, Read_Plainly(bytes, false, "Finnish.db"), "Finnish.db");
    Expect_Loaded_As_Plainly(E.English_Buckets, E.English_Bucket_Keys, Read_Plainly(bytes, true, "English.db"), "English.db");
}

// The program's own dictionaries, when the data files are there.
TEST_F(Start_Up, TheProgramsDictionariesAreReadAsLineByLine) {
    const char* dir = std::getenv("KAVREL_DATA_DIR");
    if (!dir || !std::filesystem::exists(std::filesystem::path(dir) / "Finnish.db")) GTEST_SKIP() << "no data files";
    E.Data_Folder = dir;
    Load_Dictionaries(E);
    EXPECT_TRUE(host.warnings.empty());
    Text bytes;
    ASSERT_TRUE(Read_File_Bytes(E.File_Path("Finnish.db"), bytes));
    Expect_Loaded_As_Plainly(E.Finnish_Buckets, E.Finnish_Bucket_Keys, Read_Plainly(bytes, false, "Finnish.db"), "Finnish.db");
    ASSERT_TRUE(Read_File_Bytes(E.File_Path("English.db"), bytes));
    Expect_Loaded_As_Plainly(E.English_Buckets, E.English_Bucket_Keys, Read_Plainly(bytes, true, "English.db"), "English.db");
}

// A dictionary checked in parts at once gives the first fault that the
// check line after line gives: dictionaries of few keys (so that keys come
// back, and a key of two characters and a blank follows one that begins
// with them), a line moved out of its place or none, a byte damaged or none,
// split wherever their middle falls.
TEST(Dictionary_Check_Parts, TheFirstFaultIsThatOfTheCheckLineAfterLine) {
    std::mt19937 random(54);
    std::vector<std::string> words;
    for (int k = 0; k < 30; ++k) words.push_back(std::string(1 + random() % 6, 'w'));
    const std::string word_list = Crlf_Lines(words);
    std::vector<std::string> positions;
    size_t at = 1;
    for (const auto& w : words) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%zX", at);
        positions.push_back(hex);
        at += w.size() + 2;
    }
    const std::string heads = "aab b";
    const std::string damage = " ;:,\x01\nGx0";
    for (int round = 0; round < 600; ++round) {
        std::vector<std::string> lines;
        const int count = 2 + static_cast<int>(random() % 30);
        for (int k = 0; k < count; ++k) {
            std::string head(1, "ab"[random() % 2]);
            const size_t length = random() % 4;
            for (size_t c = 0; c < length; ++c) head += heads[random() % heads.size()];
            std::string line = head + ";" + positions[random() % positions.size()];
            if (random() % 3 == 0) line += "," + positions[random() % positions.size()];
            line += ":" + std::to_string(random() % 10);
            lines.push_back(line);
        }
        std::sort(lines.begin(), lines.end());
        // A line moved elsewhere (its key then in two places, or a key of
        // two characters and a blank after one that begins with them).
        if (random() % 3 == 0) {
            const size_t from = random() % lines.size();
            const std::string moved = lines[from];
            lines.erase(lines.begin() + static_cast<long>(from));
            lines.insert(lines.begin() + static_cast<long>(random() % (lines.size() + 1)), moved);
        }
        std::string bytes = Crlf_Lines(lines);
        if (random() % 4 != 0) bytes[random() % bytes.size()] = damage[random() % damage.size()];
        for (const char* name : {"English.wds", ""}) {
            const Text whole = Check_Dictionary_Bytes(bytes, word_list, name);
            for (int parts : {2, 3, 5})
                ASSERT_EQ(Check_Dictionary_Bytes(bytes, word_list, name, parts), whole)
                    << "round " << round << ", " << parts << " parts\n" << bytes;
        }
    }
}

// Each fault of a line, in the first part and in the later ones (which read
// a line in one pass up to its CR, eight bytes at a time where eight are
// left, once the part's own line ends are found sound), as the check line
// after line finds it; a long headword passes over the first eight bytes,
// and a short last line is read byte by byte.
TEST(Dictionary_Check_Parts, EachFaultOfALineIsFoundInEveryPart) {
    const std::string word_list = Crlf_Lines({"w", "ww", "www"});  // positions 1, 4 and 8
    const char* const damaged[] = {
        "ab;",                    // no senses
        "ab;1:",                  // a ":" without its digit, just before the CR
        "ab;1",                   // no ":" and digit
        "a:b;1:1",                // a ":" in the headword
        ":;1:1",                  //
        "abcdefghij:klm;1:1",     // a ":" past the first eight bytes
        ";1:1",                   // no headword
        "ab",                     // no ";"
        "abcdefghijklmnopq",      // no ";" in sixteen bytes and more
        "",                       // an empty line
        " ab;1:1",                // a blank first
        "ab;1,:1",                // a "," without a position after it
        "ab;G:1",                 // no hexadecimal position
        "ab;1:1:1",               // a ":" where a position begins
        "abcdefghijklmnop;1:1x",  //
        "ab;FFFFFFFFFFFFFFFF:1",  // beyond the word list's end
        "ab;2:1",                 // not the start of a line of it
        "ab;0000000000001:4",     // (sound: position 1)
        "ab;4,8,1:9",             // (sound)
        ("a\x01" "b;1:1"),          // line ends not sound, in the part that holds it
        "ab\n;1:1",                //
        "ab;1:1\r",                //
    };
    std::vector<std::string> lines;
    for (char a = 'a'; a <= 'f'; ++a)
        for (char b = 'a'; b <= 'j'; ++b) lines.push_back(std::string("k") + a + b + ";1,4:1");
    lines.push_back("z;8:2");  // a last line shorter than eight bytes with its CR LF
    for (const char* line : damaged) {
        for (size_t at : {size_t{2}, size_t{25}, size_t{45}, lines.size() - 1, lines.size()}) {
            std::vector<std::string> with = lines;
            with.insert(with.begin() + static_cast<long>(at), line);
            const std::string bytes = Crlf_Lines(with);
            for (const char* name : {"English.wds", ""}) {
                const Text whole = Check_Dictionary_Bytes(bytes, word_list, name);
                EXPECT_EQ(Check_Dictionary_Bytes(bytes, word_list, name, 3), whole) << "\"" << line << "\" at " << at;
                if (*name && std::string(line).find("ab;0") != 0 && std::string(line).find("ab;4") != 0) {
                    EXPECT_NE(whole, "") << line;
                }
            }
        }
    }
}

// A sense may point at the start of any line of the word list, and nowhere
// else: at 1 and after every LF but the last byte, as a walk over the list's
// line feeds finds them, in lists shorter and longer than the 64 bytes whose
// line feeds are read at once (an LF at the end of such a block or of the
// list included).
TEST(Dictionary_Check_Parts, ASensePointsAtTheStartOfAnyLineOfTheWordList) {
    std::mt19937 random(12);
    std::vector<std::string> lists = {"", "\n", "\n\n", std::string(64, '\n'), std::string(63, 'a') + "\n" + "b",
                                      std::string(127, 'a') + "\n"};
    for (int k = 0; k < 60; ++k) {
        std::string list(random() % 200, 'a');
        for (char& c : list) c = "ab\r\n\n"[random() % 5];
        lists.push_back(list);
    }
    for (const std::string& list : lists) {
        for (size_t position = 0; position <= list.size() + 1; ++position) {
            char hex[24];
            std::snprintf(hex, sizeof hex, "%zX", position);
            const bool beyond = position < 1 || position > list.size();
            const bool start = !beyond && (position == 1 || list[position - 2] == '\n');
            const Text fault = Check_Dictionary_Bytes(Crlf_Lines({std::string("ab;") + hex + ":1"}), list, "English.wds");
            EXPECT_EQ(fault.find("beyond the end") != Text::npos, beyond) << position << " in " << list.size() << ": " << fault;
            EXPECT_EQ(fault.empty(), start) << position << " in " << list.size() << ": " << fault;
        }
    }
}

// The keys seen are kept in a table that grows with them: a key that comes
// back after thousands of others is found in two places, wherever it first
// stood, and a dictionary of as many keys each in one place is sound.
TEST(Dictionary_Check_Parts, AKeyThatComesBackAfterThousandsOfOthersIsFound) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::vector<std::string> keys;
    for (size_t k = 0; k < 5000; ++k)
        keys.push_back({letters[k % 52], letters[k / 52 % 52], letters[k / (52 * 52) % 52]});
    std::vector<std::string> lines;
    for (const std::string& key : keys) lines.push_back(key + "x;1:1");
    for (int parts : {1, 3}) EXPECT_EQ(Check_Dictionary_Bytes(Crlf_Lines(lines), "", "", parts), "") << parts;
    for (size_t again : {size_t{0}, size_t{1}, size_t{700}, size_t{2500}, size_t{4998}}) {
        std::vector<std::string> with = lines;
        with.push_back(keys[again] + "y;1:1");
        const std::string expected = "line 5001 is a line of the key \"" + keys[again] +
                                     "\", whose lines stand in two places of the file; they must stand together";
        for (int parts : {1, 3}) EXPECT_EQ(Check_Dictionary_Bytes(Crlf_Lines(with), "", "", parts), expected) << again;
    }
}

// The program's Finnish dictionary, whole and damaged in one place.
TEST(Dictionary_Check_Parts, TheProgramsDictionaryGivesTheFaultOfTheCheckLineAfterLine) {
    const char* dir = std::getenv("KAVREL_DATA_DIR");
    Text dictionary, words;
    if (!dir || !Read_File_Bytes(std::filesystem::path(dir) / "Finnish.db", dictionary) ||
        !Read_File_Bytes(std::filesystem::path(dir) / "English.wds", words))
        GTEST_SKIP() << "no data files";
    EXPECT_EQ(Check_Dictionary_Bytes(dictionary, words, "English.wds", 3), "");
    std::mt19937 random(7);
    int faults = 0;
    for (int round = 0; round < 8; ++round) {
        Text damaged = dictionary;
        // Past the first part too, where the later parts' faults count.
        damaged[dictionary.size() / 4 + random() % (dictionary.size() * 3 / 4)] = ":;\x01 G"[round % 5];
        const Text whole = Check_Dictionary_Bytes(damaged, words, "English.wds");
        faults += !whole.empty();
        EXPECT_EQ(Check_Dictionary_Bytes(damaged, words, "English.wds", 3), whole) << round;
    }
    EXPECT_GT(faults, 3);
}

// Every file damaged or missing at once: the messages of the checks begun
// before the load, in the files' order, as each check alone gives them.
TEST_F(Start_Up, ChecksBegunBeforeTheLoadReportEveryFileInTheFilesOrder) {
    const std::string english_words = Crlf_Lines({"dog", "cat"}) + "house\n";
    const std::string finnish_db = Crlf_Lines({"koira;1:1", "kissa;6:1", "talo;6"});
    const std::string english_db = Crlf_Lines({"dog;1:1", "cat;x:1"});
    test::Settings_File settings;
    settings.finnish_help.pop_back();
    const std::string settings_bytes = settings.Bytes();
    Write("English.wds", english_words);
    Write("Finnish.db", finnish_db);
    Write("English.db", english_db);
    Write("Kavrel.mph", settings_bytes);
    Load_Program_Data(E);

    const std::string at = folder.string() + "/";
    const std::vector<std::string> expected = {
        at + "English.wds is damaged: " + Check_Word_List_Bytes(english_words) + "; translations read from it may be wrong",
        "cannot read the word list " + at + "finnish.wds: the translations it holds are not found",
        at + "Finnish.db is damaged: " + Check_Dictionary_Bytes(finnish_db, english_words, "") +
            "; words from that line on may be missing or wrongly translated",
        at + "English.db is damaged: " + Check_Dictionary_Bytes(english_db, "", "") +
            "; words from that line on may be missing or wrongly translated",
        at + "Kavrel.mph is damaged: " + Check_Settings_Bytes(settings_bytes) +
            "; interface texts, help texts and linguistic tables may be missing",
    };
    std::vector<std::string> reported;
    for (const auto& w : host.warnings)
        if (w.find(" is damaged: ") != std::string::npos || w.find("cannot read the word list") != std::string::npos)
            reported.push_back(w);
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(E.Damaged_Data_Files, 4);
    EXPECT_NE(expected[2].find("line 3"), std::string::npos);
    EXPECT_NE(expected[3].find("line 2"), std::string::npos);
    EXPECT_FALSE(E.Running_Data_Checks);
}

// Checks begun in one folder are not reported for another: the folder the
// engine reads when they are reported is checked.
TEST_F(Start_Up, ChecksBegunInAnotherFolderAreMadeAnew) {
    Write("English.wds", "dog\n");
    Start_Data_Checks(E);
    const std::filesystem::path other = test::New_Temp_Folder("kavrel-start-up");
    ASSERT_TRUE(Write_File_Bytes(other / "English.wds", Crlf_Lines({"dog"})));
    ASSERT_TRUE(Write_File_Bytes(other / "finnish.wds", "koira\r"));
    E.Data_Folder = other;
    Check_Data_Files(E);
    const std::vector<std::string> damaged = Warnings_With(" is damaged: ");
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0].rfind((other / "finnish.wds").string(), 0), 0u) << damaged[0];
    std::filesystem::remove_all(other);
}

}  // namespace
}  // namespace kv
