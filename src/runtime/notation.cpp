#include "runtime/notation.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/text_hash.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KAVREL_WIDE_SEARCH 1
#endif

namespace kv {

namespace {

#if defined(KAVREL_WIDE_SEARCH)
// The search of occurs_framed from place q where thirty-two places or more
// are left (most lists): thirty-two places at a time by the same three
// characters, on a processor with AVX2, the last block over the last
// thirty-two places.
__attribute__((target("avx2"))) bool Occurs_Framed_Wide(std::string_view w, const char* q, const char* last,
                                                        char frame) {
    const size_t n = w.size();
    const __m256i vf = _mm256_set1_epi8(frame);
    const __m256i v0 = _mm256_set1_epi8(w[0]);
    const __m256i vl = _mm256_set1_epi8(w[n - 1]);
    for (;;) {
        const bool final_block = last - q + 1 <= 32;
        if (final_block) q = last + 1 - 32;
        const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q - 1));
        const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
        const __m256i end = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + n - 1));
        auto hits = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(
            _mm256_and_si256(_mm256_cmpeq_epi8(before, vf), _mm256_cmpeq_epi8(at, v0)), _mm256_cmpeq_epi8(end, vl))));
        while (hits != 0) {
            const char* const c = q + std::countr_zero(hits);
            if (c[n] == frame && (n <= 2 || Same_Bytes(c + 1, w.data() + 1, n - 2))) return true;
            hits &= hits - 1;
        }
        if (final_block) return false;
        q += 32;
    }
}
#endif

// frame + w + frame occurs in L. The places of w's first character (rarer
// than the frame) are found by memchr, and each is tested for a frame on
// each side before the rest of w is compared.
bool occurs_framed(std::string_view w, std::string_view L, char frame) {
    const size_t n = w.size();
    if (L.size() < n + 2) return false;
    if (n == 0) {
        const char pair[2] = {frame, frame};
        return L.find(std::string_view(pair, 2)) != std::string_view::npos;
    }
    const char* q = L.data() + 1;
    const char* const last = L.data() + (L.size() - n - 1);
    const char first = w[0];
#if defined(KAVREL_WIDE_SEARCH)
    if (last - q + 1 >= 32 && __builtin_cpu_supports("avx2")) return Occurs_Framed_Wide(w, q, last, frame);
#endif
#if defined(__SSE2__)
    // Where the list leaves sixteen places or more: sixteen places at a
    // time, each tested by the frame before it and w's first and last
    // characters, the last block read over the last sixteen places.
    if (last - q + 1 >= 16) {
        const __m128i vf = _mm_set1_epi8(frame);
        const __m128i v0 = _mm_set1_epi8(first);
        const __m128i vl = _mm_set1_epi8(w[n - 1]);
        for (;;) {
            const bool final_block = last - q + 1 <= 16;
            if (final_block) q = last + 1 - 16;
            const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q - 1));
            const __m128i at = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
            const __m128i end = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + n - 1));
            auto hits = static_cast<unsigned>(_mm_movemask_epi8(
                _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(before, vf), _mm_cmpeq_epi8(at, v0)), _mm_cmpeq_epi8(end, vl))));
            while (hits != 0) {
                const char* const c = q + std::countr_zero(hits);
                if (c[n] == frame && (n <= 2 || Same_Bytes(c + 1, w.data() + 1, n - 2))) return true;
                hits &= hits - 1;
            }
            if (final_block) return false;
            q += 16;
        }
    }
#endif
    while (q <= last) {
        q = static_cast<const char*>(std::memchr(q, first, static_cast<size_t>(last - q) + 1));
        if (q == nullptr) return false;
        if (q[-1] == frame && q[n] == frame && (n == 1 || Same_Bytes(q + 1, w.data() + 1, n - 1))) return true;
        ++q;
    }
    return false;
}

// Whether the byte c stands in w: a word's few bytes read in a loop instead
// of a call of the search.
bool Word_Holds_Byte(std::string_view w, char c) {
    if (w.size() > 16) return w.find(c) != std::string_view::npos;
    for (const char x : w)
        if (x == c) return true;
    return false;
}

// Text_Hash(w), and whether the byte c (never 0) stands in w, told by the
// hash's own loads: each block of eight bytes, and the bytes after the last
// block as one number with zeros above them (a zero byte is never c).
inline uint64_t Hash_Finding_Byte(std::string_view s, char c, bool& holds) {
    constexpr uint64_t Ones = 0x0101010101010101ull;
    constexpr uint64_t Highs = 0x8080808080808080ull;
    const uint64_t pattern = Ones * static_cast<unsigned char>(c);
    uint64_t found = 0;
    const uint64_t h = Text_Hash_Reading(s, [&](uint64_t v) {
        const uint64_t y = v ^ pattern;
        found |= (y - Ones) & ~y & Highs;
    });
    holds = found != 0;
    return h;
}

