// The indexes of the dictionaries in memory: a hash map of the bucket-key
// index, and the headwords of each bucket. Each is built from the text it
// indexes and dropped when that text changes, so a search through an index
// finds what the plain search of the text finds.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/arrays.h"
#include "runtime/counted_text.h"
#include "runtime/text.h"

namespace kv {

class Selected_Bucket;

// The buckets of one dictionary, with an index of the headwords of each
// bucket. Whatever may write a bucket (every non-const access) drops that
// bucket's index, which the next search builds anew; a selection of the
// bucket made before takes its own copy of the text first.
class Bucket_Array : public Arr<Text> {
    static constexpr uint32_t Not_Built = UINT32_MAX;

public:
    explicit Bucket_Array(long hi) : Arr<Text>(hi) { Drop_Index(-1); }

    void Size(long hi) {
        Before_Write(-1);
        Arr<Text>::Size(hi);
        Drop_Index(-1);
    }
    void Clear_Touched() {
        Before_Write(-1);
        Arr<Text>::Clear_Touched();
    }
    Text& operator[](long i) {
        if (Has(i)) Before_Write(i);
        return Arr<Text>::operator[](i);
    }
    const Text& operator[](long i) const { return Arr<Text>::operator[](i); }
    void Push(const Text& v) {
        Arr<Text>::Push(v);
        Drop_Index(-1);
    }
    std::span<Text> Items() {
        Before_Write(-1);
        return Arr<Text>::Items();
    }
    const std::vector<Text>& Items() const { return Arr<Text>::Items(); }

    // In bucket n as the selection shows it (a line feed, the bucket, a CR),
    // the 0-based position of the line feed before the first line whose text
    // up to its first ";" is `headword`; -1 when there is none. The headword
    // holds no ";", CR or line feed.
    long Find_Headword(long n, std::string_view headword) const;

    // Whether a headword of bucket n is `headword` or begins with it (found
    // through the bucket's index, as Find_Headword finds a headword). The
    // last beginning that no headword has is kept: a text that begins with
    // it is none either (a phrase key and its longer keys).
    bool Has_Headword_Beginning(long n, std::string_view beginning) const;

    // Where the headwords of a bucket stand, as the read of its file found
    // them: lines first to first + count - 1 of the read's lines (each its
    // place in the file above its headword's length), the bucket made of the
    // file's bytes from `from` on, after CR LF. count Not_Built: none.
    struct Read_Span {
        uint32_t first = 0;
        uint32_t count = Not_Built;
        uint32_t from = 0;
    };
    // The read's lines and the span of each bucket (element n for bucket n),
    // which the index of a bucket is built from instead of its text as long
    // as the bucket is not written.
    void Keep_Read_Headwords(std::vector<uint64_t> lines, std::vector<Read_Span> spans) {
        read_lines_ = std::move(lines);
        read_spans_ = std::move(spans);
    }

    // The selection to keep apart from the buckets' writes.
    void Watch(Selected_Bucket* selection) { selection_ = selection; }

private:
    struct Headword {
        // The headword's first eight bytes as a number (big-endian, zeros
        // after a shorter word), which orders two headwords as their texts
        // do wherever the numbers differ.
        uint64_t prefix;
        uint32_t line_feed;  // position as in Find_Headword
        uint32_t length;     // of the headword, which begins just after it
    };
    struct Span {
        uint32_t first = 0;
        uint32_t count = Not_Built;
    };
    void Before_Write(long i);
    void Drop_Index(long i);
    void Build_Index(long n) const;
    // The first headword of bucket n, by the bucket's index (built when it is
    // not), that is not less than `text`; nullptr when there is none. `bucket`
    // receives the bucket's text, which the headword's position refers to.
    const Headword* Lower_Headword(long n, std::string_view text, std::string_view& bucket) const;

