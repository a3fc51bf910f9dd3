// The hash of a short text for the open-addressed tables of texts: eight
// bytes at a time, mixed, so that its low bits pick a table's place.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace kv {

inline uint64_t Text_Hash(std::string_view s) {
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

}  // namespace kv
