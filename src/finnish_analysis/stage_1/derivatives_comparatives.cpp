// Stage 1: derivatives, comparatives, infinitives and partitives; the end of
// the first stretch of the rule list.
#include "finnish_analysis/stage_1/stage_1.h"

#include "finnish_analysis/analyser/noun_stems.h"

#include "english_finnish/finnish_word_forms.h"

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
    // own: "vuodesta" is of "vuosi", "vuode" makes "vuoteesta".)
    {.n = 15, .list = " sta st\xE4 ", .when = [](Engine& E) { return !Stem_Of_Another_Noun(E, 3); },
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

Flow Stage1_Derivatives_Comparatives(Engine& E, Stage1_Call&) { return Run_Rows(E, Rows); }

}  // namespace kv::analysis
