// The hash of the open-addressed tables reads the bytes after the last
// eight by loads that overlap; it gives what the walk over those bytes one
// at a time gives, for every length and every place in a buffer (so that a
// load never reads outside the text at its start or its end).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "runtime/text_hash.h"

namespace kv {
namespace {

uint64_t Hash_Byte_By_Byte(std::string_view s) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ (s.size() * 0xFF51AFD7ED558CCDull);
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        uint64_t v;
        std::memcpy(&v, s.data() + i, 8);
        h = (h ^ v) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    uint64_t rest = 0;
    for (size_t j = s.size(); j > i; --j) rest = rest << 8 | static_cast<unsigned char>(s[j - 1]);
    h = (h ^ rest) * 0x94D049BB133111EBull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

TEST(Text_Hash, TheLoadsOfTheLastBytesGiveTheWalkOverThem) {
    std::mt19937 random(53);
    std::string buffer(64, '\0');
    for (int round = 0; round < 20000; ++round) {
        for (char& c : buffer) c = static_cast<char>(random() % 4 == 0 ? 0xE4 : 'a' + random() % 3);
        const size_t length = random() % 41;
        const size_t start = random() % (buffer.size() - length + 1);
        const std::string_view s(buffer.data() + start, length);
        ASSERT_EQ(Text_Hash(s), Hash_Byte_By_Byte(s)) << "length " << length << " at " << start;
    }
}

}  // namespace
}  // namespace kv
