// English spelling of the endings that the word-form rules add: the doubled
// last consonant and the "ck" of -c before -ing and -ed, and the plurals that
// the word lists of data/english_forms hold. Plain text functions: none of
// them faults.
#include <cstring>
#include <iterator>

#include "english_forms/english_forms.h"

namespace kv::word_forms {

namespace {

bool is_vowel(char c) { return c != '\0' && std::strchr("aeiou", c) != nullptr; }

// The joints after the head of a compound (cup of tea, mother-in-law).
constexpr std::string_view Compound_Joints[] = {" of ", "-of-", "-in-", "-at-", "-to-be"};

// The part of a lower-case text after its last blank or hyphen (re-submit:
// submit, pop quiz: quiz).
std::string_view Last_Part(std::string_view w) {
    size_t p = w.find_last_of("- ");
    return p == std::string_view::npos ? w : w.substr(p + 1);
}

// The vowel groups of a lower-case word: "u" after "q" is no vowel (quit),
// "y" is one after a consonant (crystal) but not first or after a vowel
// (yap, layer).
long Syllables(std::string_view w) {
    long groups = 0;
    bool in_group = false;
    for (size_t i = 0; i < w.size(); ++i) {
        const char c = w[i];
        bool vowel = is_vowel(c);
        if (c == 'u' && i > 0 && w[i - 1] == 'q') vowel = false;
        if (c == 'y') vowel = i > 0 && !is_vowel(w[i - 1]) && w[i - 1] != '-';
        if (vowel && !in_group) ++groups;
        in_group = vowel;
    }
    return groups;
}

}  // namespace

Text Before_Vowel_Ending(const Engine& E, std::string_view word) {
    const Text lower = LCase(word);
    const std::string_view w = Last_Part(lower);
    const size_t n = w.size();
    Text out(word);
    if (n < 2) return out;
    const char last = w[n - 1];
    const char before = w[n - 2];
    // A final "c" after a vowel keeps its sound with "k" (panicking, mimicked).
    if (last == 'c' && is_vowel(before)) return out + "k";
    const Text doubled = out + Text(1, word.back());
    // A listed verb doubles: its last syllable is stressed (begin, commit,
    // prefer) or the spelling doubles by custom (kidnap, fuel).
    if (in_list(w, E.English_Doubling_Verbs)) return doubled;
    // Otherwise only a consonant after a single vowel doubles: the vowel
    // stands after a consonant or the "u" of "qu" (quit, equip), and the
    // consonant is not one of c h j q w x y.
    if (std::strchr("bdfgklmnprstvz", last) == nullptr || !is_vowel(before)) return out;
    // A word of two letters has its vowel alone (up, upped).
    const char third = n >= 3 ? w[n - 3] : ' ';
    const bool single_vowel = !is_vowel(third) || (third == 'u' && n >= 4 && w[n - 4] == 'q');
    if (!single_vowel) return out;
    // A word of one syllable doubles (stop, plan, quit).
    if (Syllables(w) == 1) return doubled;
    // A final "l" doubles in a longer word too, as British English spells
    // it (travelling, cancelled, labelled), unless the verb is listed as
    // keeping one "l" (paralleled).
    if (last == 'l' && !in_list(w, E.English_Single_L_Verbs)) return doubled;
    // An unstressed last syllable keeps one consonant (limit, edit, open, offer).
    return out;
}

bool Keeps_E_Before_Ing(const Engine& E, std::string_view word) {
    return in_list(Last_Part(LCase(word)), E.English_Ing_Keeps_E);
}

namespace {
// A word that may stand in the list of pairs: not empty, and none of the
// list's own separators.
bool Pair_Key(std::string_view w) {
    if (w.empty()) return false;
    for (const char c : w)
        if (c == '*' || c == '#') return false;
    return true;
}
}  // namespace

Text Listed_Plural(const Engine& E, std::string_view word) {
    const Text w = LCase(word);
    if (!Pair_Key(w)) return Text();
    E.Irregular_Plural_Index.Match(E.English_Irregular_Plurals);
    const Text* plural = E.Irregular_Plural_Index.Plural_Of(w);
    return plural == nullptr ? Text() : *plural;
}

bool Is_Listed_Plural(const Engine& E, std::string_view word) {
    const Text w = LCase(word);
    if (!Pair_Key(w)) return false;
    E.Irregular_Plural_Index.Match(E.English_Irregular_Plurals);
    return E.Irregular_Plural_Index.Is_Plural(w);
}

long Compound_Head_End(std::string_view slot) {
    // The first joint found, after at least one character of head: the
    // least place above the first at which a joint stands for the first
    // time (a joint that first stands at the very start counts for
    // nothing, however often it stands later). Every joint begins with a
    // blank or a hyphen, so the slot is read once, and only at those.
    unsigned at_start = 0;  // the joints that stand at the start
    const char* const s = slot.data();
    const size_t n = slot.size();
    for (size_t p = 0; p + 4 <= n; ++p) {
        if (s[p] != ' ' && s[p] != '-') continue;
        for (unsigned k = 0; k < std::size(Compound_Joints); ++k) {
            const std::string_view j = Compound_Joints[k];
            if ((at_start >> k & 1) != 0 || j.size() > n - p || std::memcmp(s + p, j.data(), j.size()) != 0) continue;
            if (p == 0) at_start |= 1u << k;
            else return static_cast<long>(p) + 1;
        }
    }
    return 0;
}

}  // namespace kv::word_forms

namespace kv {

// A singular is the text between a "*" and the "#" that ends it, with no other
// separator between; its plural runs from that "#" to the next "*" (a pair
// with no "*" after it has none). A plural is the text between a "#" and the
// "*" that ends it. This is what a search of the list for "*w#" and "#w*"
// finds, for words without separators.
void Plural_Pair_Index::Make(const Counted_Text& pairs) {
    made_ = true;
    made_from_ = &pairs;
    made_at_ = pairs.Changes();
    plural_of_.clear();
    plurals_.clear();
    const std::string_view s = pairs.str();
    for (size_t p = s.find_first_of("*#"); p != std::string_view::npos; p = s.find_first_of("*#", p + 1)) {
        const size_t end = s.find_first_of("*#", p + 1);
        if (end == std::string_view::npos || end == p + 1) continue;
        const Text word(s.substr(p + 1, end - p - 1));
        if (s[p] == '*' && s[end] == '#') {
            const size_t close = s.find('*', end + 1);
            if (close != std::string_view::npos) plural_of_.emplace(word, Text(s.substr(end + 1, close - end - 1)));
            else plural_of_.emplace(word, Text());
        } else if (s[p] == '#' && s[end] == '*') {
            plurals_.insert(word);
        }
    }
}

const Text* Plural_Pair_Index::Plural_Of(const Text& w) const {
    auto it = plural_of_.find(w);
    return it == plural_of_.end() ? nullptr : &it->second;
}

bool Lower_Name_List::Has(const Counted_Text& names, std::string_view w) {
    if (!made_ || made_from_ != &names || made_at_ != names.Changes()) {
        made_ = true;
        made_from_ = &names;
        made_at_ = names.Changes();
        text_.assign(" ");
        Append_LCase(text_, names.str());
        words_.Forget();
    }
    return words_.Contains_Unchanged(text_, w, ' ');
}

}  // namespace kv
