#include "runtime/text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KAVREL_WIDE_SEARCH 1
#endif

namespace kv {

namespace {

// Whether the n bytes at a and b are the same, without a call for the few
// bytes of most needles.
inline bool Same_Run(const char* a, const char* b, size_t n) {
    if (n > 8) return std::memcmp(a, b, n) == 0;
    for (size_t k = 0; k < n; ++k)
        if (a[k] != b[k]) return false;
    return true;
}

#if defined(KAVREL_WIDE_SEARCH)
// The search of Find_Text_Of_Two_Or_More from place k where thirty-two
// places or more are left: thirty-two places at a time by the two
// characters of t at fo and lo, on a processor with AVX2 (the long texts
// searched, the lists and the sentences, cost half the steps). The last
// block is read from the last thirty-two places.
__attribute__((target("avx2"))) size_t Find_From_Wide(const char* base, std::string_view t, size_t k, size_t last,
                                                      size_t fo, size_t lo) {
    const size_t n = t.size();
    const __m256i vf = _mm256_set1_epi8(t[fo]);
    const __m256i vl = _mm256_set1_epi8(t[lo]);
    // (Sixty-four places a step while more than sixty-four are left, their
    // candidates in order, then as below.)
    while (last - k + 1 > 64) {
        const __m256i x0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + k + fo));
        const __m256i y0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + k + lo));
        const __m256i x1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + k + 32 + fo));
        const __m256i y1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + k + 32 + lo));
        const auto low = static_cast<uint32_t>(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(x0, vf), _mm256_cmpeq_epi8(y0, vl))));
        const auto high = static_cast<uint32_t>(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(x1, vf), _mm256_cmpeq_epi8(y1, vl))));
        uint64_t hits = uint64_t{low} | uint64_t{high} << 32;
        while (hits != 0) {
            const size_t at = k + static_cast<size_t>(std::countr_zero(hits));
            if (Same_Run(base + at, t.data(), n)) return at;
            hits &= hits - 1;
        }
        k += 64;
    }
    for (;;) {
        const bool final_block = last - k + 1 <= 32;
        if (final_block) k = last + 1 - 32;
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + k + fo));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + k + lo));
        auto hits = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(x, vf), _mm256_cmpeq_epi8(y, vl))));
        while (hits != 0) {
            const size_t at = k + static_cast<size_t>(std::countr_zero(hits));
            if (Same_Run(base + at, t.data(), n)) return at;
            hits &= hits - 1;
        }
        if (final_block) return std::string_view::npos;
        k += 32;
    }
}
#endif

}  // namespace

size_t Find_Text_Of_Two_Or_More(std::string_view s, std::string_view t, size_t from) {
    // (Find_Text has made sure that t, of two characters or more, fits in s
    // from `from`.)
    const size_t n = t.size();
    const char* const base = s.data();
    // Two characters of t tested first at each place: its first and last,
    // or, for a t framed by blanks (" word ", the commonest search of a
    // list), the ones inside the blanks, the blank being the commonest
    // character of the texts searched.
    const size_t fo = n > 2 && t[0] == ' ' ? 1 : 0;
    const size_t lo = n - 1 > fo + 1 && t[n - 1] == ' ' ? n - 2 : n - 1;
    const char first = t[fo], second = t[lo];
    // The places from `from` to `last` where t may begin.
    const size_t last = s.size() - n;
    size_t k = from;
#if defined(KAVREL_WIDE_SEARCH)
    if (last - k + 1 >= 32 && __builtin_cpu_supports("avx2")) return Find_From_Wide(base, t, k, last, fo, lo);
#endif
#if defined(__SSE2__)
    // Sixteen places at a time, each candidate compared in turn. The last
    // block is read from the last sixteen places (again over places found
    // to be no match), so that no place is tested byte by byte once there
    // are sixteen of them.
    if (last - k + 1 >= 16) {
        const __m128i vf = _mm_set1_epi8(first);
        const __m128i vl = _mm_set1_epi8(second);
        for (;;) {
            const bool final_block = last - k + 1 <= 16;
            if (final_block) k = last + 1 - 16;
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + k + fo));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + k + lo));
            auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, vf), _mm_cmpeq_epi8(y, vl))));
            while (hits != 0) {
                const size_t at = k + static_cast<size_t>(std::countr_zero(hits));
                if (Same_Run(base + at, t.data(), n)) return at;
                hits &= hits - 1;
            }
            if (final_block) return std::string_view::npos;
            k += 16;
        }
    }
