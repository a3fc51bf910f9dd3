// Stage 1, the last stretch begins: obligation participles, partitives and
// elatives.
#include "finnish_analysis/stage_1/stage_1.h"

#include "finnish_analysis/analyser/noun_stems.h"

namespace kv::analysis {

namespace {

bool After_Noun(Engine& E) { return last_code(E) == "01"; }

const Row Rows[] = {
    {.n = 1, .list = " livat liv\xE4t ", .look = {{{4, "la"}, {7, "ella"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 2, .list = " llisen ", .look = {{{1, "sti"}}}, .genitive = true},
    {.n = 3, .list = " oista \xF6ist\xE4 ", .when = After_Noun, .look = {{{4, ""}}}, .pending = "from", .plural = 1},
    {.n = 4, .list = " televathan telev\xE4th\xE4n ", .look = {{{10, "ella"}}}},
    {.n = 5, .list = " a-talkissa ", .match = Match::Word,
     .then = [](Engine& E) {
         Made(E, "in A-Talk", 8);
         return Flow::Finished;
     }},
    {.n = 6, .list = " dettavaa dett\xE4v\xE4\xE4 tettevaa tettev\xE4\xE4 tettavaa tett\xE4v\xE4\xE4 duttavaa dytt\xE4v\xE4\xE4 ",
     .look = {{{7, "taa"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         Ing_Form(E);
         E.Word_Class = 5;
         return Flow::Finished;
     }},
    {.n = 7, .list = " dettava dett\xE4v\xE4 tettava tett\xE4v\xE4 duttava dytt\xE4v\xE4 ",
     .when = [](Engine& E) { return all(last_code(E) == "01", !has_code(E, "95")); },
     .look = {{{6, "taa"}, {6, "aa"}}}, .guard = Guard::Verb, .word_class = 8, .prefix = "must "},
    {.n = 8, .list = " vat v\xE4t ", .when = [](Engine& E) { return vat_before_plural_noun(E); },
     .look = {{{1, ""}}}, .guard = Guard::Class_5},
    {.n = 9, .list = " vat v\xE4t ",
     .when = [](Engine& E) { return all(last_code(E) == "01", !E.Previous_Pending_Word.empty()); },
     .look = {{{1, ""}}}, .guard = Guard::Class_5},
    {.n = 10, .list = " j\xE4\xE4k\xF6 ", .match = Match::Word,
     .then = [](Engine& E) {
         Made(E, "does", 8);
         E.Held_Verb = "stay";
         return Flow::Finished;
     }},
    // The negation verb's slot is emptied: "is not" waits before the verb.
    {.n = 11, .list = " eta et\xE4 ", .when = [](Engine& E) { return has_code(E, "78"); }, .look = {{{2, "a"}}},
     .guard = Guard::Verb, .pending = "is not", .verb_form = 2,
     .then = [](Engine& E) {
         const long p = find_code(E.Class_Codes, "78");
         if (p > 0) {
             DO(E.set_code_at(p, "08"));
             DO(E.slot(p).clear());
         }
         return Flow::Finished;
     }},
    {.n = 12, .list = " sta st\xE4 ", .when = [](Engine& E) { return last_code(E) == "05"; }, .look = {{{2, ""}}}},
    // (Not the weak stem of an e-stem noun that is also a noun in -e of its
    // own: "vuodesta" is of "vuosi", "vuode" makes "vuoteesta". Nor a single
    // letter: "osta" is the imperative of "ostaa", buy.)
    {.n = 12, .list = " sta st\xE4 ",
     .when = [](Engine& E) { return Len(E.Current_Word) > 4 && !Stem_Of_Another_Noun(E, 3); },
     .look = {{{3, ""}}}, .pending = "from"},
    {.n = 12, .list = " sta st\xE4 ", .look = {{{3, "nen"}}}, .guard = Guard::Verb},
    // (The imperative or the connegative of a verb in -staa/-st\xE4\xE4 only
    // where one can stand: opening the sentence or a clause, after "ja" or
    // "tai", or with a negation verb before. After another word it is a
    // noun's case: "alkoholin mausta" of the taste of alcohol, "k\xE4ytt\xE4\xE4
    // veist\xE4" uses a knife, "nauttii juhlista" enjoys the party.)
    {.n = 12, .list = " sta st\xE4 ", .when = Imperative_May_Stand, .look = {{{0, "a"}}}, .guard = Guard::Verb},
    {.n = 13, .list = " kselle ", .look = {{{6, "s"}}}, .pending = "to"},
    {.n = 14, .list = " kkaa kk\xE4\xE4 ", .look = {{{3, "ata"}}}, .guard = Guard::Verb, .plural = 1},
    {.n = 15, .list = " kasivat k\xE4siv\xE4t ", .look = {{{7, "ata"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 16, .list = " iita iit\xE4 ", .look = {{{3, "s"}}}, .plural = 1},
    {.n = 17, .list = " paan p\xE4\xE4n ", .look = {{{3, "i"}}}, .pending = "to"},
    {.n = 18, .list = " joina j\xF6in\xE4 ", .look = {{{4, "a"}}}, .pending = "as", .plural = 1},
    {.n = 19, .list = " jian ji\xE4n ", .look = {{{3, "a"}}}, .plural = 1, .genitive = true},
    {.n = 20, .list = " mia mi\xE4 ", .look = {{{2, "a"}}}, .plural = 1},
    {.n = 20, .list = " mia mi\xE4 ", .look = {{{3, "a"}}}, .guard = Guard::Verb, .verb_form = 2, .suffix = " by"},
    {.n = 21, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) { return all(last_code(E) == "05", word_at(E, -2) != E.Previous_Headword); },
     .look = {{{1, ""}}}},
    {.n = 22, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) { return all(last_code(E) == "01", !E.Previous_Pending_Word.empty()); },
     .look = {{{1, ""}}}},
    {.n = 23, .list = " aa \xE4\xE4 ", .when = [](Engine& E) { return E.Output_Index == 0; },
     .look = {{{1, "ta"}, {1, ""}}}},
    {.n = 24, .list = " oi \xF6i ", .look = {{{0, "da"}}},
     .then = [](Engine& E) {
         if (all(last_code(E) == "01", E.Previous_Plural_Flag == 0)) E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 25, .list = " tui tyi ", .look = {{{1, "a"}}}, .verb_form = 1},
    {.n = 26, .list = " pat p\xE4t ", .look = {{{2, "pa"}}}, .plural = 1},
};

}  // namespace

Flow Stage1_Obligation_Partitives_Elatives(Engine& E, Stage1_Call&) { return Run_Rows(E, Rows); }

}  // namespace kv::analysis
