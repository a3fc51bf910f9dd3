#include "driver/driver.h"

namespace kv {

namespace {
// Bytes that Windows-1252 leaves undefined: no text typed or pasted by the
// user contains them.
constexpr char Held_At = '\x8D';      // an "@" of the user's "@@"
constexpr char Held_U_Hat = '\x81';   // the user's "û"
constexpr char Held_Y_Dots = '\x8F';  // the user's "ÿ"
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
    Text out(text);
    for (auto& c : out) {
        if (c == Held_At) c = '@';
        else if (c == Held_U_Hat) c = '\xFB';
        else if (c == Held_Y_Dots) c = '\xFF';
    }
    return out;
}

}  // namespace kv
