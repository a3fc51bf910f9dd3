// The hash of a short text for the open-addressed tables of texts: eight
// bytes at a time, mixed, so that its low bits pick a table's place.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace kv {

// The same hash, with each block of eight bytes that it reads handed to
// `each` as one number: the blocks in their order, then the bytes after the
// last block (if any) with zeros above them, so that a caller can test the
// bytes from the hash's own loads.
template <class Each>
inline uint64_t Text_Hash_Reading(std::string_view s, Each&& each) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ (s.size() * 0xFF51AFD7ED558CCDull);
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        uint64_t v;
        std::memcpy(&v, s.data() + i, 8);
        each(v);
        h = (h ^ v) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    // The bytes after the last eight as one number, the first of them
    // lowest: a load of the text's last eight bytes shifted, or for a
    // shorter text two loads of four, two or one byte that overlap (a byte
    // read twice is the same byte).
    const size_t r = s.size() - i;
    const char* const p = s.data() + i;
    uint64_t rest = 0;
    if (r > 0) {
        if (i > 0) {
            std::memcpy(&rest, p + r - 8, 8);
            rest >>= 8 * (8 - r);
        } else if (r >= 4) {
            uint32_t lo, hi;
            std::memcpy(&lo, p, 4);
            std::memcpy(&hi, p + r - 4, 4);
            rest = lo | uint64_t{hi} << (8 * (r - 4));
        } else if (r >= 2) {
            uint16_t lo, hi;
            std::memcpy(&lo, p, 2);
            std::memcpy(&hi, p + r - 2, 2);
            rest = lo | uint64_t{hi} << (8 * (r - 2));
        } else {
            rest = static_cast<unsigned char>(p[0]);
        }
        each(rest);
    }
    h = (h ^ rest) * 0x94D049BB133111EBull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

inline uint64_t Text_Hash(std::string_view s) {
    return Text_Hash_Reading(s, [](uint64_t) {});
}

}  // namespace kv