#endif
    for (; k <= last; ++k)
        if (base[k + fo] == first && base[k + lo] == second && Same_Run(base + k, t.data(), n)) return k;
    return std::string_view::npos;
}

Text Replace(std::string_view s, std::string_view find, std::string_view with) {
    if (find.empty() || s.size() < find.size()) return Text(s);
    Text out;
    out.reserve(s.size());
    size_t pos = 0;
    for (;;) {
        size_t hit = Find_Text(s, find, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(with);
        pos = hit + find.size();
    }
    out.append(s.substr(pos));
    return out;
}

void Replace_In_Place(Text& s, std::string_view find, std::string_view with) {
    if (find.empty()) return;
    const size_t first = Find_Text(s, find, 0);
    if (first == std::string_view::npos) return;
    // A find text replaced by one of its own length is written over where it
    // stands: what follows an occurrence is as it was, so the next one is
    // found where the copy would find it. (Not where either text is a view
    // of s itself, which the writing would change.)
    const auto inside = [&](std::string_view t) {
        return std::less_equal<const char*>()(s.data(), t.data()) &&
               std::less<const char*>()(t.data(), s.data() + s.size());
    };
    if (with.size() == find.size() && !inside(find) && !inside(with)) {
        for (size_t at = first; at != std::string_view::npos; at = Find_Text(s, find, at + find.size()))
            std::memcpy(s.data() + at, with.data(), with.size());
        return;
    }
    // (The text up to the first occurrence is copied as it stands, the rest
    // as Replace lays it out.)
    Text out;
    out.reserve(s.size());
    out.append(s, 0, first);
    out.append(with);
    size_t pos = first + find.size();
    for (;;) {
        const size_t hit = Find_Text(s, find, pos);
        if (hit == std::string_view::npos) break;
        out.append(s, pos, hit - pos);
        out.append(with);
        pos = hit + find.size();
    }
    out.append(s, pos, Text::npos);
    s.swap(out);
}

void Mid_Set(Text& s, long start, long length, std::string_view with) {
    if (start < 1 || start > Len(s)) fault("Mid statement: start outside the string");
    if (length < 0) fault("Mid statement: negative length");
    long n = length;
    if (n > Len(with)) n = Len(with);
    if (n > Len(s) - start + 1) n = Len(s) - start + 1;
    for (long i = 0; i < n; ++i) s[static_cast<size_t>(start - 1 + i)] = with[static_cast<size_t>(i)];
}

namespace {

constexpr unsigned char Upper_Of(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
        case 0x9A: return 0x8A;  // š
        case 0x9C: return 0x8C;  // œ
        case 0x9E: return 0x8E;  // ž
        case 0xFF: return 0x9F;  // ÿ
        default: return c;
    }
}

constexpr unsigned char Lower_Of(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
        case 0x8A: return 0x9A;
        case 0x8C: return 0x9C;
        case 0x8E: return 0x9E;
        case 0x9F: return 0xFF;
        default: return c;
    }
}

// Both maps as tables of the 256 bytes.
struct Case_Tables {
    unsigned char upper[256] = {};
    unsigned char lower[256] = {};
    constexpr Case_Tables() {
        for (unsigned c = 0; c < 256; ++c) {
            upper[c] = Upper_Of(static_cast<unsigned char>(c));
            lower[c] = Lower_Of(static_cast<unsigned char>(c));
        }
    }
};
constexpr Case_Tables Cases;

