/*
 * Turns box text into core bytes and back, one code point at a time. To_Core and To_Box share
 * crossing_: what To_Core hands to Put can come back through Take, so both must run on the same
 * object, with no Begin_Crossing between them. Box_Position repeats To_Core's walk by lengths
 * alone, so the two must agree on line ends. The code-page functions are static and hold nothing.
 */
#include "ui/text_converter.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include "runtime/encoding.h"

namespace kv::ui {

namespace {

// Reads the code point at s[i] and moves i past it.
char32_t Next_Code_Point(const QString& s, int& i) {
    const QChar c = s[i];
    // A surrogate without its partner passes as one unit with its own value, so i moves on in
    // either case and the callers' loops end.
    if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
        const char32_t u = QChar::surrogateToUcs4(c, s[i + 1]);
        i += 2;
        return u;
    }
    i += 1;
    return c.unicode();
}

bool Is_Line_Break(char32_t c) { return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029; }

bool Undefined_Byte(int b) { return Text_Crossing::Undefined_Byte(b); }

void Append_Code_Point(QString& out, char32_t c) {
    if (c >= 0x10000) {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(static_cast<char16_t>(c));
    }
}

}  // namespace

void Text_Converter::Begin_Crossing() { crossing_.Begin_Crossing(); }

long Text_Converter::Core_Length(char32_t c) const {
    // Two bytes, for the CR LF that To_Core writes. CR is left to Box_Position, since its length
    // depends on the character after it.
    if (c == '\n' || c == 0x2028 || c == 0x2029) return 2;
    return crossing_.Core_Length(c);
}

std::string Text_Converter::To_Core(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()) + 16);
    for (int i = 0; i < text.size();) {
        const char32_t c = Next_Code_Point(text, i);
        if (Is_Line_Break(c)) {
            // CR LF stays one line end.
            if (c == '\r' && i < text.size() && text[i] == QChar('\n')) i += 1;
            out += "\r\n";
            continue;
        }
        crossing_.Put(c, out);
    }
    return out;
}

QString Text_Converter::To_Box(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<int>(bytes.size()));
    for (size_t i = 0; i < bytes.size();) {
        const char b = bytes[i];
        if (b == '\r') {
            out += QChar('\n');
            i += (i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        char32_t held;
        // Take gets the first try at the bytes and moves i itself when it succeeds; otherwise the
        // byte is read alone below.
        if (crossing_.Take(bytes, i, held)) {
            Append_Code_Point(out, held);
            continue;
        }
        Append_Code_Point(out, Unicode_Of(static_cast<unsigned char>(b)));
        ++i;
    }
    return out;
}

QString Text_Converter::From_Code_Page(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<int>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char b = bytes[i];
        if (b == '\r') {
            out += QChar('\n');
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            continue;
        }
        Append_Code_Point(out, Unicode_Of(static_cast<unsigned char>(b)));
    }
    return out;
}

int Text_Converter::Box_Position(const QString& text, long core_pos, int from, long from_core,
                                 long* reached) const {
    long at = from_core;
    int i = from;
    // For "\nb" and core_pos 2, the line feed adds 2 and the walk stops at index 1, the "b". A
    // core_pos of 1, inside the CR LF, gives the same index with *reached at 2; one beyond the
    // text gives text.size().
    while (i < text.size() && at < core_pos) {
        int next = i;
        const char32_t c = Next_Code_Point(text, next);
        if (c == '\r' && next < text.size() && text[next] == QChar('\n')) next += 1;
        at += c == '\r' ? 2 : Core_Length(c);
        i = next;
    }
    if (reached) *reached = at;
    return i;
}

bool Text_Converter::Fits_Code_Page(const QString& text) {
    for (int i = 0; i < text.size();) {
        const char32_t c = Next_Code_Point(text, i);
        const int b = Cp1252_Of(c);
        // Line breaks pass although U+2028 and U+2029 have no byte, as To_Code_Page writes them as
        // CR LF.
        if (!Is_Line_Break(c) && (b < 0 || Undefined_Byte(b))) return false;
    }
    return true;
}

std::string Text_Converter::To_Code_Page(const QString& text) {
    std::string out;
    for (int i = 0; i < text.size();) {
        const char32_t c = Next_Code_Point(text, i);
        if (Is_Line_Break(c)) {
            if (c == '\r' && i < text.size() && text[i] == QChar('\n')) i += 1;
            out += "\r\n";
            continue;
        }
        const int b = Cp1252_Of(c);
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

QString Box_Plain_Text(const QPlainTextEdit* box) {
    QString s = box->document()->toRawText();
    // One unit replaces one unit, so cursor positions in the document stay valid as indexes into
    // the string.
    for (QChar& c : s)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QChar('\n');
    return s;
}

}  // namespace kv::ui
