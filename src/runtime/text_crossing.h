// The one crossing between Unicode text and the Windows-1252 bytes of the
// core, shared by the windows and the harness.
//
// A character that Windows-1252 cannot hold (or one of the five bytes that it
// leaves undefined, which the core uses for marks of its own) is not lost: it
// crosses as a placeholder that the rules pass through like any unknown word,
// and comes back as itself wherever the core leaves it, so such text is shown
// untranslated. The k-th distinct character of a crossing is "¤" (the
// currency sign) followed by k times "¦" (the broken bar); the user's own
// currency signs and broken bars cross as placeholders too, so that every
// such byte in the core's text is one of ours. Past the sixteenth distinct
// character the rest share one placeholder and come back in the order in
// which they went in.
//
// Line breaks are the caller's: this class sees the other characters only.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kv {

class Text_Crossing {
public:
    static constexpr char Lead = '\xA4';
    static constexpr char Step = '\xA6';
    static constexpr int Distinct_Codes = 16;

    // Forgets the characters held by earlier crossings (a new run begins).
    void Begin_Crossing();

    // Appends the core bytes of one character (not a line break): its byte,
    // or a placeholder that holds it.
    void Put(char32_t c, std::string& out);
    // When bytes[i] begins a placeholder (its lead may have been cut off by
    // the core), moves i past it, sets c to the character held (U+FFFD when
    // none is) and returns true; otherwise returns false.
    bool Take(std::string_view bytes, size_t& i, char32_t& c);
    // Length in core bytes of one character, as Put writes it.
    long Core_Length(char32_t c) const;

    // The Windows-1252 byte of a character, or -1 when the character must be
    // held (no byte, one of the undefined bytes, or a byte of the placeholders).
    static int Byte_Of(char32_t c);
    // The five bytes that Windows-1252 leaves undefined.
    static bool Undefined_Byte(int b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

    // UTF-8 text to core bytes, every line end (LF, CR, CR LF, U+2028,
    // U+2029) as CR LF. A byte that is not well-formed UTF-8 is taken as a
    // Windows-1252 byte.
    std::string Utf8_To_Core(std::string_view utf8);
    // Windows-1252 text to core bytes, line ends as CR LF.
    std::string Cp1252_To_Core(std::string_view bytes);
    // Core bytes back to UTF-8 (held characters as themselves); line ends are
    // left as they are.
    std::string Core_To_Utf8(std::string_view bytes);
    // Core bytes back to Windows-1252: a held character that came from a
    // Windows-1252 byte becomes that byte again; any other becomes "?".
    std::string Core_To_Cp1252(std::string_view bytes);

private:
    // Code index of a held character (added when new).
    int Hold(char32_t c);
    void Put_Line_End_Or(char32_t c, std::string& out);

    std::vector<char32_t> held_;
    std::unordered_map<char32_t, int> index_;
    // Characters past the distinct codes, in the order they went in, and the
    // next one to give back.
    std::vector<char32_t> shared_;
    size_t shared_next_ = 0;
};

}  // namespace kv
