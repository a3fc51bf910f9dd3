// A text that takes a new stamp at every write: a reader that keeps what it
// made of the text with the stamp it read knows, by the stamp alone, that
// the text has not changed since (no two writes, of any text of the kind,
// take the same stamp). The text is written only through assignment and
// Edit, read through text() or as a text.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "runtime/text.h"

namespace kv {

class Stamped_Text {
public:
    Stamped_Text() : stamp_(New_Stamp()) {}
    Stamped_Text(const Stamped_Text& other) : text_(other.text_), stamp_(New_Stamp()) {}
    Stamped_Text& operator=(const Stamped_Text& other) {
        text_ = other.text_;
        stamp_ = New_Stamp();
        return *this;
    }
    Stamped_Text& operator=(std::string_view s) {
        text_.assign(s.data(), s.size());
        stamp_ = New_Stamp();
        return *this;
    }
    Stamped_Text& operator=(const Text& s) { return *this = std::string_view(s); }
    Stamped_Text& operator=(const char* s) { return *this = std::string_view(s); }

    const Text& text() const { return text_; }
    operator const Text&() const { return text_; }
    operator std::string_view() const { return text_; }
    uint64_t stamp() const { return stamp_; }
    // The text to write in place; it takes a new stamp (a reference kept
    // past the write it was asked for would write unstamped).
    Text& Edit() {
        stamp_ = New_Stamp();
        return text_;
    }

private:
    static uint64_t New_Stamp() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    Text text_;
    uint64_t stamp_;
};

}  // namespace kv
