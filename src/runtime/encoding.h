// Conversions at the edge of the core: Unicode (UTF-8) to and from the
// Windows-1252 bytes the core works in, and line ends.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// True when the bytes are well-formed UTF-8.
bool Is_Valid_Utf8(std::string_view s);
// True when the bytes hold a character above 127 and are valid UTF-8.
bool Looks_Like_Utf8(std::string_view s);

// Decodes the UTF-8 character at s[i] into c; returns its length, 0 when the
// bytes there are not well-formed UTF-8.
size_t Decode_Utf8(std::string_view s, size_t i, char32_t& c);
// Appends the UTF-8 bytes of a code point.
void Append_Utf8(char32_t c, std::string& out);

// The Windows-1252 byte of a Unicode code point, or -1 when it has none.
int Cp1252_Of(char32_t c);
// The Unicode code point of a Windows-1252 byte (the five undefined bytes
// map to themselves, U+0081 and so on).
char32_t Unicode_Of(unsigned char b);

// UTF-8 to Windows-1252: a character the code page lacks becomes `missing`;
// *lost counts them when given.
std::string Utf8_To_Cp1252(std::string_view s, char missing = '?', long* lost = nullptr);
std::string Cp1252_To_Utf8(std::string_view s);

// Every line end (LF, CR or CR LF) becomes CR LF, as the core expects.
std::string To_Program_Line_Ends(std::string_view s);
// Every CR LF becomes `line_end`.
std::string From_Program_Line_Ends(std::string_view s, std::string_view line_end);

}  // namespace kv
