// A text whose changes are counted, for the engine's texts that an index is
// built from: it reads as a const Text, and changes only through its own
// members (assignment, +=, clear), each of which takes a new count. An index
// records the count it was built at, and so knows without a comparison of
// the text whether it still holds. The counts of all counted texts are drawn
// from one sequence, so that no two changes of any of them share a count: a
// text put in another's place (a table sized anew) is never taken for it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "runtime/text.h"

namespace kv {

class Counted_Text {
public:
    Counted_Text() = default;
    Counted_Text(const char* s) : text_(s) {}
    explicit Counted_Text(std::string_view s) : text_(s) {}
    // A copy is a text of its own, with no index built.
    Counted_Text(const Counted_Text& other) : text_(other.text_) {}
    Counted_Text& operator=(const Counted_Text& other) { return *this = std::string_view(other.text_); }

    Counted_Text& operator=(std::string_view s) {
        text_.assign(s);
        changes_ = New_Count();
        return *this;
    }
    Counted_Text& operator=(const char* s) { return *this = std::string_view(s); }
    Counted_Text& operator=(const Text& s) { return *this = std::string_view(s); }
    Counted_Text& operator+=(std::string_view s) {
        text_.append(s);
        changes_ = New_Count();
        return *this;
    }
    void clear() {
        text_.clear();
        changes_ = New_Count();
    }

    const Text& str() const { return text_; }
    operator const Text&() const { return text_; }
    operator std::string_view() const { return text_; }
    size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    const char* data() const { return text_.data(); }
    const char* c_str() const { return text_.c_str(); }
    char operator[](size_t i) const { return text_[i]; }
    size_t find(std::string_view t, size_t from = 0) const { return text_.find(t, from); }
    size_t find(char c, size_t from = 0) const { return text_.find(c, from); }
    Text substr(size_t from, size_t n = Text::npos) const { return text_.substr(from, n); }

    // The count of the last change (0 before any).
    uint64_t Changes() const { return changes_; }

private:
    static uint64_t New_Count() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    Text text_;
    uint64_t changes_ = 0;
};

inline bool operator==(const Counted_Text& a, std::string_view b) { return a.str() == b; }
inline bool operator==(const Counted_Text& a, const char* b) { return a.str() == b; }
inline bool operator==(const Counted_Text& a, const Text& b) { return a.str() == b; }
inline bool operator==(const Counted_Text& a, const Counted_Text& b) { return a.str() == b.str(); }

// A view (a token read in place, the end of a slot) compared with a literal,
// by the lengths first and then the bytes, in place. Without it the
// comparison would find the first one above turned round (C++20 tries the
// operands both ways, and prefers it to the library's template) and make a
// counted text of the literal for each test.
[[gnu::always_inline]] inline bool operator==(std::string_view a, const char* b) {
    const size_t n = std::char_traits<char>::length(b);
    return a.size() == n && std::char_traits<char>::compare(a.data(), b, n) == 0;
}

}  // namespace kv
