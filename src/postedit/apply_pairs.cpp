#include <algorithm>
#include <bit>
#include <bitset>
#include <cstring>
#include <iterator>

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
    // (A find text that opens with a blank is searched for by its rest, whose
    // first character is rarer.)
    size_t at = Find_Text(s, find, 0);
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
            at = Find_Text(s, find, done);
        } else {
            at = Find_Text(s, find, at + 1);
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

size_t Piece_Place(char a, char b) { return (Find_Key_Of(a, b) * 40503u >> 5) & (Pair_Index::Piece_Places - 1); }

// The place of a three-character piece, after those of the two-character
// pieces and of the single characters.
size_t Triple_Place(char a, char b, char c) {
    const uint32_t key = static_cast<uint32_t>(Find_Key_Of(a, b)) << 8 | static_cast<unsigned char>(c);
    return Pair_Index::Piece_Places + 256 + ((key * 0x9E3779B1u) >> (32 - Pair_Index::Triple_Bits));
}

// How often running text holds the character, roughly (more: more often), in
// English and in Finnish.
constexpr int Weight_Of_Character(unsigned char c) {
    switch (c) {
        case ' ': return 12;
        case 'e': return 11;
        case 't': case 'a': case 'o': case 'i': case 'n': case 's': return 10;
        case 'r': case 'h': case 'l': case 'd': case 'k': case 0xE4: return 9;
        case 'c': case 'u': case 'm': case 'f': case 'p': case 'g': case 'w': case 'y': case 'b': case 'v': return 8;
        case ',': case '.': case 'j': return 7;
        case 0xF6: return 6;
        default: break;
    }
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return 5;
    return 4;
}
struct Character_Weights {
    unsigned char of[256];
};
constexpr Character_Weights Make_Character_Weights() {
    Character_Weights w{};
    for (int c = 0; c < 256; ++c) w.of[c] = static_cast<unsigned char>(Weight_Of_Character(static_cast<unsigned char>(c)));
    return w;
}
constexpr Character_Weights Weights_Of_Characters = Make_Character_Weights();
int Character_Weight(unsigned char c) { return Weights_Of_Characters.of[c]; }

// The place a find text is filed at: its piece of three characters of the
// lowest weight (the first of equal ones); a find text of two characters by
// its one piece of two, one of one character by that character.
size_t Place_Of_Find(const char* find) {
    if (find[1] == '\0') return Pair_Index::Piece_Places + static_cast<unsigned char>(find[0]);
    if (find[2] == '\0') return Piece_Place(find[0], find[1]);
    size_t best = 0;
    int best_weight = 1 << 20;
    for (size_t i = 0; find[i + 2] != '\0'; ++i) {
        const int weight = Character_Weight(static_cast<unsigned char>(find[i])) +
                           Character_Weight(static_cast<unsigned char>(find[i + 1])) +
                           Character_Weight(static_cast<unsigned char>(find[i + 2]));
        if (weight < best_weight) {
            best_weight = weight;
            best = i;
        }
    }
    return Triple_Place(find[best], find[best + 1], find[best + 2]);
}

Pair_Index& Pair_Index_Of(std::vector<Pair_Index>& indexes, Pair_List list) {
    for (Pair_Index& x : indexes)
        if (x.rows == list.rows && x.count == list.count) return x;
    Pair_Index& x = indexes.emplace_back();
    x.rows = list.rows;
    x.count = list.count;
    x.words = static_cast<size_t>(list.count + 63) / 64;
    const size_t places = Pair_Index::Places;
    x.first_of_place.assign(places + 1, 0);
    // (A pair without a find text changes nothing: it is filed nowhere.)
    std::vector<size_t> place_of(static_cast<size_t>(list.count), places);
    for (long i = 0; i < list.count; ++i) {
        if (list.rows[i].find[0] == '\0') continue;
        place_of[static_cast<size_t>(i)] = Place_Of_Find(list.rows[i].find);
        ++x.first_of_place[place_of[static_cast<size_t>(i)] + 1];
    }
    for (size_t k = 0; k < places; ++k) x.first_of_place[k + 1] += x.first_of_place[k];
    x.pairs.assign(x.first_of_place[places], 0);
    std::vector<uint32_t> next(x.first_of_place.begin(), x.first_of_place.end() - 1);
    for (long i = 0; i < list.count; ++i)
        if (place_of[static_cast<size_t>(i)] < places) x.pairs[next[place_of[static_cast<size_t>(i)]]++] = static_cast<uint32_t>(i);
    // Every three-character piece of each find text in its order but the one
    // it is filed by (a pair is visited only once the sentence has had that
    // one); a find text of one or two characters has no other.
    x.first_piece.assign(static_cast<size_t>(list.count) + 1, 0);
    for (long i = 0; i < list.count; ++i) {
        const char* find = list.rows[i].find;
        if (find[0] != '\0' && find[1] != '\0' && find[2] != '\0') {
            for (size_t k = 0; find[k + 2] != '\0'; ++k) {
                const size_t place = Triple_Place(find[k], find[k + 1], find[k + 2]);
                if (place != place_of[static_cast<size_t>(i)]) x.piece_places.push_back(static_cast<uint16_t>(place));
            }
        }
        x.first_piece[static_cast<size_t>(i) + 1] = static_cast<uint32_t>(x.piece_places.size());
    }
    // The find texts of one or two characters, each once, with their places.
    for (long i = 0; i < list.count; ++i) {
        const char* find = list.rows[i].find;
        if (find[0] == '\0' || (find[1] != '\0' && find[2] != '\0')) continue;
        const Pair_Index::Short_Find f{{find[0], find[1]}, static_cast<unsigned char>(find[1] == '\0' ? 1 : 2),
                                       static_cast<uint16_t>(place_of[static_cast<size_t>(i)])};
        bool known = false;
        for (const Pair_Index::Short_Find& g : x.short_finds)
            if (std::string_view(g.text, g.size) == std::string_view(f.text, f.size)) known = true;
        if (!known) x.short_finds.push_back(f);
    }
    // The places that some pair is filed at.
    x.filed.assign((places + 63) / 64, 0);
    for (size_t k = 0; k < places; ++k)
        if (x.first_of_place[k + 1] > x.first_of_place[k]) x.filed[k / 64] |= uint64_t{1} << (k % 64);
    return x;
}

}  // namespace

