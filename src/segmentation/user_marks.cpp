#include <initializer_list>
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

// Every `from` byte of the text becomes the `to` byte of its pair.
Text Exchange(std::string_view text, std::initializer_list<std::pair<char, char>> pairs) {
    Text out(text);
    for (auto& c : out) {
        for (const auto& [from, to] : pairs) {
            if (c == from) {
                c = to;
                break;
            }
        }
    }
    return out;
}
}  // namespace

Text Protect_User_Marks(std::string_view text) {
    Text out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        char c = out[i];
        if (c == '@' && ((i + 1 < out.size() && (out[i + 1] == '@' || out[i + 1] == Held_At)) ||
                         (i > 0 && out[i - 1] == Held_At))) {
            out[i] = Held_At;
        } else if (c == '\xFB') {
            out[i] = Held_U_Hat;
        } else if (c == '\xFF') {
            out[i] = Held_Y_Dots;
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
