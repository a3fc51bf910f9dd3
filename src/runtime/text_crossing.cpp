/*
 * Text going into the core is written one character at a time, and a character with no byte of its
 * own is stored and replaced by a placeholder whose length is its index. The way back reads that
 * length and looks the character up again. Both directions therefore need the same object, with no
 * Begin_Crossing between them.
 */
#include "runtime/text_crossing.h"

#include "runtime/encoding.h"

namespace kv {

void Text_Crossing::Begin_Crossing() {
    held_.clear();
    index_.clear();
    shared_.clear();
    shared_next_ = 0;
}

int Text_Crossing::Byte_Of(char32_t c) {
    const int b = Cp1252_Of(c);
    if (b < 0 || Undefined_Byte(b)) return -1;
    if (b == static_cast<unsigned char>(Lead) || b == static_cast<unsigned char>(Step)) return -1;
    return b;
}

// The look-up comes before the test for room, so a character held earlier keeps its own code when
// the table is full. A new one then gets 16 and is not indexed.
int Text_Crossing::Hold(char32_t c) {
    auto it = index_.find(c);
    if (it != index_.end()) return it->second;
    if (static_cast<int>(held_.size()) >= Distinct_Codes) return Distinct_Codes;
    const int k = static_cast<int>(held_.size());
    held_.push_back(c);
    index_[c] = k;
    return k;
}

void Text_Crossing::Put(char32_t c, std::string& out) {
    const int b = Byte_Of(c);
    if (b >= 0) {
        out.push_back(static_cast<char>(b));
        return;
    }
    const int k = Hold(c);
    // Each occurrence is stored, repeats too, because Take gives back one entry per shared
    // placeholder.
    if (k == Distinct_Codes) shared_.push_back(c);
    out.push_back(Lead);
    // The index counts from 0: the first held character is Lead alone, the third is Lead and two
    // Steps.
    out.append(static_cast<size_t>(k), Step);
}

bool Text_Crossing::Take(std::string_view bytes, size_t& i, char32_t& c) {
    const char b = bytes[i];
    if (b != Lead && b != Step) return false;
    size_t j = i + 1;
    // A Step in first place means the Lead was cut off, so it counts itself: two bare Steps still
    // give index 2.
    int k = b == Step ? 1 : 0;
    while (j < bytes.size() && bytes[j] == Step) {
        ++k;
        ++j;
    }
    i = j;
    // A run of more than 16 Steps is read as the shared placeholder.
    if (k > Distinct_Codes) k = Distinct_Codes;
    if (k < static_cast<int>(held_.size())) {
        c = held_[static_cast<size_t>(k)];
    } else if (k == Distinct_Codes && !shared_.empty()) {
        // Once all are given back, a further shared placeholder repeats the last one. The place
        // reached carries over to the next conversion.
        const size_t n = shared_next_ < shared_.size() ? shared_next_++ : shared_.size() - 1;
        c = shared_[n];
    } else {
        c = 0xFFFD;
    }
    return true;
}

long Text_Crossing::Core_Length(char32_t c) const {
    if (Byte_Of(c) >= 0) return 1;
    auto it = index_.find(c);
    // Nothing is added here: a character at index 2 counts 3 bytes, one not in the index 17.
    return 1 + (it != index_.end() ? it->second : Distinct_Codes);
}

void Text_Crossing::Put_Line_End_Or(char32_t c, std::string& out) {
    if (c == '\n' || c == 0x2028 || c == 0x2029) out += "\r\n";
    else Put(c, out);
}

std::string Text_Crossing::Utf8_To_Core(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 16);
    for (size_t i = 0; i < utf8.size();) {
        char32_t c;
        size_t n = Decode_Utf8(utf8, i, c);
        if (n == 0) {
            c = Unicode_Of(static_cast<unsigned char>(utf8[i]));
            n = 1;
        }
        i += n;
        if (c == '\r') {
            // Without this skip CR LF would come out as two line ends.
            if (i < utf8.size() && utf8[i] == '\n') ++i;
            c = '\n';
        }
        Put_Line_End_Or(c, out);
    }
    return out;
}

namespace {

// Whether a Windows-1252 byte crosses as itself, as Put writes it (every
// byte but a line end, the bytes from 0x80 to 0x9F, whose characters are
// looked up, and the two bytes of the placeholders): most bytes of a text,
// copied without the look-ups.
bool Crosses_As_Itself(unsigned char b) {
    if (b < 0x80) return b != '\r' && b != '\n';
    return b >= 0xA0 && b != static_cast<unsigned char>(Text_Crossing::Lead) &&
           b != static_cast<unsigned char>(Text_Crossing::Step);
}

}  // namespace

std::string Text_Crossing::Cp1252_To_Core(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + 16);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (Crosses_As_Itself(static_cast<unsigned char>(bytes[i]))) {
            out.push_back(bytes[i]);
            continue;
        }
        char32_t c = Unicode_Of(static_cast<unsigned char>(bytes[i]));
        if (c == '\r') {
            // This stops on the LF, and the loop's own step passes it.
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            c = '\n';
        }
        Put_Line_End_Or(c, out);
    }
    return out;
}

std::string Text_Crossing::Core_To_Utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (size_t i = 0; i < bytes.size();) {
        char32_t c;
        // Take moves i only when it returns true, so the plain byte is stepped over here.
        if (!Take(bytes, i, c)) c = Unicode_Of(static_cast<unsigned char>(bytes[i++]));
        Append_Utf8(c, out);
    }
    return out;
}

std::string Text_Crossing::Core_To_Cp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        char32_t c;
        // (A byte of no placeholder, most of them, is copied without the
        // call.)
        if ((bytes[i] != Lead && bytes[i] != Step) || !Take(bytes, i, c)) {
            out.push_back(bytes[i++]);
            continue;
        }
        // Cp1252_Of, not Byte_Of, which would refuse the user's own currency signs and broken
        // bars.
        const int b = Cp1252_Of(c);
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

}  // namespace kv
