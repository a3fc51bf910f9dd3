// The dictionaries' keys met while their files are read or checked: a key is
// its three bytes as a number, and each gets a value of 32 bits. An
// open-addressed table, a power of two in size and at most half full, that
// grows with the keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv {

class Packed_Key_Table {
public:
    // `room`: the slots made at the first key (a power of two).
    explicit Packed_Key_Table(size_t room) : first_room_(room) {}

    // The value of `key`; a key not met before gets `value` (and `known`
    // false).
    uint32_t Find_Or_Add(uint32_t key, uint32_t value, bool& known) {
        if (2 * (count_ + 1) > slots_.size()) Grow();
        const uint64_t tag = static_cast<uint64_t>(key) + 1;  // (0 marks an empty slot)
        const size_t mask = slots_.size() - 1;
        for (size_t at = Slot_Of(tag, mask);; at = (at + 1) & mask) {
            if (slots_[at] >> 32 == tag) {
                known = true;
                return static_cast<uint32_t>(slots_[at]);
            }
            if (slots_[at] == 0) {
                slots_[at] = tag << 32 | value;
                ++count_;
                known = false;
                return value;
            }
        }
    }
    // Whether `key` was not met before (it is now).
    bool Insert(uint32_t key) {
        bool known = false;
        Find_Or_Add(key, 0, known);
        return !known;
    }

private:
    static size_t Slot_Of(uint64_t tag, size_t mask) {
        return static_cast<size_t>(tag * 0x9E3779B97F4A7C15ull >> 40) & mask;
    }
    void Grow() {
        std::vector<uint64_t> old(slots_.empty() ? first_room_ : 2 * slots_.size(), 0);
        old.swap(slots_);
        const size_t mask = slots_.size() - 1;
        for (const uint64_t slot : old) {
            if (slot == 0) continue;
            size_t at = Slot_Of(slot >> 32, mask);
            while (slots_[at] != 0) at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }

    size_t first_room_;
    std::vector<uint64_t> slots_;
    size_t count_ = 0;
};

}  // namespace kv