// The slots' places and lengths are 32-bit: a longer list is searched.
constexpr size_t Word_Set_Longest_List = 0xFFFFFFF0u;

}  // namespace

void Word_Set::Forget() {
    source_.clear();
    source_.shrink_to_fit();
    std::vector<Slot>().swap(slots_);
    count_ = 0;
    built_ = false;
}

void Word_Set::Reset_Slots(size_t words) {
    size_t size = 8;
    while (size < 2 * words + 2) size *= 2;
    slots_.assign(size, Slot{0, 0, 0});
    count_ = 0;
}

bool Word_Set::Holds(std::string_view w) const {
    // A word of the list stands after a frame in it.
    if (w.size() >= source_.size() || slots_.empty()) return false;
    return Holds_Hashed(w, static_cast<uint32_t>(Text_Hash(w)));
}

bool Word_Set::Holds_Hashed(std::string_view w, uint32_t h) const {
    const uint32_t length_and_one = static_cast<uint32_t>(w.size() + 1);
    const size_t mask = slots_.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.length_and_one == 0) return false;
        // (An empty word compares no bytes: it may have none to point at.)
        if (s.hash == h && s.length_and_one == length_and_one &&
            Same_Bytes(source_.data() + s.offset, w.data(), w.size()))
            return true;
    }
}

void Word_Set::Insert(size_t offset, size_t length) {
    if (2 * (count_ + 1) > slots_.size()) {
        // Grown to twice its size, each word put again by its hash.
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 8 : old.size() * 2, Slot{0, 0, 0});
        const size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (s.length_and_one == 0) continue;
            size_t i = s.hash & mask;
            while (slots_[i].length_and_one != 0) i = (i + 1) & mask;
            slots_[i] = s;
        }
    }
    const std::string_view w(source_.data() + offset, length);
    const uint32_t h = static_cast<uint32_t>(Text_Hash(w));
    const uint32_t length_and_one = static_cast<uint32_t>(length + 1);
    const size_t mask = slots_.size() - 1;
    size_t i = h & mask;
    for (; slots_[i].length_and_one != 0; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.hash == h && s.length_and_one == length_and_one &&
            std::memcmp(source_.data() + s.offset, w.data(), length) == 0)
            return;
    }
    slots_[i] = Slot{h, length_and_one, static_cast<uint32_t>(offset)};
    ++count_;
}

void Word_Set::Add_Words(size_t from) {
    const std::string_view s(source_);
    // The word that the first new character may close opens at the last
    // frame before it.
    size_t open = from > 0 ? s.rfind(frame_, from - 1) : std::string_view::npos;
    if (open == std::string_view::npos) open = s.find(frame_);
    while (open != std::string_view::npos) {
        const size_t close = s.find(frame_, open + 1);
        if (close == std::string_view::npos) {
            if (closed_) Insert(open + 1, s.size() - open - 1);
            break;
        }
        Insert(open + 1, close - open - 1);
        open = close;
    }
}

bool Word_Set::Contains(std::string_view L, std::string_view w, char frame, bool closed) {
    // A word holding the frame would span several words of the list; a list
    // too long for the slots is searched.
    if (Word_Holds_Byte(w, frame) || L.size() > Word_Set_Longest_List) {
        if (!closed) return occurs_framed(w, L, frame);
        Text whole(L);
        whole.push_back(frame);
        return occurs_framed(w, whole, frame);
    }
    const bool same_start = built_ && frame == frame_ && closed == closed_ && L.size() >= source_.size() &&
                            L.compare(0, source_.size(), source_) == 0;
    // Appended to: the words found stay words, except a closed list's last
    // one when what was appended does not begin with a frame.
    const bool appended = same_start && L.size() > source_.size() && (!closed || L[source_.size()] == frame);
    if (same_start && L.size() == source_.size()) {
        // The list is the one the set was built from.
    } else if (appended) {
        const size_t old_size = source_.size();
        source_.append(L.substr(old_size));
        Add_Words(old_size);
    } else {
        source_.assign(L);
        frame_ = frame;
        closed_ = closed;
        built_ = true;
        Reset_Slots(static_cast<size_t>(std::count(L.begin(), L.end(), frame)));
        Add_Words(0);
    }
    return Holds(w);
}

