// Text functions with the classic BASIC semantics that the rules rely on.
//
// Strings are bytes in the Windows-1252 code page: one byte per character, so
// character positions are byte positions, 1-based as in the rules.
//  - Mid(s, p[, n]): faults for p < 1 or n < 0; "" when p is beyond the end;
//    a length beyond the end gives what there is.
//  - Left/Right(s, n): fault for n < 0; the whole string when n > Len(s).
//  - InStr([p,] s, t): 1-based position or 0; faults for p < 1; an empty
//    needle gives p (0 when s itself is empty); p beyond the end gives 0.
//  - Replace(s, f, r): every occurrence, left to right, non-overlapping; an
//    empty f leaves s unchanged. Replace_In_Place(s, f, r) is s = Replace(s,
//    f, r), making no copy of a text that holds no f.
//  - Mid_Set(s, p, n, r): the in-place write of the BASIC Mid statement; it
//    never lengthens s; faults for p < 1, p > Len(s) or n < 0.
//  - Val(s): the number spelt by the leading characters (blanks, tabs and line
//    feeds skipped, a sign, a decimal point and an exponent allowed); 0 when s
//    does not begin with a number; never faults.
//  - Trim/LTrim/RTrim remove blanks (character 32) only.
//  - UCase/LCase map the letters of Windows-1252 (a-z, à-þ without ÷, š ž œ ÿ).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/fault.h"

namespace kv {

using Text = std::string;

// Equality of a text and a C string, and of two texts, with the answer of the
// standard comparison: the lengths first, so that the many tests of a word
// against a literal that differs in length cost no comparison of the bytes
// (the standard one compares the bytes first, with a call for each test).
// Inlined everywhere, so that the length of a literal is known when the
// program is compiled.
[[gnu::always_inline]] inline bool operator==(const Text& a, const char* b) {
    const size_t n = std::char_traits<char>::length(b);
    return a.size() == n && std::char_traits<char>::compare(a.data(), b, n) == 0;
}
inline bool operator==(const Text& a, const Text& b) {
    return a.size() == b.size() && std::char_traits<char>::compare(a.data(), b.data(), a.size()) == 0;
}

// A text joined with a view of another (a slot or token read in place):
// the standard library joins texts with texts and C strings only.
inline Text operator+(const Text& a, std::string_view b) {
    Text out;
    out.reserve(a.size() + b.size());
    out.append(a).append(b);
    return out;
}
inline Text operator+(Text&& a, std::string_view b) { return std::move(a.append(b)); }
inline Text operator+(std::string_view a, std::string_view b) {
    Text out;
    out.reserve(a.size() + b.size());
    out.append(a).append(b);
    return out;
}
inline Text operator+(std::string_view a, const Text& b) { return a + std::string_view(b); }
inline Text operator+(const char* a, std::string_view b) { return std::string_view(a) + b; }
inline Text operator+(std::string_view a, const char* b) { return a + std::string_view(b); }

inline long Len(std::string_view s) { return static_cast<long>(s.size()); }

inline Text Mid(std::string_view s, long start) {
    if (start < 1) fault("Mid: start below 1");
    if (start > Len(s)) return Text();
    return Text(s.substr(static_cast<size_t>(start - 1)));
}

inline Text Mid(std::string_view s, long start, long length) {
    if (start < 1) fault("Mid: start below 1");
    if (length < 0) fault("Mid: negative length");
    if (start > Len(s)) return Text();
    return Text(s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length)));
}

// Mid(s, start, length) as a view of s (valid while s is unchanged), with
// Mid's faults.
inline std::string_view Mid_View(std::string_view s, long start, long length) {
    if (start < 1) fault("Mid: start below 1");
    if (length < 0) fault("Mid: negative length");
    if (start > Len(s)) return {};
    return s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length));
}

// Right(s, n) and Left(s, n) as views of s (valid while s is unchanged),
// with their faults: nothing is copied for a comparison or a search of a list.
[[gnu::always_inline]] inline std::string_view Right_View(std::string_view s, long n) {
    if (n < 0) fault("Right: negative length");
    return static_cast<size_t>(n) >= s.size() ? s : s.substr(s.size() - static_cast<size_t>(n));
}
[[gnu::always_inline]] inline std::string_view Left_View(std::string_view s, long n) {
    if (n < 0) fault("Left: negative length");
    return s.substr(0, static_cast<size_t>(n));
}

inline Text Left(std::string_view s, long n) {
    if (n < 0) fault("Left: negative length");
    return Text(s.substr(0, static_cast<size_t>(n)));
}

inline Text Right(std::string_view s, long n) {
    if (n < 0) fault("Right: negative length");
    if (n >= Len(s)) return Text(s);
    return Text(s.substr(s.size() - static_cast<size_t>(n)));
}

