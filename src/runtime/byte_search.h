// The search of a text for the first of three bytes, sixteen bytes at a time
// where the processor has SSE2 (the headwords of the dictionaries and the
// phrase keys are read this way at every look-up).
#pragma once

#include <bit>
#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kv {

// The position of the first byte from `from` on that is a, b or c;
// s.size() when there is none.
inline size_t First_Of_Bytes(std::string_view s, size_t from, char a, char b, char c) {
    const char* p = s.data();
    const size_t n = s.size();
    size_t k = from;
    if (k >= n) return n;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    const __m128i vc = _mm_set1_epi8(c);
    for (; k + 16 <= n; k += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)),
                                         _mm_cmpeq_epi8(x, vc));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        if (mask != 0) return k + static_cast<size_t>(std::countr_zero(mask));
    }
#endif
    for (; k < n; ++k)
        if (p[k] == a || p[k] == b || p[k] == c) return k;
    return n;
}

}  // namespace kv
