// Checked arrays with the bounds the rules give them (indices 0 to Hi).
// Reading or writing outside the bounds throws the runtime's Fault, so an
// errors-ignored statement that does it is skipped.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "runtime/fault.h"

namespace kv {

template <class T>
class Arr {
public:
    Arr() = default;
    explicit Arr(long hi) { Size(hi); }

    // Sizes the array to indices 0..hi and empties every element.
    void Size(long hi) {
        items_.assign(hi < 0 ? 0 : static_cast<std::size_t>(hi) + 1, T());
        size_ = items_.size();
        touched_ = -1;
    }
    // Empties every element reached through operator[] since the last call
    // (or since Size), in time proportional to what was reached.
    void Clear_Touched() {
        for (long i = 0; i <= touched_ && i <= Hi(); ++i) items_[static_cast<std::size_t>(i)] = T();
        touched_ = -1;
    }
    // Highest index (-1 when the array has no elements).
    long Hi() const { return static_cast<long>(size_) - 1; }
    // (One unsigned comparison: a negative index taken unsigned lies past
    // any size. The size is kept beside the elements, so that the test reads
    // one number.)
    bool Has(long i) const { return static_cast<unsigned long>(i) < size_; }

    T& operator[](long i) {
        if (!Has(i)) [[unlikely]] fault("array index out of bounds");
        // (Most accesses reach an element reached before: the highest is
        // written only when it grows.)
        if (i > touched_) [[unlikely]] touched_ = i;
        return items_[static_cast<std::size_t>(i)];
    }
    const T& operator[](long i) const {
        if (!Has(i)) [[unlikely]] fault("array index out of bounds");
        return items_[static_cast<std::size_t>(i)];
    }
    // Element i read for a test: faults outside the bounds as operator[]
    // does, inlined where it is read, and leaves the element out of those
    // that Clear_Touched empties (a read changes nothing, and an element
    // that no write reached is empty already).
    [[gnu::always_inline]] const T& Read(long i) const {
        if (!Has(i)) [[unlikely]] fault("array index out of bounds");
        return items_[static_cast<std::size_t>(i)];
    }
    // Reads element i, or `otherwise` outside the bounds (never faults).
    T Get_Or(long i, const T& otherwise) const { return Has(i) ? items_[static_cast<std::size_t>(i)] : otherwise; }
    // Element i read in place, or an empty element outside the bounds (never
    // faults, copies nothing): for a large element read where a copy would
    // cost more than the use.
    const T& Read_Or_Empty(long i) const {
        static const T empty{};
        return Has(i) ? items_[static_cast<std::size_t>(i)] : empty;
    }

    void Push(const T& v) {
        items_.push_back(v);
        size_ = items_.size();
    }
    // Direct access to the elements (marks every element as reached); their
    // number changes only through Size and Push.
    std::span<T> Items() { touched_ = Hi(); return std::span<T>(items_); }
    const std::vector<T>& Items() const { return items_; }

private:
    std::vector<T> items_;
    std::size_t size_ = 0;
    long touched_ = -1;
};

}  // namespace kv
