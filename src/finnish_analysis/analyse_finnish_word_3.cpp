// Stage 3 of the Finnish analyser in its least form: the commonest case and
// number endings of a noun, its stem looked up as it stands and then through
// the stem-alternation rows of nouns, the present and the conditional of a
// verb, illatives and possessive suffixes. The full stage takes its place.
#include "finnish_analysis/analyser_rules.h"

namespace kv {

using namespace analysis;

namespace {

struct Case_Ending {
    const char* ending;
    const char* pending_word;  // the English preposition of the case
    long plural;
    bool genitive;
};

constexpr Case_Ending Case_Endings[] = {
    {"issa", "in", 1, false},      {"iss\xE4", "in", 1, false},  {"ista", "from", 1, false},
    {"ist\xE4", "from", 1, false}, {"illa", "on", 1, false},     {"ill\xE4", "on", 1, false},
    {"ssa", "in", 0, false},       {"ss\xE4", "in", 0, false},   {"sta", "from", 0, false},
    {"st\xE4", "from", 0, false},  {"lla", "on", 0, false},      {"ll\xE4", "on", 0, false},
    {"lta", "from", 0, false},     {"lt\xE4", "from", 0, false}, {"lle", "to", 0, false},
    {"n", "", 0, true},            {"t", "", 1, false},
};

const Row Rows[] = {
    // The conditional with a person ending.
    {.n = 1, .list = " isin ", .look = {{{4, "a"}, {3, "a"}, {4, "\xE4"}}}, .guard = Guard::Verb, .pending = "i would"},
    {.n = 2, .list = " isit ", .look = {{{4, "a"}, {3, "a"}, {4, "\xE4"}}}, .guard = Guard::Verb, .pending = "you would"},
    {.n = 3, .list = " isimme ", .look = {{{6, "a"}, {5, "a"}, {6, "\xE4"}}}, .guard = Guard::Verb,
     .pending = "we would"},
    {.n = 4, .list = " isitte ", .look = {{{6, "a"}, {5, "a"}, {6, "\xE4"}}}, .guard = Guard::Verb,
     .pending = "you would"},
    {.n = 5, .list = " isi ", .look = {{{3, "a"}, {2, "a"}, {3, "\xE4"}}}, .guard = Guard::Verb, .pending = "would"},
    // The third person of the present (the plural flag gives the English -s).
    {.n = 6, .list = " ksee ", .look = {{{4, "sta"}}}, .guard = Guard::Verb, .plural = 1},
    {.n = 7, .list = " ee aa \xE4\xE4 oo uu yy ", .verb_row = 1, .verb_look = {{{1, ""}}}, .guard = Guard::Verb,
     .plural = 1},
    // The illative.
    {.n = 8, .list = " aan \xE4\xE4n een iin oon uun yyn \xF6\xF6n ", .look = {{{2, ""}}}, .guard = Guard::Not_Verb,
     .pending = "to"},
    {.n = 9, .list = " ihin ", .look = {{{4, ""}, {4, "a"}, {4, "\xE4"}, {3, ""}}}, .guard = Guard::Not_Verb,
     .pending = "to", .plural = 1},
    // Possessive suffixes of the first and second persons.
    {.n = 10, .list = " ni ", .look = {{{2, ""}}}, .guard = Guard::Not_Verb, .pending = "my"},
    {.n = 11, .list = " mme ", .look = {{{3, ""}}}, .guard = Guard::Not_Verb, .pending = "our"},
    {.n = 12, .list = " nne ", .look = {{{3, ""}}}, .guard = Guard::Not_Verb, .pending = "your"},
    {.n = 13, .list = " si ", .look = {{{2, ""}}}, .guard = Guard::Not_Verb, .pending = "your"},
};

}  // namespace

void Analyse_Finnish_Word_3(Engine& E) {
    const Text own_copy = E.Current_Word;
    if (Run_Rows(E, Rows) == Flow::Finished) {
        E.Current_Word = own_copy;
        return;
    }
    E.Current_Word = own_copy;
    for (const Case_Ending& e : Case_Endings) {
        const long cut = Len(e.ending);
        // The stem keeps at least two letters.
        if (!ends_with(own_copy, e.ending) || Len(own_copy) < cut + 2) continue;
        E.Current_Word = own_copy;
        // A plural stem in -i may stand for a final -i, -e or -a of the base.
        if (!Look(E, cut, "") && e.plural) Look_Series(E, {{cut + 1, ""}, {cut + 1, "a"}, {cut + 1, "\xE4"}, {cut + 1, "e"}});
        if (E.Found_Flag <= 0) {
            E.Current_Word = Left(own_copy, Len(own_copy) - cut);
            Look_Up_Finnish_Stem(E, 5, 0, "");
        }
        // A verb takes none of these endings.
        if (E.Found_Flag > 0 && E.Word_Class == 3) Withdraw(E);
        if (E.Found_Flag <= 0) continue;
        E.Current_Word = own_copy;
        E.Pending_Word = e.pending_word;
        if (e.plural) E.Plural_Flag = 1;
        if (e.genitive) DO(E.flag(E.Output_Index) = 1);
        return;
    }
    E.Current_Word = own_copy;
}

}  // namespace kv