// Maps every byte of s through the table. Eight bytes at a time are passed
// over where none is a letter of the ASCII range [first, first + 25] nor a
// byte from 128 (the only bytes that either map changes).
void Map_Bytes(Text& s, const unsigned char (&table)[256], unsigned char first, size_t from = 0) {
    constexpr uint64_t Ones = 0x0101010101010101ull;
    constexpr uint64_t Highs = 0x8080808080808080ull;
    // Added to a byte below 128, these set its high bit from `first`, and from
    // first + 26 (no carry leaves a byte).
    const uint64_t from_first = Ones * (0x80u - first);
    const uint64_t beyond_last = Ones * (0x80u - first - 26u);
    char* p = s.data();
    const size_t n = s.size();
    size_t k = from;
    // The high bit of each byte of x below 128 that is a letter of the range.
    const auto in_range = [&](uint64_t x) {
        const uint64_t low7 = x & ~Highs;
        return (low7 + from_first) & ~(low7 + beyond_last) & ~x & Highs;
    };
    // Bytes below 128 map by their letters' bit 32 (either map changes only
    // the letters of its range there, each by 32 the way that bit says),
    // eight at a time; a block with a byte from 128 byte by byte through the
    // table.
    const auto map_block = [&](uint64_t x) { return x ^ (in_range(x) >> 2); };
    // A rest of fewer than eight bytes (most words) is read by two loads of
    // four, or of two, that overlap, as one number with zeros above it (a
    // zero is no letter), and written back by the same two stores.
    if (n - k < 8) {
        const size_t r = n - k;
        // Two loads of the width of Part (four or two bytes), from k and to
        // the end; false where a byte from 128 leaves the rest to the table.
        const auto map_rest = [&]<class Part>(Part) {
            constexpr size_t w = sizeof(Part);
            Part lo, hi;
            std::memcpy(&lo, p + k, w);
            std::memcpy(&hi, p + n - w, w);
            const uint64_t x = lo | uint64_t{hi} << (8 * (r - w));
            if ((x & Highs) != 0) return false;
            if (in_range(x) == 0) return true;
            const uint64_t y = map_block(x);
            lo = static_cast<Part>(y);
            hi = static_cast<Part>(y >> (8 * (r - w)));
            std::memcpy(p + k, &lo, w);
            std::memcpy(p + n - w, &hi, w);
            return true;
        };
        if (r >= 4) {
            if (map_rest(uint32_t{})) return;
        } else if (r >= 2) {
            if (map_rest(uint16_t{})) return;
        }
        for (; k < n; ++k) p[k] = static_cast<char>(table[static_cast<unsigned char>(p[k])]);
        return;
    }
    for (; k + 8 <= n; k += 8) {
        uint64_t x;
        std::memcpy(&x, p + k, 8);
        if ((x & Highs) == 0) {
            if (in_range(x) == 0) continue;
            x = map_block(x);
            std::memcpy(p + k, &x, 8);
            continue;
        }
        for (size_t j = k; j < k + 8; ++j) p[j] = static_cast<char>(table[static_cast<unsigned char>(p[j])]);
    }
    // The rest after the blocks, by the last eight bytes when none of them is
    // from 128 (read over bytes mapped already: a mapped byte is no letter
    // of the range, and is not changed again).
    if (k < n) {
        uint64_t x;
        std::memcpy(&x, p + n - 8, 8);
        if ((x & Highs) == 0) {
            x = map_block(x);
            std::memcpy(p + n - 8, &x, 8);
            return;
        }
    }
    for (; k < n; ++k) p[k] = static_cast<char>(table[static_cast<unsigned char>(p[k])]);
}

}  // namespace

unsigned char Upper_Byte(unsigned char c) { return Cases.upper[c]; }

unsigned char Lower_Byte(unsigned char c) { return Cases.lower[c]; }

Text UCase(std::string_view s) {
    Text out(s);
    Map_Bytes(out, Cases.upper, 'a');
    return out;
}

namespace {

// Eight bytes below 128 in lower case: each letter A to Z gets its bit 32
// (the lower case changes only those there).
constexpr uint64_t Lower_Ascii_Block(uint64_t x) {
    constexpr uint64_t Ones = 0x0101010101010101ull;
    constexpr uint64_t Highs = 0x8080808080808080ull;
    const uint64_t letters = (x + Ones * (0x80u - 'A')) & ~(x + Ones * (0x80u - 'A' - 26u)) & Highs;
    return x ^ (letters >> 2);
}
// (Byte by byte it is the lower case of every byte below 128.)
static_assert([] {
    for (unsigned c = 0; c < 128; ++c)
        if (Lower_Ascii_Block(uint64_t{c} << 24 | 0x41u) != (uint64_t{Lower_Of(static_cast<unsigned char>(c))} << 24 | 0x61u))
            return false;
    return true;
}());

}  // namespace

