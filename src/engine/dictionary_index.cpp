#include "engine/dictionary_index.h"

#include "runtime/byte_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace kv {

namespace {

// A headword's first eight bytes as a number, big-endian, with zeros after a
// shorter word. A shorter word is read by two loads of four, two or one
// bytes that overlap (a byte read twice is the same byte), as one number
// with zeros above it, so that no copy of a length known only at the call
// is made.
uint64_t Headword_Prefix(std::string_view w) {
    const char* const p = w.data();
    const size_t n = w.size();
    uint64_t x = 0;
    if (n >= 8) {
        std::memcpy(&x, p, 8);
    } else if (n >= 4) {
        uint32_t lo, hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + n - 4, 4);
        x = lo | uint64_t{hi} << (8 * (n - 4));
    } else if (n >= 2) {
        uint16_t lo, hi;
        std::memcpy(&lo, p, 2);
        std::memcpy(&hi, p + n - 2, 2);
        x = lo | uint64_t{hi} << (8 * (n - 2));
    } else if (n == 1) {
        x = static_cast<unsigned char>(p[0]);
    }
    if constexpr (std::endian::native == std::endian::little) x = __builtin_bswap64(x);
    return x;
}

}  // namespace

// The buckets' headword indexes.

void Bucket_Array::Before_Write(long i) {
    if (selection_ && selection_->Buckets() == this && (i < 0 || i == selection_->Number())) selection_->Detach();
    Drop_Index(i);
}

void Bucket_Array::Drop_Index(long i) {
    if (i < 0 || i == absent_bucket_) absent_bucket_ = -1;
    // (The array may have grown through its elements' vector.)
    if (i < 0 || static_cast<size_t>(i) >= spans_.size() || spans_.size() != static_cast<size_t>(Hi() + 1)) {
        read_lines_.clear();
        read_spans_.clear();
        spans_.assign(static_cast<size_t>(Hi() + 1), Span());
        headwords_.clear();
        dropped_ = 0;
        return;
    }
    if (static_cast<size_t>(i) < read_spans_.size()) read_spans_[static_cast<size_t>(i)] = Read_Span();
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
    // (Room for the index entries of every bucket, made once, by the bytes
    // of the buckets: a line is some tens of bytes long, so the entries are
    // not copied over and over as the indexes grow bucket by bucket.)
    if (headwords_.capacity() == 0) {
        size_t bytes = 0;
        for (const Text& bucket : Items()) bytes += bucket.size();
        headwords_.reserve(bytes / 24 + 64);
    }
    const Text& bucket = Arr<Text>::operator[](n);
    const std::string_view b(bucket);
    const char* const data = b.data();
    const size_t size = b.size();
    Span& span = spans_[static_cast<size_t>(n)];
    span.first = static_cast<uint32_t>(headwords_.size());
    const Read_Span read = static_cast<size_t>(n) < read_spans_.size() ? read_spans_[static_cast<size_t>(n)] : Read_Span();
    if (read.count != Not_Built) {
        // The lines the read found, at their places in the bucket.
        for (uint32_t k = read.first; k < read.first + read.count; ++k) {
            const size_t start = 2 + static_cast<size_t>(read_lines_[k] >> 32) - read.from;
            const size_t length = static_cast<size_t>(read_lines_[k] & 0xFFFFFFFFu);
            headwords_.push_back({Headword_Prefix(b.substr(start, length)), static_cast<uint32_t>(start),
                                  static_cast<uint32_t>(length)});
        }
    }
    // A line begins after every line feed, and at the selection's own line
    // feed before the bucket; its headword ends at its first ";", and a line
    // end before the ";" (or none at all) leaves it without one.
    size_t start = 0;
    while (read.count == Not_Built) {
        const size_t end = First_Of_Bytes(b, start, ';', '\r', '\n');
        if (end < size && data[end] == ';')
            headwords_.push_back({Headword_Prefix(b.substr(start, end - start)), static_cast<uint32_t>(start),
                                  static_cast<uint32_t>(end - start)});
        // (The rest of the line, mostly a few tens of bytes, searched in
        // place for its line feed.)
        const size_t line_feed = end < size ? First_Of_Bytes(b, end, '\n', '\n', '\n') : size;
        if (line_feed == size) break;
        start = line_feed + 1;
    }
    // Sorted by headword, then by place.
    const auto before = [b](const Headword& x, const Headword& y) {
        if (x.prefix != y.prefix) return x.prefix < y.prefix;
        const int c = b.substr(x.line_feed, x.length).compare(b.substr(y.line_feed, y.length));
        return c != 0 ? c < 0 : x.line_feed < y.line_feed;
    };
    // The lines of a dictionary bucket mostly stand in order already, or
    // near it: each is moved back to its place, unless the moves grow many
    // (a bucket far from order is sorted as a whole).
    const auto first = headwords_.begin() + span.first;
    const auto last = headwords_.end();
    const size_t most_moves = 8 * static_cast<size_t>(last - first) + 64;
    size_t moves = 0;
    for (auto at = first + (first != last ? 1 : 0); at != last; ++at) {
        if (!before(*at, *(at - 1))) continue;
        const Headword h = *at;
        auto to = at;
        do {
            *to = *(to - 1);
            --to;
            ++moves;
        } while (to != first && before(h, *(to - 1)));
        *to = h;
        if (moves > most_moves) {
            std::sort(first, last, before);
            break;
        }
    }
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
    const uint64_t prefix = Headword_Prefix(text);
    const Headword* const first = headwords_.data() + span.first;
    const Headword* const last = first + span.count;
    // The first headword whose prefix is not less than the text's, by a
    // halving without branches (the comparisons of a search fall either way
    // as often, and a branch on each would be mispredicted half the time).
    const auto first_not_below = [&](uint64_t key) {
        const Headword* base = first;
        size_t n = span.count;
        if (n == 0) return last;
        while (n > 1) {
            const size_t half = n / 2;
            base = base[half - 1].prefix < key ? base + half : base;
            n -= half;
        }
        return base + (base->prefix < key ? 1 : 0);
    };
    const Headword* at = first_not_below(prefix);
    if (at == last || at->prefix != prefix) return at == last ? nullptr : at;
    // Headwords of the same prefix are ordered by their texts: the text
    // decides among them (those of a greater prefix stand after them). (They
    // are mostly one or a few: walked over, and halved only past a few.)
    const Headword* end = at + 1;
    for (int walked = 0; end != last && end->prefix == prefix && walked < 8; ++walked) ++end;
    if (end != last && end->prefix == prefix) end = prefix == UINT64_MAX ? last : first_not_below(prefix + 1);
    at = std::lower_bound(at, end, text,
                          [&](const Headword& h, std::string_view w) { return b.substr(h.line_feed, h.length) < w; });
    return at == last ? nullptr : at;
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
    if (n == absent_bucket_ && spans_.size() == static_cast<size_t>(Hi() + 1) && beginning.starts_with(absent_beginning_))
        return false;
    std::string_view b;
    const Headword* at = Lower_Headword(n, beginning, b);
    if (at != nullptr && b.substr(at->line_feed, at->length).starts_with(beginning)) return true;
    if (Has(n)) {
        absent_bucket_ = n;
        absent_beginning_.assign(beginning);
    }
    return false;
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

// The first slot to try for a beginning's code in a table of 2^bits slots.
size_t Key_Slot(uint32_t code, unsigned bits) {
    return static_cast<size_t>((code * 0x9E3779B1u) >> (32 - bits));
}

}  // namespace

