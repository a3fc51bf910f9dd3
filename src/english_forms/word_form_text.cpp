/*
 * Text helpers that replace whole words or phrases, take the first word of a text and close a
 * bracket in a separator; they hold no state and return new texts.
 */
#include "english_forms/english_forms.h"

namespace kv::word_forms {

Text Replace_Words(std::string_view s, std::string_view find, std::string_view with) {
    if (find.empty()) return Text(s);
    // A side of the search text without a blank must meet a blank or the end of the text, so
    // "step" is not found in "overstep"; a side with a blank brings its own boundary.
    bool open_start = find.front() != ' ';
    bool open_end = find.back() != ' ';
    Text out;
    size_t pos = 0;
    for (;;) {
        size_t hit = s.find(find, pos);
        if (hit == std::string_view::npos) break;
        size_t after = hit + find.size();
        bool starts_word = !open_start || hit == 0 || s[hit - 1] == ' ';
        bool ends_word = !open_end || after == s.size() || s[after] == ' ';
        if (starts_word && ends_word) {
            out.append(s.substr(pos, hit - pos));
            out.append(with);
            pos = after;
        } else {
            out.append(s.substr(pos, hit + 1 - pos));
            pos = hit + 1;
        }
    }
    out.append(s.substr(pos));
    return out;
}

Text Replace_Words_And_Last(std::string_view s, std::string_view find, std::string_view with) {
    if (find.empty() || s.size() < find.size() || s.substr(s.size() - find.size()) != find)
        return Replace_Words(s, find, with);
    // The match at the very end is replaced even inside a word, which Replace_Words alone would
    // refuse.
    return Replace_Words(s.substr(0, s.size() - find.size()), find, with) + Text(with);
}

Text First_Word(std::string_view s) {
    size_t p = s.find(' ');
    return Text(p == std::string_view::npos ? s : s.substr(0, p));
}

Text Bracket_Separator(std::string_view old) {
    if (Trim(old).empty()) return ") ";
    if (old.front() == ')') return Text(old);
    return ")" + Text(old);
}

}  // namespace kv::word_forms
