// Stage 1: derivatives, comparatives, infinitives and partitives; the end of
// the first stretch of the rule list.
#include "finnish_analysis/stage_1/stage_1.h"

#include "finnish_analysis/analyser/noun_stems.h"

#include "english_finnish/finnish_word_forms.h"
#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

namespace {

// After the hit the previous word's mark is two slots down.
Flow Plural_After_Numeral(Engine& E) {
    if (mark_before(E, 2) == "Nu") E.Plural_Flag = 1;
    return Flow::Finished;
}

Flow Partitive_Plural_Or_After_Numeral(Engine& E) {
    if (E.Word_Class < 3 && Partitive_Plural_Of_I_Word(E, E.Current_Word, E.Headword)) E.Plural_Flag = 1;
    return Plural_After_Numeral(E);
}

const Row Rows[] = {
    {.n = 1, .list = " lainen l\xE4inen ", .look = {{{6, ""}}}},
    {.n = 2, .list = " laisesta l\xE4isest\xE4 ", .look = {{{5, "nen"}, {8, ""}}}, .pending = "from"},
    {.n = 3, .list = " ilaisesta il\xE4isest\xE4 ", .look = {{{9, ""}}}, .pending = "from"},
    {.n = 4, .list = " laisen l\xE4isen ", .look = {{{6, ""}}}, .genitive = true},
    {.n = 5, .list = " lisen ", .look = {{{3, "nen"}}}, .genitive = true},
    {.n = 6, .list = " massa m\xE4ss\xE4 ", .look = {{{5, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         E.Ing_Form_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 7, .list = " laita l\xE4it\xE4 ", .look = {{{3, "s"}}}, .plural = 1},
    {.n = 8, .list = " kainta k\xE4int\xE4 ", .look = {{{6, "as"}}}, .plural = 1},
    {.n = 9, .list = " eaa e\xE4\xE4 ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 10, .list = " neet ", .look = {{{4, "a"}, {4, "da"}}}, .verb_form = 2},
    {.n = 11, .list = " teisiin ", .look = {{{7, "de"}}}, .pending = "to", .plural = 1},
    {.n = 12, .list = " pettu petty ", .look = {{{4, "paa"}}}, .verb_form = 3},
    {.n = 13, .list = " mansa m\xE4ns\xE4 ", .look = {{{5, "a"}}},
     .then = [](Engine& E) {
         Verb_Form(E, 2);
         E.Word_Class = 5;
         E.Pending_Word = E.Possessor_Pronoun;
         return Flow::Finished;
     }},
    {.n = 14, .list = " mista mist\xE4 ", .match = Match::Part, .look = {{{4, "a"}}}, .pending = "from", .plural = 1},
    // A -minen noun only when its English is an -ing word.
    {.n = 14, .list = " mista mist\xE4 ", .match = Match::Part, .look = {{{3, "nen"}}},
     .then = [](Engine& E) {
         const Text s = slot(E);
         if (any(ends_with(s, "ing"), InStr(s, "ing ") > 0)) {
             E.Word_Class = 2;
             return Flow::Finished;
         }
         Withdraw(E);
         return Flow::Go_On;
     }},
    {.n = 15, .list = " sta st\xE4 ", .look = {{{2, ""}}}, .pending = "", .plural = 1},
    // (Not the weak stem of an e-stem noun that is also a noun in -e of its
    // own: "vuodesta" is of "vuosi", "vuode" makes "vuoteesta". Nor a single
    // letter, which takes its case after a colon: "osta" is the imperative
    // of "ostaa", buy, not "from the o".)
    {.n = 15, .list = " sta st\xE4 ",
     .when = [](Engine& E) { return Len(E.Current_Word) > 4 && !Stem_Of_Another_Noun(E, 3); },
     .look = {{{3, ""}}}, .pending = "from"},
    // (Ours, rows 16 and 23: a noun's or an adjective's only. A plural case
    // took a verb's stem or past of the same letters: "sanojen" sano,
    // "sanoista" sanoi, for "sana".)
    {.n = 16, .list = " jen ", .look = {{{3, ""}}}, .guard = Guard::Not_Verb, .plural = 1, .genitive = true},
    {.n = 17, .list = " nee ", .look = {{{2, "na"}}}, .plural = 1},
    {.n = 17, .list = " nee ", .look = {{{3, "da"}, {2, "taa"}, {3, "a"}}}, .word_class = 8,
     .prefix = "will probably "},
    {.n = 18, .list = " aisessa \xE4isess\xE4  ", .look = {{{5, "nen"}}}, .pending = "in"},
    {.n = 19, .list = " tettaisi tett\xE4isi ", .look = {{{7, "a"}, {7, "aa"}}}, .guard = Guard::Verb,
     .pending = "would be", .verb_form = 2},
    {.n = 20, .list = " aisi \xE4isi  ", .look = {{{1, "ta"}}}, .verb_form = 1},
    {.n = 21, .list = " sut syt ", .match = Match::Part, .look = {{{3, "ta"}}}, .verb_form = 2},
    {.n = 22, .list = " tti ", .look = {{{1, "aa"}}}, .verb_form = 1},
    {.n = 23, .list = " ista ist\xE4 ", .look = {{{3, ""}}}, .guard = Guard::Not_Verb, .pending = "from"},
    {.n = 24, .list = " naista n\xE4ist\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 25, .list = " mman mm\xE4n ", .look = {{{4, "n"}, {3, "pi"}}}, .genitive = true},
    {.n = 26, .list = " mman mm\xE4n mmat mm\xE4t mmin ", .look = {{{3, "pi"}, {4, "n"}}}},
    {.n = 27, .list = " maan m\xE4\xE4n ",
     .look = {{{4, "a"}, {6, "ata"}, {6, "hda"}, {5, "ta"}, {5, "taa"}, {5, "la"}}}, .guard = Guard::Verb,
     .pending = "to"},
    {.n = 28, .list = " maan m\xE4\xE4n ", .look = {{{2, ""}}}, .guard = Guard::Class_5, .pending = "to"},
    {.n = 29, .list = " in ", .when = [](Engine& E) { return !ends_one_of(E.Current_Word, " iin "); },
     .look = {{{2, ""}}}, .genitive = true},
    // The first word has no previous word: the row does not apply there.
    {.n = 30, .list = " vat v\xE4t ",
     .when = [](Engine& E) { return E.Output_Index > 1 && in_list(previous_word(E), " he ne "); },
     .look = {{{3, "a"}}},
     .then = [](Engine& E) {
         if (E.Word_Class == 3) return Flow::Finished;
         Withdraw(E);
         return Flow::Go_On;
     }},
    {.n = 31, .list = " ksia ksi\xE4 ", .look = {{{4, "s"}}}, .plural = 1},
    {.n = 32, .list = " ta t\xE4 ", .look = {{{1, "taa"}}}},
    {.n = 33, .list = " a \xE4 ", .match = Match::Part,
     .when = [](Engine& E) { return all(!has_code(E, "78"), E.Output_Index > 2); }, .look = {{{1, ""}}},
     .then = Partitive_Plural_Or_After_Numeral},
    {.n = 34, .list = " ia i\xE4 ", .when = [](Engine& E) { return E.Output_Index > 2; }, .look = {{{1, ""}}},
     .then = Partitive_Plural_Or_After_Numeral},
};

}  // namespace

// Rule of our own. The superlative in -in of an adjective of the dictionary
// ("iso-in" iso, "pien-in" pieni, "kylm-in" kylm\xE4, "heiko-in" heikko, "kaune-in" kaunis,
// "nope-in" nopea, "hita-in" hidas, "lyhy-in" lyhyt) is that adjective's
// English superlative ("biggest", "easiest", "most beautiful"). The later
// rules read the letters as the positive ("pienin" small), a genitive, or a
// verb's past person ("helpoin" helpota). A numeral's instructive ("kaksin"),
// an adjective's genitive in -in ("anonyymin") and the instructives of a
// pair ("paljain jaloin") are none; a verb's past person ("l\xF6ysin" found)
// is read before it.
namespace {

// The adjective whose superlative stem is x ("kaune" kaunis, "nope" nopea),
// its slot set to the English superlative; a genitive in -in of an adjective
// in -i that keeps it is none when in_in.
Flow Superlative_Of_Stem(Engine& E, const Text& word, const Text& x, bool in_in) {
    const char last = x.back();
    const bool back = InStr(word, "a") > 0 || InStr(word, "o") > 0 || InStr(word, "u") > 0;
    const Text a = back ? "a" : "\xE4";
    const auto vowel = [](char c) { return InStr("aeiouy\xE4\xF6", Text(1, c)) > 0; };
    // The strong grade of a single k, p or t before the last vowel, after a
    // vowel or l, r, h, m, n ("heiko" heikko, "helpo" helppo).
    const auto strong = [&](const Text& s) {
        const long m = Len(s);
        if (m < 3 || !vowel(s.back())) return Text();
        const char c = s[static_cast<size_t>(m - 2)];
        const char before = s[static_cast<size_t>(m - 3)];
        if ((c != 'k' && c != 'p' && c != 't') || (!vowel(before) && InStr("lrhmn", Text(1, before)) == 0)) return Text();
        return Left(s, m - 1) + Text(1, c) + Right(s, 1);
    };
    std::vector<Text> positives;
    if (vowel(last)) {
        positives.push_back(x);
        positives.push_back(strong(x));
    } else {
        positives.push_back(x + "i");
        positives.push_back(x + a);
        // (And an adjective in -yt/-ut whose vowel the superlative drops:
        // "lyh-in" lyhyt.)
        positives.push_back(x + (back ? "ut" : "yt"));
    }
    if (last == 'e') {
        positives.push_back(Left(x, Len(x) - 1) + "is");
        positives.push_back(x + a);
    }
    if (last == 'a' || last == '\xE4') {
        Text s = Left(x, Len(x) - 1);
        const long m = Len(s);
        if (m >= 2 && s[static_cast<size_t>(m - 1)] == 't' && vowel(s[static_cast<size_t>(m - 2)])) s = Left(s, m - 1) + "d";
        else if (m >= 3 && s[static_cast<size_t>(m - 1)] == s[static_cast<size_t>(m - 2)] && InStr("kpt", Right(s, 1)) > 0)
            s = Left(s, m - 1);
        positives.push_back(s + Text(1, last) + "s");
    }
    if (last == 'u' || last == 'y') positives.push_back(x + "t");
    for (const Text& positive : positives) {
        if (positive.empty() || in_list(positive, " yksi kaksi kolme kuusi ")) continue;
        E.Current_Word = positive;
        Look(E, 0, "");
        E.Current_Word = word;
        if (E.Found_Flag <= 0) continue;
        const Text adjective = slot(E);
        // (The genitive of an adjective in -i that keeps it, "anonyymi-n",
        // is the genitive.)
        bool genitive = false;
        if (in_in && E.Word_Class == 5 && ends_with(positive, "i")) {
            const Arr<Text> table = E.Case_Form_Table;
            const long kept_cut = E.Case_Form_Cut;
            Text base = positive;
            Make_Finnish_Case_Forms(E, Nominal_Word, base);
            genitive = !E.Case_Form_Table.Get_Or(1, "").empty() && Case_Form(E, base, 1) == word;
            E.Case_Form_Table = table;
            E.Case_Form_Cut = kept_cut;
        }
        if (genitive || E.Word_Class != 5 || adjective.empty() || Val(adjective) != 0 || InStr(adjective, " ") > 0) {
            Withdraw(E);
            continue;
        }
        const Text comparative = English_Comparative(adjective);
        Text superlative = "most " + adjective;
        if (comparative == "better") superlative = "best";
        else if (comparative == "worse") superlative = "worst";
        else if (comparative == "more") superlative = "most";
        else if (ends_with(comparative, "er")) superlative = Left(comparative, Len(comparative) - 2) + "est";
        DO(slot(E) = superlative);
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// The endings after the superlative's "imm" (weak grade) and "imp" (strong
// grade) that ask no preposition of the English: the genitive, the plural,
// the partitives and the genitive plural, the front-vowel forms beside the
// back ones. (A local case, "suurimmista", "pahimpaan", takes its English
// preposition from rules that read the adjective's own forms: left to them.)
const char* const Superlative_Weak_Endings = " an \xE4n at \xE4t ";
const char* const Superlative_Strong_Endings = " aa \xE4\xE4 ia i\xE4 ien ";

}  // namespace

Flow Superlative_In_In(Engine& E) {
    const Text word = E.Current_Word;
    const long n = Len(word);
    if (E.In_Compound_Analysis || n < 5) return Flow::Go_On;
    // (Its partitive in -inta/-int\xE4 as well: "t\xE4rke-int\xE4" t\xE4rke\xE4,
    // "suur-inta" suuri, "helpo-inta" helppo; the later rules found nothing
    // or two words, "suu" and "rinta".)
    if (n >= 7 && ends_one_of(word, " inta int\xE4 ")) return Superlative_Of_Stem(E, word, Left(word, n - 4), false);
    if (!ends_with(word, "in") || ends_one_of(word, " iin ")) return Flow::Go_On;
    // (Two words in -in side by side are instructives: "paljain jaloin".)
    if (ends_with(previous_word(E), "in") || ends_with(LCase(next_word(E)), "in")) return Flow::Go_On;
    return Superlative_Of_Stem(E, word, Left(word, n - 2), true);
}

// Rule of our own. A form of the superlative of an adjective of the
// dictionary in "imm" or "imp" and an ending that asks no preposition
// ("kaune-imp-ia" kaunis, "t\xE4rke-imm-\xE4t" t\xE4rke\xE4, "suur-imp-ien" suuri,
// "rikka-imm-an" rikas) is that adjective's English superlative, as the
// form in -in is. The later rules read it as the comparative ("more
// important", "bigger") or found nothing.
Flow Superlative_In_Case(Engine& E) {
    const long n = Len(E.Current_Word);
    if (E.In_Compound_Analysis || n < 7) return Flow::Go_On;
    const long at = InStrRev(E.Current_Word, "im");
    if (at < 4 || at + 3 > n || n - at > 5) return Flow::Go_On;
    const Text word = E.Current_Word;
    const Text grade = Mid(word, at + 2, 1);
    const Text ending = " " + Mid(word, at + 3) + " ";
    const bool weak = grade == "m" && InStr(Superlative_Weak_Endings, ending) > 0;
    const bool strong = grade == "p" && InStr(Superlative_Strong_Endings, ending) > 0;
    if (!weak && !strong) return Flow::Go_On;
    return Superlative_Of_Stem(E, word, Left(word, at - 1), false);
}

// Rule of our own. The superlative in a local case, the essive or the
// illative ("suur-imm-assa" in the biggest, "pien-imm-\xE4st\xE4", "suur-imm-ista"
// of the biggest, "nuor-imm-alle", "suur-imp-aan", "pis-imp-i\xE4" is left to
// the rule above): "the" and the adjective's English superlative, with the
// case's preposition as its positive takes it ("isossa talossa" in a big
// house).
// The later rules read it as the positive ("big in the house"), the
// comparative or a verb ("suurimmata").
Flow Superlative_In_Local_Case(Engine& E) {
    struct Case_Row {
        char grade;
        const char* endings;
        const char* pending;
        bool plural;
    };
    static constexpr Case_Row Cases[] = {
        {'m', " assa \xE4ss\xE4 ", "in", false},  {'m', " asta \xE4st\xE4 ", "from", false},
        {'m', " alla \xE4ll\xE4 ", "on", false},  {'m', " alta \xE4lt\xE4 ", "from", false},
        {'m', " alle \xE4lle ", "to", false},     {'m', " issa iss\xE4 ", "in", true},
        {'m', " ista ist\xE4 ", "from", true},    {'m', " illa ill\xE4 ", "on", true},
        {'m', " ilta ilt\xE4 ", "from", true},    {'m', " ille ", "to", true},
        {'p', " aan \xE4\xE4n ", "to", false},     {'p', " iin ", "to", true},
        {'p', " ana \xE4n\xE4 ", "as", false},     {'p', " ina in\xE4 ", "as", true},
    };
    const long n = Len(E.Current_Word);
    if (E.In_Compound_Analysis || n < 8) return Flow::Go_On;
    const long at = InStrRev(E.Current_Word, "im");
    if (at < 4 || at + 3 > n || n - at > 6) return Flow::Go_On;
    const Text word = E.Current_Word;
    const char grade = word[static_cast<size_t>(at + 1)];
    const Text ending = " " + Mid(word, at + 3) + " ";
    for (const Case_Row& row : Cases) {
        if (row.grade != grade || InStr(row.endings, ending) == 0) continue;
        // (Or the superlative that the dictionary holds as a headword of its
        // own, "l\xE4hin" nearest, "pisin": "l\xE4himp\xE4\xE4n".)
        if (Superlative_Of_Stem(E, word, Left(word, at - 1), false) != Flow::Finished) {
            E.Current_Word = Left(word, at) + "n";
            const bool found = Look(E, 0, "");
            E.Current_Word = word;
            if (!found) return Flow::Go_On;
            if (E.Word_Class != 5) {
                Withdraw(E);
                return Flow::Go_On;
            }
        }
        // (The superlative picks out a known one: "the", which no article
        // rule gives a modifier in a local case.)
        DO(slot(E) = "the " + slot(E));
        E.Pending_Word = row.pending;
        if (row.plural) E.Plural_Flag = 1;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule of our own. The comparative of an adjective of the dictionary in a
// vowel whose comparative is no headword of its own, with an ending that asks
// no preposition ("eloisa-mpi" livelier, "pirte\xE4-mm\xE4n", "eloisa-mpaa",
// "pirte\xE4-mm\xE4t", "eloisa-mpia"): the adjective's English comparative. The
// later rules found nothing ("eloisampi") or read the positive or the
// superlative ("eloisamman" most lively).
Flow Comparative_Of_Adjective(Engine& E) {
    static constexpr const char* Endings[][2] = {
        {"mpi", ""}, {"mman", ""}, {"mm\xE4n", ""}, {"mpaa", ""}, {"mp\xE4\xE4", ""},
        {"mmat", "p"}, {"mm\xE4t", "p"}, {"mpia", "p"}, {"mpi\xE4", "p"}, {"mpien", "p"},
    };
    if (E.In_Compound_Analysis || Len(E.Current_Word) < 7) return Flow::Go_On;
    // (Each ending begins "mp" or "mm".)
    if (E.Current_Word.find("mp") == Text::npos && E.Current_Word.find("mm") == Text::npos) return Flow::Go_On;
    for (const auto& row : Endings) {
        const std::string_view ending = row[0];
        if (!ends_with(E.Current_Word, ending)) continue;
        const Text word = E.Current_Word;
        const Text positive = Left(word, Len(word) - static_cast<long>(ending.size()));
        if (Len(positive) < 4 || InStr("aou\xE4\xF6y", Right(positive, 1)) == 0) return Flow::Go_On;
        E.Current_Word = positive;
        const bool found = Look(E, 0, "");
        E.Current_Word = word;
        if (!found) return Flow::Go_On;
        const Text adjective = slot(E);
        if (E.Word_Class != 5 || adjective.empty() || InStr(adjective, " ") > 0) {
            Withdraw(E);
            return Flow::Go_On;
        }
        // (Where English makes no "-er" form, "more" and the adjective.)
        const Text comparative = English_Comparative(adjective);
        DO(slot(E) = comparative.empty() ? "more " + adjective : comparative);
        if (*row[1] != 0) E.Plural_Flag = 1;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

Flow Stage1_Derivatives_Comparatives(Engine& E, Stage1_Call&) { return Run_Rows(E, Rows); }

}  // namespace kv::analysis
