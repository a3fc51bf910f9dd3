#include "engine/dictionary_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kv {

namespace {

// The number of line feeds in a text, sixteen bytes at a time where the
// processor has SSE2, else eight.
size_t Line_Feeds(std::string_view s) {
#if defined(__SSE2__)
    const char* p = s.data();
    const size_t n = s.size();
    size_t count = 0, k = 0;
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    while (k + 16 <= n) {
        // Each lane counts to at most 255 before the counts are added up.
        __m128i lanes = zero;
        for (int round = 0; round < 255 && k + 16 <= n; ++round, k += 16)
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k)), lf));
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        count += static_cast<size_t>(_mm_cvtsi128_si32(sums)) + static_cast<size_t>(_mm_extract_epi16(sums, 4));
    }
    for (; k < n; ++k) count += p[k] == '\n';
    return count;
#else
    constexpr uint64_t Ones = 0x0101010101010101ull;
    constexpr uint64_t Lows = 0x7F7F7F7F7F7F7F7Full;
    size_t count = 0;
    size_t k = 0;
    for (; k + 8 <= s.size(); k += 8) {
        uint64_t x;
        std::memcpy(&x, s.data() + k, 8);
        const uint64_t y = x ^ (Ones * '\n');
        // The high bit of each byte of y that is zero, and of no other.
        count += static_cast<size_t>(std::popcount(~(((y & Lows) + Lows) | y | Lows)));
    }
    for (; k < s.size(); ++k) count += s[k] == '\n';
    return count;
#endif
}

}  // namespace

// The buckets' headword indexes.

void Bucket_Array::Before_Write(long i) {
    if (selection_ && selection_->Buckets() == this && (i < 0 || i == selection_->Number())) selection_->Detach();
    Drop_Index(i);
}

void Bucket_Array::Drop_Index(long i) {
    // (The array may have grown through its elements' vector.)
    if (i < 0 || static_cast<size_t>(i) >= spans_.size() || spans_.size() != static_cast<size_t>(Hi() + 1)) {
        spans_.assign(static_cast<size_t>(Hi() + 1), Span());
        headwords_.clear();
        dropped_ = 0;
        return;
    }
    Span& span = spans_[static_cast<size_t>(i)];
    if (span.count != Not_Built) dropped_ += span.count;
    span = Span();
}

