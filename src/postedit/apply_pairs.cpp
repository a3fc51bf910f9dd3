#include <bitset>
#include <cstring>

#include "postedit/post_edit_pairs.h"

namespace kv {

namespace {

bool Word_Character(unsigned char c) {
    if (c >= '0' && c <= '9') return true;
    return Upper_Byte(c) != Lower_Byte(c) || c == 0xDF || c == 0xFF;
}

// The text before `at` ends in one of the texts of the star list L.
bool Behind_One_Of(const Text& s, size_t at, std::string_view L) {
    size_t start = 1;
    while (start < L.size()) {
        const size_t end = L.find('*', start);
        if (end == std::string_view::npos) break;
        const std::string_view t = L.substr(start, end - start);
        if (!t.empty() && t.size() <= at && std::string_view(s).substr(at - t.size(), t.size()) == t) return true;
        start = end + 1;
    }
    return false;
}

bool Match_Holds(const Text& s, size_t at, size_t length, unsigned char how, const char* after) {
    if (after && !Behind_One_Of(s, at, after)) return false;
    if ((how & Match::Not_First) && at == 0) return false;
    if ((how & Match::Word_Start) && at > 0 && Word_Character(static_cast<unsigned char>(s[at - 1]))) return false;
    if ((how & Match::Word_End) && at + length < s.size() && Word_Character(static_cast<unsigned char>(s[at + length])))
        return false;
    return true;
}

// The two-character pieces present in a sentence: a superset is harmless, so
// pieces are only ever added as the sentence changes.
class Pieces {
public:
    void Add(const Text& s) {
        for (size_t i = 0; i + 1 < s.size(); ++i) bits_.set(Key(s[i], s[i + 1]));
        for (unsigned char c : s) single_.set(c);
    }
    // False when the find text cannot occur in the sentence.
    bool May_Hold(const char* find) const {
        // (Its pairs walked up to its end, without measuring it first.)
        if (find[0] == '\0') return true;
        if (find[1] == '\0') return single_.test(static_cast<unsigned char>(find[0]));
        for (size_t i = 0; find[i + 1] != '\0'; ++i)
            if (!bits_.test(Key(find[i], find[i + 1]))) return false;
        return true;
    }

private:
    static size_t Key(char a, char b) {
        return (static_cast<size_t>(static_cast<unsigned char>(a)) << 8) | static_cast<unsigned char>(b);
    }
    std::bitset<65536> bits_;
    std::bitset<256> single_;
};

}  // namespace

bool Apply_Pair(Text& s, const Post_Edit_Pair& pair) {
    const std::string_view find(pair.find);
    if (find.empty()) return false;
    size_t at = s.find(find);
    if (at == Text::npos) return false;
    if (pair.match == Match::Anywhere && !pair.after) {
        const Text replaced = Replace(s, find, pair.with);
        if (replaced == s) return false;
        s = replaced;
        return true;
    }
    const std::string_view with(pair.with);
    Text out;
    size_t done = 0;
    bool changed = false;
    while (at != Text::npos) {
        if (Match_Holds(s, at, find.size(), pair.match, pair.after)) {
            out.append(s, done, at - done);
            out.append(with);
            done = at + find.size();
            changed = true;
            at = s.find(find, done);
        } else {
            at = s.find(find, at + 1);
        }
    }
    if (!changed) return false;
    out.append(s, done, Text::npos);
    s = std::move(out);
    return true;
}

void Apply_Pairs(Text& sentence, Pair_List list) {
    Pieces pieces;
    pieces.Add(sentence);
    for (long i = 0; i < list.count; ++i) {
        const Post_Edit_Pair& pair = list.rows[i];
        if (!pieces.May_Hold(pair.find)) continue;
        if (Apply_Pair(sentence, pair)) pieces.Add(sentence);
    }
}

void Apply_Pairs_Plain(Text& sentence, Pair_List list) {
    for (long i = 0; i < list.count; ++i) Apply_Pair(sentence, list.rows[i]);
}

}  // namespace kv