Text LCase(std::string_view s) {
    // A short text (most words) is mapped into a buffer and made from it,
    // which costs less than a copy mapped in place: a text of four bytes or
    // more below 128 by two loads that overlap (a byte read twice is mapped
    // the same both times), mapped eight at a time; any other byte by byte.
    const size_t n = s.size();
    if (n < 16) {
        constexpr uint64_t Highs = 0x8080808080808080ull;
        char mapped[16];
        const char* const p = s.data();
        if (n >= 8) {
            uint64_t a, b;
            std::memcpy(&a, p, 8);
            std::memcpy(&b, p + n - 8, 8);
            if (((a | b) & Highs) == 0) {
                a = Lower_Ascii_Block(a);
                b = Lower_Ascii_Block(b);
                std::memcpy(mapped, &a, 8);
                std::memcpy(mapped + n - 8, &b, 8);
                return Text(mapped, n);
            }
        } else if (n >= 4) {
            uint32_t a, b;
            std::memcpy(&a, p, 4);
            std::memcpy(&b, p + n - 4, 4);
            const uint64_t x = uint64_t{a} | uint64_t{b} << 32;
            if ((x & Highs) == 0) {
                const uint64_t y = Lower_Ascii_Block(x);
                a = static_cast<uint32_t>(y);
                b = static_cast<uint32_t>(y >> 32);
                std::memcpy(mapped, &a, 4);
                std::memcpy(mapped + n - 4, &b, 4);
                return Text(mapped, n);
            }
        }
        for (size_t i = 0; i < n; ++i) mapped[i] = static_cast<char>(Cases.lower[static_cast<unsigned char>(p[i])]);
        return Text(mapped, n);
    }
    Text out(s);
    Map_Bytes(out, Cases.lower, 'A');
    return out;
}

void Assign_LCase(Text& out, std::string_view s) {
    out.assign(s.data(), s.size());
    Map_Bytes(out, Cases.lower, 'A');
}

void Append_LCase(Text& out, std::string_view s) {
    const size_t from = out.size();
    out.append(s.data(), s.size());
    Map_Bytes(out, Cases.lower, 'A', from);
}

bool Lower_Case_Of_Same_Length(std::string_view s, std::string_view lower) {
    for (size_t i = 0; i < s.size(); ++i)
        if (Cases.lower[static_cast<unsigned char>(s[i])] != static_cast<unsigned char>(lower[i])) return false;
    return true;
}

bool Same_Lower_Case_Of_Same_Length(std::string_view a, std::string_view b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (Cases.lower[static_cast<unsigned char>(a[i])] != Cases.lower[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

Text LTrim(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return Text(s.substr(b));
}

Text RTrim(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    return Text(s.substr(0, e));
}

Text Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return Text(s.substr(b, e - b));
}

double Val_Of(std::string_view s) {
    // Blanks, tabs and line feeds are skipped anywhere in the number.
    auto skip = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    size_t i = 0;
    auto next = [&]() -> int {
        while (i < s.size() && skip(s[i])) ++i;
        return i < s.size() ? static_cast<unsigned char>(s[i]) : -1;
    };
    bool negative = false;
    int c = next();
    if (c == '-' || c == '+') {
        negative = c == '-';
        ++i;
        c = next();
    }
    double value = 0;
    bool digits = false;
    while (c >= '0' && c <= '9') {
        value = value * 10 + (c - '0');
        digits = true;
        ++i;
        c = next();
    }
    if (c == '.') {
        ++i;
        c = next();
        double scale = 0.1;
        while (c >= '0' && c <= '9') {
            value += (c - '0') * scale;
            scale /= 10;
            digits = true;
            ++i;
            c = next();
        }
    }
    if (!digits) return 0;
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
        size_t save = i;
        ++i;
        int d = next();
        bool eneg = false;
        if (d == '-' || d == '+') {
            eneg = d == '-';
            ++i;
            d = next();
        }
        if (d >= '0' && d <= '9') {
            int ex = 0;
            while (d >= '0' && d <= '9') {
                if (ex < 400) ex = ex * 10 + (d - '0');
                ++i;
                d = next();
            }
            value *= std::pow(10.0, eneg ? -ex : ex);
        } else {
            i = save;
        }
    }
    if (!std::isfinite(value)) value = 0;
    return negative ? -value : value;
}

Text Str_Of(long n) { return std::to_string(n); }

std::vector<Text> Split(std::string_view s, std::string_view delim) {
    std::vector<Text> parts;
    if (delim.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    size_t pos = 0;
    for (;;) {
        size_t hit = s.find(delim, pos);
        if (hit == std::string_view::npos) {
            parts.emplace_back(s.substr(pos));
            return parts;
        }
        parts.emplace_back(s.substr(pos, hit - pos));
        pos = hit + delim.size();
    }
}

Text Join(const std::vector<Text>& parts, std::string_view delim) {
    Text out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out.append(delim);
        out.append(parts[i]);
    }
    return out;
}

}  // namespace kv
