// Reads a data file held in memory line by line, as the program reads its
// data files: a line ends at CR LF, LF or a lone CR, and a last line without
// an end counts as a line.
#pragma once

#include <string_view>

#include "runtime/files.h"

namespace kv {

// The 0-based position of the first line of the text that begins with
// `start`; npos when none does.
inline size_t Find_Line_Beginning(std::string_view text, std::string_view start) {
    for (size_t p = text.find(start); p != std::string_view::npos; p = text.find(start, p + 1))
        if (p == 0 || text[p - 1] == '\n' || text[p - 1] == '\r') return p;
    return std::string_view::npos;
}

class Line_Reader {
public:
    explicit Line_Reader(std::string_view text) : text_(text) {}
    // Reads from the 0-based byte position `from` on (a line's beginning).
    Line_Reader(std::string_view text, size_t from) : text_(text), pos_(from) {}

    // The next line, without its end; false at the end of the text.
    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        const size_t end = Find_Line_End(text_, pos_);
        if (end == std::string_view::npos) {
            line = text_.substr(pos_);
            pos_ = text_.size();
            return true;
        }
        line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        return true;
    }
    // Byte position (from 1) of the next line.
    long Position() const { return static_cast<long>(pos_) + 1; }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace kv