    mutable std::vector<Span> spans_;
    std::vector<uint64_t> read_lines_;
    std::vector<Read_Span> read_spans_;
    mutable std::vector<Headword> headwords_;
    // Entries of dropped indexes still in headwords_.
    mutable size_t dropped_ = 0;
    // The last beginning that no headword of bucket absent_bucket_ has
    // (absent_bucket_ -1: none kept).
    mutable long absent_bucket_ = -1;
    mutable Text absent_beginning_;
    Selected_Bucket* selection_ = nullptr;
};

// The bucket of the last selected key, as the windows and the look-up read
// it: a line feed, the bucket's lines each preceded by CR LF, and a CR; or a
// text of its own ("xxx" when the key is not in the index). A selection
// records which bucket it is; its text is made only when something reads it.
class Selected_Bucket {
public:
    Selected_Bucket() = default;
    Selected_Bucket(const Selected_Bucket&) = delete;
    Selected_Bucket& operator=(const Selected_Bucket&) = delete;

    Selected_Bucket& operator=(std::string_view text) {
        buckets_ = nullptr;
        text_.assign(text);
        return *this;
    }
    void Select(const Bucket_Array& buckets, long n) {
        buckets_ = &buckets;
        number_ = n;
        made_ = false;
    }
    // Takes the selected bucket's text as its own.
    void Detach() {
        if (!buckets_) return;
        str();
        buckets_ = nullptr;
    }

    const Text& str() const;
    operator const Text&() const { return str(); }
    operator std::string_view() const { return str(); }
    size_t size() const { return str().size(); }
    bool empty() const { return str().empty(); }
    size_t find(std::string_view t, size_t from = 0) const { return str().find(t, from); }

    // The selected bucket, or nullptr when the text is one of its own.
    const Bucket_Array* Buckets() const { return buckets_; }
    long Number() const { return number_; }

private:
    const Bucket_Array* buckets_ = nullptr;
    long number_ = 0;
    mutable Text text_;
    mutable bool made_ = true;
};

inline bool operator==(const Selected_Bucket& a, std::string_view b) { return a.str() == b; }
inline bool operator==(const Selected_Bucket& a, const char* b) { return a.str() == b; }
inline bool operator==(const Selected_Bucket& a, const Text& b) { return a.str() == b; }

// The bucket-key index of a dictionary ("*" and a key of three characters,
// over and over) as a hash map from every beginning of a key to the first
// bucket whose key begins so. The map is built from a copy of the index's
// text and anew whenever the text differs from that copy; a text of another
// form is searched as it stands.
class Bucket_Key_Index {
public:
    // The bucket number that the search of "*" + key in `keys` gives: the
    // search's 1-based position p, then (p + 3) / 4 rounded; 0 when the
    // search finds nothing.
    long Bucket_Of(std::string_view keys, std::string_view key);
    // The search's 1-based position itself: InStr(keys, "*" + key).
    long Position_Of(std::string_view keys, std::string_view key);

    // The map built from `keys`, without a copy of the text.
    void Build_Map(std::string_view keys);
    // Position_Of for the text that the map was built from.
    long Find(std::string_view keys, std::string_view key) const;

private:
    void Build(std::string_view keys);

    Text source_;
    bool built_ = false;
    bool well_formed_ = false;
    // An open-addressed table of the beginnings: each slot holds a
    // beginning's code (Key_Code, never 0) above its bucket number, 0 when
    // empty; its size a power of two at least twice the beginnings.
    std::vector<uint64_t> slots_;
    unsigned slot_bits_ = 0;
};

// A dictionary's bucket-key index (the text "*" and a key of three
// characters, over and over), with its hash map built at the first search
// after each change of the text.
class Bucket_Keys : public Counted_Text {
public:
    using Counted_Text::Counted_Text;
    using Counted_Text::operator=;
    Bucket_Keys() = default;
    Bucket_Keys(const Bucket_Keys& other) : Counted_Text(other) {}
    Bucket_Keys& operator=(const Bucket_Keys& other) {
        Counted_Text::operator=(other);
        return *this;
    }

    // As Bucket_Key_Index::Bucket_Of and Position_Of on this text.
    long Bucket_Of(std::string_view key) const;
    long Position_Of(std::string_view key) const;

private:
    void Keep_Current() const;

    mutable Bucket_Key_Index index_;
    mutable bool built_ = false;
    mutable uint64_t built_at_ = 0;
};

}  // namespace kv
