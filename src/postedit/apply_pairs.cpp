#include <bit>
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

namespace {

size_t Find_Key_Of(char a, char b) {
    return (static_cast<size_t>(static_cast<unsigned char>(a)) << 8) | static_cast<unsigned char>(b);
}

// The pieces of Pieces in a smaller set (some pairs of characters share a
// bit: a superset again), quicker to make for each sentence.
class Hashed_Pieces {
public:
    void Add(const Text& s) {
        for (size_t i = 0; i + 1 < s.size(); ++i) bits_.set(Place(s[i], s[i + 1]));
        for (unsigned char c : s) single_.set(c);
    }
    bool May_Hold(const char* find) const {
        if (find[0] == '\0') return true;
        if (find[1] == '\0') return single_.test(static_cast<unsigned char>(find[0]));
        for (size_t i = 0; find[i + 1] != '\0'; ++i)
            if (!bits_.test(Place(find[i], find[i + 1]))) return false;
        return true;
    }

private:
    static size_t Place(char a, char b) { return (Find_Key_Of(a, b) * 40503u >> 5) & 4095u; }
    std::bitset<4096> bits_;
    std::bitset<256> single_;
};

const Pair_Index& Pair_Index_Of(std::vector<Pair_Index>& indexes, Pair_List list) {
    for (const Pair_Index& x : indexes)
        if (x.rows == list.rows && x.count == list.count) return x;
    Pair_Index& x = indexes.emplace_back();
    x.rows = list.rows;
    x.count = list.count;
    x.words = static_cast<size_t>(list.count + 63) / 64;
    x.set_of_pair.assign(65536, 0);
    x.set_of_character.assign(256, 0);
    for (long i = 0; i < list.count; ++i) {
        const char* find = list.rows[i].find;
        // (A pair without a find text changes nothing.)
        if (find[0] == '\0') continue;
        uint16_t& set = find[1] != '\0' ? x.set_of_pair[Find_Key_Of(find[0], find[1])]
                                         : x.set_of_character[static_cast<unsigned char>(find[0])];
        if (set == 0) {
            x.sets.resize(x.sets.size() + x.words, 0);
            set = static_cast<uint16_t>(++x.set_count);
        }
        x.sets[(set - 1u) * x.words + static_cast<size_t>(i) / 64] |= uint64_t{1} << (i % 64);
    }
    return x;
}

}  // namespace

void Apply_Pairs(Text& sentence, Pair_List list, std::vector<Pair_Index>& indexes) {
    const Pair_Index& x = Pair_Index_Of(indexes, list);
    Hashed_Pieces pieces;
    pieces.Add(sentence);
    // The pairs still to visit whose find text begins as the sentence has
    // had two characters (or one) side by side; each set is taken once.
    std::vector<uint64_t> todo(x.words, 0);
    std::vector<uint64_t> taken((x.set_count + 63) / 64, 0);
    auto take = [&](uint16_t set) {
        if (set == 0) return;
        const size_t n = set - 1u;
        if ((taken[n / 64] >> (n % 64) & 1) != 0) return;
        taken[n / 64] |= uint64_t{1} << (n % 64);
        const uint64_t* bits = x.sets.data() + n * x.words;
        for (size_t w = 0; w < x.words; ++w) todo[w] |= bits[w];
    };
    auto take_all = [&](const Text& s) {
        for (size_t i = 0; i + 1 < s.size(); ++i) take(x.set_of_pair[Find_Key_Of(s[i], s[i + 1])]);
        for (unsigned char c : s) take(x.set_of_character[c]);
    };
    take_all(sentence);
    for (size_t w = 0; w < x.words; ++w) {
        while (todo[w] != 0) {
            const int b = std::countr_zero(todo[w]);
            todo[w] &= todo[w] - 1;
            const Post_Edit_Pair& pair = list.rows[w * 64 + static_cast<size_t>(b)];
            if (!pieces.May_Hold(pair.find)) continue;
            if (!Apply_Pair(sentence, pair)) continue;
            pieces.Add(sentence);
            // The pairs after this one that the changed sentence lets through.
            take_all(sentence);
            for (size_t v = 0; v < w; ++v) todo[v] = 0;
            todo[w] &= b == 63 ? 0 : ~uint64_t{0} << (b + 1);
        }
    }
}

void Apply_Pairs_Plain(Text& sentence, Pair_List list) {
    for (long i = 0; i < list.count; ++i) Apply_Pair(sentence, list.rows[i]);
}

}  // namespace kv
