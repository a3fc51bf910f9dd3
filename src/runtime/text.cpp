#include "runtime/text.h"

#include <cmath>

namespace kv {

Text Replace(std::string_view s, std::string_view find, std::string_view with) {
    if (find.empty() || s.size() < find.size()) return Text(s);
    Text out;
    out.reserve(s.size());
    size_t pos = 0;
    for (;;) {
        size_t hit = s.find(find, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(with);
        pos = hit + find.size();
    }
    out.append(s.substr(pos));
    return out;
}

void Mid_Set(Text& s, long start, long length, std::string_view with) {
    if (start < 1 || start > Len(s)) fault("Mid statement: start outside the string");
    if (length < 0) fault("Mid statement: negative length");
    long n = length;
    if (n > Len(with)) n = Len(with);
    if (n > Len(s) - start + 1) n = Len(s) - start + 1;
    for (long i = 0; i < n; ++i) s[static_cast<size_t>(start - 1 + i)] = with[static_cast<size_t>(i)];
}

unsigned char Upper_Byte(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
        case 0x9A: return 0x8A;  // š
        case 0x9C: return 0x8C;  // œ
        case 0x9E: return 0x8E;  // ž
        case 0xFF: return 0x9F;  // ÿ
        default: return c;
    }
}

unsigned char Lower_Byte(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
        case 0x8A: return 0x9A;
        case 0x8C: return 0x9C;
        case 0x8E: return 0x9E;
        case 0x9F: return 0xFF;
        default: return c;
    }
}

Text UCase(std::string_view s) {
    Text out(s);
    for (auto& ch : out) ch = static_cast<char>(Upper_Byte(static_cast<unsigned char>(ch)));
    return out;
}

Text LCase(std::string_view s) {
    Text out(s);
    for (auto& ch : out) ch = static_cast<char>(Lower_Byte(static_cast<unsigned char>(ch)));
    return out;
}

Text LTrim(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return Text(s.substr(b));
}

Text RTrim(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    return Text(s.substr(0, e));
}

Text Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return Text(s.substr(b, e - b));
}

double Val(std::string_view s) {
    // Blanks, tabs and line feeds are skipped anywhere in the number.
    auto skip = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    size_t i = 0;
    auto next = [&]() -> int {
        while (i < s.size() && skip(s[i])) ++i;
        return i < s.size() ? static_cast<unsigned char>(s[i]) : -1;
    };
    bool negative = false;
    int c = next();
    if (c == '-' || c == '+') {
        negative = c == '-';
        ++i;
        c = next();
    }
    double value = 0;
    bool digits = false;
    while (c >= '0' && c <= '9') {
        value = value * 10 + (c - '0');
        digits = true;
        ++i;
        c = next();
    }
    if (c == '.') {
        ++i;
        c = next();
        double scale = 0.1;
        while (c >= '0' && c <= '9') {
            value += (c - '0') * scale;
            scale /= 10;
            digits = true;
            ++i;
            c = next();
        }
    }
    if (!digits) return 0;
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
        size_t save = i;
        ++i;
        int d = next();
        bool eneg = false;
        if (d == '-' || d == '+') {
            eneg = d == '-';
            ++i;
            d = next();
        }
        if (d >= '0' && d <= '9') {
            int ex = 0;
            while (d >= '0' && d <= '9') {
                if (ex < 400) ex = ex * 10 + (d - '0');
                ++i;
                d = next();
            }
            value *= std::pow(10.0, eneg ? -ex : ex);
        } else {
            i = save;
        }
    }
    if (!std::isfinite(value)) value = 0;
    return negative ? -value : value;
}

Text Str_Of(long n) { return std::to_string(n); }

std::vector<Text> Split(std::string_view s, std::string_view delim) {
    std::vector<Text> parts;
    if (delim.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    size_t pos = 0;
    for (;;) {
        size_t hit = s.find(delim, pos);
        if (hit == std::string_view::npos) {
            parts.emplace_back(s.substr(pos));
            return parts;
        }
        parts.emplace_back(s.substr(pos, hit - pos));
        pos = hit + delim.size();
    }
}

Text Join(const std::vector<Text>& parts, std::string_view delim) {
    Text out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out.append(delim);
        out.append(parts[i]);
    }
    return out;
}

}  // namespace kv
