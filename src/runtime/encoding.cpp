/*
 * Converts text between UTF-8 and Windows-1252, one code point at a time, and rewrites line ends.
 * Decode_Utf8 does the reading of UTF-8: the validity tests and Utf8_To_Cp1252 step through a text
 * by the length it returns and take 0 as malformed. One table serves both directions, so a byte
 * turned into Unicode and back comes out unchanged. The functions keep no state between calls.
 */
#include "runtime/encoding.h"

namespace kv {

namespace {
// Unicode code points of the bytes 0x80 to 0x9F of Windows-1252 (0 where the
// byte is undefined).
constexpr char32_t High_Controls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

// The caller must pass i below s.size(), since s[i] is read unchecked. When the result is 0, c may
// hold a partial value and must not be used.
size_t Decode_Utf8(std::string_view s, size_t i, char32_t& c) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    size_t n;
    if (b < 0x80) {
        c = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        n = 2;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4;
        c = b & 0x07;
    } else {
        return 0;
    }
    // A character cut off by the end of the text is refused here, before the loop reads past the
    // end.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return 0;
        // Each further byte adds six bits: E2 82 AC gives 0x02, then 0x82, then 0x20AC.
        c = (c << 6) | (d & 0x3F);
    }
    // Refuses overlong forms (C0 80 would give 0), surrogates and values above 0x10FFFF.
    if ((n == 2 && c < 0x80) || (n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return n;
}

void Append_Utf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool Is_Valid_Utf8(std::string_view s) {
    char32_t c;
    for (size_t i = 0; i < s.size();) {
        const size_t n = Decode_Utf8(s, i, c);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

bool Looks_Like_Utf8(std::string_view s) {
    bool high = false;
    // Pure ASCII gives false although it is valid, as its bytes read the same in both encodings.
    for (char ch : s) high = high || static_cast<unsigned char>(ch) >= 0x80;
    return high && Is_Valid_Utf8(s);
}

int Cp1252_Of(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (High_Controls[i] == c && c != 0) return 0x80 + i;
    // Undefined bytes keep their own number, as in Unicode_Of: U+0081 gives 0x81, but U+0080 gives
    // -1 because byte 0x80 stands for U+20AC.
    if (c >= 0x80 && c <= 0x9F && High_Controls[c - 0x80] == 0) return static_cast<int>(c);
    return -1;
}

char32_t Unicode_Of(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F && High_Controls[b - 0x80] != 0) return High_Controls[b - 0x80];
    return b;
}

std::string Utf8_To_Cp1252(std::string_view s, char missing, long* lost) {
    std::string out;
    out.reserve(s.size());
    char32_t c;
    for (size_t i = 0; i < s.size();) {
        size_t n = Decode_Utf8(s, i, c);
        if (n == 0) {
            // A malformed byte is taken as a Windows-1252 byte.
            out.push_back(s[i]);
            // Only one byte is passed over, so the next is decoded afresh: in E9 74 the E9 is kept
            // and 74 is still read as "t". Such bytes are not counted in *lost.
            ++i;
            continue;
        }
        const int b = Cp1252_Of(c);
        if (b < 0) {
            out.push_back(missing);
            if (lost) ++*lost;
        } else {
            out.push_back(static_cast<char>(b));
        }
        i += n;
    }
    return out;
}

std::string Cp1252_To_Utf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (char ch : s) Append_Utf8(Unicode_Of(static_cast<unsigned char>(ch)), out);
    return out;
}

std::string To_Program_Line_Ends(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 16);
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\r') {
            out += "\r\n";
            // Takes the LF of a pair along with its CR; otherwise CR LF would give two line ends.
            // Text already in CR LF form is left unchanged.
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string From_Program_Line_Ends(std::string_view s, std::string_view line_end) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // A lone CR or LF is no line end here and is copied as it stands.
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            out.append(line_end);
            ++i;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

}  // namespace kv