void Bucket_Array::Build_Index(long n) const {
    // The entries of indexes dropped are let go once they are the most.
    if (dropped_ > 4096 && dropped_ * 2 > headwords_.size()) {
        std::vector<Headword> kept;
        kept.reserve(headwords_.size() - dropped_);
        for (Span& span : spans_) {
            if (span.count == Not_Built) continue;
            const uint32_t first = static_cast<uint32_t>(kept.size());
            kept.insert(kept.end(), headwords_.begin() + span.first, headwords_.begin() + span.first + span.count);
            span.first = first;
        }
        headwords_.swap(kept);
        dropped_ = 0;
    }
    // Room for the lines of every bucket at the first index built, so that
    // the entries are never moved and hold no more memory than they fill.
    if (headwords_.capacity() == 0) {
        size_t lines = 0;
        for (const Text& each : Arr<Text>::Items()) lines += 1 + Line_Feeds(each);
        headwords_.reserve(lines);
    }
    const Text& bucket = Arr<Text>::operator[](n);
    const std::string_view b(bucket);
    Span& span = spans_[static_cast<size_t>(n)];
    span.first = static_cast<uint32_t>(headwords_.size());
    // A line begins after every line feed, and at the selection's own line
    // feed before the bucket; its headword ends at its first ";", and a line
    // end before the ";" (or none at all) leaves it without one.
    auto add = [&](size_t line_feed) {
        const size_t start = line_feed;  // the headword's position in the bucket
        size_t end = start;
        while (end < b.size() && b[end] != ';' && b[end] != '\r' && b[end] != '\n') ++end;
        if (end == b.size() || b[end] != ';') return;
        headwords_.push_back({static_cast<uint32_t>(line_feed), static_cast<uint32_t>(end - start)});
    };
    add(0);
    for (size_t p = b.find('\n'); p != std::string_view::npos; p = b.find('\n', p + 1)) add(p + 1);
    auto word = [&](const Headword& h) { return b.substr(h.line_feed, h.length); };
    // Sorted by headword, then by place: each with its first eight bytes as a
    // number (big-endian, zeros after a shorter word), which orders two
    // headwords as their texts do wherever the numbers differ.
    struct Keyed {
        uint64_t prefix;
        Headword h;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(headwords_.size() - span.first);
    for (auto at = headwords_.begin() + span.first; at != headwords_.end(); ++at) {
        const std::string_view w = word(*at);
        uint64_t prefix = 0;
        if (w.size() >= 8) {
            for (size_t k = 0; k < 8; ++k) prefix = prefix << 8 | static_cast<unsigned char>(w[k]);
        } else {
            for (size_t k = 0; k < 8; ++k)
                prefix = prefix << 8 | (k < w.size() ? static_cast<unsigned char>(w[k]) : 0u);
        }
        keyed.push_back({prefix, *at});
    }
    const auto before = [&](const Keyed& x, const Keyed& y) {
        if (x.prefix != y.prefix) return x.prefix < y.prefix;
        const int c = word(x.h).compare(word(y.h));
        return c != 0 ? c < 0 : x.h.line_feed < y.h.line_feed;
    };
    // (The lines of a dictionary bucket mostly stand in order already.)
    if (!std::is_sorted(keyed.begin(), keyed.end(), before)) std::sort(keyed.begin(), keyed.end(), before);
    for (size_t k = 0; k < keyed.size(); ++k) headwords_[span.first + k] = keyed[k].h;
    span.count = static_cast<uint32_t>(headwords_.size() - span.first);
}

const Bucket_Array::Headword* Bucket_Array::Lower_Headword(long n, std::string_view text,
                                                           std::string_view& bucket) const {
    if (!Has(n)) return nullptr;
    if (spans_.size() != static_cast<size_t>(Hi() + 1)) const_cast<Bucket_Array*>(this)->Drop_Index(-1);
    if (spans_[static_cast<size_t>(n)].count == Not_Built) Build_Index(n);
    const Span& span = spans_[static_cast<size_t>(n)];
    bucket = std::string_view(Arr<Text>::operator[](n));
    const std::string_view b = bucket;
    const auto first = headwords_.begin() + span.first;
    const auto last = first + span.count;
    const auto at = std::lower_bound(first, last, text, [&](const Headword& h, std::string_view w) {
        return b.substr(h.line_feed, h.length) < w;
    });
    return at == last ? nullptr : &*at;
}

long Bucket_Array::Find_Headword(long n, std::string_view headword) const {
    std::string_view b;
    const Headword* at = Lower_Headword(n, headword, b);
    if (at == nullptr || b.substr(at->line_feed, at->length) != headword) return -1;
    return static_cast<long>(at->line_feed);
}

bool Bucket_Array::Has_Headword_Beginning(long n, std::string_view beginning) const {
    // (The headwords that begin so stand together from the first that is
    // not less than the beginning.)
    std::string_view b;
    const Headword* at = Lower_Headword(n, beginning, b);
    return at != nullptr && b.substr(at->line_feed, at->length).starts_with(beginning);
}

// The selection.

const Text& Selected_Bucket::str() const {
    if (buckets_ && !made_) {
        const Text& bucket = (*buckets_)[number_];
        text_.clear();
        text_.reserve(bucket.size() + 2);
        text_ += "\n";
        text_ += bucket;
        text_ += "\r";
        made_ = true;
    }
    return text_;
}

// The key index.

namespace {

// A beginning of a key, of one to three characters, as a number.
uint32_t Key_Code(std::string_view key) {
    uint32_t code = static_cast<uint32_t>(key.size()) << 24;
    for (size_t k = 0; k < key.size(); ++k) code |= static_cast<uint32_t>(static_cast<unsigned char>(key[k])) << (16 - 8 * k);
    return code;
}

}  // namespace

void Bucket_Key_Index::Build(std::string_view keys) {
    source_.assign(keys);
    built_ = true;
    Build_Map(keys);
}

void Bucket_Key_Index::Build_Map(std::string_view keys) {
    first_.clear();
    // The form: "*" and three characters other than "*", over and over, and
    // a closing "*". Then "*" + key can only be found at a key's "*", as a
    // beginning of that key.
    well_formed_ = keys.size() % 4 == 1;
    for (size_t k = 0; well_formed_ && k < keys.size(); ++k)
        if ((keys[k] == '*') != (k % 4 == 0)) well_formed_ = false;
    if (!well_formed_) return;
    const long count = static_cast<long>(keys.size() / 4);
    first_.reserve(static_cast<size_t>(count) * 2);
    for (long n = 1; n <= count; ++n) {
        const std::string_view key = keys.substr(static_cast<size_t>(4 * n - 3), 3);
        for (size_t length = 1; length <= 3; ++length) first_.emplace(Key_Code(key.substr(0, length)), n);
    }
}

long Bucket_Key_Index::Bucket_Of(std::string_view keys, std::string_view key) {
    const long p = Position_Of(keys, key);
    return p > 0 ? static_cast<long>(std::nearbyint((p + 3) / 4.0)) : 0;
}

long Bucket_Key_Index::Position_Of(std::string_view keys, std::string_view key) {
    if (!built_ || keys != source_) Build(keys);
    return Find(keys, key);
}

long Bucket_Key_Index::Find(std::string_view keys, std::string_view key) const {
    if (well_formed_ && !key.empty() && key.size() <= 3) {
        if (key.find('*') != std::string_view::npos) return 0;
        const auto found = first_.find(Key_Code(key));
        // (Key n's "*" stands at 4n - 3.)
        return found == first_.end() ? 0 : 4 * found->second - 3;
    }
    return InStr(keys, "*" + Text(key));
}

void Bucket_Keys::Keep_Current() const {
    if (built_ && built_at_ == Changes()) return;
    index_.Build_Map(str());
    built_ = true;
    built_at_ = Changes();
}

long Bucket_Keys::Position_Of(std::string_view key) const {
    Keep_Current();
    return index_.Find(str(), key);
}

long Bucket_Keys::Bucket_Of(std::string_view key) const {
    const long p = Position_Of(key);
    return p > 0 ? static_cast<long>(std::nearbyint((p + 3) / 4.0)) : 0;
}

}  // namespace kv
