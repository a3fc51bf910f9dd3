// The search of a text for the first of three bytes, sixteen bytes at a time
// where the processor has SSE2 (the headwords of the dictionaries and the
// phrase keys are read this way at every look-up).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kv {

// The position of the first byte from `from` on that is a, b or c;
// s.size() when there is none. Sixteen bytes at a time (the last sixteen
// read over bytes found to be none of the three), eight at a time for a
// shorter rest (most keys are shorter than sixteen), four and four bytes
// that overlap for a rest of four to seven; a shorter rest byte by byte.
[[gnu::always_inline]] inline size_t First_Of_Bytes(std::string_view s, size_t from, char a, char b, char c) {
    const char* p = s.data();
    const size_t n = s.size();
    size_t k = from;
    if (k >= n) return n;
#if defined(__SSE2__)
    if (n - k >= 16) {
        const __m128i va = _mm_set1_epi8(a);
        const __m128i vb = _mm_set1_epi8(b);
        const __m128i vc = _mm_set1_epi8(c);
        for (;;) {
            const bool final_block = n - k <= 16;
            if (final_block) k = n - 16;
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
            const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)),
                                             _mm_cmpeq_epi8(x, vc));
            const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
            if (mask != 0) return k + static_cast<size_t>(std::countr_zero(mask));
            if (final_block) return n;
            k += 16;
        }
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        // The lowest byte of a block that equals one of the three is the
        // first such byte (a false sign of a zero byte stands only above a
        // true one); the bytes above a rest of four to seven are zeros, which
        // are none of the three unless one of them is 0.
        constexpr uint64_t Ones = 0x0101010101010101ull;
        constexpr uint64_t Highs = 0x8080808080808080ull;
        const auto first_of = [&](uint64_t x) {
            const auto zeros = [](uint64_t y) { return (y - Ones) & ~y & Highs; };
            return zeros(x ^ (Ones * static_cast<unsigned char>(a))) | zeros(x ^ (Ones * static_cast<unsigned char>(b))) |
                   zeros(x ^ (Ones * static_cast<unsigned char>(c)));
        };
        if (n - k >= 8) {
            for (;;) {
                const bool final_block = n - k <= 8;
                if (final_block) k = n - 8;
                uint64_t x;
                std::memcpy(&x, p + k, 8);
                const uint64_t m = first_of(x);
                if (m != 0) return k + static_cast<size_t>(std::countr_zero(m)) / 8;
                if (final_block) return n;
                k += 8;
            }
        }
        if (n - k >= 4 && a != 0 && b != 0 && c != 0) {
            const size_t r = n - k;
            uint32_t lo, hi;
            std::memcpy(&lo, p + k, 4);
            std::memcpy(&hi, p + n - 4, 4);
            const uint64_t m = first_of(lo | uint64_t{hi} << (8 * (r - 4)));
            return m != 0 ? k + static_cast<size_t>(std::countr_zero(m)) / 8 : n;
        }
    }
    for (; k < n; ++k)
        if (p[k] == a || p[k] == b || p[k] == c) return k;
    return n;
}

}  // namespace kv
