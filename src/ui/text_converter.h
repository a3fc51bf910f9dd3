// The one crossing between the windows' Unicode text and the Windows-1252
// bytes of the core.
//
// Line ends become CR LF on the way in and single line feeds on the way out.
// Characters that Windows-1252 cannot hold cross as placeholders of the
// core's shared crossing (runtime/text_crossing.h).
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <string>
#include <string_view>

#include "runtime/text_crossing.h"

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

    static constexpr char Lead = Text_Crossing::Lead;
    static constexpr char Step = Text_Crossing::Step;
    static constexpr int Distinct_Codes = Text_Crossing::Distinct_Codes;

private:
    // Length in core bytes of one character of box text.
    long Core_Length(char32_t c) const;

    Text_Crossing crossing_;
};

// The text of a plain-text box as its own positions count it (line breaks as
// one "\n", non-breaking blanks kept).
QString Box_Plain_Text(const QPlainTextEdit* box);

}  // namespace kv::ui
