// The rule form of the analyser's stages: the row runner and the helpers of
// the rule files.
#include "finnish_analysis/analyser/analyser_rules.h"
#include "finnish_analysis/analyser/noun_stems.h"
#include "finnish_analysis/analyser/kept_look_up.h"

#include "english_finnish/finnish_word_forms.h"

#include "english_forms/english_forms.h"

#include <charconv>
#include <cstring>

namespace kv::analysis {

namespace {

// Calls `f` with each entry of a blank-delimited list (an empty entry where
// two blanks stand together) until it returns true.
template <class F>
bool Any_Entry(std::string_view list, F&& f) {
    size_t start = list.empty() || list[0] != ' ' ? 0 : 1;
    while (start < list.size()) {
        size_t end = list.find(' ', start);
        if (end == std::string_view::npos) end = list.size();
        if (f(list.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

// Whether `e` is an entry of the blank-delimited list, as Any_Entry with an
// equality test finds it. A non-empty `e` without blanks is an entry exactly
// where it stands in the list between blanks or the list's ends, so one
// search of the list finds it; other words take the walk over the entries.
bool Is_Entry(std::string_view list, std::string_view e) {
    // (A word's end is a few characters: its blanks are looked for one by
    // one, without a search.)
    bool blank = e.empty();
    for (const char c : e) blank |= c == ' ';
    if (blank) return Any_Entry(list, [&](std::string_view x) { return x == e; });
    for (size_t at = list.find(e); at != std::string_view::npos; at = list.find(e, at + 1)) {
        const size_t after = at + e.size();
        if ((at == 0 || list[at - 1] == ' ') && (after == list.size() || list[after] == ' ')) return true;
    }
    return false;
}

// The length of the longest entry of a list.
size_t Longest_Entry(std::string_view list) {
    size_t longest = 0;
    Any_Entry(list, [&](std::string_view e) {
        if (e.size() > longest) longest = e.size();
        return false;
    });
    return longest;
}

}  // namespace

bool Guard_Holds(const Engine& E, Guard g) {
    switch (g) {
        case Guard::Any: return true;
        case Guard::Verb:
        case Guard::Verb_Each: return E.Word_Class == 3;
        case Guard::Not_Verb: return E.Word_Class != 3;
        case Guard::Below_3: return E.Word_Class < 3;
        case Guard::Class_5: return E.Word_Class == 5;
        default: break;
    }
    return true;
}

bool Guard_Holds(const Engine& E, Guard g, long n) {
    switch (g) {
        case Guard::Class_Is: return E.Word_Class == n;
        case Guard::Class_Not: return E.Word_Class != n;
        case Guard::Class_Below: return E.Word_Class < n;
        case Guard::Class_At_Most: return E.Word_Class <= n;
        case Guard::Class_Above: return E.Word_Class > n;
        case Guard::Class_At_Least: return E.Word_Class >= n;
        default: return Guard_Holds(E, g);
    }
    return true;
}

namespace {

// The test of Ending_Holds on the list L whose longest entry is `longest`;
// `list`, when given, turns words away before the search.
bool Ending_Test(std::string_view w, std::string_view L, size_t longest, Match match, long k_asked,
                 const Ending_List* list) {
    switch (match) {
        case Match::Always: return true;
        case Match::Word:
            if (list && !w.empty() && !(list->May_Be_Entry(w) && list->May_Be_Whole_Entry(w, match, k_asked)))
                return false;
            return Is_Entry(L, w);
        default: break;
    }
    const size_t k = k_asked > 0 ? static_cast<size_t>(k_asked) : longest;
    const std::string_view tail = w.size() > k ? w.substr(w.size() - k) : w;
    switch (match) {
        case Match::End:
            if (list && !tail.empty() && !(list->May_Be_Entry(tail) && list->May_Be_Whole_Entry(w, match, k_asked)))
                return false;
            return Is_Entry(L, tail);
        // As InStr: an empty tail is found in any list that is not empty.
        case Match::Part:
            if (list && !tail.empty() && !list->May_Occur(tail)) return false;
            return !L.empty() && L.find(tail) != std::string_view::npos;
        case Match::Tail:
            if (list && !tail.empty() && !list->May_Occur(tail)) return false;
            for (size_t at = L.find(tail); at != std::string_view::npos; at = L.find(tail, at + 1))
                if (at + tail.size() < L.size() && L[at + tail.size()] == ' ') return true;
            return false;
        default: return false;
    }
}

}  // namespace

bool Ending_Holds(const Text& word, const char* list, Match match, long k_asked) {
    const std::string_view L(list);
    // (The longest entry is needed only where no k is asked.)
    const bool needs_longest = match != Match::Always && match != Match::Word && k_asked <= 0;
    return Ending_Test(word, L, needs_longest ? Longest_Entry(L) : 0, match, k_asked, nullptr);
}

bool Ending_Holds_Searched(const Text& word, const Ending_List& list, Match match, long k_asked) {
    return Ending_Test(word, std::string_view(list.text, list.length), list.longest, match, k_asked, &list);
}

bool Ending_Search(const Text& word, const char* text, size_t length, size_t longest, Match match, long k) {
    return Ending_Test(word, std::string_view(text, length), longest, match, k, nullptr);
}

bool Ending_Holds_Let_Through(const Text& word, const Ending_List& list, Match match, long k_asked) {
    return Ending_Test(word, std::string_view(list.text, list.length), list.longest, match, k_asked, nullptr);
}

void Add_To_Masks(Row_Masks& m, size_t k, Row_Filter f) {
    const uint64_t row = uint64_t{1} << k;
    m.all |= row;
    if (f.asks == Row_Filter::Nothing) {
        if (f.set != 0) m.always |= row;
        return;
    }
    uint64_t* by = f.asks == Row_Filter::Pair ? m.by_pair : f.asks == Row_Filter::Alone ? m.by_alone : m.by_letter;
    for (unsigned b = 0; b < 64; ++b)
        if ((f.set >> b & 1) != 0) by[b] |= row;
}

namespace {

// A row added to the places of three characters that a set holds.
void Add_To_Masks_By_Triple(Row_Masks& m, uint64_t row, const uint64_t (&set)[4]) {
    for (unsigned w = 0; w < 4; ++w)
        for (uint64_t bits = set[w]; bits != 0; bits &= bits - 1)
            m.by_triple[w * 64 + static_cast<unsigned>(std::countr_zero(bits))] |= row;
}

}  // namespace

void Add_Triples_To_Masks(Row_Masks& m, size_t k, const Ending_List& list, Match match, long k_asked) {
    const uint64_t row = uint64_t{1} << k;
    // The characters tested of a word of three or more: the whole word, or
    // its last n (all three when n is three or more).
    const unsigned n = k_asked > 0 ? static_cast<unsigned>(k_asked) : list.longest;
    switch (match) {
        case Match::Word: Add_To_Masks_By_Triple(m, row, list.entry_ends_3); return;
        case Match::End:
            if (n >= 3) {
                Add_To_Masks_By_Triple(m, row, list.entry_ends_3);
                return;
            }
            break;
        case Match::Part:
        case Match::Tail:
            if (n >= 3) {
                Add_To_Masks_By_Triple(m, row, list.triples);
                return;
            }
            break;
        default: break;
    }
    for (uint64_t& each : m.by_triple) each |= row;
}

Flow Run_Tested_Row(Engine& E, const Row& r, Stage_Run* run) {
    if (r.look[0].cut >= 0 || r.verb_row > 0) {
        for (const Pair& p : r.look) {
            if (p.cut < 0 || E.Found_Flag > 0) break;
            Look(E, p.cut, p.ending);
            if (r.guard == Guard::Verb_Each && E.Found_Flag > 0 && E.Word_Class != 3) Withdraw(E);
        }
        for (const Pair& p : r.verb_look) {
            if (r.verb_row == 0 || p.cut < 0 || E.Found_Flag > 0) break;
            DO(Look_Up_Finnish_Verb(E, r.verb_row, p.cut, p.ending));
        }
        if (E.Found_Flag <= 0) return Flow::Go_On;
        if (all(r.verb_form == 1, E.Word_Class == 3) && Possessive_Noun_Before_Past(E)) {
            Withdraw(E);
            return Flow::Go_On;
        }
        if (!Guard_Holds(E, r.guard, r.guard_class)) {
            if (r.other) {
                Flow flow = Flow::Finished;
                DO(flow = r.other(E));
                return flow;
            }
            Withdraw(E);
            return Flow::Go_On;
        }
    }
    if (r.pending) E.Pending_Word = std::string_view(r.pending) == Possessor ? E.Possessor_Pronoun : Text(r.pending);
    if (r.plural) E.Plural_Flag = r.plural;
    if (r.verb_form) E.Verb_Form_Code = r.verb_form;
    if (r.genitive) DO(E.flag(E.Output_Index) = 1);
    if (r.word_class) E.Word_Class = r.word_class;
    if (r.prefix) DO(slot(E) = r.prefix + slot(E));
    if (r.suffix) DO(slot(E) += r.suffix);
    Flow flow = Flow::Finished;
    if (r.then) DO(flow = r.then(E));
    if (r.then_run && flow == Flow::Finished) DO(flow = r.then_run(E, *run));
    return flow;
}

Flow Run_Rows_Let_Through(Engine& E, const Row* rows, Row_Table masks, uint64_t todo, Stage_Run* run) {
    // (The key of the word that `todo` was asked for: the index lets
    // through the same rows for every word of one key.)
    Word_Key asked = Key_Of_Word(E.Current_Word);
    while (todo != 0) {
        const int k = std::countr_zero(todo);
        const Row& r = rows[k];
        todo &= todo - 1;
        // (The tests of Row_Tests_Hold before its further tests, and the set
        // of whole entries before them: none can fault or change the word.)
        if (!r.list.May_Be_Whole_Entry(E.Current_Word, r.match, r.k)) continue;
        if ((r.when_run || r.then_run) && run == nullptr) continue;
        if (r.match != Match::Always && !Ending_Holds_Let_Through(E.Current_Word, r.list, r.match, r.k)) continue;
        const bool holds = !(r.when && !When([&] { return r.when(E); })) &&
                           !(r.when_run && !When([&] { return r.when_run(E, *run); }));
        if (holds && Run_Tested_Row(E, r, run) == Flow::Finished) return Flow::Finished;
        // (A row that goes on, or a further test, may have changed the word:
        // the index is asked again where its key is another.)
        const Word_Key now = Key_Of_Word(E.Current_Word);
        if (now == asked) continue;
        asked = now;
        todo = k == 63 ? 0 : Rows_Let_Through(E, E.Current_Word, masks) & (~uint64_t{0} << (k + 1));
    }
    return Flow::Go_On;
}

namespace {

// Whether some byte of the eight in x is below n (n at most 128).
constexpr bool Any_Byte_Below(uint64_t x, unsigned n) {
    constexpr uint64_t Ones = 0x0101010101010101ull;
    return ((x - Ones * n) & ~x & (Ones * 0x80)) != 0;
}
static_assert(!Any_Byte_Below(0x3C3CFFE4803C7A61ull, 0x3C) && Any_Byte_Below(0x3C3CFFE4803B7A61ull, 0x3C) &&
              Any_Byte_Below(0x00FFFFFFFFFFFFFFull, 0x3C) && !Any_Byte_Below(0xFFFFFFFFFFFFFF80ull, 0x3C));

// Whether some character of `v` is ";" or stands before it in the code
// page, read eight at a time (the last eight of a longer text overlapping
// the run before them).
bool Any_At_Or_Below_Semicolon(std::string_view v) {
    const size_t n = v.size();
    const char* p = v.data();
    const auto below = [](uint64_t x) { return Any_Byte_Below(x, ';' + 1); };
    if (n >= 8) {
        uint64_t x;
        for (size_t at = 0; at + 8 < n; at += 8) {
            std::memcpy(&x, p + at, 8);
            if (below(x)) return true;
        }
        std::memcpy(&x, p + n - 8, 8);
        return below(x);
    }
    if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        return below(uint64_t{a} << 32 | b);
    }
    for (const char c : v)
        if (static_cast<unsigned char>(c) <= ';') return true;
    return false;
}

// The fixed words of the look-up that it tests together with their token
// (the surname written with its capital, "Jr"): their misses depend on the
// sentence.
bool Tested_With_Token(std::string_view w) {
    return w == std::string_view("marin") || w == std::string_view("jr");
}

// The fixed word of the look-up that it takes as a name whatever its token.
constexpr std::string_view Kept_Surname = "niinist\xF6";

// Whether a miss of the look-up (cut) of the plain word `w` (see
// Plain_Word_Misses_May_Be_Kept), none of the fixed words tested with their
// token, is kept by the key it makes: the look-up of a word that is no fixed
// word of it, cut within the word, reads of the word only the characters
// that the cut leaves, so that its miss leaves what that key (those
// characters and the ending) leaves, whatever word they stand in ("talo" of
// "talossa" and of "talosta").
bool Kept_By_Key_Made(std::string_view w, long cut) {
    return cut >= 0 && static_cast<size_t>(cut) <= w.size() && w != Kept_Surname;
}
// The characters of `w` that the cut leaves (a cut that Kept_By_Key_Made
// allows).
std::string_view Key_Made(std::string_view w, long cut) { return w.substr(0, w.size() - static_cast<size_t>(cut)); }

// Whether a miss kept stands for the look-up made now: the look-up reads the
// current token for its fixed words, and where Source_Index lies outside
// the tokens, that read faults and the fixed word's test holds, so that
// every look-up finds.
bool Misses_Stand(const Engine& E) { return E.Source_Tokens.Has(E.Source_Index); }

// Whether a miss of the look-up of the word `w` may be kept across words:
// Finnish to English, no user database, and a plain word (no blank, line
// end or ";") that no fixed-word rule of the look-up tests together with its
// token (the surname written with its capital, "Jr"), as then the miss
// depends on the sentence.
bool Plain_Word_Misses_May_Be_Kept(const Engine& E, const Text& w);
bool Misses_May_Be_Kept(const Engine& E, const Text& w) {
    return Plain_Word_Misses_May_Be_Kept(E, w) && !Tested_With_Token(w);
}

// The same, for a word that is none of the fixed words tested with their
// token (the caller has asked).
bool Plain_Word_Misses_May_Be_Kept(const Engine& E, const Text& w) {
    if (!E.Kept_Look_Misses_On || E.Source_Letter() != 'S' || E.Target_Letter() != 'E') return false;
    const std::string_view marker(E.Direction_Marker);
    // (The nine characters compared as one load of eight and the last, which
    // makes no call.)
    const auto as_written_marker = [](std::string_view m) {
        if (m.size() != 9) return false;
        uint64_t a, b;
        std::memcpy(&a, m.data(), 8);
        std::memcpy(&b, "KAVREL_SE", 8);
        return a == b && m[8] == 'E';
    };
    const bool as_written = as_written_marker(marker);
    if (!as_written && !Upper_Case_Is(marker, "KAVREL_SE")) return false;
    if (E.Text_Buffers.Has(2) && !E.Text_Buffers[2].empty()) return false;
    if (w.empty()) return false;
    // (Letters all stand after ";" in the code page: the characters are
    // tested one by one only in a run of eight that holds one at or below it.)
    const std::string_view v(w);
    if (Any_At_Or_Below_Semicolon(v)) {
        for (const char c : w) {
            const auto b = static_cast<unsigned char>(c);
            if (b <= ';' && (b == ' ' || b == '\r' || b == '\n' || b == ';')) return false;
        }
    }
    return true;
}

// What a kept miss leaves, as the look-up leaves it: nothing found; where it
// made its key, that key and no record. (The look-up also selects the bucket
// of its key; the selection is not made again here, since whatever reads the
// selected bucket selects it first, and a selection depends on nothing but
// the word and the direction.) `table` holds the miss's key.
template <class Table>
void Leave_Kept_Miss(Engine& E, const Table& table, const Finnish_Analysis_State::Kept_Look_Miss& miss) {
    E.Found_Flag = 0;
    if (!miss.key_made) return;
    E.Look_Up_Record.clear();
    E.Look_Up_Key.assign(table.Text_Of(miss.key));
}

// The key of a look-up in the memories of misses: the word, the cut and the
// ending, each after a \x01 but the word; made on the stack, with its hash,
// where it fits there (a longer look-up is made without the memories).
class Miss_Key {
public:
    Miss_Key(const Text& word, long cut, std::string_view ending) {
        char digits[24];
        // (Most cuts are of one digit.)
        size_t cut_length = 1;
        if (cut >= 0 && cut <= 9) digits[0] = static_cast<char>('0' + cut);
        else cut_length = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, cut).ptr - digits);
        const size_t n = word.size() + cut_length + ending.size() + 2;
        if (n > sizeof on_stack_) return;
        char* const out = on_stack_;
        char* at = out;
        Copy(at, word.data(), word.size());
        at += word.size();
        *at++ = '\x01';
        Copy(at, digits, cut_length);
        at += cut_length;
        *at++ = '\x01';
        Copy(at, ending.data(), ending.size());
        text_ = std::string_view(out, n);
        hash_ = Text_Hash(text_);
    }
    // The key of a look-up by the key it makes: the word's first characters
    // that the cut leaves (`stem`) and the ending, after a \x01.
    Miss_Key(std::string_view stem, std::string_view ending) {
        const size_t n = stem.size() + ending.size() + 1;
        if (n > sizeof on_stack_) return;
        char* at = on_stack_;
        Copy(at, stem.data(), stem.size());
        at += stem.size();
        *at++ = '\x01';
        Copy(at, ending.data(), ending.size());
        text_ = std::string_view(on_stack_, n);
        hash_ = Text_Hash(text_);
    }
    Miss_Key(const Miss_Key&) = delete;
    Miss_Key& operator=(const Miss_Key&) = delete;
    bool made() const { return !text_.empty(); }
    std::string_view text() const { return text_; }
    uint64_t hash() const { return hash_; }

private:
    // n characters copied (most keys are short: their pieces are copied by
    // a few loads and stores of eight or four characters, overlapping,
    // instead of a call).
    static void Copy(char* to, const char* from, size_t n) {
        if (n >= 8) {
            for (size_t at = 0; at + 8 < n; at += 8) std::memcpy(to + at, from + at, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            uint32_t a, b;
            std::memcpy(&a, from, 4);
            std::memcpy(&b, from + n - 4, 4);
            std::memcpy(to, &a, 4);
            std::memcpy(to + n - 4, &b, 4);
        } else if (n > 0) {
            const char a = from[0], b = from[n / 2], c = from[n - 1];
            to[0] = a;
            to[n / 2] = b;
            to[n - 1] = c;
        }
    }
    char on_stack_[80];
    std::string_view text_;
    uint64_t hash_ = 0;
};

// The misses and candidates kept, emptied where the Finnish dictionary has
// been loaded again since they were kept or where they have grown too many.
Kept_Text_Table<Finnish_Analysis_State::Kept_Look_Miss>& Kept_Misses_Now(Engine& E) {
    const uint64_t dictionary = E.Finnish_Bucket_Keys.Changes() + 1;
    // (So many keep the memory they take to three megabytes or so; at 8,192
    // the ten thousand words of running text that the speed is measured on
    // emptied them twice, and the words after each emptying missed again.)
    constexpr size_t Most_Kept = 32768;
    if (E.Kept_Look_Misses_Dictionary != dictionary || E.Kept_Look_Misses.size() >= Most_Kept ||
        E.Candidates_Not_Held.size() >= Most_Kept) {
        E.Kept_Look_Misses.clear();
        E.Candidates_Not_Held.clear();
        E.Kept_Look_Misses_Dictionary = dictionary;
    }
    return E.Kept_Look_Misses;
}

// What a look-up met and left.
struct Look_Made {
    bool found = false;
    bool fault = false;
    bool key_made = false;   // it made its key (Look_Up_Key, with no record)
    bool line_read = false;  // it read a dictionary line
};

// Look_Up_Word (cut, ending) of Current_Word, faults ignored, telling what it
// met and left.
Look_Made Look_Up_Marked(Engine& E, long cut, Text ending) {
    // Marks that the look-up replaces where it makes its key and where it
    // reads a dictionary line (neither is ever a lone CR); put back where it
    // did not.
    Text key_before = std::move(E.Look_Up_Key);
    Text line_before = std::move(E.Found_Dictionary_Line);
    E.Look_Up_Key.assign(1, '\r');
    E.Found_Dictionary_Line.assign(1, '\r');
    Look_Made made;
    try {
        Look_Up_Word(E, cut, ending);
    } catch (const Fault&) {
        made.fault = true;
    }
    const auto marked = [](const Text& t) { return t.size() == 1 && t[0] == '\r'; };
    made.key_made = !marked(E.Look_Up_Key);
    made.line_read = !marked(E.Found_Dictionary_Line);
    if (!made.key_made) E.Look_Up_Key = std::move(key_before);
    if (!made.line_read) E.Found_Dictionary_Line = std::move(line_before);
    made.found = E.Found_Flag > 0;
    return made;
}

// A miss that met no fault and read no dictionary line kept in `table` under
// `key`, with the key it left: it leaves nothing else (see Leave_Kept_Miss).
// True when kept.
template <class Table>
bool Keep_Miss(Engine& E, Table& table, const Look_Made& made, const Miss_Key& key) {
    if (made.found || made.fault || made.line_read) return false;
    Finnish_Analysis_State::Kept_Look_Miss miss{made.key_made, {}};
    if (made.key_made) miss.key = table.Keep_Text(E.Look_Up_Key);
    table.Add(key.text(), key.hash(), miss);
    return true;
}

}  // namespace

namespace {

// The look-up made again every time: true when found.
bool Plain_Look(Engine& E, long cut, std::string_view ending) {
    long c = cut;
    Text e(ending);
    DO(Look_Up_Word(E, c, e));
    return E.Found_Flag > 0;
}

}  // namespace

namespace {

// The look-up as a rule asks it, its misses kept: true when found.
bool Look_As_Asked(Engine& E, long cut, std::string_view ending) {
    // (A look-up for a Finnish target also sets the sense requests by the
    // slots and codes around the word: its misses are not kept.)
    const bool memo = E.Analysis_Depth > 0 && E.Analysis_Miss_Memo_On && E.Target_Letter() != 'S' &&
                      Misses_Stand(E) && !Tested_With_Token(E.Current_Word);
    if (!memo) return Plain_Look(E, cut, ending);
    // (The memory is on only for a word that is none of the fixed words.)
    const bool keep = Plain_Word_Misses_May_Be_Kept(E, E.Current_Word);
    if (keep && Kept_By_Key_Made(E.Current_Word, cut)) {
        const Miss_Key by_key(Key_Made(E.Current_Word, cut), ending);
        if (by_key.made()) {
            const auto& kept = Kept_Misses_Now(E);
            if (const auto* miss = kept.Find(by_key.text(), by_key.hash())) {
                Leave_Kept_Miss(E, kept, *miss);
                return false;
            }
            if (!E.Analysis_Misses.empty()) {
                const Miss_Key key(E.Current_Word, cut, ending);
                if (const auto* miss = key.made() ? E.Analysis_Misses.Find(key.text(), key.hash()) : nullptr) {
                    Leave_Kept_Miss(E, E.Analysis_Misses, *miss);
                    return false;
                }
            }
            const Look_Made made = Look_Up_Marked(E, cut, Text(ending));
            if (!made.found) Keep_Miss(E, E.Kept_Look_Misses, made, by_key);
            return made.found;
        }
    }
    const Miss_Key key(E.Current_Word, cut, ending);
    if (!key.made()) return Plain_Look(E, cut, ending);
    if (keep) {
        const auto& kept = Kept_Misses_Now(E);
        if (const auto* miss = kept.Find(key.text(), key.hash())) {
            Leave_Kept_Miss(E, kept, *miss);
            return false;
        }
    }
    if (!E.Analysis_Misses.empty()) {
        if (const auto* miss = E.Analysis_Misses.Find(key.text(), key.hash())) {
            Leave_Kept_Miss(E, E.Analysis_Misses, *miss);
            return false;
        }
    }
    const Look_Made made = Look_Up_Marked(E, cut, Text(ending));
    // (A miss that may be kept across words is kept there alone.)
    if (!made.found) Keep_Miss(E, keep ? E.Kept_Look_Misses : E.Analysis_Misses, made, key);
    return made.found;
}


bool Vowel_Letter(char c) { return c != 0 && std::string_view("aeiouy\xE4\xF6").find(c) != std::string_view::npos; }

// Rule of our own. A noun or adjective found by cutting a case ending that
// closes its last syllable ("-n", "-t", "-lla", "-lta", "-lle", "-ssa",
// "-sta", "-ksi", each with a possessive suffix after it or not) stands
// there in the weak grade: where the word less the ending ends in a single
// "k", "p" or "t" before its last vowel (after a vowel or "l", "m", "n", "r")
// and the word with that consonant doubled is a noun or adjective of the
// dictionary, the form is of that word ("katolta" of "katto", "lakon" of
// "lakko", "liitossa" of "liitto", "rankassa" of "rankka"), not of the word
// found, whose own weak grade is another ("kato" kadolta, "lako" laon). The
// few words of the dictionary that keep their consonant in every form
// ("loki" lokissa, "nato", "moka") stay as found.
bool Strong_Grade_Reading(Engine& E, long cut) {
    const Text& w = E.Current_Word;
    if (E.Found_Flag <= 0 || E.In_Compound_Analysis || cut < 0 || Len(w) - cut < 4) return false;
    if (E.Word_Class != 1 && E.Word_Class != 5 && E.Word_Class != 9) return false;
    // The ending: what the word that the analysis began with has after the
    // word found (a rule may have cut it from the word before the look-up).
    const Text key = Left(w, Len(w) - cut);
    const Text& start = E.Analysis_Start_Word;
    if (start.size() <= key.size() || start.compare(0, key.size(), key) != 0) return false;
    const std::string_view removed = std::string_view(start).substr(key.size());
    const bool closing = removed == "n" || removed == "t" ||
                         (removed.size() >= 3 && in_list(Text(removed.substr(0, 3)),
                                                         " lla ll\xE4 lta lt\xE4 lle ssa ss\xE4 sta st\xE4 ksi "));
    if (!closing) return false;
    const size_t n = key.size();
    const char vowel = key[n - 1], stop = key[n - 2], before = key[n - 3];
    if (!Vowel_Letter(vowel) || (stop != 'k' && stop != 'p' && stop != 't')) return false;
    if (!Vowel_Letter(before) && !in_list(Text(1, before), " l m n r ")) return false;
    if (in_list(key, " kati loki moka nato nupi poka pupu ")) return false;
    const Text strong = Left(key, Len(key) - 1) + Text(1, stop) + Text(1, vowel);
    if (!Is_Key_Held(E, strong, nullptr)) return false;
    Withdraw(E);
    const Text ending = Text(1, stop) + Text(1, vowel);
    if (Look_As_Asked(E, cut + 1, ending) && (E.Word_Class == 1 || E.Word_Class == 5)) return true;
    Withdraw(E);
    Look_As_Asked(E, cut, "");
    return false;
}

// Rule of our own. The plural of a noun in -nti or -nta/-nt\xE4 before a case
// ending that closes its syllable has the weak grade "nn" ("tunnei-ssa" of
// "tunti", "kunni-lla" of "kunta"): where a noun or adjective of another
// base was found for such a form ("tunne" feeling, whose plural is
// "tuntei-"; the adverb "kunne"), the noun whose own plural stem, as the
// program's word forms make it, is the word less its ending is taken.
bool Weak_Plural_Stem_Reading(Engine& E) {
    if (E.Found_Flag <= 0 || E.In_Compound_Analysis || (E.Word_Class != 1 && E.Word_Class != 5)) return false;
    const Text& start = E.Analysis_Start_Word;
    const long n = Len(start);
    if (n < 8 || !in_list(Right(start, 3), " lla ll\xE4 lta lt\xE4 lle ssa ss\xE4 sta st\xE4 ksi ")) return false;
    const Text stem = Left(start, n - 3);
    const bool ei = ends_with(stem, "nnei");
    if (!ei && !ends_with(stem, "nni")) return false;
    const Text head = Left(stem, Len(stem) - (ei ? 4 : 3));
    const Text candidates[2] = {head + (ei ? "nti" : "nta"), ei ? Text() : head + "nt\xE4"};
    for (const Text& noun : candidates) {
        if (noun.empty() || noun == E.Look_Up_Key || !Is_Key_Held(E, noun, nullptr)) continue;
        Text line;
        const long at = Find_Headword_Line(E, noun);
        if (at <= 0 || !Bucket_Line_At(E, at, line) || InStr(Mid(line, Len(noun) + 2), ":1") == 0) continue;
        const Arr<Text> table = E.Case_Form_Table;
        const long cut = E.Case_Form_Cut;
        Text base = noun;
        Make_Finnish_Case_Forms(E, Nominal_Word, base);
        const bool plural = !E.Case_Form_Table.Get_Or(6, "").empty() && Case_Form(E, base, 6) == stem;
        E.Case_Form_Table = table;
        E.Case_Form_Cut = cut;
        if (!plural) continue;
        Withdraw(E);
        const Text word = E.Current_Word;
        E.Current_Word = noun;
        const bool found = Look_As_Asked(E, 0, "");
        E.Current_Word = word;
        return found;
    }
    return false;
}

// Rule of our own. A noun with the possessive suffix "-si" ("koulu-si",
// "hylly-si", "valo-si") is no past of a verb in -ta: where the verb found
// for the word less "si" plus "ta" ("kouluta") stands beside a verb in -ttaa
// of the same letters ("kouluttaa"), it is the present stem of that verb,
// whose past is "koulutti", and the word less "si" is a noun of the
// dictionary: the hit is withdrawn and the noun's rules read the word. The
// verbs in -ta of the dictionary whose own past in "-si" stands beside such
// a verb in -ttaa ("erosi" of "erota", "kohosi" of "kohota") keep the past.
bool Past_Of_Present_Stem(Engine& E, long cut, std::string_view ending) {
    if (E.Found_Flag <= 0 || E.Word_Class != 3 || E.In_Compound_Analysis) return false;
    const Text& start = E.Analysis_Start_Word;
    const Text& key = E.Look_Up_Key;
    const long n = Len(start);
    if (n < 5 || !ends_with(start, "si") || Len(key) != n || Left(key, n - 2) != Left(start, n - 2)) return false;
    const Text tail = Right(key, 2);
    if (tail != "ta" && tail != "t\xE4") return false;
    constexpr const char* Own_Past =
        " erota h\xF6yryt\xE4 inhota janota kohota kuivata lahota loimuta p\xF6lyt\xE4 ruiskuta savuta sivuta "
        "suihkuta tomuta ";
    if (in_list(key, Own_Past)) return false;
    const Text noun = Left(start, n - 2);
    const Text a = Right(tail, 1);
    const Text causative = noun + "tt" + a + a;
    if (!Is_Key_Held(E, causative, nullptr) || !Is_Key_Held(E, noun, nullptr)) return false;
    Withdraw(E);
    const Text word = E.Current_Word;
    E.Current_Word = causative;
    const bool verb = Look_As_Asked(E, 0, "") && E.Word_Class == 3;
    Withdraw(E);
    E.Current_Word = word;
    // (Not a verb: the hit is made again as it was.)
    if (!verb) Look_As_Asked(E, cut, ending);
    return verb;
}

// Rule of our own. The passive past of a verb in -UA or -OA stands on its
// stem with "-ttiin", "-ttu", "-tty" ("astu-ttiin" astua, "eksy-tty" eksy\xE4,
// "kuulu-ttu" kuulua); where the look-up found the present stem of a verb in
// -ttaa of the same letters ("astuta" of "astuttaa", "eksyt\xE4"), whose own
// passive past is "-tettiin", "-tettu", the verb in -UA, -OA is taken.
bool Passive_Of_Vowel_Stem(Engine& E, long cut, std::string_view ending) {
    if (E.Found_Flag <= 0 || E.Word_Class != 3 || E.In_Compound_Analysis) return false;
    const Text& start = E.Analysis_Start_Word;
    const Text& key = E.Look_Up_Key;
    const long n = Len(start);
    long e = 0;
    if (ends_one_of(start, " ttiin ")) e = 5;
    else if (ends_one_of(start, " ttu tty ")) e = 3;
    if (e == 0 || n < e + 3) return false;
    const Text stem = Left(start, n - e);
    if (!in_list(Right(stem, 1), " u y o \xF6 ")) return false;
    const Text tail = Right(key, 2);
    if ((tail != "ta" && tail != "t\xE4") || key != stem + tail) return false;
    const Text a = Right(tail, 1);
    const Text causative = stem + "tt" + a + a;
    const Text verb = stem + a;
    if (!Is_Key_Held(E, causative, nullptr) || !Is_Key_Held(E, verb, nullptr)) return false;
    Withdraw(E);
    const Text word = E.Current_Word;
    E.Current_Word = verb;
    const bool found = Look_As_Asked(E, 0, "") && E.Word_Class == 3;
    E.Current_Word = word;
    if (found) return true;
    if (E.Found_Flag > 0) Withdraw(E);
    Look_As_Asked(E, cut, ending);
    return false;
}

// Rule of our own. A word written with its capital inside the sentence,
// found as a listed given name with a case ending ("Annasta" of Anna,
// "Pekalle" of Pekka, "Katelle" of Kate, "Matin" of Matti), is that name as
// it is written where the dictionary gives the same letters another word:
// the verb "anna" (give), the common nouns "kate" (mulch) and "matti"
// (checkmate). (A name headword keeps its rendering: "Tomi" Tom.) The
// word begins with the name less its last two letters, where the case's
// stem changes it ("Peka-lle"), and is not shorter than it. A word at the start
// of the sentence has its capital from its place ("Annan" I give) and is
// left as found.
bool Listed_Name(const Engine& E, const Text& w) { return E.Given_Name(w); }

// (Ours.) The listed given name of which `word` is a case form, "" when
// none: the word less a case ending ("Sami-lla", "Marika-a", "Liisa-sta"),
// or less the illative's long vowel and "n" ("Ainoo-n"), as it stands or,
// before an ending that closes the syllable, with the strong grade of a
// single k, p or t before its last vowel ("Riika-lla" Riikka, "Anti-lle"
// Antti, "Peka-n" Pekka; but "Riikaa-n" is no form of Riikka).
Text Listed_Name_Of_Case_Form(const Engine& E, const Text& word) {
    struct Ending {
        const char* text;
        bool weak;
    };
    static constexpr Ending Endings[] = {
        {"lla", true}, {"ll\xE4", true}, {"lle", true}, {"lta", true}, {"lt\xE4", true}, {"ssa", true},
        {"ss\xE4", true}, {"sta", true}, {"st\xE4", true}, {"ksi", true}, {"n", true}, {"na", false},
        {"n\xE4", false}, {"ta", false}, {"t\xE4", false}, {"a", false}, {"\xE4", false},
    };
    const long n = Len(word);
    std::vector<std::pair<Text, bool>> stems;
    for (const Ending& e : Endings)
        if (ends_with(word, e.text) && n - Len(e.text) >= 3) stems.emplace_back(Left(word, n - Len(e.text)), e.weak);
    if (n >= 6 && ends_with(word, "n") && word[static_cast<size_t>(n - 2)] == word[static_cast<size_t>(n - 3)] &&
        Vowel_Letter(word[static_cast<size_t>(n - 2)]))
        stems.emplace_back(Left(word, n - 2), false);
    for (const auto& [stem, weak] : stems) {
        if (!Vowel_Letter(stem.back())) continue;
        if (Listed_Name(E, stem)) return stem;
        const long m = Len(stem);
        const char c = stem[static_cast<size_t>(m - 2)];
        if (weak && (c == 'k' || c == 'p' || c == 't') && stem[static_cast<size_t>(m - 3)] != c) {
            const Text strong = Left(stem, m - 1) + Text(1, c) + Right(stem, 1);
            if (Listed_Name(E, strong)) return strong;
        }
    }
    return Text();
}

// The local cases, after which a word opening the sentence that the rules
// read as a verb's form is a listed name's case ("Samilla oli auto" Sami
// had a car, not "got by"; "Marista tuli l\xE4\xE4k\xE4ri", not "bleat"): a
// capital there tells nothing, but a listed name's local case read as a
// verb or a function word is seldom meant as one. A noun found stays
// ("Tuulella" of the wind).
constexpr Literal_Words Local_Case_Endings = " lla ll\xE4 lta lt\xE4 lle ssa ss\xE4 sta st\xE4 ";

void Listed_Name_Reading(Engine& E) {
    if (E.Found_Flag <= 0 || E.In_Compound_Analysis) return;
    if (E.Source_Index < 2 && (E.Source_Index < 1 || (E.Word_Class != 3 && E.Word_Class != 9) ||
                               !in_list(Right(E.Analysis_Start_Word, 3), Local_Case_Endings)))
        return;
    if (!E.Source_Tokens.Has(E.Source_Index)) return;
    const Text& token = E.Source_Tokens[E.Source_Index];
    if (token.empty() || !capitalised(token) || LCase(Left(token, 1)) == Left(token, 1)) return;
    const Text& key = E.Look_Up_Key;
    const Text& start = E.Analysis_Start_Word;
    const long n = Len(key);
    if (n < 3 || InStr(key, " ") > 0) return;
    Text name;
    if (E.Word_Class != 2 && start != key && Len(start) >= n && Left(start, n - 2) == Left(key, n - 2) &&
        Listed_Name(E, key))
        name = key;
    // (Ours: the name, or a case form of it, whose letters the rules took to
    // another word: "Anti-lle" anti, "Sami-lla" saada, "Susan" sutia. A
    // name found gives way only where it is none of the listed names and the
    // listed one is longer: "Riika-lla" is Riikka, not Riga; "Tomin" stays
    // Tom's.)
    else if (start != key && LCase(token) == start && (E.Word_Class != 2 || !Listed_Name(E, key))) {
        name = Listed_Name(E, start) ? start : Listed_Name_Of_Case_Form(E, start);
        // (The word found keeps a word of which the name holds fewer
        // letters: "Sini-st\xE4" is of "sininen", "Ava-a" of "avata".)
        if (Len(name) < n || (E.Word_Class == 2 && Len(name) == n)) name.clear();
    }
    if (name.empty()) return;
    slot(E) = UCase(Left(name, 1)) + Mid(name, 2);
    E.Word_Class = 2;
}

}  // namespace

bool Weak_Grade_Noun_Reading(Engine& E, long cut, const char* ending);
bool Long_Vowel_Stem_Reading(Engine& E, long cut, const char* ending);
bool Noun_Case_Over_Verb_Reading(Engine& E, long cut, const char* ending);
bool I_Noun_Illative_Reading(Engine& E, long cut, const char* ending);
void Diminutive_Not_Elative(Engine& E);

namespace {

// The genitive that the case-form tables make of a nominal is not the word
// and "n" ("lapsi" lapsen, "vene" veneen), the tables of the word in hand
// kept as they were.
bool Genitive_Not_Word_And_N(Engine& E, const Text& word) {
    const Arr<Text> table = E.Case_Form_Table;
    const long kept_cut = E.Case_Form_Cut;
    Text base = word;
    Make_Finnish_Case_Forms(E, Nominal_Word, base);
    const bool other = !E.Case_Form_Table.Get_Or(1, "").empty() && Case_Form(E, base, 1) != word + "n";
    E.Case_Form_Table = table;
    E.Case_Form_Cut = kept_cut;
    return other;
}

// Rule of our own. A noun that the dictionary holds only in the plural
// ("kasvot" face, "h\xE4\xE4t" wedding, "housut" trousers) has its case forms
// on the plural stem ("kasvoi-lla", "h\xE4i-t\xE4", "housui-ssa"): where a
// rule's look-up of the stem before the plural "i" ("kasvo") finds nothing,
// the stem with the plural "-t" (and of a stem of two letters, its vowel
// long: "h\xE4\xE4t") is looked up, a noun only, so that the rule's effects
// follow; the later rules took a verb of the same letters ("kasva" grow).
void Plural_Only_Noun(Engine& E, long cut, const char* ending) {
    if (E.Found_Flag > 0 || E.In_Compound_Analysis || *ending != '\0' || cut <= 0) return;
    const Text& w = E.Current_Word;
    const long n = Len(w) - cut;
    if (n < 2) return;
    const Text& start = E.Analysis_Start_Word;
    if (Len(start) <= n + 1 || start.compare(0, static_cast<size_t>(n), w, 0, static_cast<size_t>(n)) != 0) return;
    const char plural = start[static_cast<size_t>(n)];
    if (plural != 'i' && plural != 'j') return;
    const char last = w[static_cast<size_t>(n - 1)];
    if (!Vowel_Letter(last)) return;
    const Text key = Left(w, n);
    const Text noun = n == 2 ? key + Text(1, last) + "t" : key + "t";
    if (!Is_Key_Held(E, noun, nullptr)) return;
    const Text word = E.Current_Word;
    E.Current_Word = noun;
    const bool found = Look_As_Asked(E, 0, "");
    E.Current_Word = word;
    if (found && E.Word_Class != 1) Withdraw(E);
}

// Rule of our own. A noun in -i whose singular stands on a stem in -e
// ("lapsi" lapse-n, "nimi" nime-n, "kieli" kiele-n) has its plural local cases
// on the nominative's letters ("lapsi-sta" of the children, "lapsi-lle",
// "nimi-st\xE4", "lapsi-lle-si" to your children; the singular is
// "lapse-sta"): where the look-up found such a noun for the form, the form is
// the plural. The hit was read as the singular ("to the child").
void I_Noun_Plural_Local_Case(Engine& E) {
    if (E.Found_Flag <= 0 || E.Word_Class != 1 || E.In_Compound_Analysis || E.Plural_Flag > 0) return;
    const Text& key = E.Look_Up_Key;
    const Text& start = E.Analysis_Start_Word;
    const long n = Len(key);
    if (n < 4 || key.back() != 'i' || Len(start) < n + 3 ||
        start.compare(0, static_cast<size_t>(n), key) != 0)
        return;
    // (Not the adessive, whose owner the rules of possession read as the
    // plural already: "Lapsilla on koira" the children have a dog.)
    if (!in_list(Mid(start, n + 1, 3), " ssa ss\xE4 sta st\xE4 lta lt\xE4 lle ksi ")) return;
    const Text rest = Mid(start, n + 4);
    if (!rest.empty() && !in_list(rest, " ni si mme nne nsa ns\xE4 an \xE4n en kin kaan k\xE4\xE4n ")) return;
    if (Genitive_Not_Word_And_N(E, key)) E.Plural_Flag = 1;
}

// Rule of our own. An ordinal in -s ("nelj\xE4s", "viides") found for a word
// in -sta/-st\xE4 ("nelj\xE4-st\xE4", "viide-st\xE4") is no form of it (its partitive
// is "nelj\xE4tt\xE4"): the word is the elative of the cardinal, and the hit is
// given back so that the later rules find the cardinal ("from four").
void Ordinal_Not_Elative(Engine& E) {
    if (E.Found_Flag <= 0 || E.Word_Class != 5 || E.In_Compound_Analysis) return;
    const Text& key = E.Look_Up_Key;
    const Text& start = E.Analysis_Start_Word;
    if (Len(key) < 5 || !ends_with(key, "s") || Len(start) != Len(key) + 2 || !begins_with(start, key)) return;
    if (!ends_one_of(start, " sta st\xE4 ") || !ends_with(slot(E), "th")) return;
    Withdraw(E);
}

// Rule of our own. A word written with its capital inside the sentence whose
// case stands on a stem in -se ("Virtase-lle", "Korhose-n", "Niemise-st\xE4"),
// where the rule's look-up of the base in -nen finds nothing, is a surname
// in -nen with that case: the name, as a name, so that the rule's effects
// follow ("to Virtanen", "Korhonen's"). The later rules split the word into
// common words ("virta" current). A word of the dictionary in -nen is found
// as it is.
// (The rule past its first tests, which Surname_In_Nen makes where the
// look-up calls it; the rest, for the few tokens with a capital, apart.)
[[gnu::noinline]] void Surname_In_Nen_Of_Capital(Engine& E, long cut, const char* ending, const Text& token);

void Surname_In_Nen(Engine& E, long cut, const char* ending) {
    if (E.Found_Flag > 0 || E.In_Compound_Analysis || E.Source_Index < 2 || cut < 0 || cut > Len(E.Current_Word)) return;
    if (!E.Source_Tokens.Has(E.Source_Index)) return;
    const Text& token = E.Source_Tokens[E.Source_Index];
    // (A small letter a to z, the first letter of most tokens, is its own
    // lower case: told before the table is read.)
    if (token.empty() || (token[0] >= 'a' && token[0] <= 'z') ||
        Lower_Byte(static_cast<unsigned char>(token[0])) == static_cast<unsigned char>(token[0]))
        return;
    Surname_In_Nen_Of_Capital(E, cut, ending, token);
}

void Surname_In_Nen_Of_Capital(Engine& E, long cut, const char* ending, const Text& token) {
    // (The key's last three letters read in place: most keys are not in
    // "-nen" and are never made.)
    {
        const std::string_view stem = std::string_view(E.Current_Word).substr(0, E.Current_Word.size() - static_cast<size_t>(cut));
        const std::string_view tail(ending);
        const size_t length = stem.size() + tail.size();
        if (length < 6) return;
        const auto letter = [&](size_t i) { return i < stem.size() ? stem[i] : tail[i - stem.size()]; };
        if (letter(length - 3) != 'n' || letter(length - 2) != 'e' || letter(length - 1) != 'n') return;
    }
    const Text key = Left(E.Current_Word, Len(E.Current_Word) - cut) + ending;
    const long n = Len(key);
    if (n < 6 || !ends_with(key, "nen") || InStr(key, " ") > 0) return;
    if (!begins_with(E.Analysis_Start_Word, Left(key, n - 3) + "se") || !begins_with(LCase(token), Left(key, n - 3)))
        return;
    // (A long vowel before "-se" is an illative: "Lontoo-seen".)
    if (Mid(key, n - 4, 1) == Mid(key, n - 3, 1)) return;
    Made(E, UCase(Left(key, 1)) + Mid(key, 2), 2);
    E.Headword = key;
}

}  // namespace

bool Look(Engine& E, long cut, const char* ending_text) {
    const bool found = Look_As_Asked(E, cut, ending_text) || (Plural_Only_Noun(E, cut, ending_text), E.Found_Flag > 0) ||
                       (Surname_In_Nen(E, cut, ending_text), E.Found_Flag > 0);
    if (found && *ending_text == '\0') Strong_Grade_Reading(E, cut);
    if (found) Weak_Plural_Stem_Reading(E);
    if (found && *ending_text != '\0') Past_Of_Present_Stem(E, cut, ending_text);
    if (E.Found_Flag > 0 && *ending_text != '\0') Passive_Of_Vowel_Stem(E, cut, ending_text);
    if (found) Weak_Grade_Noun_Reading(E, cut, ending_text);
    if (E.Found_Flag > 0) Long_Vowel_Stem_Reading(E, cut, ending_text);
    if (E.Found_Flag > 0) Noun_Case_Over_Verb_Reading(E, cut, ending_text);
    if (E.Found_Flag > 0) I_Noun_Illative_Reading(E, cut, ending_text);
    if (found) Ordinal_Not_Elative(E);
    if (found) Diminutive_Not_Elative(E);
    if (E.Found_Flag > 0) I_Noun_Plural_Local_Case(E);
    Listed_Name_Reading(E);
    return E.Found_Flag > 0;
}

bool Look_Up_Keeping_Misses(Engine& E, long cut, const Text& ending) {
    if (!E.Analysis_Miss_Memo_On || !Misses_Stand(E) || !Misses_May_Be_Kept(E, E.Current_Word))
        return Plain_Look(E, cut, ending);
    const bool by_key = Kept_By_Key_Made(E.Current_Word, cut);
    const Miss_Key key = by_key ? Miss_Key(Key_Made(E.Current_Word, cut), ending) : Miss_Key(E.Current_Word, cut, ending);
    if (!key.made()) return Plain_Look(E, cut, ending);
    const auto& kept = Kept_Misses_Now(E);
    if (const auto* miss = kept.Find(key.text(), key.hash())) {
        Leave_Kept_Miss(E, kept, *miss);
        return false;
    }
    const Look_Made made = Look_Up_Marked(E, cut, ending);
    if (!made.found) Keep_Miss(E, E.Kept_Look_Misses, made, key);
    return made.found;
}

bool Is_Key_Held(Engine& E, const Text& candidate, bool* known) {
    const bool keep = E.Analysis_Miss_Memo_On && Misses_May_Be_Kept(E, candidate);
    uint64_t hash = 0;
    if (keep) {
        Kept_Misses_Now(E);
        hash = Text_Hash(candidate);
        if (E.Candidates_Not_Held.Find(candidate, hash)) {
            if (known) *known = true;
            return false;
        }
    }
    Select_Dictionary_Bucket(E, candidate);
    // (An empty user database holds no key: it is not searched.)
    const Arr<Text>& buffers = E.Text_Buffers;
    if (buffers.Has(2) && !buffers[2].empty() && InStr(buffers[2], "\n" + candidate + "{") > 0) return true;
    if (Find_Headword_Line(E, candidate) > 0) return true;
    if (keep) {
        E.Candidates_Not_Held.Add(candidate, hash, 0);
        if (known) *known = true;
    }
    return false;
}

uint64_t Kept_Misses_Dictionary(Engine& E, const Text& w) {
    if (!E.Analysis_Miss_Memo_On || !Misses_May_Be_Kept(E, w)) return 0;
    Kept_Misses_Now(E);
    return E.Kept_Look_Misses_Dictionary;
}

Analysis_Scope::Analysis_Scope(Engine& e) : E(e) {
    if (E.Analysis_Depth == 0 && !E.Analysis_Misses.empty()) E.Analysis_Misses.clear();
    E.Analysis_Depth += 1;
}
Analysis_Scope::~Analysis_Scope() { E.Analysis_Depth -= 1; }

bool Look_Series(Engine& E, std::initializer_list<Pair> pairs) {
    for (const Pair& p : pairs) {
        if (E.Found_Flag > 0) break;
        Look(E, p.cut, p.ending);
    }
    return E.Found_Flag > 0;
}

bool Conditional_Plural(Engine& E) {
    const Text W = E.Current_Word;
    if (!Ending_Holds(W, " isivat isiv\xE4t ", Match::End)) return false;
    if (E.Found_Flag > 0) return false;
    const Text a = Right_View(W, 2) == "\xE4t" ? "\xE4" : "a";
    const Text stem = Left(W, Len(W) - 6);
    const Text probes[] = {stem + "l" + a, stem + a, stem + "e" + a, Left(W, Len(W) - 5) + "d" + a};
    const long word_class = E.Word_Class;
    const Text headword = E.Headword;
    bool verb = false;
    for (const Text& p : probes) {
        E.Current_Word = p;
        const bool found = Look(E, 0, "");
        verb = found && E.Word_Class == 3;
        Withdraw(E);
        if (verb) break;
    }
    E.Current_Word = W;
    E.Word_Class = word_class;
    E.Headword = headword;
    return verb;
}

void Withdraw(Engine& E) {
    if (E.Found_Flag <= 0) return;
    E.Found_Flag = 0;
    E.Output_Index -= 1;
}

bool Look_As_Class(Engine& E, const Text& form, long word_class) {
    const Text word = E.Current_Word;
    E.Current_Word = form;
    const bool found = Look(E, 0, "");
    E.Current_Word = word;
    if (!found) return false;
    if (E.Word_Class == word_class) return true;
    Withdraw(E);
    return false;
}

void Made(Engine& E, const Text& text, long n) {
    if (!E.Output_Slots.Has(E.Output_Index + 1)) return;
    E.Found_Flag = 1;
    E.Output_Index += 1;
    E.slot(E.Output_Index) = text;
    E.Word_Class = n;
}

Text& slot(Engine& E) { return E.slot(E.Output_Index); }

void Verb_Form(Engine& E, long code) {
    E.Verb_Form_Code = code;
    DO(Make_English_Verb_Form(E));
    E.Verb_Form_Code = 0;
}

void Ing_Form(Engine& E) {
    E.Ing_Form_Flag = 1;
    DO(Make_Ing_Form(E));
    E.Ing_Form_Flag = 0;
}

bool Possessive_Noun_Before_Past(Engine& E, Text* headword, bool any_place) {
    const Text w = LCase(E.Current_Word);
    if (any(Len(w) < 5, ends_with(w, "ksi"))) return false;
    const bool second = ends_with(w, "si");
    if (!second && !ends_with(w, "ni")) return false;
    // The last part of a compound whose first part is a noun ("lempi-kielesi"
    // your favourite language, "lempi-paikkasi" your favourite place): a
    // noun of the dictionary before the suffix is that noun, wherever the
    // word stands; a compound of a noun and a past is rare (rule of our own).
    if (E.In_Compound_Analysis) return Noun_Before_Suffix(E, Left(w, Len(w) - 2), headword);
    // The place: the suffix's own genitive pronoun before, or olla beside.
    const Text before = LCase(word_at(E, -2));
    const Text after = LCase(word_at(E, 2));
    constexpr const char* Olla = " on ovat oli olivat onko ovatko oliko olivatko ";
    // (A finite verb before it makes it the object: "Otin kirjasi." The
    // negation verb or a plural verb after it makes it the subject:
    // "Kirjasi ei ole t\xE4\xE4ll\xE4" your book is not here, "Neuvosi auttavat"
    // your advice helps; a past has no finite verb right after it.)
    // (The negation may stand joined with its verb: "ei ole".)
    const long blank = InStr(after, " ");
    const Text next_verb = blank > 0 ? Left(after, blank - 1) : after;
    const bool verb_after = in_list(next_verb, " ei eiv\xE4t ") ||
                            (Len(next_verb) > 5 && (ends_with(next_verb, "vat") || ends_with(next_verb, "v\xE4t")));
    const bool place = any(before == (second ? "sinun" : "minun"),
                           all(word_at(E, 1) == " ", any(in_list(after, Olla), verb_after)),
                           all(word_at(E, -1) == " ", any(in_list(before, Olla), all(E.Output_Index > 1, E.Previous_Word_Class == 3))));
    // "-ni" needs no place: a past in -ni is of a verb in -eta or -nna
    // ("l\xE4mpeni", "meni"), whose stem is no noun's genitive stem, while
    // "nimeni", "kieleni", "mieleni" are a noun with "my" wherever they stand.
    // Nor does "-si" on a stem in -e of a noun whose genitive is that stem
    // with "n" ("miele-si", "t\xE4hte-si", "kokee-si"; rule of our own), where
    // no verb in -eta has the same letters ("nime-si" may be the past of
    // "nimet\xE4"; "rupesi", "kiipesi" are of "ruveta", "kiivet\xE4", whose stem
    // is no noun's).
    if (!place && second && !any_place) {
        const bool back = InStr(w, "a") > 0 || InStr(w, "o") > 0 || InStr(w, "u") > 0;
        const Text verb = Left(w, Len(w) - 2) + (back ? "ta" : "t\xE4");
        if (!ends_with(w, "esi") || Len(w) < 6 || Is_Key_Held(E, verb, nullptr)) return false;
    }
    return Noun_Before_Suffix(E, Left(w, Len(w) - 2), headword);
}

namespace {
bool Noun_Of_Strong_Stem(Engine& E, const Text& stem, Text* headword);
}  // namespace

bool Noun_Before_Suffix(Engine& E, const Text& stem, Text* headword) {
    if (Noun_Of_Genitive_Stem(E, stem, headword)) return true;
    if (Noun_Of_Strong_Stem(E, stem, headword)) return true;
    // The suffix stands on the strong grade of a gradating stem, the genitive
    // on the weak one: "vete-ni" (vesi, veden), "k\xE4te-si" (k\xE4si), "vuote-ni"
    // (vuosi), "kynte-ni" (kynsi, kynnen), "hirte-ni" (hirsi, hirren).
    if (!ends_with(stem, "te") || Len(stem) < 4) return false;
    const Text root = Left(stem, Len(stem) - 2);
    const char last = root.back();
    Text weak;
    if (last == 'n' || last == 'r' || last == 'l') weak = root + Text(1, last) + "e";
    // ("t\xE4hte-si" of "t\xE4hti", t\xE4hden: rule of our own.)
    else if (last == 'h') weak = root + "de";
    else if (std::string_view("aeiouy\xE4\xF6").find(last) != std::string_view::npos) weak = root + "de";
    return !weak.empty() && Noun_Of_Genitive_Stem(E, weak, headword);
}

// A noun whose stem changes before the suffix (nimi nime-ni, k\xE4si
// k\xE4te-si), where the place shows it is no past: the noun, with the
// suffix's possessive pending.
bool Possessive_Noun_Reading(Engine& E, bool any_place) {
    Text noun;
    if (!Possessive_Noun_Before_Past(E, &noun, any_place)) return false;
    if (!Noun_Look_Up(E, noun)) return false;
    E.Pending_Word = ends_with(E.Current_Word, "ni") ? "my" : "your";
    return true;
}

bool Noun_Look_Up(Engine& E, const Text& noun) {
    const Text w = LCase(E.Current_Word);
    long same = 0;
    while (same < Len(noun) && same < Len(w) && noun[static_cast<size_t>(same)] == w[static_cast<size_t>(same)])
        ++same;
    const Text ending = Mid(noun, same + 1);
    if (!Look(E, Len(w) - same, ending.c_str())) return false;
    if (E.Word_Class >= 3) {
        Withdraw(E);
        return false;
    }
    return true;
}

namespace {

// The first of the candidates (of `min_length` letters or more) that is a
// noun headword of the dictionary and whose own form of `row`, as the
// program's word forms make it, is `form`; `headword`, when given, receives
// it. The word-form table and cut are left as they were.
// An adjective (class 5) counts as well where `adjective_too` is set.
template <size_t N>
bool Noun_Whose_Form_Is(Engine& E, const Text (&candidates)[N], long min_length, long row, const Text& form,
                        Text* headword, bool adjective_too = false) {
    const Arr<Text> table = E.Case_Form_Table;
    const long cut = E.Case_Form_Cut;
    bool noun = false;
    for (const Text& c : candidates) {
        if (noun || Len(c) < min_length) continue;
        Select_Dictionary_Bucket(E, c);
        Text line;
        const long at = Find_Headword_Line(E, c);
        if (at <= 0 || !Bucket_Line_At(E, at, line) || Left(line, Len(c) + 1) != c + ";") continue;
        const Text senses = Mid(line, Len(c) + 2);
        if (InStr(senses, ":1") == 0 && !(adjective_too && InStr(senses, ":5") > 0)) continue;
        Text base = c;
        Make_Finnish_Case_Forms(E, Nominal_Word, base);
        noun = !E.Case_Form_Table.Get_Or(row, "").empty() && Case_Form(E, base, row) == form;
        if (noun && headword) *headword = c;
    }
    E.Case_Form_Table = table;
    E.Case_Form_Cut = cut;
    return noun;
}

// The weak grade of the stop or the cluster before a stem's last vowel
// ("napa" nava-, "sulka" sula-, "kylpy" kylvy-, "hampa" hamma-); "" where
// the stem has none.
Text Weak_Grade_Of_Stem(const Text& stem) {
    struct Grade {
        const char* strong;
        const char* weak;
    };
    static constexpr Grade Clusters[] = {{"kk", "k"}, {"pp", "p"}, {"tt", "t"}, {"mp", "mm"}, {"nt", "nn"},
                                         {"nk", "ng"}, {"lt", "ll"}, {"rt", "rr"}, {"ht", "hd"}, {"lk", "l"},
                                         {"rk", "r"},  {"hk", "h"},  {"lp", "lv"}, {"rp", "rv"}};
    static constexpr Grade Singles[] = {{"p", "v"}, {"t", "d"}, {"k", ""}};
    const long n = Len(stem);
    if (n < 4 || !Vowel_Letter(stem.back())) return Text();
    const Text head = Left(stem, n - 1);
    const Text vowel = Right(stem, 1);
    for (const Grade& g : Clusters)
        if (ends_with(head, g.strong)) return Left(head, Len(head) - 2) + g.weak + vowel;
    if (!Vowel_Letter(head[head.size() - 2])) return Text();
    for (const Grade& g : Singles)
        if (ends_with(head, g.strong)) return Left(head, Len(head) - 1) + g.weak + vowel;
    return Text();
}

// Rule of our own. The possessive suffix stands on the strong grade of a
// noun whose genitive is in the weak one ("napa-si" your navel, of "napa",
// navan; "tapa-si" your way; "sulka-si" your feather), and on the long vowel
// of a noun in -as whose nominative alone is weak ("varpaa-ni" my toes, of
// "varvas", varpaan; "hampaa-si" your teeth). The genitive stem alone missed
// these, and the word stayed the past of a verb ("napata" snatched, "tavata"
// met) or another word ("varpata" kedged) after "sinun" or before "on".
// (Not a stem in -e or -i: a conditional ends in "-isi".)
bool Noun_Of_Strong_Stem(Engine& E, const Text& stem, Text* headword) {
    const long n = Len(stem);
    if (n < 4) return false;
    const char last = stem.back();
    if ((last == 'a' || last == '\xE4') && stem[static_cast<size_t>(n - 2)] == last) {
        const Text weak = Weak_Grade_Of_Stem(Left(stem, n - 1));
        const Text candidates[1] = {(weak.empty() ? Left(stem, n - 1) : weak) + "s"};
        return Noun_Whose_Form_Is(E, candidates, 4, 1, stem + "n", headword);
    }
    if (std::string_view("aou\xE4\xF6y").find(last) == std::string_view::npos) return false;
    const Text weak = Weak_Grade_Of_Stem(stem);
    if (weak.empty()) return false;
    const Text candidates[1] = {stem};
    return Noun_Whose_Form_Is(E, candidates, 4, 1, weak + "n", headword);
}

}  // namespace

bool Noun_Of_Partitive(Engine& E, const Text& partitive, Text* headword) {
    const long n = Len(partitive);
    if (n < 3) return false;
    const Text a = Right(partitive, 1);
    if (a != "a" && a != "\xE4") return false;
    const Text t = "t" + a;
    // The base forms whose partitive the word may be.
    Text candidates[6];
    candidates[0] = Left(partitive, n - 1);
    if (ends_with(partitive, t)) {
        candidates[1] = Left(partitive, n - 2);
        candidates[2] = Left(partitive, n - 2) + "i";
    }
    if (ends_with(partitive, "e" + a)) candidates[3] = Left(partitive, n - 2) + "i";
    if (ends_with(partitive, "t" + t)) candidates[4] = Left(partitive, n - 3);
    if (ends_with(partitive, "s" + t)) candidates[5] = Left(partitive, n - 2);
    return Noun_Whose_Form_Is(E, candidates, 2, 7, partitive, headword);
}

namespace {

// The hit of the word withdrawn and `other` looked up in its place: true
// when it is found as a noun (or, with `adjective_too`, an adjective); else
// the word's own look-up is made again, so that what it found stands as
// before, and false.
bool Take_Other_Reading(Engine& E, const Text& other, long cut, const char* ending, bool adjective_too) {
    Withdraw(E);
    const Text word = E.Current_Word;
    E.Current_Word = other;
    const bool hit = Look_As_Asked(E, 0, "") && (E.Word_Class == 1 || (adjective_too && E.Word_Class == 5));
    E.Current_Word = word;
    if (hit) return true;
    if (E.Found_Flag > 0) Withdraw(E);
    Look_As_Asked(E, cut, ending);
    return false;
}

}  // namespace

// Rule of our own. A word in a case that stands on the weak grade (the
// genitive "-n", "-lla", "-lta", "-lle", "-ssa", "-sta", "-ksi"), whose stem
// has the weak grade of another consonant than a doubled stop before its
// last vowel (d of t, v of p or of k between two u or y, ll, rr, nn of lt,
// rt, nt, mm of mp, ng of nk), is of the noun with the strong grade
// ("paida-sta" paita, "tava-n" tapa, "silla-n" silta, "luvu-lla" luku,
// "kylvy-n" kylpy, "lahde-n" lahti) where the program's own genitive of
// that noun is the stem with "-n" and the word found is another (the name
// "Paide", the pronoun "sille", the noun "lupa", whose own genitive is not
// that). The hit that the rule made is given back and the noun looked up in
// its place, so that the rule's own effects follow; a verb found stays.
bool Weak_Grade_Noun_Reading(Engine& E, long cut, const char* ending) {
    if (E.Found_Flag <= 0 || E.In_Compound_Analysis) return false;
    if (E.Word_Class != 1 && E.Word_Class != 2 && E.Word_Class != 5 && E.Word_Class != 9) return false;
    const Text& start = E.Analysis_Start_Word;
    const long n = Len(start);
    if (n < 5) return false;
    long e = 0;
    if (ends_with(start, "n")) e = 1;
    else if (in_list(Right(start, 3), " lla ll\xE4 lta lt\xE4 lle ssa ss\xE4 sta st\xE4 ksi ")) e = 3;
    if (e == 0) return false;
    const Text stem = Left(start, n - e);
    // (Of our own: a plural local case stands on the plural stem in -Vi,
    // "kivui-sta" kipu, "tavoi-sta" tapa; the grade is read on the stem
    // before its "i", and the noun is the one whose plural stem it is.)
    const bool plural = e == 3 && Len(stem) >= 5 && stem.back() == 'i' && Vowel_Letter(stem[stem.size() - 2]);
    const Text weak = plural ? Left(stem, Len(stem) - 1) : stem;
    const long m = Len(weak);
    if (m < 4 || !Vowel_Letter(weak.back())) return false;
    const char v = weak[static_cast<size_t>(m - 1)];
    const char c = weak[static_cast<size_t>(m - 2)];
    const char b = weak[static_cast<size_t>(m - 3)];
    const Text vowel(1, v);
    Text strong[3];
    if (c == 'd') strong[0] = Left(weak, m - 2) + "t" + vowel;
    if (c == 'v' && Vowel_Letter(b)) {
        strong[0] = Left(weak, m - 2) + "p" + vowel;
        if (b == v && (v == 'u' || v == 'y')) strong[1] = Left(weak, m - 2) + "k" + vowel;
    }
    if (b == c && (c == 'l' || c == 'r' || c == 'n')) strong[0] = Left(weak, m - 2) + "t" + vowel;
    if (b == c && c == 'm') strong[0] = Left(weak, m - 2) + "p" + vowel;
    if (b == 'n' && c == 'g') strong[0] = Left(weak, m - 2) + "k" + vowel;
    // (Of our own: a single stop of a doubled one, "taki-ssa" takki, "varti-n"
    // vartti, "kupi-sta" kuppi; the stop of a stem that is its own word's,
    // "kato-lla" kato, stays with it by the test of the word's own genitive.)
    const bool doubled_stop = strong[0].empty() && (c == 'k' || c == 'p' || c == 't') && b != c;
    if (doubled_stop) strong[0] = Left(weak, m - 1) + Text(1, c) + vowel;
    if (strong[0].empty()) return false;
    // The base forms: the strong stem, and of a stem in -e the noun in -i
    // ("lahte" lahti); of a plural stem in -oi, -\xF6i the noun in -a, -\xE4
    // ("tavoi-" tapa).
    Text candidates[6];
    for (int k = 0; k < 3; ++k) {
        if (strong[k].empty()) continue;
        candidates[2 * k] = strong[k];
        if (v == 'e') candidates[2 * k + 1] = Left(strong[k], Len(strong[k]) - 1) + "i";
        if (plural && (v == 'o' || v == '\xF6'))
            candidates[2 * k + 1] = Left(strong[k], Len(strong[k]) - 1) + (v == 'o' ? "a" : "\xE4");
    }
    const Text found = E.Look_Up_Key;
    for (const Text& candidate : candidates)
        if (!candidate.empty() && candidate == found) return false;
    // (Rows of the program's word forms: 1 the genitive, 6 the plural stem.)
    const long row = plural ? 6 : 1;
    const Text form = plural ? stem : stem + "n";
    Text noun;
    if (!Noun_Whose_Form_Is(E, candidates, 3, row, form, &noun)) return false;
    // (The word found, a noun or an adjective, keeps a form that is its own:
    // "korkei-lla" of "korkea" high, not "korkki" cork.)
    const Text own[1] = {found};
    if (Noun_Whose_Form_Is(E, own, 1, row, form, nullptr, true)) return false;
    // (A word found whose own partitive the form is keeps it: "entist\xE4" of
    // "entinen", not of a noun "entti".)
    if (doubled_stop && Noun_Whose_Form_Is(E, own, 1, 7, start, nullptr, true)) return false;
    return Take_Other_Reading(E, noun, cut, ending, false);
}

// Rule of our own. A noun or adjective in -as, -es or -is has a long vowel
// on the stem of its cases ("rikas" rikkaa-, "rengas" renkaa-, "oppilas"
// oppilaa-, "lammas" lampaa-, "puhdas" puhtaa-, "varas" varkaa-, "kirves"
// kirvee-, "kaunis" kaunii-), its consonant in the strong grade. Where a word
// in a case on such a stem (the genitive or plural "-n", "-t", the essive
// "-na", "-lla", "-lta", "-lle", "-ssa", "-sta", "-ksi") was found as a word of
// other letters ("rikka" trash, whose own forms are "rikan", "rikalle"; "re";
// the verb "oppia"; "lampi"), the word in -s whose genitive, as the program's
// word forms make it, is the stem with "-n" is taken; the same for a plural
// case on its plural stem in -Vi ("varpai-ta", "rikkai-lle", "valai-hin",
// "kirvei-t\xE4"), the word whose plural stem it is: the stem less its last
// vowel with "s", its consonant as it is or in the weak grade (kk k, pp p, tt
// t, nk ng, mp mm, lt ll, rt rr, nt nn, t d, p v, k dropped). A word whose
// own letters are the stem ("vapaa" vapaa-lla) stays, as does a word whose
// own genitive, illative or plural the form is.
bool Long_Vowel_Stem_Reading(Engine& E, long cut, const char* ending) {
    if (E.Found_Flag <= 0 || E.In_Compound_Analysis) return false;
    if (E.Word_Class != 1 && E.Word_Class != 2 && E.Word_Class != 3 && E.Word_Class != 5) return false;
    const Text& start = E.Analysis_Start_Word;
    const long n = Len(start);
    if (n < 6) return false;
    const bool local = in_list(Right(start, 3), " lla ll\xE4 lta lt\xE4 lle ssa ss\xE4 sta st\xE4 ksi ");
    // The singular stem ("rikkaa-lle"), or the plural stem in -Vi
    // ("rikkai-lle", "varpai-ta", "valai-hin", "rikkai-den").
    const auto stem_less = [&](long e) { return e > 0 && Len(start) - e >= 5 ? Left(start, n - e) : Text(); };
    const auto long_vowel = [](const Text& t) {
        const char v = t.back();
        return t[t.size() - 2] == v && in_list(Text(1, v), " a \xE4 e i ");
    };
    const auto plural_vowel = [](const Text& t) {
        return t.back() == 'i' && in_list(Text(1, t[t.size() - 2]), " a \xE4 e ");
    };
    Text stem = stem_less(ends_with(start, "n") || ends_with(start, "t") ? 1
                          : ends_with(start, "na") || ends_with(start, "n\xE4") ? 2
                          : local ? 3 : 0);
    bool plural = false;
    if (stem.empty() || !long_vowel(stem)) {
        stem = stem_less(ends_with(start, "ita") || ends_with(start, "it\xE4") ? 2
                         : local || ends_with(start, "ihin") || ends_with(start, "iden") ? 3 : 0);
        plural = true;
        if (stem.empty() || !plural_vowel(stem)) return false;
    }
    const long m = Len(stem);
    const char v = stem[static_cast<size_t>(m - (plural ? 2 : 1))];
    const Text found = E.Look_Up_Key;
    if (found == stem) return false;
    // The consonants before the long vowel, as they are and in the weak grade.
    const Text before = Left(stem, m - 2);
    const long b = Len(before);
    const char last = before[static_cast<size_t>(b - 1)];
    const char first = before[static_cast<size_t>(b - 2)];
    const Text tail = Right(before, 2);
    const Text keep = Left(before, b - 1);
    Text weak;
    if (tail == "kk" || tail == "pp" || tail == "tt") weak = keep;
    else if (tail == "nk") weak = Left(before, b - 2) + "ng";
    else if (tail == "mp") weak = Left(before, b - 2) + "mm";
    else if (tail == "lt" || tail == "rt" || tail == "nt") weak = keep + Text(1, first);
    else if (last == 't' && (Vowel_Letter(first) || first == 'h')) weak = keep + "d";
    else if (last == 'p' && (Vowel_Letter(first) || first == 'l' || first == 'r')) weak = keep + "v";
    else if (last == 'k' && (Vowel_Letter(first) || first == 'l' || first == 'r' || first == 'h')) weak = keep;
    const Text ends_in(1, v);
    // (Of our own: a noun in -e has the same stem, "taide" taitee-, taitei-;
    // "aarre" aartee-, "tunne" tuntee-, "koe" kokee-, "hame" hamee-. The word
    // found stays where it is that noun, or the noun of the stem's own
    // letters with no grade to tell it from another: "perhe" perhee-. A noun
    // of the strong letters, "taite" taittee-, is told apart by its own forms.)
    const bool e_noun = v == 'e';
    const Text candidates[4] = {before + ends_in + "s", weak.empty() ? Text() : weak + ends_in + "s",
                                e_noun && !weak.empty() ? weak + "e" : Text(), e_noun ? before + "e" : Text()};
    for (int k = 0; k < 4; ++k)
        if (!candidates[k].empty() && candidates[k] == found && !(k == 3 && !weak.empty())) return false;
    // (Rows of the program's word forms: 1 the genitive, 3 the plural, 6 the
    // plural stem, 8 the illative.)
    Text word_in_s;
    if (!(plural ? Noun_Whose_Form_Is(E, candidates, 4, 6, stem, &word_in_s, true)
                 : Noun_Whose_Form_Is(E, candidates, 4, 1, stem + "n", &word_in_s, true)))
        return false;
    // (The word found keeps a form that is its own genitive, illative or
    // plural: "oksaan" is the illative of "oksa", not the genitive of "oksas";
    // a plural illative on the strong grade, "kaappeihin" of "kaappi", not of
    // "kaape"; a partitive, "mausteista" of "mausteinen", not of "mauste",
    // its last vowel taken either way, as the word forms may give the other.)
    const Text own[1] = {found};
    const auto own_partitive = [&] {
        Text other = start;
        other.back() = other.back() == 'a' ? '\xE4' : other.back() == '\xE4' ? 'a' : other.back();
        return Noun_Whose_Form_Is(E, own, 1, 7, start, nullptr, true) ||
               Noun_Whose_Form_Is(E, own, 1, 7, other, nullptr, true);
    };
    if (plural ? Noun_Whose_Form_Is(E, own, 1, 6, stem, nullptr, true) ||
                     (e_noun && (Noun_Whose_Form_Is(E, own, 1, 9, start, nullptr, true) || own_partitive()))
               : Noun_Whose_Form_Is(E, own, 1, 1, stem + "n", nullptr, true) ||
                     Noun_Whose_Form_Is(E, own, 1, 8, start, nullptr, true) ||
                     Noun_Whose_Form_Is(E, own, 1, 3, start, nullptr, true))
        return false;
    return Take_Other_Reading(E, word_in_s, cut, ending, true);
}

// Rule of our own. A noun, adjective or numeral in -i has its illative and
// essive on its stem in -e, of a word in -si on the stem in -te ("lapsi"
// lapse-en, "t\xE4ysi" t\xE4yte-en, t\xE4yte-n\xE4, "vesi" vete-en, "viisi"
// viite-en): where such a form was found as a word of other letters ("lapa",
// the noun "t\xE4yte" filling, "vee", "viite" reference), the word in -i whose
// illative, as the program's word forms make it, is the stem with "-en" is
// taken. A word whose own genitive or illative the form is stays ("vuoteen"
// of "vuode"), as does the word in -i found itself.
bool I_Noun_Illative_Reading(Engine& E, long cut, const char* ending) {
    if (E.Found_Flag <= 0 || E.In_Compound_Analysis) return false;
    const Text& start = E.Analysis_Start_Word;
    const long n = Len(start);
    if (n < 6) return false;
    const char z = start[static_cast<size_t>(n - 1)];
    const char y = start[static_cast<size_t>(n - 2)];
    const char x = start[static_cast<size_t>(n - 3)];
    const bool illative = z == 'n' && y == 'e' && x == 'e';
    const bool essive = (z == 'a' || z == '\xE4') && y == 'n' && x == 'e';
    if (!illative && !essive) return false;
    if (E.Word_Class != 1 && E.Word_Class != 2 && E.Word_Class != 5 && E.Word_Class != 9) return false;
    // The stem in -e ("t\xE4yte"), and the word in -i of it ("t\xE4ysi").
    const Text stem = Left(start, n - 2);
    const Text before = Left(stem, Len(stem) - 1);
    const Text word_in_i = (before.back() == 't' ? Left(before, Len(before) - 1) + "s" : before) + "i";
    const Text found = E.Look_Up_Key;
    if (found == word_in_i) return false;
    const Text candidates[1] = {word_in_i};
    Text word;
    // (Row 8 of the program's word forms is the illative, row 1 the genitive.)
    if (!Noun_Whose_Form_Is(E, candidates, 3, 8, stem + "en", &word, true)) return false;
    const Text own[1] = {found};
    if (Noun_Whose_Form_Is(E, own, 1, 1, illative ? start : stem + "n", nullptr, true) ||
        Noun_Whose_Form_Is(E, own, 1, 8, illative ? start : stem + "en", nullptr, true))
        return false;
    return Take_Other_Reading(E, word, cut, ending, true);
}

// Rule of our own. A noun in -nen found for a word in -sta/-st\xE4 as its
// partitive ("kirjanen" of "kirja-sta", "osanen" of "osa-sta", "pallonen",
// "vihkonen") is the diminutive of a noun whose elative the word is: where
// the letters before -nen are a noun headword whose genitive, as the
// program's word forms make it, is those letters with "-n", the hit is given
// back so that the later rules read the elative of that noun ("from the
// book", "of the part"). A noun without such a form keeps its word
// ("naista" of "nainen", "ukkosta" of "ukkonen" thunder: "ukko" is "ukon").
void Diminutive_Not_Elative(Engine& E) {
    if (E.Found_Flag <= 0 || E.Word_Class != 1 || E.In_Compound_Analysis) return;
    const Text& key = E.Look_Up_Key;
    const Text& start = E.Analysis_Start_Word;
    const long n = Len(key);
    if (n < 6 || !ends_with(key, "nen") || !ends_one_of(start, " sta st\xE4 ")) return;
    const Text noun = Left(key, n - 3);
    if (Len(start) != n || !begins_with(start, noun)) return;
    const Text candidates[1] = {noun};
    // (Row 1 of the program's word forms is the genitive.)
    if (Noun_Whose_Form_Is(E, candidates, 2, 1, noun + "n", nullptr)) Withdraw(E);
}

// Rule of our own. A word in a case that no verb form has ("-ssa", "-sta",
// "-lla", "-lle", "-lta", "-ksi", the plural "-ihin") is no verb: where a verb was found for it
// ("tule-lla" as "tule" come, "sanoi-sta" as "sano" say, "puhelime-ssa" as
// "puhella" chat), the noun is taken whose genitive, as the program's word
// forms make it, is the word less its ending with "-n" ("tuli", "puhelin"),
// or whose plural stem the word less its ending is ("sanoi-" of "sana"); and
// the plural partitive in -oja of a noun in -a ("lahjoja" gifts, not the
// verb "lahjoa" bribe), whose own partitive plural the word is. A
// stem of fewer than four letters is left to the verb: the infinitives in
// "-lla", "-sta" ("kuul-la", "nous-ta") stand on it; so is a stem in -mA,
// whose cases are the verb's ("lukema-ssa" reading, "valuma-lla").
bool Noun_Case_Over_Verb_Reading(Engine& E, long cut, const char* ending) {
    if (E.Found_Flag <= 0 || E.Word_Class != 3 || E.In_Compound_Analysis) return false;
    const Text& start = E.Analysis_Start_Word;
    const long n = Len(start);
    if (n >= 6 && in_list(Right(start, 3), " oja \xF6j\xE4 ")) {
        // The plural partitive of a noun in -a whose plural stem is in -oi
        // ("lahjo-ja" of "lahja" gift, not "lahjoa" bribe).
        const Text noun_in_a[1] = {Left(start, n - 3) + (ends_with(start, "oja") ? "a" : "\xE4")};
        Text noun;
        if (!Noun_Whose_Form_Is(E, noun_in_a, 3, 4, start, &noun)) return false;
        return Take_Other_Reading(E, noun, cut, ending, false);
    }
    if (n < 7 || (!in_list(Right(start, 3), " ssa ss\xE4 sta st\xE4 lla ll\xE4 lle lta lt\xE4 ksi ") &&
                  Right(start, 4) != "ihin"))
        return false;
    const Text stem = Left(start, n - 3);
    if (ends_with(stem, "ma") || ends_with(stem, "m\xE4")) return false;
    Text noun;
    bool held = Noun_Of_Genitive_Stem(E, stem, &noun);
    if (!held && (ends_with(stem, "oi") || ends_with(stem, "\xF6i"))) {
        const Text plural[2] = {Left(stem, Len(stem) - 2) + (ends_with(stem, "oi") ? "a" : "\xE4"), Text()};
        held = Noun_Whose_Form_Is(E, plural, 3, 6, stem, &noun);
    }
    if (!held) return false;
    return Take_Other_Reading(E, noun, cut, ending, false);
}

bool Noun_Of_Genitive_Stem(Engine& E, const Text& stem, Text* headword) {
    // The noun: the stem before the suffix, or the headword it comes from
    // (nime- nimi, k\xE4te- k\xE4si, avaime- avain, vastaukse- vastaus).
    Text candidates[9] = {stem};
    if (ends_with(stem, "e")) candidates[1] = Left(stem, Len(stem) - 1) + "i";
    // (Of our own: a noun in -e, its stem in -ee, "huonee-" huone, with the
    // consonant that the weak grade drops, "kokee-" koe.)
    if (ends_with(stem, "ee")) candidates[6] = Left(stem, Len(stem) - 1);
    if (ends_with(stem, "kee")) candidates[7] = Left(stem, Len(stem) - 3) + "e";
    // (And a noun in -hti, "t\xE4hde-" t\xE4hti.)
    if (ends_with(stem, "hde")) candidates[8] = Left(stem, Len(stem) - 2) + "ti";
    if (ends_with(stem, "te")) candidates[2] = Left(stem, Len(stem) - 2) + "si";
    if (ends_with(stem, "me")) candidates[3] = Left(stem, Len(stem) - 2) + "n";
    if (ends_with(stem, "kse")) candidates[4] = Left(stem, Len(stem) - 3) + "s";
    if (ends_with(stem, "de")) candidates[5] = Left(stem, Len(stem) - 2) + "si";
    return Noun_Whose_Form_Is(E, candidates, 3, 1, stem + "n", headword);
}

bool Stem_Of_Another_Noun(Engine& E, long cut) {
    const Text& w = E.Current_Word;
    if (Len(w) < cut + 4) return false;
    const Text stem = Left(w, Len(w) - cut);
    if (!ends_with(stem, "e")) return false;
    Select_Dictionary_Bucket(E, stem);
    Text line;
    const long at = Find_Headword_Line(E, stem);
    if (at <= 0 || !Bucket_Line_At(E, at, line) || Left(line, Len(stem) + 1) != stem + ";") return false;
    if (InStr(Mid(line, Len(stem) + 2), ":1") == 0) return false;
    return Genitive_Not_Word_And_N(E, stem);
}

bool Noun_In_Ma(const Engine& E, long cut, bool vowel) {
    // The nouns, made on a verb's stem as its agent participle is, whose own
    // reading is the everyday one ("lukema" a reading and "sanoma" a message
    // are not: "lukemani kirja" the book I read).
    static constexpr const char* Nouns = " el\xE4m\xE4 tapahtuma syntym\xE4 satama sattuma murtuma ";
    const Text& w = E.Current_Word;
    if (Len(w) < cut + 4) return false;
    Text stem = Left(w, Len(w) - cut);
    if (vowel) stem += w.find_first_of("\xE4\xF6y") == Text::npos ? "a" : "\xE4";
    return in_list(stem, Nouns);
}

const Text& word_at(const Engine& E, long k) {
    static const Text none;
    const long i = E.Source_Index + k;
    if (i < 1 || i > E.Source_Count || !E.Source_Tokens.Has(i)) return none;
    return E.Source_Tokens[i];
}

const Text& slot_before(const Engine& E, long k) {
    static const Text none;
    const Arr<Text>& slots = E.Output_Slots;
    const long q = E.Output_Index - k;
    return slots.Has(q) ? slots[q] : none;
}

}  // namespace kv::analysis
