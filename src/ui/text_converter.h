// The one crossing between the windows' Unicode text and the Windows-1252
// bytes of the core.
//
// Line ends become CR LF on the way in and single line feeds on the way out.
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
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kv::ui {

class Text_Converter {
public:
    // Forgets the characters held by earlier crossings (a new run begins).
    void Begin_Crossing();

    // Box text to core bytes.
    std::string To_Core(const QString& text);
    // Core bytes to box text.
    QString To_Box(std::string_view bytes);
    // Core bytes that hold no placeholders (messages, help texts, file lines).
    static QString From_Code_Page(std::string_view bytes);

    // The position in `text` of the character at core position `core_pos`
    // (both counted from 0), as To_Core lays the text out. The walk may start
    // at a known pair of positions (from, from_core); *reached receives the
    // core position of the result.
    int Box_Position(const QString& text, long core_pos, int from = 0, long from_core = 0,
                     long* reached = nullptr) const;

    // True when every character of the text has a Windows-1252 byte.
    static bool Fits_Code_Page(const QString& text);
    // Text that fits the code page as its bytes, line ends as CR LF (for the
    // user's files; nothing is held).
    static std::string To_Code_Page(const QString& text);

    static constexpr char Lead = '\xA4';
    static constexpr char Step = '\xA6';
    static constexpr int Distinct_Codes = 16;

private:
    // Code index of a held character (added when new).
    int Hold(char32_t c);
    // Length in core bytes of one character of box text.
    long Core_Length(char32_t c) const;

    std::vector<char32_t> held_;
    std::unordered_map<char32_t, int> index_;
    // Characters past the distinct codes, in the order they went in, and the
    // next one to give back.
    std::vector<char32_t> shared_;
    size_t shared_next_ = 0;
};

// The text of a plain-text box as its own positions count it (line breaks as
// one "\n", non-breaking blanks kept).
QString Box_Plain_Text(const QPlainTextEdit* box);

}  // namespace kv::ui
