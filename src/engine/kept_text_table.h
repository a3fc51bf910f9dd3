// A set of short texts, each with a small value, that the analyser keeps
// while it runs: one open-addressed table of a power-of-two size, whose
// places hold the number of an entry; a text is found by its hash, compared
// by the hash first and then by its bytes. The texts stand one after another
// in one buffer, so keeping a text makes no text of its own. The table is
// only asked whether it holds a text (never walked in order), so the order
// of its entries does not matter; emptied, it keeps its room.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "runtime/text.h"
#include "runtime/text_hash.h"

namespace kv {

// A place in the buffer of kept texts.
struct Kept_Text_Span {
    uint32_t at = 0;
    uint32_t length = 0;
};

template <class V>
class Kept_Text_Table {
public:
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // The value kept with `key` (whose hash is `hash`); nullptr when the key
    // is not kept.
    const V* Find(std::string_view key, uint64_t hash) const {
        if (entries_.empty()) return nullptr;
        const size_t mask = places_.size() - 1;
        for (size_t p = static_cast<size_t>(hash) & mask;; p = (p + 1) & mask) {
            const uint32_t e = places_[p];
            if (e == 0) return nullptr;
            const Entry& x = entries_[e - 1];
            if (x.hash == hash && Same_Text(Text_Of(x.key), key)) return &x.value;
        }
    }
    const V* Find(std::string_view key) const { return Find(key, Text_Hash(key)); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Keeps `key` with `value`; a key kept already keeps its value.
    void Add(std::string_view key, uint64_t hash, const V& value) {
        if ((entries_.size() + 1) * 2 > places_.size()) Grow();
        const size_t mask = places_.size() - 1;
        size_t p = static_cast<size_t>(hash) & mask;
        for (; places_[p] != 0; p = (p + 1) & mask) {
            const Entry& x = entries_[places_[p] - 1];
            if (x.hash == hash && Text_Of(x.key) == key) return;
        }
        entries_.push_back({hash, Keep_Text(key), static_cast<uint32_t>(p), value});
        places_[p] = static_cast<uint32_t>(entries_.size());
    }
    void Add(std::string_view key, const V& value) { Add(key, Text_Hash(key), value); }

    // A text kept in the table's buffer beside its keys (for a value to
    // refer to), until the table is emptied.
    Kept_Text_Span Keep_Text(std::string_view t) {
        const Kept_Text_Span span{static_cast<uint32_t>(texts_.size()), static_cast<uint32_t>(t.size())};
        texts_.append(t);
        return span;
    }
    std::string_view Text_Of(Kept_Text_Span span) const {
        return std::string_view(texts_).substr(span.at, span.length);
    }

    // Empties the table (only the places its entries hold are cleared).
    void clear() {
        for (const Entry& x : entries_) places_[x.place] = 0;
        entries_.clear();
        texts_.clear();
    }

private:
    // a == b, a key of four to sixteen characters compared by two loads
    // that overlap, without a call (most keys are that short).
    static bool Same_Text(std::string_view a, std::string_view b) {
        const size_t n = a.size();
        if (n != b.size()) return false;
        if (n >= 8 && n <= 16) {
            uint64_t a1, a2, b1, b2;
            std::memcpy(&a1, a.data(), 8);
            std::memcpy(&b1, b.data(), 8);
            std::memcpy(&a2, a.data() + n - 8, 8);
            std::memcpy(&b2, b.data() + n - 8, 8);
            return ((a1 ^ b1) | (a2 ^ b2)) == 0;
        }
        if (n >= 4 && n < 8) {
            uint32_t a1, a2, b1, b2;
            std::memcpy(&a1, a.data(), 4);
            std::memcpy(&b1, b.data(), 4);
            std::memcpy(&a2, a.data() + n - 4, 4);
            std::memcpy(&b2, b.data() + n - 4, 4);
            return ((a1 ^ b1) | (a2 ^ b2)) == 0;
        }
        return a == b;
    }
    struct Entry {
        uint64_t hash;
        Kept_Text_Span key;
        uint32_t place;
        V value;
    };
    void Grow() {
        const size_t room = places_.empty() ? 64 : places_.size() * 2;
        places_.assign(room, 0);
        const size_t mask = room - 1;
        for (size_t k = 0; k < entries_.size(); ++k) {
            size_t p = static_cast<size_t>(entries_[k].hash) & mask;
            while (places_[p] != 0) p = (p + 1) & mask;
            places_[p] = static_cast<uint32_t>(k + 1);
            entries_[k].place = static_cast<uint32_t>(p);
        }
    }

    std::vector<uint32_t> places_;  // 0: empty; else the entry's number from 1
    std::vector<Entry> entries_;
    Text texts_;
};

}  // namespace kv