// s.find(t, from). Each place is tested by two characters of t, its first
// and last (or, for a t framed by blanks, " word ", the commonest search of a
// list, those inside the blanks), sixteen places at a time where the
// processor has SSE2, before the rest is compared; a t of one character is
// found by memchr. The answers that need no search, and the search of one
// character, are inlined where the search is made (most searches of the
// rules are one of them).
size_t Find_Text_Of_Two_Or_More(std::string_view s, std::string_view t, size_t from);
inline size_t Find_Text(std::string_view s, std::string_view t, size_t from) {
    const size_t n = t.size();
    if (from > s.size() || s.size() - from < n) return std::string_view::npos;
    if (n == 0) return from;
    if (n == 1) {
        const void* hit = std::memchr(s.data() + from, t[0], s.size() - from);
        return hit == nullptr ? std::string_view::npos : static_cast<size_t>(static_cast<const char*>(hit) - s.data());
    }
    return Find_Text_Of_Two_Or_More(s, t, from);
}

inline long InStr(long start, std::string_view s, std::string_view t) {
    if (start < 1) fault("InStr: start below 1");
    if (s.empty()) return 0;
    if (start > Len(s)) return 0;
    if (t.empty()) return start;
    size_t p = Find_Text(s, t, static_cast<size_t>(start - 1));
    return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

inline long InStr(std::string_view s, std::string_view t) { return InStr(1, s, t); }

// Last occurrence of t in s, 0 when none (empty t: Len(s), 0 for empty s).
inline long InStrRev(std::string_view s, std::string_view t) {
    if (s.empty()) return 0;
    if (t.empty()) return Len(s);
    size_t p = s.rfind(t);
    return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

Text Replace(std::string_view s, std::string_view find, std::string_view with);
void Replace_In_Place(Text& s, std::string_view find, std::string_view with);

void Mid_Set(Text& s, long start, long length, std::string_view with);
inline void Mid_Set(Text& s, long start, std::string_view with) {
    Mid_Set(s, start, Len(with), with);
}

unsigned char Upper_Byte(unsigned char c);
unsigned char Lower_Byte(unsigned char c);
Text UCase(std::string_view s);
Text LCase(std::string_view s);
// out = LCase(s) and out += LCase(s), in out's own room (s may be a view of
// out itself).
void Assign_LCase(Text& out, std::string_view s);
void Append_LCase(Text& out, std::string_view s);
// UCase(s) == upper, without making the upper-case text (`upper` is a text
// that UCase leaves as it is).
inline bool Upper_Case_Is(std::string_view s, std::string_view upper) {
    if (s.size() != upper.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]), u = static_cast<unsigned char>(upper[i]);
        if (c != u && Upper_Byte(c) != u) return false;
    }
    return true;
}

// LCase(s) == lower, without making the lower-case text (a byte of LCase(s)
// is the lower case of the byte of s, so the test holds for any `lower`
// exactly when LCase(s) equals it).
// The lengths are compared first; Lower_Case_Of_Same_Length compares the
// bytes of two texts of one length.
bool Lower_Case_Of_Same_Length(std::string_view s, std::string_view lower);
inline bool Lower_Case_Is(std::string_view s, std::string_view lower) {
    return s.size() == lower.size() && Lower_Case_Of_Same_Length(s, lower);
}
// LCase(a) == LCase(b), without making either text.
bool Same_Lower_Case_Of_Same_Length(std::string_view a, std::string_view b);
inline bool Same_Lower_Case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Same_Lower_Case_Of_Same_Length(a, b);
}

Text Trim(std::string_view s);
// Trim(s) as a view of s (valid while s is unchanged): s less the blanks at
// either end.
inline std::string_view Trim_View(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
Text LTrim(std::string_view s);
Text RTrim(std::string_view s);

double Val_Of(std::string_view s);
// Whether Val may read a number from s: false where s is empty or opens with
// a character that no number, sign or skipped blank opens with (Val is then
// 0). Most texts that Val is given are words, so most need no call.
inline bool May_Hold_Value(std::string_view s) {
    if (s.empty()) return false;
    const unsigned char c = static_cast<unsigned char>(s[0]);
    return c <= '9' && (c >= '0' || c == ' ' || c == '\t' || c == '\n' || c == '-' || c == '+' || c == '.');
}
inline double Val(std::string_view s) { return May_Hold_Value(s) ? Val_Of(s) : 0; }
// The whole part of a value (of Val, say) as a long; faults where it does not
// fit one (a number out of range), so that no value is cut to a narrower type.
inline long To_Long(double v) {
    if (!(v > -9.2e18 && v < 9.2e18)) fault("To_Long: number out of range");
    return static_cast<long>(v);
}

// Chr: the character of an 8-bit code (faults outside 0..255); Asc: the code of
// the first character (faults on the empty string).
inline Text Chr(long code) {
    if (code < 0 || code > 255) fault("Chr: code out of range");
    return Text(1, static_cast<char>(static_cast<unsigned char>(code)));
}
inline long Asc(std::string_view s) {
    if (s.empty()) fault("Asc: empty string");
    return static_cast<unsigned char>(s[0]);
}

inline Text Space(long n) {
    if (n < 0) fault("Space: negative length");
    return Text(static_cast<size_t>(n), ' ');
}

// Decimal text of a whole number, as the rules write numbers ("12", "-3").
Text Str_Of(long n);

// Split at every occurrence of delim, keeping empty elements; an empty text
// gives one empty element.
std::vector<Text> Split(std::string_view s, std::string_view delim);
Text Join(const std::vector<Text>& parts, std::string_view delim);

}  // namespace kv
