// Stage 3 of the Finnish analyser in its least form: the commonest case and
// number endings of a noun, its stem looked up as it stands and then through
// the stem-alternation rows of nouns, the present and the conditional of a
// verb, illatives and possessive suffixes. The full stage takes its place.
#include "finnish_analysis/analyser_rules.h"

namespace kv {

using namespace analysis;

namespace {

// A case ending: the word less it is looked up as it stands and, through
// the row of noun stem rules, as a stem; a row marked `whole` is searched
// with the whole word (its rules hold the ending).
struct Case_Ending {
    const char* ending;
    long stem_row;
    bool whole;
    const char* pending_word;  // the English preposition of the case
    long plural;
    bool genitive;
};

constexpr Case_Ending Case_Endings[] = {
    // Plural local cases: the plural stem in -i.
    {"issa", 6, false, "in", 1, false},   {"iss\xE4", 6, false, "in", 1, false}, {"ista", 6, false, "from", 1, false},
    {"ist\xE4", 6, false, "from", 1, false}, {"illa", 6, false, "on", 1, false},  {"ill\xE4", 6, false, "on", 1, false},
    {"ilta", 6, false, "from", 1, false}, {"ilt\xE4", 6, false, "from", 1, false}, {"ille", 6, false, "to", 1, false},
    // Singular local cases.
    {"ssa", 5, false, "in", 0, false},    {"ss\xE4", 5, false, "in", 0, false},  {"sta", 5, false, "from", 0, false},
    {"st\xE4", 5, false, "from", 0, false},  {"lla", 5, false, "on", 0, false},   {"ll\xE4", 5, false, "on", 0, false},
    {"lta", 5, false, "from", 0, false},  {"lt\xE4", 5, false, "from", 0, false}, {"lle", 5, false, "to", 0, false},
    {"ksi", 5, false, "to", 0, false},
    // Genitives, plurals, partitives, illatives and the essive.
    {"iden", 2, true, "", 1, true},       {"ien", 2, true, "", 1, true},          {"jen", 2, true, "", 1, true},
    {"ten", 2, true, "", 1, true},        {"ihin", 9, true, "to", 1, false},      {"isiin", 9, true, "to", 1, false},
    {"seen", 8, true, "to", 0, false},    {"n", 1, true, "", 0, true},            {"t", 3, true, "", 1, false},
    {"ita", 4, true, "", 1, false},       {"it\xE4", 4, true, "", 1, false},      {"ia", 4, true, "", 1, false},
    {"i\xE4", 4, true, "", 1, false},     {"ja", 4, true, "", 1, false},          {"j\xE4", 4, true, "", 1, false},
    {"na", 10, true, "as", 0, false},     {"n\xE4", 10, true, "as", 0, false},    {"ta", 7, true, "", 0, false},
    {"t\xE4", 7, true, "", 0, false},     {"a", 7, true, "", 0, false},           {"\xE4", 7, true, "", 0, false},
};

// The person of the verb waits before it, unless its pronoun stands there.
Flow Person(Engine& E, const char* pronoun, const char* person) {
    if (previous_word(E) != pronoun) E.Pending_Word = person;
    return Flow::Finished;
}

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
    // The person endings of the present.
    {.n = 8, .list = " n ", .verb_row = 1, .verb_look = {{{1, ""}}}, .guard = Guard::Verb,
     .then = [](Engine& E) { return Person(E, "min\xE4", "i"); }},
    {.n = 9, .list = " t ", .verb_row = 1, .verb_look = {{{1, ""}}}, .guard = Guard::Verb,
     .then = [](Engine& E) { return Person(E, "sin\xE4", "you"); }},
    {.n = 10, .list = " mme ", .verb_row = 1, .verb_look = {{{3, ""}}}, .guard = Guard::Verb,
     .then = [](Engine& E) { return Person(E, "me", "we"); }},
    {.n = 11, .list = " tte ", .verb_row = 1, .verb_look = {{{3, ""}}}, .guard = Guard::Verb,
     .then = [](Engine& E) { return Person(E, "te", "you"); }},
    {.n = 12, .list = " vat v\xE4t ", .verb_row = 1, .verb_look = {{{3, ""}}}, .guard = Guard::Verb},
    // The adessive of the third infinitive: "by" and the -ing form.
    {.n = 13, .list = " malla m\xE4ll\xE4 ", .look = {{{5, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         Ing_Form(E);
         DO(slot(E) = "by " + slot(E));
         E.Word_Class = 8;
         return Flow::Finished;
     }},
    // The illative.
    {.n = 14, .list = " aan \xE4\xE4n een iin oon uun yyn \xF6\xF6n ", .look = {{{2, ""}}}, .guard = Guard::Not_Verb,
     .pending = "to"},
    {.n = 15, .list = " ihin ", .look = {{{4, ""}, {4, "a"}, {4, "\xE4"}, {3, ""}}}, .guard = Guard::Not_Verb,
     .pending = "to", .plural = 1},
    // Possessive suffixes of the first and second persons.
    {.n = 16, .list = " ni ", .look = {{{2, ""}}}, .guard = Guard::Not_Verb, .pending = "my"},
    {.n = 17, .list = " mme ", .look = {{{3, ""}}}, .guard = Guard::Not_Verb, .pending = "our"},
    {.n = 18, .list = " nne ", .look = {{{3, ""}}}, .guard = Guard::Not_Verb, .pending = "your"},
    {.n = 19, .list = " si ", .look = {{{2, ""}}}, .guard = Guard::Not_Verb, .pending = "your"},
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
        // A plural stem in -i may stand for a final -i, -e, -a or -ä.
        if (!Look(E, cut, "") && e.stem_row == 6)
            Look_Series(E, {{cut + 1, "i"}, {cut + 1, "e"}, {cut + 1, "a"}, {cut + 1, "\xE4"}});
        if (E.Found_Flag <= 0) {
            if (!e.whole) E.Current_Word = Left(own_copy, Len(own_copy) - cut);
            Look_Up_Finnish_Stem(E, e.stem_row, 0, "");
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