void Bucket_Key_Index::Build(std::string_view keys) {
    source_.assign(keys);
    built_ = true;
    Build_Map(keys);
}

void Bucket_Key_Index::Build_Map(std::string_view keys) {
    slots_.clear();
    slot_bits_ = 0;
    // The form: "*" and three characters other than "*", over and over, and
    // a closing "*". Then "*" + key can only be found at a key's "*", as a
    // beginning of that key.
    well_formed_ = keys.size() % 4 == 1;
    for (size_t k = 0; well_formed_ && k < keys.size(); ++k)
        if ((keys[k] == '*') != (k % 4 == 0)) well_formed_ = false;
    if (!well_formed_) return;
    const long count = static_cast<long>(keys.size() / 4);
    // (Three beginnings a key.)
    slot_bits_ = 4;
    while ((size_t{1} << slot_bits_) < static_cast<size_t>(count) * 6) ++slot_bits_;
    slots_.assign(size_t{1} << slot_bits_, 0);
    const size_t mask = slots_.size() - 1;
    for (long n = 1; n <= count; ++n) {
        const std::string_view key = keys.substr(static_cast<size_t>(4 * n - 3), 3);
        for (size_t length = 1; length <= 3; ++length) {
            const uint32_t code = Key_Code(key.substr(0, length));
            // The first bucket whose key begins so is kept.
            for (size_t at = Key_Slot(code, slot_bits_);; at = (at + 1) & mask) {
                if (slots_[at] == 0) {
                    slots_[at] = static_cast<uint64_t>(code) << 32 | static_cast<uint64_t>(n);
                    break;
                }
                if (slots_[at] >> 32 == code) break;
            }
        }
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
        if (slots_.empty()) return 0;
        const uint32_t code = Key_Code(key);
        const size_t mask = slots_.size() - 1;
        for (size_t at = Key_Slot(code, slot_bits_); slots_[at] != 0; at = (at + 1) & mask) {
            // (Key n's "*" stands at 4n - 3.)
            if (slots_[at] >> 32 == code) return 4 * static_cast<long>(slots_[at] & 0xFFFFFFFFu) - 3;
        }
        return 0;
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
    if (p > 0 && (p + 3) % 4 == 0) return (p + 3) / 4;
    return p > 0 ? static_cast<long>(std::nearbyint((p + 3) / 4.0)) : 0;
}

}  // namespace kv