namespace {

// One replacement of the sentence by a pair, as Apply_Pair makes it, noting
// where each replacing text now begins in the sentence (`at`) and how long
// it is (the same for all: the pair's `with`). True when a find text was
// replaced.
bool Apply_Pair_Noting(Text& s, const Post_Edit_Pair& pair, std::vector<size_t>& at) {
    at.clear();
    const std::string_view find(pair.find);
    if (find.empty()) return false;
    size_t hit = Find_Text(s, find, 0);
    if (hit == Text::npos) return false;
    const std::string_view with(pair.with);
    const bool every = pair.match == Match::Anywhere && !pair.after;
    Text out;
    out.reserve(s.size() + with.size());
    size_t done = 0;
    while (hit != Text::npos) {
        if (every || Match_Holds(s, hit, find.size(), pair.match, pair.after)) {
            out.append(s, done, hit - done);
            at.push_back(out.size());
            out.append(with);
            done = hit + find.size();
            hit = Find_Text(s, find, done);
        } else {
            hit = Find_Text(s, find, hit + 1);
        }
    }
    if (at.empty()) return false;
    out.append(s, done, Text::npos);
    // (A pair that replaces a text by itself leaves the sentence as it was.)
    if (every && out == s) return false;
    s = std::move(out);
    return true;
}

}  // namespace

