#include "runtime/notation.h"

namespace kv {

namespace {
bool occurs_framed(std::string_view w, std::string_view L, char frame) {
    if (L.size() < w.size() + 2) return false;
    Text needle;
    needle.reserve(w.size() + 2);
    needle.push_back(frame);
    needle.append(w);
    needle.push_back(frame);
    return L.find(needle) != std::string_view::npos;
}
}  // namespace

bool in_list(std::string_view w, std::string_view L) { return occurs_framed(w, L, ' '); }
bool in_star_list(std::string_view w, std::string_view L) { return occurs_framed(w, L, '*'); }

bool capitalised(std::string_view t) {
    if (t.empty()) return true;
    unsigned char c = static_cast<unsigned char>(t[0]);
    return Upper_Byte(c) == c;
}

bool ends_in_list(std::string_view w, long k, std::string_view L) {
    if (k < 0) fault("ending length below 0");
    return in_list(Right(w, k), L);
}

Text two_digit(long n) {
    Text s = Str_Of(n);
    if (n >= 0 && n < 10) s = "0" + s;
    return s;
}

long find_code(std::string_view codes, std::string_view c, long from) {
    if (from < 1) fault("find_code: start below 1");
    if (c.empty()) return 0;
    long p = from;
    if (p % 2 == 0) ++p;
    for (; p + Len(c) - 1 <= Len(codes); p += 2) {
        if (codes.compare(static_cast<size_t>(p - 1), c.size(), c) == 0) return p;
    }
    return 0;
}

bool column_value(std::string_view key, std::string_view key_columns, std::string_view value_columns,
                  Text& value) {
    Text needle = " " + Text(key) + " ";
    size_t p = key_columns.find(needle);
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