bool Word_Set::Contains_Unchanged(std::string_view L, std::string_view w, char frame) {
    if (!built_ || frame != frame_ || closed_) return Contains(L, w, frame);
    // The hash and the test for a frame in w from one reading of its bytes
    // (a frame of 0 is looked for on its own: the zeros above the last bytes
    // would pass for it).
    bool framed = false;
    uint32_t h = 0;
    if (frame == '\0') framed = Word_Holds_Byte(w, frame);
    else h = static_cast<uint32_t>(Hash_Finding_Byte(w, frame, framed));
    if (framed) {
        // Where frame + w + frame stands in the list, each part of w between
        // its frames is a word of the list: a part that is none rules it out.
        for (size_t start = 0;;) {
            const size_t end = w.find(frame, start);
            if (!Holds(w.substr(start, end == std::string_view::npos ? end : end - start))) return false;
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        return occurs_framed(w, L, frame);
    }
    if (frame == '\0') return Holds(w);
    // The probe of Holds, with the hash made above.
    if (w.size() >= source_.size() || slots_.empty()) return false;
    return Holds_Hashed(w, h);
}

bool in_list_text(std::string_view w, std::string_view L) { return occurs_framed(w, L, ' '); }
bool in_star_list(std::string_view w, std::string_view L) { return occurs_framed(w, L, '*'); }

bool capitalised(std::string_view t) {
    if (t.empty()) return true;
    unsigned char c = static_cast<unsigned char>(t[0]);
    return Upper_Byte(c) == c;
}

namespace {

// Right(w, k) as a view of w (k >= 0).
std::string_view last_characters(std::string_view w, long k) {
    return static_cast<size_t>(k) >= w.size() ? w : w.substr(w.size() - static_cast<size_t>(k));
}

}  // namespace

bool ends_in_list(std::string_view w, long k, std::string_view L) {
    if (k < 0) fault("ending length below 0");
    return in_list_text(last_characters(w, k), L);
}

bool ends_in_list(std::string_view w, long k, const Word_List& L) {
    if (k < 0) fault("ending length below 0");
    return in_list(last_characters(w, k), L);
}

Text two_digit(long n) {
    Text s = Str_Of(n);
    if (n >= 0 && n < 10) s = "0" + s;
    return s;
}

long Find_Code_Searched(std::string_view codes, std::string_view c, long from) {
    if (from < 1) fault("find_code: start below 1");
    if (c.empty()) return 0;
    // Each occurrence found by the search (fast for short needles); one at a
    // separator position is passed over.
    size_t i = static_cast<size_t>(from - 1);
    if (i % 2 != 0) ++i;
    // A code of two characters (the commonest) compared at each code
    // position in turn.
    if (c.size() == 2) {
        const char* const p = codes.data();
        const size_t n = codes.size();
        uint16_t code;
        std::memcpy(&code, c.data(), 2);
#if defined(__SSE2__)
        // Eight code positions at a time: each 16-bit lane of a block read
        // from a code position is a code. The last block is read from the
        // last code position that leaves room for it (again over codes found
        // to be other codes), so that no code is compared on its own once
        // eight are left.
        if (i + 16 <= n) {
            const __m128i wanted = _mm_set1_epi16(static_cast<short>(code));
            for (;;) {
                const bool final_block = n - i <= 16;
                if (final_block) i = (n - 16) & ~size_t{1};
                const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
                const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(block, wanted)));
                if (hits != 0) return static_cast<long>(i + static_cast<size_t>(std::countr_zero(hits))) + 1;
                if (final_block) return 0;
                i += 16;
            }
        }
#endif
        for (; i + 2 <= n; i += 2) {
            uint16_t x;
            std::memcpy(&x, p + i, 2);
            if (x == code) return static_cast<long>(i) + 1;
        }
        return 0;
    }
    while (i + c.size() <= codes.size()) {
        const size_t at = codes.find(c, i);
        if (at == std::string_view::npos) return 0;
        if (at % 2 == 0) return static_cast<long>(at) + 1;
        i = at + 1;
    }
    return 0;
}

bool column_value(std::string_view key, std::string_view key_columns, std::string_view value_columns,
                  Text& value) {
    Text needle = " " + Text(key) + " ";
    size_t p = Find_Text(key_columns, needle, 0);
    if (p == std::string_view::npos) return false;
    size_t start = p + 1;
    if (start >= value_columns.size()) {
        value.clear();
        return true;
    }
    size_t end = value_columns.find(' ', start);
    value = Text(value_columns.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    return true;
}

}  // namespace kv
