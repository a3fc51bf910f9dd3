#include <initializer_list>
#include <iterator>
#include <utility>

#include "segmentation/segmentation.h"

namespace kv {

namespace {
// Bytes that Windows-1252 leaves undefined: no text typed or pasted by the
// user contains them.
constexpr char Held_At = '\x8D';      // an "@" of the user's "@@"
constexpr char Held_U_Hat = '\x81';   // the user's "û"
constexpr char Held_Y_Dots = '\x8F';  // the user's "ÿ"
constexpr char Held_Star = '\x90';    // the user's "*" (while the sentence ends are found)
constexpr char Held_Caret = '\x9D';   // the user's "^" (likewise)

// Every `from` byte of the text becomes the `to` byte of its pair (of the
// first pair where two have the same `from`), through a table of all bytes.
Text Exchange(std::string_view text, std::initializer_list<std::pair<char, char>> pairs) {
    // Where no pair's `to` byte is another's `from` byte (as for every list
    // below), each `from` byte is found by the search and changed where it
    // stands: the text's other bytes, nearly all of them, are passed over.
    bool apart = true;
    for (const auto& a : pairs)
        for (const auto& b : pairs)
            if (a.second == b.first || (a.first == b.first && a.second != b.second)) apart = false;
    if (apart) {
        Text out(text);
        for (const auto& [from, to] : pairs)
            for (size_t at = out.find(from); at != Text::npos; at = out.find(from, at + 1)) out[at] = to;
        return out;
    }
    unsigned char to_of[256];
    for (unsigned c = 0; c < 256; ++c) to_of[c] = static_cast<unsigned char>(c);
    for (auto pair = std::rbegin(pairs); pair != std::rend(pairs); ++pair)
        to_of[static_cast<unsigned char>(pair->first)] = static_cast<unsigned char>(pair->second);
    Text out(text);
    char* const p = out.data();
    const size_t n = out.size();
    for (size_t i = 0; i < n; ++i) p[i] = static_cast<char>(to_of[static_cast<unsigned char>(p[i])]);
    return out;
}
}  // namespace

Text Protect_User_Marks(std::string_view text) {
    Text out(text);
    // (A text without any of the three bytes, most of them, is left as it
    // is: each is looked for by the search first.)
    if (text.find('@') == std::string_view::npos && text.find('\xFB') == std::string_view::npos &&
        text.find('\xFF') == std::string_view::npos)
        return out;
    // (The text read through a pointer, so that each byte costs one test.)
    char* const p = out.data();
    const size_t n = out.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = p[i];
        if (c != '@' && c != '\xFB' && c != '\xFF') continue;
        if (c == '@' && ((i + 1 < n && (p[i + 1] == '@' || p[i + 1] == Held_At)) || (i > 0 && p[i - 1] == Held_At))) {
            p[i] = Held_At;
        } else if (c == '\xFB') {
            p[i] = Held_U_Hat;
        } else if (c == '\xFF') {
            p[i] = Held_Y_Dots;
        }
    }
    return out;
}

Text Restore_User_Marks(std::string_view text) {
    return Exchange(text, {{Held_At, '@'}, {Held_U_Hat, '\xFB'}, {Held_Y_Dots, '\xFF'}});
}

Text Hold_Split_Marks(std::string_view text) { return Exchange(text, {{'*', Held_Star}, {'^', Held_Caret}}); }

Text Give_Back_Split_Marks(std::string_view text) {
    return Exchange(text, {{Held_Star, '*'}, {Held_Caret, '^'}});
}

}  // namespace kv
