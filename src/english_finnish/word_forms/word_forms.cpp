// The case-form builder: its frame and the special words it answers at once
// (pronouns, invariable words, acronyms, words with forms of their own). The
// nominal path (paradigm row, three correction runs, fallback) and the verb
// path follow in the other files of this folder.
#include "english_finnish/finnish_word_forms.h"

#include <initializer_list>
#include <vector>

#include "runtime/rules.h"

namespace kv {

using namespace word_forms;

namespace {

// Rows 1 to 9 in order (fewer texts leave the other rows as they are).
void Set_Rows(Engine& E, std::initializer_list<Text> texts) {
    long row = 1;
    for (const Text& t : texts) E.Case_Form_Table[row++] = t;
}

void All_Rows(Engine& E, const Text& text) {
    for (long row = 1; row <= 9; ++row) E.Case_Form_Table[row] = text;
}

// An acronym or a two-letter word ending in a consonant: the case endings
// after a colon.
void Colon_Forms(Engine& E, const Text& w) {
    Set_Rows(E, {w + ":n", w + ":ien", w, w + ":oja", w + ":", w + ":", w + ":a", w + ":een", w + ":iin"});
}

bool Has_Digit_At_Both_Ends(const Text& w) {
    return InStr("0123456789", Left(w, 1)) > 0 && InStr("0123456789", Right(w, 1)) > 0;
}

// The cardinals, whose stems the endings of the noun tables do not give
// (kaksi: kahden, kahta; kolme: kolmea, kolmen; tuhat: tuhannen): rows 1 to 9,
// each written out; every form begins with the word's first letter.
struct Cardinal_Rows {
    const char* word;
    const char* rows[9];
};

constexpr Cardinal_Rows Cardinals[] = {
    {"yksi", {"yhden", "yksien", "yhdet", "yksi\xE4", "yhde", "yksi", "yht\xE4", "yhteen", "yksiin"}},
    {"kaksi", {"kahden", "kaksien", "kahdet", "kaksia", "kahde", "kaksi", "kahta", "kahteen", "kaksiin"}},
    {"kolme", {"kolmen", "kolmien", "kolmet", "kolmia", "kolme", "kolmi", "kolmea", "kolmeen", "kolmiin"}},
    {"nelj\xE4", {"nelj\xE4n", "neljien", "nelj\xE4t", "nelji\xE4", "nelj\xE4", "nelji", "nelj\xE4\xE4", "nelj\xE4\xE4n", "neljiin"}},
    {"viisi", {"viiden", "viisien", "viidet", "viisi\xE4", "viide", "viisi", "viitt\xE4", "viiteen", "viisiin"}},
    {"kuusi", {"kuuden", "kuusien", "kuudet", "kuusia", "kuude", "kuusi", "kuutta", "kuuteen", "kuusiin"}},
    {"seitsem\xE4n", {"seitsem\xE4n", "seitsemien", "seitsem\xE4t", "seitsemi\xE4", "seitsem\xE4", "seitsemi",
                      "seitsem\xE4\xE4", "seitsem\xE4\xE4n", "seitsemiin"}},
    {"kahdeksan", {"kahdeksan", "kahdeksien", "kahdeksat", "kahdeksia", "kahdeksa", "kahdeksi", "kahdeksaa",
                   "kahdeksaan", "kahdeksiin"}},
    {"yhdeks\xE4n", {"yhdeks\xE4n", "yhdeksien", "yhdeks\xE4t", "yhdeksi\xE4", "yhdeks\xE4", "yhdeksi", "yhdeks\xE4\xE4",
                     "yhdeks\xE4\xE4n", "yhdeksiin"}},
    {"kymmenen", {"kymmenen", "kymmenien", "kymmenet", "kymmeni\xE4", "kymmene", "kymmeni", "kymment\xE4",
                  "kymmeneen", "kymmeniin"}},
    {"sata", {"sadan", "satojen", "sadat", "satoja", "sada", "sadoi", "sataa", "sataan", "satoihin"}},
    {"tuhat", {"tuhannen", "tuhansien", "tuhannet", "tuhansia", "tuhanne", "tuhansi", "tuhatta", "tuhanteen",
               "tuhansiin"}},
};

}  // namespace

bool Cardinal_Word(std::string_view word) {
    const long blank = InStrRev(word, " ");
    const Text lw = LCase(blank > 0 ? Mid(Text(word), blank + 1) : Text(word));
    // ("yksi" has its rows here, but its noun stays in the nominative:
    // "yksi lapsi", "kaksi lasta".)
    if (lw == "yksi") return false;
    for (const Cardinal_Rows& c : Cardinals)
        if (lw == c.word) return true;
    return Compound_Numeral(lw);
}

namespace {

bool Cardinal_Forms(Engine& E, const Text& whole) {
    // The last word of a phrase ("kun kaksi"): the rows replace its letters
    // from the end, as they do for the word alone.
    const long blank = InStrRev(whole, " ");
    const Text w = blank > 0 ? Mid(whole, blank + 1) : whole;
    const Text lw = LCase(w);
    for (const Cardinal_Rows& c : Cardinals) {
        if (lw != c.word) continue;
        for (int r = 0; r < 9; ++r) E.Case_Form_Table[r + 1] = Mid(c.rows[r], 2, Len(c.rows[r]) - 1);
        E.Case_Form_Cut = Len(w) - 1;
        return true;
    }
    return false;
}

// The superlatives in -in (t\xE4rkein, uusin, pienin, suurin), whose forms are built on
// -imma-/-impa- (t\xE4rkeimm\xE4n, uusinta), and "paras" (parhaan, parasta);
// the noun tables read them as nouns in -in (puhelin: puhelimen).
constexpr std::string_view Superlatives_In =
    " t\xE4rkein nopein uusin pienin l\xE4hin alin ylin huonoin korkein vanhin pahin pisin lyhin helpoin vaikein "
    "yleisin kaunein viimeisin suurin ";

}  // namespace

bool Finnish_Superlative(const Engine& E, const Text& word) {
    const Text lw = LCase(word);
    return lw == "paras" || in_list(lw, Superlatives_In) || in_list(lw, E.Superlatives_Made);
}

namespace {

bool Superlative_Forms(Engine& E, const Text& whole) {
    // As for the cardinals, the last word of a phrase ("aika moni").
    const long blank = InStrRev(whole, " ");
    const Text lw = LCase(blank > 0 ? Mid(whole, blank + 1) : whole);
    // "moni" (many) inflects as the nouns in -i with a stem in -e (monen,
    // monta), not as those with a stem in -i.
    if (lw == "moni") {
        const char* rows[9] = {"nen", "nien", "net", "nia", "ne", "ni", "nta", "neen", "niin"};
        for (int r = 0; r < 9; ++r) E.Case_Form_Table[r + 1] = rows[r];
        E.Case_Form_Cut = 2;
        return true;
    }
    if (lw == "paras") {
        const char* rows[9] = {"rhaan", "rhaiden", "rhaat", "rhaita", "rhaa", "rhai", "rasta", "rhaaseen", "rhaisiin"};
        for (int r = 0; r < 9; ++r) E.Case_Form_Table[r + 1] = rows[r];
        E.Case_Form_Cut = 3;
        return true;
    }
    // "l\xE4mmin" has the strong "mm" only in its nominative and partitive
    // ("l\xE4mmint\xE4"), the stem "l\xE4mpim\xE4" elsewhere ("l\xE4mpim\xE4n").
    if (lw == "l\xE4mmin") {
        const char* rows[9] = {"mpim\xE4n", "mpimien", "mpim\xE4t", "mpimi\xE4", "mpim\xE4",
                               "mpimi",     "mmint\xE4", "mpim\xE4\xE4n", "mpimiin"};
        for (int r = 0; r < 9; ++r) E.Case_Form_Table[r + 1] = rows[r];
        E.Case_Form_Cut = 4;
        return true;
    }
    if (!in_list(lw, Superlatives_In) && !in_list(lw, E.Superlatives_Made)) return false;
    const bool back = lw.find_first_of("aou") != Text::npos;
    const Text a = back ? "a" : "\xE4";
    const Text rows[9] = {"imm" + a + "n", "impien", "imm" + a + "t", "impi" + a, "imm" + a,
                          "immi",          "int" + a, "imp" + a + a + "n", "impiin"};
    for (int r = 0; r < 9; ++r) E.Case_Form_Table[r + 1] = rows[r];
    E.Case_Form_Cut = 2;
    return true;
}

// Step 7: the special words up to "uma". True when one answered the word.
bool First_Special_Words(Engine& E, long kind, const Text& w) {
    const Text lw = LCase(w);
    if (kind == Nominal_Word && Cardinal_Forms(E, w)) return true;
    if (kind == Nominal_Word && Compound_Numeral_Forms(E, w)) return true;
    if (kind == Nominal_Word && Superlative_Forms(E, w)) return true;
    const bool k1 = kind == Nominal_Word;
    const bool k2 = kind == Verb_Word;
    if (lw == "min\xE4" || lw == "sin\xE4") {
        E.Case_Form_Table[1] = "inun";
        E.Case_Form_Cut = 3;
    } else if (lw == "me") {
        E.Case_Form_Table[1] = "meid\xE4n";
        E.Case_Form_Cut = 2;
    } else if (lw == "he") {
        E.Case_Form_Table[1] = "heid\xE4n";
        E.Case_Form_Cut = 2;
    } else if (lw == "h\xE4n") {
        E.Case_Form_Table[1] = "h\xE4nen";
        E.Case_Form_Cut = 3;
    } else if (lw == "n\xE4m\xE4") {
        Set_Rows(E, {"\xE4m\xE4", "\xE4iden", "\xE4m\xE4", "\xE4it\xE4", "\xE4i", "\xE4i", "\xE4m\xE4", "\xE4m\xE4",
                     "\xE4ihin"});
        E.Case_Form_Cut = 3;
    } else if (lw == "vantaa" || ends_with(w, "-vantaa")) {
        All_Rows(E, "taa");
        Set_Rows(E, {"taan", "taan"});
        E.Case_Form_Cut = 3;
    } else if (w == "beirut") {
        E.Case_Form_Table[1] = "rutin";
        E.Case_Form_Table[5] = "ruti";
        E.Case_Form_Table[6] = "ruti";
        E.Case_Form_Cut = 3;
    } else if (lw == "usa") {
        Colon_Forms(E, w);
        E.Case_Form_Cut = 3;
    } else if (Len(w) == 2 && w != "y\xF6" && InStr("aeiou", Right(w, 1)) > 0) {
        Set_Rows(E, {w + "n", w + "ien", w, w + "oja", w, w, w + "a", w + "een", w + "iin"});
        E.Case_Form_Cut = 2;
    } else if (Len(w) == 2 && w != "y\xF6") {
        Colon_Forms(E, w);
        E.Case_Form_Cut = 2;
    } else if (ends_with(w, "vanha")) {
        Set_Rows(E, {"anhan", "anhojen", "anhat", "anhoja", "anha", "anhoi", "anhaa", "anhaan", "anhoihin"});
        E.Case_Form_Cut = 4;
    } else if (lw == "tuo") {
        Set_Rows(E, {"tuon", "noiden", "tuot", "noita", "tuo", "noi", "tuota", "tuohon", "noihin"});
        E.Case_Form_Cut = 3;
    } else if (ends_with(w, " y\xF6") || lw == "y\xF6" || lw == "puoltay\xF6") {
        Set_Rows(E, {"y\xF6n", "\xF6iden", "y\xF6t", "\xF6it\xE4", "y\xF6", "\xF6i", "y\xF6t\xE4", "y\xF6h\xF6n",
                     "y\xF6hin"});
        E.Case_Form_Cut = 2;
    } else if (lw == "kerta") {
        Set_Rows(E, {"kerran", "kertojen", "kerta", "kertoja", "kerra", "kertoi", "kertaa", "kertaan", "kertoihin"});
        E.Case_Form_Cut = 5;
    } else if (k1 && w == "uusi") {
        // Row 4 is the partitive plural, row 7 the partitive singular.
        Set_Rows(E, {"uuden", "uusien", "uudet", "uusia", "uude", "uusi", "uutta", "uuteen", "uusiin"});
        E.Case_Form_Cut = 4;
    } else if (k1 && w == "t\xE4m\xE4") {
        Set_Rows(E, {"t\xE4m\xE4n", "t\xE4m\xE4n", "t\xE4m\xE4", "t\xE4t\xE4", "t\xE4", "t\xE4", "t\xE4t\xE4",
                     "t\xE4h\xE4n", "t\xE4m\xE4"});
        E.Case_Form_Cut = 4;
    } else if (k1 && in_list(Right(w, 5), " vasti v\xE4sti ")) {
        All_Rows(E, Right(w, 4));
        E.Case_Form_Cut = 4;
    } else if (k1 && ends_with(w, "\xE4rke\xE4")) {
        Set_Rows(E, {"rke\xE4n", "rkeiden", "rke\xE4t", "rkeit\xE4", "rke\xE4", "rke\xE4", "rke\xE4\xE4", "rke\xE4\xE4n",
                     "rkeihin"});
        E.Case_Form_Cut = 4;
    } else if (Has_Digit_At_Both_Ends(w)) {
        // A number; the empty word counts as one.
        All_Rows(E, Right(w, 3));
        E.Case_Form_Cut = Len(Right(w, 3));
    } else if (k2 && ends_with(w, "oida")) {
        Set_Rows(E, {"oi", "oi", "oitu", "oinut", "oineet", "oitiin", "oisi"});
        E.Case_Form_Cut = 4;
    } else if (k1 && w == "taksi") {
        Set_Rows(E, {"ksin", "ksien", "ksit", "kseja", "ksi", "ksei", "ksia", "ksiin", "kseihin"});
        E.Case_Form_Cut = 3;
    } else if (lw == "it\xE4" || ends_with(w, "-it\xE4")) {
        Set_Rows(E, {"id\xE4n", "itien", "id\xE4t", "iti\xE4", "id\xE4", "iti", "it\xE4\xE4", "it\xE4\xE4n", "itiin"});
        E.Case_Form_Cut = 3;
    } else if (k1 && ends_with(w, "uma")) {
        Set_Rows(E, {"uman", "umien", "umat", "umia", "uma", "umi", "umaa", "umaan", "umiin"});
        E.Case_Form_Cut = 3;
    } else {
        return false;
    }
    return true;
}

// Step 9: the special words after a trailing quote mark was removed. True
// when one answered the word; "joka" changes the word and goes on.
bool Last_Special_Words(Engine& E, long kind, Text& w) {
    const Text lw = LCase(w);
    if (lw == "kerta") {
        All_Rows(E, "taa");
        E.Case_Form_Cut = 2;
    } else if (lw == "kertaa") {
        All_Rows(E, "ta");
        E.Case_Form_Cut = 3;
    } else if (in_list(lw, " suomen englannin ranskan saksan ruotsin ven\xE4j\xE4n ")) {
        All_Rows(E, Right(w, 3));
        E.Case_Form_Cut = 3;
    } else if (kind == Nominal_Word && ends_with(w, ":")) {
        w.pop_back();
        All_Rows(E, Right(w, 3));
        E.Case_Form_Cut = Len(Right(w, 3));
    } else if (kind == Verb_Word && Len(w) < 4) {
        All_Rows(E, Right(w, 3));
        E.Case_Form_Table[9].clear();
        // The rows are the whole verb: the cut never exceeds it.
        E.Case_Form_Cut = Len(w);
    } else if (lw == "joka") {
        for (long i = 1; i <= E.Output_Index; ++i)
            DO(if (E.slot(i) == "joka") E.slot(i) = "jokainen");
        w = "jokainen";
        return false;
    } else {
        return false;
    }
    return true;
}

// Words used in the plural only, by their ending, with the ending of their
// singular: their forms are the plural forms of the singular ("kasvot":
// kasvojen, kasvoja, kasvoi-ssa, kasvoihin; "aurinkolasit" as "lasi").
struct Plural_Only_Word {
    const char* plural;
    const char* singular;
};
constexpr Plural_Only_Word Plural_Only_Words[] = {
    {"aivot", "aivo"},     {"kasvot", "kasvo"},     {"farkut", "farkku"},   {"messut", "messu"},
    {"shortsit", "shortsi"}, {"korut", "koru"},      {"lasit", "lasi"},     
    {"viikset", "viiksi"}, {"portaat", "porras"},   {"tikkaat", "tikas"},   {"jaiset", "jainen"},
    {"vaatteet", "vaate"}, {"pihdit", "pihti"},      {"rillit", "rilli"},
};

// Words used in the plural only whose singular the rows do not inflect as
// they do: the genitive, the partitive, the plural stem and the illative.
struct Plural_Only_Forms_Row {
    const char* plural;
    const char* forms[4];
};
constexpr Plural_Only_Forms_Row Plural_Only_Rows[] = {
    {"sakset", {"saksien", "saksia", "saksi", "saksiin"}},
    {"h\xE4\xE4t", {"h\xE4iden", "h\xE4it\xE4", "h\xE4i", "h\xE4ihin"}},
    {"bileet", {"bileiden", "bileit\xE4", "bilei", "bileisiin"}},
};

// The forms of a word used in the plural only, from the plural forms of its
// singular; every row replaces the word's last part (after its first blank)
// whole. False when the word is none of them.
// The rows of `last`, a nominative plural, from the plural forms of
// `singular`: every row replaces `last` whole. With `check` only where the
// singular's own nominative plural is `last` (in any capitals). False, the
// table undefined, where none is made.
bool Plural_Rows_Of(Engine& E, const Text& last, Text singular, bool check) {
    long kind = Nominal_Word;
    Make_Finnish_Case_Forms(E, kind, singular);
    if (E.Case_Form_Cut > Len(singular)) return false;
    const Text stem = Left(singular, Len(singular) - E.Case_Form_Cut);
    if (E.Case_Form_Table[2].empty() || E.Case_Form_Table[6].empty()) return false;
    if (check && LCase(stem + E.Case_Form_Table[3]) != LCase(last)) return false;
    const Text genitive = stem + E.Case_Form_Table[2];
    const Text partitive = stem + E.Case_Form_Table[4];
    const Text plural_stem = stem + E.Case_Form_Table[6];
    const Text illative = stem + E.Case_Form_Table[9];
    E.Case_Form_Table.Size(10);
    Set_Rows(E, {genitive, genitive, last, partitive, plural_stem, plural_stem, partitive, illative, illative});
    E.Case_Form_Cut = Len(last);
    return true;
}

bool Plural_Only_Forms(Engine& E, const Text& word) {
    const long blank = InStr(word, " ");
    const Text last = blank > 0 ? Mid(word, blank + 1) : word;
    const Text lw = LCase(last);
    for (const Plural_Only_Forms_Row& p : Plural_Only_Rows) {
        if (!ends_with(lw, p.plural)) continue;
        const Text head = Left(last, Len(last) - Len(Text(p.plural)));
        const Text genitive = head + p.forms[0], partitive = head + p.forms[1], stem = head + p.forms[2];
        const Text illative = head + p.forms[3];
        Set_Rows(E, {genitive, genitive, last, partitive, stem, stem, partitive, illative, illative});
        E.Case_Form_Cut = Len(last);
        return true;
    }
    for (const Plural_Only_Word& p : Plural_Only_Words) {
        const Text plural = p.plural;
        if (!ends_with(lw, plural)) continue;
        return Plural_Rows_Of(E, last, Left(last, Len(last) - Len(plural)) + p.singular, false);
    }
    return false;
}

// A nominative plural that the dictionary gives as the word itself
// ("ihmiset" people, "vanhemmat" parents, "keng\xE4t" shoes, "Yhdysvallat"):
// its forms are the plural forms of its singular ("ihmisiss\xE4",
// "vanhempia", "kenkiin", "Yhdysvalloissa"), not those of a word in -t
// ("ihmisetiss\xE4"). The singular is found from the plural's ending and
// taken only where its own nominative plural is the word: -iset of -inen,
// -kset of -s ("yritykset" yritys), -et of -i, -mmat of -mpi, and a weak
// grade before the vowel and "t" of the strong one ("keng\xE4t" kenk\xE4,
// "vallat" valta, "sukat" sukka). A word in -ut/-yt (olut, lyhyt, kuollut)
// is left to its own rows, as is one whose "t" follows a consonant or "v"
// (kev\xE4t).
bool Nominative_Plural_Forms(Engine& E, const Text& word, Text* found = nullptr) {
    const long blank = InStr(word, " ");
    const Text last = blank > 0 ? Mid(word, blank + 1) : word;
    const Text lw = LCase(last);
    const long n = Len(lw);
    if (n < 5 || !ends_with(lw, "t") || InStr("aeiou\xE4\xF6y", Mid(lw, n - 1, 1)) == 0) return false;
    std::vector<Text> singulars;
    const Text head = Left(last, n - 1);  // the word less its "t"
    if (ends_with(lw, "iset")) singulars.push_back(Left(last, n - 3) + "nen");
    if (ends_with(lw, "kset")) singulars.push_back(Left(last, n - 4) + "s");
    // (-et of -i after a consonant and "s" or after a vowel and "l", "n" or
    // "r": "lapset", "kielet", "pienet"; a loan word in -et is none:
    // "preset".)
    if (ends_with(lw, "et") && n >= 5) {
        const Text c = Mid(lw, n - 2, 1);
        const bool vowel_before = InStr("aeiou\xE4\xF6y", Mid(lw, n - 3, 1)) > 0;
        if ((c == "s" && !vowel_before) || (InStr("lnr", c) > 0 && vowel_before))
            singulars.push_back(Left(last, n - 2) + "i");
    }
    if (ends_with(lw, "mmat") || ends_with(lw, "mm\xE4t")) singulars.push_back(Left(last, n - 4) + "mpi");
    if (!ends_with(lw, "ut") && !ends_with(lw, "yt")) {
        static constexpr const char* Strong_Grades[][2] = {
            {"ng", "nk"}, {"ll", "lt"}, {"nn", "nt"}, {"rr", "rt"}, {"mm", "mp"},
            {"k", "kk"},  {"p", "pp"},  {"t", "tt"},  {"d", "t"},
        };
        const Text before_vowel = Left(head, Len(head) - 1);
        const Text vowel = Right(head, 1);
        for (const auto& g : Strong_Grades) {
            if (!ends_with(LCase(before_vowel), g[0])) continue;
            // (A single consonant only after a vowel: "sukat", not "kissat".)
            if (Len(g[0]) == 1 && InStr("aeiou\xE4\xF6y", Mid(LCase(before_vowel), Len(before_vowel) - 1, 1)) == 0) break;
            singulars.push_back(Left(before_vowel, Len(before_vowel) - Len(g[0])) + g[1] + vowel);
            break;
        }
    }
    // (Last, for a long word, a compound or a loan word, a singular in a, \xE4,
    // o, \xF6 or i without a grade to change, whose nominative plural adds the
    // "t" alone: "hammasproteesit" proteesi, "olympiakisat" kisa,
    // "veronmaksajat" veronmaksaja; not a stem in "e", "vaatteet", whose
    // singular is "vaate", nor a word in -ut/-yt or "v" and a vowel, kev\xE4t.)
    if (n >= 8 && InStr(lw, " ") == 0 && InStr("a\xE4o\xF6i", Mid(lw, n - 1, 1)) > 0 && Mid(lw, n - 2, 1) != "v")
        singulars.push_back(head);
    for (const Text& singular : singulars) {
        if (!Plural_Rows_Of(E, last, singular, true)) continue;
        if (found != nullptr) *found = singular;
        return true;
    }
    E.Case_Form_Table.Size(10);
    E.Case_Form_Cut = 0;
    return false;
}

// A word whose vowels are all e and i (sentti, bensiini, liikenne, entinen)
// takes the front vowels in its endings (senttej\xE4, liikenteit\xE4), as the
// rows it shares with words of its ending may have the back ones. A word
// with a, o or u in it keeps its rows: a compound whose last part has only e
// and i (lautapeli, aviomies) takes the front vowels of that part, a loan
// word (kaapeli) the back ones, and the letters alone do not tell them apart.
void Give_Rows_The_Word_Harmony(Engine& E, const Text& word) {
    const Text lower = LCase(word);
    const Text last = Mid(lower, InStrRev(Replace(lower, "-", " "), " ") + 1);
    if (E.Case_Form_Cut >= Len(last)) return;
    if (last.find_first_of("aou\xE4\xF6y") != Text::npos) return;
    for (long i = 1; i <= 9; ++i) {
        for (char& c : E.Case_Form_Table[i]) {
            if (c == 'a') c = '\xE4';
            else if (c == 'o') c = '\xF6';
            else if (c == 'u') c = 'y';
        }
    }
}

// A word of two syllables in "a" whose first syllable has a, e or i (sama,
// kirja, herra, aika, raaka) takes "o" before the plural "i" (samoja,
// kirjojen, herroihin): the row its last three letters find may be that of a
// longer word in "-ia" (muutama, samia). The rows of the plural are mended
// where they give the "i" alone.
void Give_Two_Syllable_A_Word_Its_O(Engine& E, const Text& word) {
    const Text lower = LCase(word);
    const Text last = Mid(lower, InStrRev(Replace(lower, "-", " "), " ") + 1);
    const long n = Len(last);
    if (n < 3 || E.Case_Form_Cut >= n || !ends_with(last, "a")) return;
    auto vowel = [](char c) { return InStr("aeiouy\xE4\xF6", Text(1, c)) > 0; };
    long i = 0;
    while (i < n && !vowel(last[static_cast<size_t>(i)])) ++i;
    if (i >= n || InStr("aei", Text(1, last[static_cast<size_t>(i)])) == 0) return;
    const char first = last[static_cast<size_t>(i)];
    ++i;
    if (i < n && (last[static_cast<size_t>(i)] == first || last[static_cast<size_t>(i)] == 'i' ||
                  last[static_cast<size_t>(i)] == 'u'))
        ++i;
    const long consonants = i;
    while (i < n - 1 && !vowel(last[static_cast<size_t>(i)])) ++i;
    if (i == consonants || i != n - 1) return;
    auto& t = E.Case_Form_Table;
    if (!ends_with(t[4], "ia")) return;
    t[4] = Left(t[4], Len(t[4]) - 2) + "oja";
    if (ends_with(t[2], "ien")) t[2] = Left(t[2], Len(t[2]) - 3) + "ojen";
    if (ends_with(t[6], "i")) t[6] = Left(t[6], Len(t[6]) - 1) + "oi";
    if (ends_with(t[9], "iin")) t[9] = Left(t[9], Len(t[9]) - 3) + "oihin";
}

// A capital and then small letters, as a name of one word is written.
bool Name_Letters(const Text& word) {
    if (word.empty() || word[0] < 'A' || word[0] > 'Z') return false;
    for (size_t i = 1; i < word.size(); ++i)
        if (word[i] < 'a' || word[i] > 'z') return false;
    return true;
}

// A name of one word, a capital and then small letters, that ends in a
// consonant other than those Finnish words end in (n, s, t, l, r), or in two
// consonants ("Tom", "Jack", "Matt", "John"; not "Klaus", nor an
// abbreviation without a vowel, "Mr"), or in -vin, -tin, -lin, -rin, -ian.
bool Foreign_Consonant_Name(const Text& word) {
    const long n = Len(word);
    if (n < 2 || !Name_Letters(word)) return false;
    auto consonant = [](char c) { return Text("aeiouy").find(c) == Text::npos; };
    // (A title without a vowel, "Mr", "Dr", is an abbreviation.)
    if (LCase(word).find_first_of("aeiouy") == Text::npos) return false;
    const char last = word[static_cast<size_t>(n - 1)];
    if (!consonant(last)) return false;
    if (Text("nstlr").find(last) == Text::npos) return true;
    // Names in -vin, -tin, -lin, -rin and -ian (Kevin, Justin, Colin, Erin,
    // Brian), which the Finnish nouns in -in would give the stem in -ime
    // ("Kevimelle").
    if (n >= 4 && in_list(Right(word, 3), " vin tin lin rin ian ")) return true;
    return consonant(word[static_cast<size_t>(n - 2)]);
}

// A name of one word, a capital and then small letters, that ends in a
// consonant and "y" and has a back vowel, which no Finnish word of that end
// has ("Harry", "Lucy"; not "Tietty", "Kenny", whose front endings the
// paradigms give).
bool Foreign_Y_Name(const Text& word) {
    const long n = Len(word);
    if (n < 3 || !Name_Letters(word) || word[static_cast<size_t>(n - 1)] != 'y') return false;
    if (LCase(word).find_first_of("aou") == Text::npos) return false;
    return Text("aeiouy").find(word[static_cast<size_t>(n - 2)]) == Text::npos;
}

// A name of one word, a capital and then small letters, that ends in a, o or
// u after a single t, k or p or after nt, lt or rt, and is no Finnish given
// name nor a Finnish compound place name: a foreign name, which keeps its
// consonants in every form ("Toronto" Torontossa, "Osaka" Osakassa, "Malta"
// Maltan), where a Finnish word would weaken them ("Pekka" Pekalle, "Lieto",
// "Lappeenranta" Lappeenrannassa).
bool Foreign_Vowel_Name(const Engine& E, const Text& word) {
    const long n = Len(word);
    if (n < 4 || !Name_Letters(word)) return false;
    const char last = word[static_cast<size_t>(n - 1)];
    const char stop = word[static_cast<size_t>(n - 2)];
    const char before = word[static_cast<size_t>(n - 3)];
    if (Text("aou").find(last) == Text::npos || Text("tkp").find(stop) == Text::npos) return false;
    const bool vowel_before = Text("aeiouy").find(before) != Text::npos;
    if (!vowel_before && !(stop == 't' && Text("nlr").find(before) != Text::npos)) return false;
    const Text lower = LCase(word);
    if (E.Finnish_Male_Names.Has_Lower_Case_Word(lower) || E.Finnish_Female_Names.Has_Lower_Case_Word(lower)) return false;
    for (const char* part : {"ranta", "kunta", "pelto", "rinta", "lieto"})
        if (ends_with(lower, part)) return false;
    // The name as the English text writes it (a Finnish word with a capital
    // at the start of the sentence, "Sota", is none).
    for (long i = 1; i <= E.Source_Count; i += 2)
        if (E.Source_Tokens[i] == word) return true;
    return false;
}

// A name of one word, a capital and then small letters, that ends in a
// consonant and an "e" and stands as written in the English text (also
// with "'s"): a name
// whose "e" is the last vowel of the stem as in "Kalle" ("Kate" Katen,
// Katelle, Kateen, "Steve" Steve\xE4), not the stem in -ee- and the
// strengthened consonant of the Finnish nouns in -e ("kate" katteen).
bool Foreign_E_Name(const Engine& E, const Text& word) {
    const long n = Len(word);
    if (n < 4 || !Name_Letters(word) || word.back() != 'e') return false;
    if (Text("aeiouy").find(word[static_cast<size_t>(n - 2)]) != Text::npos) return false;
    for (long i = 1; i <= E.Source_Count; i += 2)
        if (E.Source_Tokens[i] == word || E.Source_Tokens[i] == word + "'s") return true;
    return false;
}

// A phrase of time whose first word is a demonstrative in the essive,
// inessive or adessive or "viime"/"ensi", and whose last word is in one of
// those cases ("t\xE4n\xE4 vuonna", "t\xE4ll\xE4 viikolla", "ensi kes\xE4n\xE4"), in lower case.
bool Time_Phrase_In_Its_Case(const Text& lower) {
    const size_t blank = lower.find(' ');
    if (blank == Text::npos || lower.find(' ', blank + 1) != Text::npos) return false;
    if (!in_list(lower.substr(0, blank), " t\xE4n\xE4 t\xE4ss\xE4 t\xE4ll\xE4 viime ensi ")) return false;
    return ends_in_list(lower, 2, " na n\xE4 ") || ends_in_list(lower, 3, " ssa ss\xE4 lla ll\xE4 ");
}

// An ordinal in -s, in lower case: "kolmas" to "yhdeks\xE4s", "kymmenes",
// "sadas", "tuhannes", alone or as the last part of a word ("viimeinen
// kolmas" aside: the blank ends the word before it).
bool Ordinal_In_S(const Text& lower) {
    for (const char* ordinal : {"kolmas", "nelj\xE4s", "viides", "kuudes", "seitsem\xE4s", "kahdeksas", "yhdeks\xE4s",
                                "kymmenes", "sadas", "tuhannes"})
        if (ends_with(lower, ordinal)) {
            const size_t before = lower.size() - std::char_traits<char>::length(ordinal);
            return before == 0 || lower[before - 1] == ' ' || lower[before - 1] == '-';
        }
    return false;
}

}  // namespace

void Make_Finnish_Case_Forms(Engine& E, long word_kind, Text& word) {
    // 1.
    E.Yield();
    // 2. A fresh table; a defined cut, so that nothing of the previous call
    //    survives (a word that no step gives a cut keeps its whole length).
    E.Case_Form_Table.Size(10);
    E.Case_Form_Cut = 0;
    // 3. The special words.
    const Text lw = LCase(word);
    // Special word 1: invariable words whose row 1 gives the word itself.
    if (lw == "yli") {
        E.Case_Form_Table[1] = "i";
        E.Case_Form_Cut = 1;
        return;
    }
    if (lw == "ett\xE4") {
        E.Case_Form_Table[1] = "\xE4";
        E.Case_Form_Cut = 1;
        return;
    }
    if (in_list(lw, " yht\xE4\xE4n kovin hyvin noin ")) {
        E.Case_Form_Table[1] = "n";
        E.Case_Form_Cut = 1;
        return;
    }
    // (Special word 2 is gone: "suurin" declines as the superlative it is,
    // suurimman, not as "suurempi".)
    // Special word 3: a capitalised name in "ton" (Boston, Washington), a
    // foreign name on a stem in -i: Bostonin, Bostonissa, Bostonia,
    // Bostoniin; its "o" keeps the endings back-vowelled.
    if (capitalised(word) && ends_with(word, "ton")) {
        Set_Rows(E, {"onin", "onien", "onit", "oneja", "oni", "onei", "onia", "oniin", "oneihin"});
        E.Case_Form_Cut = 2;
        return;
    }
    // Special word 3b: a capitalised foreign name that ends in a consonant
    // no Finnish word ends in, or in two consonants (Tom, Jack, Fred, Matt,
    // John): the same stem in -i in every row (Tomin, Tomia, Tomille,
    // Tomiin), in the name's own vowel harmony (Fredi\xE4).
    if (Foreign_Consonant_Name(word)) {
        Set_Rows(E, {"in", "ien", "it", "eja", "i", "ei", "ia", "iin", "eihin"});
        Give_Rows_The_Word_Harmony(E, word);
        return;
    }
    // Special word 3c: a capitalised foreign name with a back vowel and a
    // consonant and "y" at its end (Harry, Lucy, Gary): the endings on the
    // name as it is, in the back vowels, the illative lengthening the "y"
    // (Harryn, Harrya, Harryyn, Harryja).
    if (Foreign_Y_Name(word)) {
        Set_Rows(E, {"yn", "yjen", "yt", "yja", "y", "yi", "ya", "yyn", "yihin"});
        E.Case_Form_Cut = 1;
        return;
    }
    // Special word 3d: a foreign name in a, o or u after a consonant that a
    // Finnish word would weaken: the endings on the name as it is (Torontossa,
    // Torontoon, Osakan, Maltalle).
    if (word_kind == Nominal_Word && Foreign_Vowel_Name(E, word)) {
        const Text v(1, word.back());
        Set_Rows(E, {v + "n", "ojen", v + "t", "oja", v, "oi", v + "a", v + v + "n", "oihin"});
        E.Case_Form_Cut = 1;
        return;
    }
    // Special word 3f: a foreign name in a consonant and "e" (Kate, Jane,
    // Steve, George, Seattle): the endings on the name as it is, in the
    // name's own vowel harmony (Katen, Katea, Kateen, Mike\xE4).
    if (word_kind == Nominal_Word && Foreign_E_Name(E, word)) {
        Set_Rows(E, {"en", "ejen", "et", "eja", "e", "ei", "ea", "een", "eihin"});
        E.Case_Form_Cut = 1;
        Give_Rows_The_Word_Harmony(E, word);
        return;
    }
    // Special word 3e: an ordinal in -s (kolmas, nelj\xE4s, kymmenes, sadas),
    // also as the last part of a word: the stem in -nne-, -nte- and -nsi-
    // (kolmannen, kolmatta, kolmanteen, kolmansia), in the word's harmony.
    if (word_kind == Nominal_Word && Ordinal_In_S(lw)) {
        const Text a = lw.find_first_of("aou") == Text::npos ? "\xE4" : "a";
        Set_Rows(E, {"nnen", "nsien", "nnet", "nsi" + a, "nne", "nsi", "tt" + a, "nteen", "nsiin"});
        E.Case_Form_Cut = 1;
        return;
    }
    // Special word 4: invariable words; also a phrase of time that is in its
    // case already ("t\xE4n\xE4 iltana", "t\xE4ss\xE4 kuussa", "viime viikolla"), which
    // no ending follows ("En juo t\xE4n\xE4 iltana", not "iltanaa").
    if (Time_Phrase_In_Its_Case(lw)) {
        All_Rows(E, Right(word, 2));
        E.Case_Form_Cut = Len(Right(word, 2));
        return;
    }
    // ("kuin" takes no ending either, also as the last word of a phrase:
    // "v\xE4hemm\xE4n kuin".)
    if (in_list(word, " kunnon paljon ainoa ja tai eri t\xE4ytyy kuin ") || ends_with(word, " Drive") ||
        ends_with(lw, " kuin")) {
        All_Rows(E, Right(word, 2));
        E.Case_Form_Cut = Len(Right(word, 2));
        return;
    }
    // Special word 5 (the verb path may write these rows again).
    if (LCase(word) == "t\xE4yty\xE4") {
        E.Case_Form_Table[1] = "yty";
        E.Case_Form_Table[2] = "ytyi";
    }
    // Special word 6.
    if (LCase(word) == "joka") word = "jokainen";
    if (LCase(word) == "vaatteet") word = "vaate";
    if (ends_with(word, " lis\xE4\xE4")) word.pop_back();
    // Special word 7.
    if (First_Special_Words(E, word_kind, word)) return;
    // Special word 8.
    if (ends_with(word, "\"")) word.pop_back();
    // Special word 9.
    if (Last_Special_Words(E, word_kind, word)) return;
    // 4.
    if (word_kind == Nominal_Word) {
        if (lw != "housut" && (Plural_Only_Forms(E, word) || Nominative_Plural_Forms(E, word))) return;
        Nominal_Call call;
        Select_And_Fill_Paradigm_Row(E, call, word);
        Case_Form_Corrections_First_Run(E, call, word);
        Case_Form_Corrections_Second_Run(E, call, word);
        if (!Case_Form_Corrections_Third_Run(E, call, word)) Finish_Nominal_Forms(E, call, word);
        Give_Rows_The_Word_Harmony(E, word);
        Give_Two_Syllable_A_Word_Its_O(E, word);
    } else if (word_kind == Verb_Word) {
        Make_Finnish_Verb_Forms(E, word);
    }
}

Text Case_Form(const Engine& E, const Text& word, long row) {
    const Text r = E.Case_Form_Table.Get_Or(row, "");
    if (E.Case_Form_Cut >= Len(word)) return r;
    return Left(word, Len(word) - (E.Case_Form_Cut < 0 ? 0 : E.Case_Form_Cut)) + r;
}

Text Singular_Of_Nominative_Plural(Engine& E, const Text& word) {
    const Arr<Text> table = E.Case_Form_Table;
    const long cut = E.Case_Form_Cut;
    Text singular;
    if (!Nominative_Plural_Forms(E, word, &singular)) singular.clear();
    E.Case_Form_Table = table;
    E.Case_Form_Cut = cut;
    return singular;
}

bool Partitive_Plural_Of_I_Word(Engine& E, const Text& word, const Text& headword) {
    const Text w = LCase(word), h = LCase(headword);
    if (any(!ends_with(h, "i"), Len(h) < 3, w != h + "a" && w != h + "\xE4")) return false;
    const Arr<Text> table = E.Case_Form_Table;
    const long cut = E.Case_Form_Cut;
    Text base = h;
    Make_Finnish_Case_Forms(E, Nominal_Word, base);
    const bool plural = !E.Case_Form_Table.Get_Or(7, "").empty() && !E.Case_Form_Table.Get_Or(4, "").empty() &&
                        Case_Form(E, base, 7) != w && Case_Form(E, base, 4) == w;
    E.Case_Form_Table = table;
    E.Case_Form_Cut = cut;
    return plural;
}

}  // namespace kv