void Apply_Pairs(Text& sentence, Pair_List list, std::vector<Pair_Index>& indexes, Sentence_Pieces& pieces) {
    Pair_Index& x = Pair_Index_Of(indexes, list);
    uint64_t* const taken = pieces.taken;
    const uint64_t* const filed = x.filed.data();
    // The places of the sentence's pieces of three characters, unless they
    // were taken for this very text (by the list before, over the sentence
    // that it left).
    if (!pieces.valid || pieces.of != sentence) {
        std::fill(std::begin(pieces.taken), std::end(pieces.taken), uint64_t{0});
        const std::string_view v(sentence);
        for (size_t i = 0; i + 2 < v.size(); ++i) {
            const size_t place = Triple_Place(v[i], v[i + 1], v[i + 2]);
            taken[place / 64] |= uint64_t{1} << (place % 64);
        }
    }
    // The list's find texts of one or two characters that the sentence holds.
    const auto take_short_finds = [&](std::string_view v) {
        for (const Pair_Index::Short_Find& f : x.short_finds)
            if ((taken[f.place / 64] >> (f.place % 64) & 1) == 0 &&
                Find_Text(v, std::string_view(f.text, f.size), 0) != std::string_view::npos)
                taken[f.place / 64] |= uint64_t{1} << (f.place % 64);
    };
    take_short_finds(sentence);
    // The pairs still to visit: those filed at the places taken.
    std::vector<uint64_t>& todo = x.todo;
    todo.assign(x.words, 0);
    const auto visit_place = [&](size_t place) {
        for (uint32_t k = x.first_of_place[place]; k < x.first_of_place[place + 1]; ++k) {
            const uint32_t n = x.pairs[k];
            todo[n / 64] |= uint64_t{1} << (n % 64);
        }
    };
    for (size_t w = 0; w < x.filed.size(); ++w) {
        for (uint64_t m = taken[w] & filed[w]; m != 0; m &= m - 1)
            visit_place(w * 64 + static_cast<size_t>(std::countr_zero(m)));
    }
    // A place taken anew lets its pairs through.
    const auto take = [&](size_t place) {
        const uint64_t bit = uint64_t{1} << (place % 64);
        uint64_t& word = taken[place / 64];
        if ((filed[place / 64] & bit & ~word) != 0) visit_place(place);
        word |= bit;
    };
    auto has_taken = [&](size_t place) { return (taken[place / 64] >> (place % 64) & 1) != 0; };
    std::vector<size_t>& at = x.replaced_at;
    for (size_t w = 0; w < x.words; ++w) {
        while (todo[w] != 0) {
            const int b = std::countr_zero(todo[w]);
            todo[w] &= todo[w] - 1;
            const size_t n = w * 64 + static_cast<size_t>(b);
            // (The places taken are those of every piece and character the
            // sentence has had: a pair one of whose pieces has no place
            // among them cannot occur.)
            bool may_occur = true;
            for (uint32_t k = x.first_piece[n]; k < x.first_piece[n + 1]; ++k) {
                if (!has_taken(x.piece_places[k])) {
                    may_occur = false;
                    break;
                }
            }
            if (!may_occur) continue;
            if (!Apply_Pair_Noting(sentence, list.rows[n], at)) continue;
            // The pieces that the changed sentence has anew: those that hold
            // a character of a replacing text or stand across the place of
            // an empty one (every other piece lies in a stretch of the
            // sentence as it was). The pairs after this one that they let
            // through are visited in their turn.
            const std::string_view v(sentence);
            const size_t length = std::string_view(list.rows[n].with).size();
            for (const size_t p : at) {
                const size_t from = p >= 2 ? p - 2 : 0;
                const size_t to = p + (length > 0 ? length : 1);
                for (size_t i = from; i < to && i + 2 < v.size(); ++i) take(Triple_Place(v[i], v[i + 1], v[i + 2]));
            }
            for (const Pair_Index::Short_Find& f : x.short_finds)
                if (!has_taken(f.place) && Find_Text(v, std::string_view(f.text, f.size), 0) != std::string_view::npos)
                    take(f.place);
            for (size_t u = 0; u < w; ++u) todo[u] = 0;
            todo[w] &= b == 63 ? 0 : ~uint64_t{0} << (b + 1);
        }
    }
    pieces.of = sentence;
    pieces.valid = true;
}

void Apply_Pairs(Text& sentence, Pair_List list, std::vector<Pair_Index>& indexes) {
    Sentence_Pieces pieces;
    Apply_Pairs(sentence, list, indexes, pieces);
}

void Apply_Pairs_Plain(Text& sentence, Pair_List list) {
    for (long i = 0; i < list.count; ++i) Apply_Pair(sentence, list.rows[i]);
}

}  // namespace kv
