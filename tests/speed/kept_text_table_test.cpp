// The analyser's open-addressed tables of texts find what a standard map of
// the same texts finds, through growth and emptying, with texts drawn at
// random from a few characters (so that many share their hash's low bits,
// their lengths and their first bytes), and texts kept beside the keys read
// back as they were kept.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>

#include "engine/kept_text_table.h"

namespace kv {
namespace {

std::string Random_Key(std::mt19937& random) {
    static constexpr char Letters[] = "ab\x01\xE4";
    std::string s;
    const size_t length = random() % 20;
    for (size_t k = 0; k < length; ++k) s += Letters[random() % 4];
    return s;
}

TEST(Kept_Text_Table, FindsWhatAStandardMapOfTheSameTextsFinds) {
    std::mt19937 random(54);
    struct Value {
        int number = 0;
        Kept_Text_Span text;
    };
    Kept_Text_Table<Value> table;
    std::unordered_map<std::string, std::pair<int, std::string>> plain;
    for (int round = 0; round < 60000; ++round) {
        // Emptied now and then, at sizes small and large.
        if (random() % 9000 == 0 || (round % 20000 == 19999)) {
            table.clear();
            plain.clear();
        }
        const std::string key = Random_Key(random);
        if (random() % 2 == 0) {
            const std::string kept = Random_Key(random);
            Value v{round, table.Keep_Text(kept)};
            table.Add(key, v);
            // (A key kept already keeps its value.)
            plain.emplace(key, std::make_pair(round, kept));
        }
        const Value* found = table.Find(key, Text_Hash(key));
        const auto it = plain.find(key);
        ASSERT_EQ(found != nullptr, it != plain.end()) << "round " << round;
        ASSERT_EQ(table.size(), plain.size());
        if (found) {
            EXPECT_EQ(found->number, it->second.first);
            EXPECT_EQ(std::string(table.Text_Of(found->text)), it->second.second);
        }
    }
    // Every key of the standard map is found after all the growth.
    for (const auto& [key, value] : plain) {
        const Value* found = table.Find(key);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->number, value.first);
    }
    // A hash that equal texts share, and that the empty text has too.
    EXPECT_EQ(Text_Hash(std::string("abc\x01" "7\x01" "ta")), Text_Hash("abc\x01" "7\x01" "ta"));
    Kept_Text_Table<char> empty_key;
    EXPECT_FALSE(empty_key.Contains(""));
    empty_key.Add("", 0);
    EXPECT_TRUE(empty_key.Contains(""));
    EXPECT_FALSE(empty_key.Contains("a"));
}

// Texts of one hash are told apart by their bytes: at every length up to
// twenty, a text that differs from a kept one in any single byte (the
// first, the last, one in the middle of a key read in two loads) is not
// found for it, and is found for itself once kept beside it.
TEST(Kept_Text_Table, TextsOfOneHashAreToldApartByEveryByte) {
    constexpr uint64_t Hash = 7;
    for (size_t n = 0; n <= 20; ++n) {
        Kept_Text_Table<int> table;
        const std::string key(n, 'a');
        table.Add(key, Hash, -1);
        for (size_t p = 0; p < n; ++p) {
            std::string other = key;
            other[p] = '\xE4';
            ASSERT_EQ(table.Find(other, Hash), nullptr) << n << " " << p;
            table.Add(other, Hash, static_cast<int>(p));
            const int* found = table.Find(other, Hash);
            ASSERT_NE(found, nullptr) << n << " " << p;
            EXPECT_EQ(*found, static_cast<int>(p));
        }
        const int* found = table.Find(key, Hash);
        ASSERT_NE(found, nullptr) << n;
        EXPECT_EQ(*found, -1);
        EXPECT_EQ(table.Find(key + "a", Hash), nullptr) << n;
    }
}

}  // namespace
}  // namespace kv
