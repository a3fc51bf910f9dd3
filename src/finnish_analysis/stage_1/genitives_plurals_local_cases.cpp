// Stage 1, the middle stretch begins: genitives, plurals, participles and
// local cases.
#include "finnish_analysis/stage_1/stage_1.h"
#include "finnish_analysis/analyser/noun_stems.h"

namespace kv::analysis {

namespace {

// Reads a Finnish word by its ending: each row cuts a number of letters, adds a replacement and
// looks the result up as a headword. "sormuksia" less 4 is "sormu", and with "s" it is "sormus",
// marked plural. The order of the rows is part of the rules, because an ending can come back with
// another replacement: "neet" is tried with "ta" and much later with "a", and "aista" gives
// "punainen" from "punaista" or "vieras" from "vieraista". Letters are single bytes, \xE4
// included, so the cuts count bytes. What a plain row can't express is done in its closing lambda,
// on the shared engine state.
const Row Rows[] = {
    {.n = 1, .list = " ien ", .look = {{{2, ""}}}, .plural = 1, .genitive = true},
    {.n = 2, .list = " nnut nnyt ", .look = {{{4, "a"}, {4, "ta"}}}, .verb_form = 2},
    {.n = 3, .list = " neet ", .look = {{{4, "ta"}}}, .verb_form = 2},
    // The adessive with the following "on": "... has" in one slot.
    {.n = 4, .list = " lla ll\xE4 ", .when = [](Engine& E) { return next_word(E) == "on"; }, .look = {{{3, ""}}},
     .word_class = 8, .suffix = " has",
     .then = [](Engine& E) {
         // Neighbouring words stand two tokens apart, so this step moves onto the "on" that the
         // condition has just seen. Its meaning is already in the suffix " has": in "talolla on"
         // the cut leaves "talo" and the slot takes both words. Without the step "on" would be
         // translated a second time.
         E.Source_Index += 2;
         return Flow::Finished;
     }},
    {.n = 5, .list = " ksia ksi\xE4 ", .look = {{{4, "s"}}}, .plural = 1},
    {.n = 6, .list = " iin ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 7, .list = " iselle ", .look = {{{5, "nen"}}}, .pending = "to"},
    {.n = 8, .list = " ksille ", .look = {{{6, "s"}}}, .pending = "to", .plural = 1},
    {.n = 9, .list = " tetut tetyt ", .look = {{{4, "taa"}}}, .verb_form = 3},
    {.n = 10, .list = " nnyt nnut ", .look = {{{4, "da"}}}, .verb_form = 2},
    // Rule 11. The past of a verb in -ta ("halusivat"), but not a
    // conditional: "tulisivat" is left for the conditional rules.
    {.n = 11, .list = " sivat siv\xE4t ", .when = [](Engine& E) { return !Conditional_Plural(E); }, .look = {{{5, "ta"}}}, .verb_form = 1},
    {.n = 12, .list = " aansa \xE4\xE4ns\xE4 ", .look = {{{4, ""}}}, .pending = "its"},
    {.n = 13, .list = " ttaan tt\xE4\xE4n ", .look = {{{5, "s"}}}},
    {.n = 14, .list = " eista eist\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 15, .list = " kasta k\xE4st\xE4 ", .look = {{{4, "ka"}}}, .pending = "from"},
    {.n = 16, .list = " neet ", .look = {{{4, "a"}}}, .verb_form = 2},
    {.n = 17, .list = " sen ", .look = {{{3, "nen"}}}, .genitive = true},
    {.n = 18, .list = " in ", .look = {{{2, ""}}}, .genitive = true},
    {.n = 19, .list = " n ", .look = {{{1, ""}}}, .guard = Guard::Below_3, .genitive = true},
    {.n = 20, .list = " ksen ", .look = {{{4, "s"}}}, .genitive = true},
    {.n = 21, .list = " sta st\xE4 ", .look = {{{2, ""}}}},
    {.n = 22, .list = " tta tt\xE4 ", .look = {{{3, ""}}}, .plural = 1},
    {.n = 23, .list = " teet ", .look = {{{4, "de"}}}, .plural = 1},
    {.n = 24, .list = " ttuja ttyj\xE4 ", .look = {{{5, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "puhuttuja" less 5 is "puhu", and with "a" the verb "puhua". The guard has to see the
         // verb class first; only then is the class changed to 5, so that the word leaves as a
         // participle and no longer counts as a verb.
         Verb_Form(E, 3);
         E.Word_Class = 5;
         return Flow::Finished;
     }},
    {.n = 25, .list = " llut llyt ", .look = {{{2, "a"}}}, .verb_form = 2},
    // Verb_Form_Code stays 3.
    // (Not a noun in -ma of the dictionary: "el\xE4mien" of lives.)
    {.n = 26, .list = " mien ", .when = [](Engine& E) { return !Noun_In_Ma(E, 3, true); }, .look = {{{4, "a"}}},
     .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "puhumien" less 4 gives "puhu" and so "puhua". The form code must be set before the
         // call, which is handed no form of its own, only the engine.
         E.Verb_Form_Code = 3;
         DO(Make_English_Verb_Form(E));
         E.Word_Class = 5;
         // Marks this output slot as a genitive, the same mark that the street names in -kadun set
         // by hand.
         DO(E.flag(E.Output_Index) = 1);
         return Flow::Finished;
     }},
    {.n = 27, .list = " sivat siv\xE4t ", .look = {{{4, "ta"}}}, .verb_form = 1},
    {.n = 28, .list = " vat v\xE4t ", .when = [](Engine& E) { return vat_before_plural_noun(E); },
     .look = {{{1, ""}}}, .guard = Guard::Not_Verb, .plural = 1},
    {.n = 29, .list = " aista \xE4ist\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 29, .list = " aista \xE4ist\xE4 ", .look = {{{4, "s"}}}, .pending = "from", .plural = 1},
    {.n = 30, .list = " kivat kiv\xE4t ", .look = {{{4, "ea"}}}, .verb_form = 1},
    {.n = 31, .list = " aista \xE4ist\xE4 lista list\xE4 ", .look = {{{4, "s"}}}, .pending = "from", .plural = 1},
    {.n = 31, .list = " aista \xE4ist\xE4 lista list\xE4 ", .look = {{{3, ""}}}, .pending = "from"},
    {.n = 31, .list = " aista \xE4ist\xE4 lista list\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 32, .list = " ia i\xE4 ", .look = {{{2, "a"}}}, .plural = 1},
    {.n = 33, .list = " ssaan ss\xE4\xE4n ", .look = {{{5, ""}}}, .pending = "in its"},
    {.n = 34, .list = " massaan m\xE4ss\xE4\xE4n ", .when = [](Engine& E) { return E.Output_Index > 1; },
     .look = {{{7, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "puhumassaan" less 7 gives "puhu" and so "puhua". The row for the shorter "ssaan"
         // stands before this one, so a word whose first part is itself a headword, less only 5
         // letters, is read there with "in its".
         E.Pending_Word = "in his";
         Verb_Form(E, 3);
         E.Word_Class = 5;
         return Flow::Finished;
     }},
    {.n = 35, .list = " ien ", .look = {{{3, "a"}}}, .guard = Guard::Class_5, .plural = 1, .genitive = true},
    {.n = 36, .list = " matta m\xE4tt\xE4 ", .look = {{{2, "on"}}}},
    {.n = 37, .list = " mia mi\xE4 ", .look = {{{3, "n"}}}, .plural = 1},
    {.n = 38, .list = " isivat isiv\xE4t ", .look = {{{6, "a"}}}, .pending = "would"},
    {.n = 39, .list = " ista ist\xE4 ", .look = {{{3, "nen"}}}},
};

}  // namespace

// The call record isn't named because these rows need neither the saved word nor the negation
// position. The result of the rows goes to the caller as it is.
Flow Stage1_Genitives_Plurals_Local_Cases(Engine& E, Stage1_Call&) { return Run_Rows(E, Rows); }

}  // namespace kv::analysis
